/*
 * Runs the three soft keys that the dialogs share. keyPress records a key in InputState, and the
 * next update fires the matching command and then wipes the keys, so none of them reaches whatever
 * is handled later in the tick. Subclasses add their own content around these base methods.
 */
#include "ui/Dialog.h"

#include "ui/Command.h"
#include "ui/Screen.h"
#include "ui/UiPainter.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/CanvasState.h"
#include "ui/InputState.h"

namespace rpg {

namespace {
void pressKey(int32_t number) {
    InputState::keysHeld[size_t(number)] = true;
    InputState::keysPressed[size_t(number)] = true;
}

// One soft key of the dialog: its key or a tap on its area fires it.
void fireOnKey(const std::shared_ptr<Command>& slot, int32_t keyNumber) {
    // The slot is a reference into the dialog, and the action may reassign it; the copy keeps the
    // command alive until performAction returns.
    if (!slot) return;
    std::shared_ptr<Command> command = slot;
    if (!InputState::keysPressed[size_t(keyNumber)] && !Screen::isCommandTapped(command)) return;
    // Key and tap are used up before the action runs, so one tap cannot also fire the next soft
    // key or a command the action has just installed.
    InputState::keysPressed[size_t(keyNumber)] = false;
    InputState::pointerUp = false;
    InputState::pointerReleased = false;
    Screen::focusedSoftKey = -1;
    command->performAction();
    Screen::focusedSoftKey = -1;
}
}  // namespace

void Dialog::keyPress(int32_t keyCode) {
    switch (keyCode) {
        case 10: case -5: pressKey(Screen::fireKey()); break;
        case -2: case -39: pressKey(Screen::downKey()); break;
        case -1: case -38: pressKey(Screen::upKey()); break;
        case -7: case -22: pressKey(Screen::RIGHT_SOFT_KEY); break;
        case -6: case -21: pressKey(Screen::LEFT_SOFT_KEY); break;
        default: break;
    }
}

void Dialog::update() {
    // Firing may replace this dialog's content or close it; it stays alive for the tick.
    std::shared_ptr<Dialog> self = weak_from_this().lock();
    fireOnKey(centreCommand, Screen::fireKey());
    fireOnKey(leftCommand, Screen::LEFT_SOFT_KEY);
    fireOnKey(rightCommand, Screen::RIGHT_SOFT_KEY);
    InputState::clearKeysPressed();
    InputState::clearKeysHeld();
}

void Dialog::paint(CanvasGraphics& g) {
    // Cancels any translation left by earlier painting, so the clip and the soft keys use screen
    // coordinates.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, CanvasState::screenWidth, CanvasState::screenHeight);
    UiPainter::paintDialogBackground(g);
    UiPainter::paintSoftKeys(g, leftCommand, centreCommand, rightCommand);
}

}  // namespace rpg

#include "ui/Dialog.h"

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/Screen.h"
#include "ui/UiPainter.h"
#include "gfx/CanvasGraphics.h"

namespace rpg {

namespace {
void pressKey(int32_t number) {
    GameCanvas::keysHeld[size_t(number)] = true;
    GameCanvas::keysPressed[size_t(number)] = true;
}

// One soft key of the dialog: its key or a tap on its area fires it.
void fireOnKey(const std::shared_ptr<Command>& slot, int32_t keyNumber) {
    if (!slot) return;
    std::shared_ptr<Command> command = slot;
    if (!GameCanvas::keysPressed[size_t(keyNumber)] && !Screen::isCommandTapped(command)) return;
    GameCanvas::keysPressed[size_t(keyNumber)] = false;
    GameCanvas::pointerUp = false;
    GameCanvas::pointerReleased = false;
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
    GameCanvas::clearKeysPressed();
    GameCanvas::clearKeysHeld();
}

void Dialog::paint(CanvasGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
    UiPainter::paintDialogBackground(g);
    UiPainter::paintSoftKeys(g, leftCommand, centreCommand, rightCommand);
}

}  // namespace rpg

/*
 * Gives screens their shared behaviour: becoming the current screen, painting the soft keys and
 * turning key presses and taps into commands. updateKey checks the centre, left and right keys in
 * turn, asking isCommandTapped about the pointer, and uses up an input before firing its command.
 * The pressed look is kept in focusedSoftKey, shared by the screens: 0 for left, 1 for centre, 2
 * for right and -1 for none. While a chat line is shown, the side keys fire its commands instead
 * of the screen's.
 */
#include "ui/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "ui/KeyCodeMap.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "ui/Fwd.h"
#include "core/StaticReset.h"
#include "ui/UiPainter.h"
#include "gfx/CanvasGraphics.h"
#include "net/Log.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "ui/InputState.h"
#include "ui/UiHooks.h"

namespace rpg {

int32_t Screen::softKeyBarHeight = 0;
int32_t Screen::softKeyWidth = 68;
int32_t Screen::softKeyHeight = 26;
int32_t Screen::focusedSoftKey = -1;

namespace {
StaticReset screenReset(StartupRank::Application, &Screen::resetStatics);

// The three tap areas along the bottom edge; a little taller than the keys themselves.
int32_t areaTop() { return CanvasState::screenHeight - Screen::softKeyHeight - 5; }
// On a screen 320 high with keys of 26, the areas run from 289 to 325, so they also cover the
// bottom edge.
int32_t areaHeight() { return Screen::softKeyHeight + 10; }
bool inLeftArea() { return InputState::isPointerIn(0, areaTop(), Screen::softKeyWidth, areaHeight()); }
bool inCentreArea() {
    return InputState::isPointerIn((CanvasState::screenWidth - Screen::softKeyWidth) / 2, areaTop(),
                                   Screen::softKeyWidth, areaHeight());
}
bool inRightArea() {
    return InputState::isPointerIn(CanvasState::screenWidth - Screen::softKeyWidth, areaTop(), Screen::softKeyWidth,
                                   areaHeight());
}
// Needs both flags. consume clears pointerReleased, so one release cannot set off a second
// soft-key area in the same pass.
bool pointerReleasedNow() { return InputState::pointerUp && InputState::pointerReleased; }

void fire(const std::shared_ptr<Command>& command) {
    if (command) {
        // The argument may refer to a screen's own member, which the action can replace; the local
        // copy keeps the command alive until it returns.
        std::shared_ptr<Command> held = command;
        held->performAction();
    }
}

// Consumes one soft-key press: its key entry, the release and the pressed look.
void consume(int32_t keyNumber) {
    // The key number indexes the array directly, so it must lie in 0 to KEY_COUNT - 1.
    InputState::keysPressed[size_t(keyNumber)] = false;
    InputState::pointerReleased = false;
    Screen::focusedSoftKey = -1;
}
}  // namespace

void Screen::resetStatics() {
    softKeyBarHeight = 0;
    softKeyWidth = 68;
    softKeyHeight = 26;
    focusedSoftKey = -1;
}

// These are indexes into the key arrays, not the codes that KeyCodeMap::map gives.
int32_t Screen::fireKey() { return callHook(UiHooks::isMobile, false) ? 5 : 25; }
int32_t Screen::upKey() { return callHook(UiHooks::isMobile, false) ? 2 : 21; }
int32_t Screen::downKey() { return callHook(UiHooks::isMobile, false) ? 8 : 22; }

// Names the object's actual class, so a derived screen logs its own name. If demangling fails, the
// raw type name is used.
std::string Screen::textForm() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here once copied; freeing
    // null does nothing.
    std::free(demangled);
    return name;
}

void Screen::switchToMe() {
    // Cleared first, so the key that caused the switch does not act on the new screen too.
    InputState::clearKeysPressed();
    InputState::clearKeysHeld();
    ScreenPtr previous = InputState::currentScreen;
    // The old screen is still the current one while onLeave runs, and the local pointer keeps it
    // alive through the change.
    if (previous) previous->onLeave();
    InputState::currentScreen = shared_from_this();
    Log::info("switch to screen " + textForm());
}

void Screen::paint(CanvasGraphics& g) { paintSoftKeyBar(g, true); }

void Screen::paintSoftKeyBar(CanvasGraphics& g, bool withCentre) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, CanvasState::screenWidth, CanvasState::screenHeight + 1);
    const bool menuOpen = callHook(UiHooks::menuOpen, false);
    // A dialog or an open menu hides the screen's keys. A chat line hides them too, except on
    // mobile.
    if (!InputState::currentDialog && !menuOpen && (!callHook(UiHooks::chatLineShown, false) || callHook(UiHooks::isMobile, false))) {
        UiPainter::paintSoftKeys(g, leftCommand, withCentre ? centreCommand : nullptr, rightCommand);
    }
}

void Screen::updateKey() {
    ScreenPtr current = InputState::currentScreen;
    const int32_t fireNumber = fireKey();
    if (InputState::keysPressed[size_t(fireNumber)] || isCommandTapped(current ? current->centreCommand : nullptr)) {
        consume(fireNumber);
        fire(centreCommand);
    }
    // Read again before each test, since the command just fired may have switched screens.
    current = InputState::currentScreen;
    if (InputState::keysPressed[LEFT_SOFT_KEY] || isCommandTapped(current ? current->leftCommand : nullptr)) {
        // Used up before firing, so whatever the action opens does not see the same press.
        consume(LEFT_SOFT_KEY);
        if (!callHook(UiHooks::chatLineShown, false)) {
            fire(leftCommand);
        } else {
            fire(callHook(UiHooks::chatLineCommand, std::shared_ptr<Command>(), false));
        }
    }
    current = InputState::currentScreen;
    if (InputState::keysPressed[RIGHT_SOFT_KEY] || isCommandTapped(current ? current->rightCommand : nullptr)) {
        consume(RIGHT_SOFT_KEY);
        if (callHook(UiHooks::chatLineShown, false)) {
            fire(callHook(UiHooks::chatLineCommand, std::shared_ptr<Command>(), true));
        } else {
            fire(rightCommand);
        }
    }
    // Escape closes an open chat line as its close command does.
    if (InputState::keysPressed[DesktopKeys::ESCAPE_KEY] && callHook(UiHooks::chatLineShown, false)) {
        consume(DesktopKeys::ESCAPE_KEY);
        fire(callHook(UiHooks::chatLineCommand, std::shared_ptr<Command>(), true));
    }
}

// Besides answering, this may set focusedSoftKey while the pointer is over an area, even when the
// result is false because the pointer has not been released yet.
bool Screen::isCommandTapped(const std::shared_ptr<Command>& command) {
    if (!command) return false;
    // A command with a place of its own, such as the touch buttons MessageDialog::setMessage lays
    // out, is tested by its own box. The others share the three areas along the bottom.
    if (command->x >= 0 && command->y != 0) {
        // A button that draws nothing takes no taps: a yes/no message puts an empty centre
        // button (for the fire key) across half of the visible "no" button.
        if (command->caption.empty() && !command->image) return false;
        return command->hitTest();
    }
    if (DialogPtr dialog = InputState::currentDialog) {
        if (dialog->centreCommand && inCentreArea()) {
            // Set for whichever command was asked about, so the dialog's key looks pressed even
            // during a test of another command.
            focusedSoftKey = 1;
            if (command == dialog->centreCommand && pointerReleasedNow()) return true;
        }
        if (dialog->leftCommand && inLeftArea()) {
            focusedSoftKey = 0;
            if (command == dialog->leftCommand && pointerReleasedNow()) return true;
        }
        if (dialog->rightCommand && inRightArea()) {
            focusedSoftKey = 2;
            const std::shared_ptr<Command> chatCommand = callHook(UiHooks::chatLineCommand, std::shared_ptr<Command>(), true);
            // The chat line's command is accepted in the dialog's right area as well as the
            // dialog's own.
            const bool chatRight = chatCommand && command == chatCommand;
            if ((command == dialog->rightCommand || chatRight) && pointerReleasedNow()) return true;
        }
        // An open dialog shields the screen behind it: soft-key taps do not fall through to the
        // tests below.
        return false;
    }
    ScreenPtr screen = InputState::currentScreen;
    if (!screen) return false;
    // A null command was turned away at the top, so an unset soft key cannot match here.
    if (command == screen->leftCommand && inLeftArea()) {
        focusedSoftKey = 0;
        return pointerReleasedNow();
    }
    if (command == screen->rightCommand && inRightArea()) {
        focusedSoftKey = 2;
        return pointerReleasedNow();
    }
    // The centre area also answers for a paged NPC dialogue's button.
    if ((command == screen->centreCommand || callHook(UiHooks::speechOpen, false)) && inCentreArea()) {
        focusedSoftKey = 1;
        return pointerReleasedNow();
    }
    return false;
}

}  // namespace rpg

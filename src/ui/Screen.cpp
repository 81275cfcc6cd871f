#include "ui/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "ui/KeyCodeMap.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "screens/NpcDialog.h"
#include "app/Fwd.h"
#include "ui/Fwd.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "screens/Menu.h"
#include "core/StaticReset.h"
#include "ui/UiPainter.h"
#include "gfx/CanvasGraphics.h"
#include "net/Log.h"

namespace rpg {

int32_t Screen::softKeyBarHeight = 0;
int32_t Screen::softKeyWidth = 68;
int32_t Screen::softKeyHeight = 26;
int32_t Screen::focusedSoftKey = -1;

namespace {
StaticReset screenReset(StartupRank::Application, &Screen::resetStatics);

// The three tap areas along the bottom edge; a little taller than the keys themselves.
int32_t areaTop() { return GameCanvas::screenHeight - Screen::softKeyHeight - 5; }
int32_t areaHeight() { return Screen::softKeyHeight + 10; }
bool inLeftArea() { return GameCanvas::isPointerIn(0, areaTop(), Screen::softKeyWidth, areaHeight()); }
bool inCentreArea() {
    return GameCanvas::isPointerIn((GameCanvas::screenWidth - Screen::softKeyWidth) / 2, areaTop(),
                                   Screen::softKeyWidth, areaHeight());
}
bool inRightArea() {
    return GameCanvas::isPointerIn(GameCanvas::screenWidth - Screen::softKeyWidth, areaTop(), Screen::softKeyWidth,
                                   areaHeight());
}
bool pointerReleasedNow() { return GameCanvas::pointerUp && GameCanvas::pointerReleased; }

void fire(const std::shared_ptr<Command>& command) {
    if (command) {
        std::shared_ptr<Command> held = command;
        held->performAction();
    }
}

// Consumes one soft-key press: its key entry, the release and the pressed look.
void consume(int32_t keyNumber) {
    GameCanvas::keysPressed[size_t(keyNumber)] = false;
    GameCanvas::pointerReleased = false;
    Screen::focusedSoftKey = -1;
}
}  // namespace

void Screen::resetStatics() {
    softKeyBarHeight = 0;
    softKeyWidth = 68;
    softKeyHeight = 26;
    focusedSoftKey = -1;
}

int32_t Screen::fireKey() { return Main::isMobile() ? 5 : 25; }
int32_t Screen::upKey() { return Main::isMobile() ? 2 : 21; }
int32_t Screen::downKey() { return Main::isMobile() ? 8 : 22; }

std::string Screen::textForm() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

void Screen::switchToMe() {
    GameCanvas::clearKeysPressed();
    GameCanvas::clearKeysHeld();
    ScreenPtr previous = GameCanvas::currentScreen;
    if (previous) previous->onLeave();
    GameCanvas::currentScreen = shared_from_this();
    Log::info("switch to screen " + textForm());
}

void Screen::paint(CanvasGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight + 1);
    const bool menuOpen = GameCanvas::menu && GameCanvas::menu->isOpen;
    if (!GameCanvas::currentDialog && !menuOpen && (!ChatInputBox::isShown() || Main::isMobile())) {
        UiPainter::paintSoftKeys(g, leftCommand, centreCommand, rightCommand);
    }
}

void Screen::updateKey() {
    ScreenPtr current = GameCanvas::currentScreen;
    const int32_t fireNumber = fireKey();
    if (GameCanvas::keysPressed[size_t(fireNumber)] || isCommandTapped(current ? current->centreCommand : nullptr)) {
        consume(fireNumber);
        fire(centreCommand);
    }
    current = GameCanvas::currentScreen;
    if (GameCanvas::keysPressed[LEFT_SOFT_KEY] || isCommandTapped(current ? current->leftCommand : nullptr)) {
        consume(LEFT_SOFT_KEY);
        if (!ChatInputBox::isShown()) {
            fire(leftCommand);
        } else {
            fire(ChatInputBox::getInstance()->leftCommand());
        }
    }
    current = GameCanvas::currentScreen;
    if (GameCanvas::keysPressed[RIGHT_SOFT_KEY] || isCommandTapped(current ? current->rightCommand : nullptr)) {
        consume(RIGHT_SOFT_KEY);
        if (ChatInputBox::isShown()) {
            fire(ChatInputBox::getInstance()->rightCommand());
        } else {
            fire(rightCommand);
        }
    }
    // Escape closes an open chat line as its close command does.
    if (GameCanvas::keysPressed[DesktopKeys::ESCAPE_KEY] && ChatInputBox::isShown()) {
        consume(DesktopKeys::ESCAPE_KEY);
        fire(ChatInputBox::getInstance()->rightCommand());
    }
}

bool Screen::isCommandTapped(const std::shared_ptr<Command>& command) {
    if (!command) return false;
    if (command->x >= 0 && command->y != 0) {
        // A button that draws nothing takes no taps: a yes/no message puts an empty centre
        // button (for the fire key) across half of the visible "no" button.
        if (command->caption.empty() && !command->image) return false;
        return command->hitTest();
    }
    if (DialogPtr dialog = GameCanvas::currentDialog) {
        if (dialog->centreCommand && inCentreArea()) {
            focusedSoftKey = 1;
            if (command == dialog->centreCommand && pointerReleasedNow()) return true;
        }
        if (dialog->leftCommand && inLeftArea()) {
            focusedSoftKey = 0;
            if (command == dialog->leftCommand && pointerReleasedNow()) return true;
        }
        if (dialog->rightCommand && inRightArea()) {
            focusedSoftKey = 2;
            const bool chatRight = ChatInputBox::instance && command == ChatInputBox::instance->rightCommand();
            if ((command == dialog->rightCommand || chatRight) && pointerReleasedNow()) return true;
        }
        return false;
    }
    ScreenPtr screen = GameCanvas::currentScreen;
    if (!screen) return false;
    if (command == screen->leftCommand && inLeftArea()) {
        focusedSoftKey = 0;
        return pointerReleasedNow();
    }
    if (command == screen->rightCommand && inRightArea()) {
        focusedSoftKey = 2;
        return pointerReleasedNow();
    }
    // The centre area also answers for a paged NPC dialogue's button.
    if ((command == screen->centreCommand || NpcDialog::openSpeech) && inCentreArea()) {
        focusedSoftKey = 1;
        return pointerReleasedNow();
    }
    return false;
}

}  // namespace rpg

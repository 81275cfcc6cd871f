/*
 * Holds the key, pointer and current screen and dialog state that the UI shares. Key arrays are
 * indexed by key number. Whoever acts on a press or tap clears it here, so the order in which code
 * reads this state decides who gets the input.
 */
#include "ui/InputState.h"

#include "core/StaticReset.h"
#include "ui/Dialog.h"
#include "ui/Screen.h"

namespace rpg {

std::array<bool, InputState::KEY_COUNT> InputState::keysPressed{};
std::array<bool, InputState::KEY_COUNT> InputState::keysReleased{};
std::array<bool, InputState::KEY_COUNT> InputState::keysHeld{};
int32_t InputState::pointerX = 0, InputState::pointerY = 0;
bool InputState::pointerDown = false;
bool InputState::pointerUp = false;
bool InputState::pointerReleased = false;
bool InputState::pointerTapped = false;
bool InputState::isTouch = false;
ScreenPtr InputState::currentScreen;
DialogPtr InputState::currentDialog;

namespace {
StaticReset inputStateReset(StartupRank::Graphics, &InputState::resetStatics);
}  // namespace

// Matches only while the pointer is down or just released. Both edges count as inside: x 10 with w
// 20 accepts 10 to 30.
bool InputState::isPointerIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return (pointerDown || pointerReleased) && pointerX >= x && pointerX <= x + w && pointerY >= y && pointerY <= y + h;
}

void InputState::clearKeysPressed() {
    keysPressed.fill(false);
    // Dropping the release too makes later hit tests in the tick fail, while pointerUp is left as
    // it was.
    pointerReleased = false;
}

void InputState::clearKeysHeld() { keysHeld.fill(false); }

void InputState::resetStatics() {
    keysPressed.fill(false);
    keysReleased.fill(false);
    keysHeld.fill(false);
    pointerX = pointerY = 0;
    pointerDown = pointerUp = pointerReleased = pointerTapped = false;
    isTouch = false;
    currentScreen.reset();
    currentDialog.reset();
}

}  // namespace rpg

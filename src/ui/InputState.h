#pragma once

#include <array>
#include <cstdint>

#include "ui/Fwd.h"

namespace rpg {

// The key and pointer state of the frame and the screen and dialog on show, as the toolkit
// reads them. The engine keeps the storage; the shell's canvas fills it from the host's
// events under its own names (InputState::keysPressed is this keysPressed).
class InputState {
public:
    // Game key numbers run 0 .. KEY_COUNT - 1.
    static constexpr int KEY_COUNT = 30;

    static std::array<bool, KEY_COUNT> keysPressed;
    static std::array<bool, KEY_COUNT> keysReleased;
    static std::array<bool, KEY_COUNT> keysHeld;

    // Pointer state, logical pixels.
    static int32_t pointerX, pointerY;
    static bool pointerDown;
    static bool pointerUp;
    static bool pointerReleased;
    static bool pointerTapped;
    static bool isTouch;

    static ScreenPtr currentScreen;
    static DialogPtr currentDialog;

    // Whether the pointer is down (or was just let go) inside the box, edges included.
    static bool isPointerIn(int32_t x, int32_t y, int32_t w, int32_t h);
    static void clearKeysPressed();
    static void clearKeysHeld();

    static void resetStatics();
};

}  // namespace rpg

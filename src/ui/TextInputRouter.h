#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Input.h"

namespace rpg {

// What takes the key codes the router makes: the canvas.
class KeyCodeSink {
public:
    virtual ~KeyCodeSink() = default;
    virtual void keyPressed(int32_t code) = 0;
    virtual void keyReleased(int32_t code) = 0;
};

// Turns the engine's typed text into the canvas's key codes, one code per character. A key
// that types its own game code (a plain letter, digit or space) goes the ordinary key way;
// a key that types something else (a capital, an accented letter, a shifted sign) presses
// the typed characters instead and releases them when the key comes up; text typed without
// a key (an input method, a composed accent) is pressed and released at once.
class TextInputRouter {
public:
    static constexpr size_t KEY_COUNT = size_t(platform::Key::Shift) + 1;

    // The characters each key pressed in place of its own code, until it comes up.
    static std::array<std::u32string, KEY_COUNT> typedBy;

    // True when the event was handled here; the caller then does nothing more with it.
    static bool route(KeyCodeSink& canvas, const platform::GuiEvent& event);

    static void resetStatics();

private:
    static void release(KeyCodeSink& canvas, platform::Key key);
};

}  // namespace rpg

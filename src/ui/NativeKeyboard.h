#pragma once

#include <functional>
#include <string>

#include "platform/Input.h"

namespace rpg {

// The platform's on-screen keyboard of the phone builds. On the desktop there is none:
// `open` gives null and typing comes through the engine's key and text input events.
class NativeKeyboard {
public:
    static constexpr int32_t TYPE_LETTERS = 1;
    static constexpr int32_t TYPE_NUMBERS = 2;

    // The keyboard's visible flag. Nothing sets it on any build, so the canvas never
    // shifts the screen for a keyboard; `clear` resets it.
    static bool shown;
    // Opens phone keyboards in place of the host's (a test stands in for a phone with it).
    static std::function<platform::ScreenKeyboardPtr(const platform::ScreenKeyboardSettings&)> provider;

    // Whether this build has on-screen keyboards (a phone, or a provider set).
    static bool onPhone();
    static platform::ScreenKeyboardPtr open(const std::string& text, int32_t type, bool autocorrect, bool multiline,
                                            bool secure, bool alert, const std::string& placeholder);
    static void clear() { shown = false; }

    static void resetStatics();
};

}  // namespace rpg

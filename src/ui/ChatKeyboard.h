#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Input.h"

namespace rpg {

class Command;

// A separate on-screen keyboard whose finished text goes to a command's text callback; the
// engine entry polls it on every tick. On the desktop it never opens.
class ChatKeyboard {
public:
    static platform::ScreenKeyboardPtr keyboard;
    static int32_t keyboardType;
    static std::shared_ptr<Command> target;

    static void open(const std::string& placeholder, int32_t type, const std::string& text,
                     const std::shared_ptr<Command>& command);
    static void poll();

    static void resetStatics();
};

}  // namespace rpg

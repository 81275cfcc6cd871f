#pragma once

#include <string>

namespace rpg {

// The chat commands of the automatic training.
// TODO(assist): the training and its commands.
class AutoTrainCommands {
public:
    // True when the line was one of the commands and has been handled.
    // TODO(assist): the commands; until they exist no line is taken.
    static bool Chat(const std::string& text);
};

}  // namespace rpg

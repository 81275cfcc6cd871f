#pragma once

#include <string>

namespace rpg {

// The chat commands of the automatic training.
// TODO(auto-train): the training and its commands.
class AutoTrainCommands {
public:
    // True when the line was one of the commands and has been handled.
    // TODO(auto-train): the commands; until they exist no line is taken.
    static bool Chat(const std::string& text);
    // The automatic training runs.
    static bool trainOn;
    // TODO(auto-train): the training's per-tick step.
    static void Update();
    static void resetStatics();
};

}  // namespace rpg

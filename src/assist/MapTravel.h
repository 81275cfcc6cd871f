#pragma once

#include <string>

namespace rpg {

// Travel between maps by itself.
// TODO(assist): the travel itself, its destinations and its runner.
class MapTravel {
public:
    // The travel chat commands: true when the line was one of them and has been handled.
    // TODO(assist): the commands; until they exist no line is taken.
    static bool Chat(const std::string& text);
};

}  // namespace rpg

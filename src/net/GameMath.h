#pragma once

#include <string>
#include <vector>

namespace rpg {

// Integer trigonometry, distances, random numbers and small text helpers.
// TODO(toolkit-input): the tables, sin/cos/angle, sqrt and distances, the random helpers,
// replace, the short amount texts and the empty hooks.
class GameMath {
public:
    // Every piece between occurrences of the separator, empty pieces kept; a text without
    // the separator is one piece. An empty separator finds nothing to split at.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
};

}  // namespace rpg

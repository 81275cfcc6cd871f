#pragma once

#include <cstdint>
#include <functional>

namespace rpg {

// What the text tables ask of the game at run time; installed by the shell at start-up.
class TextHooks {
public:
    // A known language (0, 1 or 2) is being chosen, before its texts load: the game swaps
    // what goes with it (the logo, the web link, the assist's resources). Unset: nothing.
    static std::function<void(int8_t code)> languageChosen;

    static void resetStatics();
};

}  // namespace rpg

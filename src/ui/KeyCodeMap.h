#pragma once

#include <array>
#include <cstdint>

#include "platform/Input.h"

namespace rpg {

// Engine keys to the game's key codes: letters and digits by character code, the arrows
// -1..-4, return -5, backspace -8, F1..F3 -21..-23, equals -25, tab -26, escape -27 (the
// desktop's back key).
class KeyCodeMap {
public:
    // 0 for a key the game does not know.
    static int32_t map(platform::Key key);
};

// The desktop's own keys beside the game's: Escape, the way back, at a key number of its own
// that the screens, the bottom menu, the side panel and the prompt read; and Shift held, with
// which Tab goes back through a form's fields.
class DesktopKeys {
public:
    static constexpr int32_t ESCAPE_KEY = 26;
    static bool shiftHeld;
    static void resetStatics();
};

// Shared key indexes: entry n holds n; on a desktop build entries 12 to 15 become 15 to 18.
class KeyIndex {
public:
    static std::array<int32_t, 21> entries;
    static void remapForPC();
    static void resetStatics();
};

}  // namespace rpg

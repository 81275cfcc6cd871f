#pragma once

#include <cstdint>

namespace rpg {

// What one tick of touch handling on a list found.
struct ScrollPick {
    // A touch that began in the view is still in progress.
    bool dragging = false;
    // The item picked, -1 none.
    int32_t index = -1;
    // True on the tick a tap or a long press ended with an item.
    bool picked = false;
};

}  // namespace rpg

#pragma once

#include <cstdint>

namespace rpg {

// One target of a catch turn: it circles on the flight path, drops when tapped and is
// hooked at the drop line.
struct CatchGameTarget {
    int32_t x = 0, y = 0;
    int32_t pathIndex = 0;
    // -999 while the target was not tapped.
    int32_t dropY = -999;
    // -999 until the end of the turn sets it.
    int32_t flyToX = -999;
    int32_t fallSpeed = 0;
    int32_t driftSpeed = 0;
    int32_t driftDirection = 0;
    int32_t iconId = 0;
    bool visible = true;
    bool hooked = false;
    bool rewarded = false;
};

}  // namespace rpg

#pragma once

#include <cstdint>

#include "app/Object.h"

namespace rpg {

// The on-screen stick of touch layouts. Its size follows the canvas width it is made at.
// TODO(world-keys-actions): the stick itself (its place, drag, direction keys and paint);
// only the mode and the x the skill-bar layout reads are here.
class VirtualJoystick : public Object {
public:
    enum class Mode { Small, Medium, Large };

    // Small below 300 logical pixels, medium 300 to 380, large above 380.
    VirtualJoystick();

    Mode mode = Mode::Small;
    int32_t x = 0;
};

}  // namespace rpg

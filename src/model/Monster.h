#pragma once

#include <cstdint>

#include "app/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

// A monster on the map.
// TODO(movement-monsters): the monster itself (its data, template, states, movement and paint).
class Monster : public Object {
public:
    // TODO(movement-monsters): the rest; the attack request reads these two.
    // The monster's id on the map (a byte, an int for a pet).
    int32_t monsterId = 0;
    bool isPet = false;

    // The ten-step HP indicator strip (frames of 9 x 6 stacked upward), also drawn over other
    // characters.
    // TODO(movement-monsters): loaded with the monster images.
    static ImagePtr arrowImage;

    static void resetStatics();
};

}  // namespace rpg

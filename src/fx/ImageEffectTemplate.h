#pragma once

#include <cstdint>
#include <vector>

#include "app/Object.h"

namespace rpg {

// One frame of a small-image animation: where the picture sits from the animation's point.
struct ImageEffectFrame {
    int32_t dx = 0;
    int32_t dy = 0;
    // Small-image id.
    int32_t imageId = 0;
};

// A short small-image animation the game data sends: skill steps, hit effects and the
// map's point effects play it.
// TODO(game-data): the image-effect pack reader that fills the table.
// TODO(login-select): the image effects that play it on the map.
class ImageEffectTemplate : public Object {
public:
    int32_t id = 0;
    std::vector<ImageEffectFrame> frames;
};

}  // namespace rpg

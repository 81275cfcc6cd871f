#pragma once

#include <cstdint>
#include <vector>

#include "app/Object.h"

namespace rpg {

// One frame of a small-image animation: an offset and the small image drawn there.
struct ImageEffectFrame {
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t imageId = 0;
};

// A short list of small-image frames with offsets, played by image effects and talk icons.
// TODO(login-select): the image effects that play it on the map, and the pack reader.
class ImageEffectTemplate : public Object {
public:
    int32_t id = 0;
    std::vector<ImageEffectFrame> frames;
};

}  // namespace rpg

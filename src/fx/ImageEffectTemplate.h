#pragma once

#include <cstdint>
#include <vector>

#include "core/Object.h"

namespace rpg {

// One frame of a small-image animation: the small image and its offset.
struct ImageEffectFrame {
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t imageId = 0;

    bool operator==(const ImageEffectFrame&) const = default;
};

// A short small-image animation from the game data, played on the map by ImageEffect; the
// loader fills an empty record.
class ImageEffectTemplate : public Object {
public:
    int32_t id = 0;
    std::vector<ImageEffectFrame> frames;
};

}  // namespace rpg

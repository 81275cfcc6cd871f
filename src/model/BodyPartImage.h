#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// One picture of a body part: a small image and its offset within the part.
class BodyPartImage : public Object {
public:
    BodyPartImage() = default;
    BodyPartImage(int16_t smallImageId, int8_t dx, int8_t dy) : smallImageId(smallImageId), dx(dx), dy(dy) {}

    int16_t smallImageId = 0;
    int8_t dx = 0;
    int8_t dy = 0;
};

}  // namespace rpg

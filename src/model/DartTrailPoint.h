#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// One image of a dart's trail; it ages by one each tick the dart flies on.
class DartTrailPoint : public Object {
public:
    DartTrailPoint(int32_t x, int32_t y) : x(x), y(y) {}

    int32_t frame = 0;
    int32_t x = 0;
    int32_t y = 0;
};

}  // namespace rpg

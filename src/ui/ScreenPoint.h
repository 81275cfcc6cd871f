#pragma once

#include <cstdint>

namespace rpg {

// A point in logical pixels: the pointer trail of the canvas, among others.
// TODO(mission-list): the sparkle fields of the collection entries (seven more ints,
// a reference and three shorts).
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;

    ScreenPoint() = default;
    ScreenPoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}
};

}  // namespace rpg

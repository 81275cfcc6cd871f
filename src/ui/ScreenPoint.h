#pragma once

#include <cstdint>

namespace rpg {

// A point in logical pixels: the pointer trail of the canvas, and the sparkles of a
// collection entry (an offset from its slot, the paints it waits before it shows, and the
// frame of its strip it showed last).
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t delay = 0;
    int32_t age = 0;

    ScreenPoint() = default;
    ScreenPoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    ScreenPoint(int32_t x_, int32_t y_, int32_t delay_) : x(x_), y(y_), delay(delay_) {}
};

}  // namespace rpg

#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// One position of another character queued for its update to walk to, or the own
// character's walk target (kind 0).
class MoveStep : public Object {
public:
    static constexpr int32_t KIND_TARGET = 0;
    static constexpr int32_t KIND_STAND = 1;
    static constexpr int32_t KIND_WALK = 2;
    static constexpr int32_t KIND_JUMP = 3;
    static constexpr int32_t KIND_FALL = 4;

    MoveStep(int32_t atX, int32_t atY) : x(atX), y(atY) {}
    MoveStep(int32_t atX, int32_t atY, int32_t direction, int32_t stepKind)
        : x(atX), y(atY), stepDirection(direction), kind(stepKind) {}

    int32_t x = 0;
    int32_t y = 0;
    // Sign of the x change: -1, 0 or 1.
    int32_t stepDirection = 0;
    int32_t kind = KIND_TARGET;
};

}  // namespace rpg

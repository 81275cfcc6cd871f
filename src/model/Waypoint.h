#pragma once

#include <cstdint>

#include "app/Object.h"

namespace rpg {

// A map exit: the rectangle that leads to another map.
// TODO(map-entry): the constructor's drop rules per map and class, the label popup and its
// command (performWaypoint); for now a waypoint is only its rectangle and its two flags.
class Waypoint : public Object {
public:
    Waypoint(int16_t l, int16_t t, int16_t r, int16_t b, bool byCommand, bool forClass)
        : left(l), top(t), right(r), bottom(b), enterByCommand(byCommand), classExit(forClass) {}

    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    bool enterByCommand = false;
    bool classExit = false;
};

}  // namespace rpg

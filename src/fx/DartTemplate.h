#pragma once

#include <cstdint>
#include <vector>

#include "core/Object.h"

namespace rpg {

// The look and speed of one kind of homing dart.
class DartTemplate : public Object {
public:
    int16_t id = 0;
    // The head, per animation row the straight, slanted and diagonal small images; the
    // under layer is drawn first.
    std::vector<std::vector<int16_t>> headFrames;
    std::vector<std::vector<int16_t>> underHeadFrames;
    // By a trail point's age; a point goes when its age reaches this length. Drawn for
    // every point.
    std::vector<int16_t> trailFrames;
    // By age, drawn for the newer half of the trail only.
    std::vector<int16_t> innerTrailFrames;
    // Sparks by age: the first list on even ticks, the second on odd ones.
    std::vector<int16_t> sparkFrames;
    std::vector<int16_t> altSparkFrames;
    // Percent chance of a spark at a trail point.
    int16_t sparkChance = 0;
    int16_t stepsPerTick = 0;
    // The speed a dart starts with, 1/1024 px per step.
    int32_t speed = 0;
    // Not carried by the game data.
    int16_t spare = 0;
};

}  // namespace rpg

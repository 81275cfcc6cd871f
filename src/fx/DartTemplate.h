#pragma once

#include <cstdint>
#include <vector>

#include "app/Object.h"

namespace rpg {

// How one kind of dart looks and flies; the loader fills an empty record.
// TODO(control-combat): the darts that fly with it.
class DartTemplate : public Object {
public:
    int16_t id = 0;
    // Head image sets: the dart picks a set by the tick counter and an id by its direction.
    std::vector<std::vector<int16_t>> headFrames;
    // A second head layer, drawn under the head, indexed like headFrames.
    std::vector<std::vector<int16_t>> underHeadFrames;
    // Trail point images by age; a point is dropped when its age reaches the length.
    std::vector<int16_t> trailFrames;
    // Drawn for the newer half of the trail points.
    std::vector<int16_t> innerTrailFrames;
    // Sparks at random trail points on even and on odd canvas ticks.
    std::vector<int16_t> sparkFrames;
    std::vector<int16_t> altSparkFrames;
    // Percent chance of a spark at a trail point.
    int16_t sparkChance = 0;
    int16_t stepsPerTick = 0;
    // 1/256 px per sub-step.
    int32_t speed = 0;
    // Not carried by the game data.
    int16_t spare = 0;
};

}  // namespace rpg

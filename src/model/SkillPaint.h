#pragma once

#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"
#include "model/SkillPaintStep.h"

namespace rpg {

// A skill animation: the steps played on the ground and in the air, and the effect shown
// on each target of its hit.
class SkillPaint : public Object {
public:
    SkillPaint() = default;
    explicit SkillPaint(int32_t id);

    // Its slot in the game screen's skill paints.
    int32_t id = 0;
    // 1-based index into the game screen's image-effect templates.
    int32_t hitEffect = 0;
    // Kept from the pack.
    int32_t extra = 0;
    std::vector<SkillPaintStep> standingSteps;
    std::vector<SkillPaintStep> flyingSteps;
};

}  // namespace rpg

#pragma once

#include <cstdint>

#include "app/Object.h"
#include "model/Fwd.h"

namespace rpg {

// One skill at one level.
// TODO(world-core): level, cooldown, last use, rate, texts and the skill template.
class Skill : public Object {
public:
    int16_t skillId = 0;
};

}  // namespace rpg

#pragma once

#include <cstdint>

#include "model/Fwd.h"
#include "core/HashMap.h"

namespace rpg {

// Every skill the server has described, by its 16-bit id.
class SkillTable {
public:
    static HashMap<int16_t, SkillPtr> skills;

    // Under the skill's own id; a skill already there under that id is replaced.
    static void add(const SkillPtr& skill);
    static SkillPtr get(int16_t id);

    static void resetStatics();
};

}  // namespace rpg

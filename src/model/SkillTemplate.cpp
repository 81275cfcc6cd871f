/*
 * Resolves a position among a skill's levels, giving null for a bad position or an expired level.
 */
#include "model/SkillTemplate.h"

#include "model/Skill.h"

namespace rpg {

SkillPtr SkillTemplate::level(int32_t index) const {
    if (index < 0 || size_t(index) >= levels.size()) return nullptr;
    return levels[size_t(index)].lock();
}

}  // namespace rpg

/*
 * Builds an animation with its id set and no steps yet.
 */
#include "model/SkillPaint.h"

namespace rpg {

SkillPaint::SkillPaint(int32_t id) : id(id) {}

}  // namespace rpg

/*
 * Builds a table entry, moving the by-value name into the member.
 */
#include "model/SkillOptionTemplate.h"

#include <utility>

namespace rpg {

SkillOptionTemplate::SkillOptionTemplate(int32_t index, std::string name) : index(index), name(std::move(name)) {}

}  // namespace rpg

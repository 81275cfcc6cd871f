/*
 * Holds skills in one static map keyed by their own id, emptied by resetStatics, which is
 * registered below with the startup rank Network.
 */
#include "model/SkillTable.h"

#include "core/Fault.h"
#include "core/StaticReset.h"
#include "model/Skill.h"

namespace rpg {

HashMap<int16_t, SkillPtr> SkillTable::skills;

namespace {
StaticReset skillTableReset(StartupRank::Network, &SkillTable::resetStatics);
}  // namespace

void SkillTable::add(const SkillPtr& skill) { skills.put(deref(skill).id, skill); }

SkillPtr SkillTable::get(int16_t id) { return skills.get(id); }

void SkillTable::resetStatics() { skills.clear(); }

}  // namespace rpg

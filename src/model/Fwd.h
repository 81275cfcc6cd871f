#pragma once

#include <memory>

namespace rpg {

class ItemTemplate;
class Skill;
using ItemTemplatePtr = std::shared_ptr<ItemTemplate>;
using SkillPtr = std::shared_ptr<Skill>;

}  // namespace rpg

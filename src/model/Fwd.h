#pragma once

#include <memory>

namespace rpg {

class CharacterClassTemplate;
class Item;
class ItemOption;
class ItemOptionTemplate;
class ItemTemplate;
class Skill;
class SkillOptionTemplate;
class SkillPaint;
class SkillTemplate;
struct SkillPaintStep;
using CharacterClassTemplatePtr = std::shared_ptr<CharacterClassTemplate>;
using ItemPtr = std::shared_ptr<Item>;
using ItemOptionPtr = std::shared_ptr<ItemOption>;
using ItemOptionTemplatePtr = std::shared_ptr<ItemOptionTemplate>;
using ItemTemplatePtr = std::shared_ptr<ItemTemplate>;
using SkillPtr = std::shared_ptr<Skill>;
using SkillOptionTemplatePtr = std::shared_ptr<SkillOptionTemplate>;
using SkillPaintPtr = std::shared_ptr<SkillPaint>;
using SkillTemplatePtr = std::shared_ptr<SkillTemplate>;

}  // namespace rpg

/*
 * Names the model's classes without defining them and gives nearly all of them a shared_ptr alias,
 * so headers can hold and pass these pointers without including one another. That keeps classes
 * that refer to each other free of circular includes. An alias can be declared, copied and
 * released while its class is incomplete, because the deleter is fixed when the object is first
 * owned. Code that creates an object, reads its members or converts a pointer to a base class
 * needs the class's own header as well.
 */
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
// The one type here without a shared_ptr alias, and the one declared as a struct. The keyword
// should match the definition, since some compilers warn when the two differ.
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

// The character, its side records and its look.
class AchievementEntry;
class AnimatedImageSet;
class BodyPart;
class BodyPartImage;
class Character;
class CharacterEffect;
class CharacterEffectTemplate;
class Clan;
class MapObject;
class ProjectileImageSet;
class SidePanelRecord;
class TeamIcon;
using AchievementEntryPtr = std::shared_ptr<AchievementEntry>;
using AnimatedImageSetPtr = std::shared_ptr<AnimatedImageSet>;
using BodyPartPtr = std::shared_ptr<BodyPart>;
using BodyPartImagePtr = std::shared_ptr<BodyPartImage>;
using CharacterPtr = std::shared_ptr<Character>;
using CharacterEffectPtr = std::shared_ptr<CharacterEffect>;
using CharacterEffectTemplatePtr = std::shared_ptr<CharacterEffectTemplate>;
using ClanPtr = std::shared_ptr<Clan>;
using MapObjectPtr = std::shared_ptr<MapObject>;
using ProjectileImageSetPtr = std::shared_ptr<ProjectileImageSet>;
using SidePanelRecordPtr = std::shared_ptr<SidePanelRecord>;
using TeamIconPtr = std::shared_ptr<TeamIcon>;
// Built by other parts of the model; the character only holds them.
class CompanionSprite;
class MapItem;
class Monster;
class Npc;
using CompanionSpritePtr = std::shared_ptr<CompanionSprite>;
using MapItemPtr = std::shared_ptr<MapItem>;
using MonsterPtr = std::shared_ptr<Monster>;
using NpcPtr = std::shared_ptr<Npc>;
// Bosses
class BossCharacter;
class BossMonster70;
class BossMonster71;
class BossMonster72;
class LargeSpriteMonster;
using BossCharacterPtr = std::shared_ptr<BossCharacter>;
using BossMonster70Ptr = std::shared_ptr<BossMonster70>;
using BossMonster71Ptr = std::shared_ptr<BossMonster71>;
using BossMonster72Ptr = std::shared_ptr<BossMonster72>;
using LargeSpriteMonsterPtr = std::shared_ptr<LargeSpriteMonster>;

}  // namespace rpg

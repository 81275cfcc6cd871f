#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace rpg {

class Character;
class Skill;

// Repeats the own character's current skill on its focused monster, or on a focused player
// it may fight, as fast as the skill's cooldown lets it, by sending the attack requests
// itself (the skill is not played through the game screen).
class AutoAttack {
public:
    static constexpr int32_t SLOTS = 10;
    // Skills whose animation outlasts their cooldown: they wait this much longer.
    static constexpr int64_t LONG_STEP_EXTRA_MS = 500;
    static constexpr int64_t STEP_EXTRA_MS = 100;
    // How far a player may stand from the own character, in the skill's horizontal ranges.
    static constexpr double CHARACTER_RANGE_FACTOR = 1.7;
    // The map where only players of kind 5 or 3 may be fought.
    static constexpr int32_t ARENA_MAP = 113;

    static bool autoAttackOn;
    // Per slot of the first skill bar: when its last attack went out (ms since 1970).
    static std::array<int64_t, SLOTS> slotLastUse;

    // One attempt; see the rules in the source.
    static void attackStep();
    static void attackFocusedMonster();
    static void attackFocusedCharacter();
    // The current skill's place in the first skill bar; 0 when it is not there.
    static int32_t currentSkillSlot();
    static int64_t stepCooldown(const Skill& skill);
    static bool mayAttackCharacter(const std::shared_ptr<Character>& character);

    static void resetStatics();
};

}  // namespace rpg

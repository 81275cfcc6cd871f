/*
 * Each attackStep call makes at most one attack attempt: it checks the own character and the
 * current skill, waits out the cooldown of the skill's bar slot, prefers the focused monster to
 * the focused player, and sends a single request. The times in slotLastUse pace the attempts from
 * one call to the next. attackStep does not read autoAttackOn, so that test is up to the caller.
 */
#include "assist/AutoAttack.h"

#include <cmath>
#include <exception>
#include <vector>

#include "store/SystemUtil.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"

namespace rpg {

bool AutoAttack::autoAttackOn = false;
std::array<int64_t, AutoAttack::SLOTS> AutoAttack::slotLastUse{};

namespace {
StaticReset autoAttackReset(StartupRank::Assist, &AutoAttack::resetStatics);

// A skill without a template reads type 0 and id -1, which match none of the special cases below.
int32_t skillType(const Skill& skill) { return skill.skillTemplate ? skill.skillTemplate->type : 0; }
int32_t skillTemplateId(const Skill& skill) { return skill.skillTemplate ? skill.skillTemplate->id : -1; }
}  // namespace

void AutoAttack::resetStatics() {
    autoAttackOn = false;
    // 0 makes a slot due at once, as the current time minus 0 exceeds a normal cooldown.
    slotLastUse.fill(0);
}

int32_t AutoAttack::currentSkillSlot() {
    const SkillPtr current = Character::myCharacter()->currentSkill;
    if (!current) return 0;
    const auto& bar = GameScreen::skillBar1;
    for (size_t i = 0; i < bar.size() && i < size_t(SLOTS); ++i) {
        if (bar[i] == current) return int32_t(i);
    }
    // A skill that is not on the bar shares slot 0's time stamp, so the result is a valid index
    // into slotLastUse either way.
    return 0;
}

// With a cooldownMs of 1000, template 20 waits 1500 ms and an unlisted template 1100 ms.
int64_t AutoAttack::stepCooldown(const Skill& skill) {
    switch (skillTemplateId(skill)) {
        case 7:
        case 18:
        case 20:
        case 22:
        case 23: return int64_t(skill.cooldownMs) + LONG_STEP_EXTRA_MS;
        default: return int64_t(skill.cooldownMs) + STEP_EXTRA_MS;
    }
}

void AutoAttack::attackFocusedMonster() {
    // The caller has to check the focus first. A std::exception from the send ends here in the
    // log, so attackStep still stamps the slot and the next try waits for the cooldown.
    try {
        const CharacterPtr me = Character::myCharacter();
        RequestService::getInstance().attack({me->focusMonster}, {}, 1);
    } catch (const std::exception& e) {
        Log::info(std::string("auto attack: ") + e.what());
    }
}

void AutoAttack::attackFocusedCharacter() {
    try {
        const CharacterPtr me = Character::myCharacter();
        RequestService::getInstance().attack({}, {me->focusCharacter}, 2);
    } catch (const std::exception& e) {
        Log::info(std::string("auto attack: ") + e.what());
    }
}

bool AutoAttack::mayAttackCharacter(const CharacterPtr& c) {
    const CharacterPtr me = Character::myCharacter();
    if (!c || !me->currentSkill) return false;
    const int32_t type = skillType(*me->currentSkill);
    const int32_t kind = c->fightMode;
    // The arena decides by the target's fightMode alone, before the state, team and skill type
    // count.
    if (TileMap::mapId == ARENA_MAP) return kind == 5 || kind == 3;
    if (c->actionState != Character::STATE_DYING && c->actionState != Character::STATE_DEAD && type != 2) {
        const int32_t own = me->team;
        const int32_t other = c->team;
        // Team 8 fights any nonzero team, its own included: 8 against 8 passes here, while 3
        // against 3 goes on to the fightMode rules. Team 0 passes neither team test.
        if ((own == 8 && other != 0) || (own != 0 && other == 8)) return true;
        if (own != other && own != 0 && other != 0) return true;
        const int32_t ownKind = me->fightMode;
        if (ownKind == 3 && kind == 3) return true;
        // Mode 5 on one side is enough; modes 3, 1 and 4 must be on both sides.
        if (ownKind == 5 || kind == 5) return true;
        if (ownKind == 1 && kind == 1) return true;
        if (ownKind == 4 && kind == 4) return true;
    }
    // A type 2 skill skips the block above, so teams and the target's state do not matter to it.
    // Other types end here with false.
    return type == 2 && kind != 5;
}

void AutoAttack::attackStep() {
    const CharacterPtr me = Character::myCharacter();
    const SkillPtr skill = me->currentSkill;
    if (!skill || me->deadMark || me->hp <= 0) return;
    if (me->actionState == Character::STATE_DEAD || me->actionState == Character::STATE_DYING) return;
    const int32_t id = skillTemplateId(*skill);
    if (skillType(*skill) == 3 || id == 10 || id == 11) return;
    if (skill->cooldownWarned && !SidePanel::mainPanel()->isShown) return;
    const int32_t i = currentSkillSlot();
    const int64_t now = SystemUtil::currentTimeMillis();
    // The wait must be exceeded, not just reached: with a step cooldown of 600 ms, the attempt
    // goes out from 601 ms on.
    if (stepCooldown(*skill) >= now - slotLastUse[size_t(i)]) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // A monster that may not be attacked still leaves the player branch its chance. That branch
    // measures horizontal distance only: with rangeX 100, a player 169 away is in range and one
    // 171 away is not.
    if (screen && me->focusMonster && screen->canAttackMonster(me->focusMonster)) {
        skill->lastUseMs = now;
        attackFocusedMonster();
    } else if (me->focusCharacter && mayAttackCharacter(me->focusCharacter) &&
               double(skill->rangeX) * CHARACTER_RANGE_FACTOR > std::abs(double(me->focusCharacter->x) - double(me->x))) {
        skill->lastUseMs = now;
        attackFocusedCharacter();
    }
    // The stamp is set even when neither branch sent anything, so an attempt without a target also
    // starts a new wait.
    slotLastUse[size_t(i)] = now;
}

}  // namespace rpg

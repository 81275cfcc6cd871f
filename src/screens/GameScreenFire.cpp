/*
 * Turns presses of the fire key and skill picks into actions of the player's character.
 * updateRepeatAttack watches the keys and, after a double press, keeps calling fireAction, which
 * enters a trigger zone or attacks the focus. castSelfSkill and useSkillOnFocus first tell the
 * server which skill is selected, then make it current and use it. The mana and skill point rules
 * stand in two checks, a silent one for starting the repeat and one that tells the player why a
 * skill is refused.
 */
#include <memory>

#include "ui/Command.h"
#include "fx/InfoPanel.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/Waypoint.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
// The maps where a character out of fight mode uses no skill.
bool isPeaceMapFor(const Character& me) { return (TileMap::mapId == 112 || TileMap::mapId == 113) && me.fightMode == 0; }

bool pressed(int32_t index) { return GameCanvas::keysPressed[size_t(index)]; }

// A monster focus that still lives and no character focus, or a character it may attack.
bool hasLiveTarget(const Character& me) {
    // A focused character takes precedence: with one set, a living monster does not count, and the
    // answer depends on whether that character may be attacked.
    if (me.focusMonster && me.focusMonster->monsterState != Monster::DEAD &&
        me.focusMonster->monsterState != Monster::DYING && !me.focusCharacter) {
        return true;
    }
    return me.focusCharacter && me.canAttackCharacter(me.focusCharacter);
}
}  // namespace

int32_t GameScreen::leftKey() { return Main::isMobile() ? 4 : 23; }

int32_t GameScreen::rightKey() { return Main::isMobile() ? 6 : 24; }

void GameScreen::clearKeys() {
    GameCanvas::clearKeysPressed();
    GameCanvas::clearKeysHeld();
}

void GameScreen::updateRepeatAttack() {
    const CharacterPtr me = Character::myCharacter();
    // Any of these keys takes control back from both the repeat and the automatic fight.
    if (pressed(upKey()) || pressed(leftKey()) || pressed(rightKey()) || pressed(1) || pressed(3)) {
        repeatAttack = 0;
        autoFightOn = false;
    }
    if (pressed(fireKey())) {
        const int64_t now = SystemUtil::currentTimeMillis();
        // A press while the repeat runs stops it. Otherwise a second press within DOUBLE_FIRE_MS
        // of the last starts it, provided the skill can be used and there is a target.
        if (repeatAttack != 0) {
            repeatAttack = 0;
            GameCanvas::keysPressed[size_t(leftKey())] = false;
            GameCanvas::keysPressed[size_t(rightKey())] = false;
        } else if (now - lastFirePress < DOUBLE_FIRE_MS && canUseCurrentSkill() &&
                   (me->focusMonster || (me->focusCharacter && me->canAttackCharacter(me->focusCharacter)))) {
            // The value falls from 10 to 1 and stays there, so the repeat does not run out by
            // itself; only setting it to 0 ends it.
            repeatAttack = 10;
            // This press started the repeat; it does not act a second time.
            GameCanvas::keysPressed[size_t(fireKey())] = false;
        }
        // Every press is timed, also one that starts or stops the repeat, so the next is measured
        // from it.
        lastFirePress = now;
    }
    if (GameCanvas::tickCount % REPEAT_EVERY == 0 && repeatAttack > 0 && !me->moveStep) {
        // A skill waiting for its cooldown holds the repeat where it is.
        const bool waiting = me->currentSkill && me->currentSkill->cooldownWarned;
        if (me->isSelfSkill() || waiting) return;
        if (hasLiveTarget(*me)) fireAction(0, 1);
    }
    // Stops at 1, because 0 would switch the repeat off.
    if (repeatAttack > 1) repeatAttack -= 1;
}

void GameScreen::fireAction(int32_t mark, int32_t noZone) {
    // The mark only tells where the press came from; every caller acts alike.
    (void)mark;
    const CharacterPtr me = Character::myCharacter();
    // Standing in a trigger zone, the press enters it (through its label's command), unless
    // it is aimed at a real monster.
    if (noZone == 0) {
        // A monster with template 0 does not count as aimed at, so the press still enters the
        // zone.
        const bool monsterAimed = me->focusMonster && me->focusMonster->templateId != 0;
        for (const std::shared_ptr<Waypoint>& zone : {me->findCommandExitA(), me->findCommandExitB()}) {
            if (!zone || monsterAimed) continue;
            const std::shared_ptr<MapPopup> label = zone->labelPopup.lock();
            if (label && label->command) {
                // Held in a local pointer, so the command lives until it has finished even if the
                // action replaces the label's command.
                const std::shared_ptr<Command> command = label->command;
                command->performAction();
            }
            // The first zone found uses up the press, even when it has no label or command, so no
            // attack follows and the second zone is not tried.
            return;
        }
    }
    if (TileMap::mapId == 51 && me->focusNpc) return;
    if (me->actionState == Character::STATE_DEAD) return;
    // The character stops before it acts; nothing above this line changes its speed.
    me->vx = 0;
    me->vy = 0;
    if (me->isSelfSkill() && me->hasAttackTarget()) {
        if (checkSkillUsable()) me->useCurrentSkillPaint();
    } else if (attackFocus()) {
        if (me->isChargeSkill() && me->hasAttackTarget()) {
            if (checkSkillUsable()) {
                me->requestCharge();
            } else {
                me->stopSkill();
            }
        } else if (me->currentSkill) {
            const SkillPaintPtr paint = Character::skillPaintAt(me->currentSkill->id);
            // On ground the skill is used with false and the hover time is set; off the ground it
            // is used with true and hoverTicks is left alone.
            if (TileMap::tileTypeAt(me->x, me->y, TileMap::T_GROUND)) {
                me->useSkill(paint, false);
                me->hoverTicks = 20;
            } else {
                me->useSkill(paint, true);
            }
        }
    }
    if (me->isTypeFourSkill()) repeatAttack = 0;
}

// Same mana and point rules as checkSkillUsable, but without messages, since updateRepeatAttack
// only asks whether a repeat may start.
bool GameScreen::canUseCurrentSkill() const {
    const CharacterPtr me = Character::myCharacter();
    const SkillPtr& skill = me->currentSkill;
    if (!skill) return false;
    const SkillTemplatePtr& t = skill->skillTemplate;
    const bool percent = t && t->manaUseKind == SkillTemplate::MANA_PERCENT_OF_MAX;
    // A percentage cost is taken from the maximum: manaUse 10 with maxMp 500 needs 50 mp, and
    // exactly 50 is enough.
    if (percent ? me->mp < me->maxMp * skill->manaUse / 100 : me->mp < skill->manaUse) return false;
    // Points matter only for templates with a positive maxPoints; other skills pass with none.
    return !t || t->maxPoints <= 0 || skill->point > 0;
}

bool GameScreen::checkSkillUsable() {
    const CharacterPtr me = Character::myCharacter();
    const SkillPtr& skill = me->currentSkill;
    if (skill) {
        const SkillTemplatePtr& t = skill->skillTemplate;
        const bool percent = t && t->manaUseKind == SkillTemplate::MANA_PERCENT_OF_MAX;
        if (percent ? me->mp < me->maxMp * skill->manaUse / 100 : me->mp < skill->manaUse) {
            InfoPanel::getInstance()->showMessage(NOT_ENOUGH_MP_TEXT, 0);
            // Ends the repeat, which would otherwise try again and bring the same message back.
            repeatAttack = 0;
            return false;
        }
    }
    // A null skill skips the mana test above and ends here, with the same dialog as a skill that
    // has no points.
    if (!skill || (skill->skillTemplate && skill->skillTemplate->maxPoints > 0 && skill->point == 0)) {
        if (GameCanvas::instance) GameCanvas::instance->showOkDialog(SKILL_NOT_LEARNED_TEXT);
        return false;
    }
    return true;
}

void GameScreen::castSelfSkill(const SkillPtr& skill) {
    const CharacterPtr me = Character::myCharacter();
    if (isPeaceMapFor(*me)) return;
    if (!checkSkillUsable()) return;
    chosenBarSlot = -1;
    if (!skill) return;
    // The selection is sent before the skill is used below, so the server hears of the skill
    // first.
    RequestService::getInstance().selectSkill(skill->skillTemplate ? skill->skillTemplate->id : 0);
    resetHudInput();
    me->currentSkill = skill;
    me->useCurrentSkillPaint();
    repeatAttack = 0;
}

void GameScreen::useSkillOnFocus(const SkillPtr& skill, int32_t mark) {
    const CharacterPtr me = Character::myCharacter();
    if (isPeaceMapFor(*me)) return;
    if (me->isSelfSkill()) {
        castSelfSkill(skill);
        return;
    }
    chosenBarSlot = -1;
    if (!skill) return;
    RequestService::getInstance().selectSkill(skill->skillTemplate ? skill->skillTemplate->id : 0);
    resetHudInput();
    me->currentSkill = skill;
    // The 1 turns zone entry off: using a skill while standing in a trigger zone attacks and does
    // not leave the map.
    fireAction(mark, 1);
}

}  // namespace rpg

// Skill choice, potions, the auto-fight step, the HUD input reset and the yes/no prompt.

#include <memory>
#include <string>

#include "screens/ChatInputBox.h"
#include "fx/InfoPanel.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "fx/ImageEffect.h"
#include "fx/SoundManager.h"
#include "screens/Menu.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "ui/WrappedTextEntry.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillPaintStep.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

// While this is set, autoFightTick returns at once, yet autoFightOn keeps its value, so the fight
// goes on again once the flag is cleared.
bool GameScreen::autoFightSuspended = false;

namespace {
constexpr int32_t ITEM_TYPE_POTION = 6;
constexpr int32_t SKILL_TYPE_SUPPORT = 2;
constexpr int32_t SKILL_TYPE_SELF = 3;
constexpr int32_t SKILL_TYPE_AT_TARGET = 4;

void resetAutoFightStatics() { GameScreen::autoFightSuspended = false; }
StaticReset autoFightReset(StartupRank::Screens, &resetAutoFightStatics);

int32_t templateIdOf(const SkillPtr& skill) { return skill && skill->skillTemplate ? skill->skillTemplate->id : 0; }
// Gives 0 for a null skill or a missing template. None of the type constants above is 0, so
// selectSkill can run a null skill through its type checks before it tests for null.
int32_t typeOf(const SkillPtr& skill) { return skill && skill->skillTemplate ? skill->skillTemplate->type : 0; }

bool hasPotion(const Character& me) {
    for (const ItemPtr& item : me.bag) {
        if (item && item->itemTemplate && item->itemTemplate->itemType == ITEM_TYPE_POTION) return true;
    }
    return false;
}

bool isAlive(const Monster& m) { return m.monsterState != Monster::DEAD && m.monsterState != Monster::DYING; }

// The mp a skill needs before autoFightTick will pick it. A percentage cost is taken from the
// maximum, not from what is left: manaUse 10 with maxMp 250 gives 10 * 250 / 100 = 25.
int64_t costOf(const Skill& skill, const Character& me) {
    const int32_t kind = skill.skillTemplate ? skill.skillTemplate->manaUseKind : 0;
    if (kind == SkillTemplate::MANA_LEAVES_ONE) return 1;
    if (kind == SkillTemplate::MANA_PERCENT_OF_MAX) return skill.manaUse * me.maxMp / 100;
    return skill.manaUse;
}
}  // namespace

// Works in two stages: picking a skill other than the last chosen one only selects it, and picking
// the same one again uses it. With nothing chosen yet, the first pick goes straight on to the use.
// A null skill after a chosen one clears the choice and sends nothing.
void GameScreen::selectSkill(const SkillPtr& skill, int32_t charge) {
    const CharacterPtr me = Character::myCharacter();
    if (me->chargeReleased) return;
    if (!me->taskRecord || me->taskRecord->taskId < 2) return;
    me->currentSkill = skill;
    auto sendSelect = [&] { if (skill) RequestService::getInstance().selectSkill(templateIdOf(skill)); };
    auto finishSelect = [&] {
        resetHudInput();
        lastChosenSkill = skill;
        chosenBarSlot = -1;
        repeatAttack = 0;
    };
    if (lastChosenSkill && lastChosenSkill != skill) {
        // The first pick of another skill only selects it.
        sendSelect();
        finishSelect();
        return;
    }
    if (typeOf(skill) == SKILL_TYPE_AT_TARGET) {
        // This path sends no selectSkill request of its own, unlike the first pick of a skill.
        me->useSkillAtTarget(templateIdOf(skill));
        finishSelect();
        return;
    }
    if (typeOf(skill) == SKILL_TYPE_SELF) {
        // castSelfSkill sends the selection and resets the HUD itself. The skill counts as chosen
        // even when the cast is refused.
        castSelfSkill(skill);
        lastChosenSkill = skill;
        return;
    }
    chosenBarSlot = -1;
    if (!skill) return;
    // True only when nothing was chosen before, since any other difference has already returned
    // above.
    if (skill != lastChosenSkill) {
        sendSelect();
        resetHudInput();
    }
    lastChosenSkill = skill;
    // A support skill needs a focused character; without one it stays selected and is not fired.
    if (typeOf(skill) == SKILL_TYPE_SUPPORT && !me->focusCharacter) return;
    if (me->hasAttackTarget()) {
        fireAction(charge, 1);
        skillActedThisTick = true;
    }
}

void GameScreen::usePotion() {
    const CharacterPtr me = Character::myCharacter();
    if (me->serverFrozen || me->statusImmobileB || me->heldInPlace != 0) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    // The wait has to pass in full: a gap of exactly POTION_COOLDOWN_MS is allowed, one
    // millisecond less is not.
    if (now - lastPotionTime <= POTION_COOLDOWN_MS - 1) return;
    // A failed use leaves lastPotionTime alone, so it starts no cooldown.
    if (!me->usePotionItem()) {
        InfoPanel::getInstance()->showMessage(UiText::noPotionInfo, 0);
        return;
    }
    ImageEffect::playOnCharacter(11, me, 1);
    ImageEffect::playOnCharacter(104, me, 1);
    SoundManager::getInstance()->playPotion();
    lastPotionTime = now;
}

// One step of the automatic fight: drink if low, make sure a monster is focused, pick a skill from
// the first bar, then select or fire it through selectSkill and move towards the target. Each
// stage can end the step, and the next tick starts again from the top.
void GameScreen::autoFightTick() {
    const CharacterPtr me = Character::myCharacter();
    if (!autoFightOn || autoFightSuspended || me->isDead() || me->regenCharging || me->chargingRise ||
        me->isChargeSkill()) {
        return;
    }
    // With no monster alive the step ends here, before any potion is asked for or drunk.
    bool anyAlive = false;
    for (int32_t i = 0; i < monsters.size() && !anyAlive; ++i) {
        const MonsterPtr m = monsters.elementAt(i);
        anyAlive = m && isAlive(*m);
    }
    if (!anyAlive) return;
    // The tick test spaces the requests out; without it one would go out on every tick spent
    // without a potion.
    if (!hasPotion(*me) && imod(GameCanvas::tickCount, AUTO_FIGHT_RECOVERY_EVERY) == 0) {
        RequestService::getInstance().requestRecoveryItems();
    }
    // Either value at a fifth of its maximum or less is enough: with maxHp 1000, that is 200 hp.
    // usePotion keeps its own cooldown, so calling it on each tick is fine.
    if (me->hp <= me->maxHp * 20 / 100 || me->mp <= me->maxMp * 20 / 100) usePotion();
    if (!me->focusMonster || me->focusMonster->isPet) {
        for (int32_t i = 0; i < monsters.size(); ++i) {
            const MonsterPtr m = monsters.elementAt(i);
            if (!m || m->monsterState < 2 || m->hp <= 0 || m->isPet) continue;
            // The character is put on the monster's own spot first, and the position is sent
            // afterwards. Only the first monster that fits is taken.
            me->x = m->x;
            me->y = m->y;
            me->setFocus(m);
            RequestService::getInstance().sendPosition();
            break;
        }
    } else if (me->focusMonster->hp <= 0 || !isAlive(*me->focusMonster)) {
        // Dropping the dead focus also ends this step just below; the next tick looks for a new
        // monster.
        me->focusMonster.reset();
    }
    if (!me->focusMonster) return;
    const std::vector<SkillPaintStep>* steps = me->skillSteps();
    // The size is made signed before 1 is taken off, so an empty list gives -1 instead of a huge
    // unsigned number.
    const bool beforeLastStep = steps && me->skillStep < int32_t(steps->size()) - 1;
    if (beforeLastStep && me->projectile && me->dart) return;
    SkillPtr best;
    for (const SkillPtr& skill : skillBar1) {
        // While a skill paint is set every slot is skipped, so nothing is picked and no new skill
        // starts over a running one.
        if (!skill || me->skillPaint) continue;
        // The skill records carry no flag of their own against automatic use: these fixed
        // templates are the ones kept out.
        const int32_t id = templateIdOf(skill);
        if (id == 7 || id == 10 || id == 11 || id == 14 || id == 23) continue;
        if (typeOf(skill) == SKILL_TYPE_AT_TARGET) continue;
        if (me->mp < costOf(*skill, *me)) continue;
        // The longest cooldown wins, and the earlier slot wins a tie: of 500, 3000 and 3000 the
        // second is taken.
        if (!best || skill->cooldownMs > best->cooldownMs) best = skill;
    }
    if (!best) return;
    // When the best skill has changed, this call only selects it; it is fired on a later tick that
    // picks the same one.
    selectSkill(best, 1);
    approachObject(me->focusMonster);
}

void GameScreen::resetHudInput() {
    if (GameCanvas::menu) GameCanvas::menu->isOpen = false;
    if (const std::shared_ptr<ChatInputBox> box = ChatInputBox::instance) box->close();
    tapBlocked = false;
    // The zone choice starts over: nothing pending, the first zone and row.
    pendingZone = -1;
    chosenZone = 0;
    chosenZoneIndex = 0;
    const CharacterPtr me = Character::myCharacter();
    // Either sign of death hides the skill bar. The right command turns into the revive menu only
    // while reviveWait is set.
    if (me->hp <= 0 || me->isDead()) {
        if (me->reviveWait) {
            rightCommand = std::make_shared<Command>(REVIVE_CAPTIONS[1], self(), ACTION_REVIVE_MENU, nullptr);
            me->hp = 0;
        }
        skillBarShown = false;
    } else {
        skillBarShown = true;
    }
    for (TouchScrollList& list : hudScrollLists) list.reset();
}

void GameScreen::showYesNo(const std::string& text, const std::shared_ptr<Command>& yes,
                           const std::shared_ptr<Command>& no) {
    yesNoPopup = std::make_shared<CountdownPopup>();
    // Held: showing may not outlive the screen's reference when a command clears it.
    const std::shared_ptr<CountdownPopup> popup = yesNoPopup;
    popup->show(text, yes, no);
}

void GameScreen::updatePrompt() {
    // The countdown may close the prompt; it is held until its update has finished.
    const std::shared_ptr<CountdownPopup> popup = yesNoPopup;
    if (popup) popup->update();
}

}  // namespace rpg

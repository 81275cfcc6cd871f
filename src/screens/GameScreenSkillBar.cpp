// The two skill bars: rebuilt from the server's layout list, filled from the learned skills,
// sent back whenever they change, and one slot reassigned from the slot menus.

#include <memory>
#include <string>
#include <utility>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "model/Character.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
// Every value other than 1 selects the second bar.
std::vector<SkillPtr>& barOf(int32_t bar) { return bar == 1 ? GameScreen::skillBar1 : GameScreen::skillBar2; }

// An empty slot, or a skill without a template, becomes -1. The id is narrowed to a signed byte
// because a layout is a byte array.
int8_t templateIdOf(const SkillPtr& skill) {
    return skill && skill->skillTemplate ? int8_t(skill->skillTemplate->id) : int8_t(-1);
}

SkillPtr firstWithTemplate(const ObjectVector<SkillPtr>& skills, int32_t templateId) {
    for (int32_t i = 0; i < skills.size(); ++i) {
        const SkillPtr skill = skills.elementAt(i);
        if (skill && skill->skillTemplate && skill->skillTemplate->id == templateId) return skill;
    }
    return nullptr;
}
}  // namespace

// An absent list and an empty one differ: without a list the bar is filled from the own skills and
// sent back, while an empty list leaves every slot empty and sends nothing.
void GameScreen::setSkillBar(int32_t bar, const std::optional<ByteArray>& ids) {
    Log::info(SET_BAR_LOG_TEXT);
    std::vector<SkillPtr>& slots = barOf(bar);
    // The bar gets its full length before anything else, since the fill methods write by index and
    // never resize it.
    slots.assign(SKILL_BAR_LENGTH, nullptr);
    if (!ids) {
        if (bar == 1) {
            fillSkillBar1FromLearned();
        } else {
            fillSkillBar2FromLearned();
        }
        return;
    }
    const CharacterPtr me = Character::myCharacter();
    // Bar 1 takes only the skills that may be used from it.
    const ObjectVector<SkillPtr>& skills = bar == 1 ? me->usableSkills : me->learnedSkills;
    // Ids past the bar's length are dropped, and slots past the end of the list stay null, as do
    // ids that match no skill.
    for (size_t i = 0; i < ids->size() && i < size_t(SKILL_BAR_LENGTH); ++i) {
        slots[i] = firstWithTemplate(skills, (*ids)[i]);
    }
    if (bar == 1) {
        loadSkillBarLayout();
        updateSkillBarCount();
    }
}

void GameScreen::fillSkillBar1FromLearned() {
    Log::info(FILL_BAR_LOG_TEXT);
    const ObjectVector<SkillPtr>& skills = Character::myCharacter()->usableSkills;
    for (int32_t i = 0; i < SKILL_BAR_LENGTH && i < skills.size(); ++i) skillBar1[size_t(i)] = skills.elementAt(i);
    sendSkillBar(1);
}

void GameScreen::fillSkillBar2FromLearned() {
    Log::info(FILL_BAR_LOG_TEXT);
    const ObjectVector<SkillPtr>& skills = Character::myCharacter()->learnedSkills;
    for (int32_t i = 0; i < SKILL_BAR_LENGTH && i < skills.size(); ++i) skillBar2[size_t(i)] = skills.elementAt(i);
    sendSkillBar(2);
}

ByteArray GameScreen::skillBarLayout(int32_t bar) {
    const std::vector<SkillPtr>& slots = barOf(bar);
    // Starting from -1 keeps the layout at SKILL_BAR_LENGTH bytes even when the bar holds fewer
    // slots.
    ByteArray layout(size_t(SKILL_BAR_LENGTH), -1);
    for (size_t i = 0; i < slots.size() && i < layout.size(); ++i) layout[i] = templateIdOf(slots[i]);
    return layout;
}

void GameScreen::sendSkillBar(int32_t bar) { RequestService::getInstance().saveSkillBar(skillBarLayout(bar)); }

void GameScreen::assignSkillSlot(int32_t bar, const ObjectPtr& param) {
    const auto choice = std::dynamic_pointer_cast<Boxed<std::pair<SkillPtr, std::string>>>(param);
    if (!choice) return;
    const SkillPtr skill = choice->value.first;
    const int32_t slot = parseInt(choice->value.second);
    std::vector<SkillPtr>& slots = barOf(bar);
    // The skill leaves its old slot before it enters the new one, so it fills at most one: moved
    // from slot 2 to slot 5, it leaves 2 empty. A null skill clears nothing here and only empties
    // the chosen slot.
    for (SkillPtr& s : slots) {
        if (s && s == skill) s.reset();
    }
    at(slots, int64_t(slot)) = skill;
    sendSkillBar(bar);
    if (bar == 1) {
        // The per-character layout follows the player's own arrangement.
        storeSkillBarLayout();
        updateSkillBarCount();
    }
}

void GameScreen::storeSkillBarLayout() {
    // The key ends in the character id, so each character keeps a layout of its own. Only bar 1 is
    // stored.
    LocalStore::writeBytes(SKILL_BAR_KEY + std::to_string(Character::myCharacter()->charId), skillBarLayout(1));
}

}  // namespace rpg

// The training's chat commands: a line is tried against the rows in order (for a shared
// word: the exact form, then one number, then two) and the first that matches takes it.
#include "assist/AutoTrainCommands.h"

#include "store/FormatUtil.h"
#include "store/SystemUtil.h"
#include "assist/AutoTrain.h"
#include "assist/AutoTrainTexts.h"
#include "assist/SpecialMapCollector.h"
#include "assist/TrainingSpotKeeper.h"
#include "core/StaticReset.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "model/TemplateTableById.h"
#include "core/GameMath.h"

namespace rpg {

// These start values stand a second time in resetStatics, so a changed default has to be changed
// in both places.
bool AutoTrainCommands::trainOn = false;
bool AutoTrainCommands::pickOn = false;
bool AutoTrainCommands::instantMove = true;
bool AutoTrainCommands::avoidElites = false;
bool AutoTrainCommands::useHighGroundStep = true;
bool AutoTrainCommands::pickOwnOnly = true;
bool AutoTrainCommands::limitPickTries = true;
int32_t AutoTrainCommands::maxPickTries = 10;
int32_t AutoTrainCommands::hpPotionPercent = 0;
int32_t AutoTrainCommands::mpPotionPercent = 0;
// Empty monster and pick lists mean no restriction, whereas skillIds must name each skill that
// AutoTrain::chooseSkill may use.
std::vector<int32_t> AutoTrainCommands::monsterIds;
std::vector<int32_t> AutoTrainCommands::monsterTemplateIds;
std::vector<int8_t> AutoTrainCommands::skillIds(defaultSkillIds.begin(), defaultSkillIds.end());
std::vector<int16_t> AutoTrainCommands::pickItemIds;
std::vector<int16_t> AutoTrainCommands::skipItemIds(defaultSkipItemIds.begin(), defaultSkipItemIds.end());
std::vector<int8_t> AutoTrainCommands::pickItemTypes;
std::vector<int8_t> AutoTrainCommands::skipItemTypes;

namespace {
StaticReset autoTrainReset(StartupRank::Assist, &AutoTrainCommands::resetStatics);

using T = AutoTrainTexts;
using C = AutoTrainCommands;

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// Fills {0} first and then {1} in the result, so the text put in for {0} is itself searched for
// {1}.
std::string format(const char* pattern, const std::string& a, const std::string& b = "") {
    return FormatUtil::replaceAll(FormatUtil::replaceAll(pattern, "{0}", a), "{1}", b);
}

std::string itemName(int16_t id) {
    const ItemTemplatePtr t = TemplateTableById::get(id);
    return t ? t->name : T::UNKNOWN_NAME;
}

// Typed ids reach this unchecked, so the range and an empty slot are tested before the name is
// read; a negative id must be caught before the cast to size_t.
std::string monsterTemplateName(int32_t id) {
    if (id < 0 || id >= int32_t(Monster::monsterTemplates.size()) || !Monster::monsterTemplates[size_t(id)]) {
        return T::UNKNOWN_NAME;
    }
    return Monster::monsterTemplates[size_t(id)]->name;
}

void toggleMonsterId(int32_t id) {
    say((C::toggle(C::monsterIds, id) ? T::MONSTER_ADDED : T::MONSTER_REMOVED) + std::to_string(id));
}

void toggleMonsterTemplate(int32_t id) {
    // The id is toggled before its name is looked up, so an unknown one is still entered and is
    // shown with the fallback name.
    const bool added = C::toggle(C::monsterTemplateIds, id);
    say(format(added ? T::TEMPLATE_ADDED : T::TEMPLATE_REMOVED, monsterTemplateName(id), std::to_string(id)));
}

void togglePickItem(int16_t id) {
    const bool added = C::toggle(C::pickItemIds, id);
    say(format(added ? T::ITEM_ADDED : T::ITEM_REMOVED, itemName(id), std::to_string(id)));
}

void toggleSkill(const SkillTemplate& t) {
    const bool added = C::toggle(C::skillIds, t.id);
    say(format(added ? T::SKILL_ADDED : T::SKILL_REMOVED, t.name, std::to_string(t.id)));
}

void flip(bool& flag, const char* text) {
    flag = !flag;
    say(std::string(text) + OnOffText::Status(flag));
}

// The list of skipped ids goes back to its defaults rather than to empty. The pick switch, the
// owner rule and the try limit stay as they are.
void resetItemChoices() {
    C::pickItemIds.clear();
    C::pickItemTypes.clear();
    C::skipItemTypes.clear();
    C::skipItemIds.assign(C::defaultSkipItemIds.begin(), C::defaultSkipItemIds.end());
}

// The exact-form rows; false when the line is none of them.
bool exactRow(const std::string& line) {
    // Each row needs the whole line to equal its word, so a word followed by a number falls
    // through to numberRow.
    const CharacterPtr me = Character::myCharacter();
    if (line == T::MONSTER_WORD) {
        // A focused monster takes precedence over a focused item; the item counts only when no
        // monster is in focus, and only if it has a template to take the id from.
        if (me->focusMonster) {
            toggleMonsterId(me->focusMonster->monsterId);
        } else if (me->focusItem && me->focusItem->itemTemplate) {
            togglePickItem(me->focusItem->itemTemplate->templateId);
        } else {
            say(T::NOTHING_FOCUSED);
        }
    } else if (line == T::TEMPLATE_WORD) {
        if (me->focusMonster) {
            toggleMonsterTemplate(me->focusMonster->templateId);
        } else if (me->focusItem && me->focusItem->itemTemplate) {
            C::toggle(C::pickItemTypes, me->focusItem->itemTemplate->itemType);
            say(T::ITEM_TYPE_TOGGLED + std::to_string(me->focusItem->itemTemplate->itemType));
        } else {
            say(T::NOTHING_FOCUSED);
        }
    } else if (line == T::PICK_WORD) {
        // The three switches flip from their own states, and the message reports pickOn alone.
        C::pickOn = !C::pickOn;
        SpecialMapCollector::collectorOn = !SpecialMapCollector::collectorOn;
        SpecialMapCollector::anyItem = !SpecialMapCollector::anyItem;
        say(T::PICK_SWITCH + OnOffText::Status(C::pickOn));
    } else if (line == T::OWNER_WORD) {
        flip(C::pickOwnOnly, T::OWNER_SWITCH);
    } else if (line == T::TRIES_WORD) {
        // The bare word switches the limit on or off and keeps the number; the form with a number
        // sets the number and keeps the switch.
        C::limitPickTries = !C::limitPickTries;
        say(T::TRIES_SWITCH + std::to_string(C::maxPickTries) + (C::limitPickTries ? T::TRIES_LIMITED : T::TRIES_UNLIMITED));
    } else if (line == T::SKIP_WORD) {
        if (me->focusItem && me->focusItem->itemTemplate) {
            const int16_t id = me->focusItem->itemTemplate->templateId;
            const bool added = C::toggle(C::skipItemIds, id);
            say(format(added ? T::SKIP_B : T::SKIP_A, me->focusItem->itemTemplate->name, std::to_string(id)));
        } else {
            say(T::NO_ITEM_FOCUSED);
        }
    } else if (line == T::RESET_WORD) {
        resetItemChoices();
        say(T::ITEMS_RESET);
    } else if (line == T::SECOND_RESET_WORD) {
        resetItemChoices();
        // After the reset these two are the only entries of pickItemIds, so
        // AutoTrain::passesItemFilters refuses any other item id.
        C::pickItemIds.push_back(C::EXTRA_PICK_A);
        C::pickItemIds.push_back(C::EXTRA_PICK_B);
        say(T::ITEMS_RESET_HERBS);
    } else if (line == T::KEEPER_WORD) {
        TrainingSpotKeeper::showMenu();
    } else if (line == T::ELITE_WORD) {
        flip(C::avoidElites, T::ELITE_SWITCH);
    } else if (line == T::CLEAR_MONSTERS_WORD) {
        // Both lists must go, since a monster has to pass the two of them; with both empty
        // AutoTrain::passesMonsterFilters accepts every monster.
        C::monsterIds.clear();
        C::monsterTemplateIds.clear();
        say(T::MONSTERS_CLEARED);
    } else if (line == T::SKILL_WORD) {
        if (me->currentSkill && me->currentSkill->skillTemplate) {
            toggleSkill(*me->currentSkill->skillTemplate);
        } else {
            say(T::NO_CURRENT_SKILL);
        }
    } else if (line == T::SKILL_RESET_WORD) {
        C::skillIds.assign(C::defaultSkillIds.begin(), C::defaultSkillIds.end());
        say(T::SKILLS_RESET);
    } else if (line == T::POTION_WORD) {
        // With both thresholds at 0 the word only reports. If either is set, both become
        // DEFAULT_POTION_PERCENT whatever stood there before, so 25 and 0 turn into the default
        // twice.
        if (C::hpPotionPercent == 0 && C::mpPotionPercent == 0) {
            say(T::POTIONS_OFF);
        } else {
            C::hpPotionPercent = C::mpPotionPercent = C::DEFAULT_POTION_PERCENT;
            say(format(T::POTIONS_SET, std::to_string(C::hpPotionPercent), std::to_string(C::mpPotionPercent)));
        }
    } else if (line == T::STEP_WORD) {
        flip(C::useHighGroundStep, T::STEP_SWITCH);
    } else {
        return false;
    }
    return true;
}

// The rows with numbers, in row order; false when the line is none of them.
bool numberRow(const std::string& line) {
    if (C::isCommandWithArg<int32_t>(line, T::TRIES_WORD)) {
        C::maxPickTries = C::commandArg<int32_t>(line, T::TRIES_WORD);
        say(T::TRIES_SET + std::to_string(C::maxPickTries));
    } else if (C::isCommandWithArg<int16_t>(line, T::ITEM_WORD)) {
        togglePickItem(C::commandArg<int16_t>(line, T::ITEM_WORD));
    } else if (C::isCommandWithArg<int16_t>(line, T::SKIP_WORD)) {
        // The typed form pairs the two formats the other way round.
        const int16_t id = C::commandArg<int16_t>(line, T::SKIP_WORD);
        const bool added = C::toggle(C::skipItemIds, id);
        say(format(added ? T::SKIP_A : T::SKIP_B, itemName(id), std::to_string(id)));
    } else if (C::isCommandWithArg<int8_t>(line, T::ITEM_TYPE_WORD)) {
        const int8_t type = C::commandArg<int8_t>(line, T::ITEM_TYPE_WORD);
        C::toggle(C::pickItemTypes, type);
        // to_string promotes int8_t to int, so the type is shown as a number and not as a
        // character.
        say(T::ITEM_TYPE_TOGGLED + std::to_string(type));
    } else if (C::isCommandWithArg<int8_t>(line, T::SKIP_TYPE_WORD)) {
        const int8_t type = C::commandArg<int8_t>(line, T::SKIP_TYPE_WORD);
        C::toggle(C::skipItemTypes, type);
        say(T::SKIP_TYPE_TOGGLED + std::to_string(type));
    } else if (C::isCommandWithArg<int32_t>(line, T::MONSTER_ID_WORD)) {
        toggleMonsterId(C::commandArg<int32_t>(line, T::MONSTER_ID_WORD));
    } else if (C::isCommandWithArg<int32_t>(line, T::TEMPLATE_ID_WORD)) {
        toggleMonsterTemplate(C::commandArg<int32_t>(line, T::TEMPLATE_ID_WORD));
    } else if (C::isCommandWithArg<int32_t>(line, T::SKILL_WORD)) {
        // The n-th skill of the class, counted from 1; a number outside the class is refused.
        const int32_t n = C::commandArg<int32_t>(line, T::SKILL_WORD);
        const CharacterPtr me = Character::myCharacter();
        const auto* skills = me->classTemplate ? &me->classTemplate->skillTemplates : nullptr;
        if (!skills || n < 1 || n > int32_t(skills->size()) || !(*skills)[size_t(n - 1)]) {
            say(T::NO_SUCH_SKILL);
        } else {
            toggleSkill(*(*skills)[size_t(n - 1)]);
        }
    } else if (C::isCommandWithArg<int8_t>(line, T::SKILL_ID_WORD)) {
        // This form takes the skill's own id, not its place in the class. The id isn't checked
        // against the class; chooseSkill passes over ids for which no learned skill is found.
        const int8_t id = C::commandArg<int8_t>(line, T::SKILL_ID_WORD);
        C::toggle(C::skillIds, id);
        say(T::SKILL_ID_TOGGLED + std::to_string(id));
    } else if (C::isCommandWithArg<int32_t>(line, T::POTION_WORD)) {
        C::hpPotionPercent = C::commandArg<int32_t>(line, T::POTION_WORD);
        // A single number is for HP alone: 25 gives HP 25 and MP 0, and at 0 AutoTrain::Update
        // drinks for MP only when none is left.
        C::mpPotionPercent = 0;
        say(format(T::POTION_HP_SET, std::to_string(C::hpPotionPercent)));
    } else if (C::isCommandWithArgs(line, T::POTION_WORD, 2)) {
        // isCommandWithArgs has just accepted the same text, so the vector holds two numbers and
        // both indexes exist.
        const std::vector<int32_t> both = C::commandArgs(line, T::POTION_WORD, 2);
        C::hpPotionPercent = both[0];
        C::mpPotionPercent = both[1];
        say(format(T::POTIONS_SET, std::to_string(both[0]), std::to_string(both[1])));
    } else {
        return false;
    }
    return true;
}
}  // namespace

void AutoTrainCommands::resetStatics() {
    trainOn = pickOn = avoidElites = false;
    instantMove = useHighGroundStep = pickOwnOnly = limitPickTries = true;
    maxPickTries = 10;
    hpPotionPercent = mpPotionPercent = 0;
    monsterIds.clear();
    monsterTemplateIds.clear();
    skillIds.assign(defaultSkillIds.begin(), defaultSkillIds.end());
    pickItemIds.clear();
    skipItemIds.assign(defaultSkipItemIds.begin(), defaultSkipItemIds.end());
    pickItemTypes.clear();
    skipItemTypes.clear();
}

// The word only has to open the text, and the first n pieces of the rest, split at spaces, must
// parse as numbers. With the word "w" and n = 2, "w30 20" leaves "30 20" and matches, "w30" has
// too few pieces, and "w30 20 x" matches as well because later pieces aren't looked at.
bool AutoTrainCommands::isCommandWithArgs(const std::string& text, const std::string& word, int32_t n) {
    if (n < 0 || text.rfind(word, 0) != 0) return false;
    const std::vector<std::string> pieces = GameMath::split(text.substr(word.size()), " ");
    if (int32_t(pieces.size()) < n) return false;
    for (int32_t i = 0; i < n; ++i) {
        if (!tryParseInt(Utf8::trim(pieces[size_t(i)]))) return false;
    }
    return true;
}

std::vector<int32_t> AutoTrainCommands::commandArgs(const std::string& text, const std::string& word, int32_t n) {
    std::vector<int32_t> out;
    // Running the same test first guarantees that the parsed numbers below hold a value when they
    // are dereferenced; a mismatch gives an empty vector.
    if (!isCommandWithArgs(text, word, n)) return out;
    const std::vector<std::string> pieces = GameMath::split(text.substr(word.size()), " ");
    for (int32_t i = 0; i < n; ++i) out.push_back(*tryParseInt(Utf8::trim(pieces[size_t(i)])));
    return out;
}

// numberRow isn't tried once an exact row has matched. False means that the text was no training
// command and that no setting was changed.
bool AutoTrainCommands::Chat(const std::string& text) { return exactRow(text) || numberRow(text); }

void AutoTrainCommands::Update() { AutoTrain::Update(); }

void AutoTrainCommands::countMonsterDeath(Monster& monster) {
    // A monster already below STAND isn't counted again, so a caller has to report the death
    // before it lowers the state; otherwise neither the time nor the count is recorded.
    if (monster.monsterState < Monster::STAND) return;
    monster.lastDeathTime = SystemUtil::currentTimeMillis();
    // The count wraps: from MAX_DEATH_COUNT the next death gives 0. AutoTrain::isRespawnCandidate
    // tests for the exact maximum, so that condition ends with the next counted death.
    monster.deathCount = monster.deathCount + 1 > MAX_DEATH_COUNT ? 0 : monster.deathCount + 1;
}

// Ordinary monsters keep their count; one with an elite level starts again at 0 and needs a full
// run of counted deaths to reach the maximum.
void AutoTrainCommands::clearEliteDeathCount(Monster& monster) {
    if (monster.eliteLevel != 0) monster.deathCount = 0;
}

}  // namespace rpg

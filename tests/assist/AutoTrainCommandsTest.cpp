/*
 * Feeds chat lines to AutoTrainCommands and checks what they leave behind: the static lists,
 * numbers and switches, the last message shown, and whether Chat took the line or let it pass on
 * as ordinary talk. The first test covers the argument parsers alone; later ones go through Chat,
 * whose rows act on the focused monster or item, on a typed number, or on the bare word. Focus is
 * read from the own character, so a test sets it before sending the line. The last test calls the
 * death counter directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/AutoTrainCommands.h"
#include "assist/SpecialMapCollector.h"
#include "assist/AutoTrainTexts.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/TemplateTableById.h"
#include "assist/AssistTestSupport.h"

namespace rpg {
namespace {

using C = AutoTrainCommands;
using T = AutoTrainTexts;

// Gives the commands one monster template and one item template to look up, so that messages can
// show a real name (Slime, Herb) next to ids that have none.
class AutoTrainCommandsTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        auto slime = std::make_shared<MonsterTemplate>();
        slime->id = 0;
        slime->name = "Slime";
        // The single entry has id 0 and also stands at position 0, so 99 and -1 in the tests below
        // match no template.
        Monster::monsterTemplates = {slime};
        // The first two numbers are the id, 77, and the type, 6; the template row on a focused
        // Herb must put that 6 into pickItemTypes.
        TemplateTableById::add(std::make_shared<ItemTemplate>(int16_t(77), int8_t(6), int8_t(0), "Herb", "", int8_t(0),
                                                              0, int16_t(0), int16_t(-1), false));
    }
    // The monster is not put on the screen's list; a test hands it over as the focus or passes it
    // straight to the counter.
    MonsterPtr monster(int32_t id) {
        auto m = std::make_shared<Monster>();
        m->monsterId = id;
        m->templateId = 0;
        m->monsterState = Monster::STAND;
        return m;
    }
};

TEST_F(AutoTrainCommandsTest, TheArgumentParsers) {
    struct Case {
        std::string text;
        bool int8, int16, int32;
    };
    // The numbers sit just outside a type's range: 200 is above 127 but fits int16, -129 is below
    // -128, 40000 is above 32767. 2147483648 is one too many for int32, while -2147483648 is its
    // lowest value and still passes.
    const std::vector<Case> cases = {
        {"/tries12", true, true, true},     {"/tries 12 ", true, true, true}, {"/tries+12", true, true, true},
        {"/tries12x", false, false, false}, {"/tries", false, false, false},  {"/tries200", false, true, true},
        {"/tries-129", false, true, true},  {"/tries40000", false, false, true},
        {"/tries2147483648", false, false, false}, {"/tries-2147483648", false, false, true},
        {"/trie12", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::isCommandWithArg<int8_t>(c.text, "/tries"), c.int8) << c.text;
        EXPECT_EQ(C::isCommandWithArg<int16_t>(c.text, "/tries"), c.int16) << c.text;
        EXPECT_EQ(C::isCommandWithArg<int32_t>(c.text, "/tries"), c.int32) << c.text;
    }
    EXPECT_EQ(C::commandArg<int32_t>(" +12 ", ""), 12);
    // The lowest int32 is written as a subtraction because 2147483648 does not fit an int, so a
    // minus sign in front of it would give a wider type.
    EXPECT_EQ(C::commandArg<int32_t>("/tries-2147483648", "/tries"), -2147483647 - 1);

    // The text after the prefix is cut at spaces and the first two pieces must be numbers: "30 40"
    // gives 30 and 40.
    EXPECT_TRUE(C::isCommandWithArgs("/potion30 40", "/potion", 2));
    EXPECT_EQ(C::commandArgs("/potion30 40", "/potion", 2), (std::vector<int32_t>{30, 40}));
    EXPECT_TRUE(C::isCommandWithArgs("/potion30 40 x", "/potion", 2)) << "pieces after the second are ignored";
    EXPECT_FALSE(C::isCommandWithArgs("/potion 30 40", "/potion", 2)) << "the first piece is empty";
    EXPECT_FALSE(C::isCommandWithArgs("/potion30  40", "/potion", 2)) << "two spaces give an empty piece";
    EXPECT_FALSE(C::isCommandWithArgs("/potion30", "/potion", 2));
    // Outer spaces are allowed around a single number, but "30 40" has one inside, so this line is
    // no one-number command either.
    EXPECT_FALSE(C::isCommandWithArg<int32_t>("/potion 30 40", "/potion"));
}

TEST_F(AutoTrainCommandsTest, FocusRowsActOnTheMonsterTheItemOrNothing) {
    const MonsterPtr m = monster(5);
    const auto item = std::make_shared<MapItem>(-1, 9, 77, 200, 120, 0);
    // Row 1, 2 and 8 with a focused monster, a focused item and nothing.
    me->focusMonster = m;
    EXPECT_TRUE(C::Chat(T::MONSTER_WORD));
    EXPECT_EQ(C::monsterIds, (std::vector<int32_t>{5}));
    EXPECT_EQ(lastMessage(), std::string(T::MONSTER_ADDED) + "5");
    EXPECT_TRUE(C::Chat(T::MONSTER_WORD));
    EXPECT_TRUE(C::monsterIds.empty()) << "a toggle twice leaves the list as it was";
    EXPECT_EQ(lastMessage(), std::string(T::MONSTER_REMOVED) + "5");
    EXPECT_TRUE(C::Chat(T::TEMPLATE_WORD));
    EXPECT_EQ(C::monsterTemplateIds, (std::vector<int32_t>{0}));
    EXPECT_EQ(lastMessage(), "Attacking every Slime (0)");
    EXPECT_TRUE(C::Chat(T::SKIP_WORD));
    EXPECT_EQ(lastMessage(), T::NO_ITEM_FOCUSED) << "row 8 needs an item";

    // The monster goes first, so that the same three words now find an item as the only focus.
    me->focusMonster.reset();
    me->focusItem = item;
    EXPECT_TRUE(C::Chat(T::MONSTER_WORD));
    EXPECT_EQ(C::pickItemIds, (std::vector<int16_t>{77}));
    EXPECT_EQ(lastMessage(), "Picking Herb (77)");
    EXPECT_TRUE(C::Chat(T::TEMPLATE_WORD));
    EXPECT_EQ(C::pickItemTypes, (std::vector<int8_t>{6}));
    EXPECT_TRUE(C::Chat(T::SKIP_WORD));
    // A chosen id is appended, and the list may already hold default ids, hence back() and not a
    // comparison of the whole list.
    EXPECT_EQ(C::skipItemIds.back(), 77);
    EXPECT_EQ(lastMessage(), "Leaving Herb (77) on the ground");

    me->focusItem.reset();
    for (const char* word : {T::MONSTER_WORD, T::TEMPLATE_WORD}) {
        EXPECT_TRUE(C::Chat(word));
        EXPECT_EQ(lastMessage(), T::NOTHING_FOCUSED);
    }
    EXPECT_TRUE(C::Chat(T::SKIP_WORD));
    EXPECT_EQ(lastMessage(), T::NO_ITEM_FOCUSED);
    // Still the one Herb from above: the rows that found no focus reported it and left the list as
    // it was.
    EXPECT_EQ(C::pickItemIds.size(), 1u);
}

TEST_F(AutoTrainCommandsTest, NumberRowsAndTheirFaults) {
    EXPECT_TRUE(C::Chat("/tries 12"));
    EXPECT_EQ(C::maxPickTries, 12);
    EXPECT_FALSE(C::Chat("/tries12x")) << "goes on to the chat";
    EXPECT_EQ(C::maxPickTries, 12);
    EXPECT_FALSE(C::Chat("hello"));
    // 200 does not fit the int8 these three rows parse into, so Chat returns false instead of
    // storing a wrapped value.
    EXPECT_FALSE(C::Chat("/itemtype200")) << "int8 out of range";
    EXPECT_FALSE(C::Chat("/skiptype200"));
    EXPECT_FALSE(C::Chat("/skillid200"));

    // An id no template has is named by the fixed unknown text.
    EXPECT_TRUE(C::Chat("/item5000"));
    EXPECT_EQ(lastMessage(), "Picking unknown (5000)");
    EXPECT_TRUE(C::Chat("/skip-3"));
    EXPECT_EQ(lastMessage(), "Picking unknown (-3) again") << "the typed form pairs the formats reversed";
    EXPECT_TRUE(C::Chat("/kindid99"));
    EXPECT_EQ(lastMessage(), "Attacking every unknown (99)");
    // A negative id is a valid number for the parser, so the name lookup has to cope with it and
    // fall back to the unknown text.
    EXPECT_TRUE(C::Chat("/kindid-1"));
    EXPECT_EQ(lastMessage(), "Attacking every unknown (-1)");

    // Row 20's index is checked against the class's skills.
    barSkill(4, 1000, 0);
    const std::vector<int8_t> before = C::skillIds;
    for (const char* line : {"/skill0", "/skill2", "/skill-1"}) {
        EXPECT_TRUE(C::Chat(line)) << line;
        EXPECT_EQ(lastMessage(), T::NO_SUCH_SKILL) << line;
        EXPECT_EQ(C::skillIds, before) << line;
    }
    // The typed index counts from 1, but the list holds skill ids: index 1 stands for id 4, which
    // was in the list and is toggled out.
    EXPECT_TRUE(C::Chat("/skill1"));
    EXPECT_EQ(C::skillIds, (std::vector<int8_t>{0, 2, 17, 13})) << "4 is removed";
}

TEST_F(AutoTrainCommandsTest, ResetsAndPotions) {
    C::pickItemIds = {77};
    EXPECT_TRUE(C::Chat(T::SECOND_RESET_WORD));
    EXPECT_EQ(C::pickItemIds, (std::vector<int16_t>{77, 861}));
    // Row 13 appends without a toggle: 77 already held is not removed.
    C::skipItemIds.clear();
    C::pickItemTypes = {3};
    // Run over its own result, the reset does not add 861 a second time. It also empties the type
    // filter and brings the cleared skip list back to its default length.
    EXPECT_TRUE(C::Chat(T::SECOND_RESET_WORD));
    EXPECT_EQ(C::pickItemIds, (std::vector<int16_t>{77, 861}));
    EXPECT_TRUE(C::pickItemTypes.empty());
    EXPECT_EQ(C::skipItemIds.size(), C::defaultSkipItemIds.size());

    struct Case {
        std::string line;
        int32_t hpBefore, mpBefore;
        bool taken;
        int32_t hp, mp;
        std::string message;
    };
    // The bare word keeps 0 and 0 and reports potions off, but turns 35 and 0 into 20 and 20. One
    // number sets the HP share, and the message leaves out an MP share of 0. The refused last line
    // must leave 1 and 2 alone.
    const std::vector<Case> cases = {
        {"/potion", 0, 0, true, 0, 0, T::POTIONS_OFF},
        {"/potion", 35, 0, true, 20, 20, "Potions at HP 20% and MP 20%"},
        {"/potion 40", 0, 0, true, 40, 0, "Potions at HP 40%"},
        {"/potion30 40", 0, 5, true, 30, 40, "Potions at HP 30% and MP 40%"},
        {"/potion 30 40", 1, 2, false, 1, 2, ""},
    };
    for (const Case& c : cases) {
        C::hpPotionPercent = c.hpBefore;
        C::mpPotionPercent = c.mpBefore;
        EXPECT_EQ(C::Chat(c.line), c.taken) << c.line;
        EXPECT_EQ(C::hpPotionPercent, c.hp) << c.line;
        EXPECT_EQ(C::mpPotionPercent, c.mp) << c.line;
        // A refused line has no message of its own to compare; lastMessage() may still hold the
        // previous row's.
        if (c.taken) {
            EXPECT_EQ(lastMessage(), c.message) << c.line;
        }
    }
}

TEST_F(AutoTrainCommandsTest, SwitchesFlipAndSayTheirState) {
    EXPECT_TRUE(C::Chat(T::PICK_WORD));
    EXPECT_TRUE(C::pickOn);
    EXPECT_TRUE(SpecialMapCollector::collectorOn && SpecialMapCollector::anyItem) << "the collector flips with it";
    EXPECT_EQ(lastMessage(), std::string(T::PICK_SWITCH) + "ON");
    EXPECT_TRUE(C::Chat(T::PICK_WORD));
    EXPECT_FALSE(C::pickOn);
    // With ||, the check fails if either collector flag is left on.
    EXPECT_FALSE(SpecialMapCollector::collectorOn || SpecialMapCollector::anyItem);
    EXPECT_TRUE(C::Chat(T::TRIES_WORD));
    EXPECT_FALSE(C::limitPickTries);
    // The try limit starts switched on, so the first word turns it off; the message still names
    // the 10.
    EXPECT_EQ(lastMessage(), std::string(T::TRIES_SWITCH) + "10" + T::TRIES_UNLIMITED);
    EXPECT_TRUE(C::Chat(T::STEP_WORD));
    EXPECT_FALSE(C::useHighGroundStep);
}

TEST_F(AutoTrainCommandsTest, TheDeathCounter) {
    const MonsterPtr m = monster(1);
    clock().advance(5000);
    std::vector<int32_t> counts;
    // Ten deaths count up to 10 and the eleventh wraps to 0. The state is put back to STAND every
    // round because the counter passes over a dying monster.
    for (int i = 0; i < 11; ++i) {
        m->monsterState = Monster::STAND;
        C::countMonsterDeath(*m);
        counts.push_back(m->deathCount);
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    EXPECT_EQ(m->lastDeathTime, clock().currentTimeMillis());
    m->monsterState = Monster::DYING;
    C::countMonsterDeath(*m);
    EXPECT_EQ(m->deathCount, 0) << "a dying monster is not counted again";

    // An ordinary monster keeps its 4 through clearEliteDeathCount; the same 4 is gone after
    // update() once eliteLevel is 1.
    m->deathCount = 4;
    C::clearEliteDeathCount(*m);
    EXPECT_EQ(m->deathCount, 4);
    m->eliteLevel = 1;
    m->update();
    EXPECT_EQ(m->deathCount, 0) << "an elite's counter reads 0 after its next update";
}

}  // namespace
}  // namespace rpg

/*
 * Ticks the automatic item use and checks the use requests by their bytes. Three kinds of upkeep
 * run from the same Update: stamina items and buffs found in the bag, and timed uses sent by
 * template. They are held back by the tick number, by the virtual clock or by both, so the tests
 * move the two separately. The last tests cover the buff list's toggle and the counting of bag
 * items.
 */
#include <gtest/gtest.h>

#include "assist/AutoUseItems.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/ItemAutomationTexts.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "screens/TimedEffectIcon.h"

namespace rpg {
namespace {

using T = ItemAutomationTexts;

class AutoUseItemsTest : public test::ItemAutomationTest {
protected:
    void SetUp() override {
        ItemAutomationTest::SetUp();
        clock().advance(100000);
    }
    // Sets the tick number and runs one update; the clock stays where it is.
    void tickAt(int32_t tick) {
        GameCanvas::tickCount = tick;
        AutoUseItems::Update();
    }
};

TEST_F(AutoUseItemsTest, TheStaminaItemPrefersTwoHundredTwelveEveryHundredTicks) {
    // The 212 stands last, behind a 211 and an empty slot, so finding it shows both the preference
    // and that null slots are passed over.
    me->bag = {item(211), nullptr, item(212)};
    me->stamina = 5;
    // Tick 150 is no multiple of 100, and at tick 200 a stamina of 6 is already too high; 5 and 0
    // trigger a use.
    struct Case {
        int32_t tick;
        int16_t stamina;
        size_t uses;
    } cases[] = {{100, 5, 1}, {150, 5, 0}, {200, 6, 0}, {300, 0, 1}};
    for (const Case& c : cases) {
        requests.sent.clear();
        me->stamina = c.stamina;
        tickAt(c.tick);
        ASSERT_EQ(count(-43), c.uses) << "tick " << c.tick;
        if (c.uses) {
            EXPECT_EQ(sentWith(-43)[0].body, (ByteArray{0, 1, 2})) << "by slot: where, how, the 212's slot";
        }
    }
}

TEST_F(AutoUseItemsTest, BuffUpkeepUsesOneItemPerTenSecondsAndSkipsActiveEffects) {
    // The last number is the icon, and it ties a bag item to its buff entry: icon 41 lies in slot
    // 0.
    me->bag = {item(300, 0, 1, 41), item(301, 0, 1, 42), item(302, 0, 1, 43)};
    AutoUseItems::buffList = {{43, "active"}, {41, "first"}, {42, "second"}};
    Character::timedIcons.addElement(std::make_shared<TimedEffectIcon>(43, 60));
    tickAt(5);
    ASSERT_EQ(count(-43), 1u);
    EXPECT_EQ(sentWith(-43)[0].body, (ByteArray{0, 1, 0})) << "the first entry whose effect ran out";
    requests.sent.clear();
    clock().advance(10000);
    // Tick 10 would do, so the clock alone holds this one back. At tick 11 it is the other way
    // round, and tick 15 meets both conditions.
    tickAt(10);
    EXPECT_EQ(count(-43), 0u) << "10 s exactly is not enough";
    clock().advance(1);
    tickAt(11);
    EXPECT_EQ(count(-43), 0u) << "only on every fifth tick";
    tickAt(15);
    ASSERT_EQ(count(-43), 1u);
}

TEST_F(AutoUseItemsTest, TimedUsesGoByTemplateOnePerTick) {
    AutoUseItems::timedUses = {{500, 30, 0}, {501, 30, 0}};
    tickAt(1);
    ASSERT_EQ(count(-43), 1u);
    // 500 is 0x01F4, sent as the signed bytes 1 and -12; 501 ends in 0xF5, hence -11 below.
    EXPECT_EQ(sentWith(-43)[0].body, (ByteArray{0, 1, -1, 1, -12})) << "slot 255, then the template as 16 bits";
    tickAt(2);
    ASSERT_EQ(count(-43), 2u);
    EXPECT_EQ(sentWith(-43)[1].body, (ByteArray{0, 1, -1, 1, -11}));
    tickAt(3);
    EXPECT_EQ(count(-43), 2u) << "both used within their interval";
}

TEST_F(AutoUseItemsTest, ToggleBuffIsAToggle) {
    const ItemPtr potion = item(300, 0, 1, 41, "Swift tea");
    AutoUseItems::buffList = {{41, "Swift tea"}, {42, "Iron skin"}};
    AutoUseItems::toggleBuff(potion);
    ASSERT_EQ(AutoUseItems::buffList.size(), 1u) << "taken out, not moved to the end";
    EXPECT_EQ(AutoUseItems::buffList[0].iconID, 42);
    EXPECT_EQ(lastMessage(), std::string(T::BUFF_REMOVED) + "Swift tea" + T::BUFF_REMOVED_END);
    // The second toggle puts the buff back at the end, behind the one that stayed.
    AutoUseItems::toggleBuff(potion);
    ASSERT_EQ(AutoUseItems::buffList.size(), 2u);
    EXPECT_EQ(AutoUseItems::buffList[1].name, "Swift tea");
    EXPECT_EQ(lastMessage(), std::string(T::BUFF_ADDED) + "Swift tea" + T::BUFF_ADDED_END);
}

TEST_F(AutoUseItemsTest, BagItemCountByTemplateIconAndOption) {
    // Gives the item one option with the given text; for some templates the count is read from
    // there.
    auto withOption = [](ItemPtr i, const std::string& text) {
        auto t = std::make_shared<ItemOptionTemplate>(1, text, 0);
        i->options = std::vector<ItemOptionPtr>{std::make_shared<ItemOption>(t, 0)};
        return i;
    };
    // For 590 the third word of the option text, 7, is the count and not the quantity of 9.
    me->bag = {nullptr, item(10, 0, 4, 77), withOption(item(590, 0, 9), "Holds now 7 charges"),
               withOption(item(933, 0, 9), "two words"), item(933, 0, 9)};
    struct Case {
        int32_t key;
        const char* mode;
        int32_t expected;
    } cases[] = {
        {10, T::TEMPLATE_MODE, 4}, {77, T::ICON_MODE, 4}, {11, T::TEMPLATE_MODE, 0},
        {590, T::TEMPLATE_MODE, 7}, {933, T::TEMPLATE_MODE, 0},  // the first 933 has only two words
        {590, T::ICON_MODE, 0},     {10, "other", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoUseItems::bagItemCount(c.key, c.mode), c.expected) << c.key << " " << c.mode;
    }
    // Without any option the count is 0; neither the missing option nor the quantity of 9 is used.
    me->bag = {item(933, 0, 9)};
    EXPECT_EQ(AutoUseItems::bagItemCount(933, T::TEMPLATE_MODE), 0) << "no option at all";
}

}  // namespace
}  // namespace rpg

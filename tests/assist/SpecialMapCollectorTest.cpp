/*
 * Checks which dropped items the collector goes for, how it reaches them and how its menu and
 * dialogs change its settings. An Update() picks at once on a special map; elsewhere it first
 * focuses an item, then walks or jumps to it, then asks for it with -20. Picks are spaced by the
 * test clock, so a test that expects another one has to advance it.
 */
#include <gtest/gtest.h>

#include "assist/ItemAutomationSupport.h"
#include "assist/ItemAutomationTexts.h"
#include "assist/SpecialMapCollector.h"
#include "screens/ChatInputBox.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using T = ItemAutomationTexts;
using C = SpecialMapCollector;

class SpecialMapCollectorTest : public test::ItemAutomationTest {
protected:
    void SetUp() override {
        ItemAutomationTest::SetUp();
        clock().advance(100000);
        C::collectorOn = true;
    }
};

TEST_F(SpecialMapCollectorTest, OnASpecialMapOnlyNearCollectablesArePicked) {
    TileMap::mapId = 88;
    GameScreen::mapItems.addElement(mapItem(8, 380, me->x + 10, me->y));
    GameScreen::mapItems.addElement(mapItem(9, 375, me->x + 55, me->y + 200));
    C::Update();
    ASSERT_EQ(count(-20), 1u);
    // Item 8 is nearer but has template 380, and item 9 is taken although it lies 200 pixels
    // lower. The body is the item's map id in two bytes, high byte first: 0, 9.
    EXPECT_EQ(sentWith(-20)[0].body, (ByteArray{0, 9})) << "the 375 item, whatever its height";
    clock().advance(60);
    C::Update();
    EXPECT_EQ(count(-20), 1u) << "60 ms after the last pick";
    clock().advance(1);
    C::Update();
    EXPECT_EQ(count(-20), 2u) << "61 ms after";
}

TEST_F(SpecialMapCollectorTest, ElsewhereTheFocusIsWalkedToAndPicked) {
    const MapItemPtr far = mapItem(3, 50, me->x + 90, me->y);
    GameScreen::mapItems.addElement(far);
    C::Update();
    EXPECT_EQ(me->focusItem, far);
    ASSERT_TRUE(me->moveStep) << "farther than 40 px: a walk";
    EXPECT_EQ(count(-20), 0u);
    // 30 pixels is within the 40 that count as near, so the next Update() picks and lets go of the
    // focus. The clock need not move, since the walk sent no pick.
    me->x = far->x - 30;
    C::Update();
    ASSERT_EQ(count(-20), 1u);
    EXPECT_FALSE(me->focusItem);

    requests.sent.clear();
    const MapItemPtr bait = mapItem(4, C::APPROACH_ONLY, me->x + 5, me->y);
    GameScreen::mapItems.addElement(bait);
    me->focusItem = bait;
    // Gets past the 60 ms spacing, so that the missing pick is due to the template and not to the
    // time.
    clock().advance(100);
    C::Update();
    EXPECT_EQ(count(-20), 0u) << "673 is approached, never asked for";
}

TEST_F(SpecialMapCollectorTest, JumpingSendsTwoPositions) {
    C::jumpToItems = true;
    GameScreen::mapItems.addElement(mapItem(3, 50, me->x + 90, me->y - 24));
    C::Update();
    // The order matters: both positions go out before the pick, all within one Update().
    EXPECT_EQ(requests.commands(), (std::vector<int8_t>{-7, -7, -20}));
}

TEST_F(SpecialMapCollectorTest, WhatIsAccepted) {
    struct Case {
        bool any;
        int32_t mode;
        std::vector<int32_t> ids;
        int32_t owner;
        // The item has template 50. Mode 0 ignores the list and looks at the owner, mode 1 takes
        // listed templates, so an empty list refuses, and mode 2 refuses the listed ones. anyItem
        // comes before both tests: {true, 1, {}, 12} passes with an empty list and an owner that
        // mode 0 refuses.
        bool accepted;
    } cases[] = {
        {false, 0, {}, -1, true}, {false, 0, {}, 77, true}, {false, 0, {}, 12, false},
        {false, 1, {}, -1, false}, {true, 1, {}, 12, true}, {false, 1, {50}, -1, true},
        {false, 2, {50}, -1, false},
    };
    for (const Case& c : cases) {
        C::anyItem = c.any;
        C::listMode = c.mode;
        C::collectIds = c.ids;
        EXPECT_EQ(C::accepts(mapItem(1, 50, 0, 0, c.owner)), c.accepted) << c.any << c.mode << c.owner;
    }
}

TEST_F(SpecialMapCollectorTest, MenuSwitchesAndDialogs) {
    C::collectorOn = false;
    C::getInstance()->perform(3, nullptr);
    EXPECT_TRUE(C::collectorOn);
    EXPECT_EQ(C::listMode, 1);
    C::getInstance()->perform(1, nullptr);
    // Action 1 flips the same switch as action 3 but sets mode 0, so here it turns the collector
    // off instead of restarting it in the other mode.
    EXPECT_FALSE(C::collectorOn);
    EXPECT_EQ(C::listMode, 0);
    EXPECT_EQ(lastMessage(), std::string(T::COLLECTOR_SWITCHED) + "OFF");

    C::getInstance()->perform(5, nullptr);
    const auto box = ChatInputBox::getInstance();
    ASSERT_EQ(box->title, C::rangeDialog.title);
    box->textField->setText("far");
    C::getInstance()->onChatInput("far", box->title);
    // A text that is no number leaves the range at 100, and the box still closes.
    EXPECT_EQ(C::searchRange, 100);
    EXPECT_EQ(lastMessage(), T::COLLECT_BAD_NUMBER);
    EXPECT_FALSE(box->isOpen);

    C::getInstance()->perform(8, nullptr);
    box->textField->setText("375");
    // The title tells onChatInput() which dialog is being answered, so the open box's own title is
    // passed back.
    C::getInstance()->onChatInput("375", box->title);
    C::getInstance()->perform(6, nullptr);
    EXPECT_EQ(lastMessage(), std::string(T::LIST_SHOWN) + "375" + T::LIST_SEPARATOR);
    C::getInstance()->perform(7, nullptr);
    C::getInstance()->perform(6, nullptr);
    EXPECT_EQ(lastMessage(), T::LIST_EMPTY);
}

}  // namespace
}  // namespace rpg

/*
 * Drives the companion pages of the side panel without input events or painting: a test writes the
 * panel's fields, calls a row handler, then reads back the panel's state and the messages held in
 * `sent`. The fixture rebuilds the shared companion, the static layout settings and the main panel
 * before each test, as the tests change them freely. A tab has to be opened through openOn before
 * a row is fired, since that is when its rows are set up. The gauge test at the end stands apart
 * and needs no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Skill.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "ui/Dialog.h"

namespace rpg {
namespace {

// The companion on the main panel of a narrow screen: its items and skills, its commands,
// and the own bag as the third tab.
class PanelCompanionTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // These settings are static and outlive a test. Tests below set panelStyle to 2,
        // screenWidth to 640 and classIndex to 1, so each is put back here.
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        SidePanel::panelStyle = 0;
        GameCanvas::screenWidth = 320;
        GameCanvas::screenHeight = 320;
        GameCanvas::isTouch = true;
        Character::myCharacter()->classIndex = 0;
        // Eight worn slots (the first and the fourth hold something) and three skills.
        const CharacterPtr pet = Character::companionCharacter();
        pet->equipment.assign(8, nullptr);
        pet->equipment[0] = item(0);
        pet->equipment[3] = item(1);
        pet->skillSlots = {std::make_shared<Skill>(), std::make_shared<Skill>(), std::make_shared<Skill>()};
        pet->companionKind = 0;
        panel = SidePanel::mainPanel();
        panel->openMainPanel();
        panel->show();
        // No test here runs update() to let the guard run down, so it is zeroed by hand.
        panel->openGuardTicks = 0;
    }

    // The template id also goes into the name, so item(1) is "gear1".
    static ItemPtr item(int16_t templateId) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(templateId, 0, 0, "gear" + std::to_string(templateId), "", 1, 0, 0,
                                                         -1, false);
        it->quantity = 1;
        return it;
    }

    // The companion opened with the options row's opener, on the tab given.
    void openOn(int32_t tab) {
        panel->openCompanionWithInventory();
        // The opener settles on a tab by itself. Writing tabIndex alone would leave the other
        // tab's rows in place, so the matching setup call follows it.
        if (panel->tabIndex != tab) {
            panel->tabIndex = tab;
            if (tab == 0) panel->setupCompanionItemList();
            if (tab == 1) panel->setupCompanionCommandList();
        }
    }

    SidePanelPtr panel;
};

TEST_F(PanelCompanionTest, TheOpenerAsksForTheRecordAndShowsThreeTabsOnANarrowScreen) {
    openOn(0);
    EXPECT_EQ(sentWith(-107).size(), 1u);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_COMPANION);
    EXPECT_EQ(panel->tabCount(), 3);
    // SetUp left the guard at 0, so this value comes from the opener.
    EXPECT_EQ(panel->openGuardTicks, SidePanel::OPEN_GUARD_TICKS);
    EXPECT_FALSE(SidePanel::secondPanel);
    panel->openGuardTicks = 0;
    panel->close();
    // Wide: the bag in a second panel, two tabs here.
    GameCanvas::screenWidth = 640;
    openOn(0);
    ASSERT_TRUE(SidePanel::secondPanel);
    EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_BAG);
    EXPECT_EQ(panel->tabCount(), 2);
}

TEST_F(PanelCompanionTest, EightSlotsAndThreeSkillsGiveElevenRowsAndASkillRowDoesNothing) {
    openOn(0);
    // Rows 0 to 7 are the slots, empty ones included, and rows 8 to 10 the skills; -1 below stands
    // for no row chosen.
    EXPECT_EQ(panel->rowCount, 11);
    EXPECT_EQ(panel->rowHeight, 24);
    sent.clear();
    for (const int32_t row : {8, 9, 10, -1}) {
        panel->selectedRow = row;
        // Cleared on each pass so that an item left by an earlier row can't be taken for this
        // row's result.
        panel->popupItem = nullptr;
        panel->fireCompanionRow();
        EXPECT_FALSE(panel->popupItem) << row;
    }
    // An empty slot opens no bubble; a worn item its menu, whose entry takes it back.
    panel->selectedRow = 1;
    panel->fireCompanionRow();
    EXPECT_FALSE(panel->infoPopup);
    panel->selectedRow = 3;
    panel->fireCompanionRow();
    ASSERT_TRUE(panel->popupItem);
    EXPECT_EQ(panel->popupItem, Character::companionCharacter()->equipment[3]);
    panel->perform(SidePanel::ACTION_COMPANION_TAKE_BACK, panel->popupItem);
    ASSERT_EQ(sentWith(-40).size(), 1u);
    // The last byte is the slot. The item there has template id 1, so sending the id instead of
    // slot 3 would show.
    EXPECT_EQ(sentWith(-40)[0].body, (ByteArray{7, 3}));
}

TEST_F(PanelCompanionTest, ARememberedScrollBeyondTheListStartsItAtTheTop) {
    // Tall rows of layout 2: 11 x 28 = 308 px in 224 px of content.
    SidePanel::panelStyle = 2;
    openOn(0);
    ASSERT_EQ(panel->rowHeight, 28);
    ASSERT_EQ(panel->maxScroll, 308 - panel->contentHeight);
    panel->tabScroll[0] = 50;
    panel->setupCompanionItemList();
    EXPECT_EQ(panel->scrollOffset, 50) << "a scroll that fits is kept";
    // One past the limit, the smallest value that no longer fits: with 224 px of content maxScroll
    // is 84, and 85 goes back to 0 rather than to 84.
    panel->tabScroll[0] = panel->maxScroll + 1;
    panel->setupCompanionItemList();
    EXPECT_EQ(panel->scrollOffset, 0);
    EXPECT_EQ(panel->scrollTarget, 0);
}

TEST_F(PanelCompanionTest, ModeRowsSendTheModeAndKeepOnlyTheFirstFour) {
    openOn(1);
    ASSERT_EQ(panel->rowCount, 5) << "five commands for a class other than 1";
    const CharacterPtr pet = Character::companionCharacter();
    for (int32_t row = 0; row < 5; ++row) {
        sent.clear();
        // Starting from 2 each time shows both outcomes: rows 0, 1 and 3 replace it, while row 4
        // is sent but leaves 2 in place.
        pet->companionKind = 2;
        panel->selectedRow = row;
        panel->fireCompanionCommandRow();
        ASSERT_EQ(sentWith(-108).size(), 1u) << row;
        EXPECT_EQ(sentWith(-108)[0].body, (ByteArray{int8_t(row)})) << row;
        EXPECT_EQ(pet->companionKind, row <= 3 ? row : 2) << row;
    }
}

TEST_F(PanelCompanionTest, ClassOnesSixthRowAsksBeforeTheMerge) {
    // Must come before openOn, because the row count depends on the class when the command list is
    // set up.
    Character::myCharacter()->classIndex = 1;
    openOn(1);
    ASSERT_EQ(panel->rowCount, 6);
    panel->selectedRow = 5;
    panel->fireCompanionCommandRow();
    EXPECT_TRUE(sentWith(-108).empty()) << "nothing goes before the answer";
    ASSERT_TRUE(GameCanvas::currentDialog);
    // Kept in its own variable because answering takes the dialog away, and the command is still
    // used for that answer.
    const auto yes = GameCanvas::currentDialog->leftCommand;
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->actionId, SidePanel::ACTION_COMPANION_MERGE);
    // Without a listener the game screen answers it.
    GameScreen::getInstance()->perform(yes->actionId, nullptr);
    ASSERT_EQ(sentWith(-108).size(), 1u);
    EXPECT_EQ(sentWith(-108)[0].body, (ByteArray{5}));
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(PanelCompanionTest, AModeOutsideTheCommandsHasNoModeLine) {
    openOn(1);
    ASSERT_TRUE(panel->companionCommandAt(3));
    EXPECT_EQ(*panel->companionCommandAt(3), UiText::companionCommand3);
    // With class 0 the commands are numbered 0 to 4, so 5 is the first number past the end.
    for (const int32_t mode : {5, -1, 100}) EXPECT_FALSE(panel->companionCommandAt(mode)) << mode;
}

TEST_F(PanelCompanionTest, TheRecordArrivingOnAnOpenItemTabMakesItsRowsChoosable) {
    const CharacterPtr pet = Character::companionCharacter();
    pet->equipment.clear();
    pet->skillSlots.clear();
    openOn(0);
    ASSERT_EQ(panel->rowCount, 0);
    // -107 2: head, one worn item (unknown template 9), vitals, texts, points, mode, gauge,
    // stats and no skills.
    test::Body record;
    // The fields are read back in the order written, so a missing one or one of another width
    // would shift all that follow.
    record.byte(2).i16(0).byte(1);
    record.i16(9).i32(1).utf("").utf("").byte(0);
    record.i32(10).i32(10).i32(5).i32(5).i32(3);
    record.utf("Pip").utf("");
    record.i64(100).i64(0);
    record.byte(0).i16(5).i16(10).byte(0).i16(0);
    record.byte(0);
    handle(test::received(-107, record));
    // No setup call is made after the message, so handling it must have recounted the rows: one
    // worn item plus no skills.
    EXPECT_EQ(panel->rowCount, 1);
}

TEST(CompanionGauge, TheFillIsClippedToTheGaugeShare) {
    // 50 of 200 is a quarter, and a quarter of 80 is 20. Dividing first in whole numbers would
    // give 0.
    EXPECT_EQ(SidePanel::gaugeClipWidth(50, 200, 80), 20);
    EXPECT_EQ(SidePanel::gaugeClipWidth(200, 200, 80), 80);
    EXPECT_EQ(SidePanel::gaugeClipWidth(0, 200, 80), 0);
}

}  // namespace
}  // namespace rpg

/*
 * These tests drive the side panel's zone list from two ends. ZoneListTest feeds message 29
 * through the dispatcher, works the panel and looks at which message 21 requests come out;
 * ZoneListPaintTest fills the zone arrays of GameScreen directly and reads the recorded draws.
 * Both depend on those shared arrays, which hold one entry per row under the same index. Order
 * matters in the first group: the open guard has to run out before the panel accepts a choice, and
 * the request leaves only once the panel has slid out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "dispatch/DispatchTestSupport.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "panel/PanelPaintRecords.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using test::Body;

// One detail string stands for both detail entries of a zone: "Boss" gives "Boss" with 3 and
// "BossB" with 4. Without it the zone has no details.
struct Zone {
    int number, load, players, capacity;
    std::optional<std::string> detail;
};

// Writes a count byte, then four bytes and a flag byte per zone. The two name and number pairs
// follow only when the flag is 1, so a zone without details takes five bytes.
Body zoneList(const std::vector<Zone>& zones) {
    Body b;
    b.byte(int(zones.size()));
    for (const Zone& z : zones) {
        b.byte(z.number).byte(z.load).byte(z.players).byte(z.capacity).byte(z.detail ? 1 : 0);
        if (z.detail) b.utf(*z.detail).i32(3).utf(*z.detail + "B").i32(4);
    }
    return b;
}

// The zone list as message 29 opens it, its row action and the request after the slide-out.
class ZoneListTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        GameCanvas::isTouch = false;
        panel = SidePanel::mainPanel();
        Character::myCharacter()->hp = 100;
        Character::myCharacter()->actionState = Character::STATE_STAND;
    }
    void open(const std::vector<Zone>& zones) {
        handle(test::received(29, zoneList(zones)));
        // Runs the open guard out so that the next fire or hide is accepted. A test that needs the
        // guard still active calls handle itself.
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->updateMotion();
    }
    void slideOut() {
        // The cap of 100 ends the loop for a panel that is not closing, which the empty list test
        // relies on to show that the panel stays.
        for (int i = 0; i < 100 && panel->isShown; ++i) panel->updateMotion();
    }
    SidePanelPtr panel;
};

TEST_F(ZoneListTest, TheListOpensOnTheMainPanelAndAShortListDoesNotScroll) {
    open({{0, 0, 3, 20, std::nullopt}, {1, 1, 15, 20, std::string("Boss")}, {2, 2, 20, 20, std::nullopt}});
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ZONES);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->rowHeight, 24);
    EXPECT_EQ(panel->maxScroll, 0);
    EXPECT_EQ(panel->selectedRow, 0);
    EXPECT_EQ(panel->slideOffset, 0) << "the list shows at once";
    EXPECT_EQ(GameScreen::getInstance()->zoneDetailB[1], std::optional<std::string>("BossB"));
}

// The assist's zone search asks for the list by itself: its answer is read but opens nothing.
TEST_F(ZoneListTest, AListTheZoneSearchAskedForIsReadButOpensNoPanel) {
    AssistFeatures::silentZoneList = true;
    open({{0, 0, 3, 20, std::nullopt}, {1, 1, 15, 20, std::string("Boss")}});
    EXPECT_FALSE(panel->isShown);
    EXPECT_NE(panel->contentType, SidePanel::CONTENT_ZONES);
    // The second detail name comes late in a zone's data, so finding it shows that the message was
    // read although no panel opened.
    EXPECT_EQ(GameScreen::getInstance()->zoneDetailB[1], std::optional<std::string>("BossB"));
    AssistFeatures::silentZoneList = false;
    open({{0, 0, 3, 20, std::nullopt}});
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ZONES);
}

TEST_F(ZoneListTest, AnEmptyListOpensEmptyAndItsFireDoesNothing) {
    open({});
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ZONES);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->rowCount, 0);
    panel->selectedRow = -1;
    panel->fireZoneList();
    EXPECT_FALSE(panel->sendChoiceOnClose);
    slideOut();
    EXPECT_TRUE(panel->isShown);
    EXPECT_TRUE(sentWith(21).empty());
}

TEST_F(ZoneListTest, AChosenZoneIsAskedForAfterTheSlideOutOnlyWhileAlive) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        // Both passes share one fixture, so the request sent in the alive pass would otherwise be
        // counted in the dead pass.
        sent.clear();
        Character::myCharacter()->actionState = dead ? Character::STATE_DEAD : Character::STATE_STAND;
        open({{0, 0, 3, 20, std::nullopt}, {1, 1, 15, 20, std::nullopt}});
        panel->selectedRow = 1;
        panel->fireZoneList();
        EXPECT_TRUE(sentWith(21).empty()) << "nothing before the slide-out";
        slideOut();
        EXPECT_FALSE(panel->isShown) << "the panel closes either way";
        if (dead) {
            EXPECT_TRUE(sentWith(21).empty());
        } else {
            ASSERT_EQ(sentWith(21).size(), 1u);
            EXPECT_EQ(sentWith(21)[0].body, ByteArray{1});
        }
    }
}

TEST_F(ZoneListTest, AChoiceThePanelRefusesJustAfterOpeningIsNotSentByALaterClose) {
    handle(test::received(29, zoneList({{0, 0, 3, 20, std::nullopt}, {1, 1, 15, 20, std::nullopt}})));
    panel->selectedRow = 1;
    panel->fireZoneList();
    EXPECT_TRUE(panel->isShown) << "the open guard keeps the panel";
    EXPECT_FALSE(panel->sendChoiceOnClose);
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->updateMotion();
    // Without a choice the list steps back to the main panel, which then closes.
    panel->hide();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    panel->hide();
    slideOut();
    EXPECT_FALSE(panel->isShown);
    EXPECT_TRUE(sentWith(21).empty());
}

// The list's paint at zoom 2 on the recording renderer.
class ZoneListPaintTest : public test::PanelPaintTest {
protected:
    // Bypasses the message and fills the arrays by hand. They are cleared first because the screen
    // is a shared instance, and the numbers 3 and 4 are added even for zones without details so
    // that the indexes stay aligned.
    void give(const std::vector<Zone>& zones) {
        GameScreen& s = *GameScreen::getInstance();
        s.zoneNumbers.clear();
        s.zoneLoads.clear();
        s.zonePlayers.clear();
        s.zoneCapacities.clear();
        s.zoneDetailA.clear();
        s.zoneDetailB.clear();
        s.zoneDetailANumber.clear();
        s.zoneDetailBNumber.clear();
        for (const Zone& z : zones) {
            s.zoneNumbers.push_back(z.number);
            s.zoneLoads.push_back(z.load);
            s.zonePlayers.push_back(z.players);
            s.zoneCapacities.push_back(z.capacity);
            s.zoneDetailA.push_back(z.detail);
            s.zoneDetailB.push_back(z.detail ? std::optional<std::string>(*z.detail + "B") : std::nullopt);
            s.zoneDetailANumber.push_back(3);
            s.zoneDetailBNumber.push_back(4);
        }
        panel->openZoneList();
        // Has to follow the opening, which selects a row of its own; with -1 no row is painted as
        // the selected one.
        panel->selectedRow = -1;
        record([&](CanvasGraphics& g) { panel->paintZoneList(g); });
    }
    int rowY(int row) const { return panel->contentY + 24 * row; }
    // The first rectangle 34 wide at the row's top left decides the result; a row without such a
    // box gives false. Row 2 is looked for at contentY + 48.
    bool loadBox(int row, int32_t colour) const {
        for (const test::FilledRect& r : test::filledRects(renderer)) {
            if (r.y == rowY(row) && r.x == panel->contentX && r.w == 34) return test::closeColour(r.colour, colour);
        }
        return false;
    }
    std::vector<test::DrawnText> rowTexts(int row) const {
        std::vector<test::DrawnText> out;
        // Slot 13 draws as slot 12 does, so the two read as 13.
        for (const test::DrawnText& t : test::drawnTexts(renderer, {13, 14})) {
            // The lower bound is included and the upper is not, so a text at offset 24 belongs to
            // row 1 alone. Texts keep their draw order, which the tests index.
            if (t.y >= rowY(row) && t.y < rowY(row + 1)) out.push_back(t);
        }
        return out;
    }
};

TEST_F(ZoneListPaintTest, EachLoadHasItsColourAndFontAndAnUnknownLoadShowsAsTheHeaviest) {
    give({{0, 0, 3, 20, std::nullopt}, {1, 1, 15, 20, std::nullopt}, {2, 2, 20, 20, std::nullopt},
          {3, 7, 1, 20, std::nullopt}, {4, -1, 1, 20, std::nullopt}});
    const int colours[] = {0x00AA00, 0xE0F812, 0xD80000, 0xD80000, 0xD80000};
    // Only load 1 changes the font, and only for the zone number; the player count stays in slot
    // 13 on every row.
    const int fonts[] = {13, 14, 13, 13, 13};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(loadBox(row, colours[row]));
        const auto texts = rowTexts(row);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, std::to_string(row));
        EXPECT_EQ(texts[0].slot, fonts[row]);
        EXPECT_EQ(texts[1].slot, 13);
    }
    EXPECT_EQ(rowTexts(1)[1].text, "15/20");
}

TEST_F(ZoneListPaintTest, NumberMinusOneShowsOnlyItsBoxAndItsDetails) {
    give({{-1, 0, 3, 20, std::nullopt}, {-1, 2, 3, 20, std::string("Boss")}});
    EXPECT_TRUE(loadBox(0, 0x00AA00));
    EXPECT_TRUE(rowTexts(0).empty());
    const auto details = rowTexts(1);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].text, "Boss: 3");
    EXPECT_EQ(details[0].slot, 14);
    EXPECT_EQ(details[1].text, "BossB: 4");
}

TEST_F(ZoneListPaintTest, ArraysOfDifferentLengthsDrawWhatTheyHold) {
    GameScreen& s = *GameScreen::getInstance();
    give({{5, 1, 3, 20, std::nullopt}});
    // Added after give, which clears the arrays. The loads are now 1, 0, 2 against a single
    // number, and row 2 still has to get its box.
    s.zoneLoads.push_back(0);
    s.zoneLoads.push_back(2);
    record([&](CanvasGraphics& g) { panel->paintZoneList(g); });
    EXPECT_TRUE(loadBox(2, 0xD80000));
    EXPECT_TRUE(rowTexts(2).empty()) << "a missing number reads as none";
    EXPECT_EQ(rowTexts(0).size(), 2u);
}

}  // namespace
}  // namespace rpg

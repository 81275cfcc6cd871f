/*
 * Paints single tabs of the assist settings page into a recording renderer and checks the recorded
 * calls for text, font slot, position and row fills. The fixture opens the page on a panel of
 * known geometry; each test sets static game state first, then calls paintTab, which selects the
 * tab, recounts its rows and records one paint. The helpers then read that recording back as drawn
 * texts or filled rectangles. Expected heights come from the list top at 80 plus 24 per row and an
 * offset inside the row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistSettingsPanel.h"
#include "assist/AssistSettingsTexts.h"
#include "assist/AutoUseItems.h"
#include "assist/BossNotice.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "panel/PanelPaintRecords.h"
#include "panel/SidePanel.h"

namespace rpg {
namespace {

using T = AssistSettingsTexts;
using P = AssistSettingsPanel;
using test::DrawnText;
using test::FilledRect;

// Recorded texts carry a slot number, not a font pointer, so the expected font is turned into the
// first slot holding that same pointer, or -1 when no slot does.
int slotOf(const GameFontPtr& font) {
    for (int i = 0; i < GameFont::SLOT_COUNT; ++i) {
        if (GameFont::slot(i) == font) return i;
    }
    return -1;
}

// The settings page's tabs as the recording renderer sees them at zoom 2: 400 x 300, the
// list area at (2, 80), 172 x 204.
class AssistSettingsPaintTest : public test::PanelPaintTest {
protected:
    void SetUp() override {
        PanelPaintTest::SetUp();
        P::openSettings(0);
        // The pixel numbers in the tests are worked out from this geometry. A fatal failure here
        // skips the test body, so a moved panel shows up once instead of as many wrong positions.
        ASSERT_EQ(panel->contentX, 2);
        ASSERT_EQ(panel->contentY, 80);
        ASSERT_EQ(panel->contentWidth, 172);
    }
    void paintTab(int32_t tab, int32_t scroll = 0) {
        panel->tabIndex = tab;
        P::recount(*panel);
        // Set after recount, which may set the scroll offset itself. Offset and target get the
        // same value, so the paint sees a list at rest.
        panel->scrollOffset = panel->scrollTarget = scroll;
        record([&](CanvasGraphics& g) { P::paintTab(*panel, g); });
    }
    std::vector<DrawnText> texts() const {
        // The closing 5 is the slot the boss names are drawn in, which TheBossTab test checks.
        return test::drawnTexts(renderer, {slotOf(P::listFont()), slotOf(P::accentFont()), slotOf(P::plainFont()),
                                           slotOf(P::highlightFont()), slotOf(P::captionFont()), 5});
    }
    // The fills of the row whose top is at y.
    std::vector<FilledRect> rowFills(int y) const {
        std::vector<FilledRect> out;
        for (const FilledRect& f : test::filledRects(renderer)) {
            // A row fill is one pixel short of the content width (172 - 1) and of the row height
            // (24 - 1).
            if (f.y == y && f.x == 2 && f.w == 171 && f.h == 23) out.push_back(f);
        }
        return out;
    }
    // The returned reference points into current, which the next call replaces: finish with one
    // result before asking for another. A miss is reported with EXPECT, since ASSERT cannot be
    // used in a function that returns a value, and an empty text is returned so the test can go
    // on.
    const DrawnText& text(const std::string& prefix) {
        static const DrawnText none{"", -2, 0, 0};
        current = texts();
        const DrawnText* t = test::findText(current, prefix);
        EXPECT_NE(t, nullptr) << prefix;
        return t ? *t : none;
    }
    std::vector<DrawnText> current;
};

TEST_F(AssistSettingsPaintTest, TheHelpPageDrawsFifteenPixelLinesInTheListArea) {
    paintTab(P::TAB_HELP);
    const DrawnText& first = text(T::HELP_LINES[0]);
    EXPECT_NEAR(first.x, 7, 1);
    EXPECT_TRUE(test::onLine(first, 86));
    EXPECT_EQ(first.slot, slotOf(P::listFont()));
    EXPECT_TRUE(test::onLine(text(T::HELP_LINES[12]), 86 + 15 * 12)) << "lines are 15 apart";
    EXPECT_EQ(test::findText(texts(), T::HELP_LINES[14]), nullptr) << "below the list area";
    // Scrolled by ten rows: the lines from 15 on, shifted up by 240.
    paintTab(P::TAB_HELP, 240);
    EXPECT_EQ(test::findText(texts(), T::HELP_LINES[12]), nullptr);
    EXPECT_TRUE(test::onLine(text(T::HELP_LINES[15]), 86 + 15 * 15 - 240));
}

TEST_F(AssistSettingsPaintTest, BuffRowsShowTheirCaptionIconAndWhatTheBagHolds) {
    const CharacterPtr me = Character::myCharacter();
    auto item = std::make_shared<Item>();
    item->itemTemplate = std::make_shared<ItemTemplate>(int16_t(20), int8_t(11), int8_t(0), T::BUFF_CAPTIONS[2], "",
                                                        int8_t(1), 0, int16_t(T::BUFF_ICONS[2]), int16_t(-1), false);
    item->quantity = 3;
    me->bag = {nullptr, item};
    // Entered directly, so row 3 counts as kept up although the bag holds no item for it. The item
    // above serves row 2, behind an empty first cell.
    AutoUseItems::buffList.push_back({T::BUFF_ICONS[3], T::BUFF_CAPTIONS[3]});
    paintTab(P::TAB_BUFFS);
    // The caption in the caption font over its outline in the list font.
    current = texts();
    // The caption is drawn several times, once in its own font and at least once as outline, so
    // all matches are counted instead of taking one from text().
    int inCaptionFont = 0, inOutline = 0;
    for (const DrawnText& t : current) {
        if (t.text != T::BUFF_CAPTIONS[0]) continue;
        EXPECT_NEAR(t.x, 32, 2);
        EXPECT_TRUE(t.y >= 78 && t.y <= 83) << t.y;
        inCaptionFont += t.slot == slotOf(P::captionFont());
        inOutline += t.slot == slotOf(P::listFont());
    }
    EXPECT_EQ(inCaptionFont, 1);
    EXPECT_GE(inOutline, 1);
    const DrawnText& none = text(T::BUFF_NONE);
    EXPECT_TRUE(test::onLine(none, 91));
    // Light on the dimmed row, where the list font's brown would not read.
    EXPECT_EQ(none.slot, slotOf(P::plainFont()));
    const DrawnText& count = text(T::BUFF_COUNT_LABEL);
    EXPECT_EQ(count.text, T::BUFF_COUNT_LABEL + std::string("3"));
    EXPECT_TRUE(test::onLine(count, 80 + 2 * 24 + 11));
    EXPECT_EQ(count.slot, slotOf(P::accentFont()));
    const DrawnText& kept = text(T::BUFF_ACTIVE);
    EXPECT_TRUE(test::onLine(kept, 80 + 3 * 24 + 11));
    EXPECT_EQ(kept.slot, slotOf(P::highlightFont()));
    // Each row is dimmed once, the kept one twice; rows below the area are not drawn.
    EXPECT_EQ(rowFills(80).size(), 1u);
    EXPECT_EQ(rowFills(80 + 3 * 24).size(), 2u);
    for (const FilledRect& f : rowFills(80)) EXPECT_EQ(f.colour, 0x000000);
    // Row 9 would start at 80 + 216 = 296, below the area's end at 284.
    EXPECT_TRUE(rowFills(80 + 9 * 24).empty());
    // Every fill comes before the first text: a status line that reaches below its row is
    // not cut by the next row's fill.
    bool textSeen = false;
    int fillsAfterText = 0;
    for (const platform::RecordedCall& c : renderer.calls()) {
        if (c.op == platform::RecordedCall::Op::DrawText) textSeen = true;
        if (c.op == platform::RecordedCall::Op::DrawTexture && textSeen) {
            const platform::PixelBuffer pixels = renderer.readPixels(c.texture);
            // A fill is recorded as a 1 x 1 texture. The shift drops the pixel's low byte, so only
            // the remaining colour bits must be zero, as in the black row fills.
            fillsAfterText += pixels.width == 1 && pixels.height == 1 && (pixels.at(0, 0) >> 8) == 0;
        }
    }
    EXPECT_EQ(fillsAfterText, 0);
}

TEST_F(AssistSettingsPaintTest, FeatureRowsShowTheirNumberLabelAndState) {
    // This flag belongs to row 3, hence states[3] and the fill at 80 + 3 * 24 below.
    AssistFeatures::idleHopOn = true;
    paintTab(P::TAB_FEATURES);
    const DrawnText& label = text("1. ");
    EXPECT_EQ(label.text, std::string("1. ") + T::FEATURE_LABELS[0]);
    EXPECT_NEAR(label.x, 7, 1);
    EXPECT_TRUE(test::onLine(label, 80));
    EXPECT_EQ(label.slot, slotOf(P::captionFont()));
    current = texts();
    std::vector<DrawnText> states;
    for (const DrawnText& t : current) {
        if (t.text.rfind(T::STATUS_PREFIX, 0) == 0) states.push_back(t);
    }
    // Fatal, because states[3] is read next. The states are in paint order, so the index is the
    // row.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states[0].text, std::string(T::STATUS_PREFIX) + "disabled");
    EXPECT_TRUE(test::onLine(states[0], 91));
    EXPECT_EQ(states[0].slot, slotOf(P::plainFont()));
    EXPECT_EQ(states[3].text, std::string(T::STATUS_PREFIX) + "enabled");
    EXPECT_EQ(states[3].slot, slotOf(P::accentFont()));
    EXPECT_EQ(rowFills(80).size(), 1u);
    EXPECT_EQ(rowFills(80 + 3 * 24).size(), 2u) << "a row that is on is dimmed twice";
}

TEST_F(AssistSettingsPaintTest, ValueRowsAreRoundedBoxesWithTheSelectedOneHighlighted) {
    AssistController::moveSpeed = 7;
    paintTab(P::TAB_VALUES);
    // The selection is changed after paintTab and painted without another recount, which could
    // move it back to the first row.
    panel->selectedRow = 1;
    record([&](CanvasGraphics& g) { P::paintTab(*panel, g); });
    const DrawnText& speed = text("Walk speed = 7");
    EXPECT_TRUE(test::onLine(speed, 85));
    EXPECT_EQ(speed.slot, slotOf(P::listFont()));
    const DrawnText& scale = text("Time scale = 1");
    EXPECT_TRUE(test::onLine(scale, 85 + 24));
    EXPECT_EQ(scale.slot, slotOf(P::highlightFont()));
    // Rounded boxes of the row's size, corner 5: the chosen row's yellow.
    struct Box {
        int32_t colour;
        int y, w, h, radius;
    };
    std::vector<Box> boxes;
    // Recorded rectangles are relative to the clip, so its origin is added before the conversion
    // to logical pixels.
    test::withClipOrigin(renderer, [&](const platform::RecordedCall& c, float, float oy) {
        if (c.op != platform::RecordedCall::Op::FillRoundRect) return;
        boxes.push_back({CanvasGraphics::colorToRgb(c.colour), test::logical(c.rect.y + oy), test::logical(c.rect.w),
                         test::logical(c.rect.h), test::logical(c.radius)});
    });
    // Nine boxes for nine value rows, although the tab was painted twice: a new recording replaces
    // the last one.
    ASSERT_EQ(boxes.size(), 9u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].y, 80 + 24 * int(i));
        EXPECT_EQ(boxes[i].w, 171);
        EXPECT_EQ(boxes[i].h, 23);
        EXPECT_EQ(boxes[i].radius, 5);
        EXPECT_TRUE(test::closeColour(boxes[i].colour, i == 1 ? 0xF9FF4A : 0xE7DFD2)) << i;
    }
}

TEST_F(AssistSettingsPaintTest, TheBossTabIsThePanelsBossList) {
    // Asking for a name's sightings is enough to enter it in the list; the result is not needed.
    BossTracker::sightingsOf("Ogre");
    BossTracker::sightingsOf("Troll");
    paintTab(P::TAB_BOSSES);
    const DrawnText& second = text("Troll");
    EXPECT_TRUE(test::onLine(second, 80 + 24 + 6));
    EXPECT_EQ(second.slot, 5);
    // Another mode paints nothing.
    P::mode = 1;
    record([&](CanvasGraphics& g) { P::paintTab(*panel, g); });
    EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace rpg

/*
 * Feeds achievement list and claim messages, both under command -76, through the dispatcher and
 * checks the character's list, the side panel and what gets sent; a second fixture paints the same
 * list on a recording renderer. The message tests build their bodies with listBody and read the
 * result back with titles(), while the paint tests fill the character's list by hand and open the
 * panel directly. The character, the canvas fields and the skills note are shared by the whole
 * program, so each test sets the list and selection it relies on. In the paint tests the selection
 * has to be set before paint(), as the checks look at recorded calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/AchievementEntry.h"
#include "model/Character.h"
#include "panel/PanelPaintRecords.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using test::Body;

// The two flags are independent. Done without claimed is the one state that can be claimed;
// claimed without done appears in the contrast test.
struct Entry {
    std::string name;
    int reward;
    bool done, claimed;
};

// Message -76 sub-code 0 with the entries, and the note after them when `note` is given.
Body listBody(const std::vector<Entry>& entries, const std::string* note = nullptr, int16_t icon = 0) {
    Body b;
    // The stream has no field marks, so the order here must match the reader's: sub-code, one byte
    // of count, then name, text, 16-bit reward and two flags for each entry. "Walk" gets the text
    // "Walk text".
    b.byte(0).byte(int(entries.size()));
    for (const Entry& e : entries) b.utf(e.name).utf(e.name + " text").i16(e.reward).boolean(e.done).boolean(e.claimed);
    // No flag announces the note. The reader knows of it just because bytes are left after the
    // last entry, so the icon and the text go in together or not at all.
    if (note) b.i16(icon).utf(*note);
    return b;
}

// One entry for each state a row is tested in: open at row 0, claimable at row 1, already claimed
// at row 2. The tests below count on this order.
const std::vector<Entry> THREE = {{"Walk", 5, false, false}, {"Fight", 10, true, false}, {"Rest", 15, true, true}};

// The achievement list message, the list's row action and what it sends.
class AchievementsTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // A static field that the claim test turns on, so it is put back here whatever ran before.
        GameCanvas::isTouch = false;
        panel = SidePanel::mainPanel();
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        // A null entry becomes "-", so a hole in the list shows up as a failed comparison and not
        // as a crash.
        for (const AchievementEntryPtr& e : Character::myCharacter()->achievements) out.push_back(e ? e->title : "-");
        return out;
    }
    SidePanelPtr panel;
};

TEST_F(AchievementsTest, AListReplacesTheEntriesAndOpensThemWithTheNoteOnlyWhenItFollows) {
    handle(test::received(-76, listBody(THREE)));
    // The number comes from the position in the list, not from the message: "Walk" at index 0
    // turns into "1. Walk".
    EXPECT_EQ(titles(), (std::vector<std::string>{"1. Walk", "2. Fight", "3. Rest"}));
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ACHIEVEMENTS);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->rowHeight, 24);
    EXPECT_EQ(panel->selectedRow, 0);
    EXPECT_EQ(panel->maxScroll, 0);
    const auto& fight = Character::myCharacter()->achievements[1];
    EXPECT_EQ(fight->text, "Fight text");
    EXPECT_EQ(fight->reward, 10);
    EXPECT_TRUE(fight->canClaim());
    EXPECT_FALSE(SidePanel::skillsNoteText) << "no bytes after the entries: no note";

    const std::string note = "Raise your stats at 50%";
    handle(test::received(-76, listBody({{"Only", 1, false, false}}, &note, 77)));
    EXPECT_EQ(titles(), std::vector<std::string>{"1. Only"});
    EXPECT_EQ(SidePanel::skillsNoteText, note);
    EXPECT_EQ(SidePanel::skillsNoteIcon, 77);
    handle(test::received(-76, listBody(THREE)));
    EXPECT_FALSE(SidePanel::skillsNoteText) << "a list without a note empties the note row";
}

TEST_F(AchievementsTest, NoEntriesKeepTheOldListAndOpenNothing) {
    handle(test::received(-76, listBody(THREE)));
    panel->close();
    // Hidden and showing other content by hand, so that a message which wrongly opened the list
    // would change both values.
    panel->isShown = false;
    panel->contentType = SidePanel::CONTENT_MAIN;
    // -1 goes out as the byte 0xFF with no entries behind it, so it yields no list whether the
    // count is read as -1 or as 255.
    for (int count : {0, -1}) {
        SCOPED_TRACE(count);
        handle(test::received(-76, Body().byte(0).byte(count)));
        EXPECT_EQ(titles().size(), 3u);
        EXPECT_FALSE(panel->isShown);
        EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    }
    // A list cut short changes nothing either.
    Body cut;
    // The count says two, but the second entry ends after its name. The first entry is complete,
    // so the old list survives just when the reader finishes them all before replacing anything.
    cut.byte(0).byte(2).utf("A").utf("a").i16(1).boolean(true).boolean(false).utf("B");
    handle(test::received(-76, cut));
    EXPECT_EQ(titles().size(), 3u);
}

TEST_F(AchievementsTest, AClaimMarksItsEntryAndAnIndexOutsideTheListNothing) {
    handle(test::received(-76, listBody(THREE)));
    // 3 is the first index past the end. 200 and 255 have the top bit set and would be -56 and -1
    // in a signed byte, so neither reading may reach an entry.
    for (int index : {3, 200, 255}) handle(test::received(-76, Body().byte(1).byte(index)));
    for (const auto& e : Character::myCharacter()->achievements) EXPECT_EQ(e->claimed, e->title == "3. Rest");
    handle(test::received(-76, Body().byte(1).byte(1)));
    EXPECT_TRUE(Character::myCharacter()->achievements[1]->claimed);
    handle(test::received(-76, Body().byte(7)));
    EXPECT_EQ(titles().size(), 3u) << "another sub-code reads nothing";
}

// The canvas takes touches on every layout (a desktop's mouse too), so only a fire armed by
// the pointer looks at where it was: the fire key claims wherever the pointer last stood.
TEST_F(AchievementsTest, OnlyADoneEntryClaimsAndATapOnlyOnItsRightFortyPixels) {
    handle(test::received(-76, listBody(THREE)));
    const int32_t right = panel->contentX + panel->contentWidth;
    struct Case {
        const char* what;
        bool byPointer;
        int32_t row;
        int32_t pointerX;
        bool claims;
    };
    // The taps at right - 40 and right - 39 pin the border: the first still counts as the left
    // part, the second is the first pixel that claims.
    const Case cases[] = {
        {"the fire key on a done entry", false, 1, 0, true},
        {"the fire key on a done entry, the pointer last on the row's left part", false, 1, right - 100, true},
        {"the fire key on an open entry", false, 0, 0, false},
        {"the fire key on a claimed entry", false, 2, 0, false},
        {"no selection", false, -1, 0, false},
        {"a tap on the left part of a done row only selects it", true, 1, right - 40, false},
        {"a tap on its right 40 pixels", true, 1, right - 39, true},
        {"a tap on an open entry's right end", true, 0, right - 5, false},
    };
    GameCanvas::isTouch = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        panel->fireByPointer = c.byPointer;
        GameCanvas::pointerX = c.pointerX;
        panel->selectedRow = c.row;
        panel->fireAchievements();
        if (c.claims) {
            ASSERT_EQ(sentWith(-76).size(), 1u);
            // A claim sends the row index as its single byte, with no sub-code before it: row 1
            // gives {1}.
            EXPECT_EQ(sentWith(-76)[0].body, ByteArray{int8_t(c.row)});
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

// The list's paint at zoom 2 on the recording renderer.
class AchievementsPaintTest : public test::PanelPaintTest {
protected:
    void SetUp() override {
        PanelPaintTest::SetUp();
        // The claim button is drawn from this static image, so it has to exist before a paint for
        // buttonImages() to count anything.
        GameScreen::smallButtonImage = Image::createImage(72, 36);
    }
    void paint() {
        record([&](CanvasGraphics& g) { panel->paintAchievements(g); });
    }
    // Finds a row's background by its place: rows are 24 apart and filled 23 high, so row 2 is
    // looked for at contentY + 48. The first match wins, and -1 means no such fill was recorded.
    int rowFill(int row) const {
        for (const test::FilledRect& r : test::filledRects(renderer)) {
            if (r.y == panel->contentY + 24 * row && r.h == 23) return r.colour;
        }
        return -1;
    }
    int buttonImages() const { return test::drawnImages(renderer); }
};

TEST_F(AchievementsPaintTest, TheSelectedDoneRowKeepsItsColourAndShowsItsCaptionWithoutTheButton) {
    auto& list = Character::myCharacter()->achievements;
    list = {std::make_shared<AchievementEntry>("1. Walk", "w", 5, false, false),
            std::make_shared<AchievementEntry>("2. Fight", "f", 10, true, false),
            std::make_shared<AchievementEntry>("3. Rest", "r", 15, true, true)};
    panel->openAchievements();
    // Row 1 is the one claimable entry, so one button is expected until that row is selected, when
    // it keeps the plain fill and loses the button image.
    struct Case {
        int32_t selected;
        std::vector<int> fills;
        int buttons;
    } cases[] = {
        {-1, {0xE7DFD2, 0xE7DFD2, 0xE7DFD2}, 1},
        {0, {0xF9FF4A, 0xE7DFD2, 0xE7DFD2}, 1},
        {1, {0xE7DFD2, 0xE7DFD2, 0xE7DFD2}, 0},
        {2, {0xE7DFD2, 0xE7DFD2, 0xF9FF4A}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        panel->selectedRow = c.selected;
        paint();
        for (int row = 0; row < 3; ++row) {
            EXPECT_TRUE(test::closeColour(rowFill(row), c.fills[size_t(row)])) << "row " << row << ": " << std::hex << rowFill(row);
        }
        EXPECT_EQ(buttonImages(), c.buttons);
        const auto texts = test::drawnTexts(renderer, {5, 6});
        int claimCaptions = 0;
        for (const auto& t : texts) claimCaptions += t.text == UiText::achievementClaimCaption;
        EXPECT_EQ(claimCaptions, c.selected == 1 ? 2 : 1) << "the selected button's caption is drawn twice";
    }
}

// WCAG relative luminance and contrast: 3 is the least a large, bold label may have.
double luminance(double r, double g, double b) {
    // Turns a gamma-coded sRGB channel from 0 to 1 into linear light; 0.5 becomes about 0.21.
    const auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
// The lighter colour goes on top, so the order of the arguments doesn't matter and the result runs
// from 1 to 21. The fill is unpacked from 0xRRGGBB: 0xE7DFD2 gives 231, 223 and 210, each over
// 255.
double contrast(const platform::Rgba& text, int32_t fill) {
    const double a = luminance(text.r, text.g, text.b);
    const double b = luminance(((fill >> 16) & 0xFF) / 255.0, ((fill >> 8) & 0xFF) / 255.0, (fill & 0xFF) / 255.0);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(AchievementsPaintTest, EveryRowTextStandsOutFromItsRowInEachStateSelectedOrNot) {
    auto& list = Character::myCharacter()->achievements;
    // All four combinations of the two flags, including claimed but not done.
    list = {std::make_shared<AchievementEntry>("1. Walk", "walk text", 5, false, false),
            std::make_shared<AchievementEntry>("2. Fight", "fight text", 10, true, false),
            std::make_shared<AchievementEntry>("3. Rest", "rest text", 15, true, true),
            std::make_shared<AchievementEntry>("4. Wait", "wait text", 20, false, true)};
    panel->openAchievements();
    for (int32_t selected = -1; selected < 4; ++selected) {
        SCOPED_TRACE(selected);
        panel->selectedRow = selected;
        paint();
        int checked = 0;
        test::withClipOrigin(renderer, [&](const platform::RecordedCall& c, float, float oy) {
            // The claim caption sits on its button, or on its own dark underlay when selected.
            if (c.op != platform::RecordedCall::Op::DrawText || c.text == UiText::achievementClaimCaption) return;
            // The recorded position is relative to the clip origin, so oy is added before
            // converting to the units of contentY. A text 50 below the top is on row 50 / 24 = 2.
            const int row = (test::logical(c.rect.y + oy) - panel->contentY) / 24;
            // A failed ASSERT leaves this callback for the one text, not the whole test.
            ASSERT_TRUE(row >= 0 && row < 4) << c.text;
            const int fill = rowFill(row);
            EXPECT_GE(contrast(c.style.colour, fill), 3.0) << "'" << c.text << "' on row " << row << " " << std::hex << fill;
            ++checked;
        });
        // Keeps the test from passing on an empty paint: 4 rows of two texts plus the rewards of
        // rows 0 and 3 make 10.
        EXPECT_EQ(checked, 10) << "two texts a row, and the two entries not done show their reward on the right";
    }
}

TEST_F(AchievementsPaintTest, AnEmptyListShowsItsTextInTheMiddle) {
    Character::myCharacter()->achievements.clear();
    // Opened directly, because a list message with no entries opens nothing.
    panel->openAchievements();
    paint();
    const auto texts = test::drawnTexts(renderer, {12});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, UiText::emptyContentText);
    EXPECT_EQ(texts[0].slot, 12);
}

}  // namespace
}  // namespace rpg

/*
 * Paints the panel's server-filled lists (ranking, topics, character texts, boss sightings and
 * message history) on a recording renderer and checks the text, font slot and spacing of each
 * line. A test fills the list's source, calls the matching open or setup method so that rows and
 * scroll are computed, runs one painter through paint(), and reads the result with lines() and
 * textures(). The sources are shared static or singleton data, and a list has to be opened again
 * after its source changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "assist/BossNotice.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/SidePanelRecord.h"
#include "panel/RankingEntry.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::RecordedCall;

constexpr int ZOOM = 2;

// The paints of the server-filled lists on the recording renderer at zoom 2 (engine fonts:
// each line is one recorded text in its font slot's font and colour, at twice its logical y).
class PanelListsPaintTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        // The zoom is set before the fonts and the arrow image are created, since both are made
        // for this scale.
        CanvasGraphics::zoom = ZOOM;
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        // Without an arrow image no arrow could be drawn, and the checks for zero textures would
        // prove nothing.
        SidePanel::arrowImage = Image::createImage(9 * ZOOM, 6 * ZOOM);
        GameCanvas::isTouch = false;
        panel = SidePanel::mainPanel();
        // The ranking test gives this id to one entry to mark it as the own character.
        Character::myCharacter()->charId = 500;
    }
    // Takes the painter as a member pointer, so one helper serves every list. Clearing first means
    // that lines() and textures() describe the latest paint alone.
    void paint(void (SidePanel::*painter)(CanvasGraphics&)) {
        renderer.clear();
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        ((*panel).*painter)(*g);
    }
    struct Line {
        std::string text;
        int slot;
        float y;
    };
    // Turns recorded texts back into font slots by comparing engine font and colour. If two of the
    // listed slots shared both, the later one would be reported; a text that fits none gets -1.
    // The y is divided by the zoom, so tests work in logical pixels.
    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op != RecordedCall::Op::DrawText) continue;
            int slot = -1;
            for (int s : {1, 5, 7, 10, 12, 14, 16}) {
                const GameFontPtr& f = GameFont::slot(s);
                if (f && c.style.font == f->engineFont() && c.style.colour == f->textColor()) slot = s;
            }
            out.push_back({c.text, slot, c.rect.y / ZOOM});
        }
        return out;
    }
    // Counts every texture draw, arrows and boxes alike, so it is only telling where none at all
    // are expected.
    int textures() const {
        int n = 0;
        for (const RecordedCall& c : renderer.calls()) n += c.op == RecordedCall::Op::DrawTexture;
        return n;
    }
    SidePanelPtr panel;
};

TEST_F(PanelListsPaintTest, TheRankingDrawsTheOwnNameInItsOwnFontAndNothingWhenEmpty) {
    panel->openRankingList(0);
    paint(&SidePanel::paintRankingList);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(textures(), 0) << "no rows, no arrows";

    for (int i = 0; i < 3; ++i) {
        auto entry = std::make_shared<RankingEntry>();
        entry->name = "P" + std::to_string(i);
        // The entry in the middle gets the own id 500, the others 10 and 12, so a font chosen by
        // position instead of by id would show.
        entry->playerId = i == 1 ? 500 : 10 + i;
        entry->faceIcon = 1;
        panel->rankingList.addElement(entry);
    }
    // Opened again because the rows were set up while the list was still empty.
    panel->openRankingList(0);
    paint(&SidePanel::paintRankingList);
    std::vector<int> nameSlots;
    for (const Line& l : lines()) {
        // Picks "P0" to "P2" by length and first letter, leaving out the other texts of a row.
        if (l.text.size() == 2 && l.text[0] == 'P') nameSlots.push_back(l.slot);
    }
    EXPECT_EQ(nameSlots, (std::vector<int>{7, 1, 7}));
}

TEST_F(PanelListsPaintTest, ALongTopicWrapsAtTheWidthLessFortyAndItsLinesStandFifteenApart) {
    const std::string body = "The meadow is open again. Bring your bow and meet the warden by the old bridge; she has "
                             "work for every hunter who keeps the slimes from the fields.";
    SidePanel::topicList.addElement(std::make_shared<SidePanelRecord>("News", body, int16_t(5), false));
    panel->openTopicList();
    panel->selectedRow = 0;
    panel->fireTopicRow();
    const std::vector<std::string> expected = GameFont::slot(14)->wrapToArray(body, panel->contentWidth - 40);
    // At least three lines are needed, so that the spacing is checked on more than one step.
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(SidePanel::topicLines, expected);
    // The scroll range allows 16 for each line although the lines are drawn 15 apart, and it is 0
    // when the text fits.
    EXPECT_EQ(panel->maxScroll, std::max(0, int32_t(expected.size()) * 16 - panel->contentHeight));
    EXPECT_EQ(panel->rowHeight, 24);
    paint(&SidePanel::paintTopicText);
    const std::vector<Line> drawn = lines();
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_FLOAT_EQ(drawn[i].y - drawn[i - 1].y, 15.0f) << i;
}

// A row holds two lines: a longer text ends on the second, cut with the mark; the texts are
// drawn after every row's boxes, so the next row's box leaves the second line whole.
TEST_F(PanelListsPaintTest, ARowTextOfTheTextListWrapsAt140IntoTwoLinesElevenApart) {
    const CharacterPtr own = Character::myCharacter();
    own->tabRowTexts = {{"Fire bolt: ten percent more damage for every point put into it, and the burn lasts longer too",
                         "Ice wall"}};
    own->tabRowIcons = {{0, 0}};
    panel->openCharacterTextList();
    paint(&SidePanel::paintCharacterTextList);
    const std::vector<std::string> wrapped = GameFont::slot(14)->wrapToArray(own->tabRowTexts[0][0], 140);
    // More than two wrapped lines are needed, otherwise nothing would have to be cut.
    ASSERT_GT(wrapped.size(), 2u);
    const std::vector<Line> drawn = lines();
    // Two lines of the long text and one of the short text.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, wrapped[0]);
    EXPECT_EQ(drawn[1].text.substr(drawn[1].text.size() - 1), PanelTabCaption::CUT_MARK);
    EXPECT_LE(GameFont::slot(14)->stringWidth(drawn[1].text), 140);
    EXPECT_FLOAT_EQ(drawn[1].y - drawn[0].y, 11.0f);
    EXPECT_EQ(drawn[2].text, "Ice wall");
    bool textSeen = false, fillAfterText = false;
    // Goes through the calls in drawing order: once a text has been seen, any texture after it
    // sets the flag.
    for (const RecordedCall& c : renderer.calls()) {
        textSeen |= c.op == RecordedCall::Op::DrawText;
        fillAfterText |= textSeen && c.op == RecordedCall::Op::DrawTexture;
    }
    EXPECT_FALSE(fillAfterText);

    own->tabRowTexts = {{}};
    panel->openCharacterTextList();
    paint(&SidePanel::paintCharacterTextList);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(textures(), 0) << "an empty list draws no arrows";
}

TEST_F(PanelListsPaintTest, TheSightingsShowFourLinesPerTallRowWithThePlaceholderForAMissingMap) {
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<BossSighting>();
        s->name = "Golem";
        // The third sighting gets no map text, to bring out the placeholder.
        if (i != 2) s->mapText = "Cave";
        BossTracker::sightingsOf("Golem").push_back(s);
    }
    panel->contentType = SidePanel::CONTENT_ASSIST;
    panel->setType(0);
    panel->bossIndex = 0;
    panel->setupBossSightings();
    paint(&SidePanel::paintBossSightings);
    const std::vector<Line> drawn = lines();
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_FLOAT_EQ(drawn[4].y - drawn[0].y, 48.0f);
    EXPECT_FLOAT_EQ(drawn[1].y - drawn[0].y, 11.0f);
    EXPECT_NE(drawn[1].text.find("Cave"), std::string::npos);
    EXPECT_EQ(drawn[9].text.substr(drawn[9].text.size() - 1), BossSighting::NONE_TEXT);
    // Dark ink that reads on both row fills, not the cream of slot 10.
    for (const Line& l : drawn) EXPECT_EQ(l.slot, 14) << l.text;
}

TEST_F(PanelListsPaintTest, TheHistorySwitchFlipsAndIsStoredAndLeavesNoSelectionOnTouch) {
    panel->openMessageHistory();
    // The switch row is counted even when there are no messages.
    EXPECT_EQ(panel->rowCount, 1);
    paint(&SidePanel::paintMessageHistory);
    bool emptyText = false;
    for (const Line& l : lines()) emptyText |= l.text == UiText::emptyHistoryText;
    EXPECT_TRUE(emptyText);

    // The checks below expect a flip from true to false and back, so the starting state is
    // asserted.
    ASSERT_TRUE(SidePanel::showPrivateMessages);
    panel->selectedRow = 0;
    panel->fireMessageHistoryRow();
    EXPECT_FALSE(SidePanel::showPrivateMessages);
    // The value is read back from the store, which shows that the row writes the setting as well
    // as flipping the flag.
    EXPECT_EQ(LocalStore::readInt(SidePanel::PRIVATE_MESSAGES_KEY), 0);
    EXPECT_EQ(panel->selectedRow, 0);
    // The touch layout of a desktop keeps the row chosen too (only a phone's lets it go).
    GameCanvas::isTouch = true;
    panel->fireMessageHistoryRow();
    EXPECT_TRUE(SidePanel::showPrivateMessages);
    EXPECT_EQ(LocalStore::readInt(SidePanel::PRIVATE_MESSAGES_KEY), 1);
    EXPECT_EQ(panel->selectedRow, 0);
}

// The switch row's caption keeps clear of the switch at the row's right end: a caption too
// wide for the room before it takes two lines.
TEST_F(PanelListsPaintTest, TheHistorySwitchCaptionKeepsClearOfTheSwitch) {
    SidePanel::switchOnImage = Image::createImage(30 * ZOOM, 14 * ZOOM);
    SidePanel::switchOffImage = Image::createImage(30 * ZOOM, 14 * ZOOM);
    panel->openMessageHistory();
    SidePanel::showPrivateMessages = true;
    const GameFontPtr& f = GameFont::slot(14);
    ASSERT_TRUE(f);
    // The room for the caption is the row less the switch image and the margins of 5, 3 and 5
    // around them.
    const int32_t room = panel->contentWidth - 5 - CanvasGraphics::getImageWidth(SidePanel::switchOffImage) - 3 - 5;
    const std::string saved = UiText::historyRowTextSet;
    for (const std::string& caption : std::vector<std::string>{"Shown", "Private messages from every player are shown"}) {
        SCOPED_TRACE(caption);
        UiText::historyRowTextSet = caption;
        paint(&SidePanel::paintMessageHistory);
        std::vector<std::string> parts;
        for (const Line& l : lines()) {
            // Keeps the switch row's own text: the caption's font slot, and a y above the bottom
            // of the first row.
            if (l.slot == 14 && l.y < float(panel->contentY + panel->rowHeight)) parts.push_back(l.text);
        }
        ASSERT_FALSE(parts.empty());
        EXPECT_LE(parts.size(), 2u);
        for (const std::string& part : parts) EXPECT_LE(f->stringWidth(part), room) << part;
        // A caption that fits must stay in one uncut piece; the longer one only has to keep each
        // of its lines within the room.
        if (f->stringWidth(caption) <= room) {
            EXPECT_EQ(parts, std::vector<std::string>{caption});
        }
    }
    // The caption is a static text shared with other tests, so it is put back.
    UiText::historyRowTextSet = saved;
}

}  // namespace
}  // namespace rpg

/*
 * Fills the side panel's lists with made-up rows, paints the panel off screen and checks colours
 * at a few points of the picture. A step fills a list, opens it, picks a row, paints, and then
 * samples the frame just painted, so a later step must paint again before its checks mean
 * anything. One panel object serves a whole test, while some lists, such as the topics, are static
 * on SidePanel. The last test also measures captions against their plates by arithmetic, without
 * reading pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/SidePanelRecord.h"
#include "model/TemplateTableById.h"
#include "panel/RankingEntry.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "screens/InfoMessage.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// Fills as 0xRRGGBB: a plain row, the chosen row, a plain icon box and the chosen row's icon box.
// The samples expect these exact values.
constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A, ICON = 0x987B55, CHOSEN_ICON = 0x919600;

// The server-filled lists as the player sees them: filled, with the second row chosen.
class PanelListsShotTest : public test::SidePanelShotFixture {
protected:
    // Builds a list row without a server: the sender is a fresh Character holding just an id, a
    // name and a head icon id, and the row points to it.
    static std::shared_ptr<InfoMessage> playerRow(int32_t id, const std::string& name, const std::string& text,
                                                  bool online) {
        auto player = std::make_shared<Character>();
        player->charId = id;
        player->name = name;
        player->headIconId = -1;
        auto row = std::make_shared<InfoMessage>(text);
        row->sender = player;
        row->isOnline = online;
        return row;
    }
    // The row fills of a list with its icon boxes: the chosen row's, another's.
    void expectIconRows(const SidePanelPtr& p, int chosen) {
        // Samples the first two rows, so the list must hold at least two; a third row, as in the
        // ranking, is painted but not sampled.
        for (int row = 0; row < 2; ++row) {
            // Rows are 24 pixels apart, and the sample lies 3 below the row's top: row 1 is read
            // at contentY + 27. Column 4 falls in the icon box and column 40 in the text part.
            const int y = p->contentY + 24 * row + 3;
            const bool selected = row == chosen;
            EXPECT_EQ(at(p->contentX + 4, y, selected ? CHOSEN_ICON : ICON), selected ? CHOSEN_ICON : ICON) << row;
            EXPECT_EQ(at(p->contentX + 40, y, selected ? CHOSEN : ROW), selected ? CHOSEN : ROW) << row;
        }
    }
};

// Walks one panel through five lists in turn. The selection is set after each open call and before
// the paint, so that the second row is the chosen one in every picture.
TEST_P(PanelListsShotTest, TheHistoryThePlayerListsTheRankingAndTheServerItems) {
    GameCanvas::isTouch = false;
    const SidePanelPtr main = SidePanel::mainPanel();
    for (const char* line : {"See you at the bridge", "Thanks for the bow!"}) {
        // The text has three parts joined by the separator: the name, an empty part, and the line
        // itself. Two separators in a row keep the empty middle part in place.
        auto entry = playerRow(7, "Bo", std::string("Bo") + SidePanel::MESSAGE_PART_SEPARATOR +
                                            SidePanel::MESSAGE_PART_SEPARATOR + line, true);
        main->addMessage(entry);
    }
    main->openMessageHistory();
    main->show();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-history");
    // Two messages make three rows, because row 0 is the switch row. Row 1 is therefore the first
    // message row, and its icon box is the one sampled next.
    EXPECT_EQ(main->rowCount, 3);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 + 3, CHOSEN_ICON), CHOSEN_ICON);

    // Row 0 is online and row 1, the chosen one, is offline. The expected fills depend on the
    // choice alone, not on the online state.
    main->playerList.addElement(playerRow(7, "Bo", UiText::contentTitle11 + ": on the meadow", true));
    main->playerList.addElement(playerRow(8, "Cid", UiText::contentTitle11 + ": away", false));
    main->openPlayerList();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-players");
    expectIconRows(main, 1);

    main->secondPlayerList.addElement(playerRow(9, "Dax", "Seen at the mill", true));
    main->secondPlayerList.addElement(playerRow(10, "Eve", "Seen at the lake", false));
    main->openSecondPlayerList();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-players-2");
    expectIconRows(main, 1);

    main->rankingKey = "Bow";
    for (int i = 0; i < 3; ++i) {
        auto entry = std::make_shared<RankingEntry>();
        entry->name = i == 0 ? "Rowan" : "Player " + std::to_string(i);
        // The first entry carries the player's own id, the others 101 and 102, so the picture has
        // both an own row and strangers' rows. Scores run 900, 800, 700 beside the ranks #1 to #3.
        entry->playerId = i == 0 ? Character::myCharacter()->charId : 100 + i;
        entry->score = 900 - 100 * i;
        entry->rightText = "#" + std::to_string(i + 1);
        main->rankingList.addElement(entry);
    }
    main->openRankingList(0);
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-ranking");
    expectIconRows(main, 1);

    // The template has to be in the table before the loop below looks it up by id 3; both items
    // then share it.
    TemplateTableById::add(std::make_shared<ItemTemplate>(int16_t(3), int8_t(1), int8_t(0), "Oak bow", "", int8_t(1), 0,
                                                          int16_t(0), int16_t(0), false));
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_shared<Item>();
        item->itemTemplate = TemplateTableById::get(3);
        main->serverItemList.addElement(item);
    }
    main->openServerItemList();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-server-items");
    // The text part starts two pixels after the icon box.
    EXPECT_EQ(at(main->contentX + 25, main->contentY + 24 + 3, 0xDAC9B4), 0xDAC9B4);
    // Together with the sample at column 25, which still shows the gap's colour, this pins the
    // start of the chosen fill to column 26 or 27.
    EXPECT_EQ(at(main->contentX + 27, main->contentY + 24 + 3, CHOSEN), CHOSEN);
}

TEST_P(PanelListsShotTest, ATopicTextAndTheCharacterTextList) {
    GameCanvas::isTouch = false;
    const SidePanelPtr main = SidePanel::mainPanel();
    // The body is long on purpose: the check on topicLines below needs it to break into more than
    // two lines.
    SidePanel::topicList.addElement(std::make_shared<SidePanelRecord>(
        "Welcome", "The meadow is open again. Bring your bow and meet the warden by the old bridge; he has work for "
                   "every hunter who can keep the slimes away from the fields.",
        int16_t(41), false));
    main->openTopicList();
    main->show();
    main->selectedRow = 0;
    // The call takes no row, so selectedRow has to be set first. It should move the panel from the
    // topic list to the text of that topic, which the content type confirms.
    main->fireTopicRow();
    paintSettled();
    keep("side-panel-topic-text");
    EXPECT_EQ(main->contentType, SidePanel::CONTENT_TOPIC_TEXT);
    EXPECT_GT(SidePanel::topicLines.size(), 2u);

    const CharacterPtr own = Character::myCharacter();
    // The outer list is the tabs and the inner one their rows: two rows in the first tab, one in
    // the second. The icon lists below have the same shape, one icon for each text.
    own->tabRowTexts = {{"Fire bolt: 10% more damage for each point", "Ice wall 25%"}, {"Heal 5%"}};
    own->tabRowIcons = {{0, 0}, {0}};
    main->characterTextTabNames = {{std::string("Skills"), std::string()}, {std::string("Pets"), std::string("notes")}};
    // The tab names go into the table under this content type before the list is opened, so that
    // they are there when it is painted.
    main->tabNameTable[SidePanel::CONTENT_TEXT_LIST] = main->characterTextTabNames;
    main->openCharacterTextList();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-text-list");
    expectIconRows(main, 1);
}

// The switch row draws its state caption ("On" or "Off") on the packaged switch plate, in
// both looks (row chosen or not): the whole caption lies on the plate, never half off it.
// A history line in the second font (yellow) is ringed in dark brown to read on the row.
TEST_P(PanelListsShotTest, TheSwitchCaptionSitsOnItsPlateAndTheYellowLineIsRinged) {
    GameCanvas::isTouch = false;
    const SidePanelPtr main = SidePanel::mainPanel();
    // A single message, so it stands in row 1, right under the switch row. The ring check below
    // relies on that position.
    auto entry = playerRow(7, "Bo", std::string("Bo") + SidePanel::MESSAGE_PART_SEPARATOR +
                                        SidePanel::MESSAGE_PART_SEPARATOR + "Meet me at the bridge!", true);
    entry->altFont = true;
    main->addMessage(entry);
    main->openMessageHistory();
    main->show();
    main->selectedRow = 0;
    paintSettled();
    keep("side-panel-history-switch");
    // The plate's right edge. A plate w wide covers right - w to right, and the caption's centre
    // cx lies 17 pixels left of this edge.
    const int32_t right = main->contentX + main->contentWidth - 5;
    for (const ImagePtr& plate : {SidePanel::switchOnImage, SidePanel::switchOffImage}) {
        ASSERT_TRUE(plate);
        const int32_t w = CanvasGraphics::getImageWidth(plate), h = CanvasGraphics::getImageHeight(plate);
        for (int32_t style : {5, 6}) {
            const GameFontPtr& f = GameFont::slot(style);
            ASSERT_TRUE(f);
            for (const std::string* caption : {&UiText::historyButtonSet, &UiText::historyButtonClear}) {
                // A centred caption of odd width has its spare pixel counted on the right: 31 wide
                // means 15 to the left of cx and 16 to the right. With 17 pixels there, a caption
                // may be at most 34 wide.
                const int32_t cw = f->stringWidth(*caption);
                const int32_t cx = main->contentX + main->contentWidth - 22;
                EXPECT_GE(cx - cw / 2, right - w) << *caption << " in style " << style;
                EXPECT_LE(cx + (cw + 1) / 2, right) << *caption << " in style " << style;
                // Within the row the caption starts at 7 and the plate at 2, so a font 11 high
                // needs a plate of at least 16.
                EXPECT_LE(7 + f->getHeight(), 2 + h) << *caption << " in style " << style << " on a plate " << h
                                                      << " high";
            }
        }
    }
    // The ring: dark brown points along the yellow line, under the sender's name.
    const int32_t rowTop = main->contentY + 24;
    int ring = 0, yellow = 0;
    // The band covers pixels 13 to 22 of the message row, below the sender's name, and starts at
    // column 29, to the right of the icon box.
    for (int y = rowTop + 13; y < rowTop + 23; ++y) {
        for (int x = main->contentX + 29; x < main->contentX + main->contentWidth - 5; ++x) {
            if (at(x, y, 0x532905) == 0x532905) ++ring;
            if (at(x, y, 0xFFFF00) == 0xFFFF00) ++yellow;
        }
    }
    // Some yellow must be found first: it shows that the second font was used, without which the
    // brown count would say nothing about a ring.
    EXPECT_GT(yellow, 0);
    EXPECT_GT(ring, 0);
}

// Runs the tests once with 1 and once with 2, and ends the case names in zoom1 and zoom2.
INSTANTIATE_TEST_SUITE_P(Zooms, PanelListsShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

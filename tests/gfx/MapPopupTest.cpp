/*
 * Checks map popups: where a label's box lands, how a tap becomes a command some ticks later, when
 * a popup is shown, hidden or skipped, and which draw calls its box makes. Popups are registered
 * through MapPopup::addPopup; updateAll then advances countdowns and delays and settles the
 * offscreen flag, while paintAll issues the draws that the recording renderer keeps for
 * comparison. Zoom, map width, camera position, the open dialogue and the player's own character
 * are shared state outside the popup, so each test sets the parts it depends on before it updates
 * or paints. The second fixture drives the box painter directly, without any registered popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackgroundTestSupport.h"
#include "ui/ActionListener.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "screens/TaskGuideArrow.h"

namespace rpg {
namespace {

namespace bg = BackgroundAssets;

// Keeps the id of each performed action in order, so a test can tell both how often a command
// fired and with which id.
struct CountingListener : ActionListener {
    void perform(int32_t actionId, const ObjectPtr&) override { performed.push_back(actionId); }
    std::vector<int32_t> performed;
};

// Engine fonts at zoom 2: every character is 3 logical pixels wide.
class MapPopupTest : public test::BackgroundDrawTest {
protected:
    void SetUp() override {
        BackgroundDrawTest::SetUp();
        CanvasGraphics::zoom = 2;
        GameCanvas::screenWidth = 240;
        GameCanvas::screenHeight = 160;
        GameFont::createFonts();
        TileMap::mapWidth = 50;  // 1200 pixels
    }

    // Registers the popup as well as building it, because updateAll, paintAll and the tap lookup
    // work on the registered popups. The returned pointer is the same object, so a test can change
    // its fields between ticks and read them back.
    std::shared_ptr<MapPopup> popup(const std::string& text, int x, int y) {
        auto p = std::make_shared<MapPopup>(text, x, y);
        MapPopup::addPopup(p);
        return p;
    }

    // Gives the player's own character a record with this task id and step, leaving its texts and
    // lists empty. A null taskRecord stands for having no task, which is a different case from
    // task 0.
    void setTask(int taskId, int step) {
        auto task = std::make_shared<WrappedTextEntry>(taskId, step, "", "", std::vector<std::string>{},
                                                       std::vector<int16_t>{}, 0, std::vector<std::string>{});
        Character::myCharacter()->taskRecord = task;
    }

    // The box the popup would get from the two loops that keep it in the map, stepped.
    static int steppedBoxX(int boxX, int boxWidth, int mapWidth) {
        while (boxX <= 30) boxX += 2;
        while (boxX + boxWidth >= mapWidth - 30) boxX -= 2;
        // The right-hand loop runs last, so on a map too narrow for both margins its limit wins. A
        // box 110 wide starting at 31 on a map 0 wide ends at -141, the first stepped value whose
        // right edge lies below -30.
        return boxX;
    }

    CanvasGraphics g;
};

// Away from both map ends, boxX is x - textWidth / 2 - 1 and boxWidth is textWidth + 10. For nine
// characters at 500 that gives 500 - 30 - 1 = 469 and 60 + 10 = 70.
TEST_F(MapPopupTest, BoxGeometry) {
    struct Case {
        std::string text;
        int x, y;
        int textWidth, boxX, boxY, boxWidth, boxHeight;
        size_t lines;
    } cases[] = {
        // Nine characters get the narrow 60; ten the wide 100. One line: 12 + 13 = 25 -> 30.
        {"Ninechars", 500, 300, 60, 469, 270, 70, 30, 1},
        {"Ten chars!", 500, 300, 100, 449, 270, 110, 30, 1},
        // Characters, not bytes: nine accented letters are nine.
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 500, 300, 60, 469, 270, 70, 30, 1},
        // 48 characters wrap at 90 pixels into two lines: 24 + 13 = 37 -> 40.
        {"a long label that wraps onto two lines in a box", 500, 300, 100, 449, 258, 110, 40, 2},
        // Near the left end the box leans right: 10 - 50 + 55 + 29.
        {"Ten chars!", 10, 300, 100, 44, 270, 110, 30, 1},
        // Just past the lean it is stepped in to keep 30 pixels from the edge.
        {"Ten chars!", 25, 300, 100, 32, 270, 110, 30, 1},
        // Near the right end it leans left, then steps back from the edge.
        {"Ten chars!", 1190, 300, 100, 1058, 270, 110, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.x));
        MapPopup p(c.text, c.x, c.y);
        EXPECT_EQ(p.textWidth, c.textWidth);
        EXPECT_EQ(p.lines.size(), c.lines);
        EXPECT_EQ(p.boxX, c.boxX);
        EXPECT_EQ(p.boxY, c.boxY);
        EXPECT_EQ(p.boxWidth, c.boxWidth);
        EXPECT_EQ(p.boxHeight, c.boxHeight);
        EXPECT_TRUE(p.visible);
    }
}

// Steps of 2 keep the parity of the starting position, so two popups pushed off the same edge can
// end one pixel apart; clamping to one fixed value would fail here for half the positions. The
// maps of 0 and 3 tiles are narrower than the box, which makes the order of the two limits matter.
TEST_F(MapPopupTest, EveryPopupIsKeptInsideTheMapAsTheSteppingLoopsWould) {
    for (int tiles : {0, 3, 50}) {
        TileMap::mapWidth = tiles;
        for (int x = -3000; x <= 3000; x += 7) {
            MapPopup p("Ten chars!", x, 100);
            int expected = x - 51;
            if (x >= 0 && x <= 24) expected = x - 50 + 55 + 29;
            // The lean applies only in the last 24 pixels of the map. At x 1193 on 50 tiles the
            // start is 1193 - 51 - 61 = 1081, which steps down to 1059, where the right edge 1169
            // is the first below 1170.
            if (x >= tiles * 24 - 24 && x <= tiles * 24) expected -= 55 + 6;
            ASSERT_EQ(p.boxX, steppedBoxX(expected, 110, tiles * 24)) << "x " << x << " map " << tiles;
        }
    }
}

// Here the width is measured from the text instead of being one of the fixed 60 or 100: ten
// characters of 3 pixels plus 20 give 50. The shorter first line has no influence.
TEST_F(MapPopupTest, SetLinesTakesTheWidestLine) {
    MapPopup p("", 500, 300);
    p.setLines({"abc", "abcdefghij"}, 500, 300);
    EXPECT_EQ(p.textWidth, 30 + 20);
    EXPECT_EQ(p.boxWidth, 60);
    EXPECT_EQ(p.boxHeight, 40);
    EXPECT_EQ(p.boxY, 300 - 24 - 18);
}

// The tap itself only sets the countdown to 10. Each updateAll takes the popup one tick further,
// and the command is performed when the countdown runs out.
TEST_F(MapPopupTest, ATappedPopupStaysHighlightedForTenTicksAndFiresOnTheTenth) {
    auto listener = std::make_shared<CountingListener>();
    auto p = popup("Ten chars!", 500, 300);
    p->command = std::make_shared<Command>("go", listener, 77, nullptr);
    // The own character near the box centre and a camera that shows y 200 to 360 keep the box at
    // 270 to 300 on screen, so paintAll does not skip it.
    Character::myCharacter()->x = 500;
    GameScreen::cameraY = 200;
    // Outside the box the tap is not taken; on its edge it is.
    EXPECT_FALSE(GameScreen::tapMapPopup(p->boxX - 1, p->boxY));
    ASSERT_TRUE(GameScreen::tapMapPopup(p->boxX + p->boxWidth, p->boxY + p->boxHeight));
    EXPECT_EQ(p->countdown, 10);
    for (int tick = 1; tick <= 10; ++tick) {
        // Painting comes before updating in each round, so the tenth paint still happens with the
        // countdown running and must show the highlight.
        renderer.clear();
        MapPopup::paintAll(g);
        // Highlighted: a white half-transparent box, lifted by the ground offset.
        ASSERT_FALSE(drawn().empty());
        EXPECT_EQ(drawn().front(), "fill " + shown(0xFFFFFF, 0.5f) + " " +
                                       box(2 * 449, 2 * (270 - MapBackground::groundOffsetY), 2 * 110, 2 * 30))
            << "tick " << tick;
        MapPopup::updateAll();
        EXPECT_EQ(listener->performed.size(), tick == 10 ? 1u : 0u) << "tick " << tick;
    }
    renderer.clear();
    MapPopup::paintAll(g);
    EXPECT_EQ(drawn().front(), "fill " + shown(0x000000, 0.5f) + " " + box(898, 516, 220, 60));
    // One more update after the countdown has ended must not perform the command again: one tap,
    // one action.
    MapPopup::updateAll();
    EXPECT_EQ(listener->performed, std::vector<int32_t>{77});
}

// The tap lies well inside the box, so the refusal can only come from the null command. The
// countdown stays at 0, and the popup is not highlighted for a tap it did not take.
TEST_F(MapPopupTest, APopupWithoutACommandDoesNotTakeTheTap) {
    auto p = popup("Ten chars!", 500, 300);
    EXPECT_FALSE(GameScreen::tapMapPopup(p->boxX + 5, p->boxY + 5));
    EXPECT_EQ(p->countdown, 0);
}

TEST_F(MapPopupTest, TheTextIsCentredLineByLine) {
    auto p = popup("a long label that wraps onto two lines in a box", 500, 300);
    Character::myCharacter()->x = 500;
    GameScreen::cameraY = 200;
    MapPopup::updateAll();
    renderer.clear();
    MapPopup::paintAll(g);
    std::vector<platform::RecordedCall> texts;
    for (const auto& call : renderer.draws()) {
        if (call.op == platform::RecordedCall::Op::DrawText) texts.push_back(call);
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, p->lines[0]);
    EXPECT_EQ(texts[1].text, p->lines[1]);
    // Lines are 12 logical pixels apart, recorded as 24 at zoom 2.
    EXPECT_EQ(texts[1].rect.y - texts[0].rect.y, 2 * 12);
}

// Without a task, or on a task other than 0, the popup is offscreen when its centre is more than
// 100 pixels from the own character or when its box misses the view vertically. On task 0 the
// distance is ignored: an own x of 0 is 504 away and the box still counts as visible.
TEST_F(MapPopupTest, OffscreenByDistanceFromTheCharacterOrByTheCameraOnTheFirstTask) {
    auto p = popup("Ten chars!", 500, 300);  // box 449..559 x 270..300, centre 504
    auto own = Character::myCharacter();
    GameScreen::cameraY = 200;
    struct Case {
        int task;  // -1: no task
        int ownX, cameraX, cameraY;
        bool offscreen;
    } cases[] = {
        {-1, 404, 0, 200, false},                          // centre 100 away
        {-1, 403, 0, 200, true},                           // 101 away
        {-1, 500, 0, 301, true},                           // the box wholly above the view
        {-1, 500, 0, 109, true},                           // wholly below: its top 270 > 109 + 160
        {-1, 500, 0, 110, false}, {2, 403, 0, 200, true},  // another task: the distance rule
        {0, 0, 300, 200, false},                           // the first task: only the camera view counts
        {0, 0, 560, 200, true},                            // the box ends left of the camera
        {0, 0, 208, 200, true},                            // it starts right of camera x + 240
        {0, 0, 209, 200, false},
    };
    for (const Case& c : cases) {
        own->taskRecord.reset();
        // The record was reset just before, so a case with task -1 runs with none and does not
        // inherit the task of the previous case.
        if (c.task >= 0) setTask(c.task, 3);
        own->x = c.ownX;
        GameScreen::cameraX = c.cameraX;
        GameScreen::cameraY = c.cameraY;
        MapPopup::updateAll();
        EXPECT_EQ(p->offscreen, c.offscreen)
            << "task " << c.task << " own x " << c.ownX << " camera " << c.cameraX << "," << c.cameraY;
    }
    // Offscreen and hidden popups paint nothing.
    own->taskRecord.reset();
    own->x = 0;
    MapPopup::updateAll();
    renderer.clear();
    MapPopup::paintAll(g);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(MapPopupTest, NothingIsPaintedWhileAnNpcDialogueIsOpenOrWhenHidden) {
    auto p = popup("Ten chars!", 500, 300);
    Character::myCharacter()->x = 500;
    GameScreen::cameraY = 200;
    MapPopup::updateAll();
    NpcDialog::dialogOpen = std::make_shared<NpcDialog>();
    renderer.clear();
    MapPopup::paintAll(g);
    EXPECT_TRUE(drawn().empty());
    // Closing the dialogue first leaves the visible flag as the only reason the second paint draws
    // nothing.
    NpcDialog::dialogOpen.reset();
    p->visible = false;
    MapPopup::paintAll(g);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(MapPopupTest, ADelayedPopupShowsOnItsFiftiethTickWithoutATask) {
    auto p = popup("Ten chars!", 500, 300);
    p->delayed = true;
    p->visible = false;
    for (int tick = 1; tick <= 49; ++tick) {
        // Raised again before each update, so every one of the 49 ticks has to clear it by itself.
        TaskGuideArrow::popupJustShown = true;
        MapPopup::updateAll();
        ASSERT_FALSE(p->visible) << "tick " << tick;
        EXPECT_FALSE(TaskGuideArrow::popupJustShown) << "cleared on every delay tick";
    }
    MapPopup::updateAll();
    EXPECT_TRUE(p->visible);
    EXPECT_TRUE(TaskGuideArrow::popupJustShown);
    EXPECT_EQ(p->delayTicks, 50);
    // Once shown it counts no more.
    MapPopup::updateAll();
    EXPECT_EQ(p->delayTicks, 50);
}

// With task 3 the delay still runs its full length and reveals the popup on the fiftieth update.
TEST_F(MapPopupTest, WithAnotherTaskTheDelayLeavesTheArrowAlone) {
    auto p = popup("Ten chars!", 500, 300);
    p->delayed = true;
    p->visible = false;
    setTask(3, 0);
    TaskGuideArrow::popupJustShown = true;
    for (int tick = 1; tick <= 50; ++tick) MapPopup::updateAll();
    EXPECT_TRUE(p->visible);
    EXPECT_TRUE(TaskGuideArrow::popupJustShown);
}

// On task 0 step 1 shows the popup, steps 0, 2 and 5 hide it, and steps 6 and -1 leave it as it
// was. The delay counter plays no part and stays at 0.
TEST_F(MapPopupTest, OnTheFirstTaskTheStepDecides) {
    auto p = popup("Ten chars!", 500, 300);
    p->delayed = true;
    struct Case {
        int step;
        bool before, after;
    } cases[] = {{0, true, false}, {1, false, true},  {2, true, false},  {5, true, false},
                 {6, true, true},  {6, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        setTask(0, c.step);
        // Where the step forces a result, the flag starts at the opposite value, so a pass means
        // that updateAll changed it.
        p->visible = c.before;
        MapPopup::updateAll();
        EXPECT_EQ(p->visible, c.after) << "step " << c.step;
    }
    EXPECT_EQ(p->delayTicks, 0);
}

// Framed and flat boxes, at zoom 1 with the packaged pieces named.
class PopupBoxTest : public test::BackgroundDrawTest {
protected:
    // The files must exist before loadPopupImages, and the images must be loaded before they can
    // be named. At zoom 1 a 40 x 320 sheet comes down to eight stacked tiles of 10 x 10, and the
    // corner to 7 x 6.
    void SetUp() override {
        BackgroundDrawTest::SetUp();
        for (const char* piece : {bg::POPUP_TILES, bg::POPUP_TILES_LIT}) {
            writePng(std::string("res/x4") + piece + ".png", numbered(40, 320));
        }
        writePng(std::string("res/x4") + bg::POPUP_CORNER + ".png", numbered(28, 24));
        MapPopup::loadPopupImages();
        name(MapPopup::boxTiles, "tiles");
        name(MapPopup::boxTilesHighlighted, "lit");
        name(MapPopup::cornerImage, "corner");
    }

    // Tile draws as "skin row x y".
    std::vector<std::string> tileDraws() {
        std::vector<std::string> out;
        for (const auto& call : renderer.draws()) {
            auto named = names.find(call.texture);
            if (named == names.end()) continue;
            // The source y divided by the tile height of 10 gives the tile's row in its sheet.
            // Draws from textures without a name were skipped above.
            out.push_back(named->second + " " + std::to_string(call.source.y / 10) + " " +
                          std::to_string(int(call.rect.x)) + " " + std::to_string(int(call.rect.y)));
        }
        return out;
    }

    CanvasGraphics g;
};

TEST_F(PopupBoxTest, AFramedBoxTilesItsEdgesAndFillsItsInside) {
    // 35 wide: ceil(15 / 10) = 2 top and bottom edge tiles; 30 high: one side tile each. The
    // second edge tiles (120 to 130) reach into the right corners (125): the corners come last,
    // over them, so the frame's corners stay whole.
    MapPopup::paintBox(g, 100, 50, 35, 30, 0, true);
    EXPECT_EQ(tileDraws(),
              (std::vector<std::string>{"tiles 1 110 50", "tiles 6 110 70", "tiles 1 120 50", "tiles 6 120 70",
                                        "tiles 3 100 60", "tiles 4 125 60", "tiles 0 100 50", "tiles 2 125 50",
                                        "tiles 5 100 70", "tiles 7 125 70"}));
    EXPECT_EQ(drawn().back(), fill(0xFFE5C7, 110, 60, 15, 10));
    renderer.clear();
    // A box of 20 x 20 has room for the four corners only: 20 - 20 leaves no edge tiles, and the
    // inside fill is still issued with size 0. With a framed box, 1 picks the highlighted sheet.
    MapPopup::paintBox(g, 0, 0, 20, 20, 1, true);
    EXPECT_EQ(tileDraws(), (std::vector<std::string>{"lit 0 0 0", "lit 2 10 0", "lit 5 0 10", "lit 7 10 10"}));
    EXPECT_EQ(drawn().back(), fill(0xB7E8B0, 10, 10, 0, 0));
}

TEST_F(PopupBoxTest, AFlatBoxIsTwoCrossedFillsOverBlackWithFourTurnedCorners) {
    // For a flat box the same argument is the fill colour. The white fills start one pixel further
    // in than the black ones, which leaves a black line around the box, and the crossed shape
    // keeps the fills out of the corner areas that the 7 x 6 corner image covers.
    MapPopup::paintBox(g, 10, 20, 50, 40, 0xFFFFFF, false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{fill(0x000000, 16, 20, 37, 40), fill(0x000000, 10, 26, 50, 29),
                                                 fill(0xFFFFFF, 16, 21, 38, 38), fill(0xFFFFFF, 11, 26, 48, 28),
                                                 "corner 10 20 7 6",
                                                 // Mirrored draws run from their far edge: negative sizes.
                                                 "corner 60 20 -7 6", "corner 10 60 7 -6", "corner 60 60 -7 -6"}));
}

}  // namespace
}  // namespace rpg

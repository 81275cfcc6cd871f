/*
 * Drives the static state of TaskGuideArrow by hand and checks where the guide hand ends up. The
 * tests set a task, a map and the panel, menu or camera, then run updateTarget for the choice of
 * point, update for the tap animation and its floating hint, or paint and paintEdgeMarker for the
 * drawing. Results are read back from the static fields or from the draws the recording renderer
 * kept. Since that state is static, it carries over from one tick to the next, and several checks
 * depend on the tick before them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "text/UiText.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Waypoint.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "screens/TaskGuideArrow.h"
#include "support/TestFixture.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

using A = TaskGuideArrow;

// A 400 x 300 world with one NPC and one monster at known places, so that the expected points
// below can be worked out from the numbers in SetUp.
class TaskGuideArrowTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        GameFont::createFonts();  // the task record wraps its texts
        useScreen(400, 300);
        GameScreen::screenWidth = 400;
        GameScreen::screenHeight = 300;
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        // Task 2's first point comes from this command: the same x and 13 below its y, (180, 283).
        screen->centreCommand->x = 180;
        screen->centreCommand->y = 270;
        // The potion point lies 5 right of and 13 below this corner: (10, 200) gives (15, 213).
        GameScreen::potionButtonX = 10;
        GameScreen::potionButtonY = 200;
        own = Character::myCharacter();
        own->mp = 10;
        own->x = 200;
        own->y = 150;
        // The panel's points derive from this box. The middle of the content is 20 + 160 / 2 =
        // 100, ten above its bottom is 40 + 200 - 10 = 230, and the close command at (150, 5) is
        // pointed at 5 further in, (155, 10).
        SidePanel& p = *SidePanel::mainPanel();
        p.contentX = 20;
        p.contentY = 40;
        p.contentWidth = 160;
        p.contentHeight = 200;
        p.tabBarX = 30;
        p.closeCommand = std::make_shared<Command>("x", 0, 150, 5);
        GameCanvas::menu = Menu::create();
        // The task's NPC (template 7) on the map, and a monster.
        GameScreen::taskStepNpcIds = {7, 7, 7, 7, 7, 7};
        // The step's map equals the current map here, so a step leads to its target on this map. A
        // test that changes mapId alone makes the step belong elsewhere.
        GameScreen::taskStepMapIds = {1, 1, 1, 1, 1, 1};
        TileMap::mapId = 1;
        npc = std::make_shared<Npc>(-1, Character::STATE_STAND, 300, 100, 7, 0);
        npc->npcTemplate = std::make_shared<NpcTemplate>(7, std::nullopt, 0, 0, 0);
        GameScreen::npcs.addElement(npc);
        monster = std::make_shared<Monster>();
        monster->x = 250;
        monster->y = 120;
        monster->monsterState = 2;
        GameScreen::monsters.addElement(monster);
    }

    // Gives the character a task record with this id and step, the two values the tests vary to
    // choose a row of the guide. SetUp does not call it, so a test that never does runs without a
    // task.
    void task(int id, int step) {
        own->taskRecord = std::make_shared<WrappedTextEntry>(id, step, "t", "x", std::vector<std::string>{},
                                                             std::vector<int16_t>{}, 0, std::vector<std::string>{});
    }
    // The defaulted comparison takes in the four flags as well as the coordinates, so a right
    // position with a wrong flag still fails.
    struct Point {
        int x, y;
        bool world, visible, edge, mirrored;
        bool operator==(const Point&) const = default;
    };
    // Snapshot of the hand's static fields after a tick. arrowMirrored is a number there, and 1
    // counts as mirrored.
    static Point point() {
        return {A::arrowX, A::arrowY, A::arrowInWorld, A::arrowVisible, A::arrowEdgeHint, A::arrowMirrored == 1};
    }
    // Two targets: a fresh point each tick makes "unchanged" visible as the marker value.
    static void markPoint() {
        // The flags are left alone, so a row that expects them on after a row that switched them
        // off, as task 2 step 2 does after step 1, proves that updateTarget set them itself.
        A::arrowX = -7;
        A::arrowY = -7;
    }

    std::shared_ptr<GameScreen> screen;
    CharacterPtr own;
    NpcPtr npc;
    MonsterPtr monster;
};

// A visible map label whose box is 40 wide. The hand points at the middle of the box and 30 below
// its top, so label(100, 60) is expected at (100 + 40 / 2, 60 + 30) = (120, 90).
std::shared_ptr<MapPopup> label(int x, int y) {
    auto popup = std::make_shared<MapPopup>("Exit", x, y);
    popup->boxX = x;
    popup->boxY = y;
    popup->boxWidth = 40;
    popup->visible = true;
    popup->offscreen = false;
    return popup;
}

TEST_F(TaskGuideArrowTest, EveryRowOfTheTaskTableChoosesItsPoint) {
    GameCanvas::isTouch = true;
    auto wp = std::make_shared<Waypoint>(500, 260, 560, 300, false, false);
    TileMap::waypoints.addElement(wp);
    MapPopup::popups.addElement(label(100, 60));
    MapPopup::popups.addElement(label(220, 80));
    SidePanel& p = *SidePanel::mainPanel();
    struct Row {
        int task, step;
        bool panelOpen;
        int tab;
        bool menu;
        Point want;
        const char* name;
    };
    // The marker coordinates stay but the flags go on: the tick found the task valid and chose no
    // new point. In "off" below, the flags are cleared too.
    const Point unchanged{-7, -7, false, true, true, false};
    const Point off{-7, -7, false, false, false, false};
    const Point atNpc{300, 100, true, true, true, false};
    const std::vector<Row> rows = {
        {0, 0, false, 0, false, {400, 300, true, true, true, false}, "task 0 step 0: the first waypoint"},
        {0, 1, false, 0, false, {120, 90, true, true, true, false}, "task 0 step 1: label 0"},
        {0, 2, false, 0, false, atNpc, "task 0 step 2: the NPC"},
        {0, 5, false, 0, false, atNpc, "task 0 step 5: the NPC"},
        {0, 3, false, 0, false, atNpc, "task 0 step 3, panel closed: the NPC"},
        {0, 3, true, 0, false, {100, 60, false, true, true, false}, "task 0 step 3, tab 0"},
        {0, 3, true, 1, false, {40, 65, false, true, true, false}, "task 0 step 3, tab 1"},
        {0, 3, true, 2, false, unchanged, "task 0 step 3, tab 2"},
        {0, 4, true, 0, false, {155, 10, false, true, true, false}, "task 0 step 4, panel open: close"},
        {0, 4, false, 0, false, atNpc, "task 0 step 4, panel and menu closed: the NPC"},
        {0, 4, false, 0, true, {200, 280, false, true, true, false}, "task 0 step 4, menu open"},
        {0, 6, false, 0, false, unchanged, "task 0 other step"},
        {1, 0, false, 0, false, {-7, -7, false, true, true, false}, "task 1 step 0 off a guide map: marks a monster"},
        {1, 1, false, 0, false, {240, 110, true, true, true, false}, "task 1 step 1 off a guide map: label 1"},
        {1, 2, false, 0, false, unchanged, "task 1 other step"},
        {2, 1, false, 0, false, off, "task 2 step 1: off"},
        {2, 2, false, 0, false, unchanged, "task 2 step 2: unchanged"},
        {3, 1, false, 0, false, off, "task 3 other step: off"},
        {5, 0, false, 0, false, off, "another task: off"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The mark outlives a tick, and a marked monster becomes the target on the next one.
        // Clearing it lets the row for task 1 step 0 show its first tick, which marks the monster
        // and leaves the point at -7.
        monster->guideMark = false;
        task(row.task, row.step);
        p.isShown = row.panelOpen;
        p.tabIndex = row.tab;
        GameCanvas::menu->isOpen = row.menu;
        markPoint();
        A::updateTarget();
        Point got = point();
        // The menu hides the hand for tasks above 0 only; task 0 keeps it.
        EXPECT_EQ(got, row.want);
    }
    // Task 1 step 0 marked the monster: the next tick points at it.
    task(1, 0);
    p.isShown = false;
    GameCanvas::menu->isOpen = false;
    // The loop cleared the mark, so the first tick sets it and the second one points, 5 below the
    // monster's y: 120 + 5 = 125.
    A::updateTarget();
    A::updateTarget();
    EXPECT_EQ(point(), (Point{250, 125, true, true, true, false}));
}

TEST_F(TaskGuideArrowTest, TasksTwoAndThreeGoThroughThePanelThenHuntAndThePotionWinsWithoutMp) {
    SidePanel& p = *SidePanel::mainPanel();
    TileMap::mapId = TileMap::GUIDE_MAPS[0];
    // One entry is enough, as the tasks of this test stay at step 0. It names the current map, so
    // the guide does not lead to another map first.
    GameScreen::taskStepMapIds = {int16_t(TileMap::GUIDE_MAPS[0])};
    task(2, 0);
    A::updateTarget();
    EXPECT_EQ(point(), (Point{180, 283, false, true, true, true})) << "the menu button first";
    p.isShown = true;
    p.tabIndex = 0;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{100, 230, false, true, true, false})) << "the task list, 10 above the bottom";
    p.tabIndex = 2;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{40, 65, false, true, true, false})) << "the tasks tab";
    // Setting the flag moves the hand on to the close button although the tab has not changed, so
    // the flag decides here and not the tab index.
    A::taskPanelSeen = true;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{155, 10, false, true, true, false})) << "then the close button";
    p.isShown = false;
    // Two ticks again: one to mark the monster and one to point at it.
    A::updateTarget();
    A::updateTarget();
    EXPECT_EQ(point(), (Point{250, 125, true, true, true, false})) << "then the hunt";
    EXPECT_TRUE(A::panelStepDone);
    p.isShown = true;
    A::updateTarget();
    EXPECT_FALSE(A::arrowVisible) << "past the list the hand hides while the panel is open";

    // Task 3: the list, then the hunt; with 0 MP the potion button whatever the step chose.
    p.isShown = true;
    // The panel is still open on tab 2 and task 2's flags are still set. The hand shows all the
    // same, because task 3 goes by its own flag, taskPanelSeen3.
    task(3, 0);
    A::updateTarget();
    EXPECT_EQ(point(), (Point{120, 65, false, true, true, false}));
    // Without MP the potion button replaces the chosen point, first with the panel open and then,
    // below, with it closed and the list already seen.
    own->mp = 0;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{15, 213, false, true, true, false}));
    p.isShown = false;
    A::taskPanelSeen3 = true;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{15, 213, false, true, true, false}));
}

// Map 1 from SetUp stands for a map outside GUIDE_MAPS. There a single tick both counts the panel
// as seen and marks the monster, with no walk through the panel.
TEST_F(TaskGuideArrowTest, TaskTwoOffAGuideMapHuntsAtOnceAndAnItemOfTheTaskComesFirst) {
    task(2, 0);
    A::updateTarget();
    EXPECT_TRUE(A::taskPanelSeen);
    EXPECT_TRUE(monster->guideMark);
    // The item carries the character's own id and the task's template. It wins although the
    // monster is already marked, and the point is again 5 below the target's y: 140 + 5 = 145.
    auto item = std::make_shared<MapItem>(own->charId, 1, A::TASK_ITEM_TEMPLATE, 260, 140, 0);
    item->itemTemplate = std::make_shared<ItemTemplate>();
    item->itemTemplate->templateId = A::TASK_ITEM_TEMPLATE;
    GameScreen::mapItems.addElement(item);
    A::updateTarget();
    EXPECT_EQ(point(), (Point{260, 145, true, true, true, false}));
    EXPECT_TRUE(A::arrowHint);
    // On another map than the step's: the first label.
    GameScreen::mapItems.removeAllElements();
    MapPopup::popups.addElement(label(60, 40));
    // The step's map stays 1, so the hand now leads to the label: (60 + 20, 40 + 30) = (80, 70).
    TileMap::mapId = 2;
    GameCanvas::isTouch = true;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{80, 70, true, true, true, false}));
    // A step the server's tables do not hold gives no point, never a read outside them.
    GameScreen::taskStepMapIds.clear();
    A::updateTarget();
    EXPECT_FALSE(A::arrowVisible);
    EXPECT_FALSE(A::arrowEdgeHint);
}

TEST_F(TaskGuideArrowTest, WithoutATaskOrOffTheGameScreenNothingShows) {
    // Both flags start as true, so finding them false shows that the tick cleared them and not
    // that they were never set.
    A::arrowVisible = A::arrowEdgeHint = true;
    A::updateTarget();
    EXPECT_FALSE(A::arrowVisible);
    EXPECT_FALSE(A::arrowEdgeHint);
    renderer.clear();
    A::paint(*g);
    EXPECT_TRUE(renderer.draws().empty());
    // A dead character during tasks 0 to 3: the bottom middle.
    task(1, 0);
    // Death overrides the step's own target. The point is half the width and 15 above the bottom
    // edge: (400 / 2, 300 - 15) = (200, 285).
    own->actionState = Character::STATE_DEAD;
    A::updateTarget();
    EXPECT_EQ(point(), (Point{200, 285, false, true, true, false}));
    own->actionState = Character::STATE_STAND;
    // The task record is still there, so the missing current screen alone hides the hand.
    GameCanvas::currentScreen.reset();
    A::updateTarget();
    EXPECT_FALSE(A::arrowVisible);
}

TEST_F(TaskGuideArrowTest, TaskNineLeadsByTheEdgeMarkerOnlyToALabelAtTheTop) {
    task(9, 2);
    // A box y of 25 is just past the limit and 24 is just within it. The second label is found
    // although the first one in the list does not qualify, and its point is (600 + 20, 24 + 30),
    // marked at the edge without showing the hand.
    MapPopup::popups.addElement(label(100, 25));
    A::updateTarget();
    EXPECT_FALSE(A::arrowVisible);
    EXPECT_FALSE(A::arrowEdgeHint) << "a label at box y 25 shows nothing";
    MapPopup::popups.addElement(label(600, 24));
    A::updateTarget();
    EXPECT_EQ(point(), (Point{620, 54, true, false, true, false}));
}

// Sets the point and flags directly and calls paintEdgeMarker alone, since updateTarget would
// choose its own target.
TEST_F(TaskGuideArrowTest, TheEdgeMarkerTakesTheSideOfTheTargetAndBlinks) {
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    A::arrowEdgeHint = true;
    A::arrowInWorld = true;
    GameScreen::imgArrow = Image::createImage(13, 16);
    struct Case {
        int x, y;
        float cx, cy;
        const char* name;
    };
    // Own character at (200, 150); touch is off: the side markers stand at height 150 + 30.
    const std::vector<Case> cases = {
        {200, -200, 200, 10, "above"}, {200, 450, 200, 290, "below"},
        {-300, 150, 10, 180, "left"},  {900, 150, 390, 180, "right"},
    };
    // Each target lies outside the 400 x 300 view on one side, and the marker's centre is expected
    // 10 inside that edge, as in 400 - 10 = 390 on the right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        A::arrowX = c.x;
        A::arrowY = c.y;
        int shown = 0;
        for (int tick = 0; tick < 10; ++tick) {
            GameCanvas::tickCount = 100 + tick;
            renderer.clear();
            A::paintEdgeMarker(*g);
            const auto draws = renderer.draws();
            if (draws.empty()) continue;
            // With tick counts 100 to 109 this check pins the marker to the second half of the
            // ten, and the count after the loop proves that none of those five ticks is missed.
            EXPECT_GE(tick, 5);
            ++shown;
            ASSERT_EQ(draws.size(), 1u);
            const auto& r = draws[0].rect;
            // The centre is compared with a tolerance of one pixel, because a 13 pixel side has
            // its middle on a half pixel.
            EXPECT_NEAR(r.x + r.w / 2, c.cx, 1.0f);
            EXPECT_NEAR(r.y + r.h / 2, c.cy, 1.0f);
        }
        EXPECT_EQ(shown, 5) << "ticks 5 to 9 of every 10";
    }
    // Inside the view: no marker.
    A::arrowX = 200;
    A::arrowY = 100;
    // Tick 105 falls in the half in which the marker would be drawn, so an empty list is due to
    // the position and not to the blinking.
    GameCanvas::tickCount = 105;
    renderer.clear();
    A::paintEdgeMarker(*g);
    EXPECT_TRUE(renderer.draws().empty());
}

// Runs the idle wait and then one whole tap for the short and the long form, plain and mirrored.
// The tap moves arrowX and arrowY themselves, so the point must be back at (100, 100) when the tap
// ends; otherwise it would drift with each one.
TEST_F(TaskGuideArrowTest, BothTapFormsReturnThePointAndTheLongOneFloatsTheHint) {
    GameCanvas::isTouch = true;
    for (const bool hint : {false, true}) {
        for (const int mirrored : {0, 1}) {
            SCOPED_TRACE(std::string(hint ? "long" : "short") + (mirrored ? " mirrored" : ""));
            A::arrowX = 100;
            A::arrowY = 100;
            A::arrowHint = hint;
            A::arrowMirrored = mirrored;
            A::arrowTapping = false;
            A::arrowTicks = 0;
            for (int t = 0; t < A::IDLE_TICKS; ++t) {
                // updateTarget would refresh the point; only the animation runs here.
                A::arrowHint = hint;
                A::update();
            }
            ASSERT_TRUE(A::arrowTapping || A::arrowTicks == 0);
            std::vector<int> xs;
            // The length of one tap in ticks, after which arrowTapping must be false again.
            const int steps = hint ? 10 : 4;
            for (int t = 0; t < steps; ++t) {
                A::arrowHint = hint;
                A::update();
                xs.push_back(A::arrowX);
            }
            EXPECT_FALSE(A::arrowTapping);
            EXPECT_EQ(A::arrowX, 100);
            EXPECT_EQ(A::arrowY, 100);
            EXPECT_EQ(xs[1], mirrored ? 96 : 104) << "the second tick presses toward the point's side";
        }
    }
    // A travel of -1 marks a free slot among the floating texts, so any other value in slot 0
    // means a hint was started.
    EXPECT_NE(GameScreen::floatTextTravel[0], -1) << "the long form's hint floats";
}

TEST_F(TaskGuideArrowTest, TheFloatingHintSaysTapOnAPhoneAndClickInADesktopWindow) {
    GameCanvas::isTouch = true;
    // The flag is static and shared with other tests, so it is put back at the end. The check in
    // the loop is an EXPECT, which lets the test run on to that line after a mismatch.
    const bool wasPC = Main::isPC;
    for (const bool pc : {false, true}) {
        SCOPED_TRACE(pc ? "desktop" : "phone");
        Main::isPC = pc;
        GameScreen::floatTextStrings.fill("");
        // A tap already under way at tick 1 floats its hint on the next update, which spares the
        // wait of IDLE_TICKS.
        A::arrowHint = true;
        A::arrowTapping = true;
        A::arrowTicks = 1;
        A::update();
        EXPECT_EQ(GameScreen::floatTextStrings[0], pc ? UiText::guideArrowClickText : UiText::guideArrowText);
    }
    Main::isPC = wasPC;
}

TEST_F(TaskGuideArrowTest, TheFloatingHintKeepsOffTheHudButtons) {
    GameCanvas::isTouch = true;
    UiText::setLanguage(0);
    // A desktop's bottom right: the potion button with the two round assist buttons left of it.
    GameScreen::potionButtonX = 355;
    GameScreen::potionButtonY = 255;
    // Read after the potion button has been moved. The overlap test below uses a box as x, y,
    // width and height.
    const std::vector<std::array<int32_t, 4>> buttons = GameScreen::hudButtonBoxes();
    struct Case {
        int x, y;
        bool inWorld;
        int cameraX, cameraY;
        const char* name;
    };
    const Case cases[] = {{295, 240, true, 0, 0, "a slime right above the first assist button"},
                          {215, 200, true, 100, 0, "the same spot on screen with the camera moved"},
                          {340, 245, true, 0, 0, "between the second assist button and the potion button"},
                          {360, 268, false, 0, 0, "the potion button itself, a point on the screen"},
                          {100, 120, true, 0, 0, "open ground far from every button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::cameraX = c.cameraX;
        GameScreen::cameraY = c.cameraY;
        // Frees the slots, so that this case's hint goes into slot 0 and no hint of an earlier
        // case is measured.
        GameScreen::floatTextTravel.fill(-1);
        A::arrowX = c.x;
        A::arrowY = c.y;
        A::arrowInWorld = c.inWorld;
        A::arrowHint = true;
        A::arrowTapping = true;
        A::arrowTicks = 1;
        A::update();
        ASSERT_NE(GameScreen::floatTextTravel[0], -1);
        const std::string& hint = GameScreen::floatTextStrings[0];
        const int w = GameFont::font28->stringWidth(hint), h = GameFont::font28->getHeight();
        ASSERT_GT(w, 40) << hint;
        // The hint on screen, from where it starts to where it stops 15 pixels lower.
        const int left = GameScreen::floatTextX[0] - GameScreen::cameraX - w / 2;
        const int top = GameScreen::floatTextY[0] - GameScreen::cameraY;
        EXPECT_EQ(top, (c.inWorld ? c.y - c.cameraY : c.y) + 10) << "it starts under the point and sinks";
        EXPECT_GE(left, 0);
        EXPECT_LE(left + w, 400);
        for (const auto& b : buttons) {
            // Two boxes overlap when they do so on both axes. The comparisons are strict, so
            // touching edges pass, and the added 15 covers the whole way the hint sinks.
            const bool covers = left < b[0] + b[2] && b[0] < left + w && top < b[1] + b[3] && b[1] < top + h + 15;
            EXPECT_FALSE(covers) << "hint " << left << "," << top << " " << w << "x" << h << " over the button at "
                                 << b[0] << "," << b[1];
        }
        // Picks the case whose name begins with "open". The other hints may be shifted sideways,
        // but this one has no reason to move.
        if (std::string(c.name).rfind("open", 0) == 0) {
            EXPECT_EQ(GameScreen::floatTextX[0], c.x) << "with nothing under it the hint is centred on the point";
        }
    }
}

// While the letter game runs its row of buttons stands at the bottom's centre: a hint for a
// point just above it floats beside the row, not over its letters.
TEST_F(TaskGuideArrowTest, TheFloatingHintKeepsOffTheLetterGamesRow) {
    GameCanvas::isTouch = true;
    UiText::setLanguage(0);
    GameScreen::cameraX = GameScreen::cameraY = 0;
    GameScreen::letterCellWidth = 40;
    screen->challengeLetters = "SLIME";
    screen->letterChallengeMonster = std::make_shared<Monster>();
    // Five letters of 40 make a row 200 wide, from x 100 to 300, with its top at 255. A hint
    // centred on the point (200, 240) would start at y 250 and run into it.
    const int rowLeft = (400 - 5 * 40) / 2, rowRight = rowLeft + 5 * 40, rowTop = 300 - 45;
    GameScreen::floatTextTravel.fill(-1);
    A::arrowX = 200;
    A::arrowY = 240;
    A::arrowInWorld = true;
    A::arrowHint = true;
    A::arrowTapping = true;
    A::arrowTicks = 1;
    A::update();
    // Ends the letter game on the shared screen before the first ASSERT, which could leave the
    // test early with the game still running.
    screen->letterChallengeMonster.reset();
    ASSERT_NE(GameScreen::floatTextTravel[0], -1);
    const std::string& hint = GameScreen::floatTextStrings[0];
    const int w = GameFont::font28->stringWidth(hint), h = GameFont::font28->getHeight();
    const int left = GameScreen::floatTextX[0] - w / 2, top = GameScreen::floatTextY[0];
    const bool covers = left < rowRight && rowLeft < left + w && top < 300 && rowTop < top + h + 15;
    EXPECT_FALSE(covers) << "hint " << left << "," << top << " " << w << "x" << h << " over the letter row";
}

TEST_F(TaskGuideArrowTest, ThePointerFollowsTheCameraOnlyForWorldPoints) {
    task(0, 2);
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 20;
    SidePanel::pointerImage = Image::createImage(16, 16);
    A::updateTarget();
    renderer.clear();
    A::paint(*g);
    const auto draws = renderer.draws();
    ASSERT_FALSE(draws.empty());
    // The NPC at (300, 100): the hand's top-left at (285, 100) less the camera.
    EXPECT_FLOAT_EQ(draws.back().rect.x, 185);
    EXPECT_FLOAT_EQ(draws.back().rect.y, 80);
    EXPECT_EQ(GameScreen::guideNpcKind, 7);
    // A window open over the world hides the hand: it would point through the window.
    ExtraFeatureWindow::shown = true;
    renderer.clear();
    A::paint(*g);
    EXPECT_TRUE(renderer.draws().empty());
    // The flag is static, so it is cleared again for the tests that follow.
    ExtraFeatureWindow::shown = false;
}

}  // namespace
}  // namespace rpg

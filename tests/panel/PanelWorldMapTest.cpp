#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/TaskGuideArrow.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

using platform::RecordedCall;

constexpr int ZOOM = 2;
constexpr int16_t HEAD_PART = 7;
constexpr int16_t HEAD_ICON = 4321;
constexpr int KEY_UP = 21, KEY_DOWN = 22, KEY_LEFT = 23, KEY_RIGHT = 24;

// The world map of the main panel at zoom 2 on the recording renderer, key layout, with
// the own head, the flag, the hand and the arrow as images of their own sizes.
class PanelWorldMapTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = ZOOM;
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = false;
        GameCanvas::tickCount = 1;
        head = Image::createImage(10 * ZOOM, 10 * ZOOM);
        SmallImageStore::setImage(HEAD_ICON, head);
        Character::headIcons = {HEAD_PART};
        Character::headIconIds = {HEAD_ICON};
        Character::myCharacter()->headPart = HEAD_PART;
        MapItem::taskMarkImage = Image::createImage(12 * ZOOM, 14 * ZOOM);
        SidePanel::pointerImage = Image::createImage(15 * ZOOM, 16 * ZOOM);
        SidePanel::arrowImage = Image::createImage(9 * ZOOM, 6 * ZOOM);
        TileMap::mapNames.clear();
        for (int id = 0; id < 50; ++id) TileMap::mapNames.push_back("Map " + std::to_string(id));
        TileMap::worldRegion = 0;
        TileMap::mapId = 24;
        TileMap::mapName = "Crossroads";
        panel = SidePanel::mainPanel();
        SidePanel::setMainTabsForTask(5);
        panel->openMainPanel();
        panel->show();
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->update();
    }
    void TearDown() override {
        GameCanvas::clearKeysHeld();
        RecordingTest::TearDown();
    }

    // The own task at a step whose map is `mapId`.
    static void taskOnMap(int taskId, int step, int mapId) {
        Character::myCharacter()->taskRecord = std::make_shared<WrappedTextEntry>(
            taskId, step, "t", "x", std::vector<std::string>{"a", "b"}, std::vector<int16_t>{-1, -1}, 0,
            std::vector<std::string>{});
        GameScreen::taskStepMapIds = {int16_t(mapId), int16_t(mapId)};
    }

    // Opens the map and runs its keys once (which keeps the view within the picture).
    void open() {
        panel->openWorldMap();
        panel->moveWorldMapCursor();
    }
    std::vector<RecordedCall> paint() {
        renderer.clear();
        panel->paintWorldMap(*g);
        return renderer.calls();
    }
    // The logical centres of the draws of one image.
    static std::vector<std::pair<float, float>> centres(const std::vector<RecordedCall>& calls, const ImagePtr& image) {
        std::vector<std::pair<float, float>> out;
        for (const RecordedCall& c : calls) {
            if (c.op == RecordedCall::Op::DrawTexture && c.texture == image->texture()) {
                out.push_back({(c.rect.x + c.rect.w / 2) / ZOOM, (c.rect.y + c.rect.h / 2) / ZOOM});
            }
        }
        return out;
    }
    static std::vector<RecordedCall> textsOf(const std::vector<RecordedCall>& calls, const std::string& text) {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls) {
            if (c.op == RecordedCall::Op::DrawText && c.text == text) out.push_back(c);
        }
        return out;
    }
    void hold(int key, int ticks) {
        GameCanvas::keysHeld[size_t(key)] = true;
        for (int i = 0; i < ticks; ++i) panel->moveWorldMapCursor();
        GameCanvas::keysHeld[size_t(key)] = false;
    }

    SidePanelPtr panel;
    ImagePtr head;
};

TEST_F(PanelWorldMapTest, MapTwentyFourOfRegionZeroDrawsTheHeadOnItsPointAndCentresTheView) {
    open();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_WORLD_MAP);
    EXPECT_EQ(panel->slideOffset, 0);
    EXPECT_EQ(panel->tabNames, panel->tabNameTable[SidePanel::CONTENT_WORLD_MAP]);
    // The view centres on (61, 88) and is then kept within the picture: here at its corner.
    EXPECT_EQ(panel->worldMapScrollX, 0);
    EXPECT_EQ(panel->worldMapScrollY, 0);
    EXPECT_EQ(panel->mapCursorX, panel->contentX + 61);
    EXPECT_EQ(panel->mapCursorY, panel->contentY + 93);
    const auto calls = paint();
    const auto heads = centres(calls, head);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0], std::make_pair(float(panel->contentX + 61), float(panel->contentY + 93)));
    // Its name 12 px above the point, centred.
    const auto names = textsOf(calls, "Crossroads");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back().style.align, platform::TextAlign::Centre);

    // On a short screen the view centres on the point as far as the picture lets it.
    useScreen(400, 200);
    panel->openMainPanel();
    open();
    EXPECT_EQ(panel->worldMapScrollY, 88 - panel->contentHeight / 2);
    EXPECT_EQ(panel->worldMapMaxY, 220 - panel->contentHeight);
}

TEST_F(PanelWorldMapTest, TheFlagBlinksOnTheTaskMapOrTheFifthPointWithArrowsTowardsIt) {
    const struct Case {
        const char* name;
        int screenHeight;
        int ownMap;
        int taskMap;
        // The flag's point on the picture, or none.
        int flagX, flagY;
        std::vector<std::pair<float, float>> arrows;
    } cases[] = {
        {"the task map in view", 300, 24, 1, 105, 48, {}},
        {"a task map of another region: the fifth point", 300, 24, 7, 61, 88, {}},
        // The view is at its right end (78): the flag lies left of it.
        // An arrow turned to point left or right is anchored by the region's own 9 x 6.
        {"far right, a task map of another region: the left arrow to the fifth point", 300, 30, 7, 61, 88,
         {{2 + 5 + 4.5f, 80 + 102 - 4 + 3}}},
        // A short list area, the view low on the picture: the flag is above it too.
        {"far right and low, a task map of region 2: left and up", 200, 29, 14, 61, 88,
         {{2 + 5 + 4.5f, 80 + 52 - 4 + 3}, {2 + 86, 80 + 5 + 3}}},
        // The view at the left top, a flag low at the right.
        {"left and high: right and down", 200, 21, 29, 220, 167,
         {{2 + 172 - 5 - 4.5f, 80 + 52 - 4 + 3}, {2 + 86, 80 + 104 - 5 - 3}}},
        {"no task: no flag", 300, 24, -1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(400, c.screenHeight);
        panel->openMainPanel();
        TileMap::mapId = c.ownMap;
        if (c.taskMap == -1) {
            Character::myCharacter()->taskRecord.reset();
        } else {
            taskOnMap(5, 0, c.taskMap);
        }
        open();
        for (int tick : {1, 2, 3, 4}) {
            GameCanvas::tickCount = tick;
            const auto calls = paint();
            const auto flags = centres(calls, MapItem::taskMarkImage);
            // A flag out of view (the arrows point to it) is clipped away.
            if (c.flagX == -1 || tick % 4 == 0 || !c.arrows.empty()) {
                EXPECT_TRUE(flags.empty()) << tick;
            } else {
                ASSERT_EQ(flags.size(), 1u) << tick;
                EXPECT_EQ(flags[0], std::make_pair(float(panel->contentX + c.flagX - panel->worldMapScrollX),
                                                   float(panel->contentY + c.flagY - panel->worldMapScrollY)));
            }
            EXPECT_EQ(centres(calls, SidePanel::arrowImage), c.arrows) << tick;
        }
    }
}

TEST_F(PanelWorldMapTest, TheCursorAndTheViewStayOnThePicture) {
    useScreen(400, 200);
    panel->openMainPanel();
    open();
    hold(KEY_LEFT, 100);
    EXPECT_EQ(panel->mapCursorX, 16);
    EXPECT_EQ(panel->worldMapScrollX, 0);
    hold(KEY_RIGHT, 100);
    EXPECT_EQ(panel->mapCursorX, 250);
    EXPECT_EQ(panel->worldMapScrollX, panel->worldMapMaxX);
    hold(KEY_UP, 100);
    EXPECT_EQ(panel->mapCursorY, panel->contentY);
    EXPECT_EQ(panel->worldMapScrollY, 0);
    hold(KEY_DOWN, 100);
    EXPECT_EQ(panel->mapCursorY, panel->contentY + 200);
    EXPECT_EQ(panel->worldMapScrollY, panel->worldMapMaxY);
    // One step from the top: the view follows the cursor.
    hold(KEY_UP, 1);
    EXPECT_EQ(panel->mapCursorY, panel->contentY + 195);
    EXPECT_EQ(panel->worldMapScrollY, std::min(195 - panel->contentHeight / 2, panel->worldMapMaxY));

    // A drag moves the view by the pointer's way, within the picture.
    GameCanvas::pointerDown = true;
    GameCanvas::pressX = 100;
    GameCanvas::pressY = 100;
    GameCanvas::pointerX = 60;
    GameCanvas::pointerY = 100;
    panel->worldMapScrollX = 10;
    panel->moveWorldMapCursor();
    EXPECT_TRUE(panel->isDragging);
    EXPECT_TRUE(panel->isMapDragging);
    EXPECT_EQ(panel->worldMapScrollX, 50);
    GameCanvas::pointerX = -500;
    panel->moveWorldMapCursor();
    EXPECT_EQ(panel->worldMapScrollX, panel->worldMapMaxX);
    // The release: the drag is over, the tap point kept in picture coordinates.
    GameCanvas::pointerDown = false;
    GameCanvas::pointerUp = GameCanvas::pointerTapped = true;
    GameCanvas::pointerX = 40;
    GameCanvas::pointerY = 120;
    panel->moveWorldMapCursor();
    EXPECT_FALSE(panel->isMapDragging);
    EXPECT_FALSE(panel->isDragging);
    EXPECT_EQ(panel->tapMapX, 40 + panel->worldMapScrollX);
    EXPECT_EQ(panel->tapMapY, 120 + panel->worldMapScrollY);
}

TEST_F(PanelWorldMapTest, AnAreaAsLargeAsThePictureDoesNotScroll) {
    SidePanel::basePanelWidth = 254;
    useScreen(600, 316);
    panel->openMainPanel();
    ASSERT_EQ(panel->contentWidth, 250);
    ASSERT_EQ(panel->contentHeight, 220);
    TileMap::mapId = 30;
    open();
    EXPECT_EQ(panel->worldMapMaxX, 0);
    EXPECT_EQ(panel->worldMapMaxY, 0);
    for (int key : {KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_UP}) {
        hold(key, 30);
        EXPECT_EQ(panel->worldMapScrollX, 0);
        EXPECT_EQ(panel->worldMapScrollY, 0);
    }
}

TEST_F(PanelWorldMapTest, TheNameUnderTheCursorIsAlignedByItsPlaceOnThePicture) {
    const struct Case {
        int mapId;
        platform::TextAlign align;
    } cases[] = {
        {42, platform::TextAlign::Left},     // at x 10: c = 12
        {24, platform::TextAlign::Centre},   // at x 61
        {30, platform::TextAlign::Right},    // at x 233
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        panel->openMainPanel();
        TileMap::mapId = c.mapId;
        open();
        // The cursor stands 5 px below the point: within its square.
        const auto calls = paint();
        const auto names = textsOf(calls, "Map " + std::to_string(c.mapId));
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back().style.align, c.align);
        // The own map's name over the head follows the same sides (its own thresholds).
        const auto own = textsOf(calls, "Crossroads");
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(own.back().style.align, c.align);
        ASSERT_EQ(centres(calls, SidePanel::pointerImage).size(), 1u);
    }
    // On touch layouts the last tap picks the name; the hand stands on its point.
    GameCanvas::isTouch = true;
    panel->openMainPanel();
    TileMap::mapId = 24;
    open();
    panel->tapMapX = panel->contentX + 105 + 14;
    panel->tapMapY = panel->contentY + 48 - 14;
    const auto calls = paint();
    EXPECT_FALSE(textsOf(calls, "Map 1").empty());
    ASSERT_EQ(centres(calls, SidePanel::pointerImage).size(), 1u);
    panel->isMapDragging = true;
    EXPECT_TRUE(textsOf(paint(), "Map 1").empty()) << "not while a drag is under way";
}

TEST_F(PanelWorldMapTest, AMapTheRegionDoesNotListHasNoHeadAndTheViewStartsTopLeft) {
    TileMap::mapId = 7;  // a map of region 1
    open();
    EXPECT_EQ(panel->worldMapScrollX, 0);
    EXPECT_EQ(panel->worldMapScrollY, 0);
    const auto calls = paint();
    EXPECT_TRUE(centres(calls, head).empty());
    EXPECT_TRUE(textsOf(calls, "Crossroads").empty());
    // A region the server names outside the three has no points at all.
    TileMap::worldRegion = 7;
    taskOnMap(5, 0, 24);
    panel->openMainPanel();
    open();
    const auto none = paint();
    EXPECT_TRUE(centres(none, head).empty());
    EXPECT_TRUE(centres(none, MapItem::taskMarkImage).empty());
    EXPECT_EQ(SidePanel::taskFlagEntry(), -1);
}

TEST_F(PanelWorldMapTest, OpeningAtTheFirstStepsOfTasksTwoAndThreeMarksTheGuideFlags) {
    const struct Case {
        int task, step;
        bool seen, seen3, info;
    } cases[] = {{2, 0, true, false, true}, {3, 0, false, true, false}, {2, 1, false, false, false}, {4, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.task) + "/" + std::to_string(c.step));
        TaskGuideArrow::taskPanelSeen = TaskGuideArrow::taskPanelSeen3 = false;
        InfoPanel::getInstance()->info->messages.removeAllElements();
        taskOnMap(c.task, c.step, 1);
        panel->openMainPanel();
        open();
        EXPECT_EQ(TaskGuideArrow::taskPanelSeen, c.seen);
        EXPECT_EQ(TaskGuideArrow::taskPanelSeen3, c.seen3);
        EXPECT_EQ(InfoPanel::getInstance()->info->messages.size(), c.info ? 1 : 0);
    }
}

TEST_F(PanelWorldMapTest, TheBackKeyKeepsThePictureAndTheMapFireAndHideReleaseIt) {
    open();
    ASSERT_NE(SidePanel::worldMapImage, nullptr) << "the region's picture of the current zoom";
    EXPECT_EQ(TileMap::loadedWorldRegion, 0);
    const ImagePtr picture = SidePanel::worldMapImage;
    // The back key: the main panel at once, the picture kept and reused by the next opening.
    GameCanvas::keysPressed[13] = true;
    panel->updateKey();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    EXPECT_EQ(panel->slideOffset, 0);
    EXPECT_EQ(SidePanel::worldMapImage, picture);
    open();
    EXPECT_EQ(SidePanel::worldMapImage, picture);
    // The map's own fire drops it.
    panel->fireWorldMap();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    EXPECT_EQ(SidePanel::worldMapImage, nullptr);
    EXPECT_EQ(TileMap::loadedWorldRegion, 255);
    // So does hide, which steps back to the main panel.
    open();
    ASSERT_NE(SidePanel::worldMapImage, nullptr);
    panel->hide();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    EXPECT_EQ(SidePanel::worldMapImage, nullptr);
    EXPECT_EQ(TileMap::loadedWorldRegion, 255);
}

TEST_F(PanelWorldMapTest, NothingOpensAboveMapSixtyTwoOrWhileTheMapIsDisabled) {
    TileMap::mapId = 63;
    panel->openWorldMap();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    EXPECT_EQ(SidePanel::worldMapImage, nullptr);
    TileMap::mapId = 62;  // the band 53..62 hides the button, but the fire still opens it
    panel->openWorldMap();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_WORLD_MAP);
    panel->openMainPanel();
    TileMap::mapId = 24;
    SidePanel::worldMapEnabled = false;
    panel->openWorldMap();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
}

TEST_F(PanelWorldMapTest, TheHeaderNamesTheRegionTheMapAndTheTasksMap) {
    const auto header = [this] {
        renderer.clear();
        panel->paintMapHeader(*g);
        std::vector<std::string> texts;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op == RecordedCall::Op::DrawText) texts.push_back(c.text);
        }
        return texts;
    };
    taskOnMap(5, 1, 2);
    EXPECT_EQ(header(), (std::vector<std::string>{UiText::worldRegionName0, "Crossroads", UiText::taskMapLabel + ":",
                                                  "Map 2"}));
    // A task map outside the name table, or no task: the fixed line.
    taskOnMap(5, 1, 900);
    EXPECT_EQ(header().back(), UiText::noTaskMapText);
    Character::myCharacter()->taskRecord.reset();
    TileMap::mapId = 136;
    TileMap::worldRegion = 2;
    const auto lines = header();
    EXPECT_EQ(lines[0], UiText::worldRegionName2);
    EXPECT_EQ(lines[1], "Crossroads - " + UiText::mapNumberCaption + "0");
    EXPECT_EQ(lines.back(), UiText::noTaskMapText);
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/ModelAssets.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "support/Screenshots.h"
#include "text/UiText.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

// Headless pictures of the tasks tab with the demo's patrol after its first step and of the
// world map it opens: the own head on the Green Meadow, the flag on the Old Quarry.
class WorldMapShotTest : public test::SidePanelShotFixture {
protected:
    void SetUp() override {
        test::SidePanelShotFixture::SetUp();
        GameScreen::loadImages();
        MapItem::loadImages();
        TileMap::mapNames = {"Harbour", "Green Meadow", "Old Quarry", "Still Pond"};
        TileMap::mapId = 1;
        TileMap::mapName = "Green Meadow";
        TileMap::worldRegion = 0;
        const CharacterPtr own = Character::myCharacter();
        own->name = "Ann";
        // The head of the demo's first outfit, a packaged placeholder picture.
        Character::headIcons = {0};
        Character::headIconIds = {int16_t(ModelAssets::PLACEHOLDER_HEAD_BASE)};
        own->headPart = 0;
        own->goldText = "2,500";
        // The patrol after the third slime: the quarry is the step to go.
        own->taskRecord = std::make_shared<WrappedTextEntry>(
            2, 1, "Meadow Patrol", "The slimes are spoiling the meadow.",
            std::vector<std::string>{"Drive off three slimes", "Look round the quarry"}, std::vector<int16_t>{3, -1}, 0,
            std::vector<std::string>{});
        GameScreen::taskStepMapIds = {1, 2};
        SidePanel::setMainTabsForTask(2);
    }

    void paintSettled(const SidePanelPtr& panel) {
        for (int i = 0; i < 30; ++i) panel->update();
        g->beginFrame();
        g->setColor(0x3A6A3A);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        GameCanvas::tickCount = 1;  // a tick on which the flag shows
        panel->paint(*g);
        shot = screen();
    }
    using SidePanelShotFixture::at;
    int32_t at(int x, int y) const { return int32_t(shot.at(x * zoom, y * zoom) >> 8); }
};

TEST_P(WorldMapShotTest, TheTasksTabAndTheWorldMapOfTheDemoPatrol) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openMainPanel();
    panel->show();
    paintSettled(panel);
    keep("tasks-tab");
    // The world-map button at the bottom of the list area.
    const int32_t buttonY = panel->contentY + panel->contentHeight - 15;
    EXPECT_NE(at(panel->contentX + panel->contentWidth / 2 - 30, buttonY), SidePanel::FRAME_INNER);
    // Its caption keeps clear of both rims, with a few pixels to spare on each side.
    ASSERT_NE(GameScreen::wideButtonImage, nullptr);
    const GameFontPtr captionFont = GameFont::slot(5);
    ASSERT_NE(captionFont, nullptr);
    EXPECT_LE(captionFont->stringWidth(UiText::worldMapButtonCaption) + 2 * 4, GameScreen::wideButtonImage->getWidth());

    panel->openWorldMap();
    panel->moveWorldMapCursor();
    ASSERT_EQ(panel->contentType, SidePanel::CONTENT_WORLD_MAP);
    ASSERT_NE(SidePanel::worldMapImage, nullptr);
    paintSettled(panel);
    keep("world-map");
    // The picture fills the list area: no panel colour shows in it.
    EXPECT_NE(at(panel->contentX + 20, panel->contentY + 190), SidePanel::FRAME_INNER);
    // The flag's red stands on the quarry's point (93, 96), the pennant right of its pole.
    const int32_t fx = panel->contentX + 93 - panel->worldMapScrollX, fy = panel->contentY + 96 - panel->worldMapScrollY;
    bool red = false;
    for (int dx = -6; dx <= 6 && !red; ++dx) {
        for (int dy = -7; dy <= 7 && !red; ++dy) {
            const int32_t c = at(fx + dx, fy + dy);
            red = (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
        }
    }
    EXPECT_TRUE(red);
}

INSTANTIATE_TEST_SUITE_P(Zooms, WorldMapShotTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

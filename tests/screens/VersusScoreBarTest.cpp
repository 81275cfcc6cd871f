#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/VersusScoreBar.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class VersusScoreBarTest : public test::RecordingTest {};

TEST_F(VersusScoreBarTest, ThreePipsOneFilledOnTheLeft) {
    // The pip picture: empty above, filled below, 10 x 20.
    GameScreen::versusPipImage = Image::createImage(10, 20);
    renderer.clear();
    GameScreen::paintVersusPips(*g, 3, 1, 100, 0, 200, 50);
    const auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 6u);
    const int zoom = CanvasGraphics::zoom;
    // Left row from x 100 leftward by 11: the first filled (the lower half), the others empty.
    const std::vector<float> xs = {100, 89, 78, 200, 211, 222};
    const std::vector<int> sourceY = {10, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(draws[i].rect.x + draws[i].rect.w / 2, xs[i] * float(zoom));
        EXPECT_EQ(draws[i].source.y, sourceY[i] * zoom);
    }
}

TEST_F(VersusScoreBarTest, TheBarIsPaintedOnlyOnItsMapInPipModeWithThePanelClosed) {
    auto screen = GameScreen::getInstance();
    GameScreen::imgVersusCentre = Image::createImage(38, 21);
    GameScreen::versusBar = std::make_shared<VersusScoreBar>(0, 12, "A", "B", 5, 60);
    TileMap::mapId = 13;
    renderer.clear();
    screen->paintVersusBar(*g, 200, 0, 200);
    EXPECT_TRUE(renderer.draws().empty());
    TileMap::mapId = 12;
    renderer.clear();
    screen->paintVersusBar(*g, 200, 0, 200);
    EXPECT_FALSE(renderer.draws().empty());
    // Scores mode: the bar stays but is not "shown" for the compact panel, and not painted.
    GameScreen::versusBar->setScores(1, 2, 3);
    EXPECT_FALSE(GameScreen::isVersusBarShown());
    EXPECT_TRUE(TileMap::isVersusMap());
}

// The status panel: the compact box on a narrow screen while the bar shows on its map, the
// full panel otherwise.
TEST_F(VersusScoreBarTest, ANarrowScreenShrinksThePanelToTheCompactBoxWhileTheBarShows) {
    GameFont::createFonts();
    auto screen = GameScreen::getInstance();
    GameScreen::compactFrameImage = Image::createImage(80, 44);
    GameScreen::compactBarsImage = Image::createImage(60, 8);
    GameScreen::hpPanelImage = Image::createImage(150, 30);
    GameScreen::versusBar = std::make_shared<VersusScoreBar>(0, 12, "A", "B", 5, 60);
    const auto drew = [&](const ImagePtr& image) {
        for (const auto& d : renderer.draws()) {
            if (d.texture == image->texture()) return true;
        }
        return false;
    };
    struct Case {
        int width, map;
        bool compact;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{320, 12, true, "narrow, on the bar's map"},
                                           {320, 13, false, "narrow, elsewhere"},
                                           {480, 12, false, "wide"}}) {
        SCOPED_TRACE(c.name);
        useScreen(c.width, 300);
        GameScreen::screenWidth = c.width;
        TileMap::mapId = c.map;
        renderer.clear();
        screen->paintStatusPanel(*g);
        EXPECT_EQ(drew(GameScreen::compactFrameImage), c.compact);
        EXPECT_EQ(drew(GameScreen::hpPanelImage), !c.compact);
    }
}

}  // namespace
}  // namespace rpg

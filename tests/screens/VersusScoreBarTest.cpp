#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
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

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/Screenshots.h"
#include "PixelTestSupport.h"
#include "data/TileMap.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

// The packaged backgrounds painted on the headless renderer, as a player sees them.
class BackgroundShotTest : public test::PixelTest {
protected:
    // An 800 x 600 screen at zoom 2: 400 x 300 logical pixels, the horizon at 200.
    void openScreen() {
        open(800, 600, 2);
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        GameScreen::twoThirdsHeight = 2 * GameScreen::screenHeight / 3;
    }

    platform::PixelBuffer shoot(int kind, int cameraX = 0) {
        TileMap::lastBackgroundKind = -1;
        MapBackground::loadMapBackground(kind);
        GameScreen::cameraX = cameraX;
        g->beginFrame();
        MapBackground::paintMapBackground(*g);
        return screen();
    }

    // Writes the shot under the test's folder; the two the lead looks at are copied out.
    std::filesystem::path keep(const platform::PixelBuffer& shot, const std::string& name) {
        const std::filesystem::path path = dataDir() / (name + ".png");
        EXPECT_TRUE(platform::writePngFile(path.string(), shot));
        return path;
    }

    static void share(const std::filesystem::path& path) { test::keepScreenshot(path); }

    static uint32_t rgbOf(uint32_t rgba) { return rgba >> 8; }
};

TEST_F(BackgroundShotTest, EveryKindFillsTheScreenWithSceneryAndNoHoles) {
    openScreen();
    for (int kind = 0; kind <= 19; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const platform::PixelBuffer shot = shoot(kind);
        ASSERT_TRUE(MapBackground::backgroundReady);
        ASSERT_TRUE(MapBackground::layersLoaded);
        keep(shot, "background-kind" + std::to_string(kind));
        // Bands continue the pictures above and below, so no row is left to the black the
        // frame starts with, and a real scene has many colours.
        std::set<uint32_t> colours;
        int blackRows = 0;
        for (int y = 0; y < shot.height; ++y) {
            bool allBlack = true;
            for (int x = 0; x < shot.width; ++x) {
                const uint32_t c = rgbOf(shot.at(x, y));
                colours.insert(c);
                if (c != 0) allBlack = false;
            }
            if (allBlack) ++blackRows;
        }
        EXPECT_EQ(blackRows, 0);
        EXPECT_GT(colours.size(), 20u);
    }
}

TEST_F(BackgroundShotTest, TwoBackgroundsForTheRecord) {
    openScreen();
    // A four-layer meadow and a five-layer forest, the camera moved so the parallax shows.
    std::vector<platform::PixelBuffer> shots;
    for (auto [kind, name] : {std::pair{0, "background-meadow-4-layers"}, std::pair{6, "background-forest-5-layers"}}) {
        shots.push_back(shoot(kind, 1000));
        share(keep(shots.back(), name));
    }
    int differing = 0;
    for (size_t i = 0; i < shots[0].pixels.size(); ++i) differing += shots[0].pixels[i] != shots[1].pixels[i];
    EXPECT_GT(differing, int(shots[0].pixels.size()) * 9 / 10);
}

TEST_F(BackgroundShotTest, MovingTheCameraSlidesNearLayersFurtherThanFarOnes) {
    openScreen();
    const platform::PixelBuffer still = shoot(0, 0);
    const platform::PixelBuffer moved = shoot(0, 64);
    // The near layer (shift 1) moves 32 logical pixels, the farthest (shift 7) not at all.
    const int nearRow = 2 * (MapBackground::layerY[0] + MapBackground::layerHeights[0] - 4);
    const int farRow = 2;  // the sky picture reaches above the screen
    int nearSame = 0, farSame = 0;
    for (int x = 0; x < 700; ++x) {
        if (still.at(x + 64, nearRow) == moved.at(x, nearRow)) ++nearSame;
        if (still.at(x, farRow) == moved.at(x, farRow)) ++farSame;
    }
    EXPECT_EQ(farSame, 700);
    EXPECT_EQ(nearSame, 700);
}

// A 1920 x 1080 window at zoom 2 views 960 logical pixels across: each layer the client
// tiles sideways is wider than that, so no picture shows twice, and no row of scenery
// repeats at the 256 pixels the scenery is laid out by.
TEST_F(BackgroundShotTest, AWideScreenShowsEachLayerOnlyOnce) {
    open(1920, 1080, 2);
    GameScreen::screenWidth = GameCanvas::screenWidth;
    GameScreen::screenHeight = GameCanvas::screenHeight;
    GameScreen::twoThirdsHeight = 2 * GameScreen::screenHeight / 3;
    for (int kind = 0; kind <= 19; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const platform::PixelBuffer shot = shoot(kind);
        for (int i = 0; i < MapBackground::layerCount; ++i) {
            EXPECT_GE(MapBackground::layerWidths[size_t(i)], GameScreen::screenWidth) << "layer " << i;
        }
        constexpr int SHIFT = 2 * 256;
        int sceneryRows = 0, repeatedRows = 0;
        for (int y = 0; y < shot.height; ++y) {
            bool plain = true, repeated = true;
            for (int x = 0; x + SHIFT < shot.width; ++x) {
                plain = plain && shot.at(x, y) == shot.at(0, y);
                repeated = repeated && shot.at(x, y) == shot.at(x + SHIFT, y);
            }
            if (plain) continue;
            ++sceneryRows;
            repeatedRows += repeated;
        }
        EXPECT_GT(sceneryRows, 0);
        EXPECT_EQ(repeatedRows, 0);
    }
}

TEST_F(BackgroundShotTest, PopupBoxesInBothSkinsAndTheFlatBox) {
    openScreen();
    MapPopup::loadPopupImages();
    ASSERT_TRUE(MapPopup::boxTiles);
    ASSERT_TRUE(MapPopup::cornerImage);
    g->beginFrame();
    MapPopup::paintBox(*g, 10, 10, 120, 70, 0, true);
    MapPopup::paintBox(*g, 140, 10, 120, 70, 1, true);
    MapPopup::paintBox(*g, 270, 10, 120, 70, 0xFFFFFF, false);
    const platform::PixelBuffer shot = screen();
    keep(shot, "popup-boxes");
    // Inside colours of the two skins and the flat box (a fill's bytes come out a shade
    // darker: the context divides them by 256).
    auto filled = [](int32_t rgb) { return platform::packRgba(CanvasGraphics::rgbToColor(rgb)) >> 8; };
    EXPECT_EQ(rgbOf(shot.at(2 * 70, 2 * 45)), filled(0xFFE5C7));
    EXPECT_EQ(rgbOf(shot.at(2 * 200, 2 * 45)), filled(0xB7E8B0));
    EXPECT_EQ(rgbOf(shot.at(2 * 330, 2 * 45)), filled(0xFFFFFF));
    // The flat box's corner is rounded: its very corner pixel stays clear.
    EXPECT_EQ(rgbOf(shot.at(2 * 270, 2 * 10)), 0u);
}

}  // namespace
}  // namespace rpg

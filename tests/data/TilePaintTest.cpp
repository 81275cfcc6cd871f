/*
 * Paints small grids on a recording renderer and compares the recorded draws as text, which checks
 * the image, the strip row, the position and the order at once. The painters take their input from
 * static state: the tile window, the camera, the tick count, the tile set and the flags of each
 * cell, so a test sets these and then paints. The water fixture builds on the tile fixture and
 * adds its own strips and water cells. The last fixture draws nothing; it writes image files and
 * checks which of them end up in the static image slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileTestSupport.h"
#include "store/LocalStore.h"
#include "assist/AssistFeatures.h"
#include "model/Character.h"

namespace rpg {
namespace {

using Lines = std::vector<std::string>;

// A 6 x 3 map drawn whole: the camera at its minimum of 24 (no left edge copy) and well
// inside the right edge.
class TilePaintTest : public test::TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        singleImages();
        // A strip 96 pixels high holds four frames of 24. Strip names do not start with a small t,
        // so their lines carry the source row even when it is 0.
        TileMap::tileAnimImageA = strip("A", 24, 96);
        TileMap::tileAnimImageB = strip("B", 24, 96);
        TileMap::tileSetId = 1;
        // The end column and end row are exclusive, so this window covers columns 0 to 5 and rows
        // 0 to 2.
        window(0, 6, 0, 3);
        GameScreen::cameraX = 24;
        GameScreen::cameraMaxX = 100;
        GameScreen::halfWidth = 120;
    }
};

// The expected list also fixes the order: the painter goes column by column and, within a column,
// from top to bottom.
TEST_F(TilePaintTest, PlainTilesDrawTheirImageAndTheOuterColumnsAreSkipped) {
    lay({{1, 2, 0, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0}}, {});
    // Columns 0 and 5 are not drawn; tile id n is image n - 1; id 0 draws nothing.
    EXPECT_EQ(paintTiles(), (Lines{"t1 24 0", "t6 24 24", "t7 48 24", "t2 72 0", "t8 72 24", "t3 96 0",
                                   "t9 96 24"}));
}

TEST_F(TilePaintTest, AnimatedTilesStepFourFramesTwoTicksEach) {
    lay({{0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {{0, 32, 128, 0, 0, 0}, {}, {}});
    // The source row is 24 * (tick % 8 / 2). Tick 7 gives 24 * 3 = 72, and 10001 % 8 is 1, which
    // gives 0 again. Flag 32 takes strip A and 128 takes strip B, both in the same frame.
    const std::pair<int32_t, int32_t> ticks[] = {{0, 0}, {1, 0}, {2, 24}, {3, 24}, {5, 48}, {7, 72}, {8, 0}, {10001, 0}};
    for (auto [tick, frameY] : ticks) {
        GameCanvas::tickCount = tick;
        const std::string y = std::to_string(frameY);
        EXPECT_EQ(paintTiles(), (Lines{"A@" + y + " 24 0", "B@" + y + " 48 0"})) << "tick " << tick;
    }
}

TEST_F(TilePaintTest, FlagOrderHiddenBeforeAnimatedBeforeParallax) {
    // (1) 32 | 256 hidden; (2) 32 | 16 animated and not shifted; (3) 32 | 128 takes strip A;
    // (4) 256 alone hides a plain tile.
    lay({{0, 4, 4, 4, 4, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {{0, 32 | 256, 32 | 16, 32 | 128, 256, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    // Column 2 stays at x 48, its plain position. The parallax shift would have put it at 56 with
    // this camera, as the first case of the next test shows.
    EXPECT_EQ(paintTiles(), (Lines{"A@0 48 0", "A@0 72 0"}));
}

TEST_F(TilePaintTest, ParallaxTilesMoveAtTwentyTwoTwentyFourthsOfTheCamera) {
    lay({{0, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {{0, 0, 16, 0, 0, 0}, {}, {}});
    struct Case {
        int32_t cameraX, halfWidth, x;
    };
    // With sx = 48 - cameraX, the offset is d = (sx - halfWidth) * 22 / 24 and the tile lands at
    // cameraX + halfWidth + d. The first case gives 24 + 120 - 88 = 56. The multiplication comes
    // before the division, so the result is truncated once.
    const Case cases[] = {
        {24, 120, 56},   // sx 24: d = -96 * 22 / 24 = -88
        {48, 120, 58},   // sx 0: d = -110
        {100, 120, 63},  // sx -52: d = -157.67, truncated toward zero to -157
        {24, 12, 47},    // sx 24: d = 12 * 22 / 24 = 11
    };
    for (const Case& c : cases) {
        GameScreen::cameraX = c.cameraX;
        GameScreen::halfWidth = c.halfWidth;
        EXPECT_EQ(paintTiles(), (Lines{"t4 " + std::to_string(c.x) + " 0"})) << c.cameraX;
    }
    // An empty parallax cell draws nothing.
    TileMap::tiles[2] = 0;
    EXPECT_EQ(paintTiles(), Lines{});
}

TEST_F(TilePaintTest, DoubledTilesDrawTwiceAndTileSetTwoTwiceMore) {
    lay({{0, 3, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {{0, 512, 0, 0, 0, 0}, {}, {}});
    // The second copy lies one pixel lower than the first.
    EXPECT_EQ(paintTiles(), (Lines{"t2 24 0", "t2 24 1"}));
    TileMap::tileSetId = 2;
    // Tile set 2 repeats the whole pair, so the order is 0, 1, 0, 1 and the lower copy ends on
    // top.
    EXPECT_EQ(paintTiles(), (Lines{"t2 24 0", "t2 24 1", "t2 24 0", "t2 24 1"}));
}

TEST_F(TilePaintTest, TileSetThirteenDrawsOnlyItsAnimatedTiles) {
    lay({{0, 3, 3, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {{0, 2, 32 | 2, 0, 0, 0}, {}, {}});
    TileMap::tileSetId = 13;
    // The plain tile in column 1 leaves no draw at all, while flag 32 in column 2 still brings up
    // strip A.
    EXPECT_EQ(paintTiles(), (Lines{"A@0 48 0"}));
    // The invisible tile still collides.
    EXPECT_TRUE(TileMap::tileTypeAt(24, 0, 2));
}

TEST_F(TilePaintTest, EdgeColumnsCopyTheirNeighbourOnlyPastTheCameraLimits) {
    lay({{1, 2, 0, 0, 3, 4}, {5, 6, 0, 0, 7, 8}, {0, 0, 0, 0, 0, 0}}, {});
    const Lines inside = {"t1 24 0", "t5 24 24", "t2 96 0", "t6 96 24"};
    struct Case {
        int32_t cameraX, cameraMaxX;
        Lines extra;
    };
    // Both limits are strict: 24 and 50 give no copy, 23 and 51 do. The first three cases keep the
    // camera below its maximum and the last two keep it above 24, so each case can trigger at most
    // one edge.
    const Case cases[] = {
        {24, 100, {}},                            // the minimum camera: no copy
        {23, 100, {"t1 0 0", "t5 0 24"}},         // a map narrower than the screen: column 1 into column 0
        {-24, 100, {"t1 0 0", "t5 0 24"}},
        {50, 50, {}},                             // at the maximum: no copy
        {51, 50, {"t2 120 0", "t6 120 24"}},      // past it: column 4 into column 5
    };
    for (const Case& c : cases) {
        GameScreen::cameraX = c.cameraX;
        GameScreen::cameraMaxX = c.cameraMaxX;
        // The edge copies are drawn after the inner columns, even for column 0, so the extra lines
        // go at the end.
        Lines expected = inside;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(paintTiles(), expected) << c.cameraX;
    }
}

TEST_F(TilePaintTest, OnlyTheTileWindowIsDrawnAndCellsPastTheArraysAreNot) {
    lay({{0, 1, 2, 3, 4, 0}, {0, 5, 6, 7, 8, 0}, {0, 0, 0, 0, 0, 0}}, {});
    window(2, 4, 1, 2);
    // Rows and columns are cut at the exclusive end: columns 2 and 3 of row 1 remain, ids 6 and 7.
    EXPECT_EQ(paintTiles(), (Lines{"t5 48 24", "t6 72 24"}));
    // A window reaching past the grid reads the next row for columns past the right edge
    // and nothing below the last row.
    window(6, 8, 0, 5);
    // Column 7 of row 0 is index 7, which is id 5 in row 1, drawn at 7 * 24 = 168. Column 6 reads
    // index 6, an empty cell. The skipping of outer columns goes by column number, so it does not
    // apply to either.
    EXPECT_EQ(paintTiles(), (Lines{"t4 168 0"}));
}

TEST_F(TilePaintTest, NothingIsDrawnWhileTheMapChangesOrTheMapIsHidden) {
    lay({{0, 1, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {});
    Character::waitingForMap = true;
    EXPECT_EQ(paintTiles(), Lines{});
    Character::waitingForMap = false;
    AssistFeatures::hideMap = true;
    EXPECT_EQ(paintTiles(), Lines{});
    AssistFeatures::hideMap = false;
    // With both switches off again the same grid paints its two tiles, so the empty results came
    // from the switches and not from the setup.
    EXPECT_EQ(paintTiles().size(), 2u);
}

TEST_F(TilePaintTest, OneStripHoldsEveryTileAsARegion) {
    lay({{0, 1, 3, 100, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {});
    // A list holding a single image is read as a strip: the region starts at (id - 1) * 24, so id
    // 100 begins at 2376 and ends exactly at 2400.
    TileMap::tileImages = {strip("S", 24, 2400)};
    EXPECT_EQ(paintTiles(), (Lines{"S@0 24 0", "S@48 48 0", "S@2376 72 0"}));
}

TEST_F(TilePaintTest, TileIdsPastTheHundredImagesDrawNothing) {
    lay({{0, 100, 101, 255, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, {});
    // Id 100 uses the last index, 99. Ids 101 and 255 would need indexes 100 and 254, and are
    // skipped without failing.
    EXPECT_EQ(paintTiles(), (Lines{"t99 24 0"}));
}

// --- water ---------------------------------------------------------------------------------

class WaterPaintTest : public TilePaintTest {
protected:
    void SetUp() override {
        TilePaintTest::SetUp();
        TileMap::waterImage = strip("W", 24, 48);
        TileMap::waterImageSet5 = strip("W5", 24, 48);
        TileMap::waterImageSet8 = strip("W8", 24, 48);
        // Water in column 0 (painted: water has no edge rule) and at (3, 1).
        lay({{7, 0, 0, 0, 0, 0}, {0, 0, 0, 7, 0, 0}, {0, 0, 0, 0, 0, 0}},
            {{64, 0, 0, 0, 0, 0}, {0, 0, 0, 64 | 2, 0, 0}, {0, 0, 0, 0, 0, 0}});
        // Map 1 has a water line, so the extra still frames of maps without one stay out of the
        // draws.
        TileMap::mapId = 1;
    }
    Lines paintWater() {
        // Clearing the record first lets a test paint several times and compare each pass alone.
        renderer.clear();
        TileMap::paintWater(g);
        return drawn();
    }
};

TEST_F(WaterPaintTest, TwoFramesFourTicksEachTwelvePixelsUp) {
    // The source row is 24 * (tick % 8 / 4), so tick 4 starts the second frame. The height is row
    // * 24 - 12, which is -12 for row 0 and 12 for row 1. The extra ground bit on the second cell
    // does not stop it from being water.
    const std::pair<int32_t, std::string> ticks[] = {{0, "0"}, {3, "0"}, {4, "24"}, {7, "24"}, {8, "0"}};
    for (const auto& [tick, frame] : ticks) {
        GameCanvas::tickCount = tick;
        EXPECT_EQ(paintWater(), (Lines{"W@" + frame + " 0 -12", "W@" + frame + " 72 12"})) << tick;
    }
}

TEST_F(WaterPaintTest, MapsWithoutAWaterLineDrawTheStillFrameTwiceFirst) {
    TileMap::mapId = 54;
    // Each cell gets its three draws before the next cell starts, at 1, 3 and 12 pixels above its
    // top. For row 1, with its top at 24, that makes 23, 21 and 12.
    EXPECT_EQ(paintWater(), (Lines{"W@0 0 -1", "W@0 0 -3", "W@0 0 -12", "W@0 72 23", "W@0 72 21", "W@0 72 12"}));
    // Water was drawn, yet no surface was registered, because this map has no water line.
    EXPECT_EQ(TileMap::waterSurfaceY, 0);
}

TEST_F(WaterPaintTest, TileSetsFiveAndEightHaveTheirOwnWater) {
    TileMap::tileSetId = 5;
    EXPECT_EQ(paintWater()[0], "W5@0 0 -12");
    TileMap::tileSetId = 8;
    EXPECT_EQ(paintWater()[0], "W8@0 0 -12");
}

TEST_F(WaterPaintTest, NoWaterInLowDetailModeOrWhileTheMapIsHidden) {
    GameCanvas::lowGraphics = true;
    EXPECT_EQ(paintWater(), Lines{});
    // Each switch is tried alone, so the first must be off before the second is tested.
    GameCanvas::lowGraphics = false;
    AssistFeatures::hideMap = true;
    EXPECT_EQ(paintWater(), Lines{});
}

TEST_F(WaterPaintTest, TheWaterLineIsRegisteredForTheFirstWaterOnly) {
    paintWater();
    // The first water cell drawn: column 0, row 0.
    EXPECT_EQ(TileMap::waterSurfaceY, -12);
    // The next map's water leaves it as it is.
    lay({{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 7, 0, 0, 0}}, {{}, {}, {0, 0, 64, 0, 0, 0}});
    paintWater();
    // The new cell is in row 2 and would have given 2 * 24 - 12 = 36.
    EXPECT_EQ(TileMap::waterSurfaceY, -12);
}

TEST(WaterLineColourTest, ColourFollowsTheBackgroundKind) {
    const std::pair<int32_t, int32_t> cases[] = {{2, 0xA5E1F7}, {4, 0x7BC56E}, {7, 0x56DEC5},
                                                 {19, 0xFF0000}, {0, 0xFFFFFF}, {3, 0xFFFFFF}};
    for (auto [kind, colour] : cases) EXPECT_EQ(TileMap::waterLineColour(kind), colour) << kind;
}

// --- image loading ------------------------------------------------------------------------

class TileImageTest : public test::TileTest {
protected:
    void writeTile(const std::string& path) { writePng(path, platform::PixelBuffer(8, 8, 0xFFFFFFFF)); }
};

TEST_F(TileImageTest, AtZoomOneHundredSinglesAreLoadedWithTwoSeparators) {
    writeTile("res/x4/tile/set4_01.png");
    writeTile("res/x4/tile/set4_09.png");
    writeTile("res/x4/tile/set4_10.png");
    writeTile("res/x4/tile/set4_100.png");
    TileMap::tileSetId = 4;
    TileMap::refreshTileImages();
    ASSERT_EQ(TileMap::tileImages.size(), 100u);
    // Index n holds file number n + 1, with a zero before numbers below 10. A missing file leaves
    // an empty slot instead of moving later images up, so ids keep matching their index.
    for (int n : {0, 8, 9, 99}) EXPECT_TRUE(TileMap::tileImages[size_t(n)]) << n;
    EXPECT_FALSE(TileMap::tileImages[1]);
    EXPECT_EQ(TileMap::loadedTileSetId, 4);
    // The same set again loads nothing.
    const ImagePtr first = TileMap::tileImages[0];
    TileMap::refreshTileImages();
    // Loading again would have made a new image, so the same pointer shows that the files were not
    // read a second time.
    EXPECT_EQ(TileMap::tileImages[0], first);
}

TEST_F(TileImageTest, AboveZoomOneTheProbePicksSinglesElseTheStrip) {
    CanvasGraphics::zoom = 2;
    LocalStore::writeInt(DataAssets::storedTileSetKey(2, 4), 1);
    LocalStore::writeInt(DataAssets::STORED_TILE_STRIP_KEY, 1);
    writeTile("res/zoom2/tile/strip4.png");
    TileMap::tileSetId = 4;
    TileMap::loadTileImages();
    ASSERT_EQ(TileMap::tileImages.size(), 1u);
    EXPECT_TRUE(TileMap::tileImages[0]);
    // Taking the strip resets the stored strip entry and leaves the entry of the singles alone.
    // Once the probe exists, it is the singles' entry that is reset.
    EXPECT_EQ(LocalStore::readInt(DataAssets::STORED_TILE_STRIP_KEY), -1);
    EXPECT_EQ(LocalStore::readInt(DataAssets::storedTileSetKey(2, 4)), 1);

    writeTile("res/zoom2/tile/set4_probe.png");
    writeTile("res/zoom2/tile/set4_7.png");
    // The load is called directly because the tile set is unchanged, and the refresh skips a set
    // that is already loaded.
    TileMap::loadTileImages();
    ASSERT_EQ(TileMap::tileImages.size(), 100u);
    // At this zoom the number has no leading zero: file 7 fills index 6, and the absent file 6
    // leaves index 5 empty.
    EXPECT_TRUE(TileMap::tileImages[6]);
    EXPECT_FALSE(TileMap::tileImages[5]);
    EXPECT_EQ(LocalStore::readInt(DataAssets::storedTileSetKey(2, 4)), -1);

    // A set with neither keeps the images it had.
    TileMap::tileSetId = 5;
    const auto before = TileMap::tileImages;
    TileMap::loadTileImages();
    EXPECT_EQ(TileMap::tileImages, before);
}

TEST_F(TileImageTest, EffectImagesLoadOnlyWhileMissing) {
    writePng("res/zoom1/tile/water.png", platform::PixelBuffer(24, 48, 0xFFFFFFFF));
    writePng("res/zoom1/tile/animated_a.png", platform::PixelBuffer(24, 96, 0xFFFFFFFF));
    const ImagePtr kept = Image::createImage(24, 48);
    TileMap::waterImageSet5 = kept;
    TileMap::loadTileEffectImages();
    EXPECT_TRUE(TileMap::waterImage);
    EXPECT_TRUE(TileMap::tileAnimImageA);
    // No file was written for strip B, so its slot stays empty and the load still finishes.
    EXPECT_FALSE(TileMap::tileAnimImageB);
    EXPECT_EQ(TileMap::waterImageSet5, kept);
}

}  // namespace
}  // namespace rpg

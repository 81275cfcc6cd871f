/*
 * Loads map backgrounds from small generated pictures and compares what the painter draws, call by
 * call and in order, with expected text lines. Loading fills the static fields of MapBackground
 * with pictures, edge colours, sizes and rows; painting combines them with the camera and the map
 * settings held in other statics. A test therefore sets the variant and graphics mode before
 * loading, and the camera and screen state before painting. Fills appear as a colour and a box,
 * pictures as a given name and a box. Painting also advances the drift of some layers, so two
 * paints in a row can differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "BackgroundTestSupport.h"
#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "data/TileMap.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

namespace bg = BackgroundAssets;

// A 240 x 160 view at zoom 1, the horizon at 106; layer pictures 100 wide.
class MapBackgroundTest : public test::BackgroundDrawTest {
protected:
    // The base fixture is set up first and the sizes are then overwritten. 106 is two thirds of
    // 160, rounded down; the layer rows asserted below are worked out from it.
    void SetUp() override {
        BackgroundDrawTest::SetUp();
        GameCanvas::screenWidth = 240;
        GameCanvas::screenHeight = 160;
        GameScreen::screenWidth = 240;
        GameScreen::screenHeight = 160;
        GameScreen::twoThirdsHeight = 106;
    }

    // Layer i of a kind: top row 0x10KKii, bottom row 0x20KKii.
    static uint32_t top(int kind, int i) { return 0x100000u | uint32_t(kind) << 8 | uint32_t(i); }
    // Colours differ by kind, layer and edge, so a wrong band colour shows which layer it came
    // from: the bottom of kind 4, layer 2 is 0x200402.
    static uint32_t bottom(int kind, int i) { return 0x200000u | uint32_t(kind) << 8 | uint32_t(i); }

    // heights[0] belongs to the nearest layer, which is painted last.
    void writeKind(int kind, const std::vector<int>& heights, int variant = 0) {
        for (size_t i = 0; i < heights.size(); ++i) {
            writePicture(bg::layerName(kind, int(i), variant), 100, heights[i], top(kind, int(i)),
                         bottom(kind, int(i)));
        }
    }

    // Names are given after loading because a reload brings in new pictures. They count from 1, so
    // layerImages[0] is drawn as "L1".
    void load(int kind) {
        MapBackground::loadMapBackground(kind);
        for (size_t i = 0; i < MapBackground::layerImages.size(); ++i) {
            name(MapBackground::layerImages[i], "L" + std::to_string(i + 1));
        }
        name(MapBackground::decorA, "A");
        name(MapBackground::decorB, "B");
    }

    std::vector<std::string> paint() {
        // Drops earlier draws so that the result holds this paint alone.
        renderer.clear();
        MapBackground::paintMapBackground(g);
        return drawn();
    }

    // The layer picture n tiled from x, 100 wide, at y.
    static std::vector<std::string> tiles(int n, int x, int y, int h) {
        std::vector<std::string> out;
        // Goes on until a copy would start at or beyond the right edge: from x -5 the copies start
        // at -5, 95 and 195.
        for (; x < 240; x += 100) out.push_back("L" + std::to_string(n) + " " + box(x, y, 100, h));
        return out;
    }
    // Strings the expected pieces together in paint order.
    static std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
        return out;
    }

    CanvasGraphics g;
};

TEST_F(MapBackgroundTest, TheSameKindAndVariantLoadsNothingTheSecondTimeAndANewVariantReloads) {
    writeKind(12, {20, 30, 40});
    writeKind(12, {22, 30, 40}, 1);
    load(12);
    ASSERT_TRUE(MapBackground::layersLoaded);
    const std::vector<ImagePtr> first = MapBackground::layerImages;
    ASSERT_EQ(first.size(), 3u);
    // A marker value: it survives only if the next load leaves the scroll state alone, since a
    // real load starts the offset at 1.
    MapBackground::scrollOffsets[0] = 7;

    load(12);
    EXPECT_EQ(MapBackground::layerImages, first);
    EXPECT_EQ(MapBackground::scrollOffsets[0], 7) << "nothing was set up again";
    EXPECT_TRUE(MapBackground::backgroundReady);

    // The kind stays 12, so the reload comes from the variant alone. Variant 1's first picture is
    // 22 high instead of 20, which tells the two apart.
    TileMap::backgroundVariant = 1;
    load(12);
    EXPECT_NE(MapBackground::layerImages[0], first[0]);
    EXPECT_EQ(MapBackground::layerHeights[0], 22) << "the variant's own picture";
    EXPECT_EQ(TileMap::lastBackgroundVariant, 1);
    EXPECT_EQ(MapBackground::scrollOffsets[0], 1);
    EXPECT_EQ(GameScreen::backgroundMarker, -1);

    // Kind -1 keeps what is loaded.
    load(-1);
    EXPECT_EQ(MapBackground::backgroundKind, 12);
    EXPECT_TRUE(MapBackground::backgroundReady);
}

// The edge colours come from the pictures' own top and bottom rows, while this kind's base colour
// does not come from a picture.
TEST_F(MapBackgroundTest, LayerColoursSizesAndTheKindsSettings) {
    writeKind(4, {40, 30, 20, 60});
    load(4);
    EXPECT_EQ(MapBackground::layerCount, 4);
    EXPECT_EQ(MapBackground::layerTopColors[2], int32_t(top(4, 2)));
    EXPECT_EQ(MapBackground::layerBottomColors[2], int32_t(bottom(4, 2)));
    EXPECT_EQ(MapBackground::layerWidths[3], 100);
    EXPECT_EQ(MapBackground::layerHeights[3], 60);
    EXPECT_EQ(MapBackground::baseColor, 0x18D89C);
    // Layer 2 drifts; kind 4's rows: y = H + p - h0, ...
    EXPECT_EQ(MapBackground::scrollOffsets[1], 1);
    EXPECT_EQ(MapBackground::scrollSpeeds[1], 1);
    // The rows work out to 196, 166, 126 and 66, from the nearest layer to the farthest; the first
    // two lie below the 160 pixel view.
    EXPECT_EQ(MapBackground::layerY[0], 106 + 130 - 40);
    EXPECT_EQ(MapBackground::layerY[1], 106 - 70 + 130);
    EXPECT_EQ(MapBackground::layerY[2], 106 - 90 + 110);
    EXPECT_EQ(MapBackground::layerY[3], 106 - 90 + 50);
}

// No pictures are written, so the offset has to be set even when the layers fail to load. Kind 0
// shows that the variant counts: 12 normally, 8 for variant 2.
TEST_F(MapBackgroundTest, GroundOffsetByKindAndVariant) {
    struct Case {
        int kind, variant, offset;
    } cases[] = {{0, 0, 12}, {0, 2, 8}, {1, 0, 7}, {8, 0, 8}, {11, 0, 7}, {12, 3, 12}, {17, 0, 12}};
    for (const Case& c : cases) {
        // Must be set before the load, which reads it.
        TileMap::backgroundVariant = c.variant;
        MapBackground::loadMapBackground(c.kind);
        EXPECT_EQ(MapBackground::groundOffsetY, c.offset) << "kind " << c.kind << " variant " << c.variant;
    }
}

TEST_F(MapBackgroundTest, HighKindsTakeTheirBaseColourFromTheirThirdLayer) {
    writeKind(17, {40, 30, 20, 60});
    load(17);
    // The index counts from 0, so this is the top colour of the fourth picture written, 0x101103.
    EXPECT_EQ(MapBackground::baseColor, int32_t(top(17, 3)));
    // No picture: the last colour of the table.
    MapBackground::loadMapBackground(18);
    EXPECT_EQ(MapBackground::baseColor, 0x3E3E3E);
}

// Only layer index 1 has no picture. The fallback supplies the image and its size, 80 x 25, but
// not its edge colours: both stay 0, so the bands around it are black. The neighbouring layers
// keep their own colours, and the background still counts as ready.
TEST_F(MapBackgroundTest, AMissingLayerIsReplacedByTheFallbackWithBlackBands) {
    writePicture(bg::layerName(9, 0, 0), 100, 40, 0x111111, 0x222222);
    writePicture(bg::layerName(9, 2, 0), 100, 40, 0x111111, 0x222222);
    writePicture(bg::layerName(9, 3, 0), 100, 40, 0x111111, 0x222222);
    writePicture(bg::fallbackName(9), 80, 25, 0x333333, 0x444444);
    load(9);
    ASSERT_TRUE(MapBackground::backgroundReady);
    ASSERT_TRUE(MapBackground::layerImages[1]);
    EXPECT_EQ(MapBackground::layerWidths[1], 80);
    EXPECT_EQ(MapBackground::layerHeights[1], 25);
    EXPECT_EQ(MapBackground::layerTopColors[1], 0);
    EXPECT_EQ(MapBackground::layerBottomColors[1], 0);
    EXPECT_EQ(MapBackground::layerBottomColors[0], 0x222222);
}

// Here neither layers nor a fallback exist, so loading fails as a whole; painting must still cover
// the screen.
TEST_F(MapBackgroundTest, ABackgroundWithoutPicturesIsNotReadyAndPaintsBlack) {
    load(7);
    EXPECT_FALSE(MapBackground::backgroundReady);
    EXPECT_FALSE(MapBackground::layersLoaded);
    const auto lines = paint();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), fill(0x000000, 0, 0, 240, 160));
}

// The drift is added before drawing: offsets of 1 with speeds 2 and 1 are 3 and 2 in the first
// paint. Bands start where their layer ends, 66 + 40 = 106 and 106 + 30 = 136; the nearest layer
// ends at 166, below the screen, so it gets no band.
TEST_F(MapBackgroundTest, KindTwelvePaintsThreeDriftingLayersOverItsSkyWithPaleBands) {
    writeKind(12, {20, 30, 40});
    load(12);
    GameScreen::cameraX = 40;
    // Rows: H + 40, H, H - 40. Layers 1 and 2 drift (speeds 2, 1) from offset 1.
    EXPECT_EQ(paint(), join({{fill(0x8BCAFF, 0, 0, 240, 160)},
                             tiles(3, -5, 66, 40),  // (40 >> 3) = 5
                             {fill(0xDBFFFF, 0, 106, 240, 80)},
                             tiles(2, -10, 106, 30),  // (40 + 2) >> 2
                             {fill(0xDBFFFF, 0, 136, 240, 90)},
                             tiles(1, -21, 146, 20)}))  // (40 + 3) >> 1; its band below is empty
        << "three layers over 0x8BCAFF";
    // Each paint drifts them further.
    const auto again = paint();
    EXPECT_EQ(again.back(), "L1 178 146 100 20");  // (40 + 5) >> 1 = 22: -22, 78, 178
    // Three copies of the nearest layer close the list, so the third line from the end is its
    // first copy.
    EXPECT_EQ(again[again.size() - 3], "L1 -22 146 100 20");
}

// Sideways, 300 >> 1 is 150, which wraps to a first copy at -50; the others start at -37, -9 and
// -2. Upwards, the camera's 64 lifts the layers by 16, 8, 4 and 1, from 116, 86, 76 and 66 to 100,
// 78, 72 and 65.
TEST_F(MapBackgroundTest, FourLayersRiseWithTheCameraEachByItsShift) {
    writeKind(0, {60, 50, 40, 60});
    load(0);
    GameScreen::cameraX = 300;
    GameScreen::cameraY = 64;
    // Kind 0: shifts 1, 3, 5, 7; rows 116, 86, 76, 66; the layers paint farthest first
    // with the bands below them (and the sky above the farthest), each band lifted by
    // 64 >> its shift as its layer is.
    EXPECT_EQ(paint(), join({tiles(4, -2, 65, 60),
                             {fill(top(0, 3), 0, -2, 240, 67), fill(bottom(0, 3), 0, 125, 240, 31)},
                             tiles(3, -9, 72, 40),
                             {fill(bottom(0, 2), 0, 112, 240, 54)},
                             tiles(2, -37, 78, 50),
                             {fill(bottom(0, 1), 0, 128, 240, 68)},
                             tiles(1, -50, 100, 60),
                             {fill(bottom(0, 0), 0, 160, 240, 0)}}));
}

TEST_F(MapBackgroundTest, ACameraLeftOfTheOriginStillCoversTheLeftEdge) {
    // A map narrower than the screen puts the camera left of the origin; every layer's
    // first copy must still start at or left of x 0.
    writeKind(0, {60, 50, 40, 60});
    load(0);
    GameScreen::cameraX = -300;
    GameScreen::cameraY = 0;
    // -300 shifted by 1, 3, 5, 7: -150, -38, -10, -3; each wrapped into (-100, 0].
    const std::array<int, 4> firstX{-50, -62, -90, -97};
    const auto lines = paint();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("layer " + std::to_string(n));
        const std::string prefix = "L" + std::to_string(n) + " ";
        std::vector<int> xs;
        for (const auto& line : lines) {
            // Keeps this layer's lines; stoi stops at the space after the x.
            if (line.rfind(prefix, 0) == 0) xs.push_back(std::stoi(line.substr(prefix.size())));
        }
        ASSERT_FALSE(xs.empty());
        EXPECT_EQ(xs.front(), firstX[size_t(n - 1)]);
        // The first and last copy lie a whole number of widths apart, and the next check makes the
        // last one reach the right edge.
        EXPECT_EQ(xs.back(), firstX[size_t(n - 1)] + 100 * (int(xs.size()) - 1));
        EXPECT_GE(xs.back() + 100, 240);
    }

    // The plain picture of low graphics tiles the same way.
    MapBackground::resetStatics();
    // Forgets the previous load, so the low graphics load starts afresh.
    TileMap::lastBackgroundKind = -1;
    GameCanvas::lowGraphics = true;
    writePicture(bg::SIMPLE, 100, 30, 5, 5);
    MapBackground::loadMapBackground(3);
    name(MapBackground::simpleBackground, "S");
    GameScreen::cameraX = -48;  // >> 2 = -12
    const auto simple = paint();
    ASSERT_GE(simple.size(), 2u);
    EXPECT_EQ(simple[1], "S -88 30 100 30");
}

// The decorations are painted straight after the farthest layer and its bands, so nearer layers go
// over them. Layer 3 has no band of its own. Only the nearest layer has moved, although the camera
// stands at 0.
TEST_F(MapBackgroundTest, FiveLayersWithTheirDecorations) {
    writeKind(6, {60, 20, 20, 20, 40});
    writePicture(bg::decorAName(6, 0), 10, 10, 1, 1);
    writePicture(bg::decorBName(6, 0), 8, 8, 2, 2);
    load(6);
    // Rows 146, 96, 86, 81, 56; decoration A at (W - W/3, row 5), B 100 left and 20 down,
    // and B again 60 right and 40 down.
    EXPECT_EQ(paint(), join({tiles(5, 0, 56, 40),
                             {fill(top(6, 4), 0, 0, 240, 56), fill(bottom(6, 4), 0, 96, 240, 65), "A 160 56 10 10",
                              "B 60 76 8 8", "B 120 116 8 8"},
                             tiles(4, 0, 81, 20),
                             {fill(bottom(6, 3), 0, 101, 240, 65)},
                             tiles(3, 0, 86, 20),
                             tiles(2, 0, 96, 20),
                             {fill(bottom(6, 1), 0, 116, 240, 110)},
                             tiles(1, -1, 146, 60)}));  // drifting: (0 + 3) >> 1
}

// Neither layer drifts in this kind, so both start at x 0. Each band begins at its layer's lower
// edge: 6 + 40 = 46 and 86 + 30 = 116.
TEST_F(MapBackgroundTest, TwoLayersOverANightFill) {
    writeKind(15, {30, 40});
    load(15);
    EXPECT_EQ(paint(), join({{fill(0x282848, 0, 0, 240, 160)},
                             tiles(2, 0, 6, 40),
                             {fill(bottom(15, 1), 0, 46, 240, 120)},
                             tiles(1, 0, 86, 30),
                             {fill(bottom(15, 0), 0, 116, 240, 44)}}));
}

TEST_F(MapBackgroundTest, OnTheGameScreenSomeMapsArePlainAndTheRestPaintTheirKind) {
    writeKind(12, {20, 30, 40});
    load(12);
    // The per-map rules below are tested with the game screen as the current one.
    GameScreen::getInstance()->switchToMe();
    struct Case {
        int map;
        bool noBackground;
        std::string first;
        // A plain map paints one fill and nothing else. A full paint of kind 12 has 12 lines: the
        // sky, three layers of three copies and two bands.
        size_t count;
    } cases[] = {
        {138, false, fill(0x676767, 0, 0, 240, 160), 1},
        {115, false, fill(0x000000, 0, 0, 240, 160), 1},
        {137, false, fill(0x000000, 0, 0, 240, 160), 1},
        {40, true, fill(0x000000, 0, 0, 240, 160), 1},
        // Map 172 ignores its no-background mark; every other map paints its kind.
        {172, true, fill(0x8BCAFF, 0, 0, 240, 160), 12},
        {40, false, fill(0x8BCAFF, 0, 0, 240, 160), 12},
    };
    for (const Case& c : cases) {
        TileMap::mapId = c.map;
        // darkMap is the no-background mark: on map 40 it alone decides between a black fill and
        // the full picture.
        TileMap::darkMap = c.noBackground;
        const auto lines = paint();
        ASSERT_FALSE(lines.empty()) << "map " << c.map;
        EXPECT_EQ(lines.front(), c.first) << "map " << c.map;
        EXPECT_EQ(lines.size(), c.count) << "map " << c.map;
    }
}

// With both switches on, or with the custom background on but no picture chosen, the result is one
// plain fill in place of the loaded layers. While the map is awaited nothing at all is drawn, not
// even a fill.
TEST_F(MapBackgroundTest, TheAssistSwitchesAndMapLoadingComeFirst) {
    writeKind(12, {20, 30, 40});
    load(12);
    AssistFeatures::plainBackground = true;
    AssistFeatures::customBackgroundOn = true;
    EXPECT_EQ(paint(), std::vector<std::string>{fill(0x9AC9FF, 0, 0, 240, 160)});
    AssistFeatures::plainBackground = false;
    EXPECT_EQ(paint(), std::vector<std::string>{fill(0x9AC9FF, 0, 0, 240, 160)}) << "no picture chosen";
    AssistFeatures::customBackgroundOn = false;
    Character::waitingForMap = true;
    EXPECT_TRUE(paint().empty());
}

// The kind's own fill still comes first; the overlay colour then covers the whole screen in place
// of layer 2's copies and the band below it. The nearest layer is painted over it as usual.
TEST_F(MapBackgroundTest, OverlayModeReplacesTheFarthestLayerWithItsColour) {
    writeKind(15, {30, 40});
    load(15);
    GameScreen::getInstance()->overlayMode = true;
    GameScreen::instance->overlayColor = 0x123456;
    EXPECT_EQ(paint(), join({{fill(0x282848, 0, 0, 240, 160), fill(0x123456, 0, 0, 240, 160)},
                             tiles(1, 0, 86, 30),
                             {fill(bottom(15, 0), 0, 116, 240, 44)}}));
}

TEST_F(MapBackgroundTest, LowGraphicsTilesTheSimplePictureOverTwoFills) {
    // Set before loading, because in this mode the load takes the one simple picture and leaves
    // layersLoaded false; painting works all the same.
    GameCanvas::lowGraphics = true;
    writePicture(bg::SIMPLE, 100, 30, 5, 5);
    MapBackground::loadMapBackground(3);
    name(MapBackground::simpleBackground, "S");
    EXPECT_FALSE(MapBackground::layersLoaded);
    GameScreen::cameraX = 48;  // >> 2 = 12
    GameScreen::cameraY = 16;  // >> 3 = 2
    // The picture's row is 30 with the camera at 0 and 32 here, so it moves down as cameraY grows.
    // The second fill starts at its lower edge, 32 + 30 = 62, and runs past the bottom of the
    // screen.
    EXPECT_EQ(paint(), (std::vector<std::string>{fill(0x235653, 0, 0, 240, 160), "S -12 32 100 30", "S 88 32 100 30",
                                                  "S 188 32 100 30", fill(0x4D9677, 0, 62, 240, 160)}));
}

TEST_F(MapBackgroundTest, AFlashFillsTheScreenWhiteOnFiveOfItsTenTicks) {
    MapBackground::flashEnabled = true;
    std::vector<int> whiteTicks;
    // Starts one tick early and runs five ticks past the end, to show that nothing is drawn before
    // the flash and that it does not start again at once.
    for (int tick = 199; tick < 215; ++tick) {
        GameCanvas::tickCount = tick;
        renderer.clear();
        MapBackground::paintDecorA(g);
        if (!drawn().empty()) whiteTicks.push_back(tick);
        // Every tick draws either nothing or exactly one white fill over the whole screen.
        EXPECT_EQ(drawn(), drawn().empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{fill(0xFFFFFF, 0, 0, 240, 160)});
    }
    // The flash starts on tick 200 and ends on its tenth tick, white on the closing one.
    EXPECT_EQ(whiteTicks, (std::vector<int>{201, 203, 205, 207, 209}));
    // The closing tick resets the state, so a later flash counts from 0 again.
    EXPECT_FALSE(MapBackground::flashing);
    EXPECT_EQ(MapBackground::flashTicks, 0);
}

TEST_F(MapBackgroundTest, KindSixteenStandsSevenPropsOnItsThirdLayer) {
    writeKind(16, {40, 30, 20, 60});
    writePicture(bg::decorName(bg::PROP_FIRST, 0), 10, 10, 1, 1);
    writePicture(bg::decorName(bg::PROP_SECOND, 0), 12, 12, 2, 2);
    load(16);
    // Read from the loaded layer, so the test fixes the props' distances from the row, not the row
    // itself.
    const int row = MapBackground::layerY[2];
    const std::array<int32_t, 7> x{90, 170, 250, 320, 400, 450, 500};
    const std::array<int32_t, 7> y{row + 5, row - 20, row - 50, row - 30, row - 50, row, row - 40};
    EXPECT_EQ(MapBackground::propX, x);
    EXPECT_EQ(MapBackground::propY, y);
    // The two prop pictures are told apart by width: 10 for the first, 12 for the second.
    for (int i : {0, 2, 3, 6}) EXPECT_EQ(MapBackground::propImages[size_t(i)]->getWidth(), 10) << i;
    for (int i : {1, 4, 5}) EXPECT_EQ(MapBackground::propImages[size_t(i)]->getWidth(), 12) << i;
}

// The mirrored copy has a negative width: drawn from x 350 back to 250, it meets the right edge of
// the plain copy, which spans 150 to 250. Both lie over the band below the first layer, which
// starts at 26 + 30 = 56.
TEST_F(MapBackgroundTest, OnTheGameScreenKindThirteenShowsItsSecondPictureBesideItselfMirrored) {
    writeKind(13, {30, 20});
    load(13);
    GameScreen::getInstance()->switchToMe();
    TileMap::mapId = 2;
    GameScreen::cameraX = 100;  // >> 1 = 50
    // Row H - 80 = 26; the extra pair at 200 - 50 and 30 lower.
    EXPECT_EQ(paint(), join({{fill(0xE8F8F8, 0, 0, 240, 160)},
                             tiles(1, -50, 26, 30),
                             {fill(0xE8F8F8, 0, 56, 240, 104), "L2 150 56 100 20", "L2 350 56 -100 20"}}));
}

// Unlike -1, which keeps the loaded background, another negative kind is a failed load: it must
// clear the flags and not index the settings table.
TEST_F(MapBackgroundTest, AKindOutsideTheTableLeavesTheBackgroundNotReady) {
    MapBackground::loadMapBackground(-5);
    EXPECT_FALSE(MapBackground::backgroundReady);
    EXPECT_FALSE(MapBackground::layersLoaded);
}

TEST_F(MapBackgroundTest, APictureWithoutWidthIsDrawnOnceRatherThanForever) {
    writeKind(15, {30, 40});
    load(15);
    // A picture narrower than one pixel at this zoom has a logical width of 0.
    MapBackground::layerWidths[0] = 0;
    const auto lines = paint();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L1 0 86 100 30"), 1);
}

}  // namespace
}  // namespace rpg

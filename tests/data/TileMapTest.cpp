/*
 * Checks the static tile map through collision queries by pixel and by cell, the loading of a
 * packaged grid, the building of flags from tile-set rules, and the lookups by map id and
 * background object. Tests put a small grid straight into the static arrays, or write a grid
 * asset, then call one query or builder and compare its answer or the arrays. That state is
 * static, so the fixtures that need a grid lay it again in SetUp. Cells are 24 pixels wide and
 * indexed as row * width + column, which is why some coordinates beyond the grid still read a real
 * cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileTestSupport.h"
#include "store/DataReader.h"
#include "core/Fault.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "assist/AssistFeatures.h"
#include "model/Character.h"
#include "model/MapBackgroundObject.h"
#include "net/Log.h"

namespace rpg {
namespace {

using test::TileTest;
using Lines = std::vector<std::string>;

// --- collision queries -------------------------------------------------------------------

class TileQueryTest : public TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        // 3 x 2 cells; (0, 0) is ground and right wall, (1, 0) a ceiling, (2, 1) water.
        lay({{1, 2, 0}, {3, 0, 4}}, {{2 | 4, 8192, 0}, {2, 0, 64}});
    }
};

TEST_F(TileQueryTest, MaskTestsNeedEveryBitOfTheMask) {
    struct Case {
        int32_t px, py, mask;
        bool expected;
    };
    // The pixel is divided by 24 per axis and the index is then checked against the arrays, not
    // against the width. So x = 72 gives column 3, index 0 * 3 + 3 = 3, which is cell (0, 1) with
    // flag 2.
    const Case cases[] = {
        {5, 5, 2, true},         // ground
        {5, 5, 4, true},         // right wall
        {5, 5, 2 | 4, true},     // both bits
        {5, 5, 2 | 8, false},    // one of two is not enough
        {30, 10, 8192, true},    // the ceiling cell
        {30, 10, 2, false},
        {23, 23, 6, true},       // the cell's last pixel
        {24, 0, 6, false},       // the next cell
        {-1, 0, 6, true},        // -1 / 24 truncates to column 0
        {0, -1, 6, true},        // and row 0
        {0, 48, 2, false},       // below the grid: outside the arrays
        {-30, 0, 2, false},      // index -1
        {72, 0, 2, true},        // a column past the right edge reads the next row's first cell
        {60, 30, 64, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileMap::tileTypeAt(c.px, c.py, c.mask), c.expected) << c.px << "," << c.py << " mask " << c.mask;
    }
}

TEST_F(TileQueryTest, FlagsReadOutsideTheArraysAreAThousand) {
    struct Case {
        int32_t px, py, expected;
    };
    // The same index rule decides here. (71, 47) is column 2, row 1, index 5, the last cell; (72,
    // 47) is index 6, one past the six cells.
    const Case cases[] = {
        {0, 0, 6}, {-1, 0, 6}, {47, 0, 8192}, {0, TileMap::pixelHeight, TileMap::OUTSIDE},
        {-25, 0, TileMap::OUTSIDE}, {71, 47, 64}, {72, 47, TileMap::OUTSIDE},
    };
    for (const Case& c : cases) EXPECT_EQ(TileMap::tileTypeAtPixel(c.px, c.py), c.expected) << c.px << "," << c.py;
    EXPECT_EQ(TileMap::tileTypeAtTile(2, 1), 64);
    EXPECT_EQ(TileMap::tileTypeAtTile(3, 0), 2);  // wraps to (0, 1)
    EXPECT_EQ(TileMap::tileTypeAtTile(0, 2), TileMap::OUTSIDE);
    // A cell column of -1 is used as it stands and gives index -1. Pixel -1 differs, because the
    // division has already turned it into column 0.
    EXPECT_EQ(TileMap::tileTypeAtTile(-1, 0), TileMap::OUTSIDE);
    // 1000 is no ground and no ceiling but a left wall.
    EXPECT_EQ(TileMap::OUTSIDE & (2 | 8192), 0);
    EXPECT_NE(TileMap::OUTSIDE & 8, 0);
}

TEST_F(TileQueryTest, BeforeAnyGridEveryQueryReadsOutside) {
    resetAll();
    // A mask of 0 is contained in any flags, so false here can come only from the missing cell and
    // not from comparing bits.
    EXPECT_FALSE(TileMap::tileTypeAt(0, 0, 0));
    EXPECT_EQ(TileMap::tileTypeAtPixel(0, 0), TileMap::OUTSIDE);
    EXPECT_EQ(TileMap::tileTypeAtTile(0, 0), TileMap::OUTSIDE);
}

TEST(TileEdgesTest, TileLeftAndTopTruncateTowardZero) {
    // -25 tells truncation from rounding down: -25 / 24 is -1, so the edge is -24, where rounding
    // down would give -48.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {23, 0}, {24, 24}, {50, 48}, {-1, 0}, {-24, -24}, {-25, -24}};
    for (auto [v, expected] : cases) {
        EXPECT_EQ(TileMap::tileLeft(v), expected) << v;
        EXPECT_EQ(TileMap::tileTop(v), expected) << v;
    }
}

// --- the grid and the tile-type rules ------------------------------------------------------

class TileGridTest : public TileTest {};

TEST_F(TileGridTest, PackagedGridSetsSizeAndIdsWithZeroFlags) {
    // 3 x 2, with two spare bytes after the grid: the arrays are as long as the bytes.
    writeAsset("res/" + DataAssets::gridName(77), {3, 2, 1, 2, 3, 200, 0, 255, 9, 9});
    // A leftover flag array of another length shows that loading replaces it with zeros, one for
    // each id entry.
    TileMap::tileTypes = {5};
    TileMap::loadTileGrid(77);
    EXPECT_EQ(TileMap::mapWidth, 3);
    EXPECT_EQ(TileMap::mapHeight, 2);
    // The first two bytes are the size, so ten bytes leave eight entries. Only 3 * 2 = 6 ids are
    // filled in; the two spare entries stay 0 instead of taking the 9s. Ids are read unsigned, so
    // 200 and 255 stay positive.
    EXPECT_EQ(TileMap::tiles, (std::vector<int32_t>{1, 2, 3, 200, 0, 255, 0, 0}));
    EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(8, 0));
}

TEST_F(TileGridTest, MissingOrShortGridsFail) {
    EXPECT_THROW(TileMap::loadTileGrid(78), TileGridMissing);
    // The size asks for six ids and the file holds two, so the load fails instead of leaving a
    // half-filled grid unnoticed.
    writeAsset("res/" + DataAssets::gridName(79), {3, 2, 1, 2});
    EXPECT_THROW(TileMap::loadTileGrid(79), Fault);
}

class TileRulesTest : public TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        // Tile set 1: rule A (ground) on 1 and 2, rule B (walls) on 2 and 3, rule C on 2
        // listed twice. Tile set 2: ground on -56, the signed byte of id 200.
        TileMap::tileTypeValues = {{2, 12, 8192}, {2}};
        // Both tables are indexed by tile set minus 1, then by rule, so the value and the tile
        // list of a rule must sit at the same position.
        TileMap::tileTypeTiles = {{{1, 2}, {2, 3}, {2, 2}}, {{-56}}};
        lay({{0, 1, 2, 3, 200}}, {});
    }
};

TEST_F(TileRulesTest, RulesOrTheirValuesIntoMatchingCellsOnceEach) {
    TileMap::buildTileTypes(1);
    // Id 2 matches all three rules and collects their bits. Its double entry in rule C changes
    // nothing; adding instead of OR-ing would have made 16384 of the 8192.
    EXPECT_EQ(TileMap::tileTypes, (std::vector<int32_t>{0, 2, 2 | 12 | 8192, 12, 0}));
    EXPECT_EQ(TileMap::pixelWidth, 5 * 24);
    EXPECT_EQ(TileMap::pixelHeight, 24);
}

TEST_F(TileRulesTest, TileIdsAbove127NeverMatchASignedRule) {
    // The grid holds 200 and the rule holds -56. They are compared as plain integers, so the cell
    // keeps flag 0.
    TileMap::buildTileTypes(2);
    EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(5, 0));
}

TEST_F(TileRulesTest, ATileSetWithoutRulesIsLoggedAndLeftWithoutFlags) {
    Log::Capture log;
    // Set 3 lies past the two rule sets, while 0 and -1 fall before the first. Each call logs one
    // line and returns normally.
    for (int32_t set : {3, 0, -1}) {
        TileMap::buildTileTypes(set);
        EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(5, 0)) << set;
    }
    EXPECT_EQ(log.count("tile types of tile set"), 3u);
    // The sizes are set before anything can fail.
    EXPECT_EQ(TileMap::pixelWidth, 5 * 24);
}

TEST_F(TileRulesTest, AGridShorterThanItsSizeKeepsWhatWasBuilt) {
    TileMap::mapWidth = 7;  // two cells more than the arrays hold
    Log::Capture log;
    TileMap::buildTileTypes(1);
    // The walk fails on the sixth cell. The failure ends inside the call as a log line, and the
    // five cells before it keep the bits of all their rules.
    EXPECT_EQ(TileMap::tileTypes, (std::vector<int32_t>{0, 2, 2 | 12 | 8192, 12, 0}));
    EXPECT_TRUE(log.contains("tile types of tile set 1"));
}

// --- map identity ----------------------------------------------------------------------------

TEST_F(TileTest, MapIdTestsFollowTheirLists) {
    struct Case {
        int32_t map;
        bool noSkill, dark, bottomExit, altExit, fight, waterLine;
    };
    const Case cases[] = {
        {1, false, false, false, false, false, true},   {21, true, false, false, false, false, true},
        {39, true, false, false, true, false, true},    {45, false, true, true, false, false, true},
        {51, false, true, false, false, true, true},    {54, false, false, false, false, false, false},
        {103, false, true, false, false, true, true},   {130, false, true, false, false, true, true},
        {167, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        TileMap::mapId = c.map;
        EXPECT_EQ(TileMap::isNoSkillMap(), c.noSkill) << c.map;
        EXPECT_EQ(TileMap::isDarkBackgroundMap(), c.dark) << c.map;
        EXPECT_EQ(TileMap::isBottomExitMap(), c.bottomExit) << c.map;
        EXPECT_EQ(TileMap::isAltExitMap(), c.altExit) << c.map;
        EXPECT_EQ(TileMap::isFightMap(), c.fight) << c.map;
        EXPECT_EQ(TileMap::hasWaterLine(), c.waterLine) << c.map;
    }
    // Map 1 is not dark by its id, as the table shows, so the flag alone turns the answer.
    TileMap::mapId = 1;
    TileMap::darkMap = true;
    EXPECT_TRUE(TileMap::isDarkBackgroundMap());
}

TEST_F(TileTest, BackgroundObjectTemplatesAndRepeats) {
    auto object = [](int32_t id) {
        auto o = std::make_shared<MapBackgroundObject>();
        o->objectId = id;
        return o;
    };
    // Two templates share id 7. The search returns the one added earlier, which comparing pointers
    // can tell apart.
    const auto first = object(7);
    TileMap::backgroundObjectTemplates.addElement(object(3));
    TileMap::backgroundObjectTemplates.addElement(first);
    TileMap::backgroundObjectTemplates.addElement(object(7));
    EXPECT_EQ(TileMap::findBackgroundObjectTemplate(7), first);
    EXPECT_EQ(TileMap::findBackgroundObjectTemplate(8), nullptr);

    for (int i = 0; i < 3; ++i) TileMap::backgroundObjects.addElement(object(20));
    for (int i = 0; i < 2; ++i) TileMap::backgroundObjects.addElement(object(21));
    for (int i = 0; i < 3; ++i) TileMap::backgroundObjects.addElement(object(156));
    TileMap::mapId = 10;
    EXPECT_TRUE(TileMap::isRepeatedBackgroundObject(20));
    EXPECT_FALSE(TileMap::isRepeatedBackgroundObject(21));   // two are not more than two
    EXPECT_FALSE(TileMap::isRepeatedBackgroundObject(156));  // never
    // The three objects with id 20 are still in the list, so it is the map id that switches the
    // answer off.
    TileMap::mapId = 56;
    EXPECT_FALSE(TileMap::isRepeatedBackgroundObject(20));
}

}  // namespace
}  // namespace rpg

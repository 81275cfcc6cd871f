#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Screenshots.h"
#include "pixel/PixelTestSupport.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

namespace da = DataAssets;

// The packaged demo maps painted by the game screen on the headless renderer, as a player
// sees them: background, tiles and water.
class TileShotTest : public test::PixelTest {
protected:
    // 1280 x 576 at zoom 2: 640 x 288 logical pixels.
    void enter(int32_t map, int32_t tileSet, int32_t ownX, int32_t ownY) {
        open(1280, 576, 2);
        // The rules the server sends for our tile sets.
        TileMap::tileTypeValues.assign(3, {});
        TileMap::tileTypeTiles.assign(3, {});
        for (size_t s = 0; s < 3; ++s) {
            for (const da::TileRule& rule : da::DEMO_RULES) {
                TileMap::tileTypeValues[s].push_back(rule.value);
                std::vector<int32_t> ids;
                for (int8_t id : rule.tiles) {
                    if (id != 0) ids.push_back(id);
                }
                TileMap::tileTypeTiles[s].push_back(ids);
            }
        }
        TileMap::mapId = map;
        TileMap::tileSetId = tileSet;
        TileMap::loadTileGrid(map);
        TileMap::refreshTileImages();
        TileMap::buildTileTypes(tileSet);
        TileMap::loadTileEffectImages();
        Character::myCharacter()->x = ownX;
        Character::myCharacter()->y = ownY;
        GameScreen::layoutScreen(false, -1, -1);
        MapBackground::loadMapBackground(0);
    }

    platform::PixelBuffer shoot() {
        g->beginFrame();
        GameScreen::getInstance()->paint(*g);
        return screen();
    }

    // The colour of a world point (logical pixels) in the shot.
    uint32_t at(const platform::PixelBuffer& shot, int32_t worldX, int32_t worldY) const {
        return shot.at(2 * (worldX - GameScreen::cameraX), 2 * (worldY - GameScreen::cameraY)) >> 8;
    }

    std::filesystem::path keep(const platform::PixelBuffer& shot, const std::string& name) {
        const std::filesystem::path path = dataDir() / (name + ".png");
        EXPECT_TRUE(platform::writePngFile(path.string(), shot));
        test::keepScreenshot(path);
        return path;
    }
};

TEST_F(TileShotTest, PlatformMapShowsItsPlanksWallsAndGround) {
    enter(da::PLATFORM_MAP, 2, 450, 384);
    ASSERT_EQ(TileMap::mapWidth, 50);
    ASSERT_EQ(TileMap::tileImages.size(), 1u);  // above zoom 1, one strip
    // The camera: 450 - 320 + 640 / 6 = 236; y clamped to 24 * 19 - 288 = 168.
    ASSERT_EQ(GameScreen::cameraX, 236);
    ASSERT_EQ(GameScreen::cameraY, 168);
    const platform::PixelBuffer shot = shoot();
    keep(shot, "tiles");
    // A plank of the middle step (column 12, row 10), the grass of the ground (row 16),
    // and a brick of the wall (column 22, row 12).
    EXPECT_EQ(at(shot, 12 * 24 + 5, 10 * 24 + 9), 0x8A6A48u);
    EXPECT_EQ(at(shot, 20 * 24 + 5, 16 * 24 + 4), 0x4E8C5Au);
    EXPECT_EQ(at(shot, 22 * 24 + 5, 12 * 24 + 3), 0x7A4A4Au);
    // The walls and the ground collide, the planks are stood on only.
    EXPECT_TRUE(TileMap::tileTypeAt(22 * 24, 12 * 24, TileMap::T_LEFT_WALL | TileMap::T_RIGHT_WALL));
    EXPECT_TRUE(TileMap::tileTypeAt(12 * 24, 10 * 24, TileMap::T_GROUND));
    EXPECT_FALSE(TileMap::tileTypeAt(12 * 24, 10 * 24, TileMap::T_LEFT_WALL));
    // Above the planks the background shows through.
    EXPECT_NE(at(shot, 12 * 24 + 5, 9 * 24 + 3), 0u);
}

TEST_F(TileShotTest, FeetLoweredByTheGroundOffsetLandOnEveryWalkableTop) {
    struct Top {
        const char* what;
        int32_t ownX;  // where the camera follows to, so that the cell is in the shot
        int32_t x, row;
        uint32_t colour;
    };
    // Tile set 2: the ground (row 16), the middle step's plank (column 12, row 10), the brick
    // wall's top (column 22, row 11) and the stone block under the lava (column 39, row 17).
    const Top tops[] = {Top{"grass", 450, 20 * 24 + 5, 16, 0x4E8C5Au}, Top{"plank", 450, 12 * 24 + 5, 10, 0x8A6A48u},
                        Top{"brick", 450, 22 * 24 + 5, 11, 0x7A4A4Au}, Top{"stone", 900, 39 * 24 + 5, 17, 0x98A6B8u}};
    enter(da::PLATFORM_MAP, 2, 450, 384);
    keep(shoot(), "tiles-feet");
    for (const Top& top : tops) {
        Character::myCharacter()->x = top.ownX;
        GameScreen::layoutScreen(false, -1, -1);
        const platform::PixelBuffer shot = shoot();
        if (top.ownX != 450) keep(shot, "tiles-feet-stone");
        // Whoever stands on the cell's top is painted lowered by the background's ground offset
        // (7, 8 or 12 by kind): the pixel row just above those feet is still the surface.
        for (const int32_t lift : {7, 8, 12}) {
            EXPECT_EQ(at(shot, top.x, top.row * 24 + lift - 1), top.colour) << top.what << " lift " << lift;
        }
        // And above the cell something else shows, so the surface does not float.
        EXPECT_NE(at(shot, top.x, top.row * 24 - 1), top.colour) << top.what;
    }
}

TEST_F(TileShotTest, PondMapShowsItsWater) {
    enter(da::WATER_MAP, 3, 600, 240);
    const platform::PixelBuffer shot = shoot();
    keep(shot, "tiles-water");
    EXPECT_TRUE(TileMap::tileTypeAt(20 * 24, 12 * 24, TileMap::T_WATER));
    // The water line was registered 12 pixels above the first water row drawn.
    EXPECT_EQ(TileMap::waterSurfaceY, 11 * 24 - 12);
    // Inside the pond the water is drawn over the tiles: neither the background nor black.
    const uint32_t inside = at(shot, 20 * 24 + 12, 12 * 24 + 12);
    EXPECT_NE(inside, 0u);
    EXPECT_GT(inside & 0xFF, (inside >> 16) & 0xFF);  // bluer than red
}

}  // namespace
}  // namespace rpg

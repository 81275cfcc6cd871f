#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Screenshots.h"
#include "pixel/PixelTestSupport.h"
#include "model/MonsterTestSupport.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "gfx/MapBackground.h"
#include "gfx/MapPopup.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "fx/SmallImageStore.h"
#include "model/Waypoint.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

namespace da = DataAssets;

ImagePtr block(int32_t w, int32_t h, int32_t rgb) {
    return Image::createRGBImage(std::vector<int32_t>(size_t(w * h), rgb), w, h, false);
}

// A map as the player finds it after entry: its tiles, an NPC, a monster, an item and an
// exit with its label, the own character, and the HUD over it.
// TODO(map-entry): set up through the real map entry (message -24) once it is built; the map
// state is put together by hand here.
class GameWorldShotTest : public test::PixelTest {};

TEST_F(GameWorldShotTest, MapAfterEntryShowsItsEntitiesAndTheHud) {
    open(1280, 576, 2);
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
    TileMap::mapId = da::PLATFORM_MAP;
    TileMap::tileSetId = 2;
    TileMap::loadTileGrid(da::PLATFORM_MAP);
    TileMap::refreshTileImages();
    TileMap::buildTileTypes(2);
    TileMap::loadTileEffectImages();
    Character::myCharacter()->x = 450;
    Character::myCharacter()->y = 384;
    GameScreen::mobileFlag = 1;
    GameScreen::loadImages();
    GameScreen::layoutScreen(false, -1, -1);
    MapBackground::loadMapBackground(0);
    MapPopup::loadPopupImages();
    GameFont::createFonts();

    // A signpost NPC (a look of its own) and an item of a template whose icon is a block.
    Npc::npcTemplates.assign(size_t(Npc::TEMPLATE_SIGN + 1), nullptr);
    Npc::npcTemplates[size_t(Npc::TEMPLATE_SIGN)] = std::make_shared<NpcTemplate>(Npc::TEMPLATE_SIGN, "Sign", 0, 0, 0);
    SmallImageStore::setImage(Npc::SIGN_IMAGE, block(16, 30, 0x3050C0));
    auto npc = std::make_shared<Npc>(0, Character::STATE_STAND, 300, 384, Npc::TEMPLATE_SIGN, 0);
    GameScreen::npcs.addElement(npc);
    test::makeTemplates(4);
    auto monster = std::make_shared<Monster>(1, false, false, false, false, false, int8_t(3), int8_t(0), 1000, int8_t(0),
                                             1000, int16_t(640), int16_t(376), int8_t(Monster::MOVE), int8_t(0));
    auto sprite = test::spriteOf(24, 20);
    sprite->image = block(24, 20, 0xC03030);
    Monster::monsterTemplates[3]->sprite = sprite;
    monster->loadSprite();
    GameScreen::monsters.addElement(monster);
    SmallImageStore::setImage(600, block(10, 10, 0xE0C020));
    auto item = std::make_shared<MapItem>(0, 1, 0, 500, 376, 0);
    item->itemTemplate = std::make_shared<ItemTemplate>();
    item->itemTemplate->iconId = 600;
    GameScreen::mapItems.addElement(item);
    TileMap::waypoints.addElement(std::make_shared<Waypoint>(int16_t(388), int16_t(330), int16_t(412), int16_t(384), false, false));
    // The exit's label shows while the own character is near it.
    MapPopup::addPopup(std::make_shared<MapPopup>("Exit", 400, 330));

    const std::shared_ptr<GameScreen> gs = GameScreen::getInstance();
    gs->update();
    g->beginFrame();
    gs->paint(*g);
    const platform::PixelBuffer shot = screen();
    const std::filesystem::path path = dataDir() / "world.png";
    EXPECT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);

    // The NPC stands on its point at the tile map's level; the item and the monster stand 8
    // pixels lower (the ground lift of background 0).
    // The software renderer may round a channel by one.
    auto near = [&](int32_t wx, int32_t wy, uint32_t rgb) {
        const uint32_t p = shot.at(2 * (wx - GameScreen::cameraX), 2 * (wy - GameScreen::cameraY)) >> 8;
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > 1) return false;
        }
        return true;
    };
    const int32_t lift = MapBackground::groundOffsetY;
    EXPECT_TRUE(near(300, 384 - 10, 0x3050C0));
    EXPECT_TRUE(near(500, 376 + lift + 1, 0xE0C020));  // the icon stands 3 below the point
    EXPECT_TRUE(near(640, 376 + lift - 5, 0xC03030));
}

}  // namespace
}  // namespace rpg

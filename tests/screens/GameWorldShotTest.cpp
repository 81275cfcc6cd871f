#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Screenshots.h"
#include "pixel/PixelTestSupport.h"
#include "model/MonsterTestSupport.h"
#include "data/DataAssets.h"
#include "data/MapEntry.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "app/GameCanvas.h"
#include "model/Character.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "fx/SmallImageStore.h"
#include "model/Waypoint.h"
#include "net/Message.h"
#include "net/MessageWriter.h"
#include "model/TemplateTableById.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

namespace da = DataAssets;

ImagePtr block(int32_t w, int32_t h, int32_t rgb) {
    return Image::createRGBImage(std::vector<int32_t>(size_t(w * h), rgb), w, h, false);
}

// A map as the player finds it after entry (message -24): its tiles, an NPC, a monster, an
// item and an exit with its label, the own character, and the HUD over it.
class GameWorldShotTest : public test::PixelTest {
protected:
    void enterPlatformMap();
};

// The map info of the platform map with one record of each kind.
ByteArray platformMapInfo() {
    MessageWriter w;
    w.writeByte(da::PLATFORM_MAP);
    w.writeByte(0);  // region
    w.writeByte(2);  // tile set
    w.writeByte(0);  // background kind
    w.writeByte(0);
    w.writeUTF("Platforms");
    w.writeByte(1);  // zone
    w.writeShort(450);
    w.writeShort(384);
    w.writeByte(1);  // the exit
    for (int v : {388, 330, 412, 384}) w.writeShort(v);
    w.writeBoolean(false);
    w.writeBoolean(false);
    w.writeUTF("Exit");
    w.writeByte(1);  // a monster of template 3
    for (int i = 0; i < 5; ++i) w.writeBoolean(false);
    w.writeByte(3);
    w.writeByte(0);
    w.writeInt(1000);
    w.writeByte(0);
    w.writeInt(1000);
    w.writeShort(640);
    w.writeShort(376);
    w.writeByte(Monster::MOVE);
    w.writeByte(0);
    w.writeBoolean(false);
    w.writeByte(0);
    w.writeByte(1);  // the signpost, standing 3 lower than its record
    w.writeByte(Character::STATE_STAND);
    w.writeShort(300);
    w.writeShort(381);
    w.writeByte(Npc::TEMPLATE_SIGN);
    w.writeShort(0);
    w.writeByte(1);  // an item of template 0
    w.writeShort(1);
    w.writeShort(0);
    w.writeShort(500);
    w.writeShort(376);
    w.writeInt(0);
    w.writeShort(0);  // no background objects
    w.writeShort(0);  // no effects
    w.writeByte(0);
    w.writeByte(0);   // arrival mode
    w.writeByte(0);   // not dark
    return w.toByteArray().value_or(ByteArray{});
}

void GameWorldShotTest::enterPlatformMap() {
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
    TileMap::loadTileEffectImages();
    GameScreen::mobileFlag = 1;
    GameScreen::loadImages();
    MapPopup::loadPopupImages();
    GameFont::createFonts();
    // The body parts stay as they are (the pack was read once already).
    GameScreen::gameScreenShown = true;

    // The signpost NPC has a look of its own; the item's template has a block for its icon.
    Npc::npcTemplates.assign(size_t(Npc::TEMPLATE_SIGN + 1), nullptr);
    Npc::npcTemplates[size_t(Npc::TEMPLATE_SIGN)] = std::make_shared<NpcTemplate>(Npc::TEMPLATE_SIGN, "Sign", 0, 0, 0);
    SmallImageStore::setImage(Npc::SIGN_IMAGE, block(16, 30, 0x3050C0));
    test::makeTemplates(4);
    auto sprite = test::spriteOf(24, 20);
    sprite->image = block(24, 20, 0xC03030);
    Monster::monsterTemplates[3]->sprite = sprite;
    SmallImageStore::setImage(600, block(10, 10, 0xE0C020));
    auto itemTemplate = std::make_shared<ItemTemplate>();
    itemTemplate->templateId = 0;
    itemTemplate->iconId = 600;
    TemplateTableById::add(itemTemplate);

    Message info(-24, platformMapInfo());
    MapEntry::receiveMapInfo(info);
    ASSERT_EQ(GameScreen::monsters.size(), 1);
    ASSERT_EQ(GameScreen::npcs.size(), 1);
    ASSERT_EQ(GameScreen::mapItems.size(), 1);
}

TEST_F(GameWorldShotTest, MapAfterEntryShowsItsEntitiesAndTheHud) {
    enterPlatformMap();
    const std::shared_ptr<GameScreen> gs = GameScreen::getInstance();
    gs->update();
    // The own character has just landed: a puff of dust on each side of its feet.
    GameCanvas::loadDustImages();
    Character::myCharacter()->landingDust();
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

// The head-only map: the gauge and the server's overlay text over the world, and a
// character shown by its head alone.
TEST_F(GameWorldShotTest, TheHeadOnlyMapShowsTheGaugeAndTheOverlayText) {
    enterPlatformMap();
    TileMap::mapId = GameScreen::HEAD_ONLY_MAP;
    const std::shared_ptr<GameScreen> gs = GameScreen::getInstance();
    // A head part of its own: one picture per frame entry.
    auto headPart = std::make_shared<BodyPart>(BodyPart::KIND_HEAD);
    for (size_t i = 0; i < headPart->images.size(); ++i) {
        headPart->images[i] = std::make_shared<BodyPartImage>(int16_t(610 + i), int8_t(0), int8_t(-14));
        SmallImageStore::setImage(610 + int32_t(i), block(14, 14, 0xF0C8A0));
    }
    GameScreen::bodyParts = {headPart};
    auto head = std::make_shared<Character>();
    head->charId = 9;
    head->x = 420;
    head->y = 380;
    head->headOnly = true;
    GameScreen::characters.addElement(head);
    GameScreen::gaugeValue = 35;
    gs->setOverlayText("The gates open at dawn. Whoever holds the flag when the bell rings wins the round.");
    ASSERT_GE(gs->bannerLines.size(), 1u);
    gs->update();
    g->beginFrame();
    gs->paint(*g);
    const platform::PixelBuffer shot = screen();
    const std::filesystem::path path = dataDir() / "head-only-map.png";
    EXPECT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);
    // The gauge's red bar, 35 of 50 pixels, at (5, 90).
    const uint32_t bar = shot.at(2 * 10, 2 * 91) >> 8;
    // The software renderer may round a channel by one.
    EXPECT_GE(bar >> 16 & 0xFF, 0xFEu);
    EXPECT_LE(bar & 0xFF, 1u);
    const uint32_t past = shot.at(2 * 45, 2 * 91) >> 8;
    EXPECT_NE(past, bar);
}

}  // namespace
}  // namespace rpg

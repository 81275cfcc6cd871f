/*
 * Paints one prepared world under several settings of the three graphics switches and checks which
 * pictures are drawn. Each kind of thing in the world has its own picture, so a draw call can be
 * traced back to the thing it shows. Every row is painted twice: once on the host's renderer for a
 * screenshot, and once on a recording renderer whose calls are counted. The setup must finish its
 * layout and one update before the first paint.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assist/AssistFeatures.h"
#include "data/TileMap.h"
#include "fx/MapParticleLayer.h"
#include "fx/SmallImageStore.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapBackgroundObject.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTestSupport.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/TemplateTableById.h"
#include "pixel/PixelTestSupport.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "support/CanvasRecording.h"
#include "support/Screenshots.h"
#include "support/WorldFixture.h"

namespace rpg {
namespace {

using F = AssistFeatures;
using platform::RecordedCall;

// A picture of a single colour, w * h pixels of rgb. Tests keep the returned pointer, since draws
// are looked up by picture and not by colour.
ImagePtr block(int32_t w, int32_t h, int32_t rgb) {
    return Image::createRGBImage(std::vector<int32_t>(size_t(w * h), rgb), w, h, false);
}

// The flat ground map on the headless renderer with one of everything the graphics switches
// reach: its tiles, a background object on each of the game screen's layers 2, 3 and 4, a
// monster, an NPC, an item and a water sparkle layer.
class GraphicsSwitchesShotTest : public test::PixelTest {
protected:
    static constexpr int32_t ITEM_ICON = 600;
    static constexpr int32_t FIRST_OBJECT_IMAGE = 900;

    void SetUp() override {
        PixelTest::SetUp();
        open(960, 480, 2);
        // The game screen keeps its own copy of the size, so it must follow the canvas after open
        // and before the layout below.
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        GameScreen::twoThirdsHeight = 2 * GameScreen::screenHeight / 3;
        test::layFlatGroundMap();
        TileMap::tileSetId = 2;
        TileMap::loadTileImages();
        TileMap::loadedTileSetId = 2;
        TileMap::lastBackgroundKind = -1;
        MapBackground::loadMapBackground(0);
        GameScreen::loadImages();
        MapItem::loadImages();
        GameFont::createFonts();
        GameScreen::gameScreenShown = true;
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        const CharacterPtr me = Character::myCharacter();
        me->x = 60;
        me->y = 120;

        test::makeTemplates(1, 0);
        auto sprite = test::spriteOf(24, 20);
        // The sprite and the fixture share one picture, which lets the test count the monster's
        // draws later.
        sprite->image = monsterImage = block(24, 20, 0xC03030);
        Monster::monsterTemplates[0]->sprite = sprite;
        GameScreen::monsters.addElement(
            std::make_shared<Monster>(0, false, false, false, false, true, 0, 0, 1000, 0, 1000, 300, 120, Monster::MOVE, 0));

        // The table is indexed by template id, so it needs TEMPLATE_SIGN + 1 slots to hold the
        // sign; the slots below it stay null.
        Npc::npcTemplates.assign(size_t(Npc::TEMPLATE_SIGN + 1), nullptr);
        Npc::npcTemplates[size_t(Npc::TEMPLATE_SIGN)] = std::make_shared<NpcTemplate>(Npc::TEMPLATE_SIGN, "Sign", 0, 0, 0);
        npcImage = block(16, 30, 0x3050C0);
        // Stored under the id the sign is drawn with, so the NPC shows this picture and the test
        // can recognise it.
        SmallImageStore::setImage(Npc::SIGN_IMAGE, npcImage);
        GameScreen::npcs.addElement(std::make_shared<Npc>(0, Character::STATE_STAND, 200, 120, Npc::TEMPLATE_SIGN, 0));

        itemImage = block(10, 10, 0xE0C020);
        // The item template below names the same icon id, which ties the item on the ground to
        // this picture.
        SmallImageStore::setImage(ITEM_ICON, itemImage);
        auto itemTemplate = std::make_shared<ItemTemplate>();
        itemTemplate->templateId = 0;
        itemTemplate->iconId = ITEM_ICON;
        TemplateTableById::add(itemTemplate);
        GameScreen::mapItems.addElement(std::make_shared<MapItem>(-1, 1, 0, 400, 120, 0));

        const int32_t objectColours[3] = {0x208040, 0x40A060, 0x60C080};
        // Layers 2, 3 and 4 get image ids 902, 903 and 904 and the colours at index 0, 1 and 2.
        // Layers 2 and 3 stand at x 260 and 340; layer 4 is placed at 150 and so shows at 250,
        // which keeps the three apart.
        for (int32_t layer = 2; layer <= 4; ++layer) {
            auto object = std::make_shared<MapBackgroundObject>();
            object->imageId = int16_t(FIRST_OBJECT_IMAGE + layer);
            object->layer = int8_t(layer);
            // The front layer stands 100 further right on screen than its place.
            object->x = layer == 4 ? 150 : 100 + 80 * layer;
            object->y = 40;
            const ImagePtr image = block(30, 30, objectColours[layer - 2]);
            objectImages[layer] = image;
            // The same picture goes in under the plain and the tinted key, so the object's draws
            // are recognised whichever of the two the paint looks up.
            MapBackgroundObject::backgroundImageCache[MapBackgroundObject::plainKey(object->imageId)] = image;
            MapBackgroundObject::backgroundImageCache[MapBackgroundObject::tintedKey(object->imageId, layer, 2)] = image;
            TileMap::backgroundObjects.addElement(object);
        }
        MapParticleLayer::addWaterSparkle(0xFFFFFF, 60);

        GameScreen::layoutScreen(true, -1, -1);
        screen->update();
        // Several rows expect no draws of tiles, sparkles or markers. Those checks would pass for
        // nothing if the pictures had never loaded, so the setup insists on them.
        ASSERT_FALSE(TileMap::tileImages.empty());
        ASSERT_TRUE(MapItem::markerImageA);
        ASSERT_TRUE(MapParticleLayer::surfaceSparkleImage);
    }

    // One paint of the game screen, as the engine calls it; whether the plain sky filled the
    // whole screen is read while its colour texture is still there.
    std::vector<RecordedCall> recordPaint(bool& skyFilled) {
        // The engine's renderer is kept and put back after the recording, because shoot needs it
        // for the next row's screenshot.
        platform::Renderer* engine = CanvasGraphics::renderer();
        CanvasGraphics::setRenderer(&recording);
        recording.clear();
        {
            // This canvas lives only inside the block, so it is gone before the calls are read and
            // the renderer is switched back.
            CanvasGraphics recorded;
            recorded.beginFrame();
            screen->paint(recorded);
        }
        // Recorded rectangles are in device pixels, hence the screen size times the zoom.
        const platform::RectF wholeScreen{0, 0, float(GameCanvas::screenWidth * CanvasGraphics::zoom),
                                          float(GameCanvas::screenHeight * CanvasGraphics::zoom)};
        skyFilled = test::fillsRectWith(recording, wholeScreen, 0x9AC9FF);
        CanvasGraphics::setRenderer(engine);
        // Returned by value, so the caller's list survives the clear at the start of the next
        // recording.
        return recording.calls();
    }

    // Adds up the draws of each picture in the list; a picture listed twice would be counted
    // twice.
    static size_t drawsOfAny(const std::vector<RecordedCall>& calls, const std::vector<ImagePtr>& images) {
        size_t n = 0;
        for (const ImagePtr& image : images) n += test::drawsOf(calls, image).size();
        return n;
    }

    // Paints on the host's renderer and reads the screen back into a PNG named after the row. A
    // failed write is reported but does not stop the test, so the draw checks for that row still
    // run.
    std::filesystem::path shoot(const std::string& name) {
        g->beginFrame();
        screen->paint(*g);
        const std::filesystem::path path = dataDir() / (name + ".png");
        EXPECT_TRUE(platform::writePngFile(path.string(), host->renderer().readScreen()));
        test::keepScreenshot(path);
        return path;
    }

    platform::RecordingRenderer recording;
    std::shared_ptr<GameScreen> screen;
    ImagePtr monsterImage, npcImage, itemImage;
    // Keyed by layer, 2 to 4.
    std::map<int32_t, ImagePtr> objectImages;
};

TEST_F(GraphicsSwitchesShotTest, EachSwitchLeavesOutWhatItNamesAndNothingElse) {
    struct Case {
        const char* name;
        bool plain, hideMap, light;
        bool sky, tiles, particles, creatures, itemIcon, marker;
        bool middleObjects, frontObjects;
    };
    // After the name come the three switches, then what must be seen. Hiding the map drops the
    // tiles and the middle objects, and the light switch drops the creatures and swaps the item's
    // icon for a marker. Either one alone removes the particles. The front objects go only when
    // both are on: they stay in the hide-map row and in the light row, and are missing in the
    // last.
    const Case cases[] = {
        {"graphics-normal", false, false, false, false, true, true, true, true, false, true, true},
        {"graphics-plain-sky", true, false, false, true, true, true, true, true, false, true, true},
        {"graphics-hide-map", false, true, false, false, false, false, true, true, false, false, true},
        {"graphics-light", false, false, true, false, true, false, false, false, true, true, true},
        {"graphics-hide-map-light", false, true, true, false, false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three switches are written for each row, so no setting carries over from the row
        // before.
        F::plainBackground = c.plain;
        F::hideMap = c.hideMap;
        F::lightEntities = c.light;
        shoot(c.name);
        bool sky = false;
        const std::vector<RecordedCall> calls = recordPaint(sky);
        EXPECT_EQ(sky, c.sky);
        // Tiles and sparkles may be drawn any number of times, so only their presence is checked.
        // The monster, the NPC and the item exist once each and must be drawn exactly once or not
        // at all.
        EXPECT_EQ(drawsOfAny(calls, TileMap::tileImages) > 0, c.tiles);
        EXPECT_EQ(drawsOfAny(calls, {MapParticleLayer::surfaceSparkleImage, MapParticleLayer::deepSparkleImage}) > 0,
                  c.particles);
        EXPECT_EQ(test::drawsOf(calls, monsterImage).size(), c.creatures ? 1u : 0u);
        EXPECT_EQ(test::drawsOf(calls, npcImage).size(), c.creatures ? 1u : 0u);
        EXPECT_EQ(test::drawsOf(calls, itemImage).size(), c.itemIcon ? 1u : 0u);
        // The light world's item is the one plain marker, without its shadow or glow.
        EXPECT_EQ(test::drawsOf(calls, MapItem::markerImageA).size(), c.marker ? 1u : 0u);
        if (c.marker) {
            EXPECT_TRUE(test::drawsOf(calls, MapItem::markerImageB).empty());
            EXPECT_TRUE(test::drawsOf(calls, MapItem::glowImage).empty());
        }
        // One draw for layer 2 and one for layer 3 make the 2.
        EXPECT_EQ(drawsOfAny(calls, {objectImages[2], objectImages[3]}), c.middleObjects ? 2u : 0u);
        EXPECT_EQ(test::drawsOf(calls, objectImages[4]).size(), c.frontObjects ? 1u : 0u);
    }
}

}  // namespace
}  // namespace rpg

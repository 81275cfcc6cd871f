#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/EntityTestSupport.h"
#include "support/CanvasRecording.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "screens/MapBackground.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"

namespace rpg {
namespace {

// The world's extra layers on the recording renderer: the heads of head-only characters,
// the own world command, the overlay images, the foreground strip, the map gauge and the
// arrival's tinted mask.
class WorldLayersTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        TileMap::tileSize = 24;
        TileMap::pixelWidth = 250;
        TileMap::pixelHeight = 240;
        auto head = std::make_shared<BodyPart>(BodyPart::KIND_HEAD);
        for (size_t i = 0; i < head->images.size(); ++i) {
            head->images[i] = std::make_shared<BodyPartImage>(int16_t(700 + i), int8_t(i), int8_t(-int32_t(i)));
            small(700 + int32_t(i), 10, 12, "head" + std::to_string(i));
        }
        GameScreen::bodyParts = {head};
    }

    static CharacterPtr listed(int32_t id, int32_t x, int32_t y, bool headOnly) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->x = x;
        c->y = y;
        c->headOnly = headOnly;
        GameScreen::characters.addElement(c);
        return c;
    }

    // The frame-0 head of a character facing right at (x, y), as the look draws it.
    std::string headAt(int32_t x, int32_t y) const {
        const CharacterStateTable::Frame& f = CharacterStateTable::frame(0);
        const int32_t i = f.head.image;
        return "head" + std::to_string(i) + " " + box(x + f.head.dx + i, y - i - f.head.dy, 10, 12);
    }
};

TEST_F(WorldLayersTest, OnTheHeadOnlyMapTheFlaggedCharactersShowTheirHeadsTheOwnLast) {
    listed(1, 50, 100, true);
    listed(2, 80, 100, false);
    const CharacterPtr own = Character::myCharacter();
    own->x = 120;
    own->y = 110;
    own->headOnly = true;
    for (const int32_t map : {GameScreen::HEAD_ONLY_MAP, 127}) {
        SCOPED_TRACE(map);
        TileMap::mapId = map;
        renderer.clear();
        GameScreen::paintHeadsAlone(*g);
        if (map == GameScreen::HEAD_ONLY_MAP) {
            EXPECT_EQ(drawn(), (std::vector<std::string>{headAt(50, 100), headAt(120, 110)}));
        } else {
            EXPECT_TRUE(drawn().empty());
        }
    }
}

TEST_F(WorldLayersTest, TheForegroundStripRepeatsAlongItsMapAboveTheBottom) {
    GameCanvas::frameImages[0] = picture(100, 20, "strip");
    GameCanvas::frameImageWidths[0] = 100;
    GameCanvas::frameImageHeights[0] = 20;
    TileMap::mapId = GameScreen::FOREGROUND_STRIP_MAP;
    GameScreen::paintForegroundStrip(*g);
    // 240 - 20 - 70 = 150, one copy every image width up to the map's 250 pixels.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"strip 0 150 100 20", "strip 100 150 100 20", "strip 200 150 100 20"}));
    renderer.clear();
    TileMap::mapId = 47;
    GameScreen::paintForegroundStrip(*g);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(WorldLayersTest, TheTopDecorationHangsFromTheMapsTopOrTheViewsWhereTheViewReachesAboveIt) {
    CanvasGraphics::zoom = 2;
    TileMap::mapId = 47;
    TileMap::pixelWidth = 250;
    TileMap::topDecorationImage = picture(120, 60, "fringe");  // 60 x 30 at zoom 2
    GameCanvas::screenWidth = 250;
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    struct Case {
        int32_t cameraY;
        std::vector<std::string> want;
        const char* name;
    };
    // Copies at x 100 and 210 (250 / 110 = 2, less one, from 0), 20 pixels above the map's
    // top: in a view of a taller map they show while the camera is within 10 pixels of the
    // top; a view taller than the map, whose camera stands above the map's top, shows them
    // from the view's top instead of in the sky (screen pixels at zoom 2 below).
    const std::vector<std::string> atTop = {"fringe 200 -40 120 60", "fringe 420 -40 120 60"};
    const Case cases[] = {{0, atTop, "the camera at the map's top"},
                          {10, atTop, "10 below it"},
                          {11, {}, "11 below it: gone"},
                          {-66, {"fringe 200 -172 120 60", "fringe 420 -172 120 60"}, "a view 66 pixels taller than the map"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::cameraX = 0;
        GameScreen::cameraY = c.cameraY;
        renderer.clear();
        screen->paintParallaxDecoration(*g);
        EXPECT_EQ(drawn(), c.want);
    }
    CanvasGraphics::zoom = 1;
}

TEST_F(WorldLayersTest, TheGaugeShowsOnItsTwoMapsWhileItHoldsAValue) {
    struct Case {
        int32_t map;
        int8_t value;
        bool shown;
    };
    for (const Case c : {Case{127, 30, true}, Case{128, 30, true}, Case{128, 0, false}, Case{126, 30, false}}) {
        SCOPED_TRACE(std::to_string(c.map) + " " + std::to_string(c.value));
        renderer.clear();
        TileMap::mapId = c.map;
        GameScreen::gaugeValue = c.value;
        GameScreen::paintMapGauge(*g);
        std::vector<std::string> calls;
        for (const auto& call : renderer.calls()) {
            std::string line = call.str();
            // The fills' colour textures are numbered as they come; the places are the point.
            if (call.op == platform::RecordedCall::Op::DrawTexture) line = "drawTexture" + line.substr(line.find(" src"));
            calls.push_back(line);
        }
        if (!c.shown) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // The black box, then the red bar in a clip of its width (draws are relative to it).
        EXPECT_EQ(calls, (std::vector<std::string>{"drawTexture src 0 0 1 1 dst 3 88 54 8", "pushClip 5 90 30 4",
                                                   "drawTexture src 0 0 1 1 dst 0 0 30 4", "popClip"}));
    }
    // A value past the full 50 still fills only the bar's 50 pixels.
    renderer.clear();
    TileMap::mapId = 127;
    GameScreen::gaugeValue = 90;
    GameScreen::paintMapGauge(*g);
    bool clipped = false;
    for (const auto& call : renderer.calls()) clipped = clipped || call.str() == "pushClip 5 90 50 4";
    EXPECT_TRUE(clipped);
}

TEST_F(WorldLayersTest, TheWorldCommandStandsOnItsScreenPointUnderTheCamera) {
    GameScreen::imgWorldButton = picture(20, 20, "button");
    GameScreen::imgWorldButtonPressed = picture(20, 20, "pressed");
    GameScreen::cameraX = 300;
    GameScreen::cameraY = 40;
    const CharacterPtr own = Character::myCharacter();
    GameScreen::paintWorldCommand(*g);
    EXPECT_TRUE(drawn().empty()) << "no command, no button";
    own->focusButton = std::make_shared<Command>("", 11111, 60, 70);
    GameScreen::paintWorldCommand(*g);
    GameCanvas::keysHeld[20] = true;
    GameScreen::paintWorldCommand(*g);
    GameCanvas::keysHeld[20] = false;
    // Centred on the command's point plus the camera.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"button 350 100 20 20", "pressed 350 100 20 20"}));
}

TEST_F(WorldLayersTest, OverlaySlotsDrawTheirImagesCentredAndMirroredByOrientation) {
    GameScreen::overlayImages = {picture(10, 6, "first"), picture(8, 4, "second")};
    GameScreen::overlaySlots[0] = {1, 100, 50, 1};
    GameScreen::overlaySlots[1] = {0, 30, 20, 0};
    GameScreen::paintOverlayImages(*g);
    // A mirrored draw is recorded from its right edge with a negative width: 25..35.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"second 96 48 8 4", "first 35 17 -10 6"}));
    // An index of -1 or beyond the table draws nothing.
    renderer.clear();
    GameScreen::overlaySlots[0].imageIndex = -1;
    GameScreen::overlaySlots[1].imageIndex = 5;
    GameScreen::paintOverlayImages(*g);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(WorldLayersTest, TheArrivalTintsTheMaskWithTheMapsLastBackgroundColourUntilTheDeparture) {
    GameScreen::imgWorldMask = Image::createRGBImage(std::vector<int32_t>(4, int32_t(0xFF000000)), 2, 2, true);
    MapBackground::layerCount = 2;
    MapBackground::layerBottomColors[1] = 0x0000FF;
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    screen->startArrivalEffect(40, 100);
    ASSERT_TRUE(GameScreen::tintedWorldMask);
    const platform::PixelBuffer tinted = renderer.readPixels(GameScreen::tintedWorldMask->texture());
    // Black moved 0.4 of the way to blue.
    EXPECT_EQ(tinted.pixels[0] >> 8 & 0xFF, 102u);
    EXPECT_EQ(tinted.pixels[0] >> 24 & 0xFF, 0u);
    screen->paintWorldMask(*g);
    EXPECT_EQ(test::drawsOf(renderer.calls(), GameScreen::tintedWorldMask).size(), 1u);
    screen->clearArrivalEffects();
    EXPECT_FALSE(GameScreen::tintedWorldMask);
}

}  // namespace
}  // namespace rpg

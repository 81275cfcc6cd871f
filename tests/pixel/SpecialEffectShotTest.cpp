/*
 * Starts effects directly through the game's own calls, moves a test clock forward by hand and
 * photographs the result. Each test creates its effect, ticks to a chosen moment, then passes the
 * picture to a check that measures how much of it differs from a bare background taken during
 * set-up. The thresholds only ask that enough pixels changed; the kept pictures show whether the
 * art looks right. Effects, monsters and map data live in static state, so the set-up must finish
 * before a test adds to them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/FireworksShow.h"
#include "fx/FxAssets.h"
#include "fx/SpecialSkillEffect.h"
#include "fx/TransportCapsule.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "platform/Clock.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// The special skill effects, the fireworks and the capsule over a meadow background, as a
// player of the demo sees them: the skills with the strips the demo server sends for their
// level, the rest with their packaged art.
class SpecialEffectShotTest : public test::PixelTest {
protected:
    void SetUp() override {
        test::PixelTest::SetUp();
        // 800 x 600 pixels at zoom 2 is a logical screen of 400 x 300, which makes twoThirdsHeight
        // 200. The GameScreen sizes are copied from the canvas, so the screen has to be open
        // first.
        open(800, 600, 2);
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        GameScreen::twoThirdsHeight = 2 * GameScreen::screenHeight / 3;
        GameScreen::cameraX = GameScreen::cameraY = 0;
        // This static outlives a single test; it is cleared before the load so that no earlier
        // background counts as the current one.
        TileMap::lastBackgroundKind = -1;
        MapBackground::loadMapBackground(2);
        GameCanvas::tickCount = 0;
        GameCanvas::tickTime = SystemUtil::currentTimeMillis();
        // Here g is the group counter and hides the fixture's graphics object of the same name. A
        // strip that fails to load ends the set-up, and the test body is then not run.
        for (int32_t g = 0; g < FxAssets::SPECIAL_GROUPS; ++g) {
            for (int32_t index = 0; index < FxAssets::SPECIAL_STRIP_COUNTS[g]; ++index)
                ASSERT_NE(test::serveSpecialStrip(FxAssets::FIRST_SPECIAL_GROUP + g, LEVEL, index), nullptr);
        }
        // Taken last, once the background is loaded and before any effect exists, because every
        // later share is measured against it.
        background = shoot([](CanvasGraphics&) {});
    }

    static constexpr int32_t LEVEL = FxAssets::DEMO_SPECIAL_LEVEL;

    // One tick is 33 ms. The clock, tick count and tick time all move before the updates, so the
    // effects see the new time; 60 ticks come to 1980 ms.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock().advance(33);
            ++GameCanvas::tickCount;
            GameCanvas::tickTime = SystemUtil::currentTimeMillis();
            TransportCapsule::updateAll();
            SpecialEffectLayer::updateAll();
        }
    }

    // Paints from back to front: background, the caller's extra drawing, effect layer 3, the
    // capsules, then layers 2, 1 and 0. Whatever the caller draws therefore lies beneath the
    // effects.
    platform::PixelBuffer shoot(const std::function<void(CanvasGraphics&)>& extra) {
        g->beginFrame();
        MapBackground::paintMapBackground(*g);
        extra(*g);
        SpecialEffectLayer::paint(3, *g);
        TransportCapsule::paintAllBack(*g);
        TransportCapsule::paintAllFront(*g);
        SpecialEffectLayer::paint(2, *g);
        SpecialEffectLayer::paint(1, *g);
        SpecialEffectLayer::paint(0, *g);
        return screen();
    }

    // Keeps the shot for a person to look at and gives the share of pixels the effect changed.
    double keep(const platform::PixelBuffer& shot, const std::string& name) {
        const std::filesystem::path path = dataDir() / (name + ".png");
        // A non-fatal check, since the fatal kind cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(platform::writePngFile(path.string(), shot));
        test::keepScreenshot(path);
        size_t changed = 0;
        for (size_t i = 0; i < shot.pixels.size() && i < background.pixels.size(); ++i)
            changed += shot.pixels[i] != background.pixels[i];
        // A full picture has 480,000 pixels, so a share of 0.01 means more than 4,800 changed ones
        // and 0.0005 more than 240.
        return double(changed) / double(shot.pixels.size());
    }

    static CharacterPtr caster(int x, int y) {
        auto c = std::make_shared<Character>();
        c->x = x;
        c->y = y;
        c->direction = 1;
        return c;
    }
    static EffectParticlePtr point(int x, int y) {
        auto p = std::make_shared<EffectParticle>();
        p->x = x;
        p->y = y;
        return p;
    }

    platform::PixelBuffer background;
};

// A stand-in for the caught slime: a green blob drawn where the vortex holds the monster.
void paintHeld(CanvasGraphics& g, const Monster& m) {
    g.setColor(0x58C848);
    // Centred on the held point. At zoom 2 it covers 32 x 24 = 768 pixels, too few to pass the
    // 0.01 threshold without the vortex.
    g.fillRect(m.heldX - 8, m.heldY - 6, 16, 12);
}

TEST_F(SpecialEffectShotTest, TheVortexHoldsASlimeOnItsSpiral) {
    auto slime = std::make_shared<Monster>();
    slime->monsterId = 3;
    GameScreen::monsters.addElement(slime);
    auto t = std::make_shared<EffectParticle>();
    // Matches the monster's id above; the target names the slime by id and not by pointer.
    t->targetId = 3;
    GameScreen::createSpecialEffectAt(26, 1, LEVEL, 200, 240, 1, 0, 5000, {t});
    tick(60);
    ASSERT_TRUE(slime->heldByEffect);
    EXPECT_GT(keep(shoot([&](CanvasGraphics& g) { paintHeld(g, *slime); }), "effect-vortex"), 0.01);
    tick(80);
    // Now 140 ticks in, or 4620 ms; the blob is left out, so the share counts only what the effect
    // itself draws.
    EXPECT_GT(keep(shoot([](CanvasGraphics&) {}), "effect-vortex-drop"), 0.005);
}

TEST_F(SpecialEffectShotTest, TheBeamReachesItsTarget) {
    const CharacterPtr c = caster(80, 200);
    GameScreen::createSpecialEffect(18, 1, LEVEL, c, nullptr, 3, 1200, 0);
    // Both effects start from the same caster and share one picture, so the measured share is
    // their sum, less any overlap.
    GameScreen::createSpecialEffect(24, 0, LEVEL, c, point(330, 200), 1, 1200, 0);
    tick(14);
    EXPECT_GT(keep(shoot([](CanvasGraphics&) {}), "effect-beam"), 0.02);
}

TEST_F(SpecialEffectShotTest, TheVolleyIsInFlight) {
    const CharacterPtr c = caster(80, 200);
    GameScreen::createSpecialEffect(19, 0, LEVEL, c, nullptr, 3, 1500, 0);
    GameScreen::createSpecialEffect(25, 0, LEVEL, c, point(320, 190), 1, 1500, 30);
    tick(25);
    EXPECT_GT(keep(shoot([](CanvasGraphics&) {}), "effect-volley"), 0.005);
}

TEST_F(SpecialEffectShotTest, TheBannerDropsToAThirdOfTheScreen) {
    // Placed by coordinates with no caster and no targets; 200, 150 is the middle of the logical
    // screen.
    GameScreen::createSpecialEffectAt(0, -1, 0, 200, 150, 0, 0, -1, {});
    tick(20);
    EXPECT_GT(keep(shoot([](CanvasGraphics&) {}), "effect-banner"), 0.005);
}

TEST_F(SpecialEffectShotTest, FireworksBurstOverTheSky) {
    auto frame = [&] {
        return shoot([](CanvasGraphics& g) { FireworksShow::paint(g); });
    };
    // The show is driven only by painting and the clock, without tick(). This first paint comes
    // before time moves; the loop then paints every 150 ms for 6 seconds.
    frame();
    for (int i = 0; i < 40; ++i) {
        clock().advance(150);
        frame();
    }
    ASSERT_EQ(FireworksShow::bursts.size(), 1u);
    EXPECT_GT(keep(frame(), "effect-fireworks"), 0.0005);
}

TEST_F(SpecialEffectShotTest, TheCapsuleLandsAndOpens) {
    TileMap::tileSize = 24;
    TileMap::mapWidth = 20;
    TileMap::mapHeight = 20;
    TileMap::pixelWidth = 480;
    TileMap::pixelHeight = 480;
    // 400 is 20 x 20, one entry per tile, and must agree with the map's width and height.
    TileMap::tiles.assign(400, 0);
    TileMap::tileTypes.assign(400, 0);
    // Marks the whole of row 10, indexes 200 to 219, as ground. Its top is at y = 240, and being
    // full width it lies under the capsule at any x.
    for (int x = 0; x < 20; ++x) TileMap::tileTypes[size_t(10 * 20 + x)] = TransportCapsule::GROUND_FLAG;
    auto capsule = std::make_shared<TransportCapsule>(200, 8, 0, 1, TransportCapsule::MODE_ARRIVAL, false, 3);
    // Once added, the capsule is moved by updateAll in each tick. The test keeps its own pointer
    // to watch for the landing, which is all that ends the loop below.
    TransportCapsule::addCapsule(capsule);
    while (!capsule->landed) tick();
    EXPECT_GT(keep(shoot([](CanvasGraphics&) {}), "capsule-landing"), 0.005);
    // Twelve ticks, 396 ms after landing, by which time the door must be open.
    tick(12);
    ASSERT_TRUE(capsule->doorOpen());
    EXPECT_GT(keep(shoot([](CanvasGraphics&) {}), "capsule-open"), 0.005);
}

}  // namespace
}  // namespace rpg

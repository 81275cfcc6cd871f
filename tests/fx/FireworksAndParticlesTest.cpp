/*
 * Checks the fireworks show and the particle layers of a map through the recording renderer. The
 * show runs on the clock: a paint starts a launch, later paints move it on by at most one step
 * each, and after enough steps it turns into a burst of sparks. The tests therefore advance the
 * clock by 150 between paints. The particle tests check which layers are added and drawn and where
 * the sparkles are placed. Show and layers keep their state in static members.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameCanvas.h"
#include "fx/FireworksShow.h"
#include "fx/MapParticleLayer.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class FireworksTest : public test::RecordingTest {};

TEST_F(FireworksTest, TheFirstCallLaunchesAndThe33rdStepBursts) {
    renderer.clear();
    FireworksShow::paint(*g);
    EXPECT_TRUE(FireworksShow::launchPending);
    EXPECT_TRUE(FireworksShow::bursts.empty());
    EXPECT_TRUE(renderer.draws().empty());
    // The paint above is call 1 and only launches, so 33 steps end at call 34. The bound of 100
    // stops the loop if no burst comes.
    int32_t calls = 1;
    while (FireworksShow::bursts.empty() && calls < 100) {
        clock().advance(150);
        FireworksShow::paint(*g);
        ++calls;
    }
    EXPECT_EQ(calls, 34);
    ASSERT_EQ(FireworksShow::bursts.size(), 1u);
    EXPECT_EQ(FireworksShow::bursts[0]->sparks.size(), 72u);
    // A new launch is under way at once.
    EXPECT_TRUE(FireworksShow::launchPending);
    EXPECT_EQ(FireworksShow::launchSteps, 0);
}

TEST_F(FireworksTest, ALongPauseCountsOneStep) {
    FireworksShow::paint(*g);
    // 10000 is more than 66 times 150, yet the launch moves by one step: missed time is not caught
    // up.
    clock().advance(10000);
    FireworksShow::paint(*g);
    EXPECT_EQ(FireworksShow::launchSteps, 1);
}

TEST_F(FireworksTest, ATinyCanvasPutsTheBurstOnTheLowerBounds) {
    useScreen(60, 50);
    FireworksShow::paint(*g);
    for (int32_t i = 0; i < 40 && FireworksShow::bursts.empty(); ++i) {
        clock().advance(150);
        FireworksShow::paint(*g);
    }
    ASSERT_EQ(FireworksShow::bursts.size(), 1u);
    // On a canvas of 60 by 50 x has to be the lower bound 50 itself, while y may be anything from
    // -50 to 49.
    EXPECT_EQ(FireworksShow::bursts[0]->x, 50);
    EXPECT_GE(FireworksShow::bursts[0]->y, -50);
    EXPECT_LT(FireworksShow::bursts[0]->y, 50);
}

TEST_F(FireworksTest, SparksMoveInShowCoordinatesAndFallOutOfView) {
    // Speed 10 at angle 0 adds 10 to x in one step; angle 90 raises y instead.
    FireworkSpark right(100, 100, 10, 0, 0xFF0000);
    clock().advance(150);
    right.step();
    EXPECT_EQ(right.x, 110);
    // Show x grows to the left on the screen.
    EXPECT_LT(right.screenWidth - right.x, right.screenWidth - 100);
    FireworkSpark up(100, 100, 10, 90, 0xFF0000);
    clock().advance(150);
    up.step();
    EXPECT_GT(up.y, 100);

    // The burst starts without sparks, so the one added next is index 0 and the only one to
    // follow.
    FireworkBurst burst(0, 400, 5, 0);
    burst.sparks.emplace_back(0, 400, 10, 270, 0xFFFFFF);
    // This reference holds only while the spark stays in the vector, so the checks after the
    // paints go through the burst again.
    FireworkSpark& s = burst.sparks[0];
    for (int32_t i = 0; i < 26; ++i) {
        clock().advance(150);
        s.step();
    }
    // The fall over n steps fits 10n + n * n / 2: for 26 it is 260 + 338 = 598, and 400 - 598 =
    // -198. For 27 it is 270 + 364 = 634, which gives -234.
    EXPECT_EQ(s.y, -198);
    clock().advance(150);
    burst.paint(*g);
    EXPECT_EQ(burst.sparks.size(), 1u);
    EXPECT_EQ(burst.sparks[0].y, -234);
    renderer.clear();
    burst.paint(*g);
    // The paint that moved the spark to -234 kept it; this one, with no time passed, still draws
    // and then leaves the burst empty.
    EXPECT_TRUE(burst.sparks.empty());
    EXPECT_FALSE(renderer.draws().empty());
}

class MapParticleLayerTest : public test::RecordingTest {};

TEST_F(MapParticleLayerTest, OnlyTheWaterSparklesDrawAndReducedGraphicsKeepThemOnly) {
    MapParticleLayer::surfaceSparkleImage = Image::createImage(3, 3);
    MapParticleLayer::deepSparkleImage = Image::createImage(2, 2);
    MapParticleLayer::addParticleLayer(7);
    ASSERT_EQ(MapParticleLayer::layers.size(), 1);
    renderer.clear();
    MapParticleLayer::paintAll(*g);
    EXPECT_TRUE(renderer.draws().empty());

    GameCanvas::lowGraphics = true;
    // With reduced graphics this call adds nothing and the count stays at 1, while the water
    // sparkle below is still added.
    MapParticleLayer::addParticleLayer(7);
    EXPECT_EQ(MapParticleLayer::layers.size(), 1);
    MapParticleLayer::addWaterSparkle(0xA5E1F7, 315);
    EXPECT_EQ(MapParticleLayer::layers.size(), 2);
    GameCanvas::lowGraphics = false;
    renderer.clear();
    MapParticleLayer::paintAll(*g);
    // Layer 7 drew nothing in the paint above, so the 30 draws come from the water layer.
    EXPECT_EQ(renderer.draws().size(), 30u);
}

TEST_F(MapParticleLayerTest, SparklesCoverTheScreenWhereTheCameraWas) {
    GameScreen::cameraX = 500;
    MapParticleLayer::addWaterSparkle(0xFFFFFF, 100);
    const auto layer = MapParticleLayer::layers.elementAt(0);
    for (int32_t j = 0; j < MapParticleLayer::SPARKLES; ++j) {
        // The x positions are map coordinates taken from the camera when the layer is added, here
        // 500 up to 500 plus the screen width.
        EXPECT_GE(layer->sparkleX[size_t(j)], 500);
        EXPECT_LT(layer->sparkleX[size_t(j)], 500 + GameCanvas::screenWidth);
        // The first 15 sparkles keep to y below 20, the others to y below 60.
        EXPECT_LT(layer->sparkleY[size_t(j)], j < 15 ? 20 : 60);
    }
    EXPECT_EQ(layer->surfaceY, 100);
}

TEST_F(MapParticleLayerTest, KindThreeTurnsOnTheBackgroundFlash) {
    MapParticleLayer::addParticleLayer(3);
    EXPECT_TRUE(MapBackground::flashEnabled);
}

}  // namespace
}  // namespace rpg

/*
 * Drives a client through ClientHarness and checks what arrives in the static state of Midlet,
 * Main and GameCanvas. Each test starts the client first, then feeds it frames or input and reads
 * those statics. Input is followed by a tick before its effect is checked.
 */
#include <gtest/gtest.h>

#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "ui/Screen.h"
#include "gfx/CanvasGraphics.h"

namespace rpg {
namespace {

using test::ClientHarness;

// A screen that counts what the canvas asks of it.
class CountingScreen final : public Screen {
public:
    int paints = 0;
    int updates = 0;
    int keyUpdates = 0;
    void paint(CanvasGraphics& g) override {
        ++paints;
        g.setColor(0x336699);
        g.fillRect(0, 0, 10, 10);
    }
    void update() override { ++updates; }
    void updateKey() override { ++keyUpdates; }
};

class MainTest : public test::RpgTest {};

TEST_F(MainTest, ASecondComponentIsRefusedAndStartRunsOnce) {
    ClientHarness client;
    // The harness already holds the one component, so a second create yields null while it lives.
    EXPECT_EQ(Main::create(), nullptr);
    client.start();
    auto canvas = Midlet::canvas;
    ASSERT_TRUE(canvas);
    // A repeated start must keep the same canvas object, hence the comparison with the pointer
    // taken before it.
    client.main().onStart(client.host());
    EXPECT_EQ(Midlet::canvas, canvas);
}

TEST_F(MainTest, RepaintsBetweenTwoTicksDrawOnceAndCountOnce) {
    ClientHarness client;
    client.start();
    auto screen = std::make_shared<CountingScreen>();
    GameCanvas::currentScreen = screen;
    client.tick();
    const int paintsAfterTick = screen->paints;
    const int paintCount = client.main().paintCount;
    EXPECT_EQ(paintsAfterTick, 1);
    // Two more repaints with no tick between them: the second draws nothing and does not count.
    client.frameWithoutTick();
    client.frameWithoutTick();
    EXPECT_EQ(screen->paints, paintsAfterTick);
    EXPECT_EQ(client.main().paintCount, paintCount);
    // A tick makes the next repaint draw again, exactly once.
    client.tick();
    EXPECT_EQ(screen->paints, paintsAfterTick + 1);
}

TEST_F(MainTest, NoPointerEventReachesTheCanvasWithoutMouseOrTouch) {
    ClientHarness client;
    client.start();
    client.setMousePresent(false);
    client.pointerDown(100, 100);
    client.tick();
    // At zoom 2 the press would have arrived as 50, 50, so zero hover values show that nothing
    // came through.
    EXPECT_FALSE(GameCanvas::pointerDown);
    EXPECT_FALSE(GameCanvas::pointerUsed);
    EXPECT_EQ(GameCanvas::hoverX, 0);
    EXPECT_EQ(GameCanvas::hoverY, 0);
}

TEST_F(MainTest, PointerReachesTheCanvasInLogicalPixels) {
    ClientHarness client;  // 1024 x 600: zoom 2
    client.start();
    ASSERT_EQ(CanvasGraphics::zoom, 2);
    client.pointerDown(101, 51);
    client.tick();
    EXPECT_TRUE(GameCanvas::pointerDown);
    // Odd coordinates show that the half pixel is dropped: 101 / 2 gives 50 and 51 / 2 gives 25.
    EXPECT_EQ(GameCanvas::pressX, 50);
    EXPECT_EQ(GameCanvas::pressY, 25);
    client.pointerUp(101, 51);
    client.tick();
    EXPECT_FALSE(GameCanvas::pointerDown);
    EXPECT_TRUE(GameCanvas::pointerReleased);
}

TEST_F(MainTest, AWheelStepOfAQuarterReachesTheCanvasAsTwo) {
    ClientHarness client;
    client.start();
    client.wheel(0.25f);
    client.tick();
    EXPECT_EQ(GameCanvas::wheelDelta, 2);
}

TEST_F(MainTest, TheSpinnerFrameRunsZeroToEight) {
    ClientHarness client;
    client.start();
    // A cycle of nine frames starting at 0 is back at 0 after nine ticks; the tenth gives 1.
    for (int i = 0; i < 9; ++i) client.tick();
    EXPECT_EQ(Main::f, 0);
    client.tick();
    EXPECT_EQ(Main::f, 1);
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include "app/Main.h"
#include "platform/FrameFit.h"
#include "platform/Preferences.h"
#include "platform/SdlHost.h"
#include "support/ClientHarness.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using platform::FrameFit;
using platform::RectI;

TEST(FrameFitTest, TheFrameFillsTheWindowWithItsAspectKeptAndBarsOnTheRest) {
    struct Case {
        int windowWidth, windowHeight;
        RectI area;
    } cases[] = {
        {1024, 600, {0, 0, 1024, 600}},     // same size: one to one
        {2048, 600, {512, 0, 1024, 600}},   // wider: bars at the sides
        {1024, 1200, {0, 300, 1024, 600}},  // taller: bars above and below
        {512, 300, {0, 0, 512, 300}},       // smaller: scaled down, no bar
        {1800, 900, {132, 0, 1536, 900}},   // larger: scaled up by 1.5
        {300, 600, {0, 212, 300, 176}},     // a narrow strip still shows the whole frame
    };
    for (const Case& c : cases) {
        const FrameFit fit = FrameFit::fit(1024, 600, c.windowWidth, c.windowHeight);
        EXPECT_EQ(fit.area, c.area) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(fit.isIdentity(), c.windowWidth == 1024 && c.windowHeight == 600);
    }
}

TEST(FrameFitTest, WindowPositionsMapBackIntoTheFrame) {
    const FrameFit fit = FrameFit::fit(1024, 600, 1800, 900);
    EXPECT_EQ(fit.toFrame({132, 0}), (platform::PointF{0, 0}));
    EXPECT_EQ(fit.toFrame({132 + 1536, 900}), (platform::PointF{1024, 600}));
    EXPECT_EQ(fit.toFrame({132 + 768, 450}), (platform::PointF{512, 300}));
    // On a bar the position lies outside the frame, so it hits nothing in it.
    EXPECT_LT(fit.toFrame({10, 450}).x, 0);
}

// Fills the frame red with a blue square in its top left corner.
class SquareApp final : public platform::App {
public:
    explicit SquareApp(platform::Host& host) : host_(host) {}
    void onStart(platform::Host&) override {}
    void onFixedTick() override {}
    void onFrame() override {}
    void onGuiEvent(const platform::GuiEvent& e) override {
        if (e.type != platform::GuiEvent::Type::Repaint) return;
        auto& r = host_.renderer();
        r.beginFrame();
        r.fillRect({0, 0, 1024, 600}, {1, 0, 0, 1});
        r.fillRect({0, 0, 100, 100}, {0, 0, 1, 1});
    }
    void onPause(bool) override {}
    void onQuit() override {}

private:
    platform::Host& host_;
};

class WindowScalingTest : public test::RpgTest {
protected:
    platform::SdlHost host{platform::SdlHostOptions{.headless = true, .initialSize = {1024, 600}}};
};

uint32_t at(const platform::PixelBuffer& p, int x, int y) { return p.pixels[size_t(y) * size_t(p.width) + size_t(x)]; }

TEST_F(WindowScalingTest, AResizedWindowShowsTheWholeFrameScaledBetweenBlackBars) {
    SquareApp app(host);
    host.setWindowSize(1024, 600, false);
    host.runFrame(app);
    host.injectWindowResize(1800, 900);
    host.runFrame(app);
    EXPECT_EQ(host.windowSize(), (platform::WindowSize{1024, 600}));
    EXPECT_EQ(host.windowPixels(), (platform::WindowSize{1800, 900}));
    const platform::PixelBuffer shown = host.renderer().readScreen();
    ASSERT_EQ(shown.width, 1800);
    ASSERT_EQ(shown.height, 900);
    const uint32_t black = 0x000000FFu, red = 0xFF0000FFu, blue = 0x0000FFFFu;
    EXPECT_EQ(at(shown, 60, 450), black);
    EXPECT_EQ(at(shown, 1740, 450), black);
    // The 100-pixel square is 150 pixels on the window.
    EXPECT_EQ(at(shown, 132 + 140, 140), blue);
    EXPECT_EQ(at(shown, 132 + 160, 160), red);
    EXPECT_EQ(at(shown, 132 + 1530, 895), red);
}

TEST_F(WindowScalingTest, ThePointerArrivesInFramePixelsAndTheSizeIsKeptForTheNextRun) {
    SquareApp app(host);
    host.setMousePresent(true);
    host.setWindowSize(1024, 600, false);
    host.injectWindowResize(1800, 900);
    host.runFrame(app);
    host.injectPointerMove(132 + 150, 300);
    host.runFrame(app);
    EXPECT_FLOAT_EQ(host.pointer().x, 100);
    EXPECT_FLOAT_EQ(host.pointer().y, 200);
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_WIDTH_PREFERENCE, 0), 1800);
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_HEIGHT_PREFERENCE, 0), 900);

    // The next run opens its window at that size and keeps the frame the client asks for.
    platform::SdlHost next{platform::SdlHostOptions{.headless = true, .initialSize = {1024, 600}}};
    next.setWindowSize(1024, 600, false);
    EXPECT_EQ(next.windowSize(), (platform::WindowSize{1024, 600}));
    EXPECT_EQ(next.windowPixels(), (platform::WindowSize{1800, 900}));
    // A size given on the command line is the window's and the frame's.
    platform::SdlHost forced{platform::SdlHostOptions{.headless = true, .initialSize = {800, 480}}};
    forced.setWindowOverride(platform::WindowSize{800, 480});
    forced.setWindowSize(1024, 600, false);
    EXPECT_EQ(forced.windowPixels(), (platform::WindowSize{800, 480}));
}

TEST_F(WindowScalingTest, TheClientKeepsItsLayoutAndGetsLogicalPointerPositionsInAResizedWindow) {
    test::ClientHarness client({1024, 600}, false);
    client.start();
    client.tick(40);
    const auto before = dataDir() / "resize-before.png";
    ASSERT_TRUE(client.writeScreenshot(before.string()));
    test::keepScreenshot(before);

    client.host().injectWindowResize(1800, 900);
    client.tick(3);
    const auto after = dataDir() / "resize-after.png";
    ASSERT_TRUE(client.writeScreenshot(after.string()));
    test::keepScreenshot(after);
    const platform::PixelBuffer shown = client.screen();
    ASSERT_EQ(shown.width, 1800);
    EXPECT_EQ(at(shown, 60, 450), 0x000000FFu);
    EXPECT_NE(at(shown, 900, 450), 0x000000FFu);

    // The middle of the window is the middle of the 512 x 300 logical screen.
    client.pointerMove(132 + 768, 450);
    client.tick();
    EXPECT_FLOAT_EQ(client.main().pointerPositionX, 256);
    EXPECT_FLOAT_EQ(client.main().pointerPositionY, 150);
}

}  // namespace
}  // namespace rpg

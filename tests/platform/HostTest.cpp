#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/HostConfig.h"
#include "platform/PlatformLog.h"
#include "platform/SdlHost.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// Counts the host's calls; can be told to throw from a tick.
class CountingApp final : public platform::App {
public:
    int starts = 0, ticks = 0, frames = 0, repaints = 0, keys = 0, quits = 0;
    bool throwInTick = false;
    std::vector<std::string> order;
    void onStart(platform::Host&) override { ++starts; }
    void onFixedTick() override {
        ++ticks;
        order.push_back("tick");
        if (throwInTick) throw std::runtime_error("boom");
    }
    void onFrame() override {
        ++frames;
        order.push_back("frame");
    }
    void onGuiEvent(const platform::GuiEvent& e) override {
        if (e.type == platform::GuiEvent::Type::Repaint) {
            ++repaints;
            order.push_back("repaint");
        } else {
            ++keys;
            order.push_back("key");
        }
    }
    void onPause(bool paused) override { order.push_back(paused ? "pause" : "resume"); }
    void onQuit() override { ++quits; }
    bool inputWaiting() const override { return typedWaiting > 0; }
    int typedWaiting = 0;
};

class HostTest : public test::RpgTest {
protected:
    platform::SdlHost host{platform::SdlHostOptions{.headless = true, .initialSize = {320, 200}}};
    CountingApp app;
};

TEST_F(HostTest, AFrameRunsKeysThenDueTicksThenTheFrameCallThenOneRepaint) {
    host.runFrame(app);
    EXPECT_EQ(app.starts, 1);
    app.order.clear();
    host.injectKey(platform::Key::A, true);
    clock().advance(2 * platform::FIXED_STEP_MS);
    host.runFrame(app);
    EXPECT_EQ(app.order, (std::vector<std::string>{"key", "tick", "tick", "frame", "repaint"}));
}

TEST_F(HostTest, PauseAndResumeReachTheAppBeforeTheKeysAndTheLoopGoesOn) {
    host.runFrame(app);
    app.order.clear();
    host.injectPause(true);
    host.injectKey(platform::Key::B, false);
    clock().advance(platform::FIXED_STEP_MS);
    host.runFrame(app);
    host.injectPause(false);
    host.runFrame(app);
    EXPECT_EQ(app.order, (std::vector<std::string>{"pause", "key", "tick", "frame", "repaint", "resume", "frame", "repaint"}));
}

TEST_F(HostTest, AStallRunsAtMostFiveTicksAndDropsTheRest) {
    host.runFrame(app);
    clock().advance(1000);
    host.runFrame(app);
    EXPECT_EQ(app.ticks, platform::MAX_TICKS_PER_FRAME);
    host.runFrame(app);
    EXPECT_EQ(app.ticks, platform::MAX_TICKS_PER_FRAME);
}

TEST_F(HostTest, TheTimeScaleMultipliesTheTicks) {
    host.setTimeScale(2.0f);
    host.runFrame(app);
    clock().advance(platform::FIXED_STEP_MS);
    host.runFrame(app);
    EXPECT_EQ(app.ticks, 2);
}

// A scale of 0 stopped the ticks for good: the keys went unread (the chat line that could
// undo it never opened again) and nothing more was sent.
TEST_F(HostTest, TheTimeScaleKeepsWithinLimitsThatKeepTheTicksGoing) {
    ASSERT_TRUE(host.setTimeScale(2.0f));
    for (const float bad : {0.0f, -0.0f, -1.0f, -0.001f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(host.setTimeScale(bad)) << bad;
        EXPECT_EQ(host.timeScale(), 2.0f) << bad;
    }
    host.runFrame(app);
    clock().advance(platform::FIXED_STEP_MS);
    host.runFrame(app);
    EXPECT_EQ(app.ticks, 2);
    // The slowest scale still ticks: one tick in each 200 ms of real time.
    EXPECT_TRUE(host.setTimeScale(1e-9f));
    EXPECT_EQ(host.timeScale(), platform::Host::MIN_TIME_SCALE);
    for (int frame = 0; frame < 100; ++frame) {
        clock().advance(10);
        host.runFrame(app);
    }
    EXPECT_EQ(app.ticks, 2 + 5) << "a second at the slowest scale";
    // The fastest is capped: ten ticks a 20 ms step, never a runaway loop.
    EXPECT_TRUE(host.setTimeScale(1e9f));
    EXPECT_EQ(host.timeScale(), platform::Host::MAX_TIME_SCALE);
    const int before = app.ticks;
    for (int frame = 0; frame < 50; ++frame) {
        clock().advance(platform::FIXED_STEP_MS / 2);
        host.runFrame(app);
    }
    EXPECT_EQ(app.ticks - before, 250) << "half a second at ten times";
}

// A rate of 0 or less would divide the frame's pace by it; a huge one spins the loop.
TEST_F(HostTest, OnlyAFrameRateFromTenToAThousandIsTaken) {
    EXPECT_EQ(host.targetFrameRate(), platform::Host::DEFAULT_FRAME_RATE);
    for (const int rate : {10, 1000, 60}) {
        host.setTargetFrameRate(rate);
        EXPECT_EQ(host.targetFrameRate(), rate);
    }
    for (const int bad : {9, 0, -60, 1001, 1 << 30}) {
        host.setTargetFrameRate(bad);
        EXPECT_EQ(host.targetFrameRate(), 60) << bad;
    }
}

TEST_F(HostTest, AKeyIsHeldByNameFromItsPressToItsRelease) {
    EXPECT_EQ(host.isKeyHeld("escape"), false);
    EXPECT_EQ(host.isKeyHeld("no such key"), std::nullopt);
    EXPECT_EQ(host.isKeyHeld(""), std::nullopt);
    host.injectKey(platform::Key::Escape, true);
    host.runFrame(app);
    EXPECT_EQ(host.isKeyHeld("escape"), true);
    EXPECT_EQ(host.isKeyHeld("q"), false);
    host.injectKey(platform::Key::Q, true);
    host.injectKey(platform::Key::Escape, false);
    host.runFrame(app);
    EXPECT_EQ(host.isKeyHeld("escape"), false);
    EXPECT_EQ(host.isKeyHeld("q"), true);
}

TEST_F(HostTest, AFaultInATickIsLoggedAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    platform::setLogSink([&](platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Error) errors.push_back(text);
    });
    app.throwInTick = true;
    host.runFrame(app);
    clock().advance(platform::FIXED_STEP_MS);
    EXPECT_TRUE(host.runFrame(app));
    EXPECT_EQ(app.frames, 2);
    EXPECT_EQ(app.repaints, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    platform::setLogSink(nullptr);
}

TEST_F(HostTest, JobsPostedFromAnotherThreadRunOnTheNextFrame) {
    int ran = 0;
    std::thread([&] { host.postToMain([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    host.runFrame(app);
    EXPECT_EQ(ran, 1);
}

TEST_F(HostTest, QuitStopsTheLoopAfterTheFrameAndIsDeliveredOnce) {
    host.runFrame(app);
    host.requestQuit();
    EXPECT_FALSE(host.runFrame(app));
    EXPECT_FALSE(host.runFrame(app));
    EXPECT_EQ(app.quits, 1);
}

TEST_F(HostTest, APressAndAReleaseNeverLandInOneFrame) {
    host.setMousePresent(true);
    host.injectPointerMove(5, 6);
    host.injectPointerButton(true);
    host.injectPointerButton(false);
    host.runFrame(app);
    EXPECT_TRUE(host.pointer().downThisFrame);
    EXPECT_FALSE(host.pointer().upThisFrame);
    EXPECT_EQ(host.pointer().x, 5);
    host.runFrame(app);
    EXPECT_FALSE(host.pointer().downThisFrame);
    EXPECT_TRUE(host.pointer().upThisFrame);
}

TEST_F(HostTest, TheCommandLineSizeWinsOverTheClientsRequest) {
    host.setWindowOverride(platform::WindowSize{640, 360});
    host.setWindowSize(1024, 600, false);
    EXPECT_EQ(host.windowSize(), (platform::WindowSize{640, 360}));
    EXPECT_EQ(host.renderer().outputWidth(), 640);
}

TEST(DrawTransformTest, TurningAndTurningBackIsTheIdentity) {
    platform::DrawTransform t;
    t = t.rotatedAbout(37.5f, {10, 20}).rotatedAbout(-37.5f, {10, 20});
    EXPECT_TRUE(t.isIdentity());
    platform::DrawTransform quarter = platform::DrawTransform{}.rotatedAbout(90, {10, 5});
    platform::PointF p = quarter.apply({20, 5});  // right of the pivot turns to below it
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 15, 1e-4);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// At a slow scale the next tick could be 200 ms away: a key, typed text or a tap gets its
// tick at once (a tap in the frame after it, as taps reach the app after the ticks), taken
// from the ticks to come so the world keeps the scale's pace. At the normal scale and above
// the ticks are as they always were.
TEST_F(HostTest, InputIsAnsweredWithinAFrameAtEveryScaleAndTheWorldKeepsItsPace) {
    host.runFrame(app);
    constexpr int64_t FRAME_MS = 8;  // a frame at the 120 a second the client asks for
    for (const float scale : {platform::Host::MIN_TIME_SCALE, 0.5f, platform::Host::MAX_TIME_SCALE}) {
        host.setTimeScale(scale);
        // Whatever is due runs out first.
        for (int frame = 0; frame < 50; ++frame) {
            clock().advance(10);
            host.runFrame(app);
        }
        app.order.clear();
        host.injectKey(platform::Key::R, true);
        clock().advance(FRAME_MS);
        host.runFrame(app);
        EXPECT_EQ(app.order[0], "key") << scale;
        EXPECT_EQ(app.order[1], "tick") << scale;
        app.order.clear();
        host.injectText("x");
        clock().advance(FRAME_MS);
        host.runFrame(app);
        EXPECT_EQ(app.order[1], "tick") << "typed text at " << scale;
    }

    // A tap reaches the app in the frame call: its tick comes in the next frame.
    host.setTimeScale(platform::Host::MIN_TIME_SCALE);
    host.injectPointerButton(true);
    host.runFrame(app);
    app.order.clear();
    host.runFrame(app);
    EXPECT_EQ(app.order, (std::vector<std::string>{"tick", "frame", "repaint"}));
    // Typed keys the app still holds bring their ticks forward one a frame.
    app.typedWaiting = 1;
    const int held = app.ticks;
    host.runFrame(app);
    host.runFrame(app);
    EXPECT_EQ(app.ticks, held + 2);
    EXPECT_EQ(host.restMillis(clock().monotonicMillis()), 1000 / platform::Host::DEFAULT_FRAME_RATE + 1)
        << "the next typed key comes at the frame rate, not at the slow ticks";
    app.typedWaiting = 0;

    // Ten seconds of a key pressed or released in every frame at a tenth of the pace: the
    // world runs its fifty ticks (one more from the part of a step left before) and at most
    // MAX_TICKS_AHEAD more.
    for (int frame = 0; frame < 100; ++frame) {
        clock().advance(10);
        host.runFrame(app);  // what was brought forward is paid back first
    }
    const int before = app.ticks;
    for (int frame = 0; frame < 1000; ++frame) {
        host.injectKey(platform::Key::Left, frame % 2 == 0);
        clock().advance(10);
        host.runFrame(app);
    }
    EXPECT_GE(app.ticks - before, 50);
    EXPECT_LE(app.ticks - before, 51 + platform::Host::MAX_TICKS_AHEAD);
}

TEST_F(HostTest, AtTheNormalScaleInputLeavesTheTicksAsTheyWere) {
    platform::SdlHost quiet{platform::SdlHostOptions{.headless = true, .initialSize = {320, 200}}};
    CountingApp still;
    host.runFrame(app);
    quiet.runFrame(still);
    std::vector<int> withKeys, without;
    for (int frame = 0; frame < 300; ++frame) {
        host.injectKey(platform::Key::A, frame % 2 == 0);
        if (frame % 3 == 0) host.injectPointerButton(frame % 6 == 0);
        clock().advance(7);
        host.runFrame(app);
        quiet.runFrame(still);
        withKeys.push_back(app.ticks);
        without.push_back(still.ticks);
    }
    EXPECT_EQ(withKeys, without);
}

TEST_F(HostTest, TheLoopRestsUntilTheNextTickIsDueAndNoLongerThanTheSlowestFrameRate) {
    host.runFrame(app);
    clock().advance(platform::FIXED_STEP_MS);
    host.runFrame(app);  // a tick ran just now: nothing new to paint for a whole step
    const int64_t now = clock().monotonicMillis();
    struct Case {
        float timeScale;
        int frameRate;
        int64_t spent;  // since the frame began
        int rest;
    };
    const int slowest = 1000 / platform::Host::MIN_FRAME_RATE;
    for (const Case& c : std::vector<Case>{
             {1.0f, 120, 0, platform::FIXED_STEP_MS},      // not 8 ms: a frame between ticks paints nothing
             {2.0f, 120, 0, platform::FIXED_STEP_MS / 2},  // twice the ticks
             {1.0f, 20, 0, 50},                            // the frame rate holds the frames back further
             {0.0f, 120, 0, platform::FIXED_STEP_MS},      // a scale of 0 is refused: the last one holds
             {0.001f, 120, 0, slowest},                    // events are still read
             {1.0f, 120, 5, platform::FIXED_STEP_MS - 5},  // time spent in the frame counts
             {1.0f, 120, 30, 0},                           // a late frame does not rest
         }) {
        host.setTimeScale(c.timeScale);
        host.setTargetFrameRate(c.frameRate);
        clock().advance(c.spent);
        EXPECT_EQ(host.restMillis(now), c.rest) << c.timeScale << " " << c.frameRate << " " << c.spent;
        clock().advance(-c.spent);
    }
}

}  // namespace
}  // namespace rpg

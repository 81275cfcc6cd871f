#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/HostConfig.h"
#include "platform/OnScreenKeyboard.h"
#include "platform/SdlHost.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using platform::ScreenKeyboardStatus;

// Remembers what the app saw of the pointer in each frame.
class PointerApp final : public platform::App {
public:
    platform::Host* host = nullptr;
    std::vector<platform::PointerState> seen;
    int ticks = 0;
    void onStart(platform::Host& h) override { host = &h; }
    void onFixedTick() override { ++ticks; }
    void onFrame() override { seen.push_back(host->pointer()); }
    void onGuiEvent(const platform::GuiEvent&) override {}
    void onPause(bool) override {}
    void onQuit() override {}
};

class PhoneHostTest : public test::RpgTest {
protected:
    static constexpr int W = 854, H = 480;
    void SetUp() override {
        test::RpgTest::SetUp();
        host.runAsPhone("");
        host.setMousePresent(true);
    }
    void TearDown() override {
        platform::Device::setPlatformKind(platform::PlatformKind::Desktop);
        test::RpgTest::TearDown();
    }
    const platform::PointerState& frame() {
        host.runFrame(app);
        return app.seen.back();
    }
    // A finger put down at (x, y) and lifted there: the app's view of the press frame and
    // the release frame.
    std::pair<platform::PointerState, platform::PointerState> touch(float x, float y) {
        host.injectPointerMove(x, y);
        host.injectPointerButton(true);
        host.injectPointerButton(false);
        const platform::PointerState down = frame();
        const platform::PointerState up = frame();
        return {down, up};
    }
    static platform::ScreenKeyboardSettings settings(const std::string& text, int type) {
        platform::ScreenKeyboardSettings s;
        s.text = text;
        s.type = type;
        return s;
    }
    platform::PointF key(const std::string& label) {
        const auto at = host.ownScreenKeyboard()->keyCentre(label, W, H);
        EXPECT_TRUE(at) << label;
        return at.value_or(platform::PointF{});
    }

    platform::SdlHost host{platform::SdlHostOptions{.headless = true, .initialSize = {W, H}}};
    PointerApp app;
};

TEST_F(PhoneHostTest, AsAPhoneThePointerIsAFingerWithoutHover) {
    EXPECT_TRUE(host.isMobile());
    EXPECT_EQ(platform::Device::platformKind(), platform::PlatformKind::Android);
    // No mouse, whatever the machine has: between touches nothing is active, so the app sees
    // no hover.
    host.injectPointerMove(100, 100);
    platform::PointerState idle = frame();
    EXPECT_FALSE(idle.mousePresent);
    EXPECT_FALSE(idle.touchActive);
    const auto [down, up] = touch(200, 120);
    EXPECT_TRUE(down.touchActive);
    EXPECT_TRUE(down.downThisFrame);
    // The frame of the lift still carries the touch, so the release reaches the app.
    EXPECT_TRUE(up.touchActive);
    EXPECT_TRUE(up.upThisFrame);
    EXPECT_FALSE(frame().touchActive);
}

TEST_F(PhoneHostTest, ThePhonesFixedStepTimesItsScaleOfFiveRunsFiftyTicksASecond) {
    host.runFrame(app);
    host.setTimeScale(5.0f);
    const int before = app.ticks;
    clock().advance(platform::PHONE_FIXED_STEP_MS);
    host.runFrame(app);
    EXPECT_EQ(app.ticks - before, 5);
    EXPECT_EQ(1000 / platform::PHONE_FIXED_STEP_MS * 5, 1000 / platform::FIXED_STEP_MS);
}

TEST_F(PhoneHostTest, TheKeyboardTypesWhatItsKeysSayAndTakesTheirTouchesFromTheApp) {
    host.runFrame(app);
    platform::ScreenKeyboardPtr keyboard = host.openScreenKeyboard(settings("an", 1));
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->status(), ScreenKeyboardStatus::Visible);
    EXPECT_EQ(keyboard->text(), "an");
    // There is one keyboard: a second open re-arms the same one.
    EXPECT_EQ(host.openScreenKeyboard(settings("an", 1)), keyboard);

    const auto [down, up] = touch(key("n").x, key("n").y);
    EXPECT_FALSE(down.downThisFrame || down.held || down.touchActive);
    EXPECT_FALSE(up.upThisFrame || up.touchActive);
    EXPECT_EQ(keyboard->text(), "ann");

    // Shift gives one capital; backspace takes the last code point, a whole é.
    touch(key("\u21E7").x, key("\u21E7").y);
    touch(key("A").x, key("A").y);
    EXPECT_EQ(keyboard->text(), "annA");
    touch(key("a").x, key("a").y);
    keyboard->setText("caf\u00e9");
    touch(key("\u232B").x, key("\u232B").y);
    EXPECT_EQ(keyboard->text(), "caf");

    // A touch that starts above the keyboard is the app's, and a touch that starts on a key
    // and is lifted elsewhere types nothing.
    EXPECT_TRUE(touch(300, 100).first.downThisFrame);
    host.injectPointerMove(key("q").x, key("q").y);
    host.injectPointerButton(true);
    frame();
    host.injectPointerMove(key("p").x, key("p").y);
    host.injectPointerButton(false);
    frame();
    EXPECT_EQ(keyboard->text(), "caf");

    // The tick ends the input and puts the keyboard away; the app gets touches there again.
    touch(key("\u2713").x, key("\u2713").y);
    EXPECT_EQ(keyboard->status(), ScreenKeyboardStatus::Done);
    EXPECT_FALSE(host.ownScreenKeyboard()->visible());
    EXPECT_TRUE(touch(key("q").x, key("q").y).first.downThisFrame);
}

TEST_F(PhoneHostTest, AKeyboardPutAwayByTheAppLosesFocusAndANumberKeyboardHasNoLetters) {
    host.runFrame(app);
    platform::ScreenKeyboardPtr keyboard = host.openScreenKeyboard(settings("", 2));
    EXPECT_FALSE(host.ownScreenKeyboard()->keyCentre("q", W, H));
    EXPECT_TRUE(host.ownScreenKeyboard()->keyCentre("7", W, H));
    keyboard->setActive(false);
    EXPECT_EQ(keyboard->status(), ScreenKeyboardStatus::LostFocus);
    EXPECT_FALSE(host.ownScreenKeyboard()->visible());
}

TEST(DesktopHostTest, ADesktopHostHasNoScreenKeyboardAndIsNoPhone) {
    platform::SdlHost host{platform::SdlHostOptions{.headless = true, .initialSize = {320, 200}}};
    EXPECT_FALSE(host.isMobile());
    EXPECT_FALSE(host.openScreenKeyboard({}));
    EXPECT_EQ(platform::Device::platformKind(), platform::PlatformKind::Desktop);
}

}  // namespace
}  // namespace rpg

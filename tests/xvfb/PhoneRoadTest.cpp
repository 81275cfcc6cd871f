#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "platform/OnScreenKeyboard.h"
#include "platform/Png.h"
#include "support/DemoScript.h"
#include "support/Process.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using Bytes = ProtocolPeer::Bytes;

// The phone screen of --phone, in window pixels (its layout is 427 x 240 at zoom 2).
constexpr int W = 854, H = 480;
// Where the controls of that layout stand, in window pixels: twice their layout place.
struct Spot {
    int x, y;
};
constexpr Spot FIRE{804, 430};
constexpr Spot TARGET{798, 334};
constexpr Spot POTION{708, 424};
constexpr Spot CHAT{798, 244};
constexpr Spot MENU_BUTTON{30, 120};
constexpr Spot PANEL_CLOSE{375, 22};
constexpr Spot OPTIONS_TAB{291, 128};
constexpr Spot SECOND_SLOT{414, 424};
constexpr Spot STICK{90, 400};
// The options tab's rows, 48 px apart: "News" is the third; two rows below it, past Ann's
// "Companion", "Rewards" asks for the server's item list (-103).
constexpr Spot NEWS_ROW{175, 283};

// The demo world with the one skill in the first two slots of the bar, so the touch
// layout shows the bar (it hides a bar of one skill).
std::string phoneScript() {
    std::ifstream in(std::string(RPG_SOURCE_DIR) + "/tools/peer/demo.peer");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::string bar = "send -113 i8:2 i8:-1 ";
    const size_t at = script.find(bar);
    if (at != std::string::npos) script.replace(at, bar.size(), "send -113 i8:2 i8:2 ");
    return script;
}

// The phone build in a real window under Xvfb against the demo world, driven by real
// pointer events (xdotool); what it does is read from the requests the server receives and
// from the window's pixels.
class PhoneRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::onPath("Xvfb") || !test::onPath("xdotool") || !test::onPath("import")) {
            GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
        }
        display_ = 600 + int(::getpid() % 2000);
        const std::string name = ":" + std::to_string(display_);
        xvfb_ = std::make_unique<test::BackgroundProcess>(
            std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display_);
        struct stat info {};
        for (int i = 0; i < 250 && ::stat(socket.c_str(), &info) != 0; ++i) sleepMs(20);
        ASSERT_EQ(::stat(socket.c_str(), &info), 0) << "Xvfb did not open its socket";

        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript(phoneScript(), steps, error, test::builtAssetsDir().string())) << error;
        peer_.setScript(std::move(steps));
        ASSERT_TRUE(peer_.listening());
        peer_.start();

        ::setenv("DISPLAY", name.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        // The X libraries leave leak reports no suppression can name; the headless runs of
        // the same client check leaks.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        client_ = std::make_unique<test::BackgroundProcess>(std::vector<std::string>{
            RPG_CLIENT_BINARY, "--phone", "--server", "127.0.0.1:" + std::to_string(peer_.port()), "--data-dir",
            (temp_.path() / "data").string()});
        for (int i = 0; i < 100 && window_.empty(); ++i) {
            sleepMs(100);
            const auto found = xdotool({"search", "--name", "Realm Client"});
            std::istringstream lines(found.output);
            std::string line;
            while (std::getline(lines, line)) {
                if (!line.empty()) window_ = line;
            }
        }
        ASSERT_FALSE(window_.empty()) << "the client opened no window";
        keyboard_.open({});
    }

    void TearDown() override {
        client_.reset();
        peer_.stop();
        xvfb_.reset();
    }

    static void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    test::ProcessResult xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return test::runProcess(args, {"DISPLAY=:" + std::to_string(display_)}, 10);
    }

    void moveTo(int x, int y) { xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)}); }
    void button(bool down) { xdotool({down ? "mousedown" : "mouseup", "1"}); }

    // A finger's tap: down, a moment, up.
    void tap(Spot at, int afterMs = 700) {
        moveTo(at.x, at.y);
        button(true);
        sleepMs(120);
        button(false);
        sleepMs(afterMs);
    }

    // A finger put down at `from`, moved to `to` in steps and held there `holdMs`, then lifted.
    void drag(Spot from, Spot to, int holdMs, int stepPx = 4) {
        moveTo(from.x, from.y);
        button(true);
        sleepMs(100);
        const int dx = to.x - from.x, dy = to.y - from.y;
        const int steps = std::max(1, std::max(std::abs(dx), std::abs(dy)) / stepPx);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from.x + dx * i / steps, from.y + dy * i / steps);
            sleepMs(25);
        }
        sleepMs(holdMs);
        button(false);
        sleepMs(500);
    }

    void typeOnKeyboard(const std::string& letters) {
        for (char c : letters) {
            const auto at = keyboard_.keyCentre(std::string(1, c), W, H);
            ASSERT_TRUE(at) << "no key " << c;
            tap({int(at->x), int(at->y)}, 250);
        }
    }
    void keyboardDone() {
        const auto at = keyboard_.keyCentre("\u2713", W, H);
        ASSERT_TRUE(at);
        tap({int(at->x), int(at->y)}, 800);
    }

    // The window's pixels now.
    platform::PixelBuffer look() {
        const auto file = temp_.path() / "look.png";
        test::runProcess({"import", "-window", window_, "png:" + file.string()},
                         {"DISPLAY=:" + std::to_string(display_)}, 20);
        const auto bytes = platform::Files::readFile(file);
        if (!bytes) return {};
        auto pixels = platform::decodeImage(bytes->data(), bytes->size(), 100'000'000);
        return pixels ? *pixels : platform::PixelBuffer{};
    }
    // Keeps the window as it is now as test-output/phone/NAME.png (the README's pictures of
    // the phone layout).
    void keep(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(RPG_TEST_OUTPUT_DIR) / "phone";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        test::runProcess({"import", "-window", window_, "png:" + (folder / (name + ".png")).string()},
                         {"DISPLAY=:" + std::to_string(display_)}, 20);
    }
    static bool near(uint32_t rgba, int r, int g, int b, int tolerance) {
        return std::abs(int(rgba >> 24) - r) <= tolerance && std::abs(int((rgba >> 16) & 255) - g) <= tolerance &&
               std::abs(int((rgba >> 8) & 255) - b) <= tolerance;
    }
    // The keyboard's dark back left of its first row of keys.
    bool keyboardShown() {
        const auto pixels = look();
        return pixels.width == W && near(pixels.at(8, 312), 42, 45, 51, 12);
    }
    // The side panel's parchment under its tabs.
    bool panelShown() {
        const auto pixels = look();
        if (pixels.width != W) return false;
        const uint32_t p = pixels.at(10, 300);
        const int r = int(p >> 24), g = int((p >> 16) & 255), b = int((p >> 8) & 255);
        return r > 190 && g > 180 && b > 160 && r >= g && g >= b;
    }

    // The frames received from `from` on.
    std::vector<ProtocolPeer::Frame> framesFrom(size_t from) const {
        auto all = peer_.frames();
        if (from >= all.size()) return {};
        return {all.begin() + long(from), all.end()};
    }
    size_t frameCount() const { return peer_.frames().size(); }
    // Waits until a frame of `command` (whose body passes `test`, when given) arrives after
    // the first `from` frames; the first such frame, or none on time-out.
    std::optional<ProtocolPeer::Frame> waitFor(size_t from, int8_t command,
                                               const std::function<bool(const Bytes&)>& test = nullptr,
                                               int timeoutMs = 8000) {
        for (int waited = 0; waited <= timeoutMs; waited += 100) {
            for (const auto& frame : framesFrom(from)) {
                if (frame.command == command && (!test || test(frame.body))) return frame;
            }
            sleepMs(100);
        }
        return std::nullopt;
    }
    static bool contains(const Bytes& body, const std::string& text) {
        return std::search(body.begin(), body.end(), text.begin(), text.end()) != body.end();
    }
    // The x and y of a position request (-7): after its first byte, x and, when it changed, y
    // (-1 when the request leaves it out).
    static std::pair<int, int> position(const Bytes& body) {
        if (body.size() < 3) return {-1, -1};
        const int x = int16_t((body[1] << 8) | body[2]);
        return {x, body.size() >= 5 ? int16_t((body[3] << 8) | body[4]) : -1};
    }

    // From the first start to the world as a guest: the keyboard the login screen opened at
    // start is put away, the data downloaded, "Play", Ann chosen and selected.
    void enterWorldAsGuest() {
        ASSERT_TRUE(waitFor(0, -29, nullptr, 20000)) << "the client did not connect";
        sleepMs(1500);
        if (keyboardShown()) keyboardDone();
        tap({434, 354}, 4000);  // Download
        tap({425, 200}, 3000);  // Play
        if (keyboardShown()) keyboardDone();
        tap({425, 130}, 600);   // Ann's row
        const size_t before = frameCount();
        tap({480, 404}, 500);   // Select
        ASSERT_TRUE(waitFor(before, -38, nullptr, 15000)) << "Ann was not selected";
        sleepMs(5000);
        keep("03-world");
        ASSERT_FALSE(panelShown());
    }

    int display_ = 0;
    test::TempDir temp_;
    ProtocolPeer peer_;
    std::unique_ptr<test::BackgroundProcess> xvfb_;
    std::unique_ptr<test::BackgroundProcess> client_;
    std::string window_;
    platform::OnScreenKeyboard keyboard_{""};
};

// A text field opens the on-screen keyboard when tapped; its keys type the account name
// and the password, the tick puts it away, and the start menu then plays as that account.
TEST_F(PhoneRoadTest, TheKeyboardTypesANameIntoTheLoginAndTheAccountPlays) {
    ASSERT_TRUE(waitFor(0, -29, nullptr, 20000)) << "the client did not connect";
    sleepMs(1500);
    // The login screen focuses its name field as it is made, which opens the keyboard.
    EXPECT_TRUE(keyboardShown());
    keyboardDone();
    EXPECT_FALSE(keyboardShown());
    tap({434, 354}, 4000);  // Download
    tap({425, 260}, 1500);  // Login
    if (keyboardShown()) keyboardDone();
    tap({420, 245}, 1000);  // the name field
    ASSERT_TRUE(keyboardShown());
    typeOnKeyboard("ann");
    keep("01-keyboard-name");
    keyboardDone();
    EXPECT_FALSE(keyboardShown());
    tap({400, 313}, 1000);  // the password field
    ASSERT_TRUE(keyboardShown());
    typeOnKeyboard("x");
    keyboardDone();
    keep("02-login-typed");
    tap({333, 424}, 2000);  // OK
    const size_t before = frameCount();
    tap({425, 170}, 500);   // "Play as ann"
    const auto login = waitFor(before, -29, [](const Bytes& body) { return contains(body, "ann"); });
    EXPECT_TRUE(login) << "no login with the typed name";
}

// Every touch control of the world: the stick walks and jumps, the target button focuses,
// the fire button strikes the focus, a slot of the bar uses its skill, the potion button
// drinks, the chat button opens the chat line (the keyboard types and sends it), and the
// side panel opens, scrolls by a drag and closes.
TEST_F(PhoneRoadTest, EveryTouchControlOfTheWorldWorks) {
    enterWorldAsGuest();
    if (HasFatalFailure()) return;

    // The stick: a drag to the right walks, a drag upwards jumps.
    size_t before = frameCount();
    drag(STICK, {STICK.x + 80, STICK.y}, 2500);
    const auto walked = waitFor(before, -7, [](const Bytes& body) {
        return position(body).first > test::DemoScript::START_X + 40;
    });
    ASSERT_TRUE(walked) << "the stick did not walk";
    keep("04-walked");
    const int groundY = test::DemoScript::START_Y;
    before = frameCount();
    drag(STICK, {STICK.x, STICK.y - 80}, 400);
    EXPECT_TRUE(waitFor(before, -7, [groundY](const Bytes& body) { 
        const int y = position(body).second;
        return y >= 0 && y < groundY - 10;
    }))
        << "the stick did not jump";
    sleepMs(1500);

    // The target button moves the focus from one monster to the next, and the fire button
    // strikes the one focused.
    std::set<int> struck;
    for (int i = 0; i < 6 && struck.size() < 2; ++i) {
        tap(TARGET, 400);
        before = frameCount();
        tap(FIRE, 300);
        if (const auto hit = waitFor(before, 54, nullptr, 1500); hit && !hit->body.empty()) struck.insert(hit->body[0]);
    }
    keep("05-struck");
    EXPECT_EQ(struck.size(), 2u) << "the target and fire buttons did not strike two monsters in turn";

    // The second slot of the bar selects its skill and uses it.
    before = frameCount();
    tap(SECOND_SLOT, 500);
    EXPECT_TRUE(waitFor(before, 34)) << "the slot did not take its skill";

    // The potion button drinks one of the bag's potions.
    sleepMs(1500);
    before = frameCount();
    tap(POTION, 500);
    EXPECT_TRUE(waitFor(before, -43)) << "the potion button drank nothing";

    // The chat button opens the chat line with the keyboard; what it types is sent.
    tap(CHAT, 1000);
    ASSERT_TRUE(keyboardShown()) << "the chat button opened no keyboard";
    typeOnKeyboard("hi");
    keep("06-chat-keyboard");
    before = frameCount();
    keyboardDone();
    EXPECT_TRUE(waitFor(before, 44, [](const Bytes& body) { return contains(body, "hi"); })) << "no chat line";
    sleepMs(500);

    // The side panel: the menu button opens it; a drag scrolls its options list by two rows,
    // so a tap on the place of "News" takes "Rewards" (-103); its cross closes it.
    tap(MENU_BUTTON, 1500);
    ASSERT_TRUE(panelShown()) << "the menu button opened no panel";
    keep("07-side-panel");
    tap(OPTIONS_TAB, 1200);
    drag({175, 400}, {175, 304}, 500);
    keep("08-options-scrolled");
    before = frameCount();
    tap(NEWS_ROW, 1500);
    EXPECT_TRUE(waitFor(before, -103)) << "the drag did not scroll the list";
    for (int i = 0; i < 3 && panelShown(); ++i) tap(PANEL_CLOSE, 1500);
    EXPECT_FALSE(panelShown()) << "the cross did not close the panel";
    keep("09-panel-closed");
}

}  // namespace
}  // namespace rpg

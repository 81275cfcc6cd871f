#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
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
#include "support/VirtualDisplay.h"
#include "ui/Display.h"
#include "gfx/CanvasGraphics.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using Bytes = ProtocolPeer::Bytes;

// One way a player meets the phone layout: a data folder new to the client (the first start,
// which downloads the data pack) or one a first start left behind (the start menu at once),
// on a phone screen of a given size.
struct PhoneRoad {
    bool used;
    int width, height;
};

void PrintTo(const PhoneRoad& road, std::ostream* out) {
    *out << (road.used ? "a used" : "a new") << " data folder at " << road.width << "x" << road.height;
}

std::string roadName(const ::testing::TestParamInfo<PhoneRoad>& info) {
    return std::string(info.param.used ? "Used" : "Fresh") + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// A point of the window, in window pixels.
struct Spot {
    int x, y;
};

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
// from the window's pixels. Every place a test touches is worked out from the client's
// layout of the screen it is on (the zoom the phone's screen gets, the logical size that
// gives, and the corner or the middle each control is laid out from), so one road plays at
// every size.
class PhoneRoadTest : public ::testing::TestWithParam<PhoneRoad> {
protected:
    void SetUp() override {
        if (!test::onPath("Xvfb") || !test::onPath("xdotool") || !test::onPath("import")) {
            GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
        }
        road_ = GetParam();
        Display::chooseZoom(float(road_.width), float(road_.height), true);
        zoom_ = CanvasGraphics::zoom;
        w_ = Display::logicalSize(road_.width, zoom_);
        h_ = Display::logicalSize(road_.height, zoom_);
        folder_ = std::filesystem::path(RPG_TEST_OUTPUT_DIR) / "phone" /
                  ((road_.used ? "used-" : "fresh-") + std::to_string(road_.width) + "x" + std::to_string(road_.height));
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        shotPrefix_ = test.rfind("TheKeyboard", 0) == 0 ? "login-" : "world-";

        xvfb_ = std::make_unique<test::VirtualDisplay>(1280, 800);
        ASSERT_TRUE(xvfb_->ready()) << "Xvfb did not start";
        display_ = xvfb_->name();

        ::setenv("DISPLAY", display_.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        // The X libraries leave leak reports no suppression can name; the headless runs of
        // the same client check leaks.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        keyboard_.open({});

        if (road_.used) {
            playFirstStart();
            if (HasFatalFailure()) return;
        }
        startClient();
    }

    void TearDown() override {
        client_.reset();
        if (peer_) peer_->stop();
        xvfb_.reset();
    }

    // The client under test: this build's, or the program RPG_WINDOW_CLIENT names (another
    // build of it, to see a road fail before a mend).
    static std::string clientBinary() {
        const char* chosen = std::getenv("RPG_WINDOW_CLIENT");
        return chosen && *chosen ? std::string(chosen) : std::string(RPG_CLIENT_BINARY);
    }

    // A peer that plays the demo world from its start, and the client in its window on this
    // test's data folder.
    void startClient() {
        client_.reset();
        if (peer_) peer_->stop();
        peer_ = std::make_unique<ProtocolPeer>();
        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript(phoneScript(), steps, error, test::builtAssetsDir().string())) << error;
        peer_->setScript(std::move(steps));
        ASSERT_TRUE(peer_->listening());
        peer_->start();
        window_.clear();
        const std::string size = std::to_string(road_.width) + "x" + std::to_string(road_.height);
        std::vector<std::string> argv{clientBinary(), "--phone", "--server", "127.0.0.1:" + std::to_string(peer_->port()),
                                      "--data-dir", (temp_.path() / "data").string()};
        // The phone's own screen size is what --phone takes without --window.
        if (road_.width != 854 || road_.height != 480) {
            argv.push_back("--window");
            argv.push_back(size);
        }
        const std::filesystem::path log = temp_.path() / "client.log";
        client_ = std::make_unique<test::BackgroundProcess>(argv, std::vector<std::string>{}, log.string());
        // A loaded machine (the sanitized build beside the other window tests) can take many
        // seconds to open the window; a client that has ended will not open one.
        for (int i = 0; i < 60 * test::LOAD_FACTOR && window_.empty() && client_->running(); ++i) {
            sleepMs(250);
            const auto found = xdotool({"search", "--name", "Realm Client"});
            std::istringstream lines(found.output);
            std::string line;
            while (std::getline(lines, line)) {
                if (!line.empty()) window_ = line;
            }
        }
        ASSERT_FALSE(window_.empty()) << "the client opened no window"
                                      << (client_->running() ? "" : " and ended") << "; it printed:\n"
                                      << std::ifstream(log).rdbuf();
    }

    // The first start on this data folder, as the player made it: the data pack downloaded,
    // into the world as the guest, a while there, then the client quit (as closing its
    // window does). The test then starts the client again on the folder it left.
    void playFirstStart() {
        startClient();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitFor(0, -29, nullptr, 20000)) << "the first start did not connect";
        sleepMs(1500);
        tap(centre(4, 57), 4000);  // Download
        ASSERT_TRUE(waitFor(0, -74, [](const Bytes& b) { return !b.empty() && b[0] == 2; }, 10000))
            << "the first start downloaded nothing";
        playAsGuestFromStartMenu(4, "00-first-start-world");
        if (HasFatalFailure()) return;
        EXPECT_EQ(missingFigures(), "") << "on the first start";
        client_.reset();
    }

    static void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    test::ProcessResult xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return test::runProcess(args, {"DISPLAY=" + display_}, 10);
    }

    // The window pixel at the middle of a logical pixel of the layout.
    Spot at(int x, int y) const { return {x * zoom_ + zoom_ / 2, y * zoom_ + zoom_ / 2}; }
    // A logical point laid out from the middle of the screen, from its top left corner,
    // from its bottom left and from its bottom right.
    Spot centre(int dx, int dy) const { return at(w_ / 2 + dx, h_ / 2 + dy); }
    Spot topLeft(int x, int y) const { return at(x, y); }
    Spot bottomLeft(int x, int dy) const { return at(x, h_ + dy); }
    Spot bottomRight(int dx, int dy) const { return at(w_ + dx, h_ + dy); }

    // The world's touch controls, each at the middle of its button as the world lays it
    // out: the fire, target and chat buttons stand in the right-hand column (40 and 34 wide,
    // 45 from the right edge), the potion button 45 left of the fire button; the zone-list
    // and assist-menu buttons (16 square) beside the chat button on its left; the stick
    // rests 45 from the left edge; the skill slots (35 wide) begin 20 right of the stick's
    // zone, which ends a quarter of the screen's width short of the middle.
    Spot fire() const { return bottomRight(-45 + 20, -45 + 20); }
    Spot target() const { return bottomRight(-45 + 17, -90 + 17); }
    Spot chat() const { return bottomRight(-45 + 17, -135 + 17); }
    Spot potion() const { return bottomRight(-90 + 17, -45 + 17); }
    Spot zoneList() const { return bottomRight(-45 - 15 + 8, -135 + 10 + 8); }
    Spot assistMenu() const { return bottomRight(-45 - 35 + 8, -135 + 10 + 8); }
    Spot stick() const { return bottomLeft(45, -40); }
    Spot slot(int i) const {
        const int stickZoneRight = (w_ / 2) / 4 * 3 - 20;
        return at(stickZoneRight + 20 + 35 * i + 13, h_ - 28);
    }
    // The square button under the status box that opens the side panel, and the side panel
    // (as wide at every size, laid out from the top left): its cross, its options tab, its
    // options list's rows (24 apart).
    Spot menuButton() const { return topLeft(15, 60); }
    Spot panelClose() const { return topLeft(187, 11); }
    Spot optionsTab() const { return topLeft(145, 64); }
    Spot optionsRow(int row) const { return topLeft(87, 117 + 24 * row); }

    // Entry `i` of the start menu's `count` (four, five once an account or a guest is
    // stored), laid out from the middle of the screen, 30 apart.
    Spot menuEntry(int i, int count) const { return centre(-1, -15 * count + 28 + 30 * i + 12); }

    Spot offset(Spot s, int dx, int dy) const { return {s.x + dx * zoom_, s.y + dy * zoom_}; }

    void moveTo(Spot s) { xdotool({"mousemove", "--window", window_, std::to_string(s.x), std::to_string(s.y)}); }
    void button(bool down) { xdotool({down ? "mousedown" : "mouseup", "1"}); }

    // A finger's tap: down, a moment, up.
    void tap(Spot s, int afterMs = 700) {
        moveTo(s);
        button(true);
        sleepMs(120);
        button(false);
        sleepMs(afterMs);
    }

    // A finger put down at `from`, moved to `to` in steps and held there `holdMs`, then lifted.
    void drag(Spot from, Spot to, int holdMs, int stepPx = 4) {
        moveTo(from);
        button(true);
        sleepMs(100);
        const int dx = to.x - from.x, dy = to.y - from.y;
        const int steps = std::max(1, std::max(std::abs(dx), std::abs(dy)) / (stepPx * zoom_ / 2));
        for (int i = 1; i <= steps; ++i) {
            moveTo({from.x + dx * i / steps, from.y + dy * i / steps});
            sleepMs(25);
        }
        sleepMs(holdMs);
        button(false);
        sleepMs(500);
    }

    Spot key(const std::string& label) {
        const auto centre = keyboard_.keyCentre(label, road_.width, road_.height);
        EXPECT_TRUE(centre) << "no key " << label;
        return centre ? Spot{int(centre->x), int(centre->y)} : Spot{0, 0};
    }
    void typeOnKeyboard(const std::string& letters) {
        for (char c : letters) tap(key(std::string(1, c)), 250);
    }
    void keyboardDone() { tap(key("\u2713"), 800); }
    // Letters typed on the computer's keyboard, into the focused window.
    void typeOnComputer(const std::string& letters) {
        xdotool({"windowfocus", "--sync", window_});
        xdotool({"type", "--delay", "60", letters});
        sleepMs(500);
    }

    // The window's pixels now.
    platform::PixelBuffer look() {
        const auto file = temp_.path() / "look.png";
        test::runProcess({"import", "-window", window_, "png:" + file.string()},
                         {"DISPLAY=" + display_}, 20);
        const auto bytes = platform::Files::readFile(file);
        if (!bytes) return {};
        auto pixels = platform::decodeImage(bytes->data(), bytes->size(), 100'000'000);
        return pixels ? *pixels : platform::PixelBuffer{};
    }
    // Keeps the window as it is now as test-output/phone/<fresh|used>-WxH/<road>-NAME.png (the
    // README's pictures of the phone layout).
    void keep(const std::string& name) {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        test::runProcess({"import", "-window", window_, "png:" + (folder_ / (shotPrefix_ + name + ".png")).string()},
                         {"DISPLAY=" + display_}, 20);
    }
    static int red(uint32_t p) { return int(p >> 24); }
    static int green(uint32_t p) { return int((p >> 16) & 255); }
    static int blue(uint32_t p) { return int((p >> 8) & 255); }
    static bool near(uint32_t rgba, int r, int g, int b, int tolerance) {
        return std::abs(red(rgba) - r) <= tolerance && std::abs(green(rgba) - g) <= tolerance &&
               std::abs(blue(rgba) - b) <= tolerance;
    }
    // The keyboard's dark back left of its row of digits.
    bool keyboardShown() {
        const Spot one = key("1"), two = key("2");
        const auto pixels = look();
        return pixels.width == road_.width && near(pixels.at(one.x - (two.x - one.x) * 6 / 10, one.y), 42, 45, 51, 12);
    }
    // The side panel: the brown of its head in the top left corner (where the world shows
    // the status box), whichever list it holds.
    bool panelShown() {
        const auto pixels = look();
        if (pixels.width != road_.width) return false;
        const Spot s = topLeft(10, 20);
        return near(pixels.at(s.x, s.y), 151, 123, 85, 20);
    }
    // The share of the pixels of a box of the layout (logical pixels) that differ between two
    // looks at the window.
    double changedShare(const platform::PixelBuffer& a, const platform::PixelBuffer& b, int x, int y, int w, int h) const {
        if (a.width != road_.width || b.width != road_.width || a.height != b.height) return 0;
        int changed = 0, total = 0;
        for (int py = std::max(0, y * zoom_); py < std::min(a.height, (y + h) * zoom_); ++py) {
            for (int px = std::max(0, x * zoom_); px < std::min(a.width, (x + w) * zoom_); ++px) {
                ++total;
                changed += !near(a.at(px, py), red(b.at(px, py)), green(b.at(px, py)), blue(b.at(px, py)), 24);
            }
        }
        return total == 0 ? 0 : double(changed) / total;
    }

    // Which of the meadow's figures as it opens is not drawn in the window (empty when all
    // are): the own character (her blue tunic) and Bo (his red one), each looked for in the
    // box of its tunic, which the world lays out from the left edge at every size (the camera
    // stands at the map's left end), between the name above and the shadow at the feet. A
    // figure missing leaves its name and its shadow on the meadow's green.
    std::string missingFigures() {
        const auto pixels = look();
        if (pixels.width != road_.width) return " (no picture of the window)";
        const auto share = [&](int x, int y, const std::function<bool(uint32_t)>& colour) {
            int hits = 0, total = 0;
            for (int py = y * zoom_; py < (y + 8) * zoom_ && py < pixels.height; ++py) {
                for (int px = (x - 5) * zoom_; px < (x + 5) * zoom_ && px < pixels.width; ++px) {
                    ++total;
                    hits += colour(pixels.at(px, py));
                }
            }
            return total == 0 ? 0.0 : double(hits) / total;
        };
        const auto tunicBlue = [](uint32_t p) { return blue(p) > red(p) + 60 && blue(p) > green(p) + 30; };
        const auto tunicRed = [](uint32_t p) { return red(p) > green(p) + 80 && red(p) > blue(p) + 80; };
        std::string missing;
        const double ann = share(ANN_SCREEN_X, FIGURE_TOP_Y, tunicBlue);
        const double bo = share(BO_SCREEN_X, FIGURE_TOP_Y, tunicRed);
        if (ann < 0.05) missing += " Ann (" + std::to_string(int(ann * 100)) + "% of her box blue)";
        if (bo < 0.05) missing += " Bo (" + std::to_string(int(bo * 100)) + "% of his box red)";
        return missing;
    }
    // Where the meadow's figures stand on the screen as it opens: Ann at her start, Bo
    // beside her, their tunics under their heads (the slot rows begin below them).
    static constexpr int ANN_SCREEN_X = 174;
    static constexpr int BO_SCREEN_X = 264;
    static constexpr int FIGURE_TOP_Y = 159;

    // The frames received from `from` on.
    std::vector<ProtocolPeer::Frame> framesFrom(size_t from) const {
        auto all = peer_->frames();
        if (from >= all.size()) return {};
        return {all.begin() + long(from), all.end()};
    }
    size_t frameCount() const { return peer_->frames().size(); }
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

    // From the start menu of `entries` into the world as the guest: its first entry ("Play"
    // on a new folder, "Continue as guest" once the guest is stored), Ann chosen and
    // selected.
    void playAsGuestFromStartMenu(int entries, const std::string& shot) {
        tap(menuEntry(0, entries), 3000);
        EXPECT_FALSE(keyboardShown()) << "the login opened a keyboard over the character list";
        tap(centre(-1, -55), 600);  // Ann's row
        const size_t before = frameCount();
        tap(centre(27, 82), 500);  // Select
        ASSERT_TRUE(waitFor(before, -38, nullptr, 15000)) << "Ann was not selected";
        sleepMs(5000);
        keep(shot);
        ASSERT_FALSE(panelShown());
    }

    // From the start to the start menu: on a new data folder the data pack is downloaded by
    // its button; on a used one the splash hands over to the start menu with no download.
    void reachStartMenu() {
        ASSERT_TRUE(waitFor(0, -29, nullptr, 20000)) << "the client did not connect";
        sleepMs(1500);
        // No text field stands on the first screen, so no keyboard covers it.
        if (road_.used) {
            keep("01-start-menu");
            EXPECT_FALSE(keyboardShown()) << "the start menu opened a keyboard";
            EXPECT_FALSE(waitFor(0, -74, [](const Bytes& b) { return !b.empty() && b[0] == 2; }, 500))
                << "a later start downloaded the data pack again";
            return;
        }
        keep("00-download");
        EXPECT_FALSE(keyboardShown()) << "the download screen opened a keyboard";
        tap(centre(4, 57), 4000);  // Download
        EXPECT_TRUE(waitFor(0, -74, [](const Bytes& b) { return !b.empty() && b[0] == 2; }, 2000))
            << "the download button asked for no data pack";
        keep("01-start-menu");
    }
    // The start menu's entries: one more once the first start stored the guest.
    int startEntries() const { return road_.used ? 5 : 4; }

    void enterWorldAsGuest() {
        reachStartMenu();
        if (HasFatalFailure()) return;
        playAsGuestFromStartMenu(startEntries(), "03-world");
        if (HasFatalFailure()) return;
        EXPECT_EQ(missingFigures(), "");
    }

    PhoneRoad road_{};
    // Begins the names of the pictures a test keeps ("login-", "world-"), so the two roads
    // share the folder.
    std::string shotPrefix_;
    int zoom_ = 2, w_ = 427, h_ = 240;
    std::filesystem::path folder_;
    std::string display_;
    test::TempDir temp_;
    std::unique_ptr<ProtocolPeer> peer_;
    std::unique_ptr<test::VirtualDisplay> xvfb_;
    std::unique_ptr<test::BackgroundProcess> client_;
    std::string window_;
    platform::OnScreenKeyboard keyboard_{""};
};

// A text field opens the on-screen keyboard when tapped; its keys type the account name
// and the password (⌫ takes back a wrong letter, the computer's keyboard types into the field
// as well), the tick puts it away, and the start menu then plays as that account.
TEST_P(PhoneRoadTest, TheKeyboardTypesANameIntoTheLoginAndTheAccountPlays) {
    reachStartMenu();
    if (HasFatalFailure()) return;
    tap(menuEntry(startEntries() - 3, startEntries()), 1500);  // Login
    keep("02-login");
    // On a phone the login screen focuses no field until one is tapped.
    EXPECT_FALSE(keyboardShown()) << "the login screen opened the keyboard by itself";
    tap(centre(-3, 2), 1000);  // the name field
    ASSERT_TRUE(keyboardShown());
    // Whatever a start before left in the field goes first.
    for (int i = 0; i < 12; ++i) tap(key("\u232b"), 150);
    typeOnKeyboard("a");
    typeOnComputer("n");
    typeOnKeyboard("x");
    tap(key("\u232b"), 250);
    typeOnKeyboard("n");
    keep("03-keyboard-name");
    keyboardDone();
    EXPECT_FALSE(keyboardShown());
    tap(centre(-13, 36), 1000);  // the password field
    ASSERT_TRUE(keyboardShown());
    for (int i = 0; i < 12; ++i) tap(key("\u232b"), 150);
    typeOnKeyboard("x");
    keep("04-keyboard-password");
    keyboardDone();
    keep("05-login-typed");
    tap(centre(-47, 92), 2000);  // OK
    keep("06-start-menu-account");
    const size_t before = frameCount();
    tap(menuEntry(0, 5), 500);  // "Play as ann"
    const auto login = waitFor(before, -29, [](const Bytes& body) { return contains(body, "ann"); });
    EXPECT_TRUE(login) << "no login with the typed name";
    if (login) {
        EXPECT_FALSE(contains(login->body, "anx")) << "⌫ did not take the wrong letter back";
    }
    sleepMs(1500);
    keep("07-character-list");
    EXPECT_FALSE(keyboardShown()) << "the login opened a keyboard over the character list";
}

// Every touch control of the world: the stick walks both ways and jumps, the target button
// focuses, the fire button strikes the focus, a slot of the bar uses its skill, the potion
// button drinks, the chat button opens the chat line (the keyboard types it, ⇧ a capital, and
// the tick sends it), the zone-list button asks for the zones, the assist-menu button opens
// its menu along the bottom, and the side panel opens, scrolls by a drag and closes.
TEST_P(PhoneRoadTest, EveryTouchControlOfTheWorldWorks) {
    enterWorldAsGuest();
    if (HasFatalFailure()) return;

    // The stick: a drag to the right walks, a drag upwards jumps.
    size_t before = frameCount();
    // A short walk: the meadow's slimes stay in reach of the target button.
    drag(stick(), offset(stick(), 40, 0), 800);
    const auto walked = waitFor(before, -7, [](const Bytes& body) {
        return position(body).first > test::DemoScript::START_X + 40;
    });
    ASSERT_TRUE(walked) << "the stick did not walk";
    keep("04-walked");
    // Lifting the finger leaves the character where the stick took it: the lift is no tap
    // that walks it back to the finger's place.
    sleepMs(1500);
    int furthest = 0, last = 0;
    for (const auto& frame : framesFrom(before)) {
        if (frame.command != -7) continue;
        last = position(frame.body).first;
        furthest = std::max(furthest, last);
    }
    EXPECT_GE(last, furthest - 8) << "the lift walked the character back from " << furthest << " to " << last;
    const int groundY = test::DemoScript::START_Y;
    before = frameCount();
    drag(stick(), offset(stick(), 0, -40), 400);
    EXPECT_TRUE(waitFor(before, -7, [groundY](const Bytes& body) {
        const int y = position(body).second;
        return y >= 0 && y < groundY - 10;
    }))
        << "the stick did not jump";
    sleepMs(1500);
    keep("05-jumped");

    // The target button moves the focus from one monster to the next, and the fire button
    // strikes the one focused.
    std::set<int> struck;
    for (int i = 0; i < 6 && struck.size() < 2; ++i) {
        tap(target(), 400);
        before = frameCount();
        tap(fire(), 300);
        if (const auto hit = waitFor(before, 54, nullptr, 1500); hit && !hit->body.empty()) struck.insert(hit->body[0]);
    }
    keep("06-struck");
    EXPECT_EQ(struck.size(), 2u) << "the target and fire buttons did not strike two monsters in turn";

    // The stick's drag to the left walks back.
    furthest = 0;
    for (const auto& frame : framesFrom(0)) {
        if (frame.command == -7) furthest = std::max(furthest, position(frame.body).first);
    }
    before = frameCount();
    drag(stick(), offset(stick(), -40, 0), 1200);
    EXPECT_TRUE(waitFor(before, -7, [furthest](const Bytes& body) {
        const int x = position(body).first;
        return x > 0 && x < furthest - 20;
    }))
        << "the stick did not walk back";
    sleepMs(800);
    keep("07-walked-back");

    // The second slot of the bar selects its skill and uses it.
    before = frameCount();
    tap(slot(1), 500);
    EXPECT_TRUE(waitFor(before, 34)) << "the slot did not take its skill";

    // The potion button drinks one of the bag's potions.
    sleepMs(1500);
    before = frameCount();
    tap(potion(), 500);
    EXPECT_TRUE(waitFor(before, -43)) << "the potion button drank nothing";

    // The chat button opens the chat line with the keyboard; ⇧ gives a capital, and what it
    // types is sent by the tick.
    tap(chat(), 1000);
    ASSERT_TRUE(keyboardShown()) << "the chat button opened no keyboard";
    tap(key("\u21e7"), 250);
    typeOnKeyboard("hi");
    keep("08-chat-keyboard");
    before = frameCount();
    keyboardDone();
    EXPECT_TRUE(waitFor(before, 44, [](const Bytes& body) { return contains(body, "Hi"); })) << "no chat line \"Hi\"";
    sleepMs(500);

    // The side panel: the menu button opens it; a drag scrolls its options list by two rows,
    // so a tap on the place of "News", the second row, takes "Rewards" (-103), two rows below
    // it past Ann's "Companion"; its cross closes it.
    tap(menuButton(), 1500);
    ASSERT_TRUE(panelShown()) << "the menu button opened no panel";
    keep("09-side-panel");
    tap(optionsTab(), 1200);
    drag(topLeft(87, 200), topLeft(87, 152), 500);
    keep("10-options-scrolled");
    before = frameCount();
    tap(optionsRow(1), 1500);
    EXPECT_TRUE(waitFor(before, -103)) << "the drag did not scroll the list";
    for (int i = 0; i < 3 && panelShown(); ++i) tap(panelClose(), 1500);
    EXPECT_FALSE(panelShown()) << "the cross did not close the panel";
    keep("11-panel-closed");

    // The zone-list button beside the chat button asks the server for the map's zones.
    before = frameCount();
    tap(zoneList(), 1500);
    EXPECT_TRUE(waitFor(before, 29)) << "the zone-list button asked for no zones";
    keep("12-zone-list");
    for (int i = 0; i < 3 && panelShown(); ++i) tap(panelClose(), 1500);

    // The assist-menu button beside it opens the assist menu along the bottom of the screen.
    const auto without = look();
    tap(assistMenu(), 1500);
    const auto with = look();
    keep("13-assist-menu");
    EXPECT_GT(changedShare(without, with, 0, h_ - 40, w_, 40), 0.3) << "the assist-menu button opened no menu";
}

INSTANTIATE_TEST_SUITE_P(FreshAndUsedFolders, PhoneRoadTest,
                         ::testing::Values(PhoneRoad{false, 854, 480}, PhoneRoad{true, 854, 480},
                                           PhoneRoad{false, 1280, 720}, PhoneRoad{true, 1280, 720}),
                         roadName);

}  // namespace
}  // namespace rpg

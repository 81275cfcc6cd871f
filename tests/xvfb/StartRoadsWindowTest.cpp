// The roads before the world in a real window, as a new player meets them: the first start
// and a later one on the same folder, guest play and the character list's keys, the saved
// accounts, the start menu's display menu and sound icon, and a start without a server.
// What a step did is read in the requests that reached the server, or, where a step only
// changes the screen, in the window's pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "RealWindow.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using platform::PixelBuffer;

// A box of the frame (the 1024 x 600 layout), in its pixels.
struct Box {
    int x, y, w, h;
};

class StartRoadsWindowTest : public test::RealWindowRoads {
protected:
    // The client as ./run starts it: without --window its window opens at the size the
    // player gave it last (1024 x 600 the first time), the layout still 1024 x 600; with
    // `port` another server's address.
    void launchAsRun(std::optional<int> port = std::nullopt, bool fixedWindow = false) {
        const std::string log = (data->path() / "client.log").string();
        const std::string command =
            "exec env DISPLAY=" + display +
            " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0 '" + clientBinary() +
            "' --server 127.0.0.1:" + std::to_string(port ? *port : int(peer->port())) + " --data-dir '" +
            (data->path() / "data").string() + "'" +
            (fixedWindow ? " --window " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) : std::string()) +
            " >>'" + log + "' 2>&1";
        client = std::make_unique<test::BackgroundProcess>(std::vector<std::string>{"sh", "-c", command});
        for (int i = 0; i < 60 * test::LOAD_FACTOR && window.empty(); ++i) {
            pause(250);
            const test::ProcessResult found = xdo({"search", "--onlyvisible", "--name", "Realm Client"});
            if (found.exitCode == 0 && !found.output.empty()) window = found.output.substr(0, found.output.find('\n'));
        }
        ASSERT_FALSE(window.empty()) << "no client window";
        ASSERT_TRUE(client->running());
        xdo({"windowmove", window, "0", "0"});
        xdo({"windowfocus", "--sync", window});
        pause(500);
        followWindow();
    }

    // The window's size as the X server has it.
    std::pair<int, int> windowGeometry() const {
        const test::ProcessResult shape = xdo({"getwindowgeometry", "--shell", window});
        int width = 0, height = 0;
        std::istringstream lines(shape.output);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("WIDTH=", 0) == 0) width = std::atoi(line.c_str() + 6);
            if (line.rfind("HEIGHT=", 0) == 0) height = std::atoi(line.c_str() + 7);
        }
        return {width, height};
    }
    // Clicks and pixels follow the window's size (a chosen size changes it).
    void followWindow() {
        const auto [width, height] = windowGeometry();
        if (width > 0 && height > 0) {
            run.windowWidth = width;
            run.windowHeight = height;
        }
    }
    // Waits (in real time) until the window has this size.
    bool waitForWindowSize(int width, int height, int seconds = 5) {
        for (int i = 0; i < seconds * 10 * test::LOAD_FACTOR; ++i) {
            if (windowGeometry() == std::make_pair(width, height)) {
                followWindow();
                return true;
            }
            pause(100);
        }
        return false;
    }

    // Resizes the window to the road's size, as a player drags it, when that is not the
    // layout's.
    void resizeToTheRoads() {
        const test::WindowRun road = GetParam();
        if (road.windowWidth == WIDTH && road.windowHeight == HEIGHT) return;
        xdo({"windowsize", window, std::to_string(road.windowWidth), std::to_string(road.windowHeight)});
        ASSERT_TRUE(waitForWindowSize(road.windowWidth, road.windowHeight));
        pause(1000);
    }

    // Keeps a picture of the window under the road's name (the window's size may have
    // changed on the road).
    void keep(const std::string& name) {
        const test::WindowRun road = GetParam();
        const bool plain = !road.usedFolder && road.windowWidth == WIDTH && road.windowHeight == HEIGHT;
        const auto path = data->path() / (name + (plain ? "" : "-" + road.name()) + ".png");
        test::runProcess({"import", "-window", window, path.string()}, {"DISPLAY=" + display}, 30);
        test::keepScreenshot(path);
    }

    // What the X server shows of the window now.
    PixelBuffer grab() {
        const auto path = data->path() / "grab.png";
        test::runProcess({"import", "-window", window, path.string()}, {"DISPLAY=" + display}, 30);
        const auto bytes = platform::Files::readFile(path.string());
        if (!bytes) return {};
        return platform::decodeImage(bytes->data(), bytes->size(), 100'000'000).value_or(PixelBuffer{});
    }
    // The colour (0xRRGGBB) the window shows at a point of the frame.
    uint32_t colourAt(const PixelBuffer& picture, int x, int y) const {
        const auto [wx, wy] = inWindow(x, y);
        if (wx < 0 || wy < 0 || wx >= picture.width || wy >= picture.height) return 0;
        return picture.at(wx, wy) >> 8;
    }
    static bool near(uint32_t a, uint32_t b, int tolerance = 24) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
        }
        return true;
    }
    // The share of a frame box's pixels that differ between two pictures of the window.
    double changedShare(const PixelBuffer& a, const PixelBuffer& b, Box box) const {
        int changed = 0, total = 0;
        for (int y = box.y; y < box.y + box.h; y += 2) {
            for (int x = box.x; x < box.x + box.w; x += 2) {
                ++total;
                changed += !near(colourAt(a, x, y), colourAt(b, x, y), 40);
            }
        }
        return total == 0 ? 1.0 : double(changed) / total;
    }
    // The share of a frame box's pixels near a colour.
    double shareOf(const PixelBuffer& picture, Box box, uint32_t colour, int tolerance = 24) const {
        int hits = 0, total = 0;
        for (int y = box.y; y < box.y + box.h; y += 2) {
            for (int x = box.x; x < box.x + box.w; x += 2) {
                ++total;
                hits += near(colourAt(picture, x, y), colour, tolerance);
            }
        }
        return total == 0 ? 0.0 : double(hits) / total;
    }
    // Waits (in real time) for the window to show what `shows` looks for.
    bool waitForPicture(const std::function<bool(const PixelBuffer&)>& shows, int seconds = 10) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            const PixelBuffer picture = grab();
            if (!picture.empty() && shows(picture)) return true;
            pause(150);
        }
        return false;
    }

    // The panels' cream and the chosen entry's gold.
    static constexpr uint32_t CREAM = 0xFEE4C6;
    static constexpr uint32_t GOLD = 0xF4BD57;
    // The start menu's panel (beside its entries) and its entries (C of them).
    static constexpr Box MENU_PANEL{300, 160, 40, 300};
    static Box entryBox(int entry, int count) {
        const int top = 2 * (300 / 2 - count * 15 + 28 + 30 * entry);
        return {370, top + 10, 80, 24};
    }
    bool startMenuShows(const PixelBuffer& picture) const { return shareOf(picture, MENU_PANEL, CREAM) > 0.9; }
    bool entryChosen(const PixelBuffer& picture, int entry, int count) const {
        return shareOf(picture, entryBox(entry, count), GOLD, 48) > 0.6;
    }
    // A box in the middle of the screen, left of the start menu's panel: the box that tells
    // what went wrong (or asks) covers it.
    static constexpr Box MESSAGE_BOX{180, 480, 60, 20};
    static constexpr uint32_t MESSAGE_CREAM = 0xEFE5C2;
    bool messageShows(const PixelBuffer& picture) const { return shareOf(picture, MESSAGE_BOX, MESSAGE_CREAM) > 0.9; }

    static bool listAsked(const ProtocolPeer::Frame& f) { return f.command == -38 && f.body.empty(); }
    static bool characterChosen(const ProtocolPeer::Frame& f) { return f.command == -38 && f.body.size() == 4; }

    // The first start: the splash, the "Download" offer, the download by its button, the
    // start menu.
    void firstStartByTheOffer() {
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return near(colourAt(p, 40, 40), 0xFFFFFF, 8); }, 10))
            << "no white splash";
        keep("start-splash");
        ASSERT_NO_FATAL_FAILURE(resizeToTheRoads());
        ASSERT_TRUE(waitForCommand(-29)) << describe();
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) {
            return shareOf(p, {484, 404, 10, 8}, 0xE2CA9C, 32) > 0.8 && !startMenuShows(p);
        })) << "no Download offer";
        keep("start-download-offer");
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(512, 416, 1500);
            if (waitForRequest(downloadAsked, 5)) break;
        }
        ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 20)) << describe();
        pause(1000);
        keep("start-menu-first");
    }

    // Play as a guest (or on as the stored one) into the meadow.
    void playIntoTheWorld(const std::string& shot) {
        size_t before = frameCount();
        key("Return", 1500);
        ASSERT_TRUE(waitForRequest(listAsked, 20, before)) << describe();
        pause(1500);
        before = frameCount();
        key("Return", 1500);
        ASSERT_TRUE(waitForRequest(characterChosen, 20, before)) << describe();
        pause(6000);  // the map, then Bo coming down by capsule
        keep(shot);
    }
};

// Where the figures stand as the meadow opens: the warden, Ann (where she arrives) and Bo.
constexpr Box WARDEN_BOX{172, 392, 40, 60};
constexpr Box ANN_BOX{332, 416, 40, 60};
constexpr Box BO_BOX{512, 416, 40, 60};

// The first start goes by the splash and the download offer to the start menu, whose globe
// says in a box that no browser could be started; the guest plays into the meadow. A later
// start on the same folder goes to the start menu without a download, and its meadow shows
// the same figures as the first start's.
TEST_P(StartRoadsWindowTest, TheFirstStartAndALaterOneShowTheSameWorld) {
    ASSERT_NO_FATAL_FAILURE(launchAsRun(std::nullopt, true));
    ASSERT_NO_FATAL_FAILURE(firstStartByTheOffer());

    // The globe: no browser under Xvfb, so the box with the address.
    PixelBuffer before = grab();
    EXPECT_FALSE(messageShows(before));
    click(784, 42, 1500);
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return messageShows(p); }, 5)) << "no box for the web link";
    keep("start-globe-box");
    click(512, 524, 1500);  // its OK
    EXPECT_TRUE(waitForPicture([this](const PixelBuffer& p) { return !messageShows(p) && startMenuShows(p); }, 5));

    ASSERT_NO_FATAL_FAILURE(playIntoTheWorld("start-world-first"));
    const PixelBuffer firstWorld = grab();

    quit();
    const size_t before2 = frameCount();
    ASSERT_NO_FATAL_FAILURE(launchAsRun(std::nullopt, true));
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return near(colourAt(p, 40, 40), 0xFFFFFF, 8); }, 10))
        << "no white splash on the later start";
    ASSERT_NO_FATAL_FAILURE(resizeToTheRoads());
    ASSERT_TRUE(waitForCommand(-29, 20, before2)) << describe();
    ASSERT_TRUE(waitForPicture([this](const PixelBuffer& p) { return startMenuShows(p); }, 15)) << "no start menu";
    EXPECT_FALSE(waitForRequest(downloadAsked, 1, before2)) << "the later start downloaded the data pack again";
    keep("start-menu-later");
    ASSERT_NO_FATAL_FAILURE(playIntoTheWorld("start-world-later"));
    const PixelBuffer laterWorld = grab();

    // The figures move a little as they stand; a figure not drawn leaves its box to the
    // meadow behind it.
    for (const auto& [name, box] : {std::pair{"the warden", WARDEN_BOX}, {"Ann", ANN_BOX}, {"Bo", BO_BOX}}) {
        EXPECT_LT(changedShare(firstWorld, laterWorld, box), 0.3) << name << " is not drawn as on the first start";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, StartRoadsWindowTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

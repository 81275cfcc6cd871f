#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/FrameFit.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "support/DemoScript.h"
#include "support/Process.h"
#include "support/ProtocolPeer.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"
#include "support/VirtualDisplay.h"

namespace rpg::test {

// How a road's client meets the player's machine: its data folder fresh (the first start,
// which downloads the data pack) or used by a first start before (the start goes from the
// splash to the start menu, and the world is drawn from what that start stored), and its
// window at the layout's size or resized to another once it opened (the picture is scaled
// into it with its shape kept, and every click lands where the player sees its target).
struct WindowRun {
    bool usedFolder = false;
    int windowWidth = 1024;
    int windowHeight = 600;
    std::string name() const {
        return std::string(usedFolder ? "UsedFolder" : "FreshFolder") + std::to_string(windowWidth) + "x" +
               std::to_string(windowHeight);
    }
};
inline void PrintTo(const WindowRun& run, std::ostream* out) { *out << run.name(); }
// The two runs every desktop road takes: between them both folders and both sizes.
inline const std::vector<WindowRun> ROAD_RUNS{{false, 1024, 600}, {true, 1280, 720}};
inline std::string roadRunName(const ::testing::TestParamInfo<WindowRun>& info) { return info.param.name(); }

// The windowed client as a player runs it: a virtual X server, the demo world's peer in this
// process and the client in its own window with the 1024 x 600 layout (zoom 2), driven by real
// X key and pointer events (xdotool), so that every key reaches the client the way a desktop's
// window delivers it, letters typed in a rush included. What the client did is read where a
// player would see its effect: in the requests that reached the server.
class RealWindowRoad : public ::testing::Test {
protected:
    // The layout's size: positions in the tests are of this frame.
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 600;

    // This road's folder and window; a parameterised road takes it from its parameter.
    WindowRun run;

    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/deps.sh test)";
        xserver = std::make_unique<VirtualDisplay>(1280, 800);
        ASSERT_TRUE(xserver->ready()) << "Xvfb did not start";
        display = xserver->name();

        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript(scriptText(), steps, error, builtAssetsDir().string())) << error;
        peer = std::make_unique<ProtocolPeer>();
        ASSERT_TRUE(peer->listening());
        peer->setScript(std::move(steps));
        server = std::thread([this] { peer->serve([](const std::string&) {}); });
        data = std::make_unique<TempDir>();
    }

    void TearDown() override {
        // A failed road says whether its client was still there and what it last wrote: a
        // client that died mid-road leaves a window whose pictures no longer change.
        if (HasFailure() && data) {
            std::string said;
            if (const auto log = platform::Files::readFile(data->path() / "client.log")) said.assign(log->begin(), log->end());
            const size_t keep = 4000;
            if (said.size() > keep) said = "..." + said.substr(said.size() - keep);
            ADD_FAILURE() << "the client " << (client && client->running() ? "was still running" : "had ended")
                          << "; its log (every start):\n" << said;
        }
        client.reset();
        if (peer) peer->stop();
        if (server.joinable()) server.join();
        peer.reset();
        xserver.reset();
    }

    // The demo world; a test may choose the clan world.
    virtual std::string scriptText() const { return DemoScript::text(); }

    static void pause(int millis) { std::this_thread::sleep_for(std::chrono::milliseconds(millis)); }

    // The client under test: this build's, or the program RPG_WINDOW_CLIENT names (another
    // build of it, to see a road fail before a mend).
    static std::string clientBinary() {
        const char* chosen = std::getenv("RPG_WINDOW_CLIENT");
        return chosen && *chosen ? std::string(chosen) : std::string(RPG_CLIENT_BINARY);
    }

    // Starts the client in its window and waits for the window.
    void launch() {
        const std::string log = (data->path() / "client.log").string();
        const std::string command =
            "exec env DISPLAY=" + display +
            " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0 '" +
            clientBinary() + "' --server 127.0.0.1:" + std::to_string(peer->port()) + " --data-dir '" +
            (data->path() / "data").string() + "' --window " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) +
            " >>'" + log + "' 2>&1";
        client = std::make_unique<BackgroundProcess>(std::vector<std::string>{"sh", "-c", command});
        for (int i = 0; i < 60 * LOAD_FACTOR && window.empty(); ++i) {
            pause(250);
            const ProcessResult found = xdo({"search", "--onlyvisible", "--name", "Realm Client"});
            if (found.exitCode == 0 && !found.output.empty()) window = found.output.substr(0, found.output.find('\n'));
        }
        ASSERT_FALSE(window.empty()) << "no client window";
        ASSERT_TRUE(client->running());
        xdo({"windowmove", window, "0", "0"});
        if (run.windowWidth != WIDTH || run.windowHeight != HEIGHT) {
            xdo({"windowsize", window, std::to_string(run.windowWidth), std::to_string(run.windowHeight)});
            pause(1000);
        }
        xdo({"windowfocus", "--sync", window});
    }

    // Ends the client as closing its window does (SDL reads the signal as the window's close),
    // and waits for it to be gone.
    void quit() {
        client.reset();
        window.clear();
    }

    // Where a point of the frame shows in the window: the frame scaled into it, bars around.
    std::pair<int, int> inWindow(int x, int y) const {
        const platform::FrameFit fit = platform::FrameFit::fit(WIDTH, HEIGHT, run.windowWidth, run.windowHeight);
        return {fit.area.x + int(std::lround(double(x) * fit.area.w / WIDTH)),
                fit.area.y + int(std::lround(double(y) * fit.area.h / HEIGHT))};
    }

    ProcessResult xdo(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return runProcess(argv, {"DISPLAY=" + display}, 30);
    }

    // One key (an X key name: "Tab", "Return", "shift+Tab", "Escape", "F1", "Down").
    void key(const std::string& name, int afterMs = 400) {
        xdo({"key", "--clearmodifiers", name});
        pause(afterMs);
    }
    // A text typed in one rush of key events, 8 ms from key to key (a key's release and its
    // next press under 2 ms apart read as the key's auto-repeat), so that a key and the next
    // often reach one frame, as from a quick typist or a password manager; a tab character
    // in it is the Tab key.
    void rush(const std::string& text, int afterMs = 600) {
        xdo({"type", "--delay", "8", text});
        pause(afterMs);
    }
    // A click at a pixel of the frame (where it shows in the window).
    void click(int x, int y, int afterMs = 600) {
        pointAt(x, y);
        xdo({"click", "1"});
        pause(afterMs);
    }
    void doubleClick(int x, int y, int afterMs = 600) {
        pointAt(x, y);
        xdo({"click", "--repeat", "2", "--delay", "120", "1"});
        pause(afterMs);
    }

    void pointAt(int x, int y) {
        const auto [wx, wy] = inWindow(x, y);
        xdo({"mousemove", "--window", window, std::to_string(wx), std::to_string(wy)});
        pause(60);
    }

    // Keeps a picture of the window for a person to look at, when ImageMagick is there; a
    // parameterised road's pictures carry its run's name.
    void shoot(const std::string& name) {
        if (!onPath("import")) return;
        const bool plain = !run.usedFolder && run.windowWidth == WIDTH && run.windowHeight == HEIGHT;
        const auto path = data->path() / (name + (plain ? "" : "-" + run.name()) + ".png");
        runProcess({"import", "-window", window, path.string()}, {"DISPLAY=" + display}, 30);
        keepScreenshot(path);
    }

    // Keeps a picture as shoot() does and reads it back: what the window shows now, for a
    // step whose effect is only on screen (empty when no picture could be taken).
    platform::PixelBuffer look(const std::string& name) {
        shoot(name);
        const bool plain = !run.usedFolder && run.windowWidth == WIDTH && run.windowHeight == HEIGHT;
        const auto bytes = platform::Files::readFile(data->path() / (name + (plain ? "" : "-" + run.name()) + ".png"));
        auto pixels = bytes ? platform::decodeImage(bytes->data(), bytes->size(), 100'000'000) : std::nullopt;
        // Said, not failed: the step that needs the picture fails on its own, and the line
        // tells it from a window that showed the wrong thing.
        if (!pixels && onPath("import")) {
            std::fprintf(stderr, "no picture of the window for %s (the client %s)\n", name.c_str(),
                         client && client->running() ? "runs" : "has ended");
        }
        return pixels ? *pixels : platform::PixelBuffer{};
    }
    // The colour (0xRRGGBB) a picture of the window shows at a point of the frame.
    uint32_t colourAt(const platform::PixelBuffer& shot, int x, int y) const {
        if (shot.empty()) return 0;
        const auto [wx, wy] = inWindow(x, y);
        return shot.at(std::clamp(wx, 0, shot.width - 1), std::clamp(wy, 0, shot.height - 1)) >> 8;
    }
    // The share of a frame rectangle's sample points (every 4th pixel) whose colour passes `test`.
    double shareOf(const platform::PixelBuffer& shot, int x, int y, int w, int h,
                   const std::function<bool(uint32_t)>& test) const {
        int passed = 0, all = 0;
        for (int py = y; py < y + h; py += 4) {
            for (int px = x; px < x + w; px += 4) {
                ++all;
                passed += test(colourAt(shot, px, py)) ? 1 : 0;
            }
        }
        return all == 0 ? 0 : double(passed) / all;
    }
    // The share of a frame rectangle's sample points whose colour differs between two pictures.
    double changedShare(const platform::PixelBuffer& a, const platform::PixelBuffer& b, int x, int y, int w, int h) const {
        int changed = 0, all = 0;
        for (int py = y; py < y + h; py += 4) {
            for (int px = x; px < x + w; px += 4) {
                ++all;
                changed += colourAt(a, px, py) != colourAt(b, px, py) ? 1 : 0;
            }
        }
        return all == 0 ? 0 : double(changed) / all;
    }

    // Waits (in real time) for a request that satisfies `match`; counts only frames after `from`.
    bool waitForRequest(const std::function<bool(const ProtocolPeer::Frame&)>& match, int seconds = 20,
                        size_t from = 0) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            const auto frames = peer->frames();
            for (size_t i = from; i < frames.size(); ++i) {
                if (match(frames[i])) return true;
            }
            pause(100);
        }
        return false;
    }
    bool waitForCommand(int8_t command, int seconds = 20, size_t from = 0) {
        return waitForRequest([command](const ProtocolPeer::Frame& f) { return f.command == command; }, seconds, from);
    }
    size_t frameCount() const { return peer->frames().size(); }
    std::vector<ProtocolPeer::Frame> framesOf(int8_t command, size_t from = 0) const {
        std::vector<ProtocolPeer::Frame> out;
        const auto frames = peer->frames();
        for (size_t i = from; i < frames.size(); ++i) {
            if (frames[i].command == command) out.push_back(frames[i]);
        }
        return out;
    }
    std::string describe() const {
        std::string text = "peer saw:";
        for (const auto& frame : peer->frames()) text += " " + std::to_string(frame.command);
        for (const auto& e : peer->errors()) text += "; " + e;
        return text;
    }

    // A text as the protocol writes it: its 2-byte length, then its bytes.
    static ProtocolPeer::Bytes utf(const std::string& text) {
        ProtocolPeer::Bytes out{uint8_t(text.size() >> 8), uint8_t(text.size())};
        out.insert(out.end(), text.begin(), text.end());
        return out;
    }
    static bool beginsWith(const ProtocolPeer::Bytes& body, const ProtocolPeer::Bytes& start) {
        return body.size() >= start.size() && std::equal(start.begin(), start.end(), body.begin());
    }
    // The texts at the start of a body, as many as there are.
    static std::vector<std::string> textsOf(const ProtocolPeer::Bytes& body, size_t at = 0) {
        std::vector<std::string> out;
        while (at + 2 <= body.size()) {
            const size_t length = size_t(body[at]) << 8 | body[at + 1];
            if (at + 2 + length > body.size()) break;
            out.emplace_back(body.begin() + long(at + 2), body.begin() + long(at + 2 + length));
            at += 2 + length;
        }
        return out;
    }

    // The client's request for the data pack's download.
    static bool downloadAsked(const ProtocolPeer::Frame& f) { return f.command == -74 && !f.body.empty() && f.body[0] == 2; }

    // To the start menu: on a fresh folder the first start and the data pack's download by its
    // button; on a used one that first start, the client closed, and a second start on its
    // folder, which needs no download.
    void reachStartMenu() {
        ASSERT_NO_FATAL_FAILURE(firstStart());
        if (!run.usedFolder) return;
        quit();
        const size_t before = frameCount();
        launch();
        ASSERT_TRUE(waitForCommand(-29, 20, before)) << describe();
        pause(3000);
        EXPECT_FALSE(waitForRequest(downloadAsked, 1, before)) << "a second start downloaded the data pack again";
        shoot("window-start-menu-again");
    }

    void firstStart() {
        launch();
        ASSERT_TRUE(waitForCommand(-29)) << describe();
        pause(3000);
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(512, 416, 1500);
            if (waitForRequest(downloadAsked, 5)) break;
        }
        pause(2500);
        shoot("window-start-menu");
    }

    // The guest's road from the start menu into the meadow.
    void enterWorld() {
        reachStartMenu();
        key("Return", 2500);
        ASSERT_TRUE(waitForCommand(-38)) << describe();
        key("Return", 5000);
        ASSERT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -38 && f.body.size() == 4; }))
            << describe();
        pause(3000);
        shoot("window-world");
    }

    // The warden's menu by a double click on her, then its entry by the arrows and Return.
    void chooseWardenEntry(int entry) {
        doubleClick(WARDEN_X, WARDEN_Y, 3000);
        shoot("window-warden-menu");
        for (int i = 0; i < entry; ++i) key("Right", 250);
        key("Return", 2500);
    }
    // Where the warden stands in the window as the meadow opens (zoom 2).
    static constexpr int WARDEN_X = 190;
    static constexpr int WARDEN_Y = 425;

    std::string display;
    std::unique_ptr<VirtualDisplay> xserver;
    std::unique_ptr<ProtocolPeer> peer;
    std::thread server;
    std::unique_ptr<TempDir> data;
    std::unique_ptr<BackgroundProcess> client;
    std::string window;
};

// A road taken in each of ROAD_RUNS.
class RealWindowRoads : public RealWindowRoad, public ::testing::WithParamInterface<WindowRun> {
protected:
    void SetUp() override {
        run = GetParam();
        RealWindowRoad::SetUp();
    }
};

}  // namespace rpg::test

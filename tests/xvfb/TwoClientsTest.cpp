#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "support/Process.h"
#include "support/TestFixture.h"
#include "support/VirtualDisplay.h"

namespace rpg {
namespace {

using Clock = std::chrono::steady_clock;

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool waitFor(const std::function<bool()>& done, int seconds) {
    const auto limit = Clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
    while (Clock::now() < limit) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

std::string xdotool(const std::vector<std::string>& args, const std::string& display) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProcess(argv, {"DISPLAY=" + display}, 20).output;
}

// Two players on one demo server, as a second player meets it: the demo server started as
// ./run starts it, a first client in its window, then a second one started by hand beside
// it, and each walks the first start into the world (download, play, select) by real
// pointer and key events while the other stays in.
TEST(TwoClientsTest, TwoWindowedClientsOnOneDemoServerBothReachTheWorld) {
    if (!test::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    if (!test::onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    const test::VirtualDisplay xserver(2200, 700);
    ASSERT_TRUE(xserver.ready()) << "Xvfb did not start";
    const std::string display = xserver.name();

    test::TempDir temp;
    const auto peerLog = temp.path() / "peer.log";
    std::unique_ptr<test::BackgroundProcess> peer;
    int port = 0;
    for (int attempt = 0; attempt < 5 && !port; ++attempt) {
        const int candidate = 20000 + int((::getpid() * 7 + attempt * 1009) % 12000);
        peer = std::make_unique<test::BackgroundProcess>(
            std::vector<std::string>{RPG_PEER_BINARY, "--port", std::to_string(candidate), "--script",
                                     std::string(RPG_SOURCE_DIR) + "/tools/peer/demo.peer", "--files",
                                     test::builtAssetsDir().string()},
            std::vector<std::string>{}, peerLog.string());
        const bool listening = waitFor(
            [&] { return readAll(peerLog).find("listening") != std::string::npos || !peer->running(); }, 5);
        if (listening && peer->running()) port = candidate;
    }
    ASSERT_NE(port, 0) << readAll(peerLog);
    const auto logHas = [&](const std::string& line) { return readAll(peerLog).find(line) != std::string::npos; };

    // The X libraries leave leak reports no suppression can name (as in WindowTest).
    const std::vector<std::string> env{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                       "ASAN_OPTIONS=detect_leaks=0"};
    struct Player {
        std::unique_ptr<test::BackgroundProcess> process;
        std::string window;
        int left = 0;
    };
    Player players[2];
    for (int i = 0; i < 2; ++i) {
        Player& p = players[i];
        const std::string name = i == 0 ? "first" : "second";
        p.process = std::make_unique<test::BackgroundProcess>(
            std::vector<std::string>{RPG_CLIENT_BINARY, "--server", "127.0.0.1:" + std::to_string(port), "--data-dir",
                                     (temp.path() / name).string(), "--window", "1024x600"},
            env, (temp.path() / (name + ".log")).string());
        ASSERT_TRUE(waitFor([&] {
            std::istringstream found(xdotool({"search", "--pid", std::to_string(p.process->pid())}, display));
            for (std::string line; std::getline(found, line);) {
                if (!line.empty()) p.window = line;
            }
            return !p.window.empty();
        }, 20)) << name << " client has no window: " << readAll(temp.path() / (name + ".log"));
        // Side by side; the client centres its window once it is mapped, so it is moved
        // until it stays.
        p.left = i * 1100;
        ASSERT_TRUE(waitFor([&] {
            xdotool({"windowmove", p.window, std::to_string(p.left), "0"}, display);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return xdotool({"getwindowgeometry", "--shell", p.window}, display)
                       .find("X=" + std::to_string(p.left) + "\nY=0\n") != std::string::npos;
        }, 20)) << name << " window does not move";
        // The server knows the clients by the order they came in.
        ASSERT_TRUE(waitFor([&] { return logHas("client " + std::to_string(i) + " connected"); }, 20))
            << readAll(peerLog);
    }

    for (int i = 0; i < 2; ++i) {
        const Player& p = players[i];
        const std::string client = "client " + std::to_string(i) + ": ";
        const auto tap = [&](int x, int y) {
            xdotool({"mousemove", std::to_string(p.left + x), std::to_string(y), "click", "1"}, display);
        };
        const auto key = [&](const std::string& name) {
            xdotool({"mousemove", std::to_string(p.left + 512), "40"}, display);
            xdotool({"windowfocus", p.window}, display);
            xdotool({"key", name}, display);
        };
        // A fresh client: the server's data pack is new to it, so the screen offers the
        // download (the server has told it the version).
        ASSERT_TRUE(waitFor([&] { return logHas(client + "sent -74 [00 00 00 00 07]"); }, 30)) << readAll(peerLog);
        bool downloading = false;
        for (int attempt = 0; attempt < 4 && !downloading; ++attempt) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            tap(512, 416);
            downloading = waitFor([&] { return logHas(client + "received -74 [01]"); }, 5);
        }
        ASSERT_TRUE(downloading) << client << "never asked for the data pack; " << readAll(peerLog);
        ASSERT_TRUE(waitFor([&] { return logHas(client + "received -74 [03]"); }, 30)) << readAll(peerLog);
        // Return plays the start menu's first entry as a guest; the list comes.
        bool listed = false;
        for (int attempt = 0; attempt < 4 && !listed; ++attempt) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            key("Return");
            listed = waitFor([&] { return logHas(client + "answered -38 with 0"); }, 8);
        }
        ASSERT_TRUE(listed) << client << "never had the character list; " << readAll(peerLog);
        // Return selects Ann; the map comes and the client reports it entered.
        bool entered = false;
        for (int attempt = 0; attempt < 4 && !entered; ++attempt) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            key("Return");
            entered = waitFor([&] { return logHas(client + "received -39 []"); }, 8);
        }
        ASSERT_TRUE(entered) << client << "never entered the world; " << readAll(peerLog);
    }
    // Both are in the world at the same time: neither client went, both windows are up.
    const std::string log = readAll(peerLog);
    EXPECT_EQ(log.find("client 0: gone"), std::string::npos) << log;
    EXPECT_EQ(log.find("client 1: gone"), std::string::npos) << log;
    EXPECT_EQ(log.find("MISMATCH"), std::string::npos) << log;
    EXPECT_TRUE(players[0].process->running());
    EXPECT_TRUE(players[1].process->running());
    EXPECT_TRUE(peer->running());
}

}  // namespace
}  // namespace rpg

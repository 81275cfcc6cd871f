#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FrameFit.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "support/Process.h"
#include "support/TestFixture.h"
#include "support/VirtualDisplay.h"

namespace rpg {
namespace {

using platform::FrameFit;
using platform::PixelBuffer;

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::milliseconds(int64_t(seconds * 1000))); }

using test::VirtualDisplay;

// The client in a real window, played the way a player plays it: xdotool's pointer and
// keys, screenshots of the window by the X server (ImageMagick's import).
class WindowedClient {
public:
    WindowedClient(const VirtualDisplay& display, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const std::string& logFile)
        : display_(display), process_(args, withDisplay(env), logFile) {}

    test::BackgroundProcess& process() { return process_; }

    std::string tool(const std::vector<std::string>& argv) {
        return test::runProcess(argv, {display_.env()}, 30).output;
    }

    // The client's window, once it has one.
    bool findWindow(double seconds) {
        for (int i = 0; i < int(seconds * 5) && process_.running(); ++i) {
            std::istringstream ids(tool({"xdotool", "search", "--pid", std::to_string(process_.pid())}));
            std::string id;
            while (ids >> id) window_ = id;
            if (!window_.empty()) return true;
            pause(0.2);
        }
        return false;
    }

    // A click at a window position, then time for the client to answer it.
    void click(int x, int y, double settle) {
        tool({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
        pause(0.3);
        tool({"xdotool", "click", "1"});
        pause(settle);
    }
    void key(const std::string& name, double settle) {
        tool({"xdotool", "key", name});
        pause(settle);
    }
    void resize(int width, int height, double settle) {
        tool({"xdotool", "windowmove", window_, "0", "0"});
        tool({"xdotool", "windowsize", window_, std::to_string(width), std::to_string(height)});
        pause(settle);
    }
    void hideAndShow(double settle) {
        tool({"xdotool", "windowunmap", "--sync", window_});
        pause(0.5);
        tool({"xdotool", "windowmap", "--sync", window_});
        pause(settle);
    }

    // What the X server shows of the window now.
    std::optional<PixelBuffer> shot(const std::string& path) {
        tool({"import", "-window", window_, path});
        auto bytes = platform::Files::readFile(path);
        if (!bytes) return std::nullopt;
        return platform::decodeImage(bytes->data(), bytes->size(), 100'000'000);
    }

    // From the first start to standing in the meadow: the download button, the start menu,
    // the character list.
    void enterTheWorld() {
        pause(4);  // the window shows the first screen once the client has read its data
        click(512, 416, 5);
        key("Return", 4);
        key("Return", 8);
    }

private:
    std::vector<std::string> withDisplay(std::vector<std::string> env) const {
        env.push_back(display_.env());
        env.push_back("SDL_AUDIODRIVER=dummy");
        return env;
    }

    const VirtualDisplay& display_;
    test::BackgroundProcess process_;
    std::string window_;
};

// The demo world's server, as ./run starts it.
class DemoServer {
public:
    DemoServer()
        : port_(21000 + int(::getpid() % 10000)),
          process_({RPG_PEER_BINARY, "--port", std::to_string(port_), "--script",
                    std::string(RPG_SOURCE_DIR) + "/tools/peer/demo.peer", "--files", test::builtAssetsDir().string()}) {
        pause(1);
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    bool running() const { return process_.running(); }

private:
    int port_;
    test::BackgroundProcess process_;
};

// Where the window tests keep their screenshots, for a person to look at.
std::filesystem::path shotFolder() {
    const auto folder = std::filesystem::path(RPG_TEST_OUTPUT_DIR) / "xvfb";
    std::filesystem::create_directories(folder);
    return folder;
}

bool skipWithoutTools(std::string& why) {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (!test::onPath(tool)) {
            why = std::string(tool) + " is not installed (tools/deps.sh test installs it)";
            return true;
        }
    }
    return false;
}

// The X libraries the display layer loads and unloads at run time leave leak reports no
// suppression can name, so leaks are checked on the headless runs of the same client.
const std::vector<std::string> NO_LEAK_SCAN{"ASAN_OPTIONS=detect_leaks=0"};

// The windowed build under a virtual X server: it opens its 1024 x 600 window and paints it.
TEST(WindowTest, TheWindowedClientOpensItsWindowUnderXvfb) {
    if (!test::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display(1280, 800);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";

    test::TempDir temp;
    const auto shot = temp.path() / "window.png";
    auto result = test::runProcess({RPG_CLIENT_BINARY, "--ticks", "30", "--screenshot", shot.string(), "--data-dir",
                                    (temp.path() / "data").string()},
                                   {display.env(), "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                    NO_LEAK_SCAN[0]});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    auto bytes = platform::Files::readFile(shot);
    ASSERT_TRUE(bytes);
    auto pixels = platform::decodeImage(bytes->data(), bytes->size(), 100'000'000);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 1024);
    EXPECT_EQ(pixels->height, 600);
}

constexpr int FRAME_W = 1024, FRAME_H = 600;

// A frame rectangle of the HUD that does not change while the player stands still.
struct Region {
    const char* what;
    int x, y, w, h;
};
// The name in the top-left corner's panel, the potion slot in the bottom-right corner (a
// speech bubble of the world may cover the panel's middle for a few seconds).
constexpr Region HUD_CORNERS[] = {{"the top-left panel", 4, 4, 90, 52}, {"the bottom-right potion slot", 936, 500, 60, 60}};
// The line of the clock, which changes every second.
constexpr Region CLOCK_LINE{"the clock", 8, 184, 332, 22};

uint32_t sampleAt(const PixelBuffer& shot, const FrameFit& fit, double fx, double fy) {
    const int x = fit.area.x + int(fx * fit.area.w / FRAME_W);
    const int y = fit.area.y + int(fy * fit.area.h / FRAME_H);
    return shot.at(std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
}

bool close(uint32_t a, uint32_t b) {
    for (int shift : {24, 16, 8}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 48) return false;
    }
    return true;
}

// The share of a region's sample points whose colour in `shot` (the frame scaled by `fit`)
// is that of the same point in the unscaled `reference`.
double matching(const PixelBuffer& reference, const PixelBuffer& shot, const FrameFit& fit, const Region& r) {
    const FrameFit identity = FrameFit::fit(FRAME_W, FRAME_H, FRAME_W, FRAME_H);
    int same = 0, all = 0;
    for (int y = r.y + 2; y < r.y + r.h - 2; y += 4) {
        for (int x = r.x + 2; x < r.x + r.w - 2; x += 4) {
            ++all;
            if (close(sampleAt(reference, identity, x, y), sampleAt(shot, fit, x, y))) ++same;
        }
    }
    return all == 0 ? 0 : double(same) / all;
}

int changedPoints(const PixelBuffer& a, const PixelBuffer& b, const FrameFit& fit, const Region& r) {
    int changed = 0;
    for (int y = r.y; y < r.y + r.h; y += 2) {
        for (int x = r.x; x < r.x + r.w; x += 2) changed += sampleAt(a, fit, x, y) != sampleAt(b, fit, x, y);
    }
    return changed;
}

// Pixels of the bars (outside the frame's area) that are not black.
int litBarPixels(const PixelBuffer& shot, const FrameFit& fit) {
    int lit = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const bool inside = x >= fit.area.x && x < fit.area.x + fit.area.w && y >= fit.area.y &&
                                y < fit.area.y + fit.area.h;
            if (!inside && (shot.at(x, y) & 0xFFFFFF00u) != 0) ++lit;
        }
    }
    return lit;
}

// Resized by the player, the window shows the whole picture scaled into it with its shape
// kept and black bars on the rest, and it goes on painting (the clock moves) at each size,
// after many sizes in a row and after being hidden and shown again.
TEST(WindowTest, AResizedWindowShowsTheWholePictureScaledAndKeepsPainting) {
    std::string why;
    if (skipWithoutTools(why)) GTEST_SKIP() << why;
    VirtualDisplay display(1600, 1000);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";
    DemoServer server;
    ASSERT_TRUE(server.running()) << "the demo server did not start";
    test::TempDir temp;
    WindowedClient client(display,
                          {RPG_CLIENT_BINARY, "--server", server.address(), "--data-dir", (temp.path() / "data").string(),
                           "--window", "1024x600"},
                          NO_LEAK_SCAN, (temp.path() / "client.log").string());
    ASSERT_TRUE(client.findWindow(20 * test::LOAD_FACTOR)) << "no window";
    client.enterTheWorld();
    const auto reference = client.shot((shotFolder() / "resize-reference.png").string());
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width, FRAME_W);

    auto check = [&](int width, int height, const std::string& when) {
        SCOPED_TRACE(when + " at " + std::to_string(width) + "x" + std::to_string(height));
        const FrameFit fit = FrameFit::fit(FRAME_W, FRAME_H, width, height);
        const std::string name = "resize-" + std::to_string(width) + "x" + std::to_string(height) + "-" + when;
        const auto first = client.shot((shotFolder() / (name + "-a.png")).string());
        pause(1.5);
        const auto second = client.shot((shotFolder() / (name + "-b.png")).string());
        ASSERT_TRUE(first && second);
        ASSERT_EQ(first->width, width);
        ASSERT_EQ(first->height, height);
        for (const Region& corner : HUD_CORNERS) {
            EXPECT_GE(std::max(matching(*reference, *first, fit, corner), matching(*reference, *second, fit, corner)), 0.7)
                << corner.what << " is not where the scale puts it";
        }
        EXPECT_EQ(litBarPixels(*second, fit), 0) << "the bars are not black";
        EXPECT_GT(changedPoints(*first, *second, fit, CLOCK_LINE), 0) << "the clock stood still";
    };
    const std::vector<std::pair<int, int>> sizes{{640, 400}, {1500, 900}, {480, 320}, {1024, 600}};
    for (const auto& [w, h] : sizes) {
        client.resize(w, h, 2);
        check(w, h, "resized");
    }
    // Many sizes in a row, as a drag gives them, then hidden and shown again.
    for (int i = 0; i < 24; ++i) client.resize(500 + 37 * i, 330 + 23 * i, 0.05);
    client.resize(1024, 600, 1);
    client.hideAndShow(2);
    check(1024, 600, "after-many");
    EXPECT_TRUE(client.process().running()) << "the client ended";
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "platform/Png.h"
#include "support/Process.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// The windowed build under a virtual X server: it opens its 1024 x 600 window and paints it.
TEST(WindowTest, TheWindowedClientOpensItsWindowUnderXvfb) {
    if (!test::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    const int display = 90 + int(::getpid() % 500);
    const std::string name = ":" + std::to_string(display);
    test::BackgroundProcess server({"Xvfb", name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    struct stat info {};
    for (int i = 0; i < 250 && ::stat(socket.c_str(), &info) != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    ASSERT_EQ(::stat(socket.c_str(), &info), 0) << "Xvfb did not open its socket";

    test::TempDir temp;
    const auto shot = temp.path() / "window.png";
    auto result = test::runProcess({RPG_CLIENT_BINARY, "--ticks", "30", "--screenshot", shot.string(), "--data-dir",
                                    (temp.path() / "data").string()},
                                   // The X libraries the display layer loads and unloads at run
                                   // time leave leak reports no suppression can name, so leaks
                                   // are checked on the headless runs of the same client.
                                   {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                    "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    auto bytes = platform::Files::readFile(shot);
    ASSERT_TRUE(bytes);
    auto pixels = platform::decodeImage(bytes->data(), bytes->size(), 100'000'000);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 1024);
    EXPECT_EQ(pixels->height, 600);
}

}  // namespace
}  // namespace rpg

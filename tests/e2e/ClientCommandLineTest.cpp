/*
 * Starts the built client as a separate process and judges it from outside, by its exit code, its
 * printed text and the size of the screenshot it writes. The tests pin down three exit codes: 0
 * for a completed run or the help, 2 with the usage for bad options, and 1 with a single line when
 * the start itself fails. Data folders and pictures live in a temporary folder that belongs to the
 * fixture. The last test also runs a protocol peer for the client to connect to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "platform/Files.h"
#include "platform/Png.h"
#include "support/Process.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::runProcess;

// The zero defaults stand for a picture that could not be read.
struct Decoded {
    int width = 0;
    int height = 0;
};

// A missing file and one that does not decode both give 0 x 0, so the callers' size checks fail on
// them without a check of their own.
Decoded decodePngFile(const std::filesystem::path& path) {
    auto bytes = platform::Files::readFile(path);
    if (!bytes) return {};
    auto pixels = platform::decodeImage(bytes->data(), bytes->size(), 100'000'000);
    if (!pixels) return {};
    return {pixels->width, pixels->height};
}

class ClientCommandLineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test finds the data or the
    // pictures of another.
    test::TempDir temp;
    // Only names the folder and does not create it; that is left to the client.
    std::string dataDir() const { return (temp.path() / "data").string(); }
};

TEST_F(ClientCommandLineTest, AHeadlessRunWritesAScreenshotOfTheWindowSize) {
    const auto shot = temp.path() / "out.png";
    // No --window is given, so the size checked below is the client's default. The tick count lets
    // the run end by itself.
    auto result = runProcess({RPG_CLIENT_BINARY, "--headless", "--ticks", "60", "--screenshot", shot.string(),
                              "--data-dir", dataDir()});
    // Stops here on failure, with the client's output, as the picture would tell nothing more.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Decoded png = decodePngFile(shot);
    EXPECT_EQ(png.width, 1024);
    EXPECT_EQ(png.height, 600);
}

TEST_F(ClientCommandLineTest, TheWindowOptionSetsTheSize) {
    const auto shot = temp.path() / "small.png";
    auto result = runProcess({RPG_CLIENT_BINARY, "--headless", "--window", "720x320", "--ticks", "5", "--screenshot",
                              shot.string(), "--data-dir", dataDir()});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Decoded png = decodePngFile(shot);
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 320);
}

TEST_F(ClientCommandLineTest, UnknownOrMalformedOptionsPrintTheUsageAndExitTwo) {
    // The window sizes 479x320 and 480x319 each miss 480x320 by one pixel, one in width and one in
    // height. Port 70000 is above 65535, the highest a port can be. The bracket cases have an
    // unclosed, an empty and a misplaced bracket.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--ticks"},
        {"--ticks", "zero"},
        {"--ticks", "-3"},
        {"--window", "1024"},
        {"--window", "10x10"},
        {"--window", "479x320"},
        {"--window", "480x319"},
        {"--server", "localhost"},
        {"--server", "localhost:70000"},
        {"--server", "[::1:14445"},
        {"--server", "[]:14445"},
        {"--server", "a]b:14445"},
        {"--screenshot"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> argv{RPG_CLIENT_BINARY, "--headless", "--data-dir", dataDir()};
        // The case's arguments go last, so that a bare --ticks or --screenshot really has no value
        // after it; placed earlier, the next option would follow it.
        argv.insert(argv.end(), args.begin(), args.end());
        auto result = runProcess(argv);
        EXPECT_EQ(result.exitCode, 2) << args[0] << ": " << result.output;
        EXPECT_NE(result.output.find("usage: rpg-client"), std::string::npos) << args[0];
    }
}

TEST_F(ClientCommandLineTest, HelpPrintsTheUsageAndExitsZero) {
    auto result = runProcess({RPG_CLIENT_BINARY, "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("--screenshot FILE"), std::string::npos);
}

// The phone build on this computer lays out on a phone's screen of 854 x 480, or on the
// --window size when one is given.
TEST_F(ClientCommandLineTest, ThePhoneSwitchRunsOnAPhonesScreen) {
    EXPECT_NE(runProcess({RPG_CLIENT_BINARY, "--help"}).output.find("--phone"), std::string::npos);
    for (const auto& [extra, width, height] :
         {std::tuple<std::vector<std::string>, int, int>{{}, 854, 480}, {{"--window", "800x480"}, 800, 480}}) {
        // Both rounds write the same file. Their expected sizes differ, so a picture left from the
        // first round could not pass for the second's.
        const auto shot = temp.path() / "phone.png";
        std::vector<std::string> args = {RPG_CLIENT_BINARY, "--headless", "--phone", "--ticks", "30",
                                         "--screenshot",     shot.string(), "--data-dir", dataDir()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto result = runProcess(args);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const Decoded picture = decodePngFile(shot);
        EXPECT_EQ(picture.width, width);
        EXPECT_EQ(picture.height, height);
    }
}

TEST_F(ClientCommandLineTest, ADataFolderThatCannotBeCreatedIsOneErrorLineAndExitOne) {
    // A regular file stands where a folder would have to be made.
    const auto blocker = temp.path() / "file";
    // Nothing can be created below a regular file, whatever rights the user has, so this fails for
    // root too, which a read-only folder might not.
    platform::Files::writeFileAtomic(blocker, {1});
    auto result = runProcess({RPG_CLIENT_BINARY, "--headless", "--ticks", "1", "--data-dir", (blocker / "data").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("cannot create the data folder"), std::string::npos) << result.output;
    // Exactly one line break in the whole output means that the message is the only line printed.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
}

TEST_F(ClientCommandLineTest, AMissingAssetsFolderIsOneErrorLineAndExitOne) {
    const auto missing = temp.path() / "no-assets";
    // The data folder is a usable one here, which leaves the assets folder as the only cause of
    // the failure.
    auto result = runProcess({RPG_CLIENT_BINARY, "--headless", "--ticks", "1", "--data-dir", dataDir(), "--assets",
                              missing.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("the assets folder " + missing.string() + " does not exist"), std::string::npos)
        << result.output;
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
}

// Without a display the options are checked first, then the missing display is one line.
TEST_F(ClientCommandLineTest, WithoutADisplayTheOptionsComeFirst) {
    // Neither run below passes --headless, so these settings decide whether the client finds a
    // display.
    const std::vector<std::string> noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="};
    auto bad = runProcess({RPG_CLIENT_BINARY, "--bogus"}, noDisplay);
    // Both problems are present in this run; exit code 2 instead of 1 shows that the options were
    // judged before the display.
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    EXPECT_NE(bad.output.find("usage: rpg-client"), std::string::npos) << bad.output;
    auto good = runProcess({RPG_CLIENT_BINARY, "--data-dir", dataDir()}, noDisplay, 20);
    EXPECT_EQ(good.exitCode, 1) << good.output;
    EXPECT_NE(good.output.find("no display found"), std::string::npos) << good.output;
    EXPECT_EQ(std::count(good.output.begin(), good.output.end(), '\n'), 1) << good.output;
}

// A host in brackets is connected to without them.
TEST_F(ClientCommandLineTest, ABracketedServerHostIsConnectedToWithoutItsBrackets) {
    test::ProtocolPeer peer;
    // The expected request is set before the peer starts, so it is in place when the client
    // connects.
    peer.expectKeyRequest();
    peer.start();
    const std::string server = "[127.0.0.1]:" + std::to_string(peer.port());
    auto result = runProcess({RPG_CLIENT_BINARY, "--headless", "--ticks", "120", "--data-dir", dataDir(), "--server",
                              server});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // This is the proof of the connection: the script finishes once the expected key request has
    // arrived.
    EXPECT_TRUE(peer.waitForScript()) << result.output;
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

}  // namespace
}  // namespace rpg

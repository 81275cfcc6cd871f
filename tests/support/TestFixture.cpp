/*
 * Gives a test its own surroundings: a private folder, a virtual clock and a recording audio are
 * made the process-wide current ones before the client's statics are reset and its hooks
 * installed. TearDown resets the statics first, then detaches those objects and destroys them.
 * RecordingTest builds on this with a recording renderer and a fixed screen size.
 */
#include "TestFixture.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/EngineHooks.h"
#include "app/GameCanvas.h"
#include "fx/FxAssets.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"
#include "core/StaticReset.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace rpg::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes that run side by side apart, and the counter keeps the
    // folders within one process apart.
    path_ = fs::temp_directory_path() /
            ("rpg-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // A folder may be left from an earlier process that had the same id.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// The assets folder the build lays beside the client: the packaged files and the generated ones.
fs::path builtAssetsDir() { return fs::path(RPG_CLIENT_BINARY).parent_path() / "assets"; }

ImagePtr serveSpecialStrip(int32_t group, int32_t level, int32_t index) {
    const std::string name = FxAssets::specialStripName(group, level, index);
    std::ifstream file(builtAssetsDir() / FxAssets::servedImagePath(CanvasGraphics::zoom, name), std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that is missing or empty reads as no bytes and gives a null image, which is still put
    // under the name below.
    const ImagePtr image = raw.empty() ? nullptr : Image::createImage(ByteArray(raw.begin(), raw.end()));
    const int32_t frames = FxAssets::EFFECT_STRIP_SIZES[FxAssets::specialStripBuiltIn(group, index)].frames;
    ImageCache::putImage(name, image, int8_t(frames));
    return image;
}

void RpgTest::SetUp() {
    temp_ = std::make_unique<TempDir>();
    clock_ = std::make_unique<platform::VirtualClock>();
    platform::Clock::setCurrent(clock_.get());
    audio_ = std::make_unique<platform::RecordingAudio>();
    platform::Audio::setCurrent(audio_.get());
    // Nothing may reach the user's own folders, even through a default.
    ::setenv("XDG_DATA_HOME", (temp_->path() / "xdg-data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (temp_->path() / "xdg-config").c_str(), 1);
    platform::FilesConfig config;
    config.dataDir = temp_->path() / "data";
    config.assetsDir = builtAssetsDir();
    std::string error;
    ASSERT_TRUE(platform::Files::configure(config, error)) << error;
    platform::Preferences::reset();
    resetAll();
    installEngineHooks();
}

void RpgTest::TearDown() {
    resetAll();
    platform::Preferences::reset();
    platform::Files::reset();
    // Clock and Audio were handed raw pointers, so both are detached before the objects behind
    // them are destroyed.
    platform::Clock::setCurrent(nullptr);
    platform::Audio::setCurrent(nullptr);
    audio_.reset();
    clock_.reset();
    temp_.reset();
}

void RecordingTest::SetUp() {
    RpgTest::SetUp();
    CanvasGraphics::setRenderer(&renderer);
    useScreen(400, 300);
    g = std::make_unique<CanvasGraphics>();
}

void RecordingTest::useScreen(int width, int height) {
    GameCanvas::screenWidth = width;
    GameCanvas::screenHeight = height;
    GameCanvas::halfWidth = width / 2;
    GameCanvas::halfHeight = height / 2;
}

}  // namespace rpg::test

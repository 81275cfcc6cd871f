#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "gfx/CanvasGraphics.h"
#include "gfx/Fwd.h"
#include "platform/Clock.h"
#include "platform/RecordingAudio.h"
#include "platform/RecordingRenderer.h"

namespace rpg::test {

// Real-time waits on the client's threads are written with the limits of a quiet machine and
// stretched by this: CI runs the sanitizer builds side by side, which ticks several times
// slower. Only a wait that fails runs to its end.
constexpr int LOAD_FACTOR = 3;

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every test starts from the client's start-up statics, on a virtual clock, with its own
// data and preferences folders (never the real XDG ones), and leaves them reset.
class RpgTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::VirtualClock& clock() { return *clock_; }
    // Every sound the client plays is recorded here; nothing reaches a device.
    platform::RecordingAudio& audio() { return *audio_; }
    const std::filesystem::path& dataDir() const { return temp_->path(); }

private:
    std::unique_ptr<TempDir> temp_;
    std::unique_ptr<platform::VirtualClock> clock_;
    std::unique_ptr<platform::RecordingAudio> audio_;
};

// An RpgTest whose drawing goes to a recording renderer, with a drawing context `g` over
// a logical screen of the given size (400 x 300 unless a test says otherwise), so a paint
// is asserted as the list of engine calls it makes.
class RecordingTest : public RpgTest {
protected:
    void SetUp() override;
    // Sets the canvas's logical screen size (and its halves).
    void useScreen(int width, int height);

    platform::RecordingRenderer renderer;
    std::unique_ptr<CanvasGraphics> g;
};

// Where the build lays the packaged resources beside the client.
std::filesystem::path builtAssetsDir();

// A special skill's own strip as the demo server's message 66 brings it into the image
// cache: our art drawn for the current zoom, with its frame count as the entry's kind. The
// image, or null when the build has none for that name.
ImagePtr serveSpecialStrip(int32_t group, int32_t level, int32_t index);

}  // namespace rpg::test

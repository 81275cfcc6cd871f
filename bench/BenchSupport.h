#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "platform/Files.h"

namespace rpg::bench {

// A scratch data folder, and the assets the build lays beside the client (the bench lies in
// a folder of the build tree).
inline void configureFiles() {
    platform::FilesConfig files;
    files.dataDir = std::filesystem::temp_directory_path() / "rpg-bench-data";
    files.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    std::string error;
    platform::Files::configure(files, error);
}

// The canvas drawing at zoom 1 on the given renderer, the screen as large as it.
inline void useCanvas(platform::Renderer& renderer, int32_t width, int32_t height) {
    configureFiles();
    CanvasGraphics::setRenderer(&renderer);
    CanvasGraphics::zoom = 1;
    GameCanvas::screenWidth = width;
    GameCanvas::screenHeight = height;
}

// One frame at 120 frames a second: the budget the benches measure against.
constexpr double FRAME_120_MS = 1000.0 / 120.0;

// The benchmark's loop over `measure` (one run, its time in ms), reported as the share of a
// 120 fps frame it adds over `emptyMs` of the same run ("frame120") and as the plain ratio
// against it ("vsEmpty").
template <class Measure>
void reportOverEmpty(benchmark::State& state, double emptyMs, Measure measure) {
    double loaded = 0;
    int64_t n = 0;
    for (auto _ : state) {
        loaded += measure();
        ++n;
    }
    if (n == 0) return;
    loaded /= double(n);
    state.counters["frame120"] = (loaded - emptyMs) / FRAME_120_MS;
    state.counters["vsEmpty"] = emptyMs > 0 ? loaded / emptyMs : 0.0;
}

}  // namespace rpg::bench

// One tick (update and key step) plus one paint of the open main panel, on the recording
// renderer and on the headless SDL software renderer, against an empty frame of the same
// renderer (the frame's begin and end) in the same run, on the same scene. The panel cases
// report the fraction of a 120 fps frame (8.33 ms) they add, their ratio to the empty frame
// and the empty frame itself (emptyUs); the goal is under 5 % of the frame on either
// renderer. The empty frames are also cases of their own.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "text/UiText.h"

namespace {

using namespace rpg;

constexpr double FRAME_120_MS = 1000.0 / 120.0;

struct Panel : bench::OpenPanelScene {
    explicit Panel(bool sdl) : OpenPanelScene(-1, sdl) {}
    void emptyFrame() {
        clock.advance(20);
        renderer->beginFrame();
        g->beginFrame();
        renderer->endFrame();
        recording.clear();
    }
    void panelFrame() {
        clock.advance(20);
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->update();
        panel->updateKey();
        renderer->beginFrame();
        g->beginFrame();
        panel->paint(*g);
        renderer->endFrame();
        recording.clear();
    }
};

template <class Step>
double run(benchmark::State& state, Step step) {
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++n;
    }
    return n ? total / double(n) : 0.0;
}

void emptyFrame(benchmark::State& state, bool sdl) {
    Panel panel(sdl);
    state.counters["frame120"] = run(state, [&] { panel.emptyFrame(); }) / FRAME_120_MS;
}

// The panel's own share: what it adds over the empty frame of the same renderer, timed on
// the same scene before the panel frames.
void panelFrame(benchmark::State& state, bool sdl) {
    Panel panel(sdl);
    constexpr int EMPTY_FRAMES = 2000;
    double emptyMs = 0;
    for (int i = 0; i < EMPTY_FRAMES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        panel.emptyFrame();
        emptyMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    emptyMs /= EMPTY_FRAMES;
    const double ms = run(state, [&] { panel.panelFrame(); });
    state.counters["frame120"] = (ms - emptyMs) / FRAME_120_MS;
    state.counters["ms"] = ms;
    state.counters["emptyUs"] = emptyMs * 1000.0;
    if (emptyMs > 0) state.counters["vsEmpty"] = ms / emptyMs;
}

void BM_EmptyFrameRecording(benchmark::State& state) { emptyFrame(state, false); }
void BM_OpenMainPanelUpdateAndPaintRecording(benchmark::State& state) { panelFrame(state, false); }
void BM_EmptyFrameSdl(benchmark::State& state) { emptyFrame(state, true); }
void BM_OpenMainPanelUpdateAndPaintSdl(benchmark::State& state) { panelFrame(state, true); }
BENCHMARK(BM_EmptyFrameRecording);
BENCHMARK(BM_OpenMainPanelUpdateAndPaintRecording);
BENCHMARK(BM_EmptyFrameSdl);
BENCHMARK(BM_OpenMainPanelUpdateAndPaintSdl);

}  // namespace

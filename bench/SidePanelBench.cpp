// One tick (update and key step) plus one paint of the open main panel, on the recording
// renderer and on the headless SDL software renderer, against an empty frame of the same
// renderer (the frame's begin and end) in the same run. The panel cases report the fraction
// of a 120 fps frame (8.33 ms) they take and their ratio to the empty frame; the goal is
// under 5 % of the frame on either renderer.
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

double emptyFrameMs[2] = {0, 0};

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
    emptyFrameMs[sdl] = run(state, [&] { panel.emptyFrame(); });
    state.counters["frame120"] = emptyFrameMs[sdl] / FRAME_120_MS;
}

// The panel's own share: what it adds over the empty frame of the same renderer.
void panelFrame(benchmark::State& state, bool sdl) {
    Panel panel(sdl);
    const double ms = run(state, [&] { panel.panelFrame(); });
    state.counters["frame120"] = (ms - emptyFrameMs[sdl]) / FRAME_120_MS;
    state.counters["ms"] = ms;
    if (emptyFrameMs[sdl] > 0) state.counters["vsEmpty"] = ms / emptyFrameMs[sdl];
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

// One tick (update and key step) plus one paint of the open main panel on the recording
// renderer, against an empty frame (the frame's begin and the clear of the recording) in
// the same run. The panel case reports the fraction of a 120 fps frame (8.33 ms) it takes
// and its ratio to the empty frame; the goal is under 5 % of the frame.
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
    void emptyFrame() {
        clock.advance(20);
        g->beginFrame();
        recording.clear();
    }
    void panelFrame() {
        clock.advance(20);
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->update();
        panel->updateKey();
        g->beginFrame();
        panel->paint(*g);
        recording.clear();
    }
};

double emptyFrameMs = 0;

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

void BM_EmptyFrameRecording(benchmark::State& state) {
    Panel panel;
    emptyFrameMs = run(state, [&] { panel.emptyFrame(); });
    state.counters["frame120"] = emptyFrameMs / FRAME_120_MS;
}
BENCHMARK(BM_EmptyFrameRecording);

void BM_OpenMainPanelUpdateAndPaintRecording(benchmark::State& state) {
    Panel panel;
    const double ms = run(state, [&] { panel.panelFrame(); });
    state.counters["frame120"] = ms / FRAME_120_MS;
    if (emptyFrameMs > 0) state.counters["vsEmpty"] = ms / emptyFrameMs;
}
BENCHMARK(BM_OpenMainPanelUpdateAndPaintRecording);

}  // namespace

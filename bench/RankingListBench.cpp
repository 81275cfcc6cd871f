// The ranking list's paint on the recording renderer: a 200-row list scrolled to its middle
// against a 10-row list, both measured in the same run. Only the rows in view are drawn, so
// the ratio ("vsTenRows") stays near 1 however long the list grows.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <chrono>
#include <memory>
#include <string>

#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "panel/RankingEntry.h"
#include "panel/SidePanel.h"

namespace {

using namespace rpg;

struct Ranking : bench::OpenPanelScene {
    explicit Ranking(int32_t rows) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->rankingKey = "Bow";
        for (int32_t i = 0; i < rows; ++i) {
            auto entry = std::make_shared<RankingEntry>();
            entry->name = "Player " + std::to_string(i);
            entry->playerId = 1000 + i;
            entry->score = 100000 - i;
            entry->rightText = "#" + std::to_string(i + 1);
            panel->rankingList.addElement(entry);
        }
        panel->openRankingList(0);
        panel->show();
        panel->slideOffset = panel->slideTarget;
        // The middle of the list.
        panel->scrollOffset = panel->scrollTarget = panel->maxScroll / 2;
    }
    double paintMs() {
        const SidePanelPtr panel = SidePanel::mainPanel();
        g->beginFrame();
        const auto start = std::chrono::steady_clock::now();
        panel->paintRankingList(*g);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        recording.clear();
        return ms;
    }
};

double meanPaintMs(int32_t rows, int32_t frames) {
    Ranking scene(rows);
    double total = 0;
    for (int32_t i = 0; i < frames; ++i) total += scene.paintMs();
    return total / frames;
}

void BM_RankingPaint200RowsAtTheMiddleVsTenRowsRecording(benchmark::State& state) {
    const double tenRowsMs = meanPaintMs(10, 200);
    Ranking scene(200);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        total += scene.paintMs();
        ++n;
    }
    if (n == 0) return;
    const double longMs = total / double(n);
    state.counters["tenRowsMs"] = tenRowsMs;
    state.counters["vsTenRows"] = tenRowsMs > 0 ? longMs / tenRowsMs : 0.0;
    state.counters["frame120"] = longMs / bench::FRAME_120_MS;
}
BENCHMARK(BM_RankingPaint200RowsAtTheMiddleVsTenRowsRecording)->Unit(benchmark::kMicrosecond);

}  // namespace

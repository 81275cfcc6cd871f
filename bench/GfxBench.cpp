// The drawing layer's own cost over the engine, on the headless SDL software renderer at
// 1024 x 600 (zoom 2), each case against a bare engine call timed in the same run, batch
// for batch: a fill through the cached colour texture against a direct engine fill, a
// clipped mirrored region against a plain texture draw, and a cached text label and a text
// measure in the font the client creates against the plain engine fill. Each case prints
// its time per call ("ns"; the time column is a batch of 64 calls), the baseline's
// ("baseNs") and the ratio ("vsBase"). The frame is presented between batches, untimed, so
// that the engine's queue stays a frame's, and the next frame's clear is made before the
// next batch.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <memory>

#include "ThreadClock.h"
#include "ui/Display.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/SdlHost.h"

namespace {

using Clock = rpg::bench::ThreadClock;

struct Drawing {
    std::unique_ptr<rpg::platform::SdlHost> host;
    std::unique_ptr<rpg::CanvasGraphics> g;

    Drawing() {
        rpg::bench::configureFiles();
        rpg::platform::SdlHostOptions options;
        options.headless = true;
        options.initialSize = {1024, 600};
        host = std::make_unique<rpg::platform::SdlHost>(options);
        rpg::CanvasGraphics::setRenderer(&host->renderer());
        rpg::CanvasGraphics::zoom = 2;
        rpg::GameCanvas::screenWidth = 512;
        rpg::GameCanvas::screenHeight = 300;
        rpg::ScreenMetrics::physicalWidth = 1024;
        rpg::GameFont::createFonts();
        g = std::make_unique<rpg::CanvasGraphics>();
        beginFrame();
    }
    // A frame begun, and its clear (which the first draw of a frame makes) made untimed.
    void beginFrame() {
        g->beginFrame();
        baselineFill();
    }
    // The font the client draws labels of style 3 in; null when the shipped fonts did not load.
    static rpg::GameFontPtr labelFont(benchmark::State& state) {
        rpg::GameFontPtr font = rpg::GameFont::slot(3);
        if (!font || font->stringWidth("abc") <= 0) state.SkipWithError("the shipped fonts did not load");
        return font;
    }
    ~Drawing() {
        g.reset();
        rpg::resetAll();
        host.reset();
    }

    void baselineFill() { host->renderer().fillRect({20, 20, 64, 32}, {0.2f, 0.4f, 0.6f, 1}); }
};

double nanos(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::nano>(to - from).count();
}

// `measured` against `baseline`, a batch of each per iteration between readings of the
// clock (whose own cost is about a call's).
template <class Measured, class Baseline>
void againstBaseline(benchmark::State& state, Drawing& d, Measured measured, Baseline baseline) {
    constexpr int BATCH = 64;
    double measuredNs = 0, baselineNs = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < BATCH; ++i) measured();
        const auto b = Clock::now();
        for (int i = 0; i < BATCH; ++i) baseline();
        const auto c = Clock::now();
        measuredNs += nanos(a, b);
        baselineNs += nanos(b, c);
        state.SetIterationTime(nanos(a, b) / 1e9);
        d.host->renderer().endFrame();
        d.beginFrame();
    }
    const double calls = double(state.iterations()) * BATCH;
    if (calls == 0) return;
    state.counters["ns"] = measuredNs / calls;
    state.counters["baseNs"] = baselineNs / calls;
    state.counters["vsBase"] = baselineNs > 0 ? measuredNs / baselineNs : 0.0;
}

void BM_FillRectThroughColourCacheVsEngineFillSdl(benchmark::State& state) {
    Drawing d;
    d.g->setColor(0x336699);
    againstBaseline(state, d, [&] { d.g->fillRect(10, 10, 32, 16); }, [&] { d.baselineFill(); });
}
BENCHMARK(BM_FillRectThroughColourCacheVsEngineFillSdl)->UseManualTime();

void BM_ClippedMirroredRegionVsEngineTextureSdl(benchmark::State& state) {
    Drawing d;
    rpg::ImagePtr image = rpg::Image::createImage(64, 64);
    const rpg::platform::TextureId texture = image->texture();
    d.g->setClip(12, 0, 200, 200);
    againstBaseline(
        state, d, [&] { d.g->drawRegion(image, 0, 0, 32, 16, rpg::CanvasGraphics::TRANS_MIRROR, 10, 10, 20); },
        [&] { d.host->renderer().drawTexture(texture, {0, 0, 64, 32}, {20, 20, 64, 32}, 0, 0, {32, 16}, {1, 1, 1, 1}); });
}
BENCHMARK(BM_ClippedMirroredRegionVsEngineTextureSdl)->UseManualTime();

void BM_CachedTextLabelVsEngineFillSdl(benchmark::State& state) {
    Drawing d;
    const rpg::GameFontPtr font = Drawing::labelFont(state);
    if (!font) return;
    againstBaseline(state, d, [&] { font->drawString(*d.g, "Sample text", 10, 10, rpg::GameFont::ALIGN_LEFT); },
                    [&] { d.baselineFill(); });
}
BENCHMARK(BM_CachedTextLabelVsEngineFillSdl)->UseManualTime();

void BM_TextWidthVsEngineFillSdl(benchmark::State& state) {
    Drawing d;
    const rpg::GameFontPtr font = Drawing::labelFont(state);
    if (!font) return;
    againstBaseline(state, d, [&] { benchmark::DoNotOptimize(font->stringWidth("Sample text")); },
                    [&] { d.baselineFill(); });
}
BENCHMARK(BM_TextWidthVsEngineFillSdl)->UseManualTime();

}  // namespace

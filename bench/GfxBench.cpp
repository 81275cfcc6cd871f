// The drawing layer's own cost over the engine, as ratios against the bare engine calls
// measured in the same run on the headless software renderer: a fill through the cached
// colour texture against a direct engine fill, a clipped mirrored region against a plain
// texture draw, and a cached text label and a text measure against a plain fill.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "ui/Display.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/Files.h"
#include "platform/SdlHost.h"

namespace {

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
        g = std::make_unique<rpg::CanvasGraphics>();
        g->beginFrame();
    }
    ~Drawing() {
        g.reset();
        rpg::resetAll();
        host.reset();
    }
};

void BM_BaselineEngineFill(benchmark::State& state) {
    Drawing d;
    for (auto _ : state) d.host->renderer().fillRect({20, 20, 64, 32}, {0.2f, 0.4f, 0.6f, 1});
}
BENCHMARK(BM_BaselineEngineFill);

void BM_FillRectThroughTheColourCache(benchmark::State& state) {
    Drawing d;
    d.g->setColor(0x336699);
    for (auto _ : state) d.g->fillRect(10, 10, 32, 16);
}
BENCHMARK(BM_FillRectThroughTheColourCache);

void BM_BaselineEngineTexture(benchmark::State& state) {
    Drawing d;
    rpg::ImagePtr image = rpg::Image::createImage(64, 64);
    for (auto _ : state) {
        d.host->renderer().drawTexture(image->texture(), {0, 0, 64, 32}, {20, 20, 64, 32}, 0, 0, {32, 16},
                                       {1, 1, 1, 1});
    }
}
BENCHMARK(BM_BaselineEngineTexture);

void BM_ClippedMirroredRegion(benchmark::State& state) {
    Drawing d;
    rpg::ImagePtr image = rpg::Image::createImage(64, 64);
    d.g->setClip(12, 0, 200, 200);
    for (auto _ : state) d.g->drawRegion(image, 0, 0, 32, 16, rpg::CanvasGraphics::TRANS_MIRROR, 10, 10, 20);
}
BENCHMARK(BM_ClippedMirroredRegion);

void BM_CachedTextLabel(benchmark::State& state) {
    Drawing d;
    rpg::GameFont font(int8_t(3));
    for (auto _ : state) font.drawString(*d.g, "Sample text", 10, 10, rpg::GameFont::ALIGN_LEFT);
}
BENCHMARK(BM_CachedTextLabel);

void BM_TextWidth(benchmark::State& state) {
    Drawing d;
    rpg::GameFont font(int8_t(3));
    for (auto _ : state) benchmark::DoNotOptimize(font.stringWidth("Sample text"));
}
BENCHMARK(BM_TextWidth);

}  // namespace

// One tick's update plus one paint of 200 sprite-sheet effects and 100 image effects on the
// recording renderer, against an empty tick (the same calls over empty lists) measured in the
// same run. The goal: the effects cost under 5% of a 120 fps frame (8.33 ms). The sheets are
// the three the client ships (the meadow's flower and flag, a hit's spark), loaded before the
// measure; the image effects' template and pictures, which only a server sends, are made
// here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "fx/EffectList.h"
#include "fx/FxAssets.h"
#include "fx/ImageEffect.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/MapEffect.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "platform/Clock.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;

constexpr int32_t EFFECTS = 200;
constexpr int32_t IMAGE_EFFECTS = 100;
// The packaged sheets, few enough for the cache to keep them all.
constexpr int32_t SHEETS[] = {FxAssets::FLOWER_EFFECT, FxAssets::FLAG_EFFECT, FxAssets::HIT_EFFECT};

struct Scene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<CanvasGraphics> g;

    Scene() {
        platform::Clock::setCurrent(&clock);
        bench::configureFiles();
        CanvasGraphics::setRenderer(&recording);
        // Zoom 2: every image effect paints (zoom 1 paints seven a frame).
        CanvasGraphics::zoom = 2;
        GameScreen::screenWidth = 800;
        GameScreen::screenHeight = 480;
        g = std::make_unique<CanvasGraphics>();
    }
    ~Scene() {
        g.reset();
        resetAll();
        platform::Clock::setCurrent(nullptr);
    }

    void fill() {
        for (int32_t i = 0; i < EFFECTS; ++i) {
            const int32_t sheet = SHEETS[size_t(i) % std::size(SHEETS)];
            auto e = std::make_shared<Effect>(sheet, 20 + i * 3, 200 + i % 40, 1 + i % 4, -1, 2);
            e->mode = i % 3;  // idle loops, passes and endless loops
            e->loopStart = 1;
            e->loopEnd = FxAssets::FLOWER_IDLE_FRAMES;
            EffectList::add(e);
        }
        auto t = std::make_shared<ImageEffectTemplate>();
        for (int32_t f = 0; f < 8; ++f) t->frames.push_back({f, -f, 700 + f % 4});
        GameScreen::imageEffectTemplates = {t};
        for (int32_t id = 700; id < 704; ++id) SmallImageStore::setImage(id, Image::createImage(12, 12));
        for (int32_t i = 0; i < IMAGE_EFFECTS; ++i) ImageEffect::playAt(1, 30 + i * 7, 240, 30000);
    }

    void tick() {
        ++GameCanvas::tickCount;
        EffectList::updateAll();
        MapEffect::updateAll(MapEffect::mapEffects);
        g->beginFrame();
        ImageEffect::paintedCount = 0;
        for (int32_t layer = 1; layer <= 4; ++layer) EffectList::paintLayer(*g, layer);
        for (const auto& effect : MapEffect::mapEffects) effect->paint(*g);
        draws = recording.draws().size();
        recording.clear();
    }
    size_t draws = 0;  // of the last tick
};

double timeMs(Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene.tick();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_EffectsTickAndPaint200Effects100ImageEffectsRecording(benchmark::State& state) {
    Scene scene;
    // The baseline: the same tick over empty lists, in this run.
    constexpr int BASELINE_TICKS = 2000;
    double empty = 0;
    for (int i = 0; i < BASELINE_TICKS; ++i) empty += timeMs(scene);
    empty /= BASELINE_TICKS;
    scene.fill();
    // The sheets load on the first ticks, before the measure.
    for (int i = 0; i < 3; ++i) timeMs(scene);
    for (const int32_t sheet : SHEETS) {
        const auto loaded = Effect::findData(sheet);
        if (!loaded || !loaded->image || loaded->sequence.empty()) {
            state.SkipWithError("the packaged effect sheets did not load");
            return;
        }
    }
    // The share of a 120 fps frame added over the empty tick (goal: below 0.05).
    bench::reportOverEmpty(state, empty, [&] { return timeMs(scene); });
    state.counters["draws"] = double(scene.draws);
}
BENCHMARK(BM_EffectsTickAndPaint200Effects100ImageEffectsRecording);

}  // namespace

// One tick's update plus one paint of the special skill effects on the recording renderer:
// a vortex holding 20 targets, a volley, converging sparks, the fireworks and four transport
// capsules, against an empty tick (the same calls over empty lists) measured in the same run.
// The goals: under 5% of a 120 fps frame (8.33 ms) for all of it, under 1% for the fireworks.
// The first tick, which loads the effects' art, is timed apart (firstMs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/FireworksShow.h"
#include "fx/SpecialSkillEffect.h"
#include "fx/TransportCapsule.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "platform/Clock.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;

constexpr int32_t VORTEX_TARGETS = 20;
constexpr int32_t CAPSULES = 4;

struct Scene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<CanvasGraphics> g;
    CharacterPtr caster = std::make_shared<Character>();
    bool withEffects = false, withFireworks = false;

    Scene() {
        platform::Clock::setCurrent(&clock);
        bench::useCanvas(recording, 800, 480);
        GameScreen::screenWidth = 800;
        GameScreen::screenHeight = 480;
        TileMap::tileSize = 24;
        TileMap::mapWidth = 40;
        TileMap::mapHeight = 20;
        TileMap::pixelWidth = 960;
        TileMap::pixelHeight = 480;
        TileMap::tiles.assign(800, 0);
        TileMap::tileTypes.assign(800, 0);
        for (int32_t x = 0; x < 40; ++x) TileMap::tileTypes[size_t(15 * 40 + x)] = TransportCapsule::GROUND_FLAG;
        for (int32_t i = 0; i < VORTEX_TARGETS; ++i) {
            auto m = std::make_shared<Monster>();
            m->monsterId = i;
            GameScreen::monsters.addElement(m);
        }
        caster->x = 100;
        caster->y = 340;
        g = std::make_unique<CanvasGraphics>();
    }
    ~Scene() {
        g.reset();
        caster.reset();
        resetAll();
        platform::Clock::setCurrent(nullptr);
    }

    // The effects again whenever they have run their course.
    void refill() {
        if (!withEffects) return;
        if (SpecialEffectLayer::layers[1].empty()) {
            std::vector<EffectParticlePtr> targets;
            for (int32_t i = 0; i < VORTEX_TARGETS; ++i) {
                auto t = std::make_shared<EffectParticle>();
                t->targetId = i;
                targets.push_back(t);
            }
            GameScreen::createSpecialEffectAt(26, 0, 1, 400, 340, 1, 0, 30000, targets);
            auto point = std::make_shared<EffectParticle>();
            point->x = 600;
            point->y = 330;
            GameScreen::createSpecialEffect(25, 0, 1, caster, point, 1, 1500, 30);
            GameScreen::createSpecialEffectAt(9, 1, 1, 300, 200, 1, 0, 30000, {});
        }
        if (TransportCapsule::capsules.empty()) {
            for (int32_t i = 0; i < CAPSULES; ++i)
                TransportCapsule::addCapsule(
                    std::make_shared<TransportCapsule>(100 + 180 * i, 8, 0, 1, i % 2, false, i % 2 == 0 ? 3 : i));
        }
    }

    void tick() {
        clock.advance(33);
        ++GameCanvas::tickCount;
        GameCanvas::tickTime = SystemUtil::currentTimeMillis();
        TransportCapsule::updateAll();
        SpecialEffectLayer::updateAll();
        g->beginFrame();
        if (withFireworks) FireworksShow::paint(*g);
        SpecialEffectLayer::paint(3, *g);
        TransportCapsule::paintAllBack(*g);
        TransportCapsule::paintAllFront(*g);
        SpecialEffectLayer::paint(2, *g);
        SpecialEffectLayer::paint(1, *g);
        SpecialEffectLayer::paint(0, *g);
        recording.clear();
    }
};

double timeMs(Scene& scene) {
    scene.refill();
    const auto start = std::chrono::steady_clock::now();
    scene.tick();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void run(benchmark::State& state, bool effects, bool fireworks) {
    Scene scene;
    constexpr int BASELINE_TICKS = 2000;
    double empty = 0;
    for (int i = 0; i < BASELINE_TICKS; ++i) empty += timeMs(scene);
    empty /= BASELINE_TICKS;
    scene.withEffects = effects;
    scene.withFireworks = fireworks;
    // The first ticks load the effects' art: timed apart, so that the figure is the steady
    // tick's however few ticks the run takes.
    const double firstMs = timeMs(scene);
    for (int i = 0; i < 3; ++i) timeMs(scene);
    // The share of a 120 fps frame added over the empty tick (goals: below 0.05, fireworks
    // alone below 0.01).
    bench::reportOverEmpty(state, empty, [&] { return timeMs(scene); });
    state.counters["firstMs"] = firstMs;
}

void BM_SpecialEffectsVortex20VolleySparksFireworksFourCapsulesRecording(benchmark::State& state) { run(state, true, true); }
BENCHMARK(BM_SpecialEffectsVortex20VolleySparksFireworksFourCapsulesRecording);

void BM_FireworksAloneRecording(benchmark::State& state) { run(state, false, true); }
BENCHMARK(BM_FireworksAloneRecording);

}  // namespace

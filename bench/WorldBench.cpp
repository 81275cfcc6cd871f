// One game-screen tick plus one world paint of a crowded map, on the recording renderer and
// on the headless SDL renderer, against an empty map's tick and paint in the same run. Each
// crowded case reports the fraction of a 120 fps frame (8.33 ms) it takes; the entity count
// (characters, monsters, map items and effects all scale from it) shows how the cost grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "gfx/CanvasGraphics.h"
#include "fx/SmallImageStore.h"
#include "gfx/Image.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "platform/Clock.h"
#include "platform/RecordingRenderer.h"
#include "platform/SdlHost.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;

constexpr double FRAME_120_MS = 1000.0 / 120.0;

struct World {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<platform::SdlHost> host;
    std::unique_ptr<CanvasGraphics> g;

    explicit World(bool sdl) {
        platform::Clock::setCurrent(&clock);
        if (sdl) {
            platform::SdlHostOptions options;
            options.headless = true;
            options.initialSize = {800, 480};
            host = std::make_unique<platform::SdlHost>(options);
            CanvasGraphics::setRenderer(&host->renderer());
        } else {
            CanvasGraphics::setRenderer(&recording);
        }
        CanvasGraphics::zoom = 1;
        GameCanvas::screenWidth = 800;
        GameCanvas::screenHeight = 480;
        TileMap::tileSize = 24;
        TileMap::mapWidth = 200;
        TileMap::mapHeight = 30;
        TileMap::pixelWidth = 24 * 200;
        TileMap::pixelHeight = 24 * 30;
        GameScreen::layoutScreen(false, -1, -1);
        g = std::make_unique<CanvasGraphics>();
    }
    ~World() {
        g.reset();
        resetAll();
        host.reset();
        platform::Clock::setCurrent(nullptr);
    }

    // A head, legs and a body, each picture a small image, so the characters paint their
    // whole look rather than stopping at a missing part.
    static void lookParts() {
        GameScreen::bodyParts.clear();
        int32_t id = 100;
        for (int32_t kind : {BodyPart::KIND_HEAD, BodyPart::KIND_LEGS, BodyPart::KIND_BODY}) {
            auto part = std::make_shared<BodyPart>(kind);
            for (size_t i = 0; i < part->images.size(); ++i, ++id) {
                part->images[i] = std::make_shared<BodyPartImage>(int16_t(id), int8_t(i), int8_t(-int32_t(i)));
                SmallImageStore::setImage(id, Image::createImage(10, 10));
            }
            GameScreen::bodyParts.push_back(part);
        }
    }

    static CharacterPtr looked(const CharacterPtr& c) {
        c->headPart = 0;
        c->legPart = 1;
        c->bodyPart = 2;
        c->backSetId = -1;
        c->actionState = Character::STATE_STAND;
        return c;
    }

    // 100 characters, 100 monsters, 300 items and 50 effects at scale 100.
    void crowd(int32_t scale) {
        lookParts();
        looked(Character::myCharacter());
        for (int32_t i = 0; i < scale; ++i) {
            auto c = looked(std::make_shared<Character>());
            c->x = 100 + i * 40 % 4000;
            c->y = 300;
            GameScreen::characters.addElement(c);
            auto m = std::make_shared<Monster>();
            m->x = 120 + i * 37 % 4000;
            m->y = 300;
            GameScreen::monsters.addElement(m);
        }
        auto itemTemplate = std::make_shared<ItemTemplate>();
        itemTemplate->iconId = 600;
        SmallImageStore::setImage(600, Image::createImage(10, 10));
        for (int32_t i = 0; i < 3 * scale; ++i) {
            auto item = std::make_shared<MapItem>(0, i, 0, 90 + i * 13 % 4000, 300, 0);
            item->itemTemplate = itemTemplate;
            GameScreen::mapItems.addElement(item);
        }
        for (int32_t i = 0; i < scale / 2; ++i) {
            EffectList::add(std::make_shared<Effect>(17, 200 + i * 50, 250, 1 + i % 3, -1, 1));
        }
    }

    void frame() {
        const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
        clock.advance(20);
        ++GameCanvas::tickCount;
        screen->update();
        g->beginFrame();
        screen->paint(*g);
        recording.clear();
    }
};

void run(benchmark::State& state, bool sdl, int32_t scale) {
    World world(sdl);
    world.crowd(scale);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++n;
    }
    state.counters["frame120"] = n ? total / double(n) / FRAME_120_MS : 0.0;
    state.counters["entities"] = double(scale * 5 + scale / 2);
}

void BM_WorldEmptyRecording(benchmark::State& state) { run(state, false, 0); }
void BM_WorldCrowdedRecording(benchmark::State& state) { run(state, false, int32_t(state.range(0))); }
void BM_WorldEmptySdl(benchmark::State& state) { run(state, true, 0); }
void BM_WorldCrowdedSdl(benchmark::State& state) { run(state, true, int32_t(state.range(0))); }

BENCHMARK(BM_WorldEmptyRecording);
BENCHMARK(BM_WorldCrowdedRecording)->Arg(50)->Arg(100)->Arg(200)->Arg(400);
BENCHMARK(BM_WorldEmptySdl);
BENCHMARK(BM_WorldCrowdedSdl)->Arg(50)->Arg(100)->Arg(200)->Arg(400);

}  // namespace

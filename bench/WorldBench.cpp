// One game-screen tick plus one world paint of a crowded map, on the recording renderer and
// on the headless SDL software renderer. The screen is 1024 x 600 at zoom 2, over laid
// tiles; at scale N it holds N characters, N monsters with sprites, 3N map items and N/2
// effects (which paint nothing yet), all of them on screen and half of them facing left.
// Each case reports the fraction of a 120 fps frame (frame120, of 8.33 ms) it takes, and on
// SDL also its cost in full-screen texture copies (x_copies) timed in the same run, one copy
// after each frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "ThreadClock.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "fx/EffectList.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "gfx/MapBackground.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "platform/Clock.h"
#include "platform/RecordingRenderer.h"
#include "platform/SdlHost.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;
using Clock = rpg::bench::ThreadClock;

constexpr double FRAME_120_MS = 1000.0 / 120.0;
constexpr int32_t WIDTH = 1024, HEIGHT = 600, ZOOM = 2;
constexpr int32_t TILE = 24, COLUMNS = 200, ROWS = 30;
constexpr int32_t GROUND_ROW = 17;  // the ground's top at y 408
constexpr int32_t GROUND_Y = GROUND_ROW * TILE;

using bench::block;

double millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct World {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{WIDTH, HEIGHT};
    std::unique_ptr<platform::SdlHost> host;
    platform::Renderer* renderer = nullptr;
    std::unique_ptr<CanvasGraphics> g;
    ImagePtr fullScreen;

    explicit World(bool sdl) {
        platform::Clock::setCurrent(&clock);
        if (sdl) {
            platform::SdlHostOptions options;
            options.headless = true;
            options.initialSize = {WIDTH, HEIGHT};
            host = std::make_unique<platform::SdlHost>(options);
            renderer = &host->renderer();
        } else {
            renderer = &recording;
        }
        CanvasGraphics::setRenderer(renderer);
        CanvasGraphics::zoom = ZOOM;
        GameCanvas::screenWidth = WIDTH / ZOOM;
        GameCanvas::screenHeight = HEIGHT / ZOOM;
        layTiles();
        own()->x = 1000;
        own()->y = GROUND_Y;
        GameScreen::layoutScreen(false, -1, -1);
        g = std::make_unique<CanvasGraphics>();
        fullScreen = block(WIDTH, HEIGHT, 0x336699);
        // The low-graphics scenery the world shows before its layers arrive: a sky fill, this
        // strip of hills and a ground fill under it.
        MapBackground::simpleBackground = block(WIDTH, 100, 0x6080A0);
    }
    ~World() {
        fullScreen.reset();
        g.reset();
        resetAll();
        host.reset();
        platform::Clock::setCurrent(nullptr);
    }

    static CharacterPtr own() { return Character::myCharacter(); }

    // Ground from row 17 down, and a wall of tiles over the rows above it up to row 12.
    static void layTiles() { bench::layTiles(COLUMNS, ROWS, 12, GROUND_ROW, ZOOM); }

    // A head, legs and a body, each picture a small image, so the characters paint their
    // whole look rather than stopping at a missing part.
    static void lookParts() {
        GameScreen::bodyParts.clear();
        int32_t id = 100;
        for (int32_t kind : {BodyPart::KIND_HEAD, BodyPart::KIND_LEGS, BodyPart::KIND_BODY}) {
            auto part = std::make_shared<BodyPart>(kind);
            for (size_t i = 0; i < part->images.size(); ++i, ++id) {
                part->images[i] = std::make_shared<BodyPartImage>(int16_t(id), int8_t(i), int8_t(-int32_t(i)));
                SmallImageStore::setImage(id, block(10 * ZOOM, 10 * ZOOM, 0xC08040));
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

    // One monster template whose sprite is one 24 x 20 piece in every frame: the piece in
    // logical pixels, its picture at screen size.
    static void monsterTemplate() {
        auto sprite = std::make_shared<EffectData>();
        sprite->image = block(24 * ZOOM, 20 * ZOOM, 0xC03030);
        sprite->pieces.push_back({0, 0, 0, 24, 20});
        EffectFrame frame;
        frame.dx = {-12};
        frame.dy = {-20};
        frame.pieceIds = {0};
        sprite->frames.assign(16, frame);
        sprite->width = 24;
        sprite->height = 20;
        auto t = std::make_shared<MonsterTemplate>();
        t->id = 0;
        t->hp = 500;
        t->sprite = sprite;
        Monster::monsterTemplates.assign(1, t);
    }

    // x across the visible width, spread by a step prime to it.
    static int32_t onScreenX(int32_t i, int32_t step) {
        const int32_t width = GameCanvas::screenWidth - 40;
        return GameScreen::cameraX + 20 + (i * step) % width;
    }

    void crowd(int32_t scale) {
        lookParts();
        looked(own());
        monsterTemplate();
        for (int32_t i = 0; i < scale; ++i) {
            auto c = looked(std::make_shared<Character>());
            c->charId = 1000 + i;
            c->x = onScreenX(i, 37);
            c->y = GROUND_Y;
            c->direction = i % 2 == 0 ? 1 : -1;  // a crowd faces both ways
            GameScreen::characters.addElement(c);
            auto m = std::make_shared<Monster>();
            m->templateId = 0;
            m->x = onScreenX(i, 41);
            m->y = GROUND_Y;
            m->direction = i % 2 == 0 ? 1 : -1;
            m->hp = m->maxHp = 500;
            m->monsterState = Monster::STAND;
            GameScreen::monsters.addElement(m);
        }
        auto itemTemplate = std::make_shared<ItemTemplate>();
        itemTemplate->iconId = 600;
        SmallImageStore::setImage(600, block(10 * ZOOM, 10 * ZOOM, 0xE0C020));
        for (int32_t i = 0; i < 3 * scale; ++i) {
            auto item = std::make_shared<MapItem>(0, i, 0, onScreenX(i, 13), GROUND_Y, 0);
            item->itemTemplate = itemTemplate;
            GameScreen::mapItems.addElement(item);
        }
        for (int32_t i = 0; i < scale / 2; ++i) {
            EffectList::add(std::make_shared<Effect>(17, onScreenX(i, 53), GROUND_Y - 30, 1 + i % 3, -1, 1));
        }
    }

    void frame() {
        const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
        clock.advance(20);
        ++GameCanvas::tickCount;
        screen->update();
        g->beginFrame();
        screen->paint(*g);
        renderer->endFrame();
        lastDraws = recording.draws().size();
        recording.clear();
    }
    size_t lastDraws = 0;  // on the recording renderer: the draws of the last frame

    // The baseline: one screen-sized texture drawn over the whole output.
    void fullScreenCopy() {
        g->beginFrame();
        g->drawImage(fullScreen, 0, 0, 0);
        renderer->endFrame();
        recording.clear();
    }
};

void run(benchmark::State& state, bool sdl, int32_t scale) {
    World world(sdl);
    world.crowd(scale);
    double frames = 0, copies = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        world.frame();
        const auto b = Clock::now();
        world.fullScreenCopy();
        const auto c = Clock::now();
        frames += millis(a, b);
        copies += millis(b, c);
        state.SetIterationTime(millis(a, b) / 1000.0);
        ++n;
    }
    state.counters["frame120"] = n ? frames / double(n) / FRAME_120_MS : 0.0;
    if (sdl) state.counters["x_copies"] = copies > 0 ? frames / copies : 0.0;
    state.counters["entities"] = double(scale * 5 + scale / 2);
    if (!sdl) state.counters["draws"] = double(world.lastDraws);
    // Every one of them stays in view: the camera holds still over the crowd.
    const int32_t left = GameScreen::cameraX, right = left + GameCanvas::screenWidth;
    for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
        const MonsterPtr& m = GameScreen::monsters.elementRef(i);
        if (m->x < left || m->x > right) {
            state.SkipWithError("a monster left the screen");
            break;
        }
    }
}

void BM_WorldEmptyRecording(benchmark::State& state) { run(state, false, 0); }
void BM_WorldCrowdedRecording(benchmark::State& state) { run(state, false, int32_t(state.range(0))); }
void BM_WorldEmptySdl(benchmark::State& state) { run(state, true, 0); }
void BM_WorldCrowdedSdl(benchmark::State& state) { run(state, true, int32_t(state.range(0))); }

BENCHMARK(BM_WorldEmptyRecording)->UseManualTime();
BENCHMARK(BM_WorldCrowdedRecording)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->UseManualTime();
BENCHMARK(BM_WorldEmptySdl)->UseManualTime();
BENCHMARK(BM_WorldCrowdedSdl)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->UseManualTime();

}  // namespace

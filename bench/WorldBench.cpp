// One game-screen tick plus one world paint of a crowded map, drawn the way a player sees it:
// the fonts created, every other character named and drawn with its outline, the packaged
// art (tools/artgen) for the figures, monsters, map items and tiles, and effects that paint.
// The screen is 1024 x 600 at zoom 2 (one case at 1920 x 1080), all of the crowd on screen
// and half of it facing left.
//
// The mixed crowd of scale N holds N characters, N monsters, 3N map items and N/5 effects;
// the goal crowd is N = 100. Each kind also grows alone (characters, monsters, items) from 25
// to 800. Every case reports, against baselines timed in the same run:
// - frame120: its share of a 120 fps frame (8.33 ms);
// - x_floor: its cost in memcpy floors, a plain copy of the output's bytes timed after each
//   frame (the least a frame of that size can cost). The floor is a hot copy: the same two
//   buffers every time, so they come from the cache as the surface a frame draws on does;
//   floorUs is its time;
// - x_floorCold: the same against a cold copy, its buffers pushed out of the caches first
//   (floorColdUs; one for every COLD_FLOOR_EVERY frames, timed after the frames: pushing the
//   caches out between them would make the next frame a cold one, which a running client's
//   frames are not), for comparison with figures taken so;
// - x_copies: its cost in renderer copies, one screen-sized texture drawn over the output
//   (clear, copy and present), timed after the frames as the cold floor is (drawn between
//   them it would make each next frame copy the whole kept background again, which a running
//   client's frames do not);
// - keptShare: the share of the output that a frame copies from the kept background (the
//   renderer copies it only where the frame before drew over it);
// - perEntityUs: what one entity adds over the empty world of that size, in microseconds,
//   and growth: that cost against the same kind's cost at 25 (1 is linear growth);
// - firstMs: the mean of the first two frames, which render the crowd's labels and compile
//   its name plates once, timed before the others.
// RPG_BENCH_SHOTS=DIR writes the third frame of each SDL case (the first timed one) there as
// a PNG, so two builds can be compared pixel for pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ThreadClock.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/FxAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/ModelAssets.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "platform/Clock.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"
#include "platform/SdlHost.h"
#include "platform/SdlRenderer.h"
#include "screens/GameScreen.h"
#include "ui/Display.h"

namespace {

using namespace rpg;
using Clock = rpg::bench::ThreadClock;
namespace ma = ModelAssets;

constexpr double FRAME_120_MS = 1000.0 / 120.0;
constexpr int32_t ZOOM = 2;
constexpr int32_t TILE = 24, COLUMNS = 200, ROWS = 30;
constexpr int32_t GROUND_ROW = 17;  // the ground's top at y 408
constexpr int32_t GROUND_Y = GROUND_ROW * TILE;
// The packaged monster sprites (templates 0 to 3) and map-item icons.
constexpr int32_t MONSTER_TEMPLATES = 4;
// Effects with packaged sheets: the meadow's flower and flag, and a hit's spark.
constexpr int32_t EFFECT_IDS[] = {FxAssets::FLOWER_EFFECT, FxAssets::FLAG_EFFECT, FxAssets::HIT_EFFECT};
// Name stems; each character adds its number, so every plate is a text of its own.
const char* const NAME_STEMS[] = {"Rowan", "Mira", "Tobias", "Ysolde", "Kestrel", "Brann", "Linnea", "Oskar"};

double millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What a case puts on the map.
struct Crowd {
    int32_t characters = 0, monsters = 0, items = 0, effects = 0;
    int32_t entities() const { return characters + monsters + items + effects; }
};

Crowd mixed(int32_t n) { return {n, n, 3 * n, n / 5}; }

struct World {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording;
    std::unique_ptr<platform::SdlHost> host;
    platform::Renderer* renderer = nullptr;
    std::unique_ptr<CanvasGraphics> g;
    ImagePtr fullScreen;
    std::vector<uint8_t> floorFrom, floorTo;
    // Written over before a cold floor: twice the largest last-level cache of the machines
    // the benches run on.
    static constexpr size_t EVICT_BYTES = size_t(64) << 20;
    std::vector<uint8_t> evictor;

    World(bool sdl, int32_t width, int32_t height) : recording(width, height) {
        platform::Clock::setCurrent(&clock);
        bench::configureFiles();
        if (sdl) {
            platform::SdlHostOptions options;
            options.headless = true;
            options.initialSize = {width, height};
            host = std::make_unique<platform::SdlHost>(options);
            renderer = &host->renderer();
        } else {
            renderer = &recording;
        }
        CanvasGraphics::setRenderer(renderer);
        CanvasGraphics::zoom = ZOOM;
        GameCanvas::screenWidth = width / ZOOM;
        GameCanvas::screenHeight = height / ZOOM;
        ScreenMetrics::physicalWidth = float(width);
        ScreenMetrics::physicalHeight = float(height);
        GameFont::createFonts();
        TileMap::loadStartImages();
        GameScreen::loadImages();
        layTiles();
        own()->x = 1000;
        own()->y = GROUND_Y;
        GameScreen::layoutScreen(false, -1, -1);
        g = std::make_unique<CanvasGraphics>();
        fullScreen = bench::block(width, height, 0x336699);
        // The low-graphics scenery the world shows before its layers arrive: a sky fill, this
        // strip of hills and a ground fill under it.
        MapBackground::simpleBackground = bench::block(width, 100, 0x6080A0);
        floorFrom.assign(size_t(width) * size_t(height) * 4, 0x5A);
        floorTo.assign(floorFrom.size(), 0);
        evictor.assign(EVICT_BYTES, 0);
    }
    ~World() {
        fullScreen.reset();
        g.reset();
        resetAll();
        host.reset();
        platform::Clock::setCurrent(nullptr);
    }

    static CharacterPtr own() { return Character::myCharacter(); }

    // The packaged tiles of the first demo set: ground from row 17 down, and a wall of tiles
    // over the rows above it up to row 12.
    static void layTiles() {
        TileMap::tileSize = TILE;
        TileMap::mapWidth = COLUMNS;
        TileMap::mapHeight = ROWS;
        TileMap::pixelWidth = TILE * COLUMNS;
        TileMap::pixelHeight = TILE * ROWS;
        TileMap::tiles.assign(size_t(COLUMNS * ROWS), 0);
        TileMap::tileTypes.assign(size_t(COLUMNS * ROWS), 0);
        for (int32_t row = 12; row < ROWS; ++row) {
            for (int32_t col = 0; col < COLUMNS; ++col) {
                int32_t tile = DataAssets::tile::STONE;
                if (row == GROUND_ROW) tile = DataAssets::tile::GRASS;
                if (row > GROUND_ROW) tile = DataAssets::tile::EARTH;
                TileMap::tiles[size_t(row * COLUMNS + col)] = tile;
                if (row >= GROUND_ROW) TileMap::tileTypes[size_t(row * COLUMNS + col)] = TileMap::T_GROUND;
            }
        }
        TileMap::tileSetId = DataAssets::DEMO_TILE_SETS[0];
        TileMap::loadTileImages();
    }

    static CharacterPtr looked(const CharacterPtr& c, int32_t set) {
        c->headPart = set * 3;
        c->bodyPart = set * 3 + 1;
        c->legPart = set * 3 + 2;
        c->backSetId = -1;
        c->actionState = Character::STATE_STAND;
        return c;
    }

    // The packaged monster templates; their sprites load from the packaged sheets.
    static void monsterTemplates() {
        Monster::monsterTemplates.clear();
        for (int32_t id = 0; id < MONSTER_TEMPLATES; ++id) {
            auto t = std::make_shared<MonsterTemplate>();
            t->id = id;
            t->hp = 500;
            Monster::monsterTemplates.push_back(t);
        }
    }

    // x across the visible width, spread by a step prime to it.
    static int32_t onScreenX(int32_t i, int32_t step) {
        const int32_t width = GameCanvas::screenWidth - 40;
        return GameScreen::cameraX + 20 + (i * step) % width;
    }

    void populate(const Crowd& crowd) {
        bench::usePlaceholderBodyParts();
        looked(own(), 0);
        own()->name = "Rowan";
        monsterTemplates();
        for (int32_t i = 0; i < crowd.characters; ++i) {
            auto c = looked(std::make_shared<Character>(), i % ma::PLACEHOLDER_SETS);
            c->charId = 1000 + i;
            c->name = std::string(NAME_STEMS[size_t(i) % std::size(NAME_STEMS)]) + std::to_string(i);
            // The fight modes that show the outlined name however close the crowd stands.
            c->fightMode = 3 + i % 3;
            c->x = onScreenX(i, 37);
            c->y = GROUND_Y;
            c->direction = i % 2 == 0 ? 1 : -1;  // a crowd faces both ways
            c->hp = c->maxHp = 100;
            GameScreen::characters.addElement(c);
        }
        for (int32_t i = 0; i < crowd.monsters; ++i) {
            auto m = std::make_shared<Monster>();
            m->templateId = i % MONSTER_TEMPLATES;
            m->x = onScreenX(i, 41);
            m->y = GROUND_Y;
            m->direction = i % 2 == 0 ? 1 : -1;
            m->hp = m->maxHp = 500;
            m->monsterState = Monster::STAND;
            m->loadSprite();
            GameScreen::monsters.addElement(m);
        }
        std::vector<std::shared_ptr<ItemTemplate>> itemTemplates;
        for (int32_t icon = 0; icon < ma::PLACEHOLDER_ICONS; ++icon) {
            auto t = std::make_shared<ItemTemplate>();
            t->iconId = int16_t(ma::PLACEHOLDER_ICON_BASE + icon);
            itemTemplates.push_back(t);
        }
        for (int32_t i = 0; i < crowd.items; ++i) {
            auto item = std::make_shared<MapItem>(0, i, 0, onScreenX(i, 13), GROUND_Y, 0);
            item->itemTemplate = itemTemplates[size_t(i) % itemTemplates.size()];
            GameScreen::mapItems.addElement(item);
        }
        for (int32_t i = 0; i < crowd.effects; ++i) {
            const int32_t id = EFFECT_IDS[size_t(i) % std::size(EFFECT_IDS)];
            EffectList::add(std::make_shared<Effect>(id, onScreenX(i, 53), GROUND_Y, 1 + i % 3, -1, 1));
        }
    }

    void frame() {
        const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
        clock.advance(20);
        ++GameCanvas::tickCount;
        screen->update();
        g->beginFrame();
        screen->paint(*g);
        if (host && shotWanted && ++framesDrawn == SHOT_FRAME) lastShot = renderer->readScreen();
        renderer->endFrame();
        lastDraws = recording.draws().size();
        recording.clear();
    }
    size_t lastDraws = 0;  // on the recording renderer: the draws of the last frame
    bool shotWanted = false;
    // The frame kept for RPG_BENCH_SHOTS: a fixed one, so that runs of any length compare.
    static constexpr int SHOT_FRAME = 3;
    int framesDrawn = 0;
    platform::PixelBuffer lastShot;

    // A baseline: one screen-sized texture drawn over the whole output.
    void fullScreenCopy() {
        g->beginFrame();
        g->drawImage(fullScreen, 0, 0, 0);
        renderer->endFrame();
        recording.clear();
    }

    // Pushes the floor's buffers out of the caches (untimed).
    void evictFloor() {
        std::memset(evictor.data(), int(++evictions), evictor.size());
        benchmark::DoNotOptimize(evictor.data());
        benchmark::ClobberMemory();
    }
    int evictions = 0;

    // The floor: the output's bytes copied once.
    void memcpyFloor() {
        std::memcpy(floorTo.data(), floorFrom.data(), floorTo.size());
        benchmark::DoNotOptimize(floorTo.data());
        benchmark::ClobberMemory();
    }
};

// Per output size: the empty world's frame, and per kind the cost an entity adds at 25.
std::map<std::string, double> emptyFrameMs;
std::map<std::string, double> firstPerEntityUs;

std::string sizeKey(bool sdl, int32_t width, int32_t height) {
    return (sdl ? "sdl " : "recording ") + std::to_string(width) + "x" + std::to_string(height);
}

// A cold floor is timed once per this many frames (pushing the caches out takes longer than
// a frame), at most COLD_FLOORS_MAX times.
constexpr int64_t COLD_FLOOR_EVERY = 8;
constexpr int64_t COLD_FLOORS_MAX = 64;
// Frames drawn before the timed ones.
constexpr int WARM_UP_FRAMES = 2;
// The smallest scale of the growth tables, against which each kind's growth is told.
constexpr int32_t FIRST_SCALE = 25;

void run(benchmark::State& state, bool sdl, const std::string& kind, const Crowd& crowd, int32_t scale = 0,
         int32_t width = 1024, int32_t height = 600) {
    World world(sdl, width, height);
    world.populate(crowd);
    const char* shots = std::getenv("RPG_BENCH_SHOTS");
    world.shotWanted = sdl && shots != nullptr;
    // The crowd's first frames render its labels and compile its name plates, once: they are
    // timed apart (firstMs), and the cases time the frames of a crowd that stays.
    const auto warm = Clock::now();
    for (int i = 0; i < WARM_UP_FRAMES; ++i) world.frame();
    const double firstMs = millis(warm, Clock::now()) / WARM_UP_FRAMES;
    double frames = 0, copies = 0, floors = 0, coldFloors = 0;
    int64_t n = 0, colds = 0;
    const auto* const sdlRenderer = sdl ? static_cast<const platform::SdlRenderer*>(world.renderer) : nullptr;
    const uint64_t copiedBefore = sdlRenderer != nullptr ? sdlRenderer->staticLayerCopiedPixels() : 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        world.frame();
        const auto b = Clock::now();
        world.memcpyFloor();
        const auto c = Clock::now();
        frames += millis(a, b);
        floors += millis(b, c);
        state.SetIterationTime(millis(a, b) / 1000.0);
        ++n;
    }
    if (n == 0) return;
    const uint64_t copied = sdlRenderer != nullptr ? sdlRenderer->staticLayerCopiedPixels() - copiedBefore : 0;
    if (sdlRenderer != nullptr) {
        // The renderer's caches after the frames, against their bounds: one that thrashes
        // shows here at its bound.
        const platform::SdlRenderer& r = *sdlRenderer;
        state.counters["labels"] = double(r.cachedLabels());
        state.counters["plateMB"] = double(r.cachedPlateBytes()) / 1e6;
        state.counters["memoMB"] = double(r.cachedPlateMemoBytes()) / 1e6;
        state.counters["tintedMpx"] = double(r.cachedTintedPixels()) / 1e6;
        state.counters["turns"] = double(r.cachedTurns());
    }
    for (int64_t i = 0; i < n; ++i) {
        const auto b = Clock::now();
        world.fullScreenCopy();
        copies += millis(b, Clock::now());
    }
    for (; colds < std::min(COLD_FLOORS_MAX, n / COLD_FLOOR_EVERY + 1); ++colds) {
        world.evictFloor();
        const auto e = Clock::now();
        world.memcpyFloor();
        coldFloors += millis(e, Clock::now());
    }
    const double frameMs = frames / double(n);
    const std::string key = sizeKey(sdl, width, height);
    state.counters["frame120"] = frameMs / FRAME_120_MS;
    state.counters["ms"] = frameMs;
    state.counters["firstMs"] = firstMs;
    if (sdl) {
        state.counters["x_floor"] = floors > 0 ? frames / floors : 0.0;
        state.counters["floorUs"] = floors * 1000.0 / double(n);
        const double coldFloorMs = colds > 0 ? coldFloors / double(colds) : 0.0;
        state.counters["floorColdUs"] = coldFloorMs * 1000.0;
        state.counters["x_floorCold"] = coldFloorMs > 0 ? frameMs / coldFloorMs : 0.0;
        state.counters["x_copies"] = copies > 0 ? frames / copies : 0.0;
        state.counters["keptShare"] = double(copied) / (double(n) * double(width) * double(height));
    }
    state.counters["entities"] = double(crowd.entities());
    if (!sdl) state.counters["draws"] = double(world.lastDraws);
    if (crowd.entities() == 0) {
        emptyFrameMs[key] = frameMs;
    } else if (auto empty = emptyFrameMs.find(key); empty != emptyFrameMs.end()) {
        const double perEntityUs = (frameMs - empty->second) * 1000.0 / double(crowd.entities());
        state.counters["perEntityUs"] = perEntityUs;
        // Each case runs more than once (the library's trial runs first), the last run counts.
        const std::string growthKey = key + " " + kind;
        if (scale == FIRST_SCALE) firstPerEntityUs[growthKey] = perEntityUs;
        const auto first = firstPerEntityUs.find(growthKey);
        if (first != firstPerEntityUs.end() && first->second > 0) state.counters["growth"] = perEntityUs / first->second;
    }
    if (shots != nullptr && !world.lastShot.empty()) {
        platform::writePngFile(std::string(shots) + "/" + kind + "-" + std::to_string(crowd.entities()) + "-" +
                                   std::to_string(width) + "x" + std::to_string(height) + ".png",
                               world.lastShot);
    }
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

int32_t scale(const benchmark::State& state) { return int32_t(state.range(0)); }

void BM_WorldEmptyRecording(benchmark::State& state) { run(state, false, "empty", {}); }
void BM_WorldCrowdRecording(benchmark::State& state) {
    run(state, false, "crowd", mixed(scale(state)), scale(state));
}
void BM_WorldEmptySdl(benchmark::State& state) { run(state, true, "empty", {}); }
void BM_WorldCrowdSdl(benchmark::State& state) { run(state, true, "crowd", mixed(scale(state)), scale(state)); }
void BM_WorldCharactersSdl(benchmark::State& state) {
    run(state, true, "characters", {scale(state), 0, 0, 0}, scale(state));
}
void BM_WorldMonstersSdl(benchmark::State& state) {
    run(state, true, "monsters", {0, scale(state), 0, 0}, scale(state));
}
void BM_WorldItemsSdl(benchmark::State& state) { run(state, true, "items", {0, 0, scale(state), 0}, scale(state)); }
void BM_WorldEmptySdl1080(benchmark::State& state) { run(state, true, "empty", {}, 0, 1920, 1080); }
void BM_WorldCrowdSdl1080(benchmark::State& state) {
    run(state, true, "crowd", mixed(scale(state)), scale(state), 1920, 1080);
}

void growth(benchmark::internal::Benchmark* b) {
    for (int64_t n : {FIRST_SCALE, 50, 100, 200, 400, 800}) b->Arg(n);
    b->UseManualTime();
}

BENCHMARK(BM_WorldEmptyRecording)->UseManualTime();
BENCHMARK(BM_WorldCrowdRecording)->Arg(FIRST_SCALE)->Arg(100)->Arg(400)->UseManualTime();
BENCHMARK(BM_WorldEmptySdl)->UseManualTime();
BENCHMARK(BM_WorldCrowdSdl)->Apply(growth);
BENCHMARK(BM_WorldCharactersSdl)->Apply(growth);
BENCHMARK(BM_WorldMonstersSdl)->Apply(growth);
BENCHMARK(BM_WorldItemsSdl)->Apply(growth);
BENCHMARK(BM_WorldEmptySdl1080)->UseManualTime();
BENCHMARK(BM_WorldCrowdSdl1080)->Arg(100)->UseManualTime();

}  // namespace

// The reward list open over the world: one game-screen tick (which scrolls the list) and one
// game-screen paint (whose HUD paints it) per frame, on the recording renderer at 1024 x 600,
// zoom 2, against the same world frame with the list closed, measured in the same run. The
// list holds two groups; the shown one has 12 rows of 6 items, each item with two options,
// and its help box is open over the rows. It reports the list's share of a 120 fps frame
// (frame120, of 8.33 ms; the goal is under 0.05) and the ratio of the loaded frame to the
// empty one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "ui/UiPainter.h"

namespace {

using namespace rpg;

constexpr int32_t WIDTH = 1024, HEIGHT = 600, ZOOM = 2;
constexpr int32_t ROWS = 12, ITEMS = 6;

RewardGroupPtr group(const std::string& title, int32_t kind) {
    auto g = std::make_shared<RewardGroup>();
    g->title = title;
    g->kind = kind;
    g->valueLabel = "slimes";
    g->description = "Slimes defeated on the meadow count toward the hunter's rewards. Claim each one once you reach "
                     "its count; the server keeps what you took.";
    const auto kindOfItem = std::make_shared<ItemTemplate>(7, 5, 2, "Red Potion", "Brewed from red flowers.", 1, 0, 5,
                                                           -1, false);
    const auto option = std::make_shared<ItemOptionTemplate>(1, "Attack +#", 0);
    for (int32_t r = 0; r < ROWS; ++r) {
        auto row = std::make_shared<RewardRow>();
        row->caption = "Defeat " + std::to_string(5 * (r + 1)) + " slimes";
        row->threshold = 5 * (r + 1);
        row->rewardIndex = r;
        for (int32_t k = 0; k < ITEMS; ++k) {
            auto item = std::make_shared<Item>();
            item->itemTemplate = kindOfItem;
            item->quantity = k + 1;
            item->options = std::vector<ItemOptionPtr>{std::make_shared<ItemOption>(option, 3),
                                                       std::make_shared<ItemOption>(option, 4)};
            row->items.push_back(item);
        }
        g->rows.push_back(row);
    }
    g->rowCount = ROWS;
    return g;
}

constexpr int32_t GROUND_ROW = 17, GROUND_Y = GROUND_ROW * 24;

struct Scene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{WIDTH, HEIGHT};
    std::unique_ptr<CanvasGraphics> g;
    size_t draws = 0;  // of the last frame

    Scene() {
        platform::Clock::setCurrent(&clock);
        bench::useCanvas(recording, WIDTH / ZOOM, HEIGHT / ZOOM);
        CanvasGraphics::zoom = ZOOM;
        GameFont::createFonts();
        UiText::setLanguage(0);
        bench::layTiles(60, 30, GROUND_ROW, GROUND_ROW, ZOOM);
        Character::myCharacter()->x = 500;
        Character::myCharacter()->y = GROUND_Y;
        MapPopup::loadPopupImages();
        UiPainter::loadImages();
        Command::loadImages();
        TileMap::loadTileEffectImages();
        GameScreen::loadImages();
        MapBackground::loadMapBackground(0);
        GameScreen::layoutScreen(false, -1, -1);
        MapBackground::simpleBackground = bench::block(WIDTH, 100, 0x6080A0);
        bench::dressOwnCharacter();
        GameCanvas::currentScreen = GameScreen::getInstance();
        Character::waitingForMap = false;
        g = std::make_unique<CanvasGraphics>();
        RewardListPanel::rewardGroups = {group("Hunter", 1), group("Daily", 2)};
        Character::myCharacter()->groupValues = {27, 2};
        Character::myCharacter()->entryStates = {1, 1, 0, 0, 1};
    }
    ~Scene() {
        g.reset();
        resetAll();
        platform::Files::reset();
        platform::Clock::setCurrent(nullptr);
    }

    void frame() {
        const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
        clock.advance(20);
        ++GameCanvas::tickCount;
        screen->update();
        g->beginFrame();
        screen->paint(*g);
        draws = recording.draws().size();
        recording.clear();
    }
};

double millisOf(void (Scene::*step)(), Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    (scene.*step)();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_RewardList12Rows6ItemsOverTheWorldRecording(benchmark::State& state) {
    Scene scene;
    constexpr int EMPTY_FRAMES = 500;
    for (int i = 0; i < 50; ++i) scene.frame();
    double emptyMs = 0;
    for (int i = 0; i < EMPTY_FRAMES; ++i) emptyMs += millisOf(&Scene::frame, scene);
    emptyMs /= EMPTY_FRAMES;
    const size_t emptyDraws = scene.draws;
    const auto panel = RewardListPanel::getInstance();
    panel->perform(RewardListPanel::ACTION_OPEN, nullptr);
    panel->helpShown = true;
    bench::reportOverEmpty(state, emptyMs, [&] { return millisOf(&Scene::frame, scene); });
    state.counters["draws"] = double(scene.draws);
    state.counters["emptyDraws"] = double(emptyDraws);
    if (!panel->shown) state.SkipWithError("the list closed");
}

BENCHMARK(BM_RewardList12Rows6ItemsOverTheWorldRecording);

}  // namespace

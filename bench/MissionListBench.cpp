// The mission list over the world, one update and one paint a frame on the recording
// renderer: seven entries with options, the selected one previewing a monster, a complete
// one sparkling. Against the world's own update and paint (the game screen current, the
// same map) measured in the same run, frame for frame, it reports the list's share of a
// 120 fps frame (8.33 ms, "frame120"; the goal is under 5 %), the ratio of its frame to
// the world's ("vsEmpty"), the world's frame itself ("emptyUs") and the draws of each.
// The list takes the place of the world's HUD, so what it adds can come out near zero or
// below it; the time column is the whole frame with the list.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "screens/CollectionEntry.h"
#include "screens/GameScreen.h"
#include "screens/MapBackground.h"
#include "screens/MissionListScreen.h"
#include "text/UiText.h"

namespace {

using namespace rpg;

struct Scene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<CanvasGraphics> g;
    std::shared_ptr<MissionListScreen> list;

    Scene() {
        platform::Clock::setCurrent(&clock);
        bench::useCanvas(recording, 800, 480);
        GameFont::createFonts();
        UiText::setLanguage(0);
        g = std::make_unique<CanvasGraphics>();
        // A map to draw: plain tiles from row 12 down, ground from row 17, the game screen's
        // packaged images, the low-graphics scenery (without it the world paint stops at its
        // background) and the player's figure.
        bench::layTiles(60, 30, 12, 17, 1);
        GameScreen::loadImages();
        MapBackground::simpleBackground = bench::block(800, 100, 0x6080A0);
        bench::dressOwnCharacter();
        GameScreen::layoutScreen(false, -1, -1);
        GameScreen::getInstance()->switchToMe();
        const CharacterPtr me = Character::myCharacter();
        me->x = GameScreen::cameraX + 300;
        me->y = GameScreen::cameraY + 300;
        Character::waitingForMap = false;
    }
    ~Scene() {
        list.reset();
        g.reset();
        resetAll();
        platform::Files::reset();
        platform::Clock::setCurrent(nullptr);
    }

    void open() {
        auto attack = std::make_shared<ItemOptionTemplate>(0, "Attack+#", 0);
        ObjectVector<CollectionEntryPtr> entries;
        for (int i = 0; i < 7; ++i) {
            std::vector<ItemOptionPtr> options;
            for (int l = 0; l < 3; ++l) {
                auto o = std::make_shared<ItemOption>(attack, 5 * (l + 1));
                o->requiredLevel = int8_t(l);
                options.push_back(o);
            }
            auto entry = std::make_shared<CollectionEntry>();
            entry->setEntry(10 + i, i + 1, 20300 + i % 5, int8_t(i), 0, 0, "Entry " + std::to_string(i + 1),
                            "An entry of the collection, with a text long enough to wrap over a few lines of the "
                            "description and to scroll.",
                            nullptr, options);
            entry->setLevel(int8_t(i < 3 ? 2 : 0));
            entry->setOwned(int8_t(i < 2 ? 1 : 0));
            entry->setProgress(int8_t(i == 1 ? 3 : 1), 3);
            entries.addElement(entry);
        }
        list = MissionListScreen::getInstance();
        list->setEntries(entries, 3, 7);
        list->switchToMe();
    }

    void worldFrame() {
        clock.advance(20);
        ++GameCanvas::tickCount;
        GameCanvas::tickCount %= 10000;
        GameScreen::getInstance()->update();
        g->beginFrame();
        GameScreen::getInstance()->paint(*g);
        draws = recording.draws().size();
        recording.clear();
    }
    void listFrame() {
        clock.advance(20);
        ++GameCanvas::tickCount;
        GameCanvas::tickCount %= 10000;
        list->update();
        list->updateKey();
        g->beginFrame();
        list->paint(*g);
        draws = recording.draws().size();
        recording.clear();
    }
    size_t draws = 0;  // of the last frame
};

double millisOf(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MissionList7EntriesOverTheWorldRecording(benchmark::State& state) {
    Scene scene;
    // The world alone, the same loop before the list opens, once its first frames have loaded
    // its art.
    for (int i = 0; i < 10; ++i) scene.worldFrame();
    constexpr int WORLD_FRAMES = 2000;
    double worldMs = 0;
    for (int i = 0; i < WORLD_FRAMES; ++i) worldMs += millisOf([&] { scene.worldFrame(); });
    const size_t worldDraws = scene.draws;
    scene.open();
    for (int i = 0; i < 10; ++i) scene.listFrame();
    bench::reportOverEmpty(state, worldMs / WORLD_FRAMES, [&] { return millisOf([&] { scene.listFrame(); }); });
    state.counters["draws"] = double(scene.draws);
    state.counters["worldDraws"] = double(worldDraws);
}
BENCHMARK(BM_MissionList7EntriesOverTheWorldRecording);

}  // namespace

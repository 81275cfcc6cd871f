// One tick's update plus one paint of the task guide arrow on the recording renderer, with
// the hunt step of task 2 walking a map of 30 monsters (the marked one dead-and-back every few
// ticks) and its target off screen so the edge marker paints too, against an empty tick (the
// same calls without a task) measured in the same run. The goal: under 1% of a 120 fps frame.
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
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/ModelAssets.h"
#include "model/Monster.h"
#include "panel/PanelAssets.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"
#include "screens/TaskGuideArrow.h"
#include "ui/WrappedTextEntry.h"

namespace {

using namespace rpg;

constexpr int32_t MONSTERS = 30;

struct Scene {
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<CanvasGraphics> g;
    std::shared_ptr<WrappedTextEntry> task;

    Scene() {
        bench::useCanvas(recording, 800, 480);
        GameFont::createFonts();
        GameScreen::screenWidth = 800;
        GameScreen::screenHeight = 480;
        GameCanvas::isTouch = true;
        GameCanvas::currentScreen = GameScreen::getInstance();
        // The packaged arrow, pointer and task mark the guide draws.
        GameScreen::imgArrow = Image::loadImage(ScreensAssets::ARROW);
        SidePanel::pointerImage = Image::loadImage(PanelAssets::POINTER);
        MapItem::taskMarkImage = Image::loadImage(ModelAssets::MAP_ITEM_TASK_MARK);
        TileMap::mapId = 1;
        GameScreen::taskStepMapIds = {1};
        GameScreen::taskStepNpcIds = {0};
        for (int32_t i = 0; i < MONSTERS; ++i) {
            auto m = std::make_shared<Monster>();
            m->x = 1200 + 40 * i;
            m->y = 300;
            m->monsterState = 2;
            GameScreen::monsters.addElement(m);
        }
        const CharacterPtr own = Character::myCharacter();
        own->x = 100;
        own->y = 300;
        own->mp = 50;
        task = std::make_shared<WrappedTextEntry>(2, 0, "Patrol", "", std::vector<std::string>{"Hunt"},
                                                  std::vector<int16_t>{3}, 0, std::vector<std::string>{});
        g = std::make_unique<CanvasGraphics>();
    }
    ~Scene() {
        g.reset();
        task.reset();
        resetAll();
    }

    void tick(bool withTask) {
        Character::myCharacter()->taskRecord = withTask ? task : nullptr;
        ++GameCanvas::tickCount;
        // Now and then the marked monster falls, and the guide moves on to the next.
        if (GameCanvas::tickCount % 7 == 0) {
            const MonsterPtr& m = GameScreen::monsters.elementRef(GameCanvas::tickCount % MONSTERS);
            m->monsterState = m->monsterState == Monster::DEAD ? 2 : Monster::DEAD;
        }
        TaskGuideArrow::update();
        g->beginFrame();
        TaskGuideArrow::paint(*g);
        recording.clear();
    }
};

double timeMs(Scene& scene, bool withTask) {
    const auto start = std::chrono::steady_clock::now();
    scene.tick(withTask);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_GuideArrowTickAndPaint30MonstersRecording(benchmark::State& state) {
    Scene scene;
    if (!GameScreen::imgArrow || !SidePanel::pointerImage || !MapItem::taskMarkImage) {
        state.SkipWithError("the packaged guide images did not load");
        return;
    }
    constexpr int BASELINE_TICKS = 5000;
    double empty = 0;
    for (int i = 0; i < BASELINE_TICKS; ++i) empty += timeMs(scene, false);
    empty /= BASELINE_TICKS;
    // The share of a 120 fps frame added over the empty tick (goal: below 0.01).
    bench::reportOverEmpty(state, empty, [&] { return timeMs(scene, true); });
}
BENCHMARK(BM_GuideArrowTickAndPaint30MonstersRecording);

}  // namespace

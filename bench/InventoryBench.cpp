// One paint of the main panel's bag tab in each of its four layouts, with 15 worn items and
// 100 in the bag whose options draw every mark (kind and count badges, the upgrade aura and
// glow, star-level sparkles, quality fonts, the main stat), on the recording renderer,
// against the same panel with an empty inventory measured in the same run. Each case
// reports the share of a 120 fps frame (8.33 ms) the items add; the goal is under 5 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/GameCanvas.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/ModelAssets.h"
#include "panel/SidePanel.h"

namespace {

using namespace rpg;

constexpr int32_t WORN = 15, BAG = 100;

ItemPtr makeItem(int32_t i) {
    auto it = std::make_shared<Item>();
    const int8_t type = int8_t(i % 7);
    it->itemTemplate = std::make_shared<ItemTemplate>(int16_t(100 + i), type, 0, "Item " + std::to_string(i), "", 1, 0,
                                                      int16_t(ModelAssets::PLACEHOLDER_ICON_BASE + i % ModelAssets::PLACEHOLDER_ICONS),
                                                      -1, false);
    it->quantity = i % 3 == 0 ? 12500 + i : 1;
    const auto option = [](int32_t id, int32_t value, const char* name) {
        return std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(id, name, 0), value);
    };
    it->options = std::vector<ItemOptionPtr>{
        option(103, 10 + i, "Defence +#"),
        option(72, i % 15, "Upgrade +#"),
        option(34 + i % 3, 1, "Kind"),
        option(102, 6 + i % 9, "Stars #"),
        option(107, 1 + i % 4, "# slots"),
        option(41, 1 + i % 4, "Quality"),
    };
    return it;
}

struct Scene : bench::OpenPanelScene {
    // The layout is set after the panel's images load (which read the saved one).
    explicit Scene(int style) : OpenPanelScene(SidePanel::MAIN_TAB_BAG) {
        SidePanel::panelStyle = style;
        SidePanel::mainPanel()->setupInventoryList(true);
    }

    void fill() {
        const CharacterPtr own = Character::myCharacter();
        for (int32_t i = 0; i < WORN; ++i) own->equipment.push_back(makeItem(i));
        for (int32_t i = 0; i < BAG; ++i) own->bag.push_back(makeItem(WORN + i));
        SidePanel::mainPanel()->setupInventoryList(true);
        // The badges, icons and fonts load on the first paints, before the measure.
        for (int i = 0; i < 3; ++i) paint();
    }

    void paint() {
        ++GameCanvas::tickCount;
        g->beginFrame();
        SidePanel::mainPanel()->paint(*g);
        calls = recording.calls().size();
        recording.clear();
    }
    size_t calls = 0;
};

double timeMs(Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene.paint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_InventoryPaint15Worn100BagRecording(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    // The baseline: the same tab over an empty inventory, in this run.
    constexpr int BASELINE_PAINTS = 2000;
    for (int i = 0; i < 10; ++i) scene.paint();
    double empty = 0;
    for (int i = 0; i < BASELINE_PAINTS; ++i) empty += timeMs(scene);
    empty /= BASELINE_PAINTS;
    scene.fill();
    // The share of a 120 fps frame the items add over the empty tab (goal: below 0.05).
    bench::reportOverEmpty(state, empty, [&] { return timeMs(scene); });
    // The engine calls of one paint, for reading the figure.
    state.counters["calls"] = double(scene.calls);
}
// Layouts 0 (paged list), 1 (worn rows over the bag grid), 2 (figure and slots), 3 (rows).
BENCHMARK(BM_InventoryPaint15Worn100BagRecording)->ArgName("layout")->DenseRange(0, 3);

}  // namespace

// One tick of the automatic training, picking on, on a map of 200 monsters and 300 map
// items, against an empty tick (the same frame without the training) measured in the same
// run. The goal: well under 5% of a 120 fps frame, and no allocation per tick beyond the
// pick candidates. The character stands within its skill's reach of the first monster and
// strikes it at the skill's pace; the items are another player's, so every tick scans the
// item list in full and none becomes a candidate.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "assist/AutoTrain.h"
#include "assist/AutoTrainCommands.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;

constexpr int32_t MONSTERS = 200;
constexpr int32_t ITEMS = 300;
// Within the strike reach of the first monster, which the training focuses and strikes.
constexpr int32_t OWN_X = 490;

struct Scene {
    platform::VirtualClock clock;

    Scene() {
        platform::Clock::setCurrent(&clock);
        clock.advance(1000000);
        RequestService::setSink([](const Message&) {});
        GameCanvas::currentScreen = GameScreen::getInstance();
        TileMap::mapId = 1;
        const CharacterPtr own = Character::myCharacter();
        own->charId = 7;
        own->x = OWN_X;
        own->y = 300;
        own->hp = own->maxHp = 1000;
        own->mp = own->maxMp = 1000;
        own->actionState = Character::STATE_STAND;
        auto t = std::make_shared<SkillTemplate>();
        t->id = 2;
        t->name = "Slash";
        auto skill = std::make_shared<Skill>();
        skill->skillTemplate = t;
        skill->cooldownMs = 500;
        skill->rangeX = skill->rangeY = 60;
        own->learnedSkills.addElement(skill);
        own->currentSkill = skill;
        for (int32_t i = 0; i < MONSTERS; ++i) {
            auto m = std::make_shared<Monster>();
            m->monsterId = i;
            m->x = m->homeX = 500 + 15 * i;
            m->y = m->homeY = 300;
            m->hp = m->maxHp = 100;
            m->monsterState = 2;
            GameScreen::monsters.addElement(m);
        }
        for (int32_t i = 0; i < ITEMS; ++i) {
            GameScreen::mapItems.addElement(std::make_shared<MapItem>(99, i, 1, 10 * i, 300, 0));
        }
        AutoTrainCommands::trainOn = AutoTrainCommands::pickOn = true;
        // Within the reach the focus stays, and only the strikes (one a cooldown) build a
        // request.
        AutoTrainCommands::instantMove = false;
    }
    ~Scene() {
        resetAll();
        platform::Clock::setCurrent(nullptr);
    }

    void tick(bool training) {
        clock.advance(20);
        ++GameCanvas::tickCount;
        if (training) {
            AutoTrain::paused = false;
            Character::myCharacter()->x = OWN_X;
            Character::myCharacter()->y = 300;
            AutoTrainCommands::Update();
        }
    }
};

void BM_AutoTrainTick200Monsters300Items(benchmark::State& state) {
    Scene scene;
    // The share of a 120 fps frame added over the empty tick (goal: well below 0.05).
    bench::reportTickOverEmpty(state, scene);
    // The heap allocations of a training tick once the lists are warm, averaged over 1000
    // ticks: what is left is the strike request's message every 25th tick.
    constexpr int TICKS = 1000;
    const int64_t allocations = bench::allocationsOf([&scene] {
        for (int i = 0; i < TICKS; ++i) scene.tick(true);
    });
    state.counters["allocsPerTick"] = double(allocations) / TICKS;
}
BENCHMARK(BM_AutoTrainTick200Monsters300Items);

}  // namespace

// One tick of the automatic training, picking on, on a map of 200 monsters and 300 map
// items, against an empty tick (the same frame without the training) measured in the same
// run. The goal: well under 5% of a 120 fps frame. The monsters stand beyond the strike
// reach and the items are another player's, so every tick scans both lists in full.
#include <benchmark/benchmark.h>

#include <memory>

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
#include "net/RequestService.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"

namespace {

using namespace rpg;

constexpr int32_t MONSTERS = 200;
constexpr int32_t ITEMS = 300;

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
        own->x = 400;
        own->y = 300;
        own->hp = own->maxHp = 1000;
        own->mp = own->maxMp = 1000;
        own->actionState = Character::STATE_STAND;
        auto t = std::make_shared<SkillTemplate>();
        t->id = 2;
        auto skill = std::make_shared<Skill>();
        skill->skillTemplate = t;
        skill->cooldownMs = 500;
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
        // Beyond the reach and with jumps only on the far gap, so the target stays and no
        // request is built per tick.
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
            Character::myCharacter()->x = 400;
            Character::myCharacter()->y = 300;
            AutoTrainCommands::Update();
        }
    }
};

void BM_AutoTrainTickWithCrowdedMap(benchmark::State& state) {
    Scene scene;
    // The share of a 120 fps frame added over the empty tick (goal: well below 0.05).
    bench::reportTickOverEmpty(state, scene);
}
BENCHMARK(BM_AutoTrainTickWithCrowdedMap);

}  // namespace

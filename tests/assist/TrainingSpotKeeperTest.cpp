/*
 * Tests the keeper that binds auto training to chosen monsters and to the spot where they were
 * chosen. A menu action fills the target lists, records map and zone and starts the training;
 * Update() then runs once per canvas tick and, with the guard on, asks for revival, goes home on
 * low MP or returns to the spot. The periodic steps depend on GameCanvas::tickCount, so the tests
 * set the counter themselves. The choices are shared with AutoTrainCommands through its statics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/AutoTrainCommands.h"
#include "assist/AutoTrainTexts.h"
#include "assist/MapTravel.h"
#include "assist/MapTravelRunner.h"
#include "assist/TrainingSpotKeeper.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "assist/AssistTestSupport.h"

namespace rpg {
namespace {

using C = AutoTrainCommands;
using K = TrainingSpotKeeper;
using T = AutoTrainTexts;

class TrainingSpotKeeperTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        GameCanvas::menu = Menu::create();
        for (int8_t id = 0; id < 3; ++id) {
            auto t = std::make_shared<MonsterTemplate>();
            t->id = id;
            // Templates 0 and 2 share a name on purpose, so a menu that told templates apart by
            // name would show one entry too few.
            t->name = id == 2 ? "Slime" : (id == 0 ? "Slime" : "Bat");
            Monster::monsterTemplates.push_back(t);
        }
    }
    MonsterPtr monster(int32_t id, int32_t templateId) {
        auto m = std::make_shared<Monster>();
        m->monsterId = id;
        m->templateId = templateId;
        m->hp = m->maxHp = 1500;
        m->monsterState = Monster::STAND;
        // Monsters are appended, so their order of creation is the order in which the menu and the
        // target lists show them.
        GameScreen::monsters.addElement(m);
        return m;
    }
    static std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) out.push_back(GameCanvas::menu->items.elementRef(i)->caption);
        return out;
    }
    static void choose(int32_t action, int32_t param = 0) { K::getInstance()->perform(action, std::make_shared<BoxedInt>(param)); }
    // Runs the keeper's tick for ticks from..to-1 of the canvas counter.
    static void ticks(int32_t from, int32_t to) {
        for (GameCanvas::tickCount = from; GameCanvas::tickCount < to; ++GameCanvas::tickCount) K::Update();
    }
};

TEST_F(TrainingSpotKeeperTest, TheMenuListsEachTemplateOnce) {
    monster(1, 0);
    monster(2, 0);
    monster(3, 2);
    // The one monster of template 1 is a pet, so Bat gets no entry.
    monster(4, 1)->isPet = true;
    K::showMenu();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Train on Slime (HP 1,500)", "Train on Slime (HP 1,500)",
                                                    T::KEEPER_ALL, T::KEEPER_CHOSEN, "Spot mark: on", T::KEEPER_STOP,
                                                    T::KEEPER_JUMPS_ON}))
        << "two templates of one name both show; the proxy's template does not";
    me->focusMonster = GameScreen::monsters.elementAt(0);
    K::keeperActive = true;
    GameCanvas::menu = Menu::create();
    K::showMenu();
    EXPECT_EQ(captions().front(), T::KEEPER_STOP_FIGHT);
    EXPECT_EQ(captions().back(), "Add Slime (#1)");
}

TEST_F(TrainingSpotKeeperTest, ATemplateEntryChoosesEveryMonsterOfIt) {
    monster(1, 0);
    monster(2, 1);
    monster(3, 0);
    monster(4, 0);
    TileMap::mapId = 7;
    TileMap::zoneId = 3;
    choose(K::ACTION_TEMPLATE, 0);
    EXPECT_EQ(K::targetIds, (std::vector<int32_t>{1, 3, 4}));
    // The template list has one entry per chosen monster and not per distinct template: three
    // monsters of template 0 give {0, 0, 0}, alongside the ids {1, 3, 4}.
    EXPECT_EQ(C::monsterTemplateIds, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(K::keeperActive);
    EXPECT_TRUE(C::trainOn);
    EXPECT_TRUE(GameScreen::attackingMonster);
    EXPECT_TRUE(K::spotSet);
    EXPECT_EQ(K::spotMap, 7);
    EXPECT_EQ(K::spotZone, 3);
    EXPECT_FALSE(K::holdPosition);

    // With the server's own fight on the choice is kept but the training does not start.
    screen->autoFightOn = true;
    choose(K::ACTION_TEMPLATE, 1);
    // The new choice replaces the old ids instead of joining them, and the keeper started by the
    // first choice is switched off.
    EXPECT_EQ(K::targetIds, (std::vector<int32_t>{2}));
    EXPECT_FALSE(K::keeperActive);
    EXPECT_FALSE(C::trainOn);
}

TEST_F(TrainingSpotKeeperTest, EntriesWithNothingChosenStopAndSaySo) {
    // A leftover template without any target id. The action has to clear it as well, or the
    // training would keep a choice that the keeper no longer has.
    C::monsterTemplateIds = {5};
    choose(K::ACTION_CHOSEN);
    EXPECT_TRUE(C::monsterTemplateIds.empty());
    EXPECT_FALSE(K::keeperActive);
    EXPECT_EQ(lastMessage(), T::KEEPER_NOTHING_CHOSEN);

    choose(K::ACTION_ADD_FOCUS);
    EXPECT_EQ(lastMessage(), T::KEEPER_NOTHING_FOCUSED);
    const MonsterPtr m = monster(9, 1);
    me->focusMonster = m;
    choose(K::ACTION_ADD_FOCUS);
    EXPECT_EQ(K::targetIds, (std::vector<int32_t>{9}));
    EXPECT_EQ(C::monsterIds, (std::vector<int32_t>{9})) << "the map id goes with the map ids";
    EXPECT_TRUE(C::monsterTemplateIds.empty());
    EXPECT_FALSE(K::keeperActive) << "no activation";

    C::trainOn = K::keeperActive = true;
    choose(K::ACTION_STOP);
    EXPECT_FALSE(C::trainOn);
    EXPECT_FALSE(K::keeperActive);
    EXPECT_TRUE(K::targetIds.empty());
    EXPECT_FALSE(me->focusMonster);
    EXPECT_EQ(lastMessage(), T::KEEPER_STOPPED);
}

TEST_F(TrainingSpotKeeperTest, TheGuardAsksForRevivalEveryHundredTicks) {
    K::guardOn = true;
    me->deadMark = true;
    // Full MP keeps the trip home for low MP out of this test.
    me->mp = me->maxMp = 100;
    ticks(1, 301);
    const auto revives = sentWith(-15);
    // Ticks 1 to 300 hold three multiples of 100, namely 100, 200 and 300.
    ASSERT_EQ(revives.size(), 3u);
    EXPECT_TRUE(revives[0].body.empty());
    EXPECT_TRUE(sentWith(21).empty()) << "no spot yet: nothing to return to";
    EXPECT_FALSE(MapTravel::travelActive) << "and no journey to map 0";
}

TEST_F(TrainingSpotKeeperTest, LowMpSendsTheCharacterHome) {
    K::guardOn = true;
    me->classIndex = 2;
    me->maxMp = 100;
    me->mp = 3;
    me->focusMonster = monster(1, 0);
    GameScreen::attackingMonster = true;
    TileMap::mapId = 1;
    // Tick 49 separates the two effects: the fight and the focus are dropped at once on any tick,
    // while the journey waits for a multiple of 50 and so begins on the next one.
    GameCanvas::tickCount = 49;
    K::Update();
    EXPECT_FALSE(MapTravel::travelActive);
    EXPECT_FALSE(GameScreen::attackingMonster);
    EXPECT_FALSE(me->focusMonster);
    GameCanvas::tickCount = 50;
    K::Update();
    EXPECT_TRUE(MapTravel::travelActive);
    EXPECT_EQ(MapTravelRunner::targetMap, 23);

    MapTravel::travelActive = false;
    TileMap::mapId = 23;
    // Passes 50, 100 and 150, three ticks on which a journey could start; being on the home map
    // prevents it.
    ticks(50, 151);
    EXPECT_FALSE(MapTravel::travelActive) << "at home nothing more";
}

TEST_F(TrainingSpotKeeperTest, TheGuardReturnsToTheSpotsMapAndZone) {
    K::guardOn = true;
    me->mp = me->maxMp = 100;
    monster(1, 0);
    TileMap::mapId = 1;
    TileMap::zoneId = 4;
    choose(K::ACTION_TEMPLATE, 0);
    // The choice above stored map 1 and zone 4 as the spot. Moving to zone 0 of the same map calls
    // for a zone change, not a journey.
    TileMap::zoneId = 0;
    ticks(1, 101);
    const auto zone = sentWith(21);
    // A single request in ticks 1 to 100, so the zone change is asked for now and then rather than
    // on every tick.
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(zone[0].body, (ByteArray{4}));
    TileMap::mapId = 2;
    // 7 is a multiple of neither 50 nor 100: being on the wrong map starts the journey without
    // waiting for a periodic tick.
    GameCanvas::tickCount = 7;
    K::Update();
    EXPECT_TRUE(MapTravel::travelActive);
    EXPECT_EQ(MapTravelRunner::targetMap, 1);
    EXPECT_FALSE(GameScreen::attackingMonster);
}

}  // namespace
}  // namespace rpg

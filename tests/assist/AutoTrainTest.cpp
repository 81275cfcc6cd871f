/*
 * Runs the training pass on the virtual clock and checks the requests sent, the monster focused,
 * the skill chosen, the potions drunk and the items picked. Update reads its orders from the
 * static switches and lists of AutoTrainCommands and its world from the static lists of
 * GameScreen, so a test fills both before ticking. A pick pass takes two calls, one to start it
 * and one to send the request, and then pauses until the clock has moved on. The decision helpers,
 * such as chooseSkill, pickMode and isRespawnCandidate, are also called directly, with their rules
 * laid out as tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/AutoTrain.h"
#include "assist/AutoTrainCommands.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/MoveStep.h"
#include "model/TemplateTableById.h"
#include "screens/TimedEffectIcon.h"
#include "assist/AssistTestSupport.h"

namespace rpg {
namespace {

using C = AutoTrainCommands;

// Holds a weak template with 100 HP and a strong one with 5000. The respawn rules tell them apart:
// an elite of the weak one is accepted where an elite of the strong one is refused.
class AutoTrainTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        clock().advance(100000);
        weak = std::make_shared<MonsterTemplate>();
        weak->id = 0;
        weak->name = "Slime";
        weak->hp = 100;
        strong = std::make_shared<MonsterTemplate>();
        strong->id = 1;
        strong->name = "Golem";
        strong->hp = 5000;
        // The order matters: each template stands at the position equal to its id.
        Monster::monsterTemplates = {weak, strong};
        TemplateTableById::add(std::make_shared<ItemTemplate>(int16_t(77), int8_t(6), int8_t(0), "Herb", "", int8_t(0),
                                                              0, int16_t(0), int16_t(-1), false));
    }
    // Puts the monster on the screen's list, where Update looks for targets. Home and position are
    // the same, so a jump to the spawn point ends at the given x.
    MonsterPtr monster(int32_t id, int32_t x, int32_t state = Monster::STAND) {
        auto m = std::make_shared<Monster>();
        m->monsterId = id;
        m->x = m->homeX = x;
        m->y = m->homeY = 120;
        m->hp = m->maxHp = 50;
        m->monsterState = state;
        GameScreen::monsters.addElement(m);
        return m;
    }
    // An owner of -1 counts as free to pick; another character's id bars the item.
    std::shared_ptr<MapItem> item(int32_t id, int32_t x, int32_t owner = -1, int32_t templateId = 77) {
        auto i = std::make_shared<MapItem>(owner, id, templateId, x, 120, 0);
        GameScreen::mapItems.addElement(i);
        return i;
    }
    // The place on the bar is the number of skills learned so far, so the order of the calls
    // decides it. With the default cost of 0, MP plays no part in the choice.
    SkillPtr learned(int8_t id, int32_t cooldownMs, int64_t manaUse = 0) {
        const SkillPtr s = barSkill(id, cooldownMs, int32_t(me->learnedSkills.size()));
        s->manaUse = manaUse;
        return s;
    }
    // 600 ms is longer than the 500 ms pause after a pick, so the next tick is free to act again.
    void tick() {
        AutoTrain::Update();
        clock().advance(600);
    }
    std::shared_ptr<MonsterTemplate> weak, strong;
};

TEST_F(AutoTrainTest, ThePauseAfterAPickFollowsTheTryLimit) {
    C::pickOn = true;
    item(9, 210);
    for (const auto& [tries, pause] : std::vector<std::pair<int32_t, int64_t>>{{1, 1}, {10, 500}}) {
        // The pass and its pause live in statics; without the reset the second row would go on
        // from the state the first one left.
        AutoTrain::resetStatics();
        C::maxPickTries = tries;
        requests.sent.clear();
        AutoTrain::Update();  // the pass starts
        EXPECT_TRUE(AutoTrain::picking);
        AutoTrain::Update();
        ASSERT_EQ(sentWith(-20).size(), 1u);
        // The item id travels as 16 bits with the high byte first, so 9 becomes 0, 9.
        EXPECT_EQ(sentWith(-20)[0].body, (ByteArray{0, 9}));
        EXPECT_EQ(AutoTrain::pauseLength, pause) << tries;
        EXPECT_TRUE(AutoTrain::isTrainingPaused());
        // The pause is over at exactly its length, not one millisecond later.
        clock().advance(pause);
        EXPECT_FALSE(AutoTrain::isTrainingPaused());
    }
}

TEST_F(AutoTrainTest, PickTriesCountOnlyWhileTraining) {
    C::pickOn = true;
    const auto near = item(9, 210);
    // The first tick starts the pass and the other three send one request each, which makes 3.
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(sentWith(-20).size(), 3u) << "requested again after every pause";
    EXPECT_EQ(near->pickTries, 0);
    EXPECT_EQ(AutoTrain::pickIndex, 0);

    // A fresh pass, this time with training on: the first tick starts it, the second sends the
    // request, counts the try and moves the index.
    AutoTrain::resetStatics();
    requests.sent.clear();
    C::trainOn = true;
    tick();
    tick();
    EXPECT_EQ(sentWith(-20).size(), 1u);
    EXPECT_EQ(near->pickTries, 1);
    EXPECT_EQ(AutoTrain::pickIndex, 1) << "on to the next candidate";
}

TEST_F(AutoTrainTest, ADeadFocusIsReplacedInTheSameTick) {
    C::trainOn = true;
    const MonsterPtr dead = monster(1, 220, Monster::DEAD);
    // The farther monster is added before the nearer one, so taking the first living entry of the
    // list would give the wrong answer.
    const MonsterPtr far = monster(2, 400);
    const MonsterPtr nearer = monster(3, 300);
    me->focusMonster = dead;
    // One call must both drop the dead focus and find the new one.
    AutoTrain::Update();
    EXPECT_EQ(me->focusMonster, nearer);
    (void)far;
}

TEST_F(AutoTrainTest, WithNoTargetTheLongestDeadRespawnsFirst) {
    C::trainOn = true;
    // The monster that died later comes first in the list; only the death times, 2 s against 5 s
    // ago, speak for the other.
    const MonsterPtr recent = monster(1, 300, Monster::DEAD);
    const MonsterPtr older = monster(2, 400, Monster::DEAD);
    recent->lastDeathTime = clock().currentTimeMillis() - 2000;
    older->lastDeathTime = clock().currentTimeMillis() - 5000;
    AutoTrain::Update();
    EXPECT_EQ(me->focusMonster, older);
    EXPECT_EQ(me->x, 400) << "jumped to its spawn point";
    EXPECT_EQ(sentWith(-7).size(), 2u);
}

TEST_F(AutoTrainTest, SkillChoice) {
    const SkillPtr zero = learned(0, 2000);
    const SkillPtr nine = learned(9, 500);
    const SkillPtr two = learned(2, 3000);
    const SkillPtr seventeen = learned(17, 100);
    // The order of the ids counts, not just their cooldowns: with 0 before 9 the choice is 9 (500
    // ms), with 9 before 0 it is 0 (2000 ms).
    C::skillIds = {0, 9};
    EXPECT_EQ(AutoTrain::chooseSkill(), nine) << "9 outranks 0 even with a shorter cooldown";
    C::skillIds = {9, 0};
    EXPECT_EQ(AutoTrain::chooseSkill(), zero) << "0 after 9: the longer cooldown wins";
    // Here the shorter cooldown wins: 17 with 100 ms is taken before 2 with 3000 ms.
    C::skillIds = {2, 17};
    EXPECT_EQ(AutoTrain::chooseSkill(), seventeen);
    C::skillIds = {17};
    EXPECT_EQ(AutoTrain::chooseSkill(), seventeen);
    C::skillIds = {7, 2};
    EXPECT_EQ(AutoTrain::chooseSkill(), two) << "7 is banned and not learned";
    // Marked as cooling and used this very moment, 2 and 0 still count as usable, so their
    // cooldown does not hold them back here.
    two->cooldownWarned = true;
    two->lastUseMs = clock().currentTimeMillis();
    EXPECT_TRUE(AutoTrain::isSkillUsable(*two)) << "2 is free of its cooling mark";
    zero->cooldownWarned = true;
    zero->lastUseMs = clock().currentTimeMillis();
    EXPECT_TRUE(AutoTrain::isSkillUsable(*zero)) << "0 is free too";
    nine->cooldownWarned = true;
    // 551 ms is past the 500 ms cooldown of skill 9. isSkillUsable is more than a query: it takes
    // the mark off the skill, which is why the mark is read after the call.
    nine->lastUseMs = clock().currentTimeMillis() - 551;
    EXPECT_TRUE(AutoTrain::isSkillUsable(*nine));
    EXPECT_FALSE(nine->cooldownWarned) << "the mark is cleared once the cooldown has passed";
}

TEST_F(AutoTrainTest, TooLittleMpForEverySkillGivesNoAttackAndAShortWait) {
    C::trainOn = true;
    me->maxMp = 40;
    // 5 MP is below both costs, 10 and 6, so no skill is left and the pass waits 1 ms instead of
    // attacking.
    me->mp = 5;
    learned(0, 500, 10);
    learned(2, 500, 6);
    monster(1, 210);
    AutoTrain::Update();
    EXPECT_TRUE(sentWith(54).empty());
    EXPECT_TRUE(AutoTrain::paused);
    EXPECT_EQ(AutoTrain::pauseLength, 1);
    // MP equal to the cost is enough: 6 pays for skill 2, while skill 0 at 10 stays out of reach.
    me->mp = 6;
    const SkillPtr chosen = AutoTrain::chooseSkill();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->skillTemplate->id, 2) << "enough MP for the cheaper one";
}

// The potion is drunk when HP <= maxHP x percent / 100 or MP <= maxMP x percent / 100; a
// threshold of 0 thus drinks at MP 0 (HP 0 never gets here: a character without HP is out).
TEST_F(AutoTrainTest, PotionThresholdsDrinkAtOrBelowTheirShareAndZeroAtNoMp) {
    // Stock is on hand both in the screen's count and in the bag, so the thresholds decide whether
    // a potion is drunk.
    GameScreen::potionCount = 5;
    auto herb = std::make_shared<Item>();
    herb->itemTemplate = TemplateTableById::get(77);
    herb->quantity = 5;
    me->bag = {herb};
    // With a maximum of 100, percent and points are the same number: a threshold of 30 drinks at
    // HP 30 and not at 31.
    me->maxHp = me->maxMp = 100;
    const struct Case {
        int32_t hpPercent, mpPercent;
        int64_t hp, mp;
        bool drinks;
    } cases[] = {
        {0, 0, 100, 0, true},  {0, 0, 100, 1, false},  {0, 0, 1, 50, false},
        {30, 0, 30, 50, true}, {30, 0, 31, 50, false}, {0, 20, 100, 20, true}, {0, 20, 100, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hpPercent) + "/" + std::to_string(c.mpPercent) + " at HP " +
                     std::to_string(c.hp) + ", MP " + std::to_string(c.mp));
        C::hpPotionPercent = c.hpPercent;
        C::mpPotionPercent = c.mpPercent;
        me->hp = c.hp;
        me->mp = c.mp;
        // The clock stands still in this loop, so the time of the last potion is cleared;
        // otherwise a drink in one row could hold back the next.
        screen->lastPotionTime = 0;
        requests.sent.clear();
        AutoTrain::Update();
        EXPECT_EQ(sentWith(-43).size(), c.drinks ? 1u : 0u);
    }
}

TEST_F(AutoTrainTest, PickModes) {
    struct Case {
        const char* what;
        int32_t x, owner, tries;
        bool train, aid;
        PickItemMode mode;
    };
    // x 210 is within reach and 400 is not. A far item needs the aid's icon or running training,
    // and the two give different modes. The try limit is inclusive: 10 tries still pass, 11 do
    // not.
    const std::vector<Case> cases = {
        {"near", 210, -1, 0, false, false, PickItemMode::PickItemNormal},
        {"own", 210, 77, 0, false, false, PickItemMode::PickItemNormal},
        {"another's", 210, 5, 0, false, false, PickItemMode::CanNotPickItem},
        {"tried too often", 210, -1, 11, false, false, PickItemMode::CanNotPickItem},
        {"tried up to the limit", 210, -1, 10, false, false, PickItemMode::PickItemNormal},
        {"far with the aid", 400, -1, 0, false, true, PickItemMode::PickItemVelmo},
        {"far while training", 400, -1, 0, true, false, PickItemMode::PickItemTanSat},
        {"far", 400, -1, 0, false, false, PickItemMode::CanNotPickItem},
    };
    for (const Case& c : cases) {
        C::trainOn = c.train;
        // The icons are static, so the aid of one row would otherwise carry over to the next.
        Character::timedIcons.removeAllElements();
        if (c.aid) Character::timedIcons.addElement(std::make_shared<TimedEffectIcon>(AutoTrain::TRAINING_AID_ICON, 60));
        const auto i = std::make_shared<MapItem>(c.owner, 1, 77, c.x, 120, 0);
        i->pickTries = c.tries;
        EXPECT_EQ(AutoTrain::pickMode(*i), c.mode) << c.what;
    }
    Character::timedIcons.removeAllElements();
    TemplateTableById::add(std::make_shared<ItemTemplate>(int16_t(225), int8_t(6), int8_t(0), "Stone", "", int8_t(0),
                                                          0, int16_t(0), int16_t(-1), false));
    // Place, owner and type match the free item that was picked above, so the id is what bars this
    // one.
    const auto skipped = std::make_shared<MapItem>(-1, 1, 225, 210, 120, 0);
    EXPECT_EQ(AutoTrain::pickMode(*skipped), PickItemMode::CanNotPickItem) << "a default skip id";
    // With the skip list empty, the type filter is left to decide: Herb has type 6 and the filter
    // allows 5.
    C::skipItemIds.clear();
    C::pickItemTypes = {5};
    const auto herb = std::make_shared<MapItem>(-1, 1, 77, 210, 120, 0);
    EXPECT_EQ(AutoTrain::pickMode(*herb), PickItemMode::CanNotPickItem) << "type 6 is not picked";
}

TEST_F(AutoTrainTest, RespawnCandidates) {
    // A second monster of the strong template. The elite rows depend on it: an elite is accepted
    // once this one's count stands at 10.
    const MonsterPtr other = monster(9, 300, Monster::DEAD);
    other->templateId = 1;
    other->lastDeathTime = 1234;
    struct Case {
        const char* what;
        bool avoid, pet;
        int32_t templateId, elite, deaths, state;
        bool otherAtTen, candidate;
    };
    // With avoidance on, ten deaths rule out an ordinary strong monster in state 0 but not in
    // state 2, and nine deaths do not rule it out at all.
    const std::vector<Case> cases = {
        {"a proxy", false, true, 0, 0, 0, 0, false, false},
        {"elites not avoided", false, false, 1, 1, 0, 0, false, true},
        {"a weak template", true, false, 0, 1, 0, 0, false, true},
        {"ordinary, dead ten times", true, false, 1, 0, 10, 0, false, false},
        {"ordinary, alive at ten", true, false, 1, 0, 10, 2, false, true},
        {"ordinary, fewer deaths", true, false, 1, 0, 9, 0, false, true},
        {"an elite alone", true, false, 1, 1, 0, 0, false, false},
        {"an elite beside one dead ten times", true, false, 1, 1, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        C::avoidElites = c.avoid;
        // The neighbour is shared by all rows, so its count is set both ways, back to 0 as well as
        // up to 10.
        other->deathCount = c.otherAtTen ? 10 : 0;
        Monster m;
        m.isPet = c.pet;
        m.templateId = c.templateId;
        m.eliteLevel = int8_t(c.elite);
        m.deathCount = c.deaths;
        m.monsterState = c.state;
        EXPECT_EQ(AutoTrain::isRespawnCandidate(m), c.candidate) << c.what;
        if (c.otherAtTen) {
            EXPECT_EQ(m.lastDeathTime, 1234) << "the elite takes the other's death time";
        }
    }
    // With avoidance off, the id list is what remains to refuse the monster: it names 4, and this
    // one has another id.
    C::avoidElites = false;
    C::monsterIds = {4};
    Monster filtered;
    EXPECT_FALSE(AutoTrain::isRespawnCandidate(filtered));
}

TEST_F(AutoTrainTest, TheHighGroundStepNeverAimsAtAColumnWithoutGround) {
    // Ground only at columns 0-4 (x < 120) at y 48, the rest of the map has none but the
    // own column at y 120.
    TileMap::tileTypes.assign(200, 0);
    for (int32_t col = 0; col < 5; ++col) TileMap::tileTypes[size_t(2 * 20 + col)] = TileMap::T_GROUND;
    // The map is addressed as row times 20 plus column, with tiles of 24: row 5, column 8 is the
    // ground at y 120 under x 200.
    TileMap::tileTypes[size_t(5 * 20 + 8)] = TileMap::T_GROUND;
    me->x = 200;
    me->actionState = Character::STATE_FALL;
    // x 60 falls in column 2 (60 / 24), whose ground is at row 2. The step therefore aims at y 48
    // and not at the 100 asked for.
    AutoTrain::walkTo(60, 100);
    ASSERT_TRUE(me->moveStep);
    EXPECT_EQ(me->moveStep->x, 60) << "the highest ground lies at the goal's column";
    EXPECT_EQ(me->moveStep->y, 48);
    // Now even the own column has lost its ground, so there is nothing to step onto and the goal
    // passes through unchanged.
    TileMap::tileTypes.assign(200, 0);
    AutoTrain::walkTo(60, 100);
    EXPECT_EQ(me->moveStep->x, 60) << "no ground between: the goal stays";
    EXPECT_EQ(me->moveStep->y, 100);
}

}  // namespace
}  // namespace rpg

/*
 * Drives the boss monsters, the large sprite monster and the boss character tick by tick, and
 * checks on which tick they move, hit, throw and return to rest. An order such as attackOrder,
 * moveTo or startAction sets the state; repeated update calls then carry it out, and for some
 * actions of the boss character paint advances the animation instead. Results are read from the
 * victims' hp and from shared lists: darts in MapEffect::mapEffects, other effects in EffectList.
 * Tests count ticks from GameCanvas::tickCount 0, because some motion depends on the counter.
 */
#include <gtest/gtest.h>

#include "fx/DartTemplate.h"
#include "screens/GameScreen.h"

#include <memory>
#include <vector>

#include "MonsterTestSupport.h"
#include "app/GameCanvas.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/MapEffect.h"
#include "model/BossCharacter.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/Character.h"
#include "model/DartEffect.h"
#include "model/LargeSpriteMonster.h"
#include "model/MapItem.h"
#include "model/MonsterFactory.h"
#include "model/MonsterTemplate.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::makeTemplates;
using test::spriteOf;

class BossTest : public test::RecordingTest {
protected:
    // The sink swallows outgoing messages. The dart templates are appended in id order, so an
    // index into the list equals the id, and the own character stands at x 5000, far from the
    // bosses near 100.
    void SetUp() override {
        RecordingTest::SetUp();
        RequestService::setSink([](const Message&) {});
        makeTemplates(100);
        for (int i = 0; i < 30; ++i) {
            auto dart = std::make_shared<DartTemplate>();
            dart->id = int16_t(i);
            dart->speed = 2048;
            GameScreen::dartTemplates.push_back(dart);
        }
        Character::myCharacter()->x = 5000;
        GameCanvas::tickCount = 0;
    }

    // The victim is not entered in GameScreen::characters; the attack reaches it through the list
    // passed with the order. The test holds the same object and sees its hp change.
    static CharacterPtr victimAt(int x, int y, int hp = 1000) {
        auto c = std::make_shared<Character>();
        c->x = x;
        c->y = y;
        c->hp = hp;
        return c;
    }

    // The update sees the current counter, which moves on only afterwards, so the first call after
    // a reset runs at tick 0.
    template <class M>
    static void tickOnce(M& m) {
        m.update();
        GameCanvas::tickCount += 1;
    }

    // Map effects of other kinds share the list, so darts are picked out by their type and keep
    // their order in it.
    static std::vector<std::shared_ptr<DartEffect>> darts() {
        std::vector<std::shared_ptr<DartEffect>> out;
        for (const auto& e : MapEffect::mapEffects) {
            if (auto d = std::dynamic_pointer_cast<DartEffect>(e)) out.push_back(d);
        }
        return out;
    }
};

TEST_F(BossTest, Boss70FormsPickTheirSheetAndHeight) {
    BossMonster70 second(0, 100, 300, 70, 500, 1000, 2);
    EXPECT_TRUE(second.altForm);
    // The sheet is static and is replaced by the next construction, so it has to be read before
    // the second boss is made. The start position 100 becomes 120 for both forms, while getY is 20
    // above the ground for form 2 and 60 for form 0.
    EXPECT_EQ(BossMonster70::bossSheet70->id, 100);
    EXPECT_EQ(second.getX(), 120);
    EXPECT_EQ(second.getY(), 280);
    BossMonster70 first(1, 100, 300, 70, 500, 1000, 0);
    EXPECT_FALSE(first.altForm);
    EXPECT_EQ(BossMonster70::bossSheet70->id, 101);
    EXPECT_EQ(first.getY(), 240);
    EXPECT_EQ(first.monsterState, Monster::STAND);
}

TEST_F(BossTest, Boss70ThrowFiresDartsOnItsEighthTickAndEndsOnTheLastElement) {
    BossMonster70 boss(0, 100, 300, 70, 500, 1000, 0);
    auto a = victimAt(300, 300);
    auto b = victimAt(350, 300);
    // Victims and damages are paired by index. The null in the middle is skipped together with its
    // 50, so b still gets 60 and not 50.
    boss.attackOrder({a, nullptr, b}, {40, 50, 60}, BossMonster70::THROW);
    ASSERT_EQ(boss.monsterState, Monster::ATTACK);
    for (int n = 1; n <= 7; ++n) tickOnce(boss);
    EXPECT_TRUE(darts().empty());
    tickOnce(boss);
    const auto thrown = darts();
    ASSERT_EQ(thrown.size(), 2u) << "the unknown victim gets no dart";
    EXPECT_EQ(thrown[0]->target, a);
    EXPECT_EQ(thrown[0]->hpLoss, 40);
    EXPECT_EQ(thrown[1]->hpLoss, 60);
    EXPECT_TRUE(thrown[0]->strong);
    EXPECT_EQ(thrown[0]->dartTemplate, GameScreen::dartTemplates[24]);
    EXPECT_EQ(thrown[0]->motion.x, 120 + 45) << "facing its first victim on the right";
    EXPECT_EQ(thrown[0]->motion.y, 270);
    for (int n = 9; n <= 11; ++n) tickOnce(boss);
    EXPECT_EQ(boss.monsterState, Monster::ATTACK);
    // The twelfth tick ends the attack, and the dart count checked after it shows that they were
    // thrown once only.
    tickOnce(boss);
    EXPECT_EQ(boss.monsterState, Monster::STAND);
    EXPECT_EQ(darts().size(), 2u);
}

TEST_F(BossTest, Boss70FlyOffRisesFallsAndLandsWithItsShockwave) {
    BossMonster70 boss(0, 100, 300, 70, 500, 1000, 0);
    boss.dropX = 400;
    boss.attackOrder({}, {}, BossMonster70::FLY_OFF);
    ASSERT_EQ(boss.monsterState, Monster::PAUSE);
    std::vector<int> steps;
    int landedOn = 0;
    // The limit of 200 ticks makes a boss that never lands fail the test instead of hanging it.
    for (int n = 1; n <= 200 && !landedOn; ++n) {
        const int before = boss.y;
        tickOnce(boss);
        steps.push_back(boss.y - before);
        if (boss.monsterState == Monster::STAND) landedOn = n;
    }
    ASSERT_GT(landedOn, 0);
    EXPECT_EQ(steps[0], -1);
    EXPECT_EQ(steps[1], -2);
    EXPECT_EQ(steps[2], -3);
    // The rise ends once y is below -499: 300 - (1 + ... + 40) = -520.
    EXPECT_EQ(steps[39], -40);
    EXPECT_EQ(steps[40], 2);
    EXPECT_EQ(steps[41], 4);
    EXPECT_EQ(steps[42], 6);
    EXPECT_EQ(boss.x, 400);
    // Fall steps of 2, 4, 6 and so on add up to 812 after 28 of them, which leaves y at 292. A
    // full next step of 58 would overshoot to 350, so the landing has to stop at the home height.
    EXPECT_EQ(boss.y, 300) << "lands exactly on its home";
    EXPECT_EQ(GameScreen::shakeTicks, 10);
    ASSERT_TRUE(boss.shockwaveOn);
    // Each paint adds one pair of effects, right then left, 50 pixels further out than the last.
    // The 51st paint shows that the wave has ended after fifty.
    for (int p = 0; p < 51; ++p) boss.paint(*g);
    ASSERT_EQ(EffectList::effects.size(), 100) << "fifty pairs, then no more";
    EXPECT_FALSE(boss.shockwaveOn);
    const auto first = EffectList::effects.elementAt(0);
    const auto second = EffectList::effects.elementAt(1);
    EXPECT_EQ(first->id, 22);
    EXPECT_EQ(first->x, 450);
    EXPECT_EQ(second->x, 350);
    EXPECT_EQ(first->y, 325);
    EXPECT_EQ(EffectList::effects.elementAt(99)->x, 400 - 50 * 50);
}

// The damage falls inside attackOrder itself, before any tick, and the unknown victim is passed
// over.
TEST_F(BossTest, Boss70BlowAllDamagesAtOnceAndKeepsItsState) {
    BossMonster70 boss(0, 100, 300, 70, 500, 1000, 0);
    auto a = victimAt(0, 0);
    boss.attackOrder({a, nullptr}, {30, 70}, BossMonster70::BLOW_ALL);
    EXPECT_EQ(a->hp, 970);
    EXPECT_EQ(boss.monsterState, Monster::STAND);
}

TEST_F(BossTest, Boss71MoveToWalksTwoPixelsATickAndSnapsOnTheThird) {
    BossMonster71 boss(0, 100, 300, 71, 500, 1000);
    ASSERT_EQ(boss.x, 120);
    boss.moveTo(127);
    ASSERT_EQ(boss.monsterState, Monster::MOVE);
    tickOnce(boss);
    EXPECT_EQ(boss.x, 122);
    tickOnce(boss);
    EXPECT_EQ(boss.x, 124);
    EXPECT_EQ(boss.monsterState, Monster::MOVE);
    // After two steps 3 pixels remain. The boss is set on the target here, because steps of 2 from
    // 120 would go past 127 without ever meeting it.
    tickOnce(boss);
    EXPECT_EQ(boss.x, 127);
    EXPECT_EQ(boss.monsterState, Monster::STAND);
}

TEST_F(BossTest, Boss71DiveGoesOnFromItsFramePositionAndHitsAtEight) {
    BossMonster71 boss(0, 100, 300, 71, 500, 1000);
    // The order does not reset the frame position, so three ticks lead from 5 to the hit at 8.
    boss.bossFramePos = 5;
    auto a = victimAt(200, 300);
    boss.attackOrder({a}, {25}, BossMonster71::DIVE);
    tickOnce(boss);
    tickOnce(boss);
    EXPECT_EQ(a->hp, 1000);
    tickOnce(boss);
    EXPECT_EQ(a->hp, 975);
    EXPECT_EQ(boss.glideX, boss.x) << "the glide point follows the dive";
}

TEST_F(BossTest, Boss72SlamHitsWhenItsPositionBecomesTwelveAndEndsOnTheLastElement) {
    BossMonster72 boss(0, 100, 300, 72, 500, 1000);
    auto a = victimAt(300, 280);
    boss.attackOrder({a}, {100}, BossMonster72::SLAM);
    for (int n = 1; n <= 11; ++n) tickOnce(boss);
    EXPECT_EQ(a->hp, 1000);
    tickOnce(boss);
    EXPECT_EQ(boss.bossFramePos, 12);
    EXPECT_EQ(a->hp, 900);
    EXPECT_EQ(boss.y, 300) << "the slam moves along the ground only";
    // The attack lasts through tick 20 and ends on the 21st, nine ticks after the hit.
    for (int n = 13; n <= 20; ++n) tickOnce(boss);
    EXPECT_EQ(boss.monsterState, Monster::ATTACK);
    tickOnce(boss);
    EXPECT_EQ(boss.monsterState, Monster::STAND);
}

TEST_F(BossTest, Boss72DartsFlyFromItsFrontAtEight) {
    BossMonster72 boss(0, 100, 300, 72, 500, 1000);
    // The victim at x 0 is to the left of the boss at 120, so the dart starts 45 pixels to the
    // left; its height is 25 above the ground.
    boss.attackOrder({victimAt(0, 300)}, {10}, BossMonster72::DARTS);
    for (int n = 1; n <= 8; ++n) tickOnce(boss);
    const auto thrown = darts();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0]->motion.x, 120 - 45);
    EXPECT_EQ(thrown[0]->motion.y, 275);
}

TEST_F(BossTest, ALargeSpriteMonsterDoesNothingUntilItsListsArrive) {
    Monster::monsterTemplates[40]->speed = 5;
    LargeSpriteMonster m(3, 100, 200, 40, 500, 1000);
    // The -1 given as y leaves the monster at its height of 200.
    m.moveOrder(300, -1);
    for (int n = 0; n < 5; ++n) tickOnce(m);
    EXPECT_EQ(m.x, 120);
    EXPECT_EQ(m.bossFrame, 0);
    EXPECT_EQ(m.bossFramePos, 0);
    // The sprite alone is not enough: the lists are looked up again each tick.
    Monster::monsterTemplates[40]->sprite = spriteOf(30, 40);
    tickOnce(m);
    EXPECT_EQ(m.x, 120);
    std::vector<std::vector<int32_t>> lists(17, std::vector<int32_t>{0, 1, 2});
    // Walking reads list 1. The position moves on before the frame is read, so the first working
    // tick shows element 1, which is 6.
    lists[1] = {5, 6};
    Monster::frameTableMap.push_back({"40", lists});
    tickOnce(m);
    EXPECT_EQ(m.x, 125) << "walks at the template's speed";
    EXPECT_EQ(m.bossFrame, 6);
    EXPECT_EQ(m.width, 30);
    EXPECT_EQ(m.y, 200);
}

// A table with too few lists is refused as a whole, so no state can index past its end. The world
// tick must survive this as well: a fault in the monster's update would keep the map item from
// being reached.
TEST_F(BossTest, ALargeSpriteMonsterWithAShortTableStaysStillAndTheWorldTickGoesOn) {
    Monster::monsterTemplates[40]->sprite = spriteOf();
    Monster::monsterTemplates[40]->speed = 5;
    Monster::frameTableMap.push_back({"40", std::vector<std::vector<int32_t>>(6, std::vector<int32_t>{0, 1})});
    auto m = std::make_shared<LargeSpriteMonster>(0, 100, 200, 40, 500, 1000);
    m->moveOrder(300, -1);
    m->monsterState = Monster::DYING;  // its list, the 14th, is not in the table
    GameScreen::monsters.addElement(m);
    auto item = std::make_shared<MapItem>(0, 1, 0, 50, 200, 0);
    item->motionState = 0;  // rising: each tick moves it on
    GameScreen::mapItems.addElement(item);
    const auto screen = GameScreen::getInstance();
    for (int n = 0; n < 3; ++n) {
        screen->update();
        GameCanvas::tickCount += 1;
    }
    EXPECT_FALSE(m->largeFrameTables) << "six lists are not a table";
    EXPECT_EQ(m->x, 120);
    EXPECT_EQ(m->bossFrame, 0);
    EXPECT_NE(item->motionState, 0) << "the map item after the monster still updates";
}

// Standing reads list 0 and shows 5 after one tick. The other states then find empty lists, from
// which no element can be taken, and the last frame stays.
TEST_F(BossTest, EmptyServerListsHoldTheLargeSpriteMonstersFrame) {
    Monster::monsterTemplates[40]->sprite = spriteOf();
    std::vector<std::vector<int32_t>> lists(17, std::vector<int32_t>{});
    lists[0] = {4, 5};
    Monster::frameTableMap.push_back({"40", lists});
    LargeSpriteMonster m(3, 100, 200, 40, 500, 1000);
    tickOnce(m);
    EXPECT_EQ(m.bossFrame, 5);
    for (const int state : {Monster::MOVE, Monster::DYING, Monster::ATTACK}) {
        m.monsterState = state;
        m.attackKind = 2;
        tickOnce(m);
        EXPECT_EQ(m.bossFrame, 5) << "state " << state;
    }
}

TEST_F(BossTest, ALargeSpriteMonsterAttackHitsAtItsListedFrame) {
    Monster::monsterTemplates[40]->sprite = spriteOf();
    std::vector<std::vector<int32_t>> lists(17, std::vector<int32_t>{0, 1, 2, 3});
    // List 15 holds the hit position for each attack kind, looked up at kind - 1: kind 3 finds 2
    // and so hits on the second tick. The 9 of the other entries would not be reached in a
    // four-element list.
    lists[15] = {9, 9, 2};
    lists[16] = {0, 0, 77};
    Monster::frameTableMap.push_back({"40", lists});
    LargeSpriteMonster m(3, 100, 200, 40, 500, 1000);
    auto a = victimAt(0, 0);
    m.attackOrder({a}, {10}, 3, -1);
    EXPECT_EQ(m.direction, -1);
    tickOnce(m);
    EXPECT_EQ(a->hp, 1000);
    tickOnce(m);
    EXPECT_EQ(a->hp, 990);
}

// What decides is the gap between the monster and its previous target, here 270 - 120 = 150, and
// not the distance to the new one: an order to 300 from 120 with no such gap is walked. After the
// jump the two agree again, so the order to 520 becomes a normal move.
TEST_F(BossTest, AMoveOrderFarFromTheLastTargetJumps) {
    LargeSpriteMonster m(3, 100, 200, 40, 500, 1000);
    m.glideX = 270;  // 150 px from where it stands
    m.moveOrder(500, 180);
    EXPECT_EQ(m.x, 500);
    EXPECT_EQ(m.y, 180);
    EXPECT_EQ(m.monsterState, Monster::STAND);
    m.moveOrder(520, 180);
    EXPECT_EQ(m.x, 500);
    EXPECT_EQ(m.glideX, 520);
    EXPECT_EQ(m.monsterState, Monster::MOVE);
}

TEST_F(BossTest, TheFactoryMakesTheKindOfTheRecord) {
    struct Case {
        int templateId;
        bool large;
        const char* kind;
    };
    // The large flag takes precedence over the template id, as the second case with 70 shows.
    for (const Case c : {Case{70, false, "70"}, Case{71, false, "71"}, Case{72, false, "72"}, Case{70, true, "large"},
                         Case{5, false, "plain"}}) {
        auto record = std::make_shared<Monster>(4, false, false, false, false, false, int8_t(c.templateId), int8_t(1),
                                                500, int8_t(0), 1000, int16_t(100), int16_t(200), int8_t(2), int8_t(0));
        record->isLarge = c.large;
        const MonsterPtr made = MonsterFactory::forRecord(record, 4);
        const std::string kind = std::dynamic_pointer_cast<LargeSpriteMonster>(made) ? "large"
                                 : std::dynamic_pointer_cast<BossMonster70>(made) ? "70"
                                 : std::dynamic_pointer_cast<BossMonster71>(made) ? "71"
                                 : std::dynamic_pointer_cast<BossMonster72>(made) ? "72"
                                                                                  : "plain";
        EXPECT_EQ(kind, c.kind) << c.templateId;
        EXPECT_EQ(Monster::isBoss(made), kind != "plain");
        if (kind == "plain") {
            // An ordinary monster is the record itself, not a copy. The boss kinds are new objects
            // that take over the id and stand 20 pixels right of the record's x.
            EXPECT_EQ(made, record);
        } else {
            EXPECT_EQ(made->x, 120);
            EXPECT_EQ(made->monsterId, 4);
        }
    }
}

TEST_F(BossTest, ABossCharacterWaveOf120PixelsHitsAfterFourStepsAndTurnsBack) {
    auto boss = std::make_shared<BossCharacter>();
    boss->x = 100;
    boss->y = 200;
    boss->direction = -1;
    auto a = victimAt(220, 200);
    boss->startAction(BossCharacter::WAVE, 220, 200, {a}, {80});
    EXPECT_EQ(boss->direction, 1);
    // The wave starts when the animation, one step per paint, reaches its 12th element.
    for (int p = 0; p < 11; ++p) boss->paint(*g);
    EXPECT_FALSE(boss->waveOn);
    boss->paint(*g);
    EXPECT_TRUE(boss->waveOn);
    // The wave moves 30 pixels on every second tick, starting with tick 0. The heads at 30, 60 and
    // 90 last two ticks each, and the fourth step reaches 120 on tick 6, which hits the victim and
    // ends the mode.
    GameCanvas::tickCount = 0;
    std::vector<int> heads;
    for (int n = 0; n < 8 && boss->bossMode == BossCharacter::WAVE; ++n) {
        tickOnce(*boss);
        if (boss->waveOn) heads.push_back(boss->waveOffset);
    }
    EXPECT_EQ(heads, (std::vector<int>{30, 30, 60, 60, 90, 90}));
    EXPECT_EQ(boss->bossMode, BossCharacter::PLAIN);
    EXPECT_EQ(a->hp, 920);
    EXPECT_EQ(boss->direction, -1);
    EXPECT_EQ(boss->waveOffset, 0);
    const auto wave = EffectList::find(103);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->x, 130);
}

TEST_F(BossTest, ADashHitsThreeVictimsInListOrderThenTurnsPlain) {
    auto boss = std::make_shared<BossCharacter>();
    boss->x = 0;
    boss->y = 200;
    auto a = victimAt(100, 200);
    auto b = victimAt(300, 200);
    auto c = victimAt(150, 120);
    boss->startAction(BossCharacter::DASH, 100, 200, {a, b, c}, {10, 20, 30});
    std::vector<CharacterPtr> order;
    std::vector<int> hitAt;
    for (int n = 0; n < 60 && boss->bossMode == BossCharacter::DASH; ++n) {
        // Taking the hp before each tick ties a hit to the tick it happened on, so the boss can be
        // checked to stand exactly on that victim at that moment, also on c at another height.
        const int64_t before[3] = {a->hp, b->hp, c->hp};
        tickOnce(*boss);
        const CharacterPtr all[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            if (all[i]->hp != before[i]) {
                order.push_back(all[i]);
                EXPECT_EQ(boss->x, all[i]->x);
                EXPECT_EQ(boss->y, all[i]->y);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<CharacterPtr>{a, b, c}));
    EXPECT_EQ(a->hp, 990);
    EXPECT_EQ(b->hp, 980);
    EXPECT_EQ(c->hp, 970);
    EXPECT_EQ(boss->bossMode, BossCharacter::PLAIN);
    EXPECT_EQ(boss->victimIndex, 0);
}

// With an empty list the dash must end before it looks up a victim. The boss stays at x 50 and
// does not travel to the ordered 100.
TEST_F(BossTest, ADashWithNoVictimsReturnsToPlainInsteadOfReadingOne) {
    auto boss = std::make_shared<BossCharacter>();
    boss->x = 50;
    boss->y = 200;
    boss->startAction(BossCharacter::DASH, 100, 200, {}, {});
    EXPECT_NO_THROW(tickOnce(*boss));
    EXPECT_EQ(boss->bossMode, BossCharacter::PLAIN);
    EXPECT_EQ(boss->victimIndex, 0);
    EXPECT_EQ(boss->x, 50);
}

TEST_F(BossTest, AHoldPoseRisesAndTurnsToTheDashAtItsLastElement) {
    auto boss = std::make_shared<BossCharacter>();
    boss->y = 200;
    boss->startAction(BossCharacter::HOLD, 100, 200, {}, {});
    // The pose advances with paint and not with update. The fifteenth paint reaches its last
    // element, and the rise comes to 15 pixels in total, from 200 to 185.
    for (int p = 0; p < 14; ++p) boss->paint(*g);
    EXPECT_EQ(boss->bossMode, BossCharacter::HOLD);
    boss->paint(*g);
    EXPECT_EQ(boss->bossMode, BossCharacter::DASH);
    EXPECT_EQ(boss->y, 185);
}

TEST_F(BossTest, ACapturedCharacterIsCarriedFromTheThirtiethStep) {
    auto boss = std::make_shared<BossCharacter>();
    boss->x = 100;
    boss->y = 200;
    auto caught = victimAt(20, 200);
    caught->charId = 77;
    // capture looks the character up by id, so it has to be in the list before the call.
    GameScreen::characters.addElement(caught);
    boss->capture(77);
    ASSERT_EQ(boss->capturedCharacter, caught);
    ASSERT_EQ(EffectList::find(105), boss->captureEffect);
    boss->bossMode = BossCharacter::AFTER_WAVE;
    tickOnce(*boss);
    // The effect starts a third of the way to the caught character: -80 / 3 truncates to -26,
    // which gives 74.
    EXPECT_EQ(boss->captureEffect->x, 100 + (20 - 100) / 3);
    EXPECT_EQ(boss->captureEffect->facing, 1);
    EXPECT_FALSE(caught->suspended);
    // The position is set by hand to avoid playing the first thirty steps. From there on the
    // character is suspended and placed where the effect is.
    boss->captureEffect->position = 30;
    tickOnce(*boss);
    EXPECT_TRUE(caught->suspended);
    EXPECT_EQ(caught->x, boss->captureEffect->x);
    EXPECT_EQ(caught->y, boss->captureEffect->y);
}

}  // namespace
}  // namespace rpg

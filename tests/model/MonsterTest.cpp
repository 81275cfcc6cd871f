/*
 * Ticks monsters through standing, moving, pausing, attacking, being hurt and dying, and checks
 * positions, frames and damage after an exact number of updates. The monsters read shared static
 * state: the template table, the tile map, the own character and GameCanvas::tickCount. A test
 * therefore adjusts the template first, creates the monster through the fixture's helper, sets the
 * tick count and then steps. Loops that wait for a state change carry an upper limit, so a monster
 * stuck in a state fails an expectation instead of hanging the run. The painting tests look only
 * at the calls recorded during the paint in question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "MonsterTestSupport.h"
#include "app/GameCanvas.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::groundAtRow10;
using test::makeTemplates;
using test::spriteOf;

class MonsterTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        RequestService::setSink([](const Message&) {});
        // The table is rebuilt before each test, so a test may change the move kind, speed or
        // range of a template without affecting the next one.
        makeTemplates(100);
        GameScreen::screenWidth = 400;
        GameScreen::screenHeight = 300;
        // The own character stands far from every monster of these tests.
        Character::myCharacter()->x = 5000;
        GameCanvas::tickCount = 0;
    }

    // A monster of the template as a map record makes it, in the given state.
    static MonsterPtr monster(int id, int templateId, int x, int y, int state) {
        auto m = std::make_shared<Monster>(id, false, false, false, false, false, int8_t(templateId), int8_t(0),
                                           1000, int8_t(0), 1000, int16_t(x), int16_t(y), int8_t(state), int8_t(0));
        GameScreen::monsters.addElement(m);
        // The sprite as the server's sprite message would bring it.
        Monster::monsterTemplates[size_t(templateId)]->sprite = spriteOf();
        // makeTemplates leaves the sprite empty, so the template must be given one before the
        // monster loads it. The template is shared: later monsters of the same id find the sprite
        // there too.
        m->loadSprite();
        return m;
    }

    static void tickOnce(Monster& m) {
        // The update comes before the increment, so the first one sees exactly the count the test
        // has set. Tests of even and odd ticks depend on this order.
        m.update();
        GameCanvas::tickCount += 1;
    }
};

// Monster 7, started at count 1, leaves during its 18th update under move kinds 0 and 2 and during
// its 2nd under kind 4. A result of 0 means it was still standing after 40 updates.
TEST_F(MonsterTest, AStandingMonsterLeavesAfterItsIdBasedWait) {
    struct Case {
        int8_t moveKind;
        int leavesOnTick;
    };
    for (const Case c : {Case{2, 18}, Case{4, 2}, Case{0, 18}}) {
        Monster::monsterTemplates[3]->moveKind = c.moveKind;
        auto m = monster(7, 3, 200, 100, Monster::STAND);
        GameCanvas::tickCount = 1;
        int left = 0;
        for (int n = 1; n <= 40 && !left; ++n) {
            tickOnce(*m);
            if (m->monsterState != Monster::STAND) left = n;
        }
        EXPECT_EQ(left, c.leavesOnTick) << "move kind " << int(c.moveKind);
        EXPECT_EQ(m->monsterState, Monster::MOVE);
    }
}

TEST_F(MonsterTest, AStandingMonsterWaitsWhileItsLastTargetIsNear) {
    auto m = monster(7, 3, 200, 100, Monster::STAND);
    const auto target = std::make_shared<Character>();
    m->targetCharacter = target;
    m->targetCharacter->x = 260;
    // Forty ticks are well past the 18 this id and move kind need in the test above, so only the
    // target 60 px away can be holding the monster. At 81 px it leaves on the very next tick.
    for (int n = 0; n < 40; ++n) tickOnce(*m);
    EXPECT_EQ(m->monsterState, Monster::STAND);
    m->targetCharacter->x = 281;
    tickOnce(*m);
    EXPECT_EQ(m->monsterState, Monster::MOVE);
}

TEST_F(MonsterTest, WalkersStepBySpeedOnEvenAndOddTicks) {
    struct Case {
        int8_t speed;
        int oddStep, evenStep;
        bool oddFrameChanges;
    };
    for (const Case c : {Case{1, 0, 1, false}, Case{2, 1, 2, true}, Case{3, 4, 4, true}}) {
        Monster::monsterTemplates[3]->speed = c.speed;
        Monster::monsterTemplates[3]->moveKind = 1;
        auto m = monster(1, 3, 200, 100, Monster::MOVE);
        // Count 10 makes the first step even and the second odd. Speed 2 thus goes 200, 202, 203,
        // while speed 3 moves 4 px on both ticks and reaches 208.
        GameCanvas::tickCount = 10;
        tickOnce(*m);
        EXPECT_EQ(m->x, 200 + c.evenStep) << "speed " << int(c.speed);
        const int frameBefore = m->framePos;
        tickOnce(*m);
        EXPECT_EQ(m->x, 200 + c.evenStep + c.oddStep) << "speed " << int(c.speed);
        EXPECT_EQ(m->framePos != frameBefore, c.oddFrameChanges) << "speed " << int(c.speed);
    }
}

TEST_F(MonsterTest, AWalkerTurnsAtTheEdgeOfItsRangeAndStopsBesideTheOwnCharacter) {
    Monster::monsterTemplates[3]->range = 10;
    auto m = monster(0, 3, 200, 100, Monster::MOVE);
    // Home is x 200 and the range 10, so 211 is just outside on the right and the walker must turn
    // left.
    m->x = 211;
    tickOnce(*m);
    EXPECT_EQ(m->direction, -1);

    auto near = monster(0, 3, 200, 100, Monster::MOVE);
    // The walker first steps 2 px to 202, finds the character 8 px away, backs off by 10 to 192
    // and stands facing it.
    Character::myCharacter()->x = 210;
    GameCanvas::tickCount = 0;
    tickOnce(*near);
    EXPECT_EQ(near->monsterState, Monster::STAND);
    EXPECT_EQ(near->standDelay, 20);
    EXPECT_EQ(near->direction, 1);
    EXPECT_EQ(near->x, 202 - 10);  // stepped away from a character closer than 20 px
}

TEST_F(MonsterTest, AHopperLandsOnGroundThenPausesAndRises) {
    groundAtRow10();
    Monster::monsterTemplates[5]->moveKind = MonsterTemplate::MOVE_HOP;
    Monster::monsterTemplates[5]->speed = 1;
    // Id 2: it pauses 2 % 5 + 41 = 43 ticks.
    auto m = monster(2, 5, 200, 236, Monster::MOVE);
    // One pixel above the ground, whose top is 240 (row 10 of 24 px tiles), so a single step at
    // speed 1 makes contact. Count 7 is late enough in the cycle for a pause; the next test uses 4
    // and gets a bounce.
    m->y = 239;
    GameCanvas::tickCount = 7;
    tickOnce(*m);
    ASSERT_EQ(m->monsterState, Monster::PAUSE);
    EXPECT_EQ(m->y, 240);
    EXPECT_EQ(m->verticalDirection, -1);
    int paused = 0;
    while (m->monsterState == Monster::PAUSE && paused < 100) {
        tickOnce(*m);
        ++paused;
    }
    EXPECT_EQ(paused, 43);
    // The 43rd tick already carries the first rise, 2 px up from 240.
    EXPECT_EQ(m->y, 238);
    EXPECT_EQ(m->monsterState, Monster::MOVE);
}

TEST_F(MonsterTest, AHopperTouchingGroundEarlyInTheCycleBouncesInstead) {
    groundAtRow10();
    Monster::monsterTemplates[5]->moveKind = MonsterTemplate::MOVE_HOP;
    Monster::monsterTemplates[5]->speed = 1;
    auto m = monster(2, 5, 200, 236, Monster::MOVE);
    m->y = 239;
    GameCanvas::tickCount = 4;
    tickOnce(*m);
    EXPECT_EQ(m->monsterState, Monster::MOVE);
    EXPECT_EQ(m->verticalDirection, -1);
    EXPECT_EQ(m->frame, 0);  // hopping shows no move frames
}

TEST_F(MonsterTest, AMeleeBlowLandsOnItsLastFrameAndHurtsTheTarget) {
    auto m = monster(0, 3, 200, 100, Monster::STAND);
    auto target = std::make_shared<Character>();
    target->x = 210;
    target->y = 100;
    target->hp = 300;
    target->mp = 50;
    m->hpDamage = 120;
    m->mpDamage = 20;
    // The target is 10 px away and the sprite measures 20 x 16, which chooses melee. The attack
    // has three frames: the third tick takes 120 hp and 20 mp at once, and the fourth returns to
    // standing without a second blow.
    m->attackCharacter(target);
    ASSERT_EQ(m->stateMode, 0);  // melee: within twice the width and height
    ASSERT_EQ(m->attackFrames.size(), 3u);
    tickOnce(*m);
    tickOnce(*m);
    EXPECT_EQ(target->hp, 300);
    EXPECT_TRUE(m->hitPending);
    tickOnce(*m);
    EXPECT_EQ(target->hp, 180);
    EXPECT_EQ(target->mp, 30);
    EXPECT_EQ(target->hurtTicks, 6);
    EXPECT_FALSE(m->hitPending);
    EXPECT_EQ(m->monsterState, Monster::ATTACK);
    tickOnce(*m);
    EXPECT_EQ(m->monsterState, Monster::STAND);
    EXPECT_EQ(target->hp, 180);
}

TEST_F(MonsterTest, AnAttackThatNeverReachesItsFifthFrameNeverShakesTheScreen) {
    auto m = monster(0, 89, 200, 100, Monster::STAND);
    // Three frames in place of the template's own row mean a fifth is not reached; six ticks
    // outlast the whole attack.
    m->attackFrames = {4, 5, 6};
    auto own = Character::myCharacter();
    own->x = 205;
    own->y = 100;
    m->attackCharacter(own);
    for (int n = 0; n < 6; ++n) tickOnce(*m);
    EXPECT_EQ(GameScreen::shakeTicks, 0);
}

TEST_F(MonsterTest, AnInterruptedAttackLandsItsBlowOnTheNextTick) {
    auto m = monster(0, 3, 200, 100, Monster::STAND);
    auto target = std::make_shared<Character>();
    target->x = 205;
    target->y = 100;
    target->hp = 100;
    m->hpDamage = 30;
    m->attackCharacter(target);
    // Leaving the attack state by force keeps hitPending set. The blow must still land, once, or
    // the target would miss its damage: 100 - 30 = 70.
    m->monsterState = Monster::STAND;
    tickOnce(*m);
    EXPECT_EQ(target->hp, 70);
    EXPECT_FALSE(m->hitPending);
}

// Prey 10 px away makes the pet jump to one own width left of it and use mode 0, so the prey is
// hurt after three ticks. Prey 300 px away leaves the pet in place with mode 1.
TEST_F(MonsterTest, APetJumpsBesideANearMonsterAndHurtsIt) {
    auto pet = monster(40, 3, 100, 100, Monster::STAND);
    auto prey = monster(1, 4, 110, 100, Monster::MOVE);
    prey->hitPending = false;
    pet->attackMonster(prey);
    EXPECT_EQ(pet->x, 110 - pet->width);
    EXPECT_EQ(pet->stateMode, 0);
    for (int n = 0; n < 3; ++n) tickOnce(*pet);
    EXPECT_EQ(prey->monsterState, Monster::HURT);

    auto far = monster(2, 4, 400, 100, Monster::MOVE);
    auto pet2 = monster(41, 3, 100, 100, Monster::STAND);
    pet2->attackMonster(far);
    EXPECT_EQ(pet2->x, 100);
    EXPECT_EQ(pet2->stateMode, 1);
}

// A refused hurt must leave both the state and hurtTicks as they were, so a running attack or hurt
// is not restarted.
TEST_F(MonsterTest, HurtIsIgnoredWhileAttackingHurtOrAtZeroHp) {
    for (const int state : {Monster::ATTACK, Monster::HURT}) {
        auto m = monster(0, 3, 200, 100, state);
        m->hurt();
        EXPECT_EQ(m->monsterState, state);
        EXPECT_EQ(m->hurtTicks, 0);
    }
    auto dead = monster(0, 3, 200, 100, Monster::MOVE);
    dead->hp = 0;
    dead->hurt();
    EXPECT_EQ(dead->monsterState, Monster::MOVE);
}

TEST_F(MonsterTest, AHurtLastsUntilItsGroupsHurtFrameShows) {
    struct Case {
        int templateId;
        int ticks;
    };
    // Plain templates flip 10/11 (1/15) every 4 ticks: showing the hurt frame as it starts, it
    // flips away on the 4th tick and ends on the 8th; template 76 ends after exactly 4.
    for (const Case c : {Case{3, 8}, Case{60, 8}, Case{76, 4}}) {
        auto m = monster(0, c.templateId, 200, 100, Monster::MOVE);
        m->hitPending = false;
        // Start on the hurt frame of the template's group, 15 for template 60 and 11 for the
        // others. With the count at 1, the 4th and 8th updates see counts 4 and 8, where the frame
        // flips.
        m->frame = c.templateId == 60 ? 15 : 11;
        GameCanvas::tickCount = 1;
        m->hurt();
        ASSERT_EQ(m->monsterState, Monster::HURT);
        EXPECT_EQ(m->x, 190);  // pushed back near home
        int n = 0;
        while (m->monsterState == Monster::HURT && n < 40) {
            tickOnce(*m);
            ++n;
        }
        EXPECT_EQ(n, c.ticks) << "template " << c.templateId;
        EXPECT_EQ(m->monsterState, Monster::MOVE);
    }
}

TEST_F(MonsterTest, ADyingMonsterBouncesLiesBlinkingAndTurnsDeadAtTheOrigin) {
    groundAtRow10();
    struct Case {
        int stateTicksAtContact;
        int bounce;
    };
    for (const Case c : {Case{6, -4}, Case{3, -3}}) {
        auto m = monster(0, 3, 200, 200, Monster::MOVE);
        m->hitPending = false;
        m->startDying();
        EXPECT_EQ(m->hp, 0);
        EXPECT_TRUE(m->killed);
        EXPECT_TRUE(m->isGone());
        // Just above the ground, falling at the given speed on the next tick.
        m->y = 240 - c.stateTicksAtContact;
        // stateTicks serves as the falling speed here: from 240 - 6 the next tick lands exactly on
        // 240 and turns the speed into -4, upward. stateMode then holds the 15 ticks of lying,
        // although in an attack the same field tells melee from ranged.
        m->stateTicks = c.stateTicksAtContact;
        m->stateStep = 0;
        GameCanvas::tickCount = 0;
        tickOnce(*m);
        EXPECT_EQ(m->stateTicks, c.bounce);
        EXPECT_EQ(m->stateMode, 15);
        EXPECT_EQ(m->frame, 11);
        int lying = 0;
        while (m->monsterState == Monster::DYING && lying < 60) {
            tickOnce(*m);
            ++lying;
        }
        EXPECT_EQ(lying, 16) << "15 ticks of lying, then the tick that turns it dead";
        EXPECT_EQ(m->monsterState, Monster::DEAD);
        EXPECT_EQ(m->x, 0);
        EXPECT_EQ(m->y, 0);
        // Turning dead refills hp to 500, the value makeTemplates gives the template, after
        // startDying had set it to 0.
        EXPECT_EQ(m->hp, 500);
    }
}

// Removal goes by id, not by object: the twin shares id 9 and disappears although it is still
// moving, while the monster with id 3 stays.
TEST_F(MonsterTest, ADeadPetTakesEveryMonsterOfItsIdOffTheList) {
    groundAtRow10();
    auto other = monster(3, 4, 50, 100, Monster::MOVE);
    auto pet = monster(9, 3, 200, 239, Monster::MOVE);
    auto twin = monster(9, 4, 60, 100, Monster::MOVE);
    pet->isPet = true;
    pet->hitPending = false;
    pet->startDying();
    for (int n = 0; n < 60 && pet->monsterState != Monster::DEAD; ++n) tickOnce(*pet);
    ASSERT_EQ(pet->monsterState, Monster::DEAD);
    ASSERT_EQ(GameScreen::monsters.size(), 1);
    EXPECT_EQ(GameScreen::monsters.elementAt(0), other);
}

TEST_F(MonsterTest, InImageModeTheSmallImageStandsAboveTheFootPointOrAtTheHeldPoint) {
    GameScreen::cameraX = GameScreen::cameraY = 0;
    const ImagePtr picture = Image::createImage(10, 8);
    SmallImageStore::setImage(77, picture);
    auto m = monster(0, 3, 100, 100, Monster::STAND);
    m->imageMode = true;
    m->imageId = 77;
    // Paints once and searches just the calls added by that paint for the one that draws this
    // picture's texture. An empty result means the picture was not drawn.
    const auto drawnAt = [&]() -> std::optional<platform::RectF> {
        const size_t before = renderer.calls().size();
        m->paint(*g);
        for (size_t i = before; i < renderer.calls().size(); ++i) {
            const auto& call = renderer.calls()[i];
            if (call.op == platform::RecordedCall::Op::DrawTexture && call.texture == picture->texture())
                return call.rect;
        }
        return std::nullopt;
    };
    // Bottom-centre at (x, y - 9), a screen pixel being CanvasGraphics::zoom logical ones.
    const float z = float(CanvasGraphics::zoom);
    auto rect = drawnAt();
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->x + rect->w / 2, 100 * z);
    EXPECT_FLOAT_EQ(rect->y + rect->h, float(100 - 9 + MapBackground::groundOffsetY) * z);
    // A held monster ignores its foot point: the 9 px lift and the ground offset both drop out,
    // and the picture's bottom centre is exactly (40, 60).
    m->heldByEffect = true;
    m->heldX = 40;
    m->heldY = 60;
    rect = drawnAt();
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->x + rect->w / 2, 40 * z);
    EXPECT_FLOAT_EQ(rect->y + rect->h, 60 * z);
}

TEST_F(MonsterTest, TheHpBarShowsOnlyForTheFocusedMonsterWithAFallingTrail) {
    GameScreen::imgMonsterHpFrame = Image::createImage(40, 4);
    GameScreen::imgMonsterHpHigh = Image::createImage(40, 4);
    GameScreen::imgMonsterHpMiddle = Image::createImage(40, 4);
    GameScreen::imgMonsterHpLow = Image::createImage(40, 4);
    GameScreen::cameraX = GameScreen::cameraY = 0;
    auto m = monster(0, 3, 100, 100, Monster::STAND);
    m->hasShadow = false;  // the bar alone is counted
    m->updateHpBar();
    // Engine calls of one paint.
    const auto callsOfPaint = [&] {
        const size_t before = renderer.calls().size();
        m->paint(*g);
        return renderer.calls().size() - before;
    };
    // Measured before the monster gets the focus, so this count holds no bar and serves as the
    // base for the comparison below.
    const size_t bodyOnly = callsOfPaint();
    EXPECT_GE(bodyOnly, 1u);

    Character::myCharacter()->focusMonster = m;
    m->hp = 500;
    m->updateHpBar();
    EXPECT_EQ(m->hpPercent, 50);
    EXPECT_EQ(m->hpBarImage, GameScreen::imgMonsterHpMiddle);
    EXPECT_EQ(m->shownHpPercent, 100);
    std::vector<int> shown, steps;
    for (int t = 0; t < 12; ++t) {
        GameCanvas::tickCount = t;
        m->paint(*g);
        shown.push_back(m->shownHpPercent);
        steps.push_back(m->hpTrailStep);
    }
    // A paint lowers the shown percentage by the step left from the paint before and then may
    // raise the step. At count 5 the step becomes 2 but 1 is taken off, giving 99; at count 10 it
    // becomes 3 but 2 is taken off, giving 89, and the next paint gives 86.
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(shown, (std::vector<int>{100, 100, 100, 100, 100, 99, 97, 95, 93, 91, 89, 86}));
    // The frame, the white trail and the bar's filled part come on top of the body.
    EXPECT_EQ(callsOfPaint(), bodyOnly + 3);
    // More paints than needed: the trail must stop at the real 50 percent and not run past it.
    for (int t = 0; t < 40; ++t) m->paint(*g);
    EXPECT_EQ(m->shownHpPercent, 50);
    m->hp = 200;
    m->updateHpBar();
    EXPECT_EQ(m->hpTrailStep, 0);
    EXPECT_EQ(m->hpBarImage, GameScreen::imgMonsterHpLow);
}

// Ids 66 and 67 are neighbours in different groups, so a shifted group boundary shows up here. The
// attack row is ready once the monster is made, and one update after startDying shows the hurt
// frame.
TEST_F(MonsterTest, TheFrameRowFollowsTheTemplateGroup) {
    struct Case {
        int templateId;
        size_t attackLength;
        int hurtFrame;
    };
    for (const Case c : {Case{66, 3, 11}, Case{67, 8, 15}, Case{68, 8, 15}, Case{73, 11, 11}, Case{77, 11, 11}}) {
        auto m = monster(0, c.templateId, 100, 100, Monster::STAND);
        EXPECT_EQ(m->attackFrames.size(), c.attackLength) << c.templateId;
        m->hitPending = false;
        m->startDying();
        m->update();
        EXPECT_EQ(m->frame, c.hurtFrame) << c.templateId;
    }
}

TEST_F(MonsterTest, StopMovingOnlyActsOnAMovingMonster) {
    auto m = monster(0, 3, 100, 100, Monster::PAUSE);
    m->stopMoving();
    EXPECT_EQ(m->monsterState, Monster::PAUSE);
    m->monsterState = Monster::MOVE;
    m->stopMoving();
    EXPECT_EQ(m->monsterState, Monster::STAND);
    // Stopping sets a stand delay of 50, against the 20 a walker gets beside the own character.
    EXPECT_EQ(m->standDelay, 50);
}

}  // namespace
}  // namespace rpg

/*
 * Follows projectiles from launch to hit, both the darts a character throws and those launched as
 * map effects. A thrown dart hangs on its thrower and is moved by updateDart, which clears the
 * thrower's pointer once the dart finishes. A launched one sits in MapEffect::mapEffects and
 * leaves that list during an update. The fixture refills the shared dart template table before
 * each test, so a test may change template 0 without affecting the next. Arrival is judged by its
 * results: hp, hit effects, commands sent and cleared state.
 */
#include <gtest/gtest.h>

#include "core/Fault.h"
#include "data/TileMap.h"
#include "fx/DartTemplate.h"
#include "fx/MapEffect.h"
#include "model/CharacterDart.h"
#include "model/CombatTestSupport.h"
#include "model/DartEffect.h"
#include "model/DartTrailPoint.h"

namespace rpg {
namespace {

class DartTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        auto t = std::make_shared<DartTemplate>();
        t->speed = 7900;
        t->stepsPerTick = 2;
        t->trailFrames = {601, 602, 603};
        t->headFrames = {{701, 702, 703}};
        // Index 0 is the only valid template, which the out-of-table test relies on.
        GameScreen::dartTemplates = {t};
        // The thrown paint: one step that throws dart template 0.
        GameScreen::skillPaints[50]->standingSteps[0].projectile = SkillPaintStep::DART_BASE;
        me->x = 100;
        me->y = 200;
    }

    // Puts the dart on me directly, without running the skill animation. The returned pointer
    // keeps the dart readable after it finishes and me->dart is cleared.
    std::shared_ptr<CharacterDart> throwAt(int32_t x, int32_t y) {
        me->dart = std::make_shared<CharacterDart>(me, 0, GameScreen::skillPaints[50], x, y);
        return me->dart;
    }
};

TEST_F(DartTest, ADartFliesTrailsAndHitsItsTargetWithinItsSteps) {
    giveSkill(1);
    me->focusMonster = monsterAt(7, 300, 200);
    me->useSkill(GameScreen::skillPaints[50], false);
    me->updateSkillAnimation();
    // A second owner is needed because me->dart is already null when the final position and the
    // active flag are checked.
    const std::shared_ptr<CharacterDart> dart = me->dart;
    ASSERT_NE(dart, nullptr);
    EXPECT_EQ(dart->motion.x, 90);
    EXPECT_EQ(dart->motion.y, 200);
    // The monster gets its hit at the last step while the dart still flies.
    EXPECT_EQ(commands(), (std::vector<int8_t>{54}));
    // Painted past the step, the animation ends; the dart flies on.
    me->skillStep = 1;
    me->updateSkillAnimation();

    int ticks = 0;
    int32_t lastX = dart->motion.x;
    // The bound of 30 ticks ends the loop even if the dart never arrives.
    while (me->dart && ticks < 30) {
        me->dart->updateDart();
        ++ticks;
        if (!me->dart) break;
        EXPECT_GT(dart->motion.x, lastX);
        lastX = dart->motion.x;
        // Two points a tick, each gone when its age reaches the three trail images.
        EXPECT_LE(dart->motion.trail.size(), 6);
        EXPECT_GE(dart->motion.trail.size(), 2);
    }
    // The path is about 200 px, from 90 to 290. At two steps a tick, 10 to 14 ticks are 20 to 28
    // steps, or roughly 7 to 10 px a step.
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 14);
    EXPECT_EQ(me->dart, nullptr);
    EXPECT_FALSE(dart->active);
    EXPECT_GE(dart->motion.x, 290 - CharacterDart::ARRIVAL_GAP);
    // The arrival finishes the hit again, but the attack went out once.
    EXPECT_EQ(commands(), (std::vector<int8_t>{54}));
    EXPECT_EQ(me->skillPaint, nullptr);
    ASSERT_EQ(me->hitEffects.size(), 1u);
}

TEST_F(DartTest, ATargetWithinNineteenPixelsIsReachedOnTheFirstStep) {
    giveSkill(1);
    // The monster is 10 px across and 10 px down from the dart. The position stays at (90, 200)
    // below because arrival ends the flight before any movement.
    me->focusMonster = monsterAt(7, 100, 210);
    const auto dart = throwAt(90, 200);
    dart->updateDart();
    EXPECT_EQ(me->dart, nullptr);
    EXPECT_EQ(dart->motion.x, 90);
    EXPECT_EQ(dart->motion.y, 200);
}

TEST_F(DartTest, ANearTargetBehindIsNotTurnedToAndTheSpeedGrowsToItsCap) {
    me->focusMonster = monsterAt(7, 600, 210);
    const auto dart = throwAt(90, 200);
    GameScreen::dartTemplates[0]->stepsPerTick = 1;
    dart->updateDart();
    EXPECT_EQ(dart->motion.speed, 8924);
    dart->updateDart();
    // The first step added 1024 to the template's 7900; the second adds nothing, so the speed
    // holds at 8924.
    EXPECT_EQ(dart->motion.speed, 8924);

    // The monster is now 40 px behind the dart: too near to turn for.
    me->focusMonster->x = dart->motion.x - 30;
    me->focusMonster->y = dart->motion.y + 10;
    const int32_t before = dart->motion.x;
    const int32_t heading = dart->motion.heading;
    EXPECT_LT(heading, 15);
    dart->updateDart();
    // With the heading kept and x still growing, the dart flies on instead of swinging round.
    EXPECT_EQ(dart->motion.heading, heading);
    EXPECT_GT(dart->motion.x, before);
}

TEST_F(DartTest, WithoutAFocusTheDartFinishesAtOnce) {
    const auto dart = throwAt(90, 200);
    // The paint and the charge flag are set first so that the finish can be seen to clear them.
    me->skillPaint = GameScreen::skillPaints[50];
    me->chargeReleased = true;
    dart->updateDart();
    EXPECT_EQ(me->dart, nullptr);
    EXPECT_FALSE(me->chargeReleased);
    EXPECT_EQ(me->skillPaint, nullptr);
}

TEST_F(DartTest, ADartAtTheOwnCharacterDealsItsPendingDamageOnArrival) {
    const CharacterPtr thrower = characterAt(5, 100, 200);
    thrower->focusCharacter = me;
    me->x = 120;
    me->y = 226;
    // The loss waits on the target until the dart arrives: 100 - 40 leaves 60, applied here
    // without sending a request.
    me->pendingHpLoss = 40;
    me->hp = 100;
    thrower->dart = std::make_shared<CharacterDart>(thrower, 0, GameScreen::skillPaints[50], 105, 200);
    thrower->dart->updateDart();
    EXPECT_EQ(thrower->dart, nullptr);
    EXPECT_EQ(me->hp, 60);
    EXPECT_TRUE(sent.empty());
}

// ---------------------------------------------------------------- monster darts

TEST_F(DartTest, AMonsterDartAgainstADeadTargetHalvesTheGapAndHits) {
    GameScreen::dartTemplates[0]->stepsPerTick = 1;
    const CharacterPtr target = characterAt(5, 400, 200);
    target->actionState = Character::STATE_DEAD;
    DartEffect::launchDartEffect(0, 190, false, 30, 0, target, 0);
    ASSERT_EQ(MapEffect::mapEffects.size(), 1);
    int steps = 0;
    // This updates whatever stands first in the list, so an effect left behind by the dart would
    // count toward the steps too.
    while (!MapEffect::mapEffects.isEmpty() && steps < 20) {
        MapEffect::mapEffects.elementAt(0)->update();
        ++steps;
    }
    EXPECT_LE(steps, 10);
    EXPECT_TRUE(MapEffect::mapEffects.isEmpty());
    EXPECT_EQ(target->hp, 70);
}

TEST_F(DartTest, AMonsterDartGivesUpAfterSixtyStepsOrSixHundredOnMapZero) {
    GameScreen::dartTemplates[0]->stepsPerTick = 1;
    for (const auto& [mapId, limit] : {std::pair{5, 60}, std::pair{0, 600}}) {
        SCOPED_TRACE(mapId);
        TileMap::mapId = mapId;
        const CharacterPtr target = characterAt(5, 1000000, 200);
        // Effects left from the previous round would otherwise take index 0, where the new dart is
        // expected.
        MapEffect::mapEffects.removeAllElements();
        DartEffect::launchDartEffect(0, 190, false, 30, 0, target, 0);
        const MapEffectPtr dart = MapEffect::mapEffects.elementAt(0);
        // The dart is still listed after exactly limit updates; the next one, the 61st or 601st,
        // removes it. The target at x 1000000 is too far to be reached first, yet giving up still
        // costs it the 30 hp.
        for (int i = 0; i < limit; ++i) dart->update();
        EXPECT_GE(MapEffect::mapEffects.indexOf(dart), 0);
        dart->update();
        // The dart leaves; the hit's image effect takes the list.
        EXPECT_LT(MapEffect::mapEffects.indexOf(dart), 0);
        EXPECT_EQ(target->hp, 70);
    }
}

TEST_F(DartTest, TheEffectOnlyLossShowsNoDamage) {
    GameScreen::dartTemplates[0]->stepsPerTick = 1;
    const CharacterPtr target = characterAt(5, 5, 200);
    // The same 30 is passed as in the tests above, but this marker in the next argument leaves hp
    // at 100.
    DartEffect::launchDartEffect(0, 190, false, 30, DartEffect::MP_LOSS_EFFECT_ONLY, target, 0);
    const MapEffectPtr dart = MapEffect::mapEffects.elementAt(0);
    dart->update();
    EXPECT_LT(MapEffect::mapEffects.indexOf(dart), 0);
    EXPECT_EQ(target->hp, 100);
}

TEST_F(DartTest, ADartTemplateOutsideTheTableIsAFault) {
    me->focusMonster = monsterAt(7, 600, 210);
    // The constructor itself throws, so a bad template index never gets as far as an update.
    EXPECT_THROW(CharacterDart(me, 3, nullptr, 0, 0), Fault);
}

}  // namespace
}  // namespace rpg

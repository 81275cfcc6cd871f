/*
 * Drives a character through the use of a skill and compares what it leaves behind: mana, last use
 * time, paint, hit entries and the requests collected in sent. useSkill checks and pays for the
 * use and sets the paint, updateSkillAnimation then carries out the hit with its attack request,
 * and updateHitEffects plays the reaction and places the spark. Charges, regeneration and the
 * guard stance run on through update calls of their own. Time comes from a clock that the tests
 * move by hand, so limits can be checked to the millisecond, while other limits are counted in
 * update calls. GameScreen, TileMap and GameMath hold static state, so several tests set the part
 * they depend on first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "text/UiText.h"

#include <map>

#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/DartTemplate.h"
#include "fx/ImageEffectTemplate.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/CharacterDart.h"
#include "model/CombatTestSupport.h"
#include "model/SkillHitEffect.h"
#include "model/SkillProjectile.h"
#include "core/GameMath.h"

namespace rpg {
namespace {

using SentRequest = test::WireRequest;

class SkillUseTest : public test::CombatTest {};

TEST_F(SkillUseTest, OneMillisecondBeforeTheCooldownEndsTheUseOnlyWaits) {
    // giveSkill takes the template id, the type, the mana cost and the cooldown in ms, with an
    // optional mana kind after them: here 10 mana and 1000 ms.
    const SkillPtr skill = giveSkill(1, 1, 10, 1000);
    // 999 of the 1000 ms have passed, so the use is refused with 1 ms left; the refusal must leave
    // mana, action count and last use time as they were and only set the warning.
    skill->lastUseMs = SystemUtil::currentTimeMillis() - 999;
    const int64_t lastUse = skill->lastUseMs;
    me->focusMonster = monsterAt(7, 60, 24);
    me->actionCount = 5;

    me->useSkill(GameScreen::skillPaints[50], false);
    EXPECT_TRUE(skill->cooldownWarned);
    EXPECT_EQ(me->mp, 100);
    EXPECT_EQ(me->actionCount, 5);
    EXPECT_EQ(skill->lastUseMs, lastUse);
    EXPECT_EQ(me->skillPaint, nullptr);
    // With no paint set, the animation update has no step to play and must not send the attack
    // either.
    me->updateSkillAnimation();
    EXPECT_TRUE(sent.empty());

    // The limit is inclusive: at exactly 1000 ms the use goes through, pays 10 mana (100 to 90)
    // and one action (5 to 4), and stamps the current time.
    clock().advance(1);
    me->useSkill(GameScreen::skillPaints[50], false);
    EXPECT_EQ(me->mp, 90);
    EXPECT_EQ(me->actionCount, 4);
    EXPECT_EQ(skill->lastUseMs, SystemUtil::currentTimeMillis());
    EXPECT_EQ(me->skillPaint, GameScreen::skillPaints[50]);
}

TEST_F(SkillUseTest, TheAttackOnAMonsterGoesOutOncePerUseWithItsIdAndTheDirection) {
    giveSkill(1);
    me->direction = -1;
    me->focusMonster = monsterAt(7, 60, 24);
    me->useSkill(GameScreen::skillPaints[50], false);
    // useSkill only starts the animation; the request belongs to the step that lands the hit, so
    // nothing may be sent yet.
    EXPECT_TRUE(sent.empty());

    // The single step is the last one: the hit lands while the step shows, once however
    // many ticks it shows.
    me->updateSkillAnimation();
    me->updateSkillAnimation();
    ASSERT_EQ(sent, (std::vector<SentRequest>{{54, {7, -1}}}));
    ASSERT_EQ(me->hitEffects.size(), 1u);
    EXPECT_EQ(me->hitEffects[0]->targetMonster, me->focusMonster);

    // Painted past its end, the animation ends; the next use sends again.
    me->skillStep = 1;
    // This update finds the step index beyond the single step and clears the paint, which makes
    // room for a second use.
    me->updateSkillAnimation();
    EXPECT_EQ(me->skillPaint, nullptr);
    // Time has to pass between the two uses, because a use inside the cooldown only waits and
    // would send no second 54.
    clock().advance(1000);
    me->useSkill(GameScreen::skillPaints[50], false);
    me->updateSkillAnimation();
    EXPECT_EQ(commands(), (std::vector<int8_t>{54, 54}));
}

TEST_F(SkillUseTest, TheAttackOnACharacterCarriesItsIntIdAndAPetItsMarker) {
    giveSkill(1);
    const CharacterPtr other = characterAt(70000, 60, 24);
    // Different teams make the other character a valid target; with both teams at 0 and no
    // partnership the attack is refused, as the next test but one step shows.
    other->team = 3;
    me->team = 5;
    me->focusCharacter = other;
    me->useSkill(GameScreen::skillPaints[50], false);
    me->updateSkillAnimation();
    ASSERT_EQ(sent.size(), 1u);
    // The id goes out as four bytes, high byte first: 70000 = 1 * 65536 + 17 * 256 + 112, hence 0,
    // 1, 17, 112. The direction follows.
    EXPECT_EQ(sent[0], (SentRequest{-60, {0, 1, 17, 112, 1}}));

    sent.clear();
    // The focused character is dropped so that the pet is the one target left.
    me->focusCharacter.reset();
    const MonsterPtr pet = monsterAt(300, 60, 24);
    pet->isPet = true;
    me->focusMonster = pet;
    clock().advance(1000);
    me->useSkill(GameScreen::skillPaints[50], false);
    me->updateSkillAnimation();
    // A pet puts -1 before its id and sends the id as four bytes, 300 = 1 * 256 + 44, where a
    // plain monster sends a single byte.
    EXPECT_EQ(sent, (std::vector<SentRequest>{{54, {-1, 0, 0, 1, 44, 1}}}));
}

TEST_F(SkillUseTest, ACharacterThatMayNotBeAttackedTakesNoHitAndNoRequest) {
    giveSkill(1);
    me->focusCharacter = characterAt(9, 60, 24);  // both teams 0, no partners
    me->useSkill(GameScreen::skillPaints[50], false);
    me->updateSkillAnimation();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(me->hitEffects.empty());
}

TEST_F(SkillUseTest, ASelfSkillShowsItsHitWithoutATargetAndSendsNoAttack) {
    // Type 3 is the self skill: the focused monster set below must be ignored, both as the target
    // of the hit and for the attack request.
    giveSkill(5, 3);
    me->focusMonster = monsterAt(7, 60, 24);
    // The game screen selects the skill first.
    RequestService::getInstance().selectSkill(5);
    me->useSkill(GameScreen::skillPaints[50], false);
    me->updateSkillAnimation();
    EXPECT_EQ(commands(), (std::vector<int8_t>{34}));
    ASSERT_EQ(me->hitEffects.size(), 1u);
    EXPECT_EQ(me->hitEffects[0]->targetMonster, nullptr);
    EXPECT_EQ(me->hitEffects[0]->currentImage(), 501);
}

// The templates that tell the server of their use with request -45 and the kind byte;
// some of them play no animation.
TEST_F(SkillUseTest, TheTemplatesWithAStateRequestSendItsKindAndNoAttack) {
    struct Case {
        int8_t templateId;
        std::vector<int8_t> kinds;
        bool animates;
    };
    // Each row holds the template id, the kind bytes expected after -45, and whether a paint is
    // set. Templates 19, 21 and 13 send their kind but leave skillPaint null.
    const std::vector<Case> cases = {
        {6, {0}, true}, {8, {1}, true}, {12, {8}, true}, {19, {9}, false}, {21, {10}, false}, {13, {6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.templateId));
        sent.clear();
        // State left by the previous case would change the next one: an old paint would pass for
        // an animation, and template 8 toggles, so a charge still running would be ended instead
        // of started.
        me->skillPaint.reset();
        me->regenCharging = false;
        me->guardStance = false;
        giveSkill(c.templateId, 3);
        me->focusMonster = monsterAt(7, 60, 24);
        RequestService::getInstance().selectSkill(c.templateId);
        me->useSkill(GameScreen::skillPaints[50], false);
        me->updateSkillAnimation();
        // The order matters as well: the selection request 34 comes first, then the state request;
        // an attack request 54 would make the lists differ.
        std::vector<SentRequest> expected = {{34, {0, c.templateId}}};
        for (int8_t kind : c.kinds) expected.push_back({-45, {kind}});
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(me->skillPaint != nullptr, c.animates);
    }
}

TEST_F(SkillUseTest, TheRegenerationChargeTogglesAndGivesBackEverySecond) {
    // A cooldown of 0 lets the second use, the one that switches the charge off, go through
    // without waiting. The value 10 set below gives back a tenth of each maximum per second.
    const SkillPtr skill = giveSkill(8, 3, 0, 0);
    skill->percentValue = 10;
    me->focusMonster = monsterAt(7, 60, 24);
    me->hp = 500;
    me->mp = 50;
    me->useSkill(GameScreen::skillPaints[50], false);
    EXPECT_TRUE(me->regenCharging);
    // One ms short of a second gives nothing; the next ms completes it and raises hp from 500 to
    // 600 and mp from 50 to 60.
    clock().advance(999);
    me->updateRegenCharge();
    EXPECT_EQ(me->hp, 500);
    clock().advance(1);
    me->updateRegenCharge();
    EXPECT_EQ(me->hp, 600);
    EXPECT_EQ(me->mp, 60);
    // Both still below their maxima: each gain rises over the head.
    ASSERT_LT(me->hp, me->maxHp);
    ASSERT_LT(me->mp, me->maxMp);
    // A reference, not a copy: the count further down sees the array after it has been emptied and
    // updated again.
    const auto& texts = GameScreen::floatTextStrings;
    for (const std::string& gain : {"+" + std::to_string(me->maxHp / 10) + UiText::gainSuffixA,
                                    "+" + std::to_string(me->maxMp / 10) + UiText::gainSuffixB}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), gain), texts.end()) << gain;
    }
    // At the maximum no text is added.
    GameScreen::floatTextStrings.fill(std::string());
    GameScreen::floatTextTravel.fill(-1);
    me->hp = me->maxHp;
    me->mp = me->maxMp;
    clock().advance(1000);
    me->updateRegenCharge();
    // Every slot must still be empty, so the count of empty strings equals the size of the array.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string()), int(texts.size()));
    me->useSkill(GameScreen::skillPaints[50], false);
    EXPECT_FALSE(me->regenCharging);
    // Kind 1 starts the charge, kind 2 goes out for each full second and kind 3 ends it. The
    // second 2 comes from the update at full hp and mp: the request is sent even when there is
    // nothing to gain.
    EXPECT_EQ(sent, (std::vector<SentRequest>{{-45, {1}}, {-45, {2}}, {-45, {2}}, {-45, {3}}}));
}

TEST_F(SkillUseTest, ManaKindsAndTheChecksThatEndAUseSilently) {
    giveSkill(1, 1, 0, 0, SkillTemplate::MANA_LEAVES_ONE);
    me->focusMonster = monsterAt(7, 60, 24);
    me->mp = 77;
    me->useSkill(GameScreen::skillPaints[50], false);
    // This mana kind ignores the cost of 0 and takes everything but one point: 77 becomes 1.
    EXPECT_EQ(me->mp, 1);

    giveSkill(1, 1, 10, 0, SkillTemplate::MANA_PERCENT_OF_MAX);
    me->mp = 100;
    me->maxMp = 300;
    me->useSkill(GameScreen::skillPaints[50], false);
    // The cost is read as a percentage of the maximum, not of the current mana: 10% of 300 is 30,
    // so 100 becomes 70.
    EXPECT_EQ(me->mp, 70);

    // A support skill without a focused character, a no-skill map: nothing is paid.
    giveSkill(2, 2, 10, 0);
    // The earlier uses left a paint behind; without this reset the null check could not tell a
    // refused use from an accepted one.
    me->skillPaint.reset();
    me->useSkill(GameScreen::skillPaints[50], false);
    EXPECT_EQ(me->mp, 70);
    EXPECT_EQ(me->skillPaint, nullptr);
    // Back to the attack skill that was accepted before, so that the map is what stops the use.
    giveSkill(1, 1, 10, 0);
    TileMap::noSkillMaps = {TileMap::mapId};
    me->useSkill(GameScreen::skillPaints[50], false);
    EXPECT_EQ(me->mp, 70);
    EXPECT_EQ(me->skillPaint, nullptr);
}

TEST_F(SkillUseTest, PaintRemappingsByIdAndForm) {
    giveSkill(1, 1, 0, 0);
    // Placed far from the caster, so that the jump made by paint 130 shows in the coordinates: the
    // caster ends on the target's own point, 300, 120.
    const MonsterPtr target = monsterAt(7, 300, 120);
    me->focusMonster = target;
    me->useSkill(GameScreen::skillPaints[130], false);
    EXPECT_EQ(me->skillPaint, GameScreen::skillPaints[65]);
    EXPECT_EQ(me->x, 300);
    EXPECT_EQ(me->y, 120);
    EXPECT_TRUE(me->skillTeleported);

    me->useSkill(GameScreen::skillPaints[110], false);
    EXPECT_EQ(me->skillPaint, GameScreen::skillPaints[66]);

    // From here on the form takes part in the choice: in form 1, useSkill turns paint 38 into 106
    // and setSkillPaint turns 30 into 105.
    me->form = 1;
    me->useSkill(GameScreen::skillPaints[38], false);
    EXPECT_EQ(me->skillPaint, GameScreen::skillPaints[106]);
    // setSkillPaint draws at random for some paints, so one matching result would prove little;
    // twenty in a row show that this choice is fixed.
    for (int i = 0; i < 20; ++i) {
        me->setSkillPaint(GameScreen::skillPaints[30], false);
        EXPECT_EQ(me->skillPaintPlaying, GameScreen::skillPaints[105]);
    }
}

TEST_F(SkillUseTest, RandomVariantsFollowTheirShares) {
    // A fixed seed makes the draws, and so the counts, the same on each run.
    GameMath::random.setSeed(12345);
    std::map<int32_t, int32_t> counts;
    const int32_t draws = 4000;
    for (int i = 0; i < draws; ++i) {
        me->setSkillPaint(GameScreen::skillPaints[0], false);
        counts[me->skillPaintPlaying->id] += 1;
    }
    // The size is checked before the single counts, because counts[n] would add a missing id with
    // the value 0.
    ASSERT_EQ(counts.size(), 3u);
    // Of 4000 draws, paint 0 should stay itself about 2000 times and become 1 or 2 about 1000
    // times each, with a tolerance of 200.
    EXPECT_NEAR(counts[0], draws / 2, draws / 20);
    EXPECT_NEAR(counts[1], draws / 4, draws / 20);
    EXPECT_NEAR(counts[2], draws / 4, draws / 20);

    counts.clear();
    for (int i = 0; i < draws; ++i) {
        me->setSkillPaint(GameScreen::skillPaints[6], false);
        counts[me->skillPaintPlaying->id] += 1;
    }
    ASSERT_EQ(counts.size(), 7u);
    // Paint 6 spreads over ids 0 to 6: about 800 draws for 0, 400 for each of 1 to 5 and 1200 for
    // 6, together 4000, with a tolerance of 160.
    EXPECT_NEAR(counts[0], draws * 2 / 10, draws / 25);
    for (int v = 1; v <= 5; ++v) EXPECT_NEAR(counts[v], draws / 10, draws / 25) << v;
    EXPECT_NEAR(counts[6], draws * 3 / 10, draws / 25);

    // Paint 50 has no variants and plays as itself; the second argument is what ends up in
    // skillInAir.
    me->setSkillPaint(GameScreen::skillPaints[50], true);
    EXPECT_EQ(me->skillPaintPlaying, GameScreen::skillPaints[50]);
    EXPECT_TRUE(me->skillInAir);
}

TEST_F(SkillUseTest, AnEarlyStopKeepsAChargeRunningUntilItsMinimumHold) {
    struct Case {
        int8_t templateId;
        bool held;
        int64_t minimumMs;
    };
    // The minimum hold depends on the template: 4000 ms for 10, 2000 for 11 and 3000 for 14. The
    // flag picks which charge runs, chargingHold when true and chargingRise when false.
    for (const Case& c : {Case{10, false, 4000}, Case{11, true, 2000}, Case{14, true, 3000}}) {
        SCOPED_TRACE(int(c.templateId));
        giveSkill(c.templateId);
        me->startCharge(c.held);
        EXPECT_TRUE(me->inputLocked);
        clock().advance(c.minimumMs - 1);
        // One ms before the minimum the stop must have no effect: the charge runs on and the input
        // stays locked. At the minimum itself the same call ends both.
        me->stopSkill();
        EXPECT_TRUE(c.held ? me->chargingHold : me->chargingRise);
        EXPECT_TRUE(me->inputLocked);
        clock().advance(1);
        me->stopSkill();
        EXPECT_FALSE(me->chargingHold || me->chargingRise);
        EXPECT_FALSE(me->inputLocked);
    }
}

TEST_F(SkillUseTest, TheHeldChargeReleasesItsSkillAfterTenSeconds) {
    giveSkill(11, 1, 0, 0);
    me->classIndex = 1;
    me->focusMonster = monsterAt(7, 60, 24);
    me->startCharge(true);
    EXPECT_EQ(sent, (std::vector<SentRequest>{{-45, {4}}}));
    // The limit is exclusive here, unlike the cooldown: at exactly 10000 ms the charge still
    // holds, and 1 ms later it is released and sets the skill's paint.
    clock().advance(10000);
    me->updateHeldCharge();
    EXPECT_TRUE(me->chargingHold);
    clock().advance(1);
    me->updateHeldCharge();
    EXPECT_FALSE(me->chargingHold);
    EXPECT_TRUE(me->chargeReleased);
    EXPECT_EQ(me->skillPaint, GameScreen::skillPaints[50]);
}

TEST_F(SkillUseTest, TheGuardStanceLastsFiveHundredTicks) {
    giveSkill(13, 3);
    me->focusMonster = monsterAt(7, 60, 24);
    me->useSkill(GameScreen::skillPaints[50], false);
    ASSERT_TRUE(me->guardStance);
    // Counted in update calls, not on the clock: after 499 the stance and the input lock still
    // stand, and the 500th ends both together.
    for (int i = 0; i < 499; ++i) me->update();
    EXPECT_TRUE(me->guardStance);
    EXPECT_TRUE(me->inputLocked);
    me->update();
    EXPECT_FALSE(me->guardStance);
    EXPECT_FALSE(me->inputLocked);
}

TEST_F(SkillUseTest, ADeadMonsterCancelsTheAnimationAndTheFocus) {
    giveSkill(1);
    const MonsterPtr target = monsterAt(7, 60, 24);
    me->focusMonster = target;
    me->useSkill(GameScreen::skillPaints[50], false);
    // The monster dies between the use and the hit, so the check has to sit in the animation
    // update; there it drops paint and focus before a request can go out.
    target->monsterState = Monster::DEAD;
    me->updateSkillAnimation();
    EXPECT_EQ(me->skillPaint, nullptr);
    EXPECT_EQ(me->focusMonster, nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SkillUseTest, AnotherCharactersSkillSendsNothingAndBuildsNoHitList) {
    const CharacterPtr other = characterAt(5, 100, 24);
    // The target is only 5 px to the right, which makes the caster step back from 100 to 90 while
    // still facing right.
    other->focusMonster = monsterAt(7, 105, 24);
    other->useSkill(GameScreen::skillPaints[50], false);
    other->updateSkillAnimation();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(other->hitEffects.empty());
    // Too near its target, it steps 10 px away and faces it.
    EXPECT_EQ(other->x, 90);
    EXPECT_EQ(other->direction, 1);
}

// ---------------------------------------------------------------- the projectile

class SkillProjectileTest : public test::CombatTest {
protected:
    // Places a projectile owned by the player at a chosen point and sets it as the current one.
    // Arrival shows as me->projectile turning null; the returned pointer keeps the object alive
    // beyond that, so a test can still read it.
    std::shared_ptr<SkillProjectile> shoot(int32_t x, int32_t y) {
        auto shot = std::make_shared<SkillProjectile>(me, nullptr);
        shot->x = x;
        shot->y = y;
        me->projectile = shot;
        return shot;
    }
};

TEST_F(SkillProjectileTest, ItApproachesByShareOfTheGapAndSnapsWhenNear) {
    struct Case {
        int32_t targetDx;
        int32_t expectedX;
    };
    // The monster's height 20 puts the aim point 5 px above its feet: start there.
    for (const Case& c : {Case{100, 125}, Case{-100, 50}}) {
        SCOPED_TRACE(c.targetDx);
        // The share of the gap covered in one tick differs by side: 100 px to the right moves 25
        // px, from 100 to 125, while 100 px to the left moves 50, from 100 to 50.
        me->focusMonster = monsterAt(7, 100 + c.targetDx, 205);
        const auto shot = shoot(100, 200);
        shot->update();
        EXPECT_EQ(shot->x, c.expectedX);
        EXPECT_EQ(shot->y, 200);
        EXPECT_EQ(me->projectile, shot);
    }
    // 3 px away: it snaps onto the target and arrives in the same tick.
    me->focusMonster = monsterAt(7, 103, 205);
    shoot(100, 200)->update();
    EXPECT_EQ(me->projectile, nullptr);
}

TEST_F(SkillProjectileTest, ItArrivesInTheTargetBoxOrAtTheEndOfItsLifeAndFinishesTheHit) {
    giveSkill(1);
    me->focusMonster = monsterAt(7, 1000, 205);
    // No useSkill runs here, so the paint that the arriving hit works from is set by hand.
    me->skillPaintPlaying = GameScreen::skillPaints[50];
    const auto shot = shoot(0, 200);
    // The target is too far to be reached, so the life decides: the projectile survives nine
    // updates, and the tenth ends it and sends the attack.
    for (int i = 0; i < 9; ++i) shot->update();
    EXPECT_EQ(me->projectile, shot);
    shot->update();
    EXPECT_EQ(me->projectile, nullptr);
    EXPECT_EQ(commands(), (std::vector<int8_t>{54}));
    EXPECT_EQ(shot->x, 0);
}

TEST_F(SkillProjectileTest, WithoutAFocusItArrivesAtOnce) {
    giveSkill(1);
    me->skillPaintPlaying = GameScreen::skillPaints[50];
    const auto shot = shoot(0, 200);
    shot->update();
    EXPECT_EQ(me->projectile, nullptr);
    // No target: the hit list is empty and nothing goes out.
    EXPECT_TRUE(me->hitEffects.empty());
}

TEST_F(SkillProjectileTest, SectorsOfAngles) {
    struct Case {
        int32_t angle;
        int32_t sector;
        int32_t image;
        int32_t transform;
    };
    // 16 is the first angle of sector 1, and angles from 350 wrap round to sector 0. The quarter
    // turns 0, 90, 180 and 270 fall in sectors 0, 4, 8 and 12; they share image 0 and differ only
    // in the transform.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{15, 0, 0, 0}, Case{16, 1, 1, 0}, Case{90, 4, 0, 6},
                          Case{180, 8, 0, 2}, Case{270, 12, 0, 5}, Case{350, 0, 0, 0}, Case{359, 0, 0, 0}}) {
        SCOPED_TRACE(c.angle);
        const int32_t s = SkillProjectile::sectorOf(c.angle);
        EXPECT_EQ(s, c.sector);
        EXPECT_EQ(SkillProjectile::sectorImage[size_t(s)], c.image);
        EXPECT_EQ(SkillProjectile::sectorTransform[size_t(s)], c.transform);
    }
}

// ---------------------------------------------------------------- the hit list

TEST_F(SkillUseTest, HitEffectsShowTheReactionOnceAndEndAfterTheirFrames) {
    auto onCharacter = std::make_shared<SkillHitEffect>();
    onCharacter->effectTemplate = GameScreen::imageEffectTemplates[0];
    // The entries point at their targets without keeping them; the map keeps them.
    const CharacterPtr hurt = characterAt(4, 10, 10), negative = characterAt(-3, 10, 10);
    const MonsterPtr monster = monsterAt(7, 50, 50);
    onCharacter->targetCharacter = hurt;
    auto onNegative = std::make_shared<SkillHitEffect>();
    onNegative->effectTemplate = GameScreen::imageEffectTemplates[0];
    onNegative->targetCharacter = negative;
    auto onMonster = std::make_shared<SkillHitEffect>();
    onMonster->effectTemplate = GameScreen::imageEffectTemplates[0];
    onMonster->targetMonster = monster;
    me->hitEffects = {onMonster, onCharacter, onNegative};

    me->updateHitEffects();
    EXPECT_EQ(onCharacter->targetCharacter->hurtTicks, 6);
    EXPECT_TRUE(onCharacter->targetCharacter->shaking);
    // A character with a negative id takes no hurt reaction, yet its entry still counts as
    // applied.
    EXPECT_EQ(onNegative->targetCharacter->hurtTicks, 0);
    EXPECT_TRUE(onNegative->applied);
    EXPECT_EQ(onMonster->targetMonster->lastHitter, me);
    EXPECT_EQ(onMonster->currentImage(), 502);

    // Set back to 0 by hand, so that a reaction applied a second time would show up as a new
    // value.
    onCharacter->targetCharacter->hurtTicks = 0;
    me->updateHitEffects();
    EXPECT_EQ(onCharacter->targetCharacter->hurtTicks, 0);
    me->updateHitEffects();
    // A finished entry leaves a null in its slot instead of being removed, so code that walks
    // hitEffects has to check each pointer.
    EXPECT_EQ(me->hitEffects[0], nullptr);
    EXPECT_EQ(me->hitEffects[1], nullptr);
}

TEST_F(SkillUseTest, AHitPlacesASparkAtTheMiddleOfItsTargetAndABossAtItsOwnPoint) {
    struct Case {
        const char* kind;
        MonsterPtr target;
        int32_t sparkY;
        int32_t lift;
    };
    // Built like the first form below and then switched, so the form is the one difference between
    // the two rows.
    auto second = std::make_shared<BossMonster70>(0, 80, 300, 70, 100, 100, 9);
    second->altForm = true;
    // The columns are the expected spark height and the boss lift. In most rows the spark sits
    // exactly the lift above y 300, but the second form of 70 has its spark 20 px up while
    // bossLift still returns 60, and a plain monster has lift 0 and uses half its height of 20.
    const Case cases[] = {
        {"plain", monsterAt(7, 100, 300), 300 - 10, 0},
        {"70 first form", std::make_shared<BossMonster70>(0, 80, 300, 70, 100, 100, 9), 300 - 60, 60},
        {"70 second form", second, 300 - 20, 60},
        {"71", std::make_shared<BossMonster71>(0, 80, 300, 71, 100, 100, 0), 300 - 40, 40},
        {"72", std::make_shared<BossMonster72>(0, 80, 300, 72, 100, 100, 0), 300 - 50, 50},
    };
    me->direction = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // -1 marks both slots as free, so each case finds its spark in slot 0 with age 0.
        GameScreen::sparkAge = {-1, -1};
        auto entry = std::make_shared<SkillHitEffect>();
        entry->effectTemplate = GameScreen::imageEffectTemplates[0];
        entry->targetMonster = c.target;
        me->hitEffects = {entry};
        me->updateHitEffects();
        EXPECT_EQ(GameScreen::sparkAge[0], 0);
        EXPECT_EQ(GameScreen::sparkX[0], 100);
        EXPECT_EQ(GameScreen::sparkY[0], c.sparkY);
        EXPECT_EQ(GameScreen::sparkDirection[0], -1);
        EXPECT_EQ(SkillHitEffect::bossLift(c.target), c.lift);
    }

    // A character's spark sits half its height above its feet, facing the caster's way.
    GameScreen::sparkAge = {-1, -1};
    auto entry = std::make_shared<SkillHitEffect>();
    entry->effectTemplate = GameScreen::imageEffectTemplates[0];
    // The negative id rules out the hurt reaction but not the spark: 200 - 30 / 2 = 185.
    const CharacterPtr target = characterAt(-3, 40, 200);
    entry->targetCharacter = target;
    entry->targetCharacter->height = 30;
    me->hitEffects = {entry};
    me->updateHitEffects();
    EXPECT_EQ(GameScreen::sparkX[0], 40);
    EXPECT_EQ(GameScreen::sparkY[0], 185);
}

TEST_F(SkillUseTest, ADartAtTheTallFormOfTheBossOfTemplateSeventyIsAimedHigh) {
    auto t = std::make_shared<DartTemplate>();
    t->speed = 2048;
    t->stepsPerTick = 1;
    GameScreen::dartTemplates = {t};
    // Makes the single standing step launch a dart; with DART_BASE itself as the value, the one
    // template put in dartTemplates is used. The paint is shared, so the change holds for both
    // passes.
    GameScreen::skillPaints[50]->standingSteps[0].projectile = SkillPaintStep::DART_BASE;
    me->x = 100;
    me->y = 300;
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt);
        giveSkill(1);
        auto boss = std::make_shared<BossMonster70>(0, 280, 300, 70, 100, 100, 9);
        boss->altForm = alt;
        me->focusMonster = boss;
        // Paint and dart from the first pass are cleared and the clock moved on, so that the
        // second pass has to launch a dart of its own.
        me->skillPaint.reset();
        me->dart.reset();
        clock().advance(1000);
        me->useSkill(GameScreen::skillPaints[50], false);
        me->updateSkillAnimation();
        ASSERT_NE(me->dart, nullptr);
        // The second form stands low enough to be aimed at straight.
        EXPECT_EQ(me->dart->motion.y, alt ? 300 : 300 - 20);
    }
}

}  // namespace
}  // namespace rpg

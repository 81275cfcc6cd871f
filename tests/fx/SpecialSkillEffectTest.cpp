/*
 * Checks the animated skill effects: frame strips, the four effect layers, particle movement, and
 * the courses of the vortex, banner, beam, volley and sparks. An effect loads its strips on
 * construction, joins a layer through SpecialEffectLayer::add, and advances when updateAll runs,
 * until it is finished and leaves the layer. Time comes from a virtual clock that tick copies into
 * GameCanvas::tickTime, so durations can be checked to the tick. The last test follows the strips
 * from the image cache, with the packaged ones as fallback and a request to the server.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "fx/FrameImage.h"
#include "fx/FxAssets.h"
#include "fx/SpecialSkillEffect.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "core/GameMath.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class SpecialSkillEffectTest : public test::RecordingTest {
protected:
    // The canvas clock is set to the virtual clock first, so an effect created before the first
    // tick gets a start time that later ticks can be measured from.
    void SetUp() override {
        test::RecordingTest::SetUp();
        GameCanvas::tickCount = 0;
        GameCanvas::tickTime = SystemUtil::currentTimeMillis();
    }
    // One game tick of the effects on the virtual clock: 33 ms pass and the canvas clock follows.
    void tick() {
        clock().advance(33);
        ++GameCanvas::tickCount;
        GameCanvas::tickTime = SystemUtil::currentTimeMillis();
        SpecialEffectLayer::updateAll();
    }
    // Puts an effect of level 0 at 200, 150 into the given layer. The returned pointer keeps it
    // alive after it has left the layer, so a test can still read its final state.
    static SpecialSkillEffectPtr at(int32_t kind, int32_t variant, int32_t layer, int32_t duration,
                                    const std::vector<EffectParticlePtr>& targets = {}) {
        auto e = std::make_shared<SpecialSkillEffect>(kind, variant, 0, 200, 150, layer, 0, duration, targets);
        SpecialEffectLayer::add(e);
        return e;
    }
    // Counts what the layer holds, including effects that other effects have added themselves.
    static size_t live(int32_t layer) { return SpecialEffectLayer::layers[size_t(layer)].size(); }
};

TEST_F(SpecialSkillEffectTest, AFrameBeyondEitherEndShowsTheLastFrameAndFrameCountsFollowTheHeight) {
    const FrameImage strip(Image::createImage(10, 40), 10, 10);
    ASSERT_EQ(strip.frameCount, 4);
    // 40 rows cut into frames of 10 make frames 0 to 3, so both 7 and -1 fall on frame 3, at 3 *
    // 10 = 30.
    EXPECT_EQ(strip.frameOffset(7), 30);
    EXPECT_EQ(strip.frameOffset(-1), 30);
    EXPECT_EQ(strip.frameOffset(2), 20);
    // A frame height of 0 counts as one frame instead of dividing by zero. With 100 the division
    // rounds down, 250 / 100 = 2, and the last 50 rows belong to no frame.
    EXPECT_EQ(FrameImage(Image::createImage(5, 250), 5, 0).frameCount, 1);
    EXPECT_EQ(FrameImage(Image::createImage(5, 250), 5, 100).frameCount, 2);
    const FrameImage none(nullptr, 5, 10);
    EXPECT_EQ(none.frameWidth + none.frameHeight + none.frameCount, 0);
    // An effect image that is not packaged is an empty strip; the table's empty entry too.
    const FrameImage missing(-1);
    EXPECT_FALSE(missing.image);
    EXPECT_EQ(FrameImage::EFFECT_IMAGE_TABLE[20].height / FrameImage::EFFECT_IMAGE_TABLE[20].frames, 150);
    EXPECT_EQ(FrameImage::loadEffectImage(-3), nullptr);

    renderer.clear();
    // Frame 9 does not exist, but the draw still happens with the last frame rather than being
    // dropped.
    strip.drawFrame(*g, 9, 0, 0, CanvasGraphics::TRANS_NONE, 0);
    EXPECT_EQ(renderer.draws().size(), 1u);
}

TEST_F(SpecialSkillEffectTest, LayerNumbersOutsideZeroToTwoGoToLayerThree) {
    // 0, 1 and 2 keep their own layer, while 3, 5 and -1 all land in layer 3, which therefore
    // holds three.
    for (const int32_t n : {0, 1, 2, 3, 5, -1}) at(0, -1, n, -1);
    EXPECT_EQ(live(0), 1u);
    EXPECT_EQ(live(1), 1u);
    EXPECT_EQ(live(2), 1u);
    EXPECT_EQ(live(3), 3u);
    SpecialEffectLayer::clearAll();
    for (int32_t l = 0; l < 4; ++l) EXPECT_EQ(live(l), 0u);
}

TEST_F(SpecialSkillEffectTest, AnEffectWhoseUpdateFaultsLeavesAloneAndTheNextStillRun) {
    const auto first = at(0, -1, 1, -1);
    // Kind 16 of a variant without a strip faults in its update.
    const auto faulty = at(16, 5, 1, -1);
    // This one stands behind the faulty effect. Its age of 1 after the tick shows that the removal
    // neither ended the pass nor skipped it.
    const auto last = at(0, -1, 1, -1);
    ASSERT_FALSE(faulty->finished);
    tick();
    EXPECT_TRUE(faulty->finished);
    EXPECT_EQ(live(1), 2u);
    EXPECT_EQ(first->age, 1);
    EXPECT_EQ(last->age, 1);
}

TEST_F(SpecialSkillEffectTest, VelocityAndTheSnapOfMoveToward) {
    struct Case {
        int32_t dx, dy, speed, vx, vy;
    };
    // The longer way is split into steps of the given speed: 100 / 10 = 10 steps. The short side
    // would be 3 / 10 = 0 and is raised to 1, with its sign kept, so the particle still drifts
    // sideways. Speed 0, or a way shorter than one step, counts as a single step and gives the
    // full distance.
    for (const Case c : {Case{3, 100, 10, 1, 10}, Case{0, 0, 10, 0, 0}, Case{-3, 100, 10, -1, 10},
                         Case{50, 0, 0, 50, 0}, Case{1, 1, 10, 1, 1}}) {
        EffectParticle p;
        p.stepSpeed = c.speed;
        p.setVelocityTo(c.dx, c.dy);
        EXPECT_EQ(p.velocityX, c.vx) << c.dx << "," << c.dy;
        EXPECT_EQ(p.velocityY, c.vy) << c.dx << "," << c.dy;
    }
    EffectParticle p;
    p.x = 10;
    p.velocityX = 5;
    // The goal is 1 away and the step is 5, so the particle lands on 11 and stops there instead of
    // running on to 15.
    p.moveToward(11, 0);
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.velocityX, 0);
    // The number falls by one per 15 degrees from 12: 90 / 15 = 6 gives 12 - 6 = 6, and 16 gives
    // 11. Just below a full turn, 350 counts as 12 like 0.
    EXPECT_EQ(EffectParticle::directionOfAngle(0), 12);
    EXPECT_EQ(EffectParticle::directionOfAngle(350), 12);
    EXPECT_EQ(EffectParticle::directionOfAngle(90), 6);
    EXPECT_EQ(EffectParticle::directionOfAngle(16), 11);
}

TEST_F(SpecialSkillEffectTest, TheVortexWithoutTargetsRunsItsWholeCourse) {
    const auto e = at(26, 0, 1, 6000);
    // No target was passed, yet the count is 1, so the vortex still has one place to run its
    // course with.
    ASSERT_EQ(e->targetCount, 1);
    // The opening and the mark: kind 16 at the cast point.
    EXPECT_EQ(live(1), 2u);
    std::vector<int32_t> entered{0};
    std::vector<int32_t> ticks{0};
    int32_t t = 1;
    // 400 ticks are 13200 ms, more than twice the duration, so a vortex that never ends fails the
    // test rather than hanging it.
    for (; t <= 400 && !e->finished; ++t) {
        tick();
        // Notes each new state with the tick in which it began, so entered and ticks share their
        // indexes.
        if (e->state != entered.back()) {
            entered.push_back(e->state);
            ticks.push_back(t);
        }
    }
    EXPECT_EQ(entered, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // 14 ticks of opening, then 91 of spiral.
    EXPECT_EQ(ticks[1], 105);
    EXPECT_LT(ticks[2], ticks[3]);
    // The closing loop runs until the duration has passed.
    EXPECT_TRUE(e->finished);
    // After the loop t is one past the finishing tick, so t - 2 is the tick before it. With 6000
    // ms that is tick 181 at 5973 ms, and the effect ends in tick 182 at 6006 ms.
    EXPECT_LT((t - 2) * 33, 6000);
    EXPECT_GE(GameCanvas::tickTime - e->startTime, 6000);
}

TEST_F(SpecialSkillEffectTest, TheVortexHoldsThreeTargets120DegreesApartAndReleasesThem) {
    std::vector<EffectParticlePtr> targets;
    for (const int32_t id : {7, 8, 9}) {
        auto m = std::make_shared<Monster>();
        m->monsterId = id;
        // The vortex knows its targets by id, so the monsters have to be in GameScreen's list to
        // be found and held.
        GameScreen::monsters.addElement(m);
        auto t = std::make_shared<EffectParticle>();
        t->targetId = id;
        targets.push_back(t);
    }
    // A fourth target has left the map: it is skipped.
    auto gone = std::make_shared<EffectParticle>();
    gone->targetId = 99;
    targets.push_back(gone);
    const auto e = at(26, 1, 1, 4000, targets);
    // The step is 360 divided by the targets passed in, including the one that cannot be found:
    // 360 / 4 = 90.
    EXPECT_EQ(e->angleStep, 90);
    targets.pop_back();
    // The first vortex is removed before the second is made, so it cannot move the same monsters.
    SpecialEffectLayer::clearAll();
    const auto v = at(26, 1, 1, 4000, targets);
    ASSERT_EQ(v->angleStep, 120);
    // The opening takes 14 ticks, which makes tick 15 the first of the spiral.
    for (int32_t t = 0; t < 15; ++t) tick();
    // The first spiral tick: spin 3, so the first target sits at 25 - 3 = 22 degrees.
    EXPECT_EQ(v->radius, 89);
    // Each further target lies 120 degrees back: 22 - 120 + 360 = 262, and 262 - 120 = 142.
    const int32_t angles[3] = {22, 262, 142};
    for (size_t i = 0; i < 3; ++i) {
        const int32_t a = angles[i];
        // Sine and cosine are integers scaled by 1024. The size is computed without its sign and
        // the direction added afterwards, so the division rounds towards the centre on both sides.
        const int32_t dx = std::abs(89 * GameMath::cos(a) / 1024), dy = std::abs(89 * GameMath::sin(a) / 1024);
        // The cosine is negative between 90 and 270 degrees, which puts the point left of the
        // centre. On the screen y grows downwards, so angles below 180 subtract dy.
        const int32_t ex = a < 90 ? v->x + dx : a < 270 ? v->x - dx : v->x + dx;
        const int32_t ey = a < 180 ? v->y - dy : v->y + dy;
        EXPECT_EQ(v->ringX[i], ex) << i;
        EXPECT_EQ(v->ringY[i], ey) << i;
        const MonsterPtr m = GameScreen::findMonster(7 + int32_t(i));
        EXPECT_TRUE(m->heldByEffect);
        EXPECT_EQ(m->heldX, ex);
        EXPECT_EQ(m->heldY, ey);
    }
    while (v->state == 0) tick();
    // The monsters are hidden once the spiral state is left, and both marks are taken back when
    // the vortex has finished.
    EXPECT_TRUE(GameScreen::findMonster(7)->hidden);
    while (!v->finished) tick();
    EXPECT_FALSE(GameScreen::findMonster(8)->heldByEffect);
    EXPECT_FALSE(GameScreen::findMonster(8)->hidden);
}

TEST_F(SpecialSkillEffectTest, ABannerStartsItsChainedKindOnlyWhenItHasOne) {
    GameCanvas::screenWidth = 400;
    GameCanvas::screenHeight = 300;
    at(0, -1, 0, -1);
    // Variant -1 names no following kind, so the layer still holds the banner alone after 30
    // ticks.
    for (int32_t t = 0; t < 30; ++t) tick();
    EXPECT_EQ(live(0), 1u);
    SpecialEffectLayer::clearAll();
    // For this banner the variant is the kind to start next, here 16.
    const auto banner = at(1, 16, 0, -1);
    // The loop stops as soon as the second effect appears, so its position is read before it has
    // had many updates.
    for (int32_t t = 0; t < 30 && live(0) == 1; ++t) tick();
    ASSERT_EQ(live(0), 2u);
    const auto chained = SpecialEffectLayer::layers[0][1];
    EXPECT_EQ(chained->kind, 16);
    EXPECT_EQ(chained->x, 200);
    // The chained effect begins at or above the height where the banner stops.
    EXPECT_LE(chained->y, banner->stopY);
    for (int32_t t = 0; t < 120; ++t) tick();
    EXPECT_TRUE(banner->finished);
}

TEST_F(SpecialSkillEffectTest, TheBeamGrowsOnlyToItsTarget) {
    auto caster = std::make_shared<Character>();
    caster->x = 100;
    caster->y = 100;
    auto point = std::make_shared<EffectParticle>();
    point->x = 115;
    point->y = 100;
    // This constructor takes a caster and an aimed point in place of a position and a target list.
    auto beam = std::make_shared<SpecialSkillEffect>(24, 0, 1, caster, point, 1, 500, 0);
    SpecialEffectLayer::add(beam);
    // The point is 115 - 100 = 15 away from the caster. Both spin and, after one tick, extentX
    // hold that distance, so the beam does not reach past its target.
    EXPECT_EQ(beam->spin, 15);
    tick();
    EXPECT_EQ(beam->extentX, 15);
    EXPECT_EQ(beam->x, 110);
    // The duration of 500 ms takes 16 ticks; 60 leaves room for the closing part and still bounds
    // the loop.
    for (int32_t t = 0; t < 60 && !beam->finished; ++t) tick();
    EXPECT_TRUE(beam->finished);
    EXPECT_TRUE(beam->latched);
    // Without an aimed point it ends at once.
    EXPECT_TRUE(SpecialSkillEffect(24, 0, 1, caster, nullptr, 1, 500, 0).finished);
}

TEST_F(SpecialSkillEffectTest, TheVolleyLaunchesFifteenShots100MsApart) {
    auto caster = std::make_shared<Character>();
    caster->x = 100;
    caster->y = 100;
    auto point = std::make_shared<EffectParticle>();
    point->x = 300;
    point->y = 100;
    auto volley = std::make_shared<SpecialSkillEffect>(25, 0, 1, caster, point, 1, 1500, 0);
    SpecialEffectLayer::add(volley);
    // The duration is shared among the shots: 1500 / 15 = 100 ms.
    ASSERT_EQ(volley->interval, 100);
    ASSERT_EQ(volley->particles.size(), 15u);
    // -1 marks a shot not launched yet, so the loop below records only the first tick in which it
    // is seen in flight.
    std::vector<int64_t> launchedAt(15, -1);
    for (int32_t t = 0; t < 200 && !volley->finished; ++t) {
        tick();
        for (size_t i = 0; i < 15; ++i)
            if (launchedAt[i] < 0 && volley->particles[i]->launched)
                launchedAt[i] = GameCanvas::tickTime - volley->startTime;
    }
    EXPECT_TRUE(volley->finished);
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_GE(launchedAt[i], int64_t(i) * 100) << i;
        // A shot leaves in the first tick at or after its due time, at most one tick of 33 ms
        // late. Shot 1 is due at 100 ms; the ticks fall at 99 and 132, so it is seen at 132.
        EXPECT_LE(launchedAt[i], int64_t(i) * 100 + 33) << i;
    }
    // The last shot's recoil pushed the caster back against its facing.
    EXPECT_LT(caster->x, 100);
}

TEST_F(SpecialSkillEffectTest, SparksWithoutADurationShowOneBurst) {
    const auto sparks = at(9, 0, 1, -1);
    EXPECT_EQ(sparks->sparks.size(), 8u);
    const int32_t lifetime = sparks->lifetime;
    // Runs lifetime - 1 ticks, which must leave the burst alive; the single tick after the loop
    // ends it and empties its sparks.
    for (int32_t t = 1; t < lifetime; ++t) tick();
    EXPECT_FALSE(sparks->finished);
    tick();
    EXPECT_TRUE(sparks->finished);
    EXPECT_TRUE(sparks->sparks.empty());
    // A palette outside the three ends the effect at once.
    EXPECT_TRUE(at(9, 3, 1, -1)->finished);
}

TEST_F(SpecialSkillEffectTest, TheServedStripsOfTheDemoLevelAreDrawnAndAMissingOneFallsBack) {
    CanvasGraphics::zoom = 2;
    std::vector<std::string> asked;
    RequestService::setSink([&](const Message& m) {
        // Only command 66 is of interest here. Its body begins with the name of the wanted strip,
        // and the names are kept in the order asked.
        if (m.command != 66) return;
        MessageReader reader(m.getData().value_or(ByteArray{}));
        asked.push_back(reader.readUTF());
    });
    const int32_t level = FxAssets::DEMO_SPECIAL_LEVEL;
    std::map<std::string, ImagePtr> served;
    for (int32_t g = 0; g < FxAssets::SPECIAL_GROUPS; ++g) {
        const int32_t group = FxAssets::FIRST_SPECIAL_GROUP + g;
        for (int32_t index = 0; index < FxAssets::SPECIAL_STRIP_COUNTS[g]; ++index) {
            const ImagePtr image = test::serveSpecialStrip(group, level, index);
            ASSERT_NE(image, nullptr) << FxAssets::specialStripName(group, level, index);
            // Kept by name so that the checks below can tell by pointer that an effect uses this
            // very image and not an equal copy.
            served[FxAssets::specialStripName(group, level, index)] = image;
        }
    }
    // Every kind of the beam, the volley and the vortex with the strips it loads: each is
    // the served image, cut into the frames of the built-in strip it stands in for.
    struct Case {
        // The indexes stand in the order in which the effect holds its strips. The vortex, for
        // example, has its variant's own strip first and the common strip 3 second.
        int32_t kind, variant, group;
        std::vector<int32_t> indexes;
    };
    const Case cases[] = {
        {18, 0, 24, {0}},    {18, 1, 24, {0}},        {21, 0, 24, {1}},          {24, 0, 24, {2, 3, 4}},
        {19, 0, 25, {0}},    {22, 0, 25, {1}},        {17, 0, 25, {2}},          {25, 0, 25, {3, 4, 5, 6}},
        {20, 0, 26, {0}},    {23, 0, 26, {1}},        {16, 1, 26, {2}},          {16, 0, 26, {7}},
        {26, 0, 26, {4, 3}}, {26, 1, 26, {5, 3}},     {26, 2, 26, {6, 3}},
    };
    for (const Case& c : cases) {
        // The effect is built but never added to a layer, as the strips are already loaded by the
        // constructor.
        const SpecialSkillEffect e(c.kind, c.variant, level, 200, 150, 1, 0, -1, {});
        // This has to stop the test on a mismatch, because the loop below indexes the strips by
        // the expected count.
        ASSERT_EQ(e.strips.size(), c.indexes.size()) << c.kind;
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            const std::string name = FxAssets::specialStripName(c.group, level, c.indexes[i]);
            // The frame layout comes from the built-in strip the served one replaces, so a served
            // image is cut by that table and needs no layout of its own.
            const auto& size = FxAssets::EFFECT_STRIP_SIZES[FxAssets::specialStripBuiltIn(c.group, c.indexes[i])];
            ASSERT_NE(e.strips[i], nullptr) << name;
            EXPECT_EQ(e.strips[i]->image, served[name]) << name;
            EXPECT_EQ(e.strips[i]->frameWidth, size.width) << name;
            EXPECT_EQ(e.strips[i]->frameCount, size.frames) << name;
            EXPECT_EQ(e.strips[i]->frameHeight, size.height / size.frames) << name;
        }
    }
    EXPECT_TRUE(asked.empty()) << "nothing the cache holds is asked for again";

    // A level the server has sent nothing for: the packaged strip is drawn, and the server is
    // asked for the strip by name.
    const SpecialSkillEffect beam(24, 0, level + 1, 200, 150, 1, 0, -1, {});
    ASSERT_EQ(beam.strips.size(), 3u);
    // Built-in strip 12 is the fallback for index 3, which is the second strip of the beam.
    const FrameImage body(12);
    ASSERT_NE(beam.strips[1]->image, nullptr);
    EXPECT_EQ(beam.strips[1]->frameHeight, body.frameHeight);
    EXPECT_EQ(beam.strips[1]->frameCount, body.frameCount);
    // The strips served for the neighbouring level must not be borrowed for this one.
    for (const auto& [name, image] : served) EXPECT_NE(beam.strips[1]->image, image);
    EXPECT_EQ(asked, (std::vector<std::string>{FxAssets::specialStripName(24, level + 1, 2),
                                               FxAssets::specialStripName(24, level + 1, 3),
                                               FxAssets::specialStripName(24, level + 1, 4)}));
    // Once it has come, the next beam of that level draws it.
    const ImagePtr later = test::serveSpecialStrip(24, level, 3);
    // The picture is filed under the next level's name, though it was served for the demo level,
    // so the look-up can succeed for index 3 while 2 and 4 stay missing.
    ImageCache::putImage(FxAssets::specialStripName(24, level + 1, 3), later, 4);
    const SpecialSkillEffect next(24, 0, level + 1, 200, 150, 1, 0, -1, {});
    EXPECT_EQ(next.strips[1]->image, later);
    EXPECT_EQ(asked.size(), 3u) << "the two still missing wait for their 200th look-up";
}

}  // namespace
}  // namespace rpg

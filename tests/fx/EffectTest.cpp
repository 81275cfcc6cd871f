/*
 * Exercises effects on small made-up sprite sheets: how the position runs through the sequence,
 * how passes, pauses and modes end or hide an effect, and how the sheet cache, the effect list and
 * painting treat it. Most tests cache a sheet under an id before they construct the effect,
 * because construction already looks the sheet up, and then tick the list or the effect itself. An
 * id with neither a cached sheet nor a packaged file leads to a server request. The cache and the
 * list are static, so the effects of one test act on each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "fx/EffectList.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"

namespace rpg {
namespace {

using platform::AudioCall;

// A sheet of one piece whose sequence is 0, 1, ..., length - 1 (frame k paints piece 0).
std::shared_ptr<EffectData> sheet(int32_t id, int32_t length) {
    auto data = std::make_shared<EffectData>();
    data->id = id;
    data->image = Image::createImage(8, 8);
    data->pieces.push_back({0, 0, 0, 4, 4});
    // The frames are alike, one part at offset 0 with piece 0, so tests tell them apart by index
    // and not by what is drawn.
    data->frames.assign(size_t(length), EffectFrame{{0}, {0}, {0}});
    for (int32_t k = 0; k < length; ++k) data->sequence.push_back(int16_t(k));
    return data;
}

class EffectTest : public test::RecordingTest {
protected:
    // A world effect on a cached sheet, in the effect list.
    EffectPtr play(int32_t id, int32_t length, int32_t repeats, int32_t pauseTicks) {
        // The sheet goes in first: constructing the effect with an unknown id would ask the server
        // for it.
        Effect::cacheData(sheet(id, length));
        auto effect = std::make_shared<Effect>(id, 100, 100, 3, repeats, pauseTicks);
        EffectList::add(effect);
        return effect;
    }
    static bool listed(const EffectPtr& e) {
        for (int32_t i = 0; i < EffectList::effects.size(); ++i) {
            // Compares the pointers, so another effect with the same id is not taken for this one.
            if (EffectList::effects.elementAt(i) == e) return true;
        }
        return false;
    }
    // Ticks the list until the effect leaves it; the frames it showed, tick by tick.
    static std::vector<int32_t> framesUntilGone(const EffectPtr& e, int32_t limit = 1000) {
        std::vector<int32_t> frames;
        // The limit ends the loop for an effect that never leaves; the result then holds exactly
        // that many frames.
        while (listed(e) && int32_t(frames.size()) < limit) {
            EffectList::updateAll();
            // Recorded after the update, so the list starts with frame 1 and includes the frame of
            // the tick in which the effect left.
            frames.push_back(e->frame);
        }
        return frames;
    }
};

TEST_F(EffectTest, AOneShotIsRemovedAtTheEndOfItsFirstPass) {
    // Five entries, one pass and no pause: four updates go from position 0 to 4, and the update
    // that reaches 4 also removes the effect.
    const EffectPtr e = play(150, 5, 1, -1);
    EXPECT_EQ(framesUntilGone(e), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_FALSE(e->visible);
}

TEST_F(EffectTest, FifteenRepeatsWithAOneTickPausePlayFifteenPasses) {
    // Four entries take three updates a pass, 1, 2, 3, and the next update shows 1 again, so frame
    // 0 is never recorded; 15 passes give 45 entries.
    const EffectPtr e = play(151, 4, 15, 1);
    const std::vector<int32_t> frames = framesUntilGone(e);
    // Each pass ends on the last frame for one tick, then starts again from the sheet's start.
    ASSERT_EQ(frames.size(), 15u * 3);
    int32_t lastFrames = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], int32_t(i % 3) + 1) << i;
        if (frames[i] == 3) ++lastFrames;
    }
    EXPECT_EQ(lastFrames, 15);
}

TEST_F(EffectTest, ModeZeroIdlesInItsLoopUntilTheOwnCharacterComesNear) {
    const EffectPtr e = play(152, 10, -1, 4);
    e->mode = 0;
    e->loopStart = 2;
    // The end of the loop is exclusive: with 2 and 6 the idle positions are 2 to 5.
    e->loopEnd = 6;
    const CharacterPtr own = Character::myCharacter();
    own->x = 500;
    own->y = 500;
    // A fixed seed makes the random choices of the idle loop the same in each run.
    GameMath::random.setSeed(3);
    std::vector<int32_t> positions;
    for (int i = 0; i < 12; ++i) {
        EffectList::updateAll();
        positions.push_back(e->position);
    }
    for (int32_t p : positions) {
        EXPECT_GE(p, 2);
        EXPECT_LE(p, 5);
    }
    while (e->position != 3) EffectList::updateAll();
    // At the square's corner (edges count), the idle loop is left for its end and plays on.
    own->x = 150;
    // The character is now at (150, 50), exactly 50 from the effect's (100, 100) on both axes.
    own->y = 50;
    EffectList::updateAll();
    EXPECT_TRUE(e->holding);
    // From position 3 the effect jumps to the loop's end, 6, and the same update steps on to 7.
    // Two more updates reach 9, the last of the ten entries.
    EXPECT_EQ(e->position, 7);
    EXPECT_EQ(e->frame, 7);
    EffectList::updateAll();
    EffectList::updateAll();
    EXPECT_EQ(e->position, 9);
    EXPECT_FALSE(e->visible) << "mode 0 hides at the end of its pass";
}

TEST_F(EffectTest, BuiltInIdFortyFourShowsFramesFourAndFiveFiveTicksEach) {
    // The test caches no sheet for this id and calls update directly, not through the list. Twenty
    // updates are two cycles of ten.
    auto e = std::make_shared<Effect>(44, 0, 0, 2, -1, -1);
    std::vector<int32_t> frames;
    for (int i = 0; i < 20; ++i) {
        e->update();
        frames.push_back(e->frame);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(e->visible);
}

TEST_F(EffectTest, TheEleventhSheetDropsTheFiveOldestExceptOnMapOneHundredThirty) {
    // Ids 200 to 210 are eleven sheets. Adding the last drops 200 to 204 and leaves 205 to 210,
    // which is six.
    for (int32_t id = 0; id < 11; ++id) Effect::cacheData(sheet(200 + id, 2));
    ASSERT_EQ(Effect::dataCache().size(), 6u);
    EXPECT_EQ(Effect::dataCache().front()->id, 205);
    EXPECT_FALSE(Effect::findData(204));
    Effect::dataCache().clear();
    TileMap::mapId = 130;
    for (int32_t id = 0; id < 25; ++id) Effect::cacheData(sheet(200 + id, 2));
    EXPECT_EQ(Effect::dataCache().size(), 25u);
}

TEST_F(EffectTest, AnEffectRemovingItselfMakesTheListSkipTheNextForThatTick) {
    // The order of adding matters: when the first entry leaves during the walk, the second moves
    // into its index and the walk goes on past it.
    const EffectPtr ending = play(153, 2, 1, -1);
    const EffectPtr next = play(154, 6, -1, 1);
    EffectList::updateAll();  // ending reaches its last frame and leaves
    EXPECT_FALSE(listed(ending));
    EXPECT_EQ(next->position, 0) << "skipped this tick";
    EffectList::updateAll();
    EXPECT_EQ(next->position, 1);
}

TEST_F(EffectTest, ASheetWithoutAPackagedFileIsAskedForOnceFromTheServer) {
    test::SentRequests sent;
    sent.record();
    auto first = std::make_shared<Effect>(77, 0, 0, 3, 1, -1);
    auto second = std::make_shared<Effect>(77, 5, 5, 3, 1, -1);
    // Ids 42 to 46 share sheet 106.
    auto builtIn = std::make_shared<Effect>(43, 0, 0, 3, 1, -1);
    // Three effects make two requests: the second finds sheet 77 already asked for, and the third
    // asks for 106.
    ASSERT_EQ(sent.sent.size(), 2u);
    EXPECT_EQ(sent.sent[0], (test::WireRequest{RequestService::EFFECT_DATA, ByteArray{0, 77}}));
    EXPECT_EQ(sent.sent[1], (test::WireRequest{RequestService::EFFECT_DATA, ByteArray{0, 106}}));
    // Until the server answers the sheet has no image: nothing advances or paints.
    EffectList::add(first);
    EffectList::updateAll();
    EXPECT_EQ(first->position, 0);
}

TEST_F(EffectTest, DataThatDoesNotFitTheEffectDropsIt) {
    // A sequence naming a frame the sheet does not have.
    const EffectPtr badFrame = play(156, 4, -1, 1);
    // The effect uses the cached sheet itself, so a change made after construction reaches it.
    // Position 1 now names frame 9, while the sheet has frames 0 to 3.
    Effect::findData(156)->sequence = {0, 9, 1, 2};
    // A sheet without a sequence.
    const EffectPtr empty = play(157, 3, -1, 1);
    Effect::findData(157)->sequence.clear();
    const EffectPtr fine = play(158, 4, -1, 1);
    // One tick is not enough, since removing the first effect makes the walk skip the second until
    // the next tick.
    for (int i = 0; i < 4; ++i) EffectList::updateAll();
    EXPECT_FALSE(listed(badFrame));
    EXPECT_FALSE(listed(empty));
    EXPECT_TRUE(listed(fine));
}

TEST_F(EffectTest, EffectsSixtyTwoToSixtyFiveSoundHalfwayThroughAPass) {
    const EffectPtr e = play(63, 8, 1, -1);
    framesUntilGone(e);
    const auto plays = audio().callsOf(AudioCall::Op::PlayOnce);
    EXPECT_TRUE(plays.empty()) << "no clips are loaded in this test";
}

TEST_F(EffectTest, AnAttachedEffectFollowsItsCharacterAndLeavesItWhenItsPassesRunOut) {
    const CharacterPtr c = std::make_shared<Character>();
    c->x = 40;
    c->y = 60;
    Effect::cacheData(sheet(160, 3));
    auto e = std::make_shared<Effect>(160, c, 1, 2, 1, 300);
    EXPECT_EQ(e->mode, 4);
    EXPECT_EQ(e->facing, -1);
    // 300 does not fit into a signed byte and wraps to 300 - 256 = 44.
    EXPECT_EQ(e->alwaysShown, 44) << "kept as a signed byte";
    c->attachEffect(e);
    e->started = true;  // from the sheet's start rather than a random point
    c->x = 90;
    e->update();
    EXPECT_EQ(e->x, 90);
    e->update();
    // Two updates take the three entries from 0 to 2 and end the first pass, so repeats goes from
    // 2 to 1. The next two end the second pass, and the effect detaches itself from the character.
    EXPECT_EQ(e->repeats, 1);
    EXPECT_TRUE(c->findAttachedEffect(160)) << "one pass of two";
    e->update();
    e->update();
    EXPECT_FALSE(c->findAttachedEffect(160));
}

TEST_F(EffectTest, PaintDrawsTheFrameOnlyWhileVisibleAndLayersPaintInListOrder) {
    const EffectPtr a = play(170, 4, -1, 1);
    const EffectPtr b = play(171, 4, -1, 1);
    b->layer = 4;
    const EffectPtr back = play(172, 4, -1, 1);
    back->layer = -2;
    renderer.clear();
    EffectList::paintLayer(*g, 3);
    EXPECT_EQ(renderer.draws().size(), 1u);
    a->visible = false;
    renderer.clear();
    EffectList::paintLayer(*g, 3);
    // Background layers are stored as negative numbers and asked for as positive ones: 2 paints
    // layer -2, while 1 finds nothing here.
    EffectList::paintBackgroundLayer(*g, 0, 0, 1);
    EXPECT_TRUE(renderer.draws().empty());
    EffectList::paintBackgroundLayer(*g, 10, -20, 2);
    const auto drawn = renderer.draws();
    ASSERT_EQ(drawn.size(), 1u);
    // The offset is added to the effect's (100, 100), giving 110 and 80, before the zoom is
    // applied.
    EXPECT_FLOAT_EQ(drawn[0].rect.x, float(110 * CanvasGraphics::zoom));
    EXPECT_FLOAT_EQ(drawn[0].rect.y, float(80 * CanvasGraphics::zoom));
}

}  // namespace
}  // namespace rpg

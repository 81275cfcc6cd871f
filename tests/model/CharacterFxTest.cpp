/*
 * Drives a character's hit flashes and standing aura by writing GameCanvas::tickCount by hand and
 * making one update or paint call per tick, so time moves only when a test says so. The flash test
 * waits for the character's effect slots to become empty. The aura test reads the recorded texture
 * draws, where the width of a draw tells which list and which frame it came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameCanvas.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"

namespace rpg {
namespace {

using platform::RecordedCall;

class CharacterFxTest : public test::RecordingTest {
protected:
    void SetUp() override {
        test::RecordingTest::SetUp();
        test::layFlatGroundMap();
    }
    // A sheet of one piece whose sequence is 0, 1, ..., length - 1.
    static void cacheSheet(int32_t id, int32_t length) {
        auto data = std::make_shared<EffectData>();
        data->id = id;
        data->image = Image::createImage(8, 8);
        data->pieces.push_back({0, 0, 0, 4, 4});
        data->frames.assign(size_t(length), EffectFrame{{0}, {0}, {0}});
        // Each sequence entry indexes frames, which has the same length, so no entry runs past its
        // end.
        for (int32_t k = 0; k < length; ++k) data->sequence.push_back(int16_t(k));
        Effect::cacheData(data);
    }
    std::vector<RecordedCall> textureDraws() const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawTexture) out.push_back(c);
        }
        return out;
    }
};

TEST_F(CharacterFxTest, TheHitFlashesAdvanceOnEvenTicksAndGoAfterTheirLastFrame) {
    cacheSheet(160, 3);
    cacheSheet(161, 5);
    auto c = std::make_shared<Character>();
    c->hitFlashEffect1 = std::make_shared<Effect>(160, 0, 0, 3, 1, -1);
    c->hitFlashEffect2 = std::make_shared<Effect>(161, 0, 0, 3, 1, -1);
    // Odd ticks leave them be.
    GameCanvas::tickCount = 1;
    c->updateHitEffects();
    EXPECT_FALSE(c->hitFlashEffect1->started);
    int32_t ticks = 0;
    // The bound of 100 ends the loop if a flash never goes away, and the count check below then
    // fails instead of the test hanging.
    while (c->hitFlashEffect1 && ticks < 100) {
        GameCanvas::tickCount = 2 * ++ticks;
        c->updateHitEffects();
    }
    // Three frames: two advances reach the last one, which shows until the next even tick.
    EXPECT_EQ(ticks, 3);
    ASSERT_TRUE(c->hitFlashEffect2);
    // The count carries on from 3, because the loop above advanced both flashes: the five-frame
    // one needs two more even ticks.
    while (c->hitFlashEffect2 && ticks < 100) {
        GameCanvas::tickCount = 2 * ++ticks;
        c->updateHitEffects();
    }
    EXPECT_EQ(ticks, 5);
}

TEST_F(CharacterFxTest, TheStandAuraDrawsItsFrameFromTheListOfItsLevel) {
    for (size_t i = 0; i < GameCanvas::STAND_AURA_FRAMES; ++i) {
        // Widths 10 to 16 and 30 to 36 do not overlap, so a single width identifies both list and
        // frame.
        GameCanvas::standAuraImages[i] = Image::createImage(int32_t(10 + i), 4);
        GameCanvas::standAuraImagesBack[i] = Image::createImage(int32_t(30 + i), 4);
    }
    struct Case {
        int32_t level;
        bool marked;
        int32_t firstWidth;
    };
    // Level 14 draws the first list; level 15 and a marked aura the second.
    for (const Case& k : {Case{14, false, 10}, Case{15, false, 30}, Case{14, true, 30}}) {
        SCOPED_TRACE(k.level);
        auto c = std::make_shared<Character>();
        c->x = 100;
        c->y = 120;
        c->level = k.level;
        c->auraMarked = k.marked;
        c->actionState = Character::STATE_STAND;
        std::vector<int32_t> widths;
        for (int32_t t = 0; t < 16; ++t) {
            GameCanvas::tickCount = t;
            renderer.clear();
            c->paintStandAura(*g);
            const auto draws = textureDraws();
            ASSERT_EQ(draws.size(), 1u);
            // Recorded rectangles are scaled by the zoom; dividing gives back the image's own
            // width.
            widths.push_back(int32_t(draws[0].rect.w / float(CanvasGraphics::zoom)));
        }
        // The frame moves on after each even tick and wraps from 6 to 0.
        const int32_t f = k.firstWidth;
        // Tick 0 draws frame 0 and then steps, so ticks 1 and 2 share frame 1. Tick 12 draws frame
        // 6 and steps to 0, which ticks 13 and 14 show.
        EXPECT_EQ(widths, (std::vector<int32_t>{f, f + 1, f + 1, f + 2, f + 2, f + 3, f + 3, f + 4, f + 4, f + 5,
                                                f + 5, f + 6, f + 6, f, f, f + 1}));
    }
}

}  // namespace
}  // namespace rpg

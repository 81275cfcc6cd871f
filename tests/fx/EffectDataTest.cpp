#include <gtest/gtest.h>

#include "fx/EffectData.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using EffectDataTest = test::RpgTest;

// One piece (id 0) at (3, 4), 10 x 6, written with 8-bit or 16-bit positions; one frame
// placing it at dx -4, dy 2; a sequence of 0 and -1.
ByteArray sheet(bool widePositions) {
    ByteArray b{1, 0};
    if (widePositions) {
        b.insert(b.end(), {0, 3, 0, 4});
    } else {
        b.insert(b.end(), {3, 4});
    }
    b.insert(b.end(), {10, 6, 0, 1, 1, -1, -4, 0, 2, 0, 0, 2, 0, 0, -1, -1});
    return b;
}

void expectSheet(const EffectData& data) {
    ASSERT_EQ(data.pieces.size(), 1u);
    EXPECT_EQ(data.pieces[0].x, 3);
    EXPECT_EQ(data.pieces[0].y, 4);
    EXPECT_EQ(data.pieces[0].width, 10);
    EXPECT_EQ(data.pieces[0].height, 6);
    ASSERT_EQ(data.frames.size(), 1u);
    EXPECT_EQ(data.frames[0].dx, std::vector<int16_t>{-4});
    // maxX 6, minX -4; maxY 8, minY 0.
    EXPECT_EQ(data.width, 10);
    EXPECT_EQ(data.height, 8);
    EXPECT_EQ(data.sequence, (std::vector<int16_t>{0, -1}));
}

TEST_F(EffectDataTest, TheFileLayoutAndTheBoundingBoxOfFrameZero) {
    EffectData data;
    data.readSpriteBytes(sheet(false));
    expectSheet(data);
}

TEST_F(EffectDataTest, TheMessageLayoutReadsEightBitPositionsForFlagOneAndSixteenBitOtherwise) {
    EffectData narrow;
    narrow.readMessageBytes(sheet(false), 1);
    expectSheet(narrow);
    EffectData wide;
    wide.readMessageBytes(sheet(true), 2);
    expectSheet(wide);
}

TEST_F(EffectDataTest, PositiveOffsetsStillCountFromZeroAndShortDataKeepsWhatWasRead) {
    EffectData data;
    // A 10-wide piece at dx 5: width 15. The data ends inside the sequence.
    data.readSpriteBytes(ByteArray{1, 0, 0, 0, 10, 6, 0, 1, 1, 0, 5, 0, 0, 0, 0, 3, 0, 7});
    EXPECT_EQ(data.width, 15);
    EXPECT_EQ(data.height, 6);
    EXPECT_EQ(data.sequence, (std::vector<int16_t>{7, 0, 0}));
}

}  // namespace
}  // namespace rpg

/*
 * Checks how a companion sprite follows its owner, steps through its frames and is drawn.
 * followOwner() only sets the target and the facing; updateSprite() then moves the sprite and
 * picks the frame from the static tick count, which the tests set by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/EntityTestSupport.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "model/CompanionSprite.h"

namespace rpg {
namespace {

using CompanionSpriteTest = test::EntityTest;

TEST_F(CompanionSpriteTest, ItEasesAQuarterOfTheWayWithItsFractionsKept) {
    TileMap::pixelWidth = 960;
    CompanionSprite s;
    // The starting frame is not fixed, so only its range is checked.
    EXPECT_GE(s.spriteFrame, 0);
    EXPECT_LE(s.spriteFrame, 2);
    s.currentX = 200;
    s.currentY = 100;
    s.followOwner(300, 150, 1);
    // Facing right the target lies 20 px behind the owner and 40 px above: 300 - 20 and 150 - 40.
    EXPECT_EQ(s.targetX, 280);
    EXPECT_EQ(s.targetY, 110);
    EXPECT_EQ(s.spriteFacing, 1);
    std::vector<int32_t> xs;
    for (int i = 0; i < 4; ++i) {
        s.updateSprite();
        xs.push_back(s.currentX);
    }
    // The distance 80 gives a step of 20, then 60 gives 15 and 45 gives 11.25, moving 11. The last
    // step is 34 / 4 = 8.5 plus the kept 0.25, which still moves 8.
    EXPECT_EQ(xs, (std::vector<int32_t>{220, 235, 246, 254}));
    // Facing left the target is on the owner's other side, kept 100 px from the map's ends.
    s.followOwner(40, 150, -1);
    // 40 + 20 = 60 is raised to 100; below, 950 - 20 = 930 is lowered to 960 - 100 = 860.
    EXPECT_EQ(s.targetX, 100);
    EXPECT_EQ(s.spriteFacing, -1);
    s.followOwner(950, 150, 1);
    EXPECT_EQ(s.targetX, 860);
}

TEST_F(CompanionSpriteTest, FramesPlayEveryThirdTickAndCustomFramesReplaceTheDefault) {
    CompanionSprite s;
    std::vector<int32_t> frames;
    for (int32_t t = 0; t < 12; ++t) {
        GameCanvas::tickCount = t;
        s.updateSprite();
        // Samples ticks 0, 3, 6 and 9, which shows the default frames running up and back down.
        if (t % 3 == 0) frames.push_back(s.spriteFrame);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 1}));
    s.setCustomFrames(0, {7}, 10, 10);
    EXPECT_EQ(s.customFrameCount, -1) << "a count of 0 is ignored";
    s.setCustomFrames(2, {5, 6}, 24, 20);
    EXPECT_EQ(s.frameList, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(s.frameWidth, 24);
}

TEST_F(CompanionSpriteTest, TheSheetFrameIsDrawnCentredBobbingAndMirroredFacingLeft) {
    // A strip of three 32 x 32 frames.
    small(700, 32, 96, "sheet");
    CompanionSprite s;
    s.spriteImageId = 700;
    s.spriteFrame = 1;
    s.currentX = 100;
    s.currentY = 80;
    GameCanvas::tickCount = 3;
    s.paintSprite(*g);
    GameCanvas::tickCount = 7;
    s.spriteFacing = -1;
    s.paintSprite(*g);
    const std::vector<std::string> lines = drawn();
    ASSERT_EQ(lines.size(), 2u);
    // Centring gives 100 - 16 = 84 and 80 - 16 = 64, and tick 3 adds 3 px to y. The mirrored box
    // starts at the right edge, 116, with a negative width.
    EXPECT_EQ(lines[0], "sheet " + box(84, 67, 32, 32));
    EXPECT_EQ(lines[1], "sheet " + box(116, 68, -32, 32)) << "1 px lower while the bob is down";
    // Custom frames do not bob.
    s.setCustomFrames(1, {0}, 32, 32);
    // The tick count is still 7, where the default frames were drawn lower.
    EXPECT_EQ(s.bob(), 0);
}

}  // namespace
}  // namespace rpg

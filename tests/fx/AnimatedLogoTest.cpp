/*
 * Checks that the logo animation moves through its table of frames one paint at a time, starts
 * again after the last and treats an empty entry as a step without a drawing. The fixture's helper
 * moves the shared tick count, paints into the recording renderer and turns the first recorded
 * texture back into a frame index. The frame table and the current frame are static, so successive
 * calls in one test continue the same animation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameCanvas.h"
#include "fx/AnimatedLogo.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class AnimatedLogoTest : public test::RecordingTest {
protected:
    // Paints once on an even tick; the index of the frame drawn, -1 for none.
    int32_t paintedFrame() {
        renderer.clear();
        // Adding two keeps the parity, so a count that starts even stays even and each call can
        // move the logo on by one frame.
        GameCanvas::tickCount += 2;
        AnimatedLogo::paintLogo(*g, 100, 50, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        const auto draws = renderer.draws();
        if (draws.empty()) return -1;
        for (size_t i = 0; i < AnimatedLogo::frames.size(); ++i) {
            if (AnimatedLogo::frames[i] && AnimatedLogo::frames[i]->texture() == draws[0].texture) return int32_t(i);
        }
        // Something was drawn, but with a texture no entry of the table holds; a value of its own
        // keeps that apart from a blank step.
        return -2;
    }
};

TEST_F(AnimatedLogoTest, ThePackagedFramesPlayZeroToFiftyThreeAndStartAgain) {
    AnimatedLogo::loadLogoFrames();
    for (const ImagePtr& frame : AnimatedLogo::frames) ASSERT_TRUE(frame);
    std::vector<int32_t> shown;
    for (int i = 0; i < 56; ++i) shown.push_back(paintedFrame());
    std::vector<int32_t> expected;
    for (int i = 1; i <= 53; ++i) expected.push_back(i);
    // The 56 paints are frames 1 to 53 and then three more after the wrap; the first paint shows
    // 1, not 0.
    expected.insert(expected.end(), {0, 1, 2});
    EXPECT_EQ(shown, expected);
    // On odd ticks the frame stays.
    GameCanvas::tickCount = 1;
    const int32_t before = AnimatedLogo::currentFrame;
    AnimatedLogo::paintLogo(*g, 0, 0, 0);
    EXPECT_EQ(AnimatedLogo::currentFrame, before);
}

TEST_F(AnimatedLogoTest, AMissingFrameIsABlankStep) {
    for (size_t i = 0; i < AnimatedLogo::frames.size(); ++i) AnimatedLogo::frames[i] = Image::createImage(4, 4);
    AnimatedLogo::frames[2].reset();
    EXPECT_EQ(paintedFrame(), 1);
    EXPECT_EQ(paintedFrame(), -1);
    EXPECT_EQ(paintedFrame(), 3);
}

}  // namespace
}  // namespace rpg

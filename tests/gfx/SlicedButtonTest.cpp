/*
 * Checks how a button is painted from three slices, a left cap, a repeated middle and a right cap,
 * and how small images draw and count their use. The path runs from texture files through
 * loadSlices, which cuts them into the static normal and focused sets, to paint, which picks a set
 * and lays the pieces across the button's width. loadSlices has to run after the textures are
 * written and the zoom is set, and nameSlices after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackgroundTestSupport.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "ui/SlicedButton.h"
#include "gfx/Small.h"

namespace rpg {
namespace {

namespace bg = BackgroundAssets;

class SlicedButtonTest : public test::BackgroundDrawTest {
protected:
    // A 96 x 24 texture whose columns tell their slice: 0x10 + column / 32 in red, the
    // column within its slice in green.
    void writeTexture(const char* name, uint32_t blue) {
        // The blue value is the same across the texture and differs between the two files, so a
        // slice shows which file it was cut from.
        platform::PixelBuffer p(96, 24);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 96; ++x)
                p.set(x, y, uint32_t(0x10 + x / 32) << 24 | uint32_t(x % 32) << 16 | blue << 8 | 0xFF);
        }
        writePng(std::string("res/") + name + ".png", p);
    }

    // Names the images that loadSlices created, so it must be called after it; the names then
    // appear in the recorded draws.
    void nameSlices() {
        const char* labels[3] = {"left", "middle", "right"};
        for (int i = 0; i < 3; ++i) {
            name(SlicedButton::normalSlices[size_t(i)], labels[i]);
            name(SlicedButton::focusedSlices[size_t(i)], std::string("focused-") + labels[i]);
        }
    }

    CanvasGraphics g;
};

TEST_F(SlicedButtonTest, PiecesAcrossAHundredPixels) {
    // Three 32-pixel pieces across 100: one whole middle at x + 32, a 4-pixel part of one
    // at x + 64, then the caps.
    ImagePtr left = Image::createImage(32, 24), middle = Image::createImage(32, 24), right = Image::createImage(32, 24);
    name(left, "left");
    name(middle, "middle");
    name(right, "right");
    // The right cap starts at 10 + 100 - 32 = 78, exactly where the 4-pixel part that began at 74
    // ends.
    SlicedButton::paintSlicesAcross(left, middle, right, 10, 5, 100, g);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"middle 42 5 32 24", "middle 74 5 4 24", "left 10 5 32 24",
                                                 "right 78 5 32 24"}));
    // Wider spans take more middles; an exact fit no part.
    renderer.clear();
    SlicedButton::paintSlicesAcross(left, middle, right, 0, 0, 128, g);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"middle 32 0 32 24", "middle 64 0 32 24", "left 0 0 32 24",
                                                 "right 96 0 32 24"}));
}

TEST_F(SlicedButtonTest, TheSlicesAreCutFromTheScaledTexturesAtStart) {
    writeTexture(bg::SLICED_NORMAL, 0x01);
    writeTexture(bg::SLICED_FOCUSED, 0x02);
    CanvasGraphics::zoom = 2;
    SlicedButton::loadSlices();
    for (int i = 0; i < 3; ++i) {
        for (const auto* set : {&SlicedButton::normalSlices, &SlicedButton::focusedSlices}) {
            const ImagePtr& slice = (*set)[size_t(i)];
            ASSERT_TRUE(slice);
            EXPECT_EQ(slice->width(), 64);
            EXPECT_EQ(slice->height(), 48);
            const platform::PixelBuffer pixels = renderer.readPixels(slice->texture());
            // Scaled twice over: texture column 2c is column c of the slice.
            EXPECT_EQ(pixels.at(0, 0) >> 24, uint32_t(0x10 + i));
            // Column 62 of the doubled slice comes from column 31, the last of its slice, so a cut
            // that is off by a column shows up here.
            EXPECT_EQ(pixels.at(62, 10) >> 16 & 0xFF, 31u);
            EXPECT_EQ(pixels.at(5, 5) >> 8 & 0xFF, set == &SlicedButton::normalSlices ? 1u : 2u);
        }
    }
}

TEST_F(SlicedButtonTest, PaintsTheFocusedSetWhenFocusedAndNothingWithoutCaption) {
    writeTexture(bg::SLICED_NORMAL, 0x01);
    writeTexture(bg::SLICED_FOCUSED, 0x02);
    CanvasGraphics::zoom = 2;
    SlicedButton::loadSlices();
    nameSlices();
    // Positions and width are logical. The caps take 32 each, leaving 80 - 64 = 16 for the middle,
    // which is recorded as 32 pixels at 20 + 32 = 52, or 104 at zoom 2.
    auto button = std::make_shared<SlicedButton>("OK", 5, 20, 30);
    button->width = 80;
    // Painting through the base pointer checks that the call reaches the sliced button's own
    // paint.
    CommandPtr asCommand = button;
    asCommand->paint(g);
    auto lines = drawn();
    ASSERT_EQ(lines.size(), 3u) << "80 - 64 leaves room for no whole middle, only a 16-pixel part";
    EXPECT_EQ(lines[0], "middle 104 60 32 48");
    EXPECT_EQ(lines[1], "left 40 60 64 48");
    EXPECT_EQ(lines[2], "right 136 60 64 48");
    button->isFocused = true;
    renderer.clear();
    asCommand->paint(g);
    EXPECT_EQ(drawn().front(), "focused-middle 104 60 32 48");
    button->caption.clear();
    renderer.clear();
    asCommand->paint(g);
    EXPECT_TRUE(drawn().empty());
}

// loadSlices is not called, so the slice pointers are null and paint has to cope with that instead
// of reading their sizes.
TEST_F(SlicedButtonTest, MissingTexturesLeaveTheButtonWithoutSlicesAndDrawNoPieces) {
    SlicedButton button("OK", 5, 20, 30);
    button.width = 80;
    button.paint(g);
    EXPECT_FALSE(SlicedButton::normalSlices[0]);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SlicedButtonTest, SmallImagesDrawWholeOrOneFrameAndCountTheirUse) {
    ImagePtr strip = Image::createImage(16, 64);
    name(strip, "strip");
    Small small(strip, 7);
    small.paintWhole(g, CanvasGraphics::TRANS_NONE, 3, 4, 0);
    // Frames are stacked with a stride of the frame width: frame 2 of 16 x 10 starts at 32.
    small.paintFrame(g, CanvasGraphics::TRANS_NONE, 2, 3, 4, 16, 10, 0);
    auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].source.h, 64);
    EXPECT_EQ(draws[1].source.y, 32);
    EXPECT_EQ(draws[1].source.h, 10);
    EXPECT_EQ(small.useCount, 2) << "tick 0 is a multiple of 1000";
    // A use is counted only when the tick is a multiple of 1000, so 1500 draws without counting
    // and 2000 brings the count to 3.
    GameCanvas::tickCount = 1500;
    small.paintWhole(g, CanvasGraphics::TRANS_NONE, 3, 4, 0);
    EXPECT_EQ(small.useCount, 2);
    GameCanvas::tickCount = 2000;
    small.paintFrame(g, CanvasGraphics::TRANS_NONE, 0, 3, 4, 16, 10, 0, true);
    EXPECT_EQ(small.useCount, 3);
    EXPECT_EQ(small.lastUseCount, 3);

    // A placeholder one pixel wide draws no frame and counts nothing.
    Small placeholder(Image::createImage(1, 1), 8);
    renderer.clear();
    // The tick is still 2000, at which a real image would be counted, so the zero comes from the
    // size check and not from the tick.
    placeholder.paintFrame(g, CanvasGraphics::TRANS_NONE, 0, 0, 0, 16, 16, 0);
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(placeholder.useCount, 0);
}

}  // namespace
}  // namespace rpg

/*
 * Calls paintSlicedLabel with several widths and anchors, and checks the width it returns together
 * with the ordered list of image draws it makes. The fixture swaps named 32 by 24 images into
 * SlicedButton's shared slice arrays, so a recorded draw such as "middle 42 5 32 24" tells the
 * slice, its position and its size. The draws are compared as a sequence, so middles painted after
 * the caps would fail as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/BackgroundTestSupport.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "ui/SlicedButton.h"
#include "screens/AccountListScreen.h"

namespace rpg {
namespace {

// The account rows' labels over 32-pixel slices: caps at either end, whole middles while
// they fit, the rest as a part of one.
class SlicedLabelTest : public test::BackgroundDrawTest {
protected:
    void SetUp() override {
        test::BackgroundDrawTest::SetUp();
        SlicedButton::loadSlices();  // no packaged textures here: the sets are ours
        const char* labels[3] = {"left", "middle", "right"};
        // The focused names carry a prefix because both sets have the same size; without it a draw
        // from the wrong set would look right.
        for (size_t i = 0; i < 3; ++i) {
            SlicedButton::normalSlices[i] = Image::createImage(32, 24);
            SlicedButton::focusedSlices[i] = Image::createImage(32, 24);
            name(SlicedButton::normalSlices[i], labels[i]);
            name(SlicedButton::focusedSlices[i], std::string("focused-") + labels[i]);
        }
    }
    CanvasGraphics g;
};

TEST_F(SlicedLabelTest, TheBoxAndItsTotalWidthByWidthAndAnchor) {
    const struct {
        const char* name;
        int32_t x, width;
        bool selected;
        int32_t anchor;
        int32_t total;
        std::vector<std::string> draws;
    } cases[] = {
        {"70 wide: a middle, a 6-pixel part", 10, 70, false, 0, 76,
         {"middle 42 5 32 24", "middle 74 5 6 24", "left 10 5 32 24", "right 80 5 32 24"}},
        {"a row's delete label: 32 wide, caps only", 200, 32, false, 0, 64, {"left 200 5 32 24", "right 232 5 32 24"}},
        {"narrower than a slice is raised to one", 200, 10, false, 0, 64, {"left 200 5 32 24", "right 232 5 32 24"}},
        {"right-anchored: moved left by the total", 200, 32, false, CanvasGraphics::RIGHT, 64,
         {"left 136 5 32 24", "right 168 5 32 24"}},
        {"centred, selected: half the total, the selected set", 100, 32, true, CanvasGraphics::HCENTER, 64,
         {"focused-left 68 5 32 24", "focused-right 100 5 32 24"}},
        {"96 wide: whole middles only", 0, 96, false, 0, 96,
         {"middle 32 5 32 24", "left 0 5 32 24", "right 96 5 32 24"}},
    };
    // The right cap starts at x plus the width: 10 + 70 = 80, which leaves 42 to 80 for one whole
    // middle and 6 pixels. An anchor shifts x by the returned total, not by the requested width:
    // 200 - 64 = 136 for RIGHT, 100 - 64 / 2 = 68 for HCENTER.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.clear();
        EXPECT_EQ(AccountListScreen::paintSlicedLabel(g, c.x, 5, c.width, "text", c.selected, c.anchor, false), c.total);
        EXPECT_EQ(drawn(), c.draws);
    }
}

}  // namespace
}  // namespace rpg

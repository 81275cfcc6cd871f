/*
 * Checks how a physical screen size and the mobile flag lead to a zoom, and how that zoom turns a
 * physical length into logical pixels. The zoom is a static of CanvasGraphics: chooseZoom writes
 * it and the logicalSize checks then read it, so within a case the order of calls matters.
 */
#include <gtest/gtest.h>

#include "ui/Display.h"
#include "gfx/CanvasGraphics.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class DisplayTest : public test::RpgTest {};

TEST_F(DisplayTest, ScreenSizesGiveTheirZoomAndLogicalSize) {
    struct Case {
        int width, height;
        bool mobile;
        int zoom, logicalWidth, logicalHeight;
    };
    const Case cases[] = {
        {480, 320, true, 1, 480, 320},     // a small phone keeps zoom 1
        {800, 480, true, 2, 400, 240},
        {1280, 720, true, 3, 428, 240},    // 1280 / 3 = 426, remainder 2 added
        {1920, 1080, true, 4, 480, 270},
        {1366, 768, true, 3, 456, 256},    // 455 + 1
        {1024, 600, false, 2, 512, 300},   // the desktop window
        {720, 320, false, 1, 720, 320},    // the small desktop window
        {800, 599, false, 1, 800, 599},    // 479200 pixels: still zoom 1
        {800, 600, false, 2, 400, 300},    // 480000 pixels
        {1366, 768, false, 2, 683, 384},
    };
    for (const Case& c : cases) {
        // The zoom outlives a case, so it goes back to 1 and no result can come from the size
        // before.
        CanvasGraphics::zoom = 1;
        Display::chooseZoom(float(c.width), float(c.height), c.mobile);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.mobile ? " mobile" : " desktop"));
        EXPECT_EQ(CanvasGraphics::zoom, c.zoom);
        EXPECT_EQ(Display::logicalSize(c.width, CanvasGraphics::zoom), c.logicalWidth);
        EXPECT_EQ(Display::logicalSize(c.height, CanvasGraphics::zoom), c.logicalHeight);
    }
}

// 1366 / 4 is 341 with remainder 2, which gives 343, where rounding 341.5 would give 342.
TEST_F(DisplayTest, TheRemainderIsAddedNotRounded) {
    EXPECT_EQ(Display::logicalSize(1366, 2), 683);
    EXPECT_EQ(Display::logicalSize(1366, 3), 456);
    EXPECT_EQ(Display::logicalSize(1366, 4), 343);
}

}  // namespace
}  // namespace rpg

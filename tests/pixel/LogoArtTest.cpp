#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "gfx/Image.h"
#include "screens/ScreenAssets.h"

namespace rpg {
namespace {

class LogoArtTest : public test::PixelTest {};

// The logo's gold plate has whole round ends: no opaque pixel on the picture's outer columns,
// the plate as far from the left edge as from the right, and each end narrowing to a point
// rather than stopping in a flat cut.
TEST_F(LogoArtTest, ThePlateHasWholeRoundEnds) {
    open(480, 160, 4);
    const ImagePtr logo = Image::loadImage(ScreenAssets::LOGO);
    ASSERT_NE(logo, nullptr);
    const platform::PixelBuffer pixels = sdl().readPixels(logo->texture());
    ASSERT_GT(pixels.width, 0);
    auto opaqueRows = [&](int x) {
        int rows = 0;
        for (int y = 0; y < pixels.height; ++y) rows += (pixels.at(x, y) & 0xFF) != 0 ? 1 : 0;
        return rows;
    };
    int first = -1, last = -1;
    for (int x = 0; x < pixels.width; ++x) {
        if (opaqueRows(x) > 0) {
            if (first < 0) first = x;
            last = x;
        }
    }
    ASSERT_GE(first, 0);
    EXPECT_GT(first, 0);
    EXPECT_LT(last, pixels.width - 1);
    EXPECT_NEAR(first, pixels.width - 1 - last, 1);
    // The plate is full height in its middle and only a sliver at its outermost columns.
    EXPECT_LT(opaqueRows(first), opaqueRows(pixels.width / 2) / 4);
    EXPECT_LT(opaqueRows(last), opaqueRows(pixels.width / 2) / 4);
}

}  // namespace
}  // namespace rpg

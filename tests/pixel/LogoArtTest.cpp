#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "PixelTestSupport.h"
#include "gfx/Image.h"
#include "screens/ScreenAssets.h"
#include "screens/ScreensAssets.h"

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

// The round world button (the focus's command over a player, the touch menu at the top
// right, the assist buttons' back) has a face that stands out from the sky it floats in, and
// a rim that stands out from that face, so an empty button still reads as one.
TEST_F(LogoArtTest, TheWorldButtonsFaceStandsOutFromTheSky) {
    open(104, 104, 4);
    const ImagePtr button = Image::loadImage(ScreensAssets::WORLD_BUTTON);
    ASSERT_NE(button, nullptr);
    const platform::PixelBuffer pixels = sdl().readPixels(button->texture());
    ASSERT_GT(pixels.width, 0);
    const auto over = [&](int x, int y, uint32_t back) {
        const uint32_t p = pixels.at(x, y);  // 0xRRGGBBAA
        const double a = double(p & 0xFF) / 255.0;
        std::array<double, 3> out{};
        for (int i = 0; i < 3; ++i) {
            const double front = double((p >> (24 - 8 * i)) & 0xFF), behind = double((back >> (16 - 8 * i)) & 0xFF);
            out[size_t(i)] = front * a + behind * (1 - a);
        }
        return out;
    };
    const auto luminance = [](const std::array<double, 3>& rgb) {
        double l = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = rgb[size_t(i)] / 255.0;
            l += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return l;
    };
    const auto contrast = [&](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
    const uint32_t sky = 0x8CC8F0;
    const int c = pixels.width / 2;
    // A face pixel away from the glint, and a rim pixel on the light ring.
    const double face = luminance(over(c + pixels.width / 8, c + pixels.width / 8, sky));
    const double rim = luminance(over(c, pixels.width * 9 / 104, sky));
    EXPECT_GE(contrast(face, luminance({140, 200, 240})), 3.0) << "the face against the sky";
    EXPECT_GE(contrast(rim, face), 3.0) << "the rim against the face";
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PixelTestSupport.h"
#include "assist/AssistFeatures.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "platform/Png.h"
#include "support/MediaFiles.h"
#include "support/Screenshots.h"

namespace rpg {
namespace {

// The player's own background on the headless renderer: the sky fill without a picture,
// and a picture stretched over the whole screen whatever its size.
class CustomBackgroundShotTest : public test::PixelTest {
protected:
    // A translation left over from a world paint must not move the picture or the sky.
    platform::PixelBuffer paint(bool translated = true) {
        g->beginFrame();
        if (translated) g->translate(37, -12);
        MapBackground::paintMapBackground(*g);
        return screen();
    }
    // The software renderer rounds its colours down by up to one step.
    static bool near(uint32_t rgba, uint32_t wanted) {
        const auto got = int32_t(rgba >> 8);
        for (int shift = 0; shift <= 16; shift += 8) {
            if (std::abs(((got >> shift) & 0xFF) - ((int32_t(wanted) >> shift) & 0xFF)) > 1) return false;
        }
        return true;
    }
};

TEST_F(CustomBackgroundShotTest, WithoutAPictureTheScreenIsSkyBlue) {
    open(480, 320, 2);
    AssistFeatures::customBackgroundOn = true;
    const platform::PixelBuffer shot = paint();
    for (int y = 0; y < shot.height; y += 7) {
        for (int x = 0; x < shot.width; x += 5) ASSERT_TRUE(near(shot.at(x, y), 0x9AC9FF)) << x << "," << y;
    }
    ASSERT_TRUE(near(shot.at(shot.width - 1, shot.height - 1), 0x9AC9FF));
}

TEST_F(CustomBackgroundShotTest, APictureIsStretchedOverTheWholeScreen) {
    open(480, 320, 2);
    // Four quarters of a 4 x 2 picture, loaded from a file as the player would.
    const uint32_t colours[2][2] = {{0xD02020FF, 0x20D020FF}, {0x2020D0FF, 0xE0E020FF}};
    const auto path = dataDir() / "quarters.png";
    test::writeBytes(path, test::tinyPng(4, 2, [&](int x, int y) { return colours[y][x / 2]; }));
    ASSERT_TRUE(AssistFeatures::loadBackgroundPicture(path.string()));
    AssistFeatures::customBackgroundOn = true;
    const platform::PixelBuffer shot = paint();
    const std::filesystem::path file = dataDir() / "custom-background.png";
    ASSERT_TRUE(platform::writePngFile(file.string(), shot));
    test::keepScreenshot(file);
    // Each quarter of the screen is one quarter of the picture, corners and middles alike.
    const int w = shot.width, h = shot.height;
    const struct {
        int x, y, row, column;
    } probes[] = {
        {0, 0, 0, 0},          {w / 2 - 1, h / 2 - 1, 0, 0}, {w / 2, 0, 0, 1},         {w - 1, h / 2 - 1, 0, 1},
        {0, h / 2, 1, 0},      {w / 2 - 1, h - 1, 1, 0},     {w / 2, h / 2, 1, 1},     {w - 1, h - 1, 1, 1},
        {w / 4, h / 4, 0, 0},  {3 * w / 4, 3 * h / 4, 1, 1},
    };
    for (const auto& p : probes) {
        EXPECT_TRUE(near(shot.at(p.x, p.y), colours[p.row][p.column] >> 8))
            << p.x << "," << p.y << ": " << std::hex << shot.at(p.x, p.y);
    }
    // The plain sky still wins over the picture.
    AssistFeatures::plainBackground = true;
    EXPECT_TRUE(near(paint(false).at(w / 4, h / 4), 0x9AC9FF));
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PixelTestSupport.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"

namespace rpg {
namespace {

class DrawPixelsTest : public test::PixelTest {
protected:
    // Texture pixel (x, y) has red 10 + 10x, green 10 + 10y: never black, always telling.
    static uint32_t texel(int x, int y) { return uint32_t(10 + 10 * x) << 24 | uint32_t(10 + 10 * y) << 16 | 0xC8FF; }

    ImagePtr telling(int w, int h) {
        ImagePtr image = Image::createImage(w, h);
        platform::PixelBuffer pixels(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) pixels.set(x, y, texel(x, y));
        }
        host->renderer().writePixels(image->texture(), pixels);
        return image;
    }
};

// Where each texture pixel of a w x h picture lands for each transform: the picture drawn at
// the screen origin, turned ones centred where the unturned one would be.
struct Expected {
    int width, height;                             // of the shown picture
    int left, top;                                 // its top left on the screen
    std::function<std::pair<int, int>(int, int)> source;  // screen offset in the picture -> texel
};

Expected expectedFor(int transform, int w, int h, int x, int y) {
    const int turnedLeft = x + w / 2 - h / 2, turnedTop = y + h / 2 - w / 2;
    switch (transform) {
        case 1: return {w, h, x, y, [=](int a, int b) { return std::pair{a, h - 1 - b}; }};
        case 2: return {w, h, x, y, [=](int a, int b) { return std::pair{w - 1 - a, b}; }};
        case 3: return {w, h, x, y, [=](int a, int b) { return std::pair{w - 1 - a, h - 1 - b}; }};
        // Mirror then a quarter turn back: the picture's transpose.
        case 4: return {h, w, turnedLeft, turnedTop, [=](int a, int b) { return std::pair{b, a}; }};
        case 5: return {h, w, turnedLeft, turnedTop, [=](int a, int b) { return std::pair{b, h - 1 - a}; }};
        case 6: return {h, w, turnedLeft, turnedTop, [=](int a, int b) { return std::pair{w - 1 - b, a}; }};
        case 7: return {h, w, turnedLeft, turnedTop, [=](int a, int b) { return std::pair{w - 1 - b, h - 1 - a}; }};
        default: return {w, h, x, y, [=](int a, int b) { return std::pair{a, b}; }};
    }
}

TEST_F(DrawPixelsTest, EveryTransformPutsEachTexelWhereItBelongsAtZoomOneAndThree) {
    for (int zoom : {1, 3}) {
        open(120, 120, zoom);
        const int w = 6 * zoom, h = 4 * zoom;  // texture pixels of a 6 x 4 logical picture
        ImagePtr image = telling(w, h);
        for (int transform = 0; transform < 8; ++transform) {
            g->beginFrame();
            g->drawRegion(image, 0, 0, 6, 4, transform, 10, 10, CanvasGraphics::TOP | CanvasGraphics::LEFT);
            const platform::PixelBuffer shot = screen();
            const Expected e = expectedFor(transform, w, h, 10 * zoom, 10 * zoom);
            int wrong = 0;
            for (int sy = 0; sy < shot.height; ++sy) {
                for (int sx = 0; sx < shot.width; ++sx) {
                    const int a = sx - e.left, b = sy - e.top;
                    const bool inside = a >= 0 && b >= 0 && a < e.width && b < e.height;
                    const uint32_t want = inside ? (texel(e.source(a, b).first, e.source(a, b).second) | 0xFF)
                                                 : 0x000000FFu;
                    if (shot.at(sx, sy) != want && wrong++ < 3) {
                        ADD_FAILURE() << "zoom " << zoom << " transform " << transform << " pixel " << sx << ","
                                      << sy << ": " << std::hex << shot.at(sx, sy) << " instead of " << want;
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << "zoom " << zoom << " transform " << transform;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DrawPixelsTest, ClippedMirrorShowsTheRegionsOwnColumns) {
    open(60, 20, 1);
    ImagePtr image = telling(10, 2);
    g->setClip(4, 0, 50, 20);
    g->drawRegion(image, 0, 0, 10, 2, CanvasGraphics::TRANS_MIRROR, 0, 0, 20);
    const platform::PixelBuffer shot = screen();
    EXPECT_EQ(shot.at(3, 0), 0x000000FFu);
    for (int x = 4; x < 10; ++x) EXPECT_EQ(shot.at(x, 0), texel(9 - x, 0)) << x;
}

TEST_F(DrawPixelsTest, FillsBlendTheirColourAndLinesCoverTheirDiagonal) {
    open(40, 40, 2);
    g->setColor(0xFFFFFF);
    g->fillRect(0, 0, 2, 2);
    g->setColorAlpha(0xFF0000, 0.5f);
    g->fillRect(4, 0, 2, 2);
    g->setColor(0x00FF00);
    g->drawLine(0, 5, 15, 15);
    g->setColor(0x0000FF);
    g->fillRoundRect(10, 0, 8, 6, 3);
    const platform::PixelBuffer shot = screen();
    // 0xFF is 0.99609375, which the engine stores as 254.
    EXPECT_EQ(shot.at(3, 3), 0xFEFEFEFFu);
    EXPECT_EQ(shot.at(4, 0), 0x000000FFu);
    const uint32_t half = shot.at(9, 2);
    EXPECT_NEAR(int(half >> 24), 127, 2);
    EXPECT_EQ(half & 0x00FFFF00u, 0u);
    // Every pixel of the slanted line lies within a pixel of the true segment.
    int green = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if ((shot.at(x, y) & 0xFF00FF00u) != 0 || (shot.at(x, y) & 0x00FF0000u) == 0) continue;
            ++green;
            const float t = std::clamp(((x + 0.5f) * 30 + (y + 0.5f - 10) * 20) / (30.0f * 30 + 20 * 20), 0.0f, 1.0f);
            const float dx = x + 0.5f - 30 * t, dy = y + 0.5f - 10 - 20 * t;
            EXPECT_LT(dx * dx + dy * dy, 2.0f) << x << "," << y;
        }
    }
    EXPECT_GT(green, 25);
    // The rounded rectangle's corner is cut, its middle filled.
    EXPECT_EQ(shot.at(20, 0), 0x000000FFu);
    EXPECT_EQ(shot.at(28, 6), 0x0000FEFFu);
}

// Lines one after another in changing colours (a list's lines, one of them marked) each come
// out in their own colour, whatever the alpha set with it.
TEST_F(DrawPixelsTest, SlantedLinesOfChangingColoursEachKeepTheirOwn) {
    open(60, 60, 1);
    const int32_t colours[] = {0x00FF00, 0xFF0000, 0x00FF00, 0x0000FF};
    for (int i = 0; i < 4; ++i) {
        g->setColorAlpha(colours[i], i == 3 ? 0.5f : 1.0f);
        g->drawLine(2, 4 + 14 * i, 50, 10 + 14 * i);
    }
    const platform::PixelBuffer shot = screen();
    for (int i = 0; i < 4; ++i) {
        const uint32_t want = uint32_t(colours[i]) << 8 & 0xFEFEFE00u;
        int drawn = 0, wrong = 0;
        for (int y = 14 * i; y < 14 * i + 14; ++y) {
            for (int x = 0; x < 60; ++x) {
                const uint32_t p = shot.at(x, y);
                if (p == 0x000000FFu) continue;
                ++drawn;
                if ((p & 0xFFFFFF00u) != want) ++wrong;
            }
        }
        EXPECT_GT(drawn, 40) << "line " << i;
        EXPECT_EQ(wrong, 0) << "line " << i;
    }
}

TEST_F(DrawPixelsTest, EngineTextIsDrawnInItsColourAndRenderedOncePerText) {
    open(400, 100, 2);
    GameFont font(int8_t(1));  // red, bold
    ASSERT_NE(font.engineFont(), 0u);
    EXPECT_GT(font.stringWidth("Hello"), 20);
    EXPECT_GT(font.getHeight(), 8);
    font.drawString(*g, "Hello", 10, 5, GameFont::ALIGN_LEFT);
    const size_t labels = sdl().cachedLabels();
    font.drawString(*g, "Hello", 10, 25, GameFont::ALIGN_LEFT);
    EXPECT_EQ(sdl().cachedLabels(), labels);
    const platform::PixelBuffer shot = screen();
    int red = 0, other = 0;
    for (uint32_t p : shot.pixels) {
        if (p == 0x000000FFu) continue;
        ((p & 0x00FFFF00u) == 0 ? red : other)++;
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
    // The centred label ends up centred on its x.
    g->beginFrame();
    font.drawString(*g, "Hello", 100, 5, GameFont::ALIGN_CENTER);
    const platform::PixelBuffer centred = screen();
    int minX = 1000, maxX = -1;
    for (int y = 0; y < centred.height; ++y) {
        for (int x = 0; x < centred.width; ++x) {
            if (centred.at(x, y) != 0x000000FFu) minX = std::min(minX, x), maxX = std::max(maxX, x);
        }
    }
    EXPECT_NEAR((minX + maxX) / 2.0, 2 * (100 - 1), 4);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

TEST_F(DrawPixelsTest, TheLabelCacheStaysBoundedAndKeepsWhatIsInUse) {
    open(200, 50, 2);
    GameFont font(int8_t(3));
    const size_t limit = platform::SdlRenderer::MAX_CACHED_LABELS;
    const uint64_t idle = platform::SdlRenderer::LABEL_IDLE_FRAMES;
    // A text that changes every second (a clock) leaves its old labels behind: they go once
    // idle, while the one drawn every frame stays.
    for (uint64_t frame = 0; frame <= 2 * idle + 1; ++frame) {
        g->beginFrame();
        if (frame % 50 == 0) font.drawString(*g, "Time: " + std::to_string(frame / 50), 0, 0, 0);
        font.drawString(*g, "kept", 0, 0, 0);
    }
    EXPECT_LE(sdl().cachedLabels(), 3u);
    // A paint of more distinct texts than the cache holds keeps it within its bounds, by count
    // and by pixels, and keeps what it drew: frame after frame only the texts that do not fit
    // are rendered again, rather than the cache emptied and every text rendered anew.
    for (int frame = 0; frame < 2; ++frame) {
        g->beginFrame();
        for (size_t i = 0; i < limit + 10; ++i) font.drawString(*g, "x" + std::to_string(i), 0, -100, 0);
        EXPECT_EQ(sdl().cachedLabels(), limit);
    }
    // A text drawn without room in the cache shows as it does from the cache.
    const auto outlinedShot = [&] {
        font.drawString(*g, "Kestrel7", 4, 4, 0);
        return screen();
    };
    const platform::PixelBuffer uncached = outlinedShot();
    for (uint64_t frame = 0; frame <= idle + 1; ++frame) g->beginFrame();
    g->beginFrame();
    const platform::PixelBuffer cached = outlinedShot();
    EXPECT_TRUE(uncached.pixels == cached.pixels);
    EXPECT_TRUE(std::any_of(cached.pixels.begin(), cached.pixels.end(), [](uint32_t p) { return p != 0x000000FFu; }));
    g->beginFrame();
    const std::string wide(120, 'W');
    for (size_t i = 0; i < 2000; ++i) font.drawString(*g, wide + std::to_string(i), 0, 0, 0);
    EXPECT_GT(sdl().cachedLabelPixels(), 0);
    EXPECT_LE(sdl().cachedLabelPixels(), platform::SdlRenderer::MAX_CACHED_LABEL_PIXELS);
}

}  // namespace
}  // namespace rpg

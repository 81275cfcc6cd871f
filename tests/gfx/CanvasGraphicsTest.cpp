/*
 * Checks the drawing context by recording the calls it sends to a test renderer and comparing
 * their rectangles, source areas, colours, turns and clip groups with values worked out by hand.
 * Logical coordinates are multiplied by a static zoom and moved by the translation before they
 * reach the renderer, so most tests set the zoom first and then expect screen pixels. Fills and
 * lines draw one-pixel colour textures from a shared cache, while images are cut to the clip or
 * turned about their centre. Tests that draw in several steps clear the record between them, so
 * that each check sees just its own draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "GfxTestSupport.h"
#include "ui/Display.h"
#include "core/Fault.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {
namespace {

using platform::RecordedCall;
using Op = RecordedCall::Op;

class CanvasGraphicsTest : public test::GfxTest {
protected:
    std::vector<RecordedCall> draws() const { return renderer.draws(); }
    // A wrong count is reported without stopping the test, and an empty record then gives a
    // default call, so the checks that follow can run without reading past the end.
    RecordedCall onlyDraw() const {
        auto d = draws();
        EXPECT_EQ(d.size(), 1u);
        return d.empty() ? RecordedCall{} : d.front();
    }

    // The screen pixels a list of axis-aligned fills covers (each fill a rectangle of the
    // recorded size; zero-sized fills cover nothing).
    std::set<std::pair<int, int>> covered() const {
        std::set<std::pair<int, int>> pixels;
        // Both ranges are half-open, so a fill of width 4 at x 2 covers 2 to 5. Overlapping fills
        // are merged by the set, which makes this a test of coverage and not of overdraw.
        for (const auto& call : draws()) {
            for (int y = int(call.rect.y); y < int(call.rect.y + call.rect.h); ++y) {
                for (int x = int(call.rect.x); x < int(call.rect.x + call.rect.w); ++x) pixels.insert({x, y});
            }
        }
        return pixels;
    }

    CanvasGraphics g;
};

TEST_F(CanvasGraphicsTest, ColourBytesAreDividedBy256AndComeBackTruncated) {
    // The three bytes show the scale at its top, middle and bottom: 255 / 256 = 0.99609375, 128 /
    // 256 = 0.5 and 1 / 256.
    g.setColor(0xFF8001);
    EXPECT_FLOAT_EQ(g.color().r, 0.99609375f);
    EXPECT_FLOAT_EQ(g.color().g, 0.5f);
    EXPECT_FLOAT_EQ(g.color().b, 1.0f / 256);
    EXPECT_FLOAT_EQ(g.color().a, 1.0f);
    // 0.99609375 * 255 = 254.0: the round trip loses the top step.
    EXPECT_EQ(CanvasGraphics::colorToRgb(g.color()), 0xFE7F00);
    EXPECT_EQ(CanvasGraphics::colorToRgb({1, 1, 1, 1}), 0xFFFFFF);
    // The way back multiplies by 255 and not 256: 0.2 gives 51 (0x33), 0.4 gives 102 (0x66) and
    // 0.6 gives 153 (0x99). Alpha plays no part, so a fully clear colour still yields its RGB.
    EXPECT_EQ(CanvasGraphics::colorToRgb({0.2f, 0.4f, 0.6f, 0}), 0x336699);

    g.setColorAlpha(0x102030, 0.3f);
    // Setting a colour this way replaces red, green and blue but keeps the alpha already set, even
    // though the given colour has an alpha of 1.
    g.setColorRgb({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(g.color().a, 0.3f);
    EXPECT_FLOAT_EQ(g.color().r, 1.0f);
}

TEST_F(CanvasGraphicsTest, BlendChannelFollowsItsFormula) {
    // A = 0: B * 255 * t, truncated.
    EXPECT_EQ(CanvasGraphics::blendChannel(0.4f, 0, 0xFF), int(0.99609375f * 255 * 0.4f));
    // 0x80 becomes 0.5, and 0.5 * 255 * 0.4 = 51.
    EXPECT_EQ(CanvasGraphics::blendChannel(0.4f, 0, 0x80), 51);
    // Factors outside 0 to 1 are accepted, and the result is held to 0 to 255 so that it still
    // fits a colour byte.
    EXPECT_EQ(CanvasGraphics::blendChannel(-1.0f, 0, 0x80), 0);
    EXPECT_EQ(CanvasGraphics::blendChannel(10.0f, 0x1FF, 0xFF), 255);
}

TEST_F(CanvasGraphicsTest, TranslationIsKeptInScreenPixelsAndReadBackLogically) {
    CanvasGraphics::zoom = 2;
    // The stored offset is already multiplied by the zoom (10 * 2 = 20), while the getter divides
    // it out again. Mixing up the two readings would apply the zoom twice or not at all.
    g.translate(10, 5);
    EXPECT_EQ(g.translateX(), 20);
    EXPECT_EQ(g.getTranslateX(), 10);
    CanvasGraphics::keyboardOffsetY = 94;
    EXPECT_EQ(g.getTranslateY(), 5 + 94);
    // The usual reset leaves a lift of the keyboard offset.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    EXPECT_EQ(g.getTranslateY(), 0);
    // The getter returned 5 + 94 = 99, so undoing it moves the stored value from 10 to 10 - 198 =
    // -188. The getter adds 94 back and reads 0.
    EXPECT_EQ(g.translateY(), -94 * 2);
    // A new frame switches both the translation and the clip off, so neither carries over from the
    // last one.
    g.beginFrame();
    EXPECT_FALSE(g.translateOn());
    EXPECT_FALSE(g.clipOn());
}

TEST_F(CanvasGraphicsTest, ClipKeepsTheTranslationOfItsTimeOnlyWhileATranslationIsOn) {
    g.beginFrame();
    // The record is emptied after the frame has begun, so the comparison below holds nothing but
    // the two fills.
    renderer.clear();
    g.translate(10, 0);
    g.setClip(0, 0, 50, 40);
    g.setColor(0xFFFFFF);
    g.fillRect(2, 3, 4, 5);
    g.translate(-10, 0);  // translation off again: the clip is back at its own place
    g.fillRect(2, 3, 4, 5);
    // Positions inside a clip group count from the group's corner. The first fill lands at screen
    // x 12, which is 2 within a group starting at 10; the second lands at 2 in a group starting at
    // 0. That is why both lines show the same destination.
    EXPECT_EQ(renderer.lines(), (std::vector<std::string>{
                                    "pushClip 10 0 50 40", "drawTexture 1 src 0 0 1 1 dst 2 3 4 5", "popClip",
                                    "pushClip 0 0 50 40", "drawTexture 1 src 0 0 1 1 dst 2 3 4 5", "popClip"}));
}

// The whole image goes into the rectangle; the clip cuts the rectangle and the matching
// part of the image, so what is seen keeps its place and its scale.
TEST_F(CanvasGraphicsTest, AStretchedImageFillsItsRectangleAndTheClipCutsBothAlike) {
    // In the second case the target spans 10 to 90 by 20 to 80, and the clip ends it at 50,
    // leaving 40 x 30. The picture is stretched twofold, so 20 x 15 of it is used. In the last
    // case the clip starts at (90, 120) on screen, 60 px into the target both ways, so the source
    // starts at 30, 30.
    const struct {
        int zoom;
        platform::RectI clip;  // logical; a zero width means no clip
        platform::RectF destination;
        platform::RectI source;
    } cases[] = {
        {1, {0, 0, 0, 0}, {10, 20, 80, 60}, {0, 0, 40, 30}},
        {1, {0, 0, 50, 50}, {10, 20, 40, 30}, {0, 0, 20, 15}},
        {3, {0, 0, 0, 0}, {30, 60, 240, 180}, {0, 0, 120, 90}},
        {3, {30, 40, 100, 100}, {90, 120, 180, 120}, {30, 30, 90, 60}},
    };
    for (const auto& c : cases) {
        CanvasGraphics::zoom = c.zoom;
        // A picture of 40 x 30 logical pixels made for this zoom.
        const ImagePtr image = Image::createImage(40 * c.zoom, 30 * c.zoom);
        // Beginning a frame drops the clip left by the previous case, which the cases without a
        // clip rely on.
        g.beginFrame();
        if (c.clip.w > 0) g.setClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
        renderer.clear();
        g.drawImageStretched(image, 10, 20, 80, 60);
        const RecordedCall draw = onlyDraw();
        EXPECT_EQ(draw.texture, image->texture());
        EXPECT_EQ(draw.rect, c.destination) << "zoom " << c.zoom << " clip " << c.clip.w;
        EXPECT_EQ(draw.source, c.source) << "zoom " << c.zoom << " clip " << c.clip.w;
    }
    // Clipped away wholly, or without a picture, nothing is drawn.
    CanvasGraphics::zoom = 1;
    // The target ends at x 90 and y 80, well short of this clip.
    g.setClip(200, 200, 10, 10);
    renderer.clear();
    g.drawImageStretched(Image::createImage(4, 4), 10, 20, 80, 60);
    g.drawImageStretched(nullptr, 0, 0, 10, 10);
    EXPECT_TRUE(draws().empty());
}

TEST_F(CanvasGraphicsTest, FillRectStretchesOneCachedTexturePerColour) {
    CanvasGraphics::zoom = 3;
    g.setColorAlpha(0x336699, 0.5f);
    g.fillRect(1, 2, 3, 4);
    g.fillRect(5, 5, 1, 1);
    g.setColor(0x336699);
    g.fillRect(0, 0, 1, 1);
    auto d = draws();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].rect, (platform::RectF{3, 6, 9, 12}));
    // The cache key includes the alpha: the two half-transparent fills share a texture, while the
    // opaque fill of the same RGB gets its own.
    EXPECT_EQ(d[0].texture, d[1].texture);
    EXPECT_NE(d[0].texture, d[2].texture);
    EXPECT_EQ(CanvasGraphics::colorTextureCache.size(), 2u);
    // The texture's one pixel is the colour itself; the draw is untinted.
    platform::PixelBuffer pixel = renderer.readPixels(d[0].texture);
    EXPECT_EQ(pixel.at(0, 0), platform::packRgba(CanvasGraphics::rgbToColor(0x336699, 0.5f)));
    // The alpha is already in the texture's pixel, so a tint other than white would apply the
    // colour a second time.
    EXPECT_EQ(d[0].colour, (platform::Rgba{1, 1, 1, 1}));
}

TEST_F(CanvasGraphicsTest, NegativeFillsDrawNothingAndZeroFillsCoverNothing) {
    g.setColor(0);
    g.fillRect(0, 0, -1, 5);
    g.fillRect(0, 0, 5, -1);
    // A negative size is dropped before a call is made. For a zero size the next check looks at
    // coverage alone, so an empty call is allowed there.
    EXPECT_TRUE(draws().empty());
    g.fillRect(0, 0, 0, 5);
    EXPECT_TRUE(covered().empty());
}

TEST_F(CanvasGraphicsTest, TheColourCacheIsEmptiedWhenItHoldsMoreThan400) {
    g.fillRect(0, 0, 1, 1);  // colour (0, 0, 0, 0)
    // With the untouched starting colour this makes 401 different entries. The limit is tested
    // before a new colour is added, so the cache may reach 401 and is emptied on the next new
    // colour.
    for (int i = 1; i <= 400; ++i) {
        g.setColor(i);
        g.fillRect(0, 0, 1, 1);
    }
    EXPECT_EQ(CanvasGraphics::colorTextureCache.size(), 401u);
    const size_t textures = renderer.liveTextures();
    g.setColor(0x123456);
    g.fillRect(0, 0, 1, 1);
    EXPECT_EQ(CanvasGraphics::colorTextureCache.size(), 1u);
    // The emptied textures are freed, not left behind in the engine.
    EXPECT_EQ(renderer.liveTextures(), textures - 401 + 1);
}

TEST_F(CanvasGraphicsTest, BeforeTheCanvasKnowsItsSizeColourTexturesAreUsedOnceAndFreed) {
    GameCanvas::screenWidth = 0;
    GameCanvas::screenHeight = 0;
    const size_t before = renderer.liveTextures();
    g.setColor(0xFF0000);
    g.fillRect(0, 0, 4, 4);
    // With no canvas size the fill is still drawn, but its texture is neither cached nor kept, so
    // the live count returns to where it was.
    EXPECT_EQ(draws().size(), 1u);
    EXPECT_TRUE(CanvasGraphics::colorTextureCache.empty());
    EXPECT_EQ(renderer.liveTextures(), before);
}

TEST_F(CanvasGraphicsTest, DrawRectIsFourFillsCoveringAnOutlineOneLarger) {
    g.setColor(0xFFFFFF);
    g.drawRect(2, 3, 4, 2);
    auto d = draws();
    ASSERT_EQ(d.size(), 4u);
    // The four fills are top, left, right and bottom. For a size of 4 x 2 the right edge stands at
    // x 2 + 4 = 6 and the bottom at y 3 + 2 = 5, so the outline is 5 x 3 pixels. The right and
    // bottom fills are one longer to close the last corner.
    EXPECT_EQ(d[0].rect, (platform::RectF{2, 3, 4, 1}));
    EXPECT_EQ(d[1].rect, (platform::RectF{2, 3, 1, 2}));
    EXPECT_EQ(d[2].rect, (platform::RectF{6, 3, 1, 3}));
    EXPECT_EQ(d[3].rect, (platform::RectF{2, 5, 5, 1}));
    std::set<std::pair<int, int>> outline;
    for (int x = 2; x <= 6; ++x) outline.insert({x, 3}), outline.insert({x, 5});
    for (int y = 3; y <= 5; ++y) outline.insert({2, y}), outline.insert({6, y});
    EXPECT_EQ(covered(), outline);
}

TEST_F(CanvasGraphicsTest, AxisAlignedLinesLeaveOutTheirEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    auto row = [](int from, int to, int y) {
        std::set<std::pair<int, int>> s;
        for (int x = from; x <= to; ++x) s.insert({x, y});
        return s;
    };
    auto column = [](int x, int from, int to) {
        std::set<std::pair<int, int>> s;
        for (int y = from; y <= to; ++y) s.insert({x, y});
        return s;
    };
    // The pixel at the larger coordinate is left out whichever way the line is given: 0 to 10 and
    // 10 to 0 both cover 0 to 9. A line from a point to itself therefore covers nothing.
    const Case cases[] = {
        {0, 0, 10, 0, row(0, 9, 0)},
        {10, 0, 0, 0, row(0, 9, 0)},
        {4, 2, 4, 6, column(4, 2, 5)},
        {4, 6, 4, 2, column(4, 2, 5)},
        {3, 3, 3, 3, {}},
    };
    for (const Case& c : cases) {
        renderer.clear();
        g.drawLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(covered(), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(CanvasGraphicsTest, ASlantedLineIsABarTurnedAboutItsStart) {
    CanvasGraphics::zoom = 2;
    g.translate(5, 0);
    g.setColorAlpha(0x00FF00, 0.25f);
    g.drawLine(0, 0, 10, 10);
    g.drawLine(10, 0, 0, 10);
    auto d = draws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].rect.x, 10);
    // Ten logical pixels each way are 20 on screen at zoom 2, so the bar is as long as the root of
    // 20 * 20 + 20 * 20. Its thickness stays one screen pixel and does not grow with the zoom.
    EXPECT_FLOAT_EQ(d[0].rect.w, std::sqrt(800.0f));
    EXPECT_FLOAT_EQ(d[0].rect.h, 1);
    EXPECT_NEAR(d[0].transform.angle, 45, 1e-4);
    EXPECT_NEAR(d[1].transform.angle, 135, 1e-4);
    // The far end lands on the other point.
    platform::PointF end = d[1].transform.apply({d[1].rect.x + d[1].rect.w, d[1].rect.y});
    EXPECT_NEAR(end.x, 10, 1e-3);
    EXPECT_NEAR(end.y, 20, 1e-3);
    // Lines are opaque whatever the colour's alpha, and the turn is undone afterwards.
    EXPECT_EQ(renderer.readPixels(d[0].texture).at(0, 0) & 0xFF, 0xFFu);
    EXPECT_TRUE(renderer.transform().isIdentity());
}

// A line to a player the server placed far off was drawn as a texture the line's length
// long (one call allocated 1.3 GB in the engine), and its ends times the zoom overflowed 32
// bits. Only the part inside the clip (or the screen) is drawn, along the same line.
TEST_F(CanvasGraphicsTest, LinesAreCutToTheClipBeforeTheyAreDrawn) {
    CanvasGraphics::zoom = 4;
    const double screenDiagonal = std::hypot(1024.0, 600.0);
    struct Case {
        int x1, y1, x2, y2;
        const char* why;
    };
    const Case cases[] = {
        {100, 100, 2000000000, 1000000000, "to a point far off"},
        {-2000000000, -1000000000, 100, 100, "from a point far off"},
        {-2000000000, 5, 2000000000, 90, "across the whole screen"},
        {5, -2000000000, 7, 2000000000, "nearly upright"},
    };
    for (const Case& c : cases) {
        renderer.clear();
        g.drawLine(c.x1, c.y1, c.x2, c.y2);
        const auto d = draws();
        ASSERT_EQ(d.size(), 1u) << c.why;
        // The 20 px of slack allow the cut to fall a little outside the screen, while still ruling
        // out a bar as long as the whole line.
        EXPECT_LE(d[0].rect.w, screenDiagonal + 20) << c.why;
        EXPECT_GT(d[0].rect.w, 10) << c.why;
        // Both drawn ends lie on the line through the two points (in screen pixels).
        const double ax = 4.0 * c.x1, ay = 4.0 * c.y1, dx = 4.0 * c.x2 - ax, dy = 4.0 * c.y2 - ay;
        // The start and the far end of the bar are both taken through the turn, since a wrong
        // angle could leave one end in place and move the other.
        for (const float along : {0.0f, d[0].rect.w}) {
            const platform::PointF p = d[0].transform.apply({d[0].rect.x + along, d[0].rect.y});
            // The cross product divided by the line's length is the distance of the drawn point
            // from the endless line through both given points. Cutting must shorten the line
            // without tilting it.
            const double off = std::abs((p.x - ax) * dy - (p.y - ay) * dx) / std::hypot(dx, dy);
            EXPECT_LT(off, 1.0) << c.why;
            EXPECT_GT(p.x, -30) << c.why;
            EXPECT_LT(p.x, 1024 + 30) << c.why;
        }
    }
    // Within a clip only the clipped part; a line that misses the clip draws nothing.
    g.setClip(10, 10, 20, 20);
    renderer.clear();
    g.drawLine(0, 0, 1000000000, 1000000000);
    ASSERT_EQ(draws().size(), 1u);
    // A 20 x 20 clip at zoom 4 is 80 x 80 screen pixels, and its diagonal is the longest visible
    // piece.
    EXPECT_LE(draws()[0].rect.w, std::hypot(80.0, 80.0) + 20);
    renderer.clear();
    g.drawLine(100, 0, 200, 1);
    g.drawLine(-1000000000, 500, 1000000000, 500);
    g.drawLine(500, -1000000000, 500, 1000000000);
    EXPECT_TRUE(draws().empty());
    // An upright or level line far longer than the screen is a fill of the visible part.
    g.setClip(0, 0, 100, 100);
    renderer.clear();
    g.drawLine(-2000000000, 50, 2000000000, 50);
    g.drawLine(50, 2000000000, 50, -2000000000);
    ASSERT_EQ(draws().size(), 2u);
    // The visible part is 100 logical or 400 screen pixels. Unlike slanted lines, level and
    // upright ones are one logical pixel thick, which is 4 at this zoom.
    EXPECT_LE(draws()[0].rect.w, 400 + 20);
    EXPECT_FLOAT_EQ(draws()[0].rect.h, 4);
    EXPECT_LE(draws()[1].rect.h, 400 + 20);
    EXPECT_FLOAT_EQ(draws()[1].rect.w, 4);
}

TEST_F(CanvasGraphicsTest, RoundRectsScaleTheirRadiusAndUseTheClipGroup) {
    CanvasGraphics::zoom = 2;
    g.setClip(10, 10, 100, 100);
    g.setColorAlpha(0x0000FF, 0.5f);
    g.fillRoundRect(20, 30, 40, 10, 3);
    // On screen the corner is (40, 60). Less the group's corner at (20, 20), that gives 20 40, and
    // the radius goes from 3 to 6.
    EXPECT_EQ(renderer.lines(), (std::vector<std::string>{"pushClip 20 20 200 200",
                                                          "fillRoundRect 20 40 80 20 r 6", "popClip"}));
    // Here the alpha travels in the colour of the call itself, not in a cached texture as for
    // plain fills.
    EXPECT_FLOAT_EQ(onlyDraw().colour.a, 0.5f);
}

// --- images ----------------------------------------------------------------------------

TEST_F(CanvasGraphicsTest, CentreAnchorsTruncateWithIntegersAndStayExactWithFloats) {
    ImagePtr image = Image::createImage(5, 3);
    g.drawImage(image, 10, 10, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    // The type of the coordinates picks the overload: integers cut the half size to whole pixels,
    // floats keep it.
    g.drawImage(image, 10.0f, 10.0f, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    auto d = draws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].rect.x, 8);   // -2.5 truncated to -2
    EXPECT_FLOAT_EQ(d[0].rect.y, 9);   // -1.5 truncated to -1
    EXPECT_FLOAT_EQ(d[1].rect.x, 7.5f);
    EXPECT_FLOAT_EQ(d[1].rect.y, 8.5f);
}

TEST_F(CanvasGraphicsTest, AnchorBitsOfOneAxisAddUp) {
    ImagePtr image = Image::createImage(8, 4);
    struct Case {
        int anchor;
        float x, y;
    };
    // Each set bit takes off its own share. For the last case, half the width and then the full
    // width give 20 - 4 - 8 = 8, and half the height gives 20 - 2 = 18.
    const Case cases[] = {{0, 20, 20},
                          {CanvasGraphics::TOP | CanvasGraphics::LEFT, 20, 20},
                          {CanvasGraphics::RIGHT | CanvasGraphics::BOTTOM, 12, 16},
                          {CanvasGraphics::HCENTER | CanvasGraphics::BOTTOM, 16, 16},
                          {CanvasGraphics::HCENTER | CanvasGraphics::RIGHT | CanvasGraphics::VCENTER, 8, 18}};
    for (const Case& c : cases) {
        renderer.clear();
        g.drawImage(image, 20, 20, c.anchor);
        EXPECT_FLOAT_EQ(onlyDraw().rect.x, c.x) << c.anchor;
        EXPECT_FLOAT_EQ(onlyDraw().rect.y, c.y) << c.anchor;
    }
}

TEST_F(CanvasGraphicsTest, EachTransformPicksItsFlipsAndTurn) {
    ImagePtr image = Image::createImage(64, 64);
    struct Case {
        int transform;
        platform::RectF destination;
        float angle;
    };
    // A 20 x 10 region at (30, 40), top-left anchored; turns are about its centre (40, 45).
    const Case cases[] = {{0, {30, 40, 20, 10}, 0},   {1, {30, 50, 20, -10}, 0},  {2, {50, 40, -20, 10}, 0},
                          {3, {50, 50, -20, -10}, 0}, {4, {50, 40, -20, 10}, 270}, {5, {30, 40, 20, 10}, 90},
                          {6, {30, 40, 20, 10}, 270}, {7, {30, 50, 20, -10}, 270}, {8, {30, 40, 20, 10}, 0},
                          {-1, {30, 40, 20, 10}, 0}};
    for (const Case& c : cases) {
        renderer.clear();
        g.drawRegion(image, 4, 8, 20, 10, c.transform, 30, 40, 20);
        RecordedCall draw = onlyDraw();
        // A flip is written as a negative size starting from the opposite edge: mirrored, the 20
        // px region starts at 50 with width -20. Values outside 0 to 7 draw the region unturned.
        EXPECT_EQ(draw.rect, c.destination) << "transform " << c.transform;
        EXPECT_EQ(draw.source, (platform::RectI{4, 8, 20, 10})) << "transform " << c.transform;
        EXPECT_FLOAT_EQ(draw.transform.angle, c.angle) << "transform " << c.transform;
        if (c.angle != 0) {
            // The pivot stays where it is.
            platform::PointF pivot = draw.transform.apply({40, 45});
            EXPECT_NEAR(pivot.x, 40, 1e-3);
            EXPECT_NEAR(pivot.y, 45, 1e-3);
        }
        // The turn must be undone after each draw, or it would also apply to whatever is drawn
        // next.
        EXPECT_TRUE(renderer.transform().isIdentity()) << "transform " << c.transform;
    }
}

TEST_F(CanvasGraphicsTest, AQuarterTurnShowsTheTurnedPictureCentredWhereTheUnturnedOneWas) {
    ImagePtr image = Image::createImage(20, 10);
    g.drawRegion(image, 0, 0, 20, 10, CanvasGraphics::TRANS_ROT90, 0, 0, 20);
    RecordedCall draw = onlyDraw();
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // After a quarter turn the sides are still parallel to the axes, so two opposite corners are
    // enough to find the bounds.
    for (auto corner : {platform::PointF{draw.rect.x, draw.rect.y},
                        platform::PointF{draw.rect.x + draw.rect.w, draw.rect.y + draw.rect.h}}) {
        platform::PointF p = draw.transform.apply(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The 20 x 10 picture turns about its centre (10, 5). The turned shape is 10 wide and 20 high,
    // so it spans 5 to 15 across and -5 to 15 down.
    EXPECT_NEAR(minX, 5, 1e-3);
    EXPECT_NEAR(maxX, 15, 1e-3);
    EXPECT_NEAR(minY, -5, 1e-3);
    EXPECT_NEAR(maxY, 15, 1e-3);
    // The top-left source pixel ends at the top right, as a clockwise turn puts it.
    platform::PointF first = draw.transform.apply({0.5f, 0.5f});
    EXPECT_NEAR(first.x, 14.5f, 1e-3);
    EXPECT_NEAR(first.y, -4.5f, 1e-3);
}

TEST_F(CanvasGraphicsTest, RegionsAreCutToTheClipByThemselves) {
    ImagePtr image = Image::createImage(10, 10);
    struct Case {
        const char* what;
        platform::RectI clip;
        int transform;
        platform::RectI source;
        platform::RectF destination;
    };
    const Case cases[] = {
        {"left cut", {4, 0, 100, 100}, 0, {4, 0, 6, 10}, {4, 0, 6, 10}},
        {"top cut", {0, 3, 100, 100}, 0, {0, 3, 10, 7}, {0, 3, 10, 7}},
        // The mirror shows the region's own left columns, mirrored, in the visible right part.
        {"mirror, left cut", {4, 0, 100, 100}, 2, {0, 0, 6, 10}, {10, 0, -6, 10}},
        {"mirror, right cut", {0, 0, 6, 100}, 2, {4, 0, 6, 10}, {6, 0, -6, 10}},
        // Vertical flips take no such shift.
        {"flip, top cut", {0, 4, 100, 100}, 1, {0, 4, 10, 6}, {0, 10, 10, -6}},
    };
    for (const Case& c : cases) {
        renderer.clear();
        // A new clip replaces the one before it instead of narrowing it, so the cases don't affect
        // each other.
        g.setClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
        g.drawRegion(image, 0, 0, 10, 10, c.transform, 0, 0, 20);
        RecordedCall draw = onlyDraw();
        EXPECT_EQ(draw.source, c.source) << c.what;
        EXPECT_EQ(draw.rect, c.destination) << c.what;
        // No clip group: the region is cut by the context itself.
        EXPECT_EQ(renderer.clipDepth(), 0);
    }
    renderer.clear();
    g.setClip(20, 20, 5, 5);
    g.drawRegion(image, 0, 0, 10, 10, 0, 0, 0, 20);
    // A clip of zero width is still a clip: it hides everything and does not count as no clip.
    g.setClip(0, 0, 0, 100);
    g.drawRegion(image, 0, 0, 10, 10, 0, 0, 0, 20);
    EXPECT_TRUE(draws().empty());
}

TEST_F(CanvasGraphicsTest, RegionsAtZoomThreeAddressTexturePixels) {
    CanvasGraphics::zoom = 3;
    ImagePtr image = Image::createImage(30, 30);
    EXPECT_EQ(image->getWidth(), 10);
    g.translate(1, 2);
    g.setClip(0, 0, 100, 100);
    g.drawRegion(image, 2, 3, 4, 5, CanvasGraphics::TRANS_MIRROR, 10, 10, 20);
    RecordedCall draw = onlyDraw();
    // The source rectangle is scaled by the zoom alone, while the destination also takes the
    // translation: (10 + 1) * 3 = 33 and (10 + 2) * 3 = 36. The mirrored draw starts at the right
    // edge, 33 + 12.
    EXPECT_EQ(draw.source, (platform::RectI{6, 9, 12, 15}));
    EXPECT_EQ(draw.rect, (platform::RectF{33 + 12, 36, -12, 15}));
}

TEST_F(CanvasGraphicsTest, NullAndEmptyImagesDrawNothing) {
    ImagePtr none;
    g.drawImage(none, 0, 0, 20);
    g.drawRegion(none, 0, 0, 5, 5, 0, 0, 0, 20);
    g.drawImageTopLeft(std::make_shared<Image>(), 0, 0);
    EXPECT_TRUE(draws().empty());
    // Drawing tolerates a missing image, but asking for its width raises a Fault, so callers that
    // measure have to check first.
    EXPECT_THROW(CanvasGraphics::getImageWidth(none), Fault);
}

TEST_F(CanvasGraphicsTest, StyledTextIsALabelAsWideAsTheScreenInTheClipGroup) {
    ScreenMetrics::physicalWidth = 1024;
    CanvasGraphics::zoom = 2;
    g.translate(3, 4);
    g.setClip(0, 0, 50, 50);
    platform::TextStyle style{7, {1, 0, 0, 1}, platform::TextAlign::Centre};
    g.drawStringStyled("Hi", 10, 20, style);
    auto lines = renderer.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "pushClip 6 8 100 100");
    // The label's corner is relative to the clip group: (10 + 3) * 2 - 6 = 20 and (20 + 4) * 2 - 8
    // = 40. Its width is the physical screen width as it stands, not multiplied by the zoom.
    EXPECT_EQ(lines[1], "drawText 'Hi' font 7 align 1 colour 1 0 0 1 in 20 40 1024 100");
    EXPECT_EQ(lines[2], "popClip");
}

TEST_F(CanvasGraphicsTest, BlendTintsColourPixelsAndLeavesClearAndKeyPixels) {
    platform::PixelBuffer pixels(4, 1);
    pixels.set(0, 0, 0x00000000);  // clear
    pixels.set(1, 0, 0xFFFFFF00);  // the key colour (white, no alpha)
    pixels.set(2, 0, 0xFF000080);  // half-transparent red
    pixels.set(3, 0, 0x000000FF);  // black
    ImagePtr image = Image::createImage(4, 1);
    renderer.writePixels(image->texture(), pixels);
    ImagePtr out = CanvasGraphics::blend(image, 0.5f, 0x0000FF);
    ASSERT_TRUE(out);
    // The tinted picture is a new texture, so the source image can be used again.
    EXPECT_NE(out->texture(), image->texture());
    platform::PixelBuffer result = renderer.readPixels(out->texture());
    EXPECT_EQ(result.at(0, 0), 0x00000000u);
    EXPECT_EQ(result.at(1, 0), 0xFFFFFF00u);
    // red halfway to 0x0000FF (0.99609375): r 0.5, b 0.498; alpha kept.
    EXPECT_EQ(result.at(2, 0), 0x80007F80u);
    // An opaque black pixel is tinted like any other colour, since pixels are passed over for
    // having no alpha and not for being dark.
    EXPECT_EQ(result.at(3, 0), 0x00007FFFu);
    EXPECT_EQ(CanvasGraphics::blend(nullptr, 0.5f, 0), nullptr);
}

}  // namespace
}  // namespace rpg

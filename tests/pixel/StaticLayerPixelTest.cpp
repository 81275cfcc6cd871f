#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "screens/MapBackground.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using platform::PixelBuffer;

// The background kept as a static layer and shown again from its pixels must give the frame
// drawing it would: every pixel, alpha included, with the camera still, moved, the map's
// background changed, and a picture of the layer rewritten.
class StaticLayerPixelTest : public test::PixelTest {
protected:
    void openScreen() {
        open(800, 600, 2);
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        GameScreen::twoThirdsHeight = 2 * GameScreen::screenHeight / 3;
        GameCanvas::tickCount = 1;  // away from the flash some backgrounds give every 200 ticks
    }

    void loadKind(int kind) {
        TileMap::lastBackgroundKind = -1;
        MapBackground::loadMapBackground(kind);
    }

    // One frame: the background as the world paints it, then a fill over part of it.
    PixelBuffer frame(bool layers) {
        sdl().setStaticLayers(layers);
        platform::Renderer& r = host->renderer();
        g->beginFrame();
        r.beginStaticLayer();
        MapBackground::paintMapBackground(*g);
        r.endStaticLayer();
        g->setColor(0x336699);
        g->fillRect(20, 20, 40, 30);
        PixelBuffer shot = screen();
        r.endFrame();
        return shot;
    }

    static int differing(const PixelBuffer& a, const PixelBuffer& b) {
        if (a.pixels.size() != b.pixels.size()) return -1;
        int n = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i] ? 1 : 0;
        return n;
    }
};

TEST_F(StaticLayerPixelTest, KeptBackgroundsDrawTheSamePixelsStillMovedAndChanged) {
    openScreen();
    struct Step {
        int kind, cameraX, cameraY;
        bool shown;  // from the kept pixels
    };
    // The pixels are kept once the same draws come twice in a row, and shown from the third;
    // kind 4's clouds drift a pixel a frame, so its layer is drawn every frame.
    const std::vector<Step> steps = {
        {0, 0, 0, false},     {0, 0, 0, false},     {0, 0, 0, true},      {0, 0, 0, true},
        {0, 37, 0, false},    {0, 74, 0, false},    {0, 74, 0, false},    {0, 74, 0, true},
        {0, 74, 120, false},  {0, 74, 120, false},  {0, 74, 120, true},   {4, 74, 120, false},
        {4, 74, 120, false},  {4, 74, 120, false},   {16, 300, 40, false}, {16, 300, 40, false},
        {16, 300, 40, true},  {16, 0, 0, false},    {16, 0, 0, false},    {16, 0, 0, true},
    };
    int lastKind = -1;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " kind " + std::to_string(s.kind));
        if (s.kind != lastKind) loadKind(s.kind);
        lastKind = s.kind;
        GameScreen::cameraX = s.cameraX;
        GameScreen::cameraY = s.cameraY;
        const uint64_t hits = sdl().staticLayerHits();
        const PixelBuffer kept = frame(true);
        EXPECT_EQ(sdl().staticLayerHits() - hits, s.shown ? 1u : 0u);
        const PixelBuffer drawn = frame(false);
        EXPECT_EQ(differing(kept, drawn), 0);
    }
}

TEST_F(StaticLayerPixelTest, APictureRewrittenOrATextInTheLayerIsDrawnAgain) {
    openScreen();
    platform::Renderer& r = host->renderer();
    PixelBuffer picture(64, 32);
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = uint32_t(i * 2654435761u) | 0x80u;
    const platform::TextureId texture = r.createTexture(picture);
    const auto draw = [&](bool layers, bool text) {
        sdl().setStaticLayers(layers);
        r.beginFrame();
        r.beginStaticLayer();
        r.fillRect({0, 0, 800, 600}, {0.2f, 0.4f, 0.6f, 1});
        r.pushClip({10, 10, 500, 400});
        r.drawTexture(texture, {0, 0, 64, 32}, {30, 40, 128, 64}, platform::FLIP_NONE, 0, {0, 0}, {1, 1, 1, 1});
        r.drawTexture(texture, {8, 0, 32, 32}, {200, 40, 32, 32}, platform::FLIP_HORIZONTAL, 0, {0, 0},
                      {1, 0.5f, 0.5f, 0.75f});
        r.popClip();
        if (text) r.drawText("layer", {100, 200, 80, 20}, platform::TextStyle{});
        r.endStaticLayer();
        PixelBuffer shot = screen();
        r.endFrame();
        return shot;
    };
    for (int i = 0; i < 3; ++i) draw(true, false);
    EXPECT_EQ(sdl().staticLayerHits(), 1u);
    EXPECT_EQ(differing(draw(true, false), draw(false, false)), 0);
    EXPECT_EQ(sdl().staticLayerHits(), 2u);
    // A picture of the layer written anew: its draws are not those of the kept pixels.
    for (uint32_t& p : picture.pixels) p ^= 0xFFFF0000u;
    r.writePixels(texture, picture);
    EXPECT_EQ(differing(draw(true, false), draw(false, false)), 0);
    EXPECT_EQ(sdl().staticLayerHits(), 2u);
    // A text in the layer draws everything held before it, in order, and the layer as it comes.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(differing(draw(true, true), draw(false, true)), 0);
    EXPECT_EQ(sdl().staticLayerHits(), 2u);
    r.destroyTexture(texture);
}

// A layer shown from its kept pixels reaches the surface only as draws come to it: every
// draw over it, whatever its kind, place and clip, must find the layer's pixels under it, and
// what no draw covers must be there at the end.
TEST_F(StaticLayerPixelTest, DrawsOverAKeptLayerMeetItsPixelsWhereverTheyFall) {
    openScreen();
    loadKind(0);
    platform::Renderer& r = host->renderer();
    const auto picture = [](int w, int h, auto alphaOf) {
        PixelBuffer p(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                p.pixels[size_t(y * w + x)] = (uint32_t(x * 37 + y * 11) * 2654435761u & 0xFFFFFF00u) | alphaOf(x, y);
            }
        }
        return p;
    };
    const platform::TextureId opaque = r.createTexture(picture(31, 17, [](int, int) { return 0xFFu; }));
    // Holes and edges: transparent, opaque and translucent texels side by side.
    const platform::TextureId holed = r.createTexture(picture(24, 20, [](int x, int y) {
        return (x + y) % 5 == 0 ? 0x00u : (x * y) % 7 == 0 ? 0x90u : 0xFFu;
    }));
    const platform::TextureId translucent = r.createTexture(picture(20, 12, [](int, int) { return 0x80u; }));
    const platform::FontId font = r.openFont(GameFont::engineFontName(0, 2));
    ASSERT_NE(font, 0u);
    const platform::Rgba white{1, 1, 1, 1};
    const auto frame = [&](bool layers) {
        sdl().setStaticLayers(layers);
        g->beginFrame();
        r.beginStaticLayer();
        MapBackground::paintMapBackground(*g);
        r.endStaticLayer();
        // Opaque copies at odd and even places, enlarged, mirrored, over the edges.
        r.drawTexture(opaque, {0, 0, 31, 17}, {3, 5, 31, 17}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(opaque, {0, 0, 31, 17}, {101, 77, 62, 34}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(opaque, {2, 1, 20, 12}, {200, 150, 40, 24}, platform::FLIP_HORIZONTAL, 0, {0, 0}, white);
        r.drawTexture(opaque, {0, 0, 31, 17}, {301, -7, 62, 34}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(opaque, {0, 0, 31, 17}, {785, 590, 31, 17}, platform::FLIP_NONE, 0, {0, 0}, white);
        // Over part of another: the second meets the first, not the layer.
        r.drawTexture(opaque, {0, 0, 31, 17}, {120, 90, 31, 17}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(holed, {0, 0, 24, 20}, {400, 301, 48, 40}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(holed, {0, 0, 24, 20}, {451, 300, 24, 20}, platform::FLIP_HORIZONTAL, 0, {0, 0}, white);
        r.drawTexture(translucent, {0, 0, 20, 12}, {51, 301, 20, 12}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(opaque, {0, 0, 31, 17}, {600, 41, 31, 17}, platform::FLIP_NONE, 0, {0, 0}, {1, 0.5f, 0.5f, 0.75f});
        // Clipped: only the clip's part is drawn, and the layer stands around it.
        r.pushClip({513, 401, 33, 21});
        r.drawTexture(opaque, {0, 0, 31, 17}, {0, 0, 62, 34}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(holed, {0, 0, 24, 20}, {15, -3, 24, 20}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.popClip();
        r.fillRect({11, 401, 37, 23}, {0.2f, 0.8f, 0.4f, 1});
        r.fillRect({31, 411, 41, 19}, {0, 0, 0, 0.5f});
        r.drawText("Kestrel 42", {250, 451, 200, 30}, platform::TextStyle{font, {1, 1, 0, 1}});
        r.drawText("Kestrel 42", {249, 450, 200, 30}, platform::TextStyle{font, {0, 0, 0, 1}});
        // SDL's own draw (turned), then copies after it.
        r.drawTexture(holed, {0, 0, 24, 20}, {650, 200, 24, 20}, platform::FLIP_NONE, 30, {12, 10}, white);
        r.drawTexture(opaque, {0, 0, 31, 17}, {661, 205, 31, 17}, platform::FLIP_NONE, 0, {0, 0}, white);
        PixelBuffer shot = screen();
        r.endFrame();
        return shot;
    };
    // A frame of another colour between: what a kept frame leaves undrawn shows it, where
    // the frame before it would have left the same pixels.
    const auto scramble = [&] {
        sdl().setStaticLayers(false);
        g->beginFrame();
        r.fillRect({0, 0, 800, 600}, {1, 0, 1, 1});
        r.endFrame();
    };
    for (int i = 0; i < 3; ++i) frame(true);
    for (int i = 0; i < 2; ++i) {
        const uint64_t hits = sdl().staticLayerHits();
        scramble();
        const PixelBuffer kept = frame(true);
        EXPECT_EQ(sdl().staticLayerHits() - hits, 1u);
        EXPECT_EQ(differing(kept, frame(false)), 0);
    }
    // Nothing drawn over the layer: all of it shows at the frame's end.
    const auto bare = [&](bool layers) {
        sdl().setStaticLayers(layers);
        g->beginFrame();
        r.beginStaticLayer();
        MapBackground::paintMapBackground(*g);
        r.endStaticLayer();
        r.endFrame();
        return screen();
    };
    for (int i = 0; i < 3; ++i) bare(true);
    scramble();
    EXPECT_EQ(differing(bare(true), bare(false)), 0);
    for (const platform::TextureId t : {opaque, holed, translucent}) r.destroyTexture(t);
}

// Draws that change from frame to frame behind opaque ones drawn after them (an animation
// behind the tiles) leave the layer's pixels as they were: it is still shown from what it
// kept. Where a changing draw shows at all, the layer is drawn, and the part before the mark
// is what is kept.
TEST_F(StaticLayerPixelTest, ChangesCoveredByLaterOpaqueDrawsKeepTheLayerAndTheMarkKeepsThePartBeforeIt) {
    openScreen();
    platform::Renderer& r = host->renderer();
    PixelBuffer art(48, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 48; ++x) {
            // The left half opaque, the right half with transparent and translucent texels.
            const uint32_t alpha = x < 24 ? 0xFFu : (x + y) % 3 == 0 ? 0x00u : 0x90u;
            art.pixels[size_t(y * 48 + x)] = (uint32_t(x * 37 + y * 11) * 2654435761u & 0xFFFFFF00u) | alpha;
        }
    }
    const platform::TextureId texture = r.createTexture(art);
    PixelBuffer block(24, 24);
    for (size_t i = 0; i < block.pixels.size(); ++i) block.pixels[i] = (uint32_t(i) * 2654435761u & 0xFFFFFF00u) | 0xFFu;
    const platform::TextureId opaque = r.createTexture(block);
    const platform::Rgba white{1, 1, 1, 1};
    struct Cover {
        platform::RectI source;
        platform::RectF at;
        platform::Rgba tint;
        bool fromBlock = false;  // drawn from the wholly opaque picture
    };
    // An animation step `step` at `x, y` (whole pixels), under the covers given.
    const auto frame = [&](bool layers, int step, float x, float y, const std::vector<Cover>& covers) {
        sdl().setStaticLayers(layers);
        r.beginFrame();
        r.beginStaticLayer();
        r.fillRect({0, 0, 800, 600}, {0.2f, 0.4f, 0.6f, 1});
        r.drawTexture(texture, {24, 0, 24, 24}, {500, 20, 48, 48}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.markStaticLayer();
        r.drawTexture(texture, {24 * (step % 2), 0, 24, 24}, {x, y, 24, 24}, platform::FLIP_NONE, 0, {0, 0}, white);
        for (const Cover& c : covers) {
            r.drawTexture(c.fromBlock ? opaque : texture, c.source, c.at, platform::FLIP_NONE, 0, {0, 0}, c.tint);
        }
        r.endStaticLayer();
        r.fillRect({10, 10, 30, 30}, {1, 0, 0, 0.5f});
        PixelBuffer shot = screen();
        r.endFrame();
        return shot;
    };
    const platform::RectI opaqueHalf{0, 0, 24, 24};
    // A grid of opaque tiles, enlarged twice, over 96 x 96 from (96, 96).
    std::vector<Cover> grid;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) grid.push_back({opaqueHalf, {96.0f + 48 * col, 96.0f + 48 * row, 48, 48}, white});
    }
    struct Case {
        const char* what;
        float x, y;
        std::vector<Cover> covers;
        bool hidden;  // the changing draw is covered whole
    };
    const std::vector<Case> cases = {
        {"within the grid, across its tiles", 130, 130, grid, true},
        {"at the grid's edge, a pixel out", 169, 130, grid, false},
        {"off the output but for what the grid covers", -12, 100, {{opaqueHalf, {-48, 96, 96, 48}, white}}, true},
        {"under a translucent cover", 130, 130, {{{24, 0, 24, 24}, {96, 96, 96, 96}, white}}, false},
        {"under a cover tinted translucent", 130, 130, {{opaqueHalf, {96, 96, 96, 96}, {1, 1, 1, 0.9f}}}, false},
        {"under a cover tinted opaque", 130, 130, {{opaqueHalf, {96, 96, 96, 96}, {0.5f, 1, 0.25f, 1}}}, true},
        {"under a cover off whole pixels", 130, 130, {{opaqueHalf, {95.5f, 96, 96, 96}, white}}, false},
        {"under an opaque picture's whole", 130, 130, {{{0, 0, 24, 24}, {96, 96, 96, 96}, white, true}}, true},
        // SDL cuts the source to the picture, and the copy by as much.
        {"under a source reaching past the picture", 130, 130, {{{12, 0, 24, 24}, {96, 96, 96, 96}, white, true}}, false},
        {"in the open", 300, 300, grid, false},
    };
    const auto scramble = [&] {
        sdl().setStaticLayers(false);
        r.beginFrame();
        r.fillRect({0, 0, 800, 600}, {1, 0, 1, 1});
        r.endFrame();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const uint64_t hits = sdl().staticLayerHits(), partHits = sdl().staticLayerPartHits();
            scramble();
            const PixelBuffer kept = frame(true, step, c.x, c.y, c.covers);
            // Whatever was kept before, two frames of a case settle what is: from the third
            // the layer is shown whole when the change is hidden, else its part before the
            // mark is shown and the rest drawn over it.
            if (step >= 2) {
                EXPECT_EQ(sdl().staticLayerHits() - hits, 1u);
                EXPECT_EQ(sdl().staticLayerPartHits() - partHits, c.hidden ? 0u : 1u);
            }
            EXPECT_EQ(differing(kept, frame(false, step, c.x, c.y, c.covers)), 0);
        }
    }
    {
        // What is told of the kept draws goes with them: a draw found hidden in one kept
        // layer is not taken as hidden in the next one kept, where it lies in the open.
        SCOPED_TRACE("hidden, then kept again in the open");
        scramble();
        for (int i = 0; i < 2; ++i) frame(true, 0, 130, 130, grid);
        frame(true, 1, 130, 130, grid);  // hidden in both: shown from the kept layer
        for (int i = 0; i < 3; ++i) frame(true, 0, 300, 300, grid);
        const uint64_t hits = sdl().staticLayerHits();
        const PixelBuffer shown = frame(true, 1, 130, 130, grid);
        EXPECT_EQ(sdl().staticLayerHits() - hits, 0u);
        EXPECT_EQ(differing(shown, frame(false, 1, 130, 130, grid)), 0);
    }
    r.destroyTexture(texture);
    r.destroyTexture(opaque);
}

// Shown again frame after frame, a kept layer is copied only where the frames before drew
// over it: every kind of draw over it, moving from frame to frame, must leave the same pixels
// as frames drawn whole.
TEST_F(StaticLayerPixelTest, AKeptLayerShownAgainIsCopiedOnlyWhereTheFramesBeforeDrewAndMatchesFramesDrawnWhole) {
    openScreen();
    loadKind(0);
    platform::Renderer& r = host->renderer();
    PixelBuffer art(24, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            const uint32_t alpha = (x + y) % 5 == 0 ? 0x00u : (x * y) % 7 == 0 ? 0x90u : 0xFFu;
            art.pixels[size_t(y * 24 + x)] = (uint32_t(x * 37 + y * 11) * 2654435761u & 0xFFFFFF00u) | alpha;
        }
    }
    const platform::TextureId texture = r.createTexture(art);
    const platform::FontId font = r.openFont(GameFont::engineFontName(0, 2));
    ASSERT_NE(font, 0u);
    const platform::Rgba white{1, 1, 1, 1};
    const auto frame = [&](int step) {
        g->beginFrame();
        r.beginStaticLayer();
        MapBackground::paintMapBackground(*g);
        r.endStaticLayer();
        // Every kind of draw, each a little further on at every step, some only now and then.
        const float d = float(step * 13 % 97);
        r.drawTexture(texture, {0, 0, 24, 20}, {40 + d, 60, 48, 40}, platform::FLIP_NONE, 0, {0, 0}, white);
        r.drawTexture(texture, {0, 0, 24, 20}, {300, 80 + d, 24, 20}, platform::FLIP_HORIZONTAL, 0, {0, 0}, white);
        r.drawTexture(texture, {0, 0, 24, 20}, {500 + d, 100, 37.5f, 29.5f}, platform::FLIP_NONE, 0, {0, 0},
                      {1, 0.5f, 0.5f, 0.75f});
        r.drawTexture(texture, {0, 0, 24, 20}, {200 + d, 300, 60, 4}, platform::FLIP_NONE, float(step * 17), {30, 2},
                      white);
        r.fillRect({600, 400 + d, 50, 20}, {0.2f, 0.8f, 0.4f, 1});
        r.fillRect({620 - d, 410, 40, 30}, {0, 0, 0, 0.5f});
        r.fillRoundRect({100 + d, 450, 80, 40}, 8, {0.9f, 0.3f, 0.1f, 0.8f});
        r.drawText("Kestrel " + std::to_string(step), {250 + d, 500, 200, 30}, platform::TextStyle{font, {1, 1, 0, 1}});
        if (step % 3 == 0) {
            r.pushClip({700, 20, 60, 60});
            r.drawTexture(texture, {0, 0, 24, 20}, {-10 + d / 4, 5, 48, 40}, platform::FLIP_NONE, 0, {0, 0}, white);
            r.popClip();
        }
        if (step == 4) r.fillRect({0, 0, 800, 600}, {0.5f, 0.5f, 0.5f, 1});  // one frame drawn over whole
        PixelBuffer shot = screen();
        r.endFrame();
        return shot;
    };
    constexpr int STEPS = 12;
    std::vector<PixelBuffer> whole;
    sdl().setStaticLayers(false);
    for (int step = 0; step < STEPS; ++step) whole.push_back(frame(step));
    sdl().setStaticLayers(true);
    const uint64_t hits = sdl().staticLayerHits(), copied = sdl().staticLayerCopiedPixels();
    for (int step = 0; step < STEPS; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(differing(frame(step), whole[size_t(step)]), 0);
    }
    // Shown from the third frame on, and copied whole only after the frame drawn over whole.
    const uint64_t shown = sdl().staticLayerHits() - hits;
    EXPECT_EQ(shown, uint64_t(STEPS - 2));
    EXPECT_LT(sdl().staticLayerCopiedPixels() - copied, (shown - 1) * 800 * 600 / 2);
    EXPECT_GE(sdl().staticLayerCopiedPixels() - copied, 800u * 600u);
    r.destroyTexture(texture);
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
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

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "gfx/GameFont.h"

namespace rpg {
namespace {

using platform::PixelBuffer;
using platform::RectF;
using platform::RectI;
using platform::Rgba;

// The software renderer's own faster paths (tinted and stretched copies blended into the
// surface, label runs drawn as plates, mirrored copies, opaque copies without a blend, the
// clear left out under a full fill) against SDL's paths for the same draws: every pixel,
// alpha included, must come out the same.
class FastPathsPixelTest : public test::PixelTest {
protected:
    static constexpr int W = 200, H = 150;

    // One scene, drawn once per path; `draw` gets the renderer and a seeded random source.
    PixelBuffer drawScene(bool fast, const std::function<void(platform::Renderer&, std::mt19937&)>& draw) {
        sdl().setFastPaths(fast);
        std::mt19937 random(20261231);
        platform::Renderer& r = host->renderer();
        r.beginFrame();
        draw(r, random);
        PixelBuffer shot = screen();
        r.endFrame();
        return shot;
    }

    void expectSamePixels(const std::function<void(platform::Renderer&, std::mt19937&)>& draw) {
        const PixelBuffer plain = drawScene(false, draw);
        const PixelBuffer fast = drawScene(true, draw);
        ASSERT_EQ(plain.pixels.size(), fast.pixels.size());
        int differing = 0, first = -1;
        for (size_t i = 0; i < plain.pixels.size(); ++i) {
            if (plain.pixels[i] == fast.pixels[i]) continue;
            if (first < 0) first = int(i);
            ++differing;
        }
        EXPECT_EQ(differing, 0) << "first at x " << first % W << " y " << first / W << ": plain " << std::hex
                                << plain.pixels[size_t(std::max(first, 0))] << " fast "
                                << fast.pixels[size_t(std::max(first, 0))];
    }

    using Scene = std::function<void(platform::Renderer&, std::mt19937&)>;

    // Each scene drawn twice meets its memos; scenes that change every frame then rest them.
    // After each run of frames the fast path's last frame must equal SDL's own.
    void expectMemosMatch(const std::function<Scene(int)>& scene) {
        for (const std::vector<int>& frames : {std::vector<int>{0, 0, 1, 1, 2, 2, 0}, std::vector<int>{2, 2, 1},
                                               std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2, 1}}) {
            for (const int variant : frames) drawScene(true, scene(variant));
            const PixelBuffer fast = drawScene(true, scene(frames.back()));
            const PixelBuffer plain = drawScene(false, scene(frames.back()));
            EXPECT_TRUE(fast.pixels == plain.pixels) << "variant " << frames.back();
        }
    }

    // Pixels of every alpha, transparent and opaque ones among them.
    platform::TextureId noise(std::mt19937& random, int w, int h, bool opaque) {
        PixelBuffer p(w, h);
        for (uint32_t& v : p.pixels) {
            v = random();
            const uint32_t kind = random() % 4;
            if (opaque || kind == 0) v |= 0xFFu;
            if (!opaque && kind == 1) v &= ~0xFFu;
        }
        return host->renderer().createTexture(p);
    }

    static Rgba randomTint(std::mt19937& random) {
        auto c = [&] { return random() % 3 == 0 ? 1.0f : float(random() % 256) / 255.0f; };
        return {c(), c(), c(), random() % 2 == 0 ? 1.0f : c()};
    }

    // A background of every colour and alpha, so blends meet all kinds of pixels.
    void background(platform::Renderer& r, std::mt19937& random) {
        const platform::TextureId under = noise(random, W, H, false);
        r.drawTexture(under, {0, 0, W, H}, {0, 0, W, H}, platform::FLIP_NONE, 0, {0, 0}, {1, 1, 1, 1});
    }
};

TEST_F(FastPathsPixelTest, TintedMirroredStretchedAndOpaqueCopiesMatchSdlsOwn) {
    open(W, H, 2);
    expectSamePixels([&](platform::Renderer& r, std::mt19937& random) {
        background(r, random);
        const platform::TextureId pictures[] = {noise(random, 13, 9, false), noise(random, 16, 16, true),
                                                noise(random, 1, 1, false), noise(random, 1, 1, true)};
        for (int i = 0; i < 400; ++i) {
            const platform::TextureId t = pictures[random() % 4];
            const int tw = r.textureWidth(t), th = r.textureHeight(t);
            // Mostly whole sources, sometimes a part, now and then one reaching past the edge.
            RectI source{0, 0, tw, th};
            if (random() % 3 == 0 && tw > 2) source = {int(random() % 3), int(random() % 3), tw - 3, th - 3};
            if (random() % 20 == 0) source.w += 2;
            const int zoom = 1 + int(random() % 3);
            float x = float(int(random() % (W + 40)) - 20), y = float(int(random() % (H + 40)) - 20);
            if (random() % 5 == 0) x += 0.5f;
            float w = float(source.w * zoom), h = float(source.h * zoom);
            if (tw == 1) {
                w = float(1 + random() % 60);
                h = float(1 + random() % 30);
            }
            const int flip = random() % 3 == 0 ? platform::FLIP_HORIZONTAL : random() % 8 == 0 ? platform::FLIP_VERTICAL
                                                                                              : platform::FLIP_NONE;
            const bool clipped = random() % 3 == 0;
            if (clipped) r.pushClip({int(random() % W), int(random() % H), int(random() % 120), int(random() % 90)});
            const Rgba tint = random() % 3 == 0 ? Rgba{1, 1, 1, 1} : randomTint(random);
            r.drawTexture(t, source, {x, y, w, h}, flip, 0, {w / 2, h / 2}, tint);
            if (clipped) r.popClip();
        }
    });
}

// Untinted copies and opaque fills, which the renderer writes into the surface itself on whole
// pixels and leaves to SDL elsewhere: every alpha over every colour, at zooms, mirrored,
// clipped, on and off whole pixels, rectangles of negative and fractional extent.
TEST_F(FastPathsPixelTest, PlainCopiesAndOpaqueFillsMatchSdlsOwn) {
    open(W, H, 2);
    expectSamePixels([&](platform::Renderer& r, std::mt19937& random) {
        background(r, random);
        const platform::TextureId pictures[] = {noise(random, 17, 11, false), noise(random, 24, 24, true),
                                                noise(random, 64, 8, false)};
        for (int i = 0; i < 600; ++i) {
            const bool clipped = random() % 3 == 0;
            if (clipped) r.pushClip({int(random() % W) - 20, int(random() % H) - 20, int(random() % 150), int(random() % 100)});
            float x = float(int(random() % (W + 60)) - 30), y = float(int(random() % (H + 60)) - 30);
            if (random() % 6 == 0) x += 0.25f * float(1 + random() % 3);
            if (random() % 6 == 0) y -= 0.5f;
            if (random() % 2 == 0) {
                const platform::TextureId t = pictures[random() % 3];
                const int tw = r.textureWidth(t), th = r.textureHeight(t);
                // The whole picture, a band of its rows (as a frame of a sheet), or an inset part.
                RectI source{0, 0, tw, th};
                if (const int kind = int(random() % 3); kind == 1) {
                    source = {0, int(random() % 4), tw, th - 4};
                } else if (kind == 2) {
                    source = {int(random() % 4), int(random() % 4), tw - 4, th - 4};
                }
                const int zoom = 1 + int(random() % 3);
                const float w = float(source.w * zoom), h = float(source.h * zoom);
                const int flip = random() % 2 == 0 ? platform::FLIP_HORIZONTAL : platform::FLIP_NONE;
                r.drawTexture(t, source, {x, y, w, h}, flip, 0, {w / 2, h / 2}, {1, 1, 1, 1});
            } else {
                float w = float(int(random() % 80) - 10), h = float(int(random() % 50) - 10);
                if (random() % 5 == 0) w += 0.5f;
                if (random() % 5 == 0) h = 0.75f;
                r.fillRect({x, y, w, h}, {float(random() % 256) / 255.0f, float(random() % 256) / 255.0f,
                                          float(random() % 256) / 255.0f, 1});
            }
            if (clipped) r.popClip();
        }
    });
}

// A picture's runs are placed for the output's row length once: drawn on an output of another
// width (a resized window), they must land on its rows.
TEST_F(FastPathsPixelTest, CopiesDrawnBeforeAndAfterTheOutputChangesWidthMatchSdlsOwn) {
    open(W, H, 1);
    std::mt19937 seed(7);
    const platform::TextureId pictures[] = {noise(seed, 17, 11, false), noise(seed, 24, 24, true)};
    const Scene copies = [&](platform::Renderer& r, std::mt19937& random) {
        background(r, random);
        for (int i = 0; i < 200; ++i) {
            const platform::TextureId t = pictures[random() % 2];
            const int tw = r.textureWidth(t), th = r.textureHeight(t);
            const RectI source = random() % 2 == 0 ? RectI{0, 0, tw, th} : RectI{0, int(random() % 4), tw, th - 4};
            const int zoom = 1 + int(random() % 2);
            const float w = float(source.w * zoom), h = float(source.h * zoom);
            const float x = float(int(random() % (W - 50))), y = float(int(random() % (H + 40)) - 20);
            r.drawTexture(t, source, {x, y, w, h}, platform::FLIP_NONE, 0, {w / 2, h / 2}, {1, 1, 1, 1});
        }
    };
    drawScene(true, copies);
    for (const int width : {W + 37, W - 61}) {
        host->setWindowSize(width, H, false);
        ASSERT_EQ(screen().width, width);
        expectSamePixels(copies);
    }
}

TEST_F(FastPathsPixelTest, OutlinedAndPlainLabelsMatchTheirCopiesOneByOne) {
    open(W, H, 2);
    const platform::FontId font = host->renderer().openFont(GameFont::engineFontName(0, 2));
    ASSERT_NE(font, 0u);
    expectSamePixels([&](platform::Renderer& r, std::mt19937& random) {
        background(r, random);
        const std::string texts[] = {"Rowan12", "Mira", "1. Kestrel4 - 100 HP", "Wy"};
        const int ring[8][2] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}, {0, -2}, {0, 2}, {2, 0}, {-2, 0}};
        for (int i = 0; i < 60; ++i) {
            const std::string& text = texts[random() % 4];
            const float x = float(int(random() % (W + 40)) - 40), y = float(int(random() % (H + 20)) - 10);
            const bool clipped = random() % 4 == 0;
            if (clipped) r.pushClip({int(random() % W), int(random() % H), int(random() % 150), int(random() % 60)});
            const platform::TextStyle outline{font, randomTint(random), platform::TextAlign::Left};
            const platform::TextStyle own{font, random() % 5 == 0 ? Rgba{1, 1, 1, 1} : randomTint(random),
                                          random() % 2 == 0 ? platform::TextAlign::Centre : platform::TextAlign::Left};
            if (random() % 3 != 0) {
                for (const auto& d : ring) r.drawText(text, {x + float(d[0]), y + float(d[1]), 120, 30}, outline);
            }
            r.drawText(text, {x, y, 120, 30}, own);
            if (clipped) r.popClip();
            // Now and then something else between two labels ends their run.
            if (random() % 4 == 0) r.fillRect({x, y + 4, 30, 3}, randomTint(random));
        }
    });
}

// A plate drawn again over the pixels it met before leaves what it left then; over other
// pixels (a changed background, a moved label, another clip) it is worked out again.
TEST_F(FastPathsPixelTest, LabelsDrawnAgainOverTheSameOrOtherPixelsMatchSdlsOwn) {
    open(W, H, 2);
    const platform::FontId font = host->renderer().openFont(GameFont::engineFontName(0, 2));
    ASSERT_NE(font, 0u);
    const auto scene = [&](int variant) {
        return [&, variant](platform::Renderer& r, std::mt19937& random) {
            background(r, random);
            // Another background under some of the labels.
            if (variant == 1) r.fillRect({0, 0, W / 2, H}, {0.2f, 0.4f, 0.6f, 1});
            const int ring[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
            for (int i = 0; i < 12; ++i) {
                const std::string text = "Name" + std::to_string(i);
                const float x = float(i % 4 * 50 - 10 + (variant == 2 && i % 3 == 0 ? 1 : 0)), y = float(i / 4 * 50 + 5);
                const bool clipped = i % 5 == 0;
                if (clipped) r.pushClip({int(x) + 5, int(y) + (variant == 2 ? 4 : 2), 40, 30});
                for (const auto& d : ring) {
                    r.drawText(text, {x + float(d[0]), y + float(d[1]), 120, 30},
                               {font, {0.1f, 0.1f, 0.1f, 0.8f}, platform::TextAlign::Left});
                }
                r.drawText(text, {x, y, 120, 30}, {font, {1, 0.9f, 0.3f, 1}, platform::TextAlign::Left});
                if (clipped) r.popClip();
            }
        };
    };
    expectMemosMatch(scene);
}

// Turned copies (lines from a stretched texel, pictures at any angle, clipped or not) drawn
// again over the same pixels are copied from their memos; over others SDL turns them again.
TEST_F(FastPathsPixelTest, TurnedCopiesDrawnAgainOverTheSameOrOtherPixelsMatchSdlsOwn) {
    open(W, H, 2);
    std::mt19937 pictureRandom(7);
    const platform::TextureId pictures[] = {noise(pictureRandom, 1, 1, true), noise(pictureRandom, 1, 1, false),
                                            noise(pictureRandom, 12, 9, false), noise(pictureRandom, 20, 6, true)};
    const auto scene = [&](int variant) {
        return [&, variant](platform::Renderer& r, std::mt19937& random) {
            background(r, random);
            if (variant == 1) r.fillRect({W / 3, 0, W / 3, H}, {0.7f, 0.2f, 0.1f, 1});
            std::mt19937 draws(11);
            for (int i = 0; i < 80; ++i) {
                const platform::TextureId t = pictures[draws() % 4];
                const int tw = r.textureWidth(t), th = r.textureHeight(t);
                const bool line = tw == 1;
                const float w = line ? float(5 + draws() % 150) : float(tw * (1 + int(draws() % 2)));
                const float h = line ? 1.0f + float(draws() % 2) : float(th * (1 + int(draws() % 2)));
                float x = float(int(draws() % (W + 40)) - 20), y = float(int(draws() % (H + 40)) - 20);
                if (draws() % 4 == 0) x += 0.5f;
                if (variant == 2 && i % 7 == 0) y += 1;
                const float angle = float(int(draws() % 7200) - 3600) / 10.0f;
                const int flip = draws() % 4 == 0 ? platform::FLIP_HORIZONTAL : platform::FLIP_NONE;
                const bool clipped = draws() % 3 == 0;
                const RectI clip{int(draws() % W), int(draws() % H), int(draws() % 120), int(draws() % 90)};
                if (clipped) r.pushClip(clip);
                const Rgba tint = draws() % 3 == 0 ? Rgba{1, 1, 1, 1} : Rgba{0.5f, 1, 0.25f, 0.75f};
                r.drawTexture(t, {0, 0, tw, th}, {x - (clipped ? float(clip.x) : 0), y - (clipped ? float(clip.y) : 0), w, h},
                              flip, angle, {line ? 0 : w / 2, line ? 0 : h / 2}, tint);
                if (clipped) r.popClip();
            }
        };
    };
    expectMemosMatch(scene);
    EXPECT_GT(sdl().cachedTurns(), 0u);
}

// Rows of translucent pixels of every length from one to 72, starting at every column mod
// eight: the pixels blended four at a time and the few left at a row's end must each blend as
// SDL does. Untinted copies of wholly translucent pictures, tinted ones, and translucent fills.
TEST_F(FastPathsPixelTest, LongTranslucentRowsOfEveryLengthMatchSdlsOwn) {
    open(W, H, 2);
    expectSamePixels([&](platform::Renderer& r, std::mt19937& random) {
        background(r, random);
        PixelBuffer glass(72, 3);
        for (uint32_t& v : glass.pixels) v = (random() & 0xFFFFFF00u) | (1 + random() % 254);
        const platform::TextureId t = r.createTexture(glass);
        for (int length = 1; length <= 72; ++length) {
            const int x = length % 8 + (length * 37) % (W - 80), y = (length * 11) % (H - 8);
            const RectI source{0, length % 3, length, 1};
            r.drawTexture(t, source, {float(x), float(y), float(length), 1}, platform::FLIP_NONE, 0, {0, 0}, {1, 1, 1, 1});
            r.drawTexture(t, source, {float(x + 3), float(y + 2), float(length), 1},
                          length % 2 == 0 ? platform::FLIP_HORIZONTAL : platform::FLIP_NONE, 0, {0, 0}, randomTint(random));
            r.fillRect({float(x + 1), float(y + 4), float(length), 2},
                       {float(random() % 256) / 255.0f, 0.5f, 0.25f, float(1 + random() % 254) / 255.0f});
        }
    });
}

// A translucent fill is one colour blended over each pixel: every alpha, over pixels of every
// colour and alpha, in colours dark and light.
TEST_F(FastPathsPixelTest, TranslucentFillsOfEveryAlphaMatchSdlsOwn) {
    open(W, H, 2);
    expectSamePixels([&](platform::Renderer& r, std::mt19937& random) {
        background(r, random);
        for (int alpha = 1; alpha <= 254; ++alpha) {
            const float x = float(alpha % 4 * 40), y = float(alpha / 4 * 2);
            const float shade = alpha % 3 == 0 ? 0.0f : alpha % 3 == 1 ? 1.0f : float(random() % 256) / 255.0f;
            r.fillRect({x, y, 37, 2}, {shade, float(random() % 256) / 255.0f, shade, float(alpha) / 255.0f});
        }
    });
}

TEST_F(FastPathsPixelTest, AFullOpaqueFillFirstLeavesWhatTheClearWouldHave) {
    open(W, H, 2);
    expectSamePixels([&](platform::Renderer& r, std::mt19937& random) {
        r.fillRect({0, 0, W, H}, {0.25f, 0.5f, 0.75f, 1});
        r.fillRect({10, 10, 50, 40}, {1, 0, 0, 0.5f});
        background(r, random);
    });
    // A first fill that leaves a strip uncovered keeps the clear's black there.
    expectSamePixels([&](platform::Renderer& r, std::mt19937&) {
        r.fillRect({0, 1, W, H}, {0.25f, 0.5f, 0.75f, 1});
    });
    EXPECT_EQ(screen().at(5, 0), 0x000000FFu);
}

}  // namespace
}  // namespace rpg

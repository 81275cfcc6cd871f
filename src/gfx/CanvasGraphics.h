#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "gfx/Fwd.h"
#include "platform/Renderer.h"

namespace rpg {

// The one drawing context. Callers give logical pixels; the context multiplies them by
// `zoom` and keeps translation and clip in screen pixels.
class CanvasGraphics {
public:
    static constexpr int HCENTER = 1;
    static constexpr int VCENTER = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr int TOP = 16;
    static constexpr int BOTTOM = 32;

    static constexpr int TRANS_NONE = 0;
    static constexpr int TRANS_MIRROR_ROT180 = 1;
    static constexpr int TRANS_MIRROR = 2;
    static constexpr int TRANS_ROT180 = 3;
    static constexpr int TRANS_MIRROR_ROT270 = 4;
    static constexpr int TRANS_ROT90 = 5;
    static constexpr int TRANS_ROT270 = 6;
    static constexpr int TRANS_MIRROR_ROT90 = 7;

    // The plain-colour cache is emptied when it holds more than this many textures. A screen
    // fills with a few dozen colours (each alpha of a fade is one more); 400 single pixels
    // hold every colour of the busiest screen and a fade or two, while colours that change
    // every frame (a flash, a pulse) cannot pile up past it.
    static constexpr size_t COLOR_CACHE_LIMIT = 400;

    static int32_t zoom;
    // Logical pixels the drawing and the pointer are lifted by while the native keyboard shows.
    static int32_t keyboardOffsetY;
    // 1x1 textures of plain colours, shared by every context.
    static std::unordered_map<std::string, platform::TextureId> colorTextureCache;
    // Pixels of this colour are left alone by `blend`.
    static const platform::Rgba blendKeyColor;

    // The engine renderer every context draws through; set once the host exists.
    static void setRenderer(platform::Renderer* renderer);
    static platform::Renderer* renderer();

    CanvasGraphics();

    // Clip off, translation 0; starts a renderer frame (the output is cleared).
    void beginFrame();
    void translate(int32_t dx, int32_t dy);
    int32_t getTranslateX() const;
    int32_t getTranslateY() const;
    // Replaces the clip; it keeps the translation in force now, while a translation is on.
    void setClip(int32_t x, int32_t y, int32_t w, int32_t h);
    // The clip as it stands, to be put back exactly by restoreClip after a painter that
    // clips for itself.
    struct ClipState {
        bool on = false;
        int32_t x = 0, y = 0, width = 0, height = 0, translateX = 0, translateY = 0;
    };
    ClipState saveClip() const { return {clipOn_, clipX_, clipY_, clipWidth_, clipHeight_, clipTranslateX_, clipTranslateY_}; }
    void restoreClip(const ClipState& state) {
        clipOn_ = state.on;
        clipX_ = state.x;
        clipY_ = state.y;
        clipWidth_ = state.width;
        clipHeight_ = state.height;
        clipTranslateX_ = state.translateX;
        clipTranslateY_ = state.translateY;
    }

    void setColor(int32_t rgb);
    void setColorAlpha(int32_t rgb, float alpha);
    // r, g, b from the record; alpha unchanged.
    void setColorRgb(const platform::Rgba& colour);

    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void fillRectAlpha(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t ignored);
    void dimRect(const ImagePtr& ignored, int32_t x, int32_t y, int32_t w, int32_t h);
    // An outline of (w+1) x (h+1) pixels.
    void drawRect(int32_t x, int32_t y, int32_t w, int32_t h);
    // Axis-aligned lines leave out their end point; a slanted one is a turned 1-pixel bar.
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius);

    void drawImage(const ImagePtr& image, int32_t x, int32_t y, int32_t anchor);
    void drawImage(const ImagePtr& image, float x, float y, int32_t anchor);
    void drawImageTopLeft(const ImagePtr& image, int32_t x, int32_t y);
    void drawRegion(const ImagePtr& image, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t transform,
                    int32_t x, int32_t y, int32_t anchor);
    void drawRegion(const ImagePtr& image, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t transform,
                    int32_t x, int32_t y, int32_t anchor, bool ignored);
    // The whole image scaled into the rectangle (x, y, w, h), cut by the clip like every draw.
    void drawImageStretched(const ImagePtr& image, int32_t x, int32_t y, int32_t w, int32_t h);
    // Fractional positions; the anchor offsets are then kept exact.
    void drawRegion(const ImagePtr& image, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t transform, float x,
                    float y, int32_t anchor);

    // An engine text label at (x, y), in a rectangle as wide as the physical screen and
    // 100 screen pixels high; the style carries font, colour and alignment.
    void drawStringStyled(const std::string& text, int32_t x, int32_t y, const platform::TextStyle& style);

    static int32_t getImageWidth(const ImagePtr& image);
    static int32_t getImageHeight(const ImagePtr& image);
    // A copy of the image with every colour pixel moved `level` of the way to rgb.
    static ImagePtr blend(const ImagePtr& image, float level, int32_t rgb);
    static int32_t colorToRgb(const platform::Rgba& colour);
    static int32_t blendChannel(float t, int32_t a, int32_t b);
    // 0xRRGGBB to components; each byte is divided by 256, so 0xFF gives 0.99609375.
    static platform::Rgba rgbToColor(int32_t rgb, float alpha = 1.0f);

    platform::Rgba color() const { return color_; }
    bool clipOn() const { return clipOn_; }
    platform::RectI clipRect() const { return {clipX_, clipY_, clipWidth_, clipHeight_}; }
    bool translateOn() const { return translateOn_; }
    int32_t translateX() const { return translateX_; }
    int32_t translateY() const { return translateY_; }

    static void resetStatics();

private:
    // A colour texture for one draw; owned by the cache, or by the caller when the cache
    // refused it.
    struct ColourTexture {
        platform::TextureId id = 0;
        bool owned = false;
    };
    ColourTexture colorTexture(const std::string& key, const platform::Rgba& pixel);
    static void cacheColorTexture(const std::string& key, platform::TextureId texture, ColourTexture& out);
    static void clearColorCache();
    void release(const ColourTexture& texture);

    // A logical point on the screen: times the zoom, plus the translation while it is on.
    struct ScreenPixel {
        int32_t x, y;
    };
    ScreenPixel toScreen(int32_t x, int32_t y) const {
        return {x * zoom + (translateOn_ ? translateX_ : 0), y * zoom + (translateOn_ ? translateY_ : 0)};
    }
    // The cache key of the current colour's 1x1 texture, shared by fills and round rectangles.
    // The fill colour's cache key, formatted again only when the colour has changed.
    const std::string& fillColorKey() const;

    // The clip group's origin on the screen.
    int32_t clipOriginX() const { return clipX_ + (translateOn_ ? clipTranslateX_ : 0); }
    int32_t clipOriginY() const { return clipY_ + (translateOn_ ? clipTranslateY_ : 0); }
    void drawTextureInClip(platform::TextureId texture, const platform::RectF& screenRect);
    void drawRegionScreen(const Image& image, float sx, float sy, float sw, float sh, int32_t transform, float x,
                          float y, int32_t anchor, bool truncateAnchor);

    platform::Rgba color_{0, 0, 0, 0};
    mutable platform::Rgba keyColor_{-1, -1, -1, -1};
    mutable std::string colorKey_;
    // The same for the lines' textures, which are opaque whatever the colour's alpha: a list
    // draws a line to each player it names, all of one colour.
    platform::Rgba lineKeyColor_{-1, -1, -1, -1};
    std::string lineKey_;
    bool clipOn_ = false;
    int32_t clipX_ = 0, clipY_ = 0, clipWidth_ = 0, clipHeight_ = 0;
    int32_t clipTranslateX_ = 0, clipTranslateY_ = 0;
    bool translateOn_ = true;
    int32_t translateX_ = 0, translateY_ = 0;
    // Scratch of a turned draw, kept as the context's state.
    platform::DrawTransform savedMatrix_{};
    platform::PointF rotationPivot_{};
    platform::PointF regionSize_{128, 128};
    platform::PointF regionPosition_{};
};

}  // namespace rpg

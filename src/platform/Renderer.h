#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rpg::platform {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectI&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectF&) const = default;
};

// A rectangle of negative extent covers the same pixels as its mirror: that one, of positive
// extent.
inline RectF upright(RectF r) {
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

struct PointF {
    float x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};

// Pixels row by row from the top, each 0xRRGGBBAA.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void set(int x, int y, uint32_t rgba) { pixels[size_t(y) * size_t(width) + size_t(x)] = rgba; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// One colour component (0..1) as a byte, rounded; out-of-range values saturate.
inline uint8_t channelByte(float component) {
    if (!(component > 0.0f)) return 0;
    if (component >= 1.0f) return 255;
    return uint8_t(component * 255.0f + 0.5f);
}
// 0xRRGGBBAA from components and back (bytes / 255).
inline uint32_t packRgba(const Rgba& c) {
    return uint32_t(channelByte(c.r)) << 24 | uint32_t(channelByte(c.g)) << 16 | uint32_t(channelByte(c.b)) << 8 |
           uint32_t(channelByte(c.a));
}
Rgba unpackRgba(uint32_t rgba);

// A nearest-neighbour copy of `source` at w x h: each target pixel takes the source pixel
// under its centre, as a point-filtered draw onto a target of that size would.
PixelBuffer scaleNearest(const PixelBuffer& source, int width, int height);

// 0 is never a texture.
using TextureId = uint32_t;
// 0 is never a font.
using FontId = uint32_t;

enum class TextAlign { Left, Centre, Right };

// How a text label is drawn: its font, its colour and where it sits across its rectangle.
// Labels sit at the top of their rectangle and are not cut at its edges.
struct TextStyle {
    FontId font = 0;
    Rgba colour{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

enum FlipBits : int { FLIP_NONE = 0, FLIP_HORIZONTAL = 1, FLIP_VERTICAL = 2 };

// A rigid screen transform: points are turned by `angle` degrees (clockwise on screen, as
// y runs down) about the origin, then moved by (tx, ty). Rotations about any point compose
// into this form exactly, so turning and turning back restores the identity.
struct DrawTransform {
    float angle = 0;
    float tx = 0;
    float ty = 0;
    bool operator==(const DrawTransform&) const = default;

    bool isIdentity() const { return angle == 0 && tx == 0 && ty == 0; }
    PointF apply(PointF p) const;
    // This transform followed by a turn of `degrees` about `pivot`.
    DrawTransform rotatedAbout(float degrees, PointF pivot) const;
};

// What the drawing layer needs of the engine, and nothing more. Coordinates are physical
// pixels with the origin at the top left. Inside an open clipping group, positions are
// relative to the group's origin and nothing outside the group's rectangle is drawn.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Start of a repaint: the whole output is cleared to black, clip groups and the
    // transform are reset. A host frame whose repaint never begins one leaves the last
    // painted picture on screen.
    virtual void beginFrame() = 0;
    // End of a repaint: what was drawn becomes visible.
    virtual void endFrame() = 0;
    bool frameOpen() const { return frameOpen_; }

    // A blank (transparent) texture, or one holding the given pixels. Textures keep their
    // pixels on our side, so they can be read and written and survive a lost display.
    virtual TextureId createTexture(int width, int height) = 0;
    virtual TextureId createTexture(const PixelBuffer& pixels) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    virtual int textureWidth(TextureId texture) const = 0;
    virtual int textureHeight(TextureId texture) const = 0;
    virtual PixelBuffer readPixels(TextureId texture) const = 0;
    // Writes take effect at the next draw of the texture.
    virtual void writePixels(TextureId texture, const PixelBuffer& pixels) = 0;
    virtual void setPixel(TextureId texture, int x, int y, uint32_t rgba) = 0;

    // Draws the texture's source rectangle (texture pixels, top-down) into the destination,
    // mirrored on each axis named in `flip`, turned by `angle` degrees clockwise about
    // `centre` (relative to the destination's top left), multiplied by `tint`.
    virtual void drawTexture(TextureId texture, const RectI& source, const RectF& destination, int flip,
                             float angle, PointF centre, Rgba tint) = 0;
    virtual void fillRect(const RectF& rect, Rgba colour) = 0;
    virtual void fillRoundRect(const RectF& rect, float radius, Rgba colour) = 0;

    virtual void pushClip(const RectI& group) = 0;
    virtual void popClip() = 0;

    virtual DrawTransform transform() const = 0;
    virtual void setTransform(const DrawTransform& transform) = 0;
    virtual void rotateAbout(float angle, PointF pivot) = 0;

    // An engine font by its packaged descriptor name (a small JSON file naming a TTF
    // resource and a pixel size). The same name gives the same font; 0 when the descriptor
    // or its font file is missing or unreadable.
    virtual FontId openFont(const std::string& resourceName) = 0;
    // A text label in a rectangle, positioned by the style's alignment; drawn through the
    // clip group and transform in force, like a texture.
    virtual void drawText(const std::string& text, const RectF& rect, const TextStyle& style) = 0;
    // The size a label of this text would take, or nothing when it cannot be measured
    // (no such font).
    virtual std::optional<PointF> measureText(const std::string& text, const TextStyle& style) = 0;

    // The pixels of the output as drawn so far in this frame.
    virtual PixelBuffer readScreen() const = 0;

    // The draws between these two, when they open a frame, are the same frame after frame
    // more often than not (a still background): a renderer may keep what they made and show
    // it again while they stay the same, pixel for pixel as if they were drawn. Others draw
    // them as they come.
    virtual void beginStaticLayer() {}
    // Within a static layer: the draws before it are the same frame after frame more often
    // than those after it, which a renderer may keep apart when the rest keeps changing.
    virtual void markStaticLayer() {}
    virtual void endStaticLayer() {}

    // Lives exactly as long as this renderer, so holders of its textures can tell whether
    // it is still there to free them.
    std::weak_ptr<const void> lifeToken() const { return life_; }

protected:
    bool frameOpen_ = false;

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace rpg::platform

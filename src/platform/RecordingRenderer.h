#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"

namespace rpg::platform {

// One engine call as the drawing layer made it, with its arguments as given.
struct RecordedCall {
    enum class Op { BeginFrame, EndFrame, DrawTexture, FillRect, FillRoundRect, PushClip, PopClip, SetTransform, DrawText };
    Op op{};
    TextureId texture = 0;
    RectI source{};
    RectF rect{};
    int flip = 0;
    float angle = 0;
    PointF centre{};
    Rgba colour{};
    float radius = 0;
    RectI clip{};
    DrawTransform transform{};  // the transform in force at the call
    std::string text{};         // DrawText
    TextStyle style{};          // DrawText

    // A compact text form for readable test failures, e.g. "fillRect 0 0 10 1".
    std::string str() const;
};

// A renderer for unit tests: it draws nothing and records every call, so a paint is
// asserted as the exact list of engine calls it makes. Textures live in memory.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(int width = 1024, int height = 600);

    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    void beginFrame() override;
    void endFrame() override;
    TextureId createTexture(int width, int height) override;
    TextureId createTexture(const PixelBuffer& pixels) override;
    void destroyTexture(TextureId texture) override;
    int textureWidth(TextureId texture) const override;
    int textureHeight(TextureId texture) const override;
    PixelBuffer readPixels(TextureId texture) const override;
    void writePixels(TextureId texture, const PixelBuffer& pixels) override;
    void setPixel(TextureId texture, int x, int y, uint32_t rgba) override;
    void drawTexture(TextureId texture, const RectI& source, const RectF& destination, int flip, float angle,
                     PointF centre, Rgba tint) override;
    void fillRect(const RectF& rect, Rgba colour) override;
    void fillRoundRect(const RectF& rect, float radius, Rgba colour) override;
    void pushClip(const RectI& group) override;
    void popClip() override;
    DrawTransform transform() const override { return transform_; }
    void setTransform(const DrawTransform& transform) override;
    void rotateAbout(float angle, PointF pivot) override;
    FontId openFont(const std::string& resourceName) override;
    void drawText(const std::string& text, const RectF& rect, const TextStyle& style) override;
    std::optional<PointF> measureText(const std::string& text, const TextStyle& style) override;
    PixelBuffer readScreen() const override { return PixelBuffer(width_, height_); }

    // Fonts here are fixed-pitch: every code point is `advance` pixels wide, a line `height`
    // pixels high. A name marked missing does not open; `failMeasuring` makes every
    // measure fail, as an engine whose font cannot measure.
    void setFontMetrics(float advance, float height) {
        advance_ = advance;
        lineHeight_ = height;
    }
    // Widths by a rule of the test's own (a font that kerns, or has characters of no width)
    // in place of the fixed pitch; the height stays.
    void setTextWidths(std::function<float(const std::string&)> width) { textWidth_ = std::move(width); }
    void markFontMissing(const std::string& resourceName) { missingFonts_.insert(resourceName); }
    void failMeasuring(bool fail) { failMeasuring_ = fail; }
    // Code points measured so far, all calls together: what text measuring costs.
    size_t measuredCodePoints() const { return measuredCodePoints_; }
    const std::vector<std::string>& openedFonts() const { return openedFonts_; }

    const std::vector<RecordedCall>& calls() const { return calls_; }
    // Only the draws (textures and fills), without frame, clip and transform bookkeeping.
    std::vector<RecordedCall> draws() const;
    std::vector<std::string> lines() const;
    void clear() { calls_.clear(); }
    // The resource a font was opened from; empty for an id never given out.
    std::string fontName(FontId font) const {
        return font >= 1 && font <= openedFonts_.size() ? openedFonts_[font - 1] : std::string();
    }
    size_t liveTextures() const { return textures_.size(); }
    int clipDepth() const { return int(clipStack_.size()); }

private:
    void record(RecordedCall call);

    int width_;
    int height_;
    TextureId nextId_ = 1;
    std::unordered_map<TextureId, PixelBuffer> textures_;
    std::vector<RecordedCall> calls_;
    std::vector<RectI> clipStack_;
    DrawTransform transform_{};
    float advance_ = 6;
    std::function<float(const std::string&)> textWidth_;
    float lineHeight_ = 12;
    bool failMeasuring_ = false;
    size_t measuredCodePoints_ = 0;
    std::set<std::string> missingFonts_;
    std::vector<std::string> openedFonts_;  // index + 1 is the font id
};

}  // namespace rpg::platform

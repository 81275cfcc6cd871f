#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FrameFit.h"
#include "platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rpg::platform {

class FontFace;

// The renderer of real runs: an SDL renderer on a window, or the software renderer on a
// surface for headless runs; the drawing code is the same either way. Textures keep a copy
// of their pixels here so they can be read back and re-uploaded when the device changes.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Moves to another SDL renderer (a resized surface); textures upload again on use.
    void resetDevice(SDL_Renderer* renderer);
    SDL_Renderer* device() const { return renderer_; }
    // With a fit, each frame is drawn off screen at the fit's frame size and shown scaled
    // into the fit's area of the output, on black; without one, straight on the output.
    void setFrameFit(const std::optional<FrameFit>& fit);
    // The device dropped what it held (its targets, or every texture): each is made again
    // on its next use from the pixels kept here.
    void devicesLost();

    int outputWidth() const override;
    int outputHeight() const override;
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
    void setTransform(const DrawTransform& transform) override { transform_ = transform; }
    void rotateAbout(float angle, PointF pivot) override { transform_ = transform_.rotatedAbout(angle, pivot); }
    FontId openFont(const std::string& resourceName) override;
    void drawText(const std::string& text, const RectF& rect, const TextStyle& style) override;
    std::optional<PointF> measureText(const std::string& text, const TextStyle& style) override;
    PixelBuffer readScreen() const override;

    // Rendered labels kept for reuse (a label is rasterised once per font and text, and
    // tinted to its colour at each draw).
    size_t cachedLabels() const { return labels_.size(); }
    int64_t cachedLabelPixels() const { return labelPixels_; }
    // The busiest screens draw a few hundred distinct texts a frame; beyond this many the
    // cache is rebuilt rather than grown.
    static constexpr size_t MAX_CACHED_LABELS = 2048;
    // The labels' pixels together (each held twice: here and on the device): about 16 MB
    // here, several times what the busiest screen draws in one frame.
    static constexpr int64_t MAX_CACHED_LABEL_PIXELS = 4 * 1024 * 1024;
    // A label unused for this many frames goes, so that texts that change every second
    // (a clock, a count of seconds, the frame rate) do not pile up. Swept once per as
    // many frames.
    static constexpr uint64_t LABEL_IDLE_FRAMES = 120;
    // Enlarged copies are kept for zooms up to this, of textures up to this many pixels
    // once enlarged; others are stretched at each draw.
    static constexpr int MAX_ZOOM = 4;
    static constexpr int64_t MAX_ZOOMED_PIXELS = 4096 * 4096;

private:
    struct Texture {
        PixelBuffer pixels;
        SDL_Texture* device = nullptr;
        bool dirty = true;
        // The pixels enlarged `zoom` times, for draws at exactly that scale: the software
        // renderer then copies them one to one instead of stretching every draw.
        SDL_Texture* zoomed = nullptr;
        int zoom = 0;
        bool zoomedDirty = true;
    };
    struct ClipGroup {
        RectI absolute;  // the group's rectangle on the output
        RectI visible;   // intersected with every enclosing group
    };

    struct Label {
        TextureId texture = 0;  // 0 for a text with nothing to draw
        int width = 0;
        int height = 0;
        uint64_t lastUsedFrame = 0;
    };

    // An opaque fill of an 0xRRGGBBAA colour, untransformed.
    void fillOpaque(const RectF& rect, uint32_t rgba);
    SDL_Texture* upload(Texture& texture);
    SDL_Texture* uploadZoomed(Texture& texture, int zoom);
    SDL_Texture* createDevice(int width, int height);
    void updateDevice(SDL_Texture* device, const uint32_t* rgba, size_t count, int width);
    const Label* label(FontId font, const std::string& text);
    // Makes room for a label of `pixels` pixels.
    void trimLabels(int64_t pixels);
    void dropIdleLabels();
    void applyClip();
    bool clippedAway() const;
    PointF origin() const;
    void dropDeviceTextures();

    SDL_Renderer* renderer_;
    std::optional<FrameFit> fit_;
    SDL_Texture* frameTarget_ = nullptr;
    bool onTarget_ = false;     // the open frame is drawn into frameTarget_
    bool targetStale_ = false;  // frameTarget_ goes after the open frame (the frame size changed)
    RectI shownArea_{};         // where the open frame shows in the window
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    TextureId white_ = 0;
    std::vector<ClipGroup> clips_;
    DrawTransform transform_{};
    std::unordered_map<std::string, FontId> fontsByName_;
    std::unordered_map<FontId, std::unique_ptr<FontFace>> fonts_;
    FontId nextFont_ = 1;
    std::unordered_map<std::string, Label> labels_;
    int64_t labelPixels_ = 0;
    uint64_t frame_ = 0;
    std::vector<uint32_t> uploadScratch_;  // a texture's pixels in the device's layout
};

}  // namespace rpg::platform

#pragma once

#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rpg::platform {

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
    PixelBuffer readScreen() const override;

private:
    struct Texture {
        PixelBuffer pixels;
        SDL_Texture* device = nullptr;
        bool dirty = true;
    };
    struct ClipGroup {
        RectI absolute;  // the group's rectangle on the output
        RectI visible;   // intersected with every enclosing group
    };

    SDL_Texture* upload(Texture& texture);
    void applyClip();
    bool clippedAway() const;
    PointF origin() const;
    void dropDeviceTextures();

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    TextureId white_ = 0;
    std::vector<ClipGroup> clips_;
    DrawTransform transform_{};
};

}  // namespace rpg::platform

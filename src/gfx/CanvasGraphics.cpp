#include "gfx/CanvasGraphics.h"

#include "app/StaticReset.h"

namespace rpg {

int32_t CanvasGraphics::zoom = 1;
int32_t CanvasGraphics::keyboardOffsetY = 0;

namespace {
platform::Renderer* engineRenderer = nullptr;
StaticReset graphicsReset(StartupRank::Graphics, &CanvasGraphics::resetStatics);

// Colour bytes become components by dividing by 256, so 0xFF gives 0.99609375.
float component(int32_t rgb, int shift) { return float((rgb >> shift) & 0xFF) / 256.0f; }
}  // namespace

void CanvasGraphics::setRenderer(platform::Renderer* renderer) { engineRenderer = renderer; }
platform::Renderer* CanvasGraphics::renderer() { return engineRenderer; }

void CanvasGraphics::resetStatics() {
    zoom = 1;
    keyboardOffsetY = 0;
    engineRenderer = nullptr;
}

CanvasGraphics::CanvasGraphics() = default;

void CanvasGraphics::beginFrame() {
    clipOn_ = false;
    translateOn_ = false;
    translateX_ = 0;
    translateY_ = 0;
    if (engineRenderer != nullptr) engineRenderer->beginFrame();
}

void CanvasGraphics::translate(int32_t dx, int32_t dy) {
    translateX_ += dx * zoom;
    translateY_ += dy * zoom;
    translateOn_ = translateX_ != 0 || translateY_ != 0;
}

int32_t CanvasGraphics::getTranslateX() const { return translateX_ / zoom; }

int32_t CanvasGraphics::getTranslateY() const { return translateY_ / zoom + keyboardOffsetY; }

void CanvasGraphics::setClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    clipX_ = x * zoom;
    clipY_ = y * zoom;
    clipWidth_ = w * zoom;
    clipHeight_ = h * zoom;
    clipTranslateX_ = translateX_;
    clipTranslateY_ = translateY_;
    clipOn_ = true;
}

void CanvasGraphics::setColor(int32_t rgb) { color_ = {component(rgb, 16), component(rgb, 8), component(rgb, 0), 1.0f}; }

void CanvasGraphics::setColorAlpha(int32_t rgb, float alpha) {
    color_ = {component(rgb, 16), component(rgb, 8), component(rgb, 0), alpha};
}

void CanvasGraphics::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t W = w * zoom;
    const int32_t H = h * zoom;
    if (W < 0 || H < 0 || engineRenderer == nullptr) return;
    int32_t sx = x * zoom;
    int32_t sy = y * zoom;
    if (translateOn_) {
        sx += translateX_;
        sy += translateY_;
    }
    if (clipOn_) {
        const int32_t ox = clipX_ + (translateOn_ ? clipTranslateX_ : 0);
        const int32_t oy = clipY_ + (translateOn_ ? clipTranslateY_ : 0);
        engineRenderer->pushClip({ox, oy, clipWidth_, clipHeight_});
        engineRenderer->fillRect({float(sx - ox), float(sy - oy), float(W), float(H)}, color_);
        engineRenderer->popClip();
    } else {
        engineRenderer->fillRect({float(sx), float(sy), float(W), float(H)}, color_);
    }
}

}  // namespace rpg

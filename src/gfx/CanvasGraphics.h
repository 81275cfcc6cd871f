#pragma once

#include <cstdint>

#include "platform/Renderer.h"

namespace rpg {

// The one drawing context. Callers give logical pixels; the context multiplies them by
// `zoom` and keeps translation and clip in screen pixels.
// TODO(drawing): images and regions with transforms and anchors, lines, rounded
// rectangles, text, the colour texture cache and blend.
class CanvasGraphics {
public:
    static constexpr int HCENTER = 1;
    static constexpr int VCENTER = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr int TOP = 16;
    static constexpr int BOTTOM = 32;

    static int32_t zoom;
    // Logical pixels the drawing and the pointer are lifted by while the native keyboard shows.
    static int32_t keyboardOffsetY;

    // The engine renderer every context draws through; set once the host exists.
    static void setRenderer(platform::Renderer* renderer);
    static platform::Renderer* renderer();

    CanvasGraphics();

    // Clip off, translation 0; starts a renderer frame (the output is cleared).
    void beginFrame();
    void translate(int32_t dx, int32_t dy);
    int32_t getTranslateX() const;
    int32_t getTranslateY() const;
    void setClip(int32_t x, int32_t y, int32_t w, int32_t h);
    void setColor(int32_t rgb);
    void setColorAlpha(int32_t rgb, float alpha);
    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h);

    platform::Rgba color() const { return color_; }
    bool clipOn() const { return clipOn_; }
    platform::RectI clipRect() const { return {clipX_, clipY_, clipWidth_, clipHeight_}; }
    int32_t translateX() const { return translateX_; }
    int32_t translateY() const { return translateY_; }

    static void resetStatics();

private:
    platform::Rgba color_{0, 0, 0, 0};
    bool clipOn_ = false;
    int32_t clipX_ = 0, clipY_ = 0, clipWidth_ = 0, clipHeight_ = 0;
    int32_t clipTranslateX_ = 0, clipTranslateY_ = 0;
    bool translateOn_ = true;
    int32_t translateX_ = 0, translateY_ = 0;
};

}  // namespace rpg

#pragma once

#include <array>
#include <cstdint>

#include "fx/FxAssets.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// The logo's frame-by-frame animation, drawn by the start menu, the login screen and the
// canvas. The paint call itself advances it: every paint made while the canvas's tick
// counter is even moves one frame on.
class AnimatedLogo {
public:
    static constexpr int32_t TICKS_PER_FRAME = 2;

    static std::array<ImagePtr, FxAssets::LOGO_FRAMES> frames;
    static int32_t frameCount;
    static int32_t ticksPerFrame;
    static int32_t currentFrame;

    static void loadLogoFrames();
    // A missing frame draws nothing for its step.
    static void paintLogo(CanvasGraphics& g, int32_t x, int32_t y, int32_t anchor);
    // The assist overlay's form, 10 px higher.
    static void paintLogoRaised(CanvasGraphics& g, int32_t x, int32_t y, int32_t anchor);

    static void resetStatics();
};

}  // namespace rpg

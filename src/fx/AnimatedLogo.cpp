/*
 * Holds one set of logo frames and one position in it, shared by whoever paints the logo. Until
 * loadLogoFrames has run the slots are null, and painting moves the position without drawing.
 */
#include "fx/AnimatedLogo.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"

namespace rpg {

std::array<ImagePtr, FxAssets::LOGO_FRAMES> AnimatedLogo::frames;
int32_t AnimatedLogo::frameCount = FxAssets::LOGO_FRAMES;
int32_t AnimatedLogo::ticksPerFrame = AnimatedLogo::TICKS_PER_FRAME;
int32_t AnimatedLogo::currentFrame = 0;

namespace {
StaticReset animatedLogoReset(StartupRank::Effects, &AnimatedLogo::resetStatics);
}

void AnimatedLogo::resetStatics() {
    frames = {};
    frameCount = FxAssets::LOGO_FRAMES;
    ticksPerFrame = TICKS_PER_FRAME;
    currentFrame = 0;
}

void AnimatedLogo::loadLogoFrames() {
    for (int32_t i = 0; i < FxAssets::LOGO_FRAMES; ++i) {
        frames[size_t(i)] = GameCanvas::loadImage(FxAssets::logoFrameName(i));
    }
}

void AnimatedLogo::paintLogo(CanvasGraphics& g, int32_t x, int32_t y, int32_t anchor) {
    // The test for a positive value also guards the modulo against zero. With 2 ticks per frame,
    // ticks 10 and 12 advance and 11 does not; two paints within tick 10 advance twice.
    if (ticksPerFrame > 0 && GameCanvas::tickCount % ticksPerFrame == 0) ++currentFrame;
    if (currentFrame >= frameCount || currentFrame < 0) currentFrame = 0;
    if (size_t(currentFrame) >= frames.size()) return;
    if (const ImagePtr& frame = frames[size_t(currentFrame)]) g.drawImage(frame, x, y, anchor);
}

void AnimatedLogo::paintLogoRaised(CanvasGraphics& g, int32_t x, int32_t y, int32_t anchor) {
    paintLogo(g, x, y - 10, anchor);
}

}  // namespace rpg

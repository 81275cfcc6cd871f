/*
 * Draws a picture, whole or one frame of it, through the canvas and keeps a sampled count of its
 * uses.
 */
#include "gfx/Small.h"

#include <utility>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "gfx/CanvasState.h"

namespace rpg {

Small::Small(ImagePtr image, int32_t id) : smallImage(std::move(image)), smallId(id) {}

void Small::countUse() {
    // Counts only paints made while the tick count is a multiple of 1000: paints in ticks 1 to 999
    // add nothing, and two paints in tick 1000 add two.
    if (imod(CanvasState::tickCount, 1000) != 0) return;
    useCount += 1;
    lastUseCount = useCount;
}

void Small::paintWhole(CanvasGraphics& g, int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    const Image& image = deref(smallImage);
    g.drawRegion(smallImage, 0, 0, image.getWidth(), image.getHeight(), transform, x, y, anchor);
    countUse();
}

void Small::paintFrame(CanvasGraphics& g, int32_t transform, int32_t frame, int32_t x, int32_t y, int32_t frameWidth,
                       int32_t frameHeight, int32_t anchor) {
    if (deref(smallImage).getWidth() == 1) return;
    // The frame's top is frame * frameWidth, so frame 2 of a strip 24 wide starts at y = 48,
    // whatever the frame height is.
    g.drawRegion(smallImage, 0, frame * frameWidth, frameWidth, frameHeight, transform, x, y, anchor);
    countUse();
}

void Small::paintFrame(CanvasGraphics& g, int32_t transform, int32_t frame, int32_t x, int32_t y, int32_t frameWidth,
                       int32_t frameHeight, int32_t anchor, bool) {
    paintFrame(g, transform, frame, x, y, frameWidth, frameHeight, anchor);
}

}  // namespace rpg

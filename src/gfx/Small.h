#pragma once

#include <cstdint>

#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// One picture of the small-image store (SmallImageStore makes them), with a use counter.
class Small : public Object {
public:
    Small(ImagePtr image, int32_t id);

    // The whole picture.
    void paintWhole(CanvasGraphics& g, int32_t transform, int32_t x, int32_t y, int32_t anchor);
    // One frame of a strip of frames stacked vertically, with a stride of the frame width.
    // Nothing for a picture one logical pixel wide (the store's placeholder).
    void paintFrame(CanvasGraphics& g, int32_t transform, int32_t frame, int32_t x, int32_t y, int32_t frameWidth,
                    int32_t frameHeight, int32_t anchor);
    void paintFrame(CanvasGraphics& g, int32_t transform, int32_t frame, int32_t x, int32_t y, int32_t frameWidth,
                    int32_t frameHeight, int32_t anchor, bool ignored);

    ImagePtr smallImage;
    int32_t smallId = 0;
    int32_t useCount = 0;
    int32_t lastUseCount = 0;

private:
    void countUse();
};

}  // namespace rpg

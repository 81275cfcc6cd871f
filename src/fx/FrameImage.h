#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"
#include "fx/Fwd.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A strip of equal frames stacked vertically in one image.
// TODO(special-effects): the rest of the strips of the special skill effects (their loading
// from the store and their readiness while a download runs).
class FrameImage : public Object {
public:
    FrameImage(ImagePtr image, int32_t frameWidth, int32_t frameHeight);
    // The packaged image of that name (drawn at zoom 4) cut into `frameCount` frames;
    // null when there is none.
    static FrameImagePtr load(const std::string& name, int32_t frameCount);

    ImagePtr image;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = 0;

    bool ready() const { return image != nullptr && frameCount > 0; }
    // Frame n of a strip of k frames is frame n mod k.
    void drawFrame(CanvasGraphics& g, int32_t frame, int32_t x, int32_t y, int32_t transform, int32_t anchor);
};

}  // namespace rpg

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Object.h"
#include "fx/Fwd.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A strip of equal frames stacked vertically in one image, top frame first. A strip
// without an image has all sizes 0 and draws nothing.
class FrameImage : public Object {
public:
    // One row of the built-in effect image table: the strip's width, height and frames.
    struct EffectImageSize {
        int32_t width, height, frames;
    };
    static constexpr int32_t EFFECT_IMAGES = 29;
    static const std::array<EffectImageSize, EFFECT_IMAGES> EFFECT_IMAGE_TABLE;

    // A built-in effect image (0-28), sized by the table.
    explicit FrameImage(int32_t effectImageId);
    // Frames of the given size; the count is the image height over the frame height, and 1
    // when that gives less than 2 (a frame height of 0 included).
    FrameImage(ImagePtr image, int32_t frameWidth, int32_t frameHeight);
    // The packaged image of that name (drawn at zoom 4) cut into `frameCount` frames;
    // null when there is none.
    static FrameImagePtr load(const std::string& name, int32_t frameCount);
    // The image of a built-in effect image id; null for a negative id or a failed load.
    static ImagePtr loadEffectImage(int32_t effectImageId);

    ImagePtr image;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = 0;

    bool ready() const { return image != nullptr && frameCount > 0; }
    // Any frame at or past the end, and any negative frame, shows the last frame.
    void drawFrame(CanvasGraphics& g, int32_t frame, int32_t x, int32_t y, int32_t transform, int32_t anchor) const;
    // The source offset drawFrame reads for a frame.
    int32_t frameOffset(int32_t frame) const;
};

}  // namespace rpg

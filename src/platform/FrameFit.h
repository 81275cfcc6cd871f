#pragma once

#include "platform/Renderer.h"

namespace rpg::platform {

// Where a frame of a fixed size shows in a window of another size: scaled as large as the
// window allows with its aspect kept, centred, the rest left as bars.
struct FrameFit {
    int frameWidth = 0;
    int frameHeight = 0;
    // The frame's rectangle in window pixels.
    RectI area{};

    static FrameFit fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

    // True when the frame covers the window one pixel to one pixel.
    bool isIdentity() const { return area == RectI{0, 0, frameWidth, frameHeight}; }
    // A window position in frame pixels (outside the frame on the bars).
    PointF toFrame(PointF window) const;
};

}  // namespace rpg::platform

/*
 * Computes where a fixed-size frame sits in a window and maps window positions back through that
 * rectangle.
 */
#include "platform/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace rpg::platform {

FrameFit FrameFit::fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
    FrameFit result{frameWidth, frameHeight, {0, 0, frameWidth, frameHeight}};
    if (frameWidth <= 0 || frameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return result;
    // The tighter side decides: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, so 1440x1080 at x
    // 240, y 0.
    const double scale = std::min(double(windowWidth) / frameWidth, double(windowHeight) / frameHeight);
    // Rounding must neither lose a thin side nor exceed the window.
    const int w = std::clamp(int(std::lround(frameWidth * scale)), 1, windowWidth);
    const int h = std::clamp(int(std::lround(frameHeight * scale)), 1, windowHeight);
    result.area = {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
    return result;
}

PointF FrameFit::toFrame(PointF window) const {
    // An empty area would divide by zero. In the example above, window x 1680 maps to 800.
    if (area.w <= 0 || area.h <= 0) return window;
    return {(window.x - float(area.x)) * float(frameWidth) / float(area.w),
            (window.y - float(area.y)) * float(frameHeight) / float(area.h)};
}

}  // namespace rpg::platform

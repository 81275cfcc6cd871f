/*
 * Holds the arithmetic behind colours, pixel scaling and rigid transforms, free of any graphics
 * library. The functions keep no state and return new values.
 */
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

namespace rpg::platform {

namespace {
constexpr double DEG_TO_RAD = 3.14159265358979323846 / 180.0;
}

Rgba unpackRgba(uint32_t rgba) {
    return {float((rgba >> 24) & 0xFF) / 255.0f, float((rgba >> 16) & 0xFF) / 255.0f, float((rgba >> 8) & 0xFF) / 255.0f,
            float(rgba & 0xFF) / 255.0f};
}

PixelBuffer scaleNearest(const PixelBuffer& source, int width, int height) {
    if (width <= 0 || height <= 0) return PixelBuffer();
    PixelBuffer out(width, height);
    if (source.empty()) return out;
    for (int y = 0; y < height; ++y) {
        // Maps the target pixel's centre, (y + 0.5) * source / target, in whole numbers. Shrinking
        // 4 rows to 2 gives 1*4/4 = 1 and 3*4/4 = 3, so rows 1 and 3 are taken. The 64-bit product
        // keeps large sizes from overflowing.
        const int sy = std::min(source.height - 1, int((int64_t(y) * 2 + 1) * source.height / (int64_t(height) * 2)));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(source.width - 1, int((int64_t(x) * 2 + 1) * source.width / (int64_t(width) * 2)));
            out.set(x, y, source.at(sx, sy));
        }
    }
    return out;
}

PointF DrawTransform::apply(PointF p) const {
    if (angle == 0) {
        return {p.x + tx, p.y + ty};
    }
    double c = std::cos(angle * DEG_TO_RAD);
    double s = std::sin(angle * DEG_TO_RAD);
    return {float(c * p.x - s * p.y + tx), float(s * p.x + c * p.y + ty)};
}

// Only the offset from the pivot is turned; the angles add. Turning the identity by 90 about (10,
// 0) gives dx = -10, hence tx = 10 and ty = -10, and apply() then leaves (10, 0) in place.
DrawTransform DrawTransform::rotatedAbout(float degrees, PointF pivot) const {
    double c = std::cos(degrees * DEG_TO_RAD);
    double s = std::sin(degrees * DEG_TO_RAD);
    double dx = tx - pivot.x;
    double dy = ty - pivot.y;
    DrawTransform out;
    out.angle = std::fmod(angle + degrees, 360.0f);
    out.tx = float(c * dx - s * dy + pivot.x);
    out.ty = float(s * dx + c * dy + pivot.y);
    // Snap the residue of turning back and forth, so identity stays exactly identity.
    if (std::fabs(out.angle) < 1e-4f) out.angle = 0;
    if (std::fabs(out.tx) < 1e-3f) out.tx = 0;
    if (std::fabs(out.ty) < 1e-3f) out.ty = 0;
    return out;
}

}  // namespace rpg::platform

// The small rounded button of the side panel's trade rows (lock, cancel, accept), 34 x 20:
// raised, or pressed in.
#include <algorithm>
#include <cmath>

#include "../Art.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;
constexpr float W = 34.0f, H = 20.0f, R = 5.0f;

// Blends each 8-bit channel separately, dropping fractions; t must stay within 0 to 1, or a
// channel could spill into its neighbour.
uint32_t mix(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int shift) {
        const float x = float((a >> shift) & 0xFF), y = float((b >> shift) & 0xFF);
        return uint32_t(x + (y - x) * t) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

PixelBuffer smallButton(bool pressed) {
    PixelBuffer p(int(W) * S, int(H) * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S, ly = (float(y) + 0.5f) / S;
            // The nearest point of the inner rectangle, 5 to 29 by 5 to 15, lets one distance test
            // serve edges and corners: lx 0.125, ly 10.125 gives (5, 10.125), so d is 4.875 and
            // the pixel is rim.
            const float cx = std::clamp(lx, R, W - R), cy = std::clamp(ly, R, H - R);
            const float d = std::hypot(lx - cx, ly - cy);
            if (d > R) continue;
            const float t = ly / H;
            // Pressed is darkest at the top and raised at the bottom, so the relief appears to
            // flip.
            uint32_t colour = pressed ? mix(0x6E8F2A, 0xA8CC5A, t) : mix(0xD8F08A, 0x7FA33A, t);
            if (d > R - 1.0f) colour = 0x34470F;
            p.set(x, y, rgba(colour));
        }
    }
    return p;
}

Register smallArt(zoom4(rpg::ScreensAssets::SMALL_BUTTON), [] { return smallButton(false); });
Register smallPressedArt(zoom4(rpg::ScreensAssets::SMALL_BUTTON_PRESSED), [] { return smallButton(true); });

}  // namespace
}  // namespace artgen

// The info bubble's four star pictures: an empty slot, a gold star, the red star of the
// slots from the seventh on, and a marked slot. Plain shapes, drawn at zoom 4.
#include <cmath>

#include "../Art.h"
#include "panel/PanelAssets.h"

namespace artgen {
namespace {

namespace pa = rpg::PanelAssets;

constexpr int S = 4;
constexpr int SIZE = 9;

// Whether the point (in logical pixels from the picture's centre) is inside a five-pointed
// star of outer radius `outer` and inner radius `inner`, its first point upwards: the
// even-odd test over its ten corners.
bool insideStar(float x, float y, float outer, float inner) {
    const float pi = 3.14159265f;
    float cx[10], cy[10];
    for (int k = 0; k < 10; ++k) {
        const float r = k % 2 == 0 ? outer : inner;
        const float a = pi * float(k) / 5;
        cx[k] = r * std::sin(a);
        cy[k] = -r * std::cos(a);
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        if ((cy[i] > y) != (cy[j] > y) && x < (cx[j] - cx[i]) * (y - cy[i]) / (cy[j] - cy[i]) + cx[i]) inside = !inside;
    }
    return inside;
}

PixelBuffer star(uint32_t rim, uint32_t face, bool filled) {
    PixelBuffer p(SIZE * S, SIZE * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - SIZE / 2.0f, ly = (float(y) + 0.5f) / S - SIZE / 2.0f;
            if (!insideStar(lx, ly + 0.3f, 4.5f, 1.9f)) continue;
            const bool edge = !insideStar(lx, ly + 0.3f, 3.5f, 1.4f);
            if (edge) {
                p.set(x, y, rgba(rim));
            } else if (filled) {
                p.set(x, y, rgba(face));
            }
        }
    }
    return p;
}

// An empty slot with a small diamond mark in its middle.
PixelBuffer markedSlot() {
    PixelBuffer p = star(0x5A4A2A, 0, false);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - SIZE / 2.0f, ly = (float(y) + 0.5f) / S - SIZE / 2.0f;
            if (std::abs(lx) + std::abs(ly) <= 1.4f) p.set(x, y, rgba(0x2A9AE8));
        }
    }
    return p;
}

Register emptyArt(zoom4(pa::STAR_EMPTY), [] { return star(0x8A7A5A, 0, false); });
Register filledArt(zoom4(pa::STAR_FILLED), [] { return star(0x8A5A00, 0xFFD84A, true); });
Register secondArt(zoom4(pa::STAR_SECOND), [] { return star(0x7A1010, 0xFF5A3A, true); });
Register markedArt(zoom4(pa::STAR_MARKED), markedSlot);

}  // namespace
}  // namespace artgen

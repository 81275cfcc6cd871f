// The three-slice text button, normal and focused: 10 x 24 logical pixels a slice.
#include "../Art.h"
#include "app/AppAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

PixelBuffer slice(bool focused, int part) {
    PixelBuffer p(10 * S, 24 * S);
    // Light plates under the dark captions, as the sliced buttons have.
    const uint32_t top = focused ? rgba(BUTTON_FOCUSED_TOP) : rgba(BUTTON_TOP);
    const uint32_t bottom = focused ? rgba(BUTTON_FOCUSED_BOTTOM) : rgba(BUTTON_BOTTOM);
    const uint32_t edge = focused ? rgba(BUTTON_FOCUSED_EDGE) : rgba(BUTTON_EDGE);
    gradient(p, 0, S, p.width, p.height - 2 * S, top, bottom);
    fill(p, 0, 0, p.width, S, edge);
    fill(p, 0, p.height - S, p.width, S, edge);
    if (part == 0) {
        fill(p, 0, 0, S, p.height, edge);
        fill(p, 0, 0, 2 * S, S * 2, 0);  // rounded look: cut the corners
        fill(p, 0, p.height - 2 * S, 2 * S, 2 * S, 0);
    }
    if (part == 2) {
        fill(p, p.width - S, 0, S, p.height, edge);
        fill(p, p.width - 2 * S, 0, 2 * S, 2 * S, 0);
        fill(p, p.width - 2 * S, p.height - 2 * S, 2 * S, 2 * S, 0);
    }
    return p;
}

Register left(zoom4(rpg::AppAssets::BUTTON_LEFT), [] { return slice(false, 0); });
Register middle(zoom4(rpg::AppAssets::BUTTON_MIDDLE), [] { return slice(false, 1); });
Register right(zoom4(rpg::AppAssets::BUTTON_RIGHT), [] { return slice(false, 2); });
Register focusLeft(zoom4(rpg::AppAssets::BUTTON_FOCUS_LEFT), [] { return slice(true, 0); });
Register focusMiddle(zoom4(rpg::AppAssets::BUTTON_FOCUS_MIDDLE), [] { return slice(true, 1); });
Register focusRight(zoom4(rpg::AppAssets::BUTTON_FOCUS_RIGHT), [] { return slice(true, 2); });

}  // namespace
}  // namespace artgen

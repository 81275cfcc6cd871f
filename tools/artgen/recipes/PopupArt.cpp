// The map popups' box pieces (a rounded corner, two skins of eight frame tiles) and the two
// textures the sliced buttons are cut from.
#include <algorithm>
#include <cmath>

#include "../Art.h"
#include "gfx/BackgroundAssets.h"

namespace artgen {
namespace {

namespace bg = rpg::BackgroundAssets;

constexpr int S = 4;  // drawn at zoom 4

// The top-left corner of a flat box, 7 x 6: outside the curve clear, a dark rim, white inside.
PixelBuffer corner() {
    PixelBuffer p(7 * S, 6 * S, 0);
    const float cx = 6.5f * S, cy = 6.0f * S, r = 6.0f * S;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r - S) p.set(x, y, rgba(0xFFFFFF));
            else if (d <= r) p.set(x, y, rgba(0x000000));
        }
    }
    return p;
}

// Eight 10 x 10 tiles stacked: top-left, top, top-right, left, right, bottom-left, bottom,
// bottom-right. A two-tone frame 3 pixels wide, rounded at the corners, around `inside`.
PixelBuffer tiles(uint32_t rim, uint32_t face, uint32_t inside) {
    const int T = 10 * S;
    PixelBuffer p(T, 8 * T, 0);
    // Each tile is a window onto one 30 x 30 box: tile (column, row) of its 3 x 3 grid.
    const int cells[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    for (int t = 0; t < 8; ++t) {
        for (int y = 0; y < T; ++y) {
            for (int x = 0; x < T; ++x) {
                // Distance into the box from its nearest outer edge, in drawn pixels.
                const int bx = cells[t][0] * T + x, by = cells[t][1] * T + y;
                const int box = 3 * T;
                const float ex = float(std::min(bx, box - 1 - bx)), ey = float(std::min(by, box - 1 - by));
                const float r = 6.0f * S;
                float depth = std::min(ex, ey);
                if (ex < r && ey < r) {
                    const float dx = r - ex, dy = r - ey;
                    depth = r - std::sqrt(dx * dx + dy * dy);
                }
                uint32_t c = 0;
                if (depth < 0) c = 0;
                else if (depth < 1.0f * S) c = rgba(rim);
                else if (depth < 2.5f * S) c = rgba(face);
                else if (depth < 3.0f * S) c = rgba(rim);
                else c = rgba(inside);
                p.set(x, t * T + y, c);
            }
        }
    }
    return p;
}

// Three 32 x 24 slices side by side: a rounded left cap, a middle tile and a right cap.
// The captions are dark (brown, green when focused), so both plates are light: a tan one and
// a golden one for the focused button.
PixelBuffer sliced(bool focused) {
    PixelBuffer p(96 * S, 24 * S, 0);
    const uint32_t top = focused ? rgba(BUTTON_FOCUSED_TOP) : rgba(BUTTON_TOP);
    const uint32_t bottom = focused ? rgba(BUTTON_FOCUSED_BOTTOM) : rgba(BUTTON_BOTTOM);
    const uint32_t edge = focused ? rgba(BUTTON_FOCUSED_EDGE) : rgba(BUTTON_EDGE);
    gradient(p, 0, 0, p.width, p.height, top, bottom);
    fill(p, 0, 0, p.width, S, edge);
    fill(p, 0, p.height - S, p.width, S, edge);
    fill(p, 0, S, p.width, S, focused ? rgba(0xFFF0C0) : rgba(BUTTON_SHINE));  // the shine
    // The caps: round the outer ends, with the rim following the curve.
    const float r = 10.0f * S;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool left = x < 32 * S, right = x >= 64 * S;
            if (!left && !right) continue;
            const float ex = left ? float(x) : float(p.width - 1 - x);
            const float ey = float(std::min(y, p.height - 1 - y));
            if (ex >= r || ey >= r) {
                if (ex < S) p.set(x, y, edge);
                continue;
            }
            const float dx = r - ex, dy = r - ey, d = std::sqrt(dx * dx + dy * dy);
            if (d > r) p.set(x, y, 0);
            else if (d > r - S) p.set(x, y, edge);
        }
    }
    return p;
}

Register cornerPiece(zoom4(bg::POPUP_CORNER), [] { return corner(); });
Register normalTiles(zoom4(bg::POPUP_TILES), [] { return tiles(0x5A3414, 0xB07A3E, 0xFFE5C7); });
Register litTiles(zoom4(bg::POPUP_TILES_LIT), [] { return tiles(0x1E5A1E, 0x4EA84A, 0xB7E8B0); });
Register slicedNormal(std::string("res/") + bg::SLICED_NORMAL + ".png", [] { return sliced(false); });
Register slicedFocused(std::string("res/") + bg::SLICED_FOCUSED + ".png", [] { return sliced(true); });

}  // namespace
}  // namespace artgen

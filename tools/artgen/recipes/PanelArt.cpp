// The side panel's pictures: the close button, the currency icons, the level marks, the
// frame piece, the shop picture, the header gauge, the item cell's badges and the frames
// of the upgrade aura (the world map's pictures are WorldMapArt's). Plain shapes, drawn
// at zoom 4.
#include <algorithm>
#include <cmath>
#include <string>

#include "../Art.h"
#include "panel/PanelAssets.h"

namespace artgen {
namespace {

namespace pa = rpg::PanelAssets;

constexpr int S = 4;

// A round red button with a white cross.
PixelBuffer closeButton() {
    PixelBuffer p(16 * S, 16 * S, 0);
    disc(p, 8.0f * S, 8.0f * S, 7.5f * S, rgba(0x5A1010));
    disc(p, 8.0f * S, 8.0f * S, 6.5f * S, rgba(0xD23A2A));
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - 8, ly = (float(y) + 0.5f) / S - 8;
            if (std::abs(lx) > 3.6f || std::abs(ly) > 3.6f) continue;
            if (std::abs(lx - ly) < 1.0f || std::abs(lx + ly) < 1.0f) p.set(x, y, rgba(0xFFFFFF));
        }
    }
    return p;
}

// A coin (gold), a gem (the second currency) or a token (the third).
PixelBuffer currency(int kind) {
    PixelBuffer p(10 * S, 10 * S, 0);
    const uint32_t rims[] = {0x8A5A00, 0x1A3A8A, 0x5A1A6A};
    const uint32_t faces[] = {0xFFD84A, 0x6AB8FF, 0xD07AE8};
    if (kind == 1) {
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const float lx = (float(x) + 0.5f) / S - 5, ly = (float(y) + 0.5f) / S - 5;
                const float d = std::abs(lx) + std::abs(ly);
                if (d <= 4.8f) p.set(x, y, rgba(d > 3.8f ? rims[1] : faces[1]));
            }
        }
        return p;
    }
    disc(p, 5.0f * S, 5.0f * S, 4.8f * S, rgba(rims[kind]));
    disc(p, 5.0f * S, 5.0f * S, 3.8f * S, rgba(faces[kind]));
    disc(p, 4.0f * S, 4.0f * S, 1.0f * S, rgba(0xFFFFFF, 200));
    return p;
}

// A plus or a minus on a small round badge.
PixelBuffer levelMark(bool plus) {
    PixelBuffer p(9 * S, 9 * S, 0);
    disc(p, 4.5f * S, 4.5f * S, 4.4f * S, rgba(plus ? 0x1E6A1E : 0x7A1A1A));
    fill(p, 2 * S, 4 * S, 5 * S, S, rgba(0xFFFFFF));
    if (plus) fill(p, 4 * S, 2 * S, S, 5 * S, rgba(0xFFFFFF));
    return p;
}

// A strip of the panel's frame colours.
PixelBuffer framePiece() {
    PixelBuffer p(10 * S, 24 * S, 0);
    fill(p, 0, 0, p.width, p.height, rgba(0x664400));
    fill(p, S, S, p.width - 2 * S, p.height - 2 * S, rgba(0xDAC9B4));
    return p;
}

// A small stall: an awning over a counter.
PixelBuffer shop() {
    PixelBuffer p(24 * S, 24 * S, 0);
    fill(p, 3 * S, 10 * S, 18 * S, 12 * S, rgba(0x8A5A2A));
    fill(p, 5 * S, 13 * S, 14 * S, 6 * S, rgba(0xFFE5C7));
    for (int i = 0; i < 6; ++i) fill(p, (1 + i * 4) * S, 3 * S, 4 * S, 7 * S, rgba(i % 2 ? 0xFFFFFF : 0xD23A2A));
    return p;
}

PixelBuffer gauge(bool filled) {
    PixelBuffer p(60 * S, 6 * S, 0);
    if (filled) {
        gradient(p, 0, 0, p.width, p.height, rgba(0x8AE8FF), rgba(0x2A78C8));
    } else {
        fill(p, 0, 0, p.width, p.height, rgba(0x2A1A0A));
        fill(p, S, S, p.width - 2 * S, p.height - 2 * S, rgba(0x4A3A2A));
    }
    return p;
}

// A point `t` (0..1) of the way round a w x h rectangle's border, clockwise from the
// top-left corner, in pixels of the picture.
void borderPoint(float t, float w, float h, float& x, float& y) {
    float d = t * 2 * (w + h);
    if (d < w) {
        x = d, y = 0;
    } else if ((d -= w) < h) {
        x = w, y = d;
    } else if ((d -= h) < w) {
        x = w - d, y = h;
    } else {
        x = 0, y = h - (d - w);
    }
}

// The aura colour of upgrade levels 1-8: from a pale blue to gold, warmer the higher.
uint32_t auraColour(int level) {
    static constexpr uint32_t colours[] = {0xBFE6FF, 0x5AE05A, 0x3AD8C8, 0x3A8CFF, 0xB85AFF, 0xFF9A2A, 0xFF3A3A, 0xFFD82A};
    return colours[std::clamp(level, 1, 8) - 1];
}

// One frame of an upgraded cell's aura. Sets 0-7 (levels 1-8): the outer glow, 36 x 28, a
// soft rim whose bright spot goes once round in the seven frames shown. Sets 8-15: the
// inner rim, 34 x 26, thin and see-through (it is drawn over the icon), whose corners
// twinkle in turn.
PixelBuffer slotFrame(int set, int step) {
    const bool outer = set < pa::SLOT_FRAME_SETS / 2;
    const int level = set % (pa::SLOT_FRAME_SETS / 2) + 1;
    const uint32_t colour = auraColour(level);
    const int w = outer ? 36 : 34, h = outer ? 28 : 26;
    PixelBuffer p(w * S, h * S, 0);
    const float t = float(step % 7) / 7.0f;
    if (outer) {
        frame(p, 0, 0, p.width, p.height, S, rgba(colour, 90));
        frame(p, S / 2, S / 2, p.width - S, p.height - S, S / 2, rgba(colour, 170));
        for (int k = 0; k < 3; ++k) {
            float x = 0, y = 0;
            const float behind = t - 0.025f * float(k);
            borderPoint(behind < 0 ? behind + 1.0f : behind, float(p.width - S), float(p.height - S), x, y);
            disc(p, x + S / 2.0f, y + S / 2.0f, (1.6f - 0.4f * float(k)) * S, rgba(k == 0 ? 0xFFFFFF : colour, 255 - 60 * k));
        }
        return p;
    }
    frame(p, 0, 0, p.width, p.height, S / 2, rgba(colour, 140));
    const int corner = step % 4;
    const float cx[] = {1.5f, float(w) - 1.5f, float(w) - 1.5f, 1.5f};
    const float cy[] = {1.5f, 1.5f, float(h) - 1.5f, float(h) - 1.5f};
    disc(p, cx[corner] * S, cy[corner] * S, 1.4f * S, rgba(0xFFFFFF, 220));
    return p;
}

// Inside the polygon of n points (even-odd rule).
bool insidePolygon(const float* xs, const float* ys, int n, float x, float y) {
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]) in = !in;
    }
    return in;
}

void polygon(PixelBuffer& p, const float* xs, const float* ys, int n, uint32_t colour) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (insidePolygon(xs, ys, n, (float(x) + 0.5f) / S, (float(y) + 0.5f) / S)) p.set(x, y, colour);
        }
    }
}

// A five-pointed star of outer radius r centred at (cx, cy), in logical pixels.
void star(PixelBuffer& p, float cx, float cy, float r, uint32_t colour) {
    float xs[10], ys[10];
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5708f + 3.14159f * float(i) / 5.0f;
        const float radius = i % 2 ? r * 0.45f : r;
        xs[i] = cx + radius * std::cos(a);
        ys[i] = cy + radius * std::sin(a);
    }
    polygon(p, xs, ys, 10, colour);
}

// The dark rounded plate under a kind badge, 12 x 12.
PixelBuffer badgeFrame() {
    PixelBuffer p(12 * S, 12 * S, 0);
    fill(p, S, 0, 10 * S, 12 * S, rgba(0x2A1A0A, 200));
    fill(p, 0, S, 12 * S, 10 * S, rgba(0x2A1A0A, 200));
    frame(p, S, S, 10 * S, 10 * S, S / 2, rgba(0xFFF0B0, 160));
    return p;
}

// The kind badges of options 34, 35 and 36: a blue diamond, a purple star, a red flame.
PixelBuffer kindBadge(int kind) {
    PixelBuffer p(12 * S, 12 * S, 0);
    if (kind == 0) {
        const float xs[] = {6, 10, 6, 2}, ys[] = {1.5f, 6, 10.5f, 6};
        polygon(p, xs, ys, 4, rgba(0x2382D0));
        const float hx[] = {6, 8, 6, 4}, hy[] = {3, 6, 5, 6};
        polygon(p, hx, hy, 4, rgba(0xBFE6FF));
    } else if (kind == 1) {
        star(p, 6, 6.5f, 5, rgba(0x890EB7));
        star(p, 6, 6.5f, 2.2f, rgba(0xFF9AFF));
    } else {
        const float xs[] = {6, 9.5f, 8.5f, 6, 3.5f, 2.5f}, ys[] = {1, 6, 10, 11, 10, 6};
        polygon(p, xs, ys, 6, rgba(0xD01010));
        disc(p, 6.0f * S, 8.0f * S, 2.0f * S, rgba(0xFFB02A));
    }
    return p;
}

// The star-slot mark beside a count: a gold star, 9 x 9.
PixelBuffer countBadge() {
    PixelBuffer p(9 * S, 9 * S, 0);
    star(p, 4.5f, 4.8f, 4.4f, rgba(0x5A3A00));
    star(p, 4.5f, 4.8f, 3.4f, rgba(0xFFD84A));
    return p;
}

Register closeArt(zoom4(pa::CLOSE), closeButton);
Register coinArt(zoom4(std::string(pa::CURRENCY_PREFIX) + "0"), [] { return currency(0); });
Register gemArt(zoom4(std::string(pa::CURRENCY_PREFIX) + "1"), [] { return currency(1); });
Register tokenArt(zoom4(std::string(pa::CURRENCY_PREFIX) + "2"), [] { return currency(2); });
Register plusArt(zoom4(pa::PLUS_MARK), [] { return levelMark(true); });
Register minusArt(zoom4(pa::MINUS_MARK), [] { return levelMark(false); });
Register frameArt(zoom4(pa::FRAME), framePiece);
Register shopArt(zoom4(pa::SHOP), shop);
Register gaugeBackArt(zoom4(pa::GAUGE_BACK), [] { return gauge(false); });
Register gaugeFillArt(zoom4(pa::GAUGE_FILL), [] { return gauge(true); });
Register badgeFrameArt(zoom4(pa::BADGE_FRAME), badgeFrame);
Register kind34Art(zoom4(std::string(pa::KIND_BADGE_PREFIX) + "34"), [] { return kindBadge(0); });
Register kind35Art(zoom4(std::string(pa::KIND_BADGE_PREFIX) + "35"), [] { return kindBadge(1); });
Register kind36Art(zoom4(std::string(pa::KIND_BADGE_PREFIX) + "36"), [] { return kindBadge(2); });
Register countBadgeArt(zoom4(pa::COUNT_BADGE), countBadge);

// The 16 x 8 aura frames, registered in a loop.
struct RegisterMany {
    RegisterMany() {
        for (int set = 0; set < pa::SLOT_FRAME_SETS; ++set) {
            for (int f = 0; f < pa::SLOT_FRAMES; ++f) {
                recipes().push_back({zoom4(std::string(pa::SLOT_FRAME_PREFIX) + std::to_string(set) + "_" + std::to_string(f)),
                                     [set, f] { return slotFrame(set, f); }});
            }
        }
    }
} many;

}  // namespace
}  // namespace artgen

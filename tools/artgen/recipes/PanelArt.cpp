// The side panel's pictures: the close button, the currency icons, the level marks, the
// frame piece, the shop picture, the header gauge and the animated item-slot
// frames (the world map's pictures are WorldMapArt's). Plain shapes, drawn at zoom 4.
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

// One frame of an item slot's glow: a rim of the set's colour whose bright spot goes round.
PixelBuffer slotFrame(int set, int step) {
    PixelBuffer p(24 * S, 24 * S, 0);
    const float hue = float(set) / float(pa::SLOT_FRAME_SETS);
    const uint32_t r = uint32_t(127 + 127 * std::sin(6.2832f * hue));
    const uint32_t g = uint32_t(127 + 127 * std::sin(6.2832f * (hue + 0.33f)));
    const uint32_t b = uint32_t(127 + 127 * std::sin(6.2832f * (hue + 0.67f)));
    const uint32_t colour = (r << 16) | (g << 8) | b;
    frame(p, 0, 0, p.width, p.height, S, rgba(colour, 200));
    const float angle = 6.2832f * float(step) / float(pa::SLOT_FRAMES);
    disc(p, (12.0f + 10.5f * std::cos(angle)) * S, (12.0f + 10.5f * std::sin(angle)) * S, 1.6f * S, rgba(0xFFFFFF));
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

// The 16 x 8 slot frames, registered in a loop.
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

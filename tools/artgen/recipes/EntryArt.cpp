// The entry screens: the splash picture, the logo, the start menu's corner icons and
// connection light, the download bar, the server marker and the drop-down arrow. Sizes are
// logical pixels, drawn at zoom 4.
#include <cmath>

#include "../Art.h"
#include "panel/PanelAssets.h"
#include "screens/ScreenAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

constexpr uint32_t INK = 0x3A2410;
constexpr uint32_t GOLD = 0xE8B84A;
constexpr uint32_t GOLD_DARK = 0x9A6A1C;
constexpr uint32_t CREAM = 0xFFF3D6;
constexpr uint32_t ICON_FILL = 0x6B8FC9;
constexpr uint32_t ICON_RIM = 0x2C3F66;

void box(PixelBuffer& p, float x, float y, float w, float h, uint32_t colour) {
    fill(p, int(x * S), int(y * S), int(w * S), int(h * S), rgba(colour));
}

void dot(PixelBuffer& p, float cx, float cy, float r, uint32_t colour) { disc(p, cx * S, cy * S, r * S, rgba(colour)); }

// A straight stroke of round dots from (x0, y0) to (x1, y1).
void stroke(PixelBuffer& p, float x0, float y0, float x1, float y1, float r, uint32_t colour) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, int(length * S));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        dot(p, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
    }
}

// Five-by-seven block letters for the logo.
const char* glyph(char c) {
    switch (c) {
        case 'R': return "11110" "10001" "10001" "11110" "10100" "10010" "10001";
        case 'P': return "11110" "10001" "10001" "11110" "10000" "10000" "10000";
        case 'G': return "01110" "10001" "10000" "10111" "10001" "10001" "01111";
        default: return "00000" "00000" "00000" "00000" "00000" "00000" "00000";
    }
}

void letters(PixelBuffer& p, const char* text, float x, float y, float cell, uint32_t colour) {
    for (int n = 0; text[n] != 0; ++n) {
        const char* rows = glyph(text[n]);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (rows[r * 5 + c] == '1') box(p, x + (float(n) * 6 + float(c)) * cell, y + float(r) * cell, cell, cell, colour);
            }
        }
    }
}

PixelBuffer splash() {
    PixelBuffer p(160 * S, 90 * S, rgba(0xFFFFFF));
    gradient(p, 0, 0, 160 * S, 60 * S, rgba(0x7EC8F2), rgba(0xD9F1FF));
    dot(p, 120, 22, 11, 0xFFD75E);
    for (int i = 0; i < 3; ++i) dot(p, 30.0f + 55.0f * float(i), 95, 45, i == 1 ? 0x4E9A3C : 0x6DB84F);
    box(p, 0, 80, 160, 10, 0x4E8A34);
    letters(p, "RPG", 52, 30, 3, INK);
    frame(p, 0, 0, 160 * S, 90 * S, 2 * S, rgba(INK));
    return p;
}

// The logo: a small gold plate with round ends, see-through enough that in the world, where
// it stands at the top of the sky, the sky shows through it. The ends' circles lie wholly
// inside the picture. The animated glint (the effect art) runs round its rim.
PixelBuffer logo() {
    PixelBuffer p(84 * S, 26 * S, 0);
    const uint32_t rim = rgba(GOLD_DARK, 200), plate = rgba(GOLD, 150);
    fill(p, 13 * S, 2 * S, 58 * S, 22 * S, rim);
    disc(p, 13 * S, 13 * S, 11 * S, rim);
    disc(p, 71 * S, 13 * S, 11 * S, rim);
    fill(p, 13 * S, int(3.5f * S), 58 * S, 19 * S, plate);
    disc(p, 13 * S, 13 * S, 9.5f * S, plate);
    disc(p, 71 * S, 13 * S, 9.5f * S, plate);
    letters(p, "RPG", 25, 6, 2, INK);
    dot(p, 13, 13, 4, 0xB8483A);
    dot(p, 71, 13, 4, 0x3A7AB8);
    dot(p, 12, 12, 1.4f, CREAM);
    dot(p, 70, 12, 1.4f, CREAM);
    return p;
}

// A round icon plate; the symbol is drawn over it.
PixelBuffer iconPlate() {
    PixelBuffer p(24 * S, 24 * S, 0);
    dot(p, 12, 12, 12, ICON_RIM);
    dot(p, 12, 12, 10.5f, ICON_FILL);
    return p;
}

PixelBuffer infoIcon() {
    PixelBuffer p = iconPlate();
    dot(p, 12, 6.5f, 1.8f, CREAM);
    box(p, 10.5f, 10, 3, 9, CREAM);
    return p;
}

PixelBuffer helpIcon() {
    PixelBuffer p = iconPlate();
    // A question mark: an arc over the top from the left round to the lower right, then
    // a short stroke down and the dot.
    for (int i = 0; i <= 16; ++i) {
        const float a = 3.1416f - float(i) * (3.1416f * 1.35f / 16.0f);
        dot(p, 12 + 4.0f * std::cos(a), 9 - 4.0f * std::sin(a), 1.4f, CREAM);
    }
    stroke(p, 13.8f, 12.5f, 12, 14.5f, 1.4f, CREAM);
    dot(p, 12, 18.5f, 1.7f, CREAM);
    return p;
}

void speaker(PixelBuffer& p) {
    box(p, 5, 9, 4, 6, CREAM);
    for (int i = 0; i < 5; ++i) box(p, 9 + float(i), 9 - float(i), 1, 6 + 2 * float(i), CREAM);
}

PixelBuffer soundOnIcon() {
    PixelBuffer p = iconPlate();
    speaker(p);
    for (float r : {4.0f, 7.0f}) {
        for (int i = -4; i <= 4; ++i) {
            const float a = float(i) * 0.18f;
            dot(p, 13 + r * std::cos(a), 12 + r * std::sin(a), 0.8f, CREAM);
        }
    }
    return p;
}

PixelBuffer soundOffIcon() {
    PixelBuffer p = iconPlate();
    speaker(p);
    stroke(p, 15, 9, 20, 15, 1.1f, 0xE05A4A);
    stroke(p, 20, 9, 15, 15, 1.1f, 0xE05A4A);
    return p;
}

PixelBuffer webLinkIcon() {
    PixelBuffer p = iconPlate();
    dot(p, 12, 12, 7, CREAM);
    dot(p, 12, 12, 5.8f, ICON_FILL);
    box(p, 11.4f, 5, 1.2f, 14, CREAM);
    box(p, 5, 11.4f, 14, 1.2f, CREAM);
    for (int i = -5; i <= 5; ++i) {
        const float y = 12 + float(i) * 1.2f;
        const float half = std::sqrt(std::max(0.0f, 36.0f - float(i * i) * 1.44f)) * 0.45f;
        dot(p, 12 - half, y, 0.6f, CREAM);
        dot(p, 12 + half, y, 0.6f, CREAM);
    }
    return p;
}

PixelBuffer resetDataIcon() {
    PixelBuffer p(24 * S, 24 * S, 0);
    dot(p, 12, 12, 12, 0x6E1E16);
    dot(p, 12, 12, 10.5f, 0xC8463A);
    // A bin: lid, body and three grooves.
    box(p, 6, 6, 12, 2, CREAM);
    box(p, 10, 4.5f, 4, 1.5f, CREAM);
    box(p, 7.5f, 9, 9, 10, CREAM);
    for (int i = 0; i < 3; ++i) box(p, 9.2f + 2.2f * float(i), 10.5f, 1, 7, 0xC8463A);
    return p;
}

PixelBuffer statusLight() {
    PixelBuffer p(7 * S, 21 * S, 0);
    const uint32_t colours[3] = {0xE03C31, 0xE8C23A, 0x3CC84A};
    for (int cell = 0; cell < 3; ++cell) {
        const float cy = 3.5f + 7.0f * float(cell);
        dot(p, 3.5f, cy, 3.4f, 0x202020);
        dot(p, 3.5f, cy, 2.6f, colours[cell]);
        dot(p, 2.7f, cy - 0.8f, 0.9f, 0xFFFFFF);
    }
    return p;
}

// Three 15 x 13 pieces: a rounded left cap, a middle and a rounded right cap.
PixelBuffer bar(uint32_t rim, uint32_t top, uint32_t bottom) {
    PixelBuffer p(45 * S, 13 * S, 0);
    PixelBuffer inner(45 * S, 13 * S, 0);
    gradient(inner, 0, 0, 45 * S, 13 * S, rgba(top), rgba(bottom));
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S, ly = (float(y) + 0.5f) / S;
            float dx = 0;
            if (lx < 6.5f) dx = 6.5f - lx;
            if (lx > 38.5f) dx = lx - 38.5f;
            const float d = std::hypot(dx, ly - 6.5f);
            if (dx > 0 ? d <= 6.5f : std::abs(ly - 6.5f) <= 6.5f) {
                const bool edge = dx > 0 ? d > 5.5f : std::abs(ly - 6.5f) > 5.5f;
                p.set(x, y, edge ? rgba(rim) : inner.at(x, y));
            }
        }
    }
    return p;
}

PixelBuffer serverMarker() {
    PixelBuffer p(12 * S, 12 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - 6, ly = (float(y) + 0.5f) / S - 6;
            const float d = std::abs(lx) + std::abs(ly);
            if (d <= 5.5f) p.set(x, y, rgba(d > 4.3f ? 0x8A5A00 : 0xFFD84A));
        }
    }
    dot(p, 4.8f, 4.8f, 1.1f, 0xFFFFFF);
    return p;
}

PixelBuffer dropDownArrow() {
    PixelBuffer p(9 * S, 6 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        const float ly = (float(y) + 0.5f) / S;
        const float half = 4.5f * (1.0f - ly / 6.0f);
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S;
            if (std::abs(lx - 4.5f) <= half) p.set(x, y, rgba(INK));
        }
    }
    return p;
}

Register splashArt(zoom4(rpg::ScreenAssets::SPLASH), splash);
Register logoArt(zoom4(rpg::ScreenAssets::LOGO), logo);
Register info1Art(zoom4(rpg::ScreenAssets::INFO_ICON_1), infoIcon);
Register info2Art(zoom4(rpg::ScreenAssets::INFO_ICON_2), helpIcon);
Register soundOnArt(zoom4(rpg::ScreenAssets::SOUND_ON_ICON), soundOnIcon);
Register soundOffArt(zoom4(rpg::ScreenAssets::SOUND_OFF_ICON), soundOffIcon);
Register webLinkArt(zoom4(rpg::ScreenAssets::WEB_LINK_ICON), webLinkIcon);
Register resetArt(zoom4(rpg::ScreenAssets::RESET_DATA_ICON), resetDataIcon);
Register lightArt(zoom4(rpg::ScreenAssets::STATUS_LIGHT), statusLight);
Register barBackArt(zoom4(rpg::ScreenAssets::BAR_BACK), [] { return bar(0x2A1A0A, 0x4A3A2A, 0x2E2418); });
Register barFillArt(zoom4(rpg::ScreenAssets::BAR_FILL), [] { return bar(0x1E5A1E, 0x8AE86A, 0x3AA83A); });
// The side panel's marker, which the server list also blinks beside its buttons.
Register markerArt(zoom4(rpg::PanelAssets::MARKER), serverMarker);
Register arrowArt(zoom4(rpg::ScreenAssets::DROP_DOWN_ARROW), dropDownArrow);
// The side panel's scroll arrow is the same downward arrow.
Register panelArrowArt(zoom4(rpg::PanelAssets::ARROW), dropDownArrow);

}  // namespace
}  // namespace artgen

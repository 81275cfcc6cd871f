// The reward list's pictures: the parchment panel with its tab column and list field, the
// item cell, the two tabs, the two claim buttons, the close cross, the help button and the
// help box's ribbon, the claimed stamp, a row's back and the gift button of the HUD. Plain
// shapes, drawn once at zoom 4.
#include <cmath>
#include <cstdint>
#include <string>

#include "../Art.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

namespace sa = rpg::ScreensAssets;

constexpr int S = 4;

void box(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) { fill(p, x * S, y * S, w * S, h * S, colour); }
void ring(PixelBuffer& p, int x, int y, int w, int h, int t, uint32_t colour) {
    frame(p, x * S, y * S, w * S, h * S, t * S, colour);
}

// A bar of round dots from (x0, y0) to (x1, y1), in picture units.
void stroke(PixelBuffer& p, float x0, float y0, float x1, float y1, float r, uint32_t colour) {
    const int steps = int(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int k = 0; k <= steps; ++k) {
        const float t = float(k) / float(steps);
        disc(p, (x0 + (x1 - x0) * t) * S, (y0 + (y1 - y0) * t) * S, r * S, colour);
    }
}

// The panel, 400 x 250: a wooden frame around parchment, the tab column and the list field
// a shade darker.
PixelBuffer panel() {
    PixelBuffer p(400 * S, 250 * S, 0);
    gradient(p, 0, 0, 400 * S, 250 * S, rgba(0x7A4A26), rgba(0x4A2A14));
    ring(p, 0, 0, 400, 250, 2, rgba(0xD8A860));
    box(p, 8, 8, 384, 234, rgba(0xF2E2C0));
    ring(p, 8, 8, 384, 234, 1, rgba(0x9A6A3A));
    box(p, 20, 57, 78, 174, rgba(0xE2CCA0));
    box(p, 103, 57, 286, 174, rgba(0xE8D6B0));
    return p;
}

PixelBuffer cell() {
    PixelBuffer p(28 * S, 28 * S, 0);
    gradient(p, 0, 0, 28 * S, 28 * S, rgba(0x6A4A2A), rgba(0x4A301A));
    ring(p, 0, 0, 28, 28, 1, rgba(0xD8A860));
    box(p, 3, 3, 22, 22, rgba(0x3A2414));
    return p;
}

// A plain button face: a blend from `top` to `bottom` inside a one-pixel edge.
PixelBuffer face(int w, int h, uint32_t top, uint32_t bottom, uint32_t edge) {
    PixelBuffer p(w * S, h * S, 0);
    gradient(p, 0, 0, w * S, h * S, rgba(top), rgba(bottom));
    ring(p, 0, 0, w, h, 1, rgba(edge));
    return p;
}

PixelBuffer tab(bool chosen) {
    return chosen ? face(70, 26, 0xFFE08A, 0xE0A040, 0x8A4A10) : face(70, 26, 0xD8C098, 0xB09670, 0x6A5030);
}

PixelBuffer claim(bool reached) {
    return reached ? face(54, 22, 0x8AE070, 0x3A9A2A, 0x1E5A14) : face(54, 22, 0xC8C8C8, 0x8A8A8A, 0x505050);
}

PixelBuffer closeCross() {
    PixelBuffer p(22 * S, 22 * S, 0);
    disc(p, 11.0f * S, 11.0f * S, 10.5f * S, rgba(0x6A1A12));
    disc(p, 11.0f * S, 11.0f * S, 9.0f * S, rgba(0xD0402A));
    stroke(p, 6, 6, 16, 16, 1.3f, rgba(0xFFFFFF));
    stroke(p, 6, 16, 16, 6, 1.3f, rgba(0xFFFFFF));
    return p;
}

// A blue round button with a question mark.
PixelBuffer help() {
    PixelBuffer p(22 * S, 22 * S, 0);
    disc(p, 11.0f * S, 11.0f * S, 10.5f * S, rgba(0x14306A));
    disc(p, 11.0f * S, 11.0f * S, 9.0f * S, rgba(0x3A70D0));
    for (int k = 0; k <= 30; ++k) {
        const float a = 3.6f - 3.9f * float(k) / 30.0f;
        disc(p, (11.0f + 3.5f * std::cos(a)) * S, (8.5f - 3.5f * std::sin(a)) * S, 1.3f * S, rgba(0xFFFFFF));
    }
    stroke(p, 11, 12, 11, 13.5f, 1.3f, rgba(0xFFFFFF));
    disc(p, 11.0f * S, 16.5f * S, 1.4f * S, rgba(0xFFFFFF));
    return p;
}

// The help box's title ribbon: "HELP" in white stroked capitals.
PixelBuffer helpRibbon() {
    PixelBuffer p(90 * S, 20 * S, 0);
    gradient(p, 0, 0, 90 * S, 20 * S, rgba(0x3A70D0), rgba(0x1E4090));
    ring(p, 0, 0, 90, 20, 1, rgba(0xF0D070));
    const uint32_t ink = rgba(0xFFFFFF);
    constexpr float top = 5, middle = 10, bottom = 15;
    float x = 24.5f;  // 41 wide: H 8, E 7, L 7, P 7 and three gaps of 4
    stroke(p, x, top, x, bottom, 1.2f, ink);
    stroke(p, x + 8, top, x + 8, bottom, 1.2f, ink);
    stroke(p, x, middle, x + 8, middle, 1.2f, ink);
    x += 12;
    stroke(p, x, top, x, bottom, 1.2f, ink);
    stroke(p, x, top, x + 7, top, 1.2f, ink);
    stroke(p, x, middle, x + 6, middle, 1.2f, ink);
    stroke(p, x, bottom, x + 7, bottom, 1.2f, ink);
    x += 11;
    stroke(p, x, top, x, bottom, 1.2f, ink);
    stroke(p, x, bottom, x + 7, bottom, 1.2f, ink);
    x += 11;
    stroke(p, x, top, x, bottom, 1.2f, ink);
    stroke(p, x, top, x + 7, top, 1.2f, ink);
    stroke(p, x + 7, top, x + 7, middle, 1.2f, ink);
    stroke(p, x, middle, x + 7, middle, 1.2f, ink);
    return p;
}

// A red ring with a tick: the reward was taken.
PixelBuffer stamp() {
    PixelBuffer p(54 * S, 24 * S, 0);
    ring(p, 1, 1, 52, 22, 2, rgba(0xC02020, 220));
    ring(p, 5, 4, 44, 16, 1, rgba(0xC02020, 200));
    stroke(p, 19, 12, 25, 17, 1.6f, rgba(0xC02020));
    stroke(p, 25, 17, 36, 6, 1.6f, rgba(0xC02020));
    return p;
}

PixelBuffer row() {
    PixelBuffer p(280 * S, 45 * S, 0);
    gradient(p, 0, 0, 280 * S, 45 * S, rgba(0xFFF4DC), rgba(0xEAD8B4));
    ring(p, 0, 0, 280, 45, 1, rgba(0xB08A5A));
    return p;
}

// A wrapped gift: a red box with a golden ribbon and bow.
PixelBuffer gift() {
    PixelBuffer p(30 * S, 30 * S, 0);
    disc(p, 15.0f * S, 15.0f * S, 14.5f * S, rgba(0x3A2414, 200));
    box(p, 7, 13, 16, 11, rgba(0xD03030));
    box(p, 6, 10, 18, 4, rgba(0xE04040));
    box(p, 14, 10, 3, 14, rgba(0xF0C040));
    disc(p, 12.0f * S, 8.5f * S, 2.6f * S, rgba(0xF0C040));
    disc(p, 18.5f * S, 8.5f * S, 2.6f * S, rgba(0xF0C040));
    return p;
}

Register panelArt(zoom4(sa::REWARD_BACKGROUND), panel);
Register cellArt(zoom4(sa::REWARD_ITEM_CELL), cell);
Register tab0Art(zoom4(std::string(sa::REWARD_TAB) + "0"), [] { return tab(false); });
Register tab1Art(zoom4(std::string(sa::REWARD_TAB) + "1"), [] { return tab(true); });
Register claim0Art(zoom4(std::string(sa::REWARD_CLAIM) + "0"), [] { return claim(true); });
Register claim1Art(zoom4(std::string(sa::REWARD_CLAIM) + "1"), [] { return claim(false); });
Register closeArt(zoom4(sa::REWARD_CLOSE), closeCross);
Register helpArt(zoom4(sa::REWARD_HELP_BUTTON), help);
Register helpTitleArt(zoom4(sa::REWARD_HELP_TITLE), helpRibbon);
Register stampArt(zoom4(sa::REWARD_STAMP), stamp);
Register rowArt(zoom4(sa::REWARD_ROW), row);
Register giftArt(zoom4(sa::REWARD_OPEN_BUTTON), gift);

}  // namespace
}  // namespace artgen

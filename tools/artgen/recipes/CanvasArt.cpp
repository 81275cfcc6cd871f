// The canvas's own pictures: the corner badge of the entry screens, the loading picture,
// the clear button of text fields, the panel frame pieces, the stand-aura and dust frames.
// Sizes are logical pixels, drawn at zoom 4.
#include <cmath>
#include <string>

#include "../Art.h"
#include "app/AppAssets.h"
#include "model/ModelAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

void box(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) { fill(p, x * S, y * S, w * S, h * S, colour); }

// A red ribbon with a light band: the server's marker on the entry screens.
PixelBuffer cornerBadge() {
    PixelBuffer p(40 * S, 14 * S);
    gradient(p, 0, 0, p.width, p.height, rgba(0xE04838), rgba(0x9C1E18));
    frame(p, 0, 0, p.width, p.height, S, rgba(0x5A0E0A));
    box(p, 4, 6, 32, 2, rgba(0xFFD870));
    for (int i = 0; i < 4; ++i) disc(p, float(8 + 8 * i) * S, 7.0f * S, 1.6f * S, rgba(0xFFF4D0));
    return p;
}

// A bar of four blocks, the middle two lit.
PixelBuffer loading() {
    PixelBuffer p(64 * S, 16 * S);
    frame(p, 0, 0, p.width, p.height, S, rgba(0x8E855B));
    for (int i = 0; i < 4; ++i) box(p, 3 + 15 * i, 3, 13, 10, rgba(i == 1 || i == 2 ? 0xE07010 : 0x5A4A30));
    return p;
}

// A round grey button with a white cross.
PixelBuffer clearField() {
    PixelBuffer p(14 * S, 14 * S);
    disc(p, 7.0f * S, 7.0f * S, 6.5f * S, rgba(0x6A6A6A));
    for (int k = -3 * S; k <= 3 * S; ++k) {
        for (int t = -S / 2; t <= S / 2; ++t) {
            p.set(7 * S + k, 7 * S + k + t, rgba(0xFFFFFF));
            p.set(7 * S + k, 7 * S - k + t, rgba(0xFFFFFF));
        }
    }
    return p;
}

PixelBuffer panelFrame(int height) {
    PixelBuffer p(12 * S, height * S);
    fill(p, 0, 0, p.width, p.height, rgba(0x3C2A18));
    frame(p, 0, 0, p.width, p.height, S, rgba(0xC89B3C));
    return p;
}

// One frame of the aura: a flat glowing ring under the feet that grows and fades.
PixelBuffer standAura(int frameIndex, bool back) {
    PixelBuffer p(40 * S, 16 * S);
    const float grow = float(frameIndex) / 6.0f;
    const float rx = (10.0f + 8.0f * grow) * S, ry = (3.0f + 3.0f * grow) * S;
    const uint32_t alpha = uint32_t(220 - 150 * grow);
    const uint32_t colour = back ? 0x70B0FF : 0xFFE070;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float dx = (float(x) - 20.0f * S) / rx, dy = (float(y) - 8.0f * S) / ry;
            const float d = dx * dx + dy * dy;
            if (d <= 1.0f && d >= 0.55f) p.set(x, y, rgba(colour, alpha));
        }
    }
    return p;
}

// One frame of a dust puff: three pale clouds that spread, rise a little and fade.
PixelBuffer dustPuff(int frameIndex) {
    PixelBuffer p(20 * S, 12 * S);
    const float t = float(frameIndex) / 3.0f;
    const uint32_t alpha = uint32_t(200 - 140 * t);
    const float r = (3.0f + 1.5f * t) * S;
    const float lift = (2.0f * t) * S;
    const float spread = (3.0f + 4.0f * t) * S;
    const float base = 12.0f * S - r - lift;
    disc(p, 10.0f * S - spread, base + 0.5f * S, r * 0.8f, rgba(0xE4DCC8, alpha));
    disc(p, 10.0f * S + spread, base + 0.5f * S, r * 0.8f, rgba(0xE4DCC8, alpha));
    disc(p, 10.0f * S, base - 1.0f * S, r, rgba(0xF6F0E2, alpha));
    return p;
}

// Four bright corner brackets around a 16 x 16 icon.
PixelBuffer focusFrame() {
    PixelBuffer p(16 * S, 16 * S);
    const uint32_t c = rgba(0xFFE040);
    for (int cx : {0, 11}) {
        for (int cy : {0, 14}) box(p, cx, cy, 5, 2, c);
    }
    for (int cx : {0, 14}) {
        for (int cy : {0, 11}) box(p, cx, cy, 2, 5, c);
    }
    return p;
}

std::string indexed(const char* prefix, int i) { return zoom4(prefix + std::to_string(i)); }

Register itemFocusFrame(zoom4(rpg::ModelAssets::MAP_ITEM_FOCUS_FRAME), focusFrame);
Register badge(zoom4(rpg::AppAssets::CORNER_BADGE), cornerBadge);
Register loadingPicture(zoom4(rpg::AppAssets::LOADING), loading);
Register clearButton(zoom4(rpg::AppAssets::CLEAR_FIELD), clearField);
Register panelFrame0(indexed(rpg::AppAssets::PANEL_FRAME_PREFIX, 0), [] { return panelFrame(12); });
Register panelFrame1(indexed(rpg::AppAssets::PANEL_FRAME_PREFIX, 1), [] { return panelFrame(24); });

struct AuraFrames {
    AuraFrames() {
        for (int i = 0; i < 7; ++i) {
            Register(indexed(rpg::AppAssets::STAND_AURA_PREFIX, i), [i] { return standAura(i, false); });
            Register(indexed(rpg::AppAssets::STAND_AURA_BACK_PREFIX, i), [i] { return standAura(i, true); });
        }
    }
} auraFrames;

struct DustFrames {
    DustFrames() {
        for (int i = 0; i < 4; ++i) Register(indexed(rpg::AppAssets::DUST_PREFIX, i), [i] { return dustPuff(i); });
    }
} dustFrames;

}  // namespace
}  // namespace artgen

// The effect layer's own art: the animated logo's 54 frames (a glint travelling round the
// logo plate), the demo meadow's two effect sheets and the hit spark, with their data files. Sizes are
// logical pixels, drawn at zoom 4.
#include <cmath>
#include <string>
#include <vector>

#include "../Art.h"
#include "fx/FxAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4
constexpr float PI = 3.14159265f;

void dot(PixelBuffer& p, float cx, float cy, float r, uint32_t colour, uint32_t alpha = 255) {
    disc(p, cx * S, cy * S, r * S, rgba(colour, alpha));
}

void box(PixelBuffer& p, float x, float y, float w, float h, uint32_t colour) {
    fill(p, int(x * S), int(y * S), int(w * S), int(h * S), rgba(colour));
}

// A four-pointed star of the given reach.
void star(PixelBuffer& p, float cx, float cy, float reach, uint32_t colour) {
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12.0f;
        const float r = std::max(0.35f, reach * 0.35f * (1.0f - t));
        dot(p, cx + reach * t, cy, r, colour);
        dot(p, cx - reach * t, cy, r, colour);
        dot(p, cx, cy + reach * t, r, colour);
        dot(p, cx, cy - reach * t, r, colour);
    }
    dot(p, cx, cy, reach * 0.3f, 0xFFFFFF);
}

// Frame i of 54: the glint runs once round the plate's rim, twinkling as it goes.
PixelBuffer logoFrame(int i) {
    // The logo plate's size (the entry art), the glint's ellipse just inside its rim.
    PixelBuffer p(84 * S, 26 * S, 0);
    const float a = 2 * PI * float(i) / float(rpg::FxAssets::LOGO_FRAMES);
    const float x = 42 + 35 * std::cos(a);
    const float y = 13 + 10 * std::sin(a);
    const float reach = 3.0f + 2.0f * std::fabs(std::sin(3 * a));
    // A faint trail behind the glint.
    for (int k = 1; k <= 4; ++k) {
        const float b = a - 0.12f * float(k);
        dot(p, 42 + 35 * std::cos(b), 13 + 10 * std::sin(b), 1.2f - 0.2f * float(k), 0xFFF3B0, uint32_t(200 - 40 * k));
    }
    star(p, x, y, reach, 0xFFF6C8);
    return p;
}

struct LogoFrames {
    LogoFrames() {
        for (int i = 0; i < rpg::FxAssets::LOGO_FRAMES; ++i) {
            static std::vector<Register> frames;
            frames.emplace_back(zoom4(rpg::FxAssets::logoFrameName(i)), [i] { return logoFrame(i); });
        }
    }
} logoFrames;

// Effect sheets: one row of cells, one piece per cell, frame k showing piece k with its feet
// point at the cell's bottom centre, the sequence playing every frame once.
constexpr int CELL_W = 16, CELL_H = 28;

std::vector<uint8_t> sheetData(int frames, int cellW = CELL_W, int cellH = CELL_H, int feetY = CELL_H) {
    std::vector<uint8_t> b;
    auto s16 = [&](int v) {
        b.push_back(uint8_t((v >> 8) & 0xFF));
        b.push_back(uint8_t(v & 0xFF));
    };
    b.push_back(uint8_t(frames));
    for (int k = 0; k < frames; ++k) {
        b.push_back(uint8_t(k));
        b.push_back(uint8_t(k * cellW));
        b.push_back(0);
        b.push_back(uint8_t(cellW));
        b.push_back(uint8_t(cellH));
    }
    s16(frames);
    for (int k = 0; k < frames; ++k) {
        b.push_back(1);
        s16(-cellW / 2);
        s16(-feetY);
        b.push_back(uint8_t(k));
    }
    s16(frames);
    for (int k = 0; k < frames; ++k) s16(k);
    return b;
}

// The flower: a bud that sways in frames 0-3, then opens petal by petal to full bloom.
PixelBuffer flowerSheet() {
    const int n = rpg::FxAssets::FLOWER_FRAMES;
    PixelBuffer p(CELL_W * n * S, CELL_H * S, 0);
    for (int k = 0; k < n; ++k) {
        const float cx = float(k * CELL_W) + 8;
        const float sway = k < rpg::FxAssets::FLOWER_IDLE_FRAMES ? std::sin(float(k) * PI / 2) * 1.5f : 0.0f;
        const float headX = cx + sway, headY = 9;
        for (int i = 0; i <= 18; ++i) {
            const float t = float(i) / 18.0f;
            dot(p, cx + sway * (1 - t), headY + 2 + t * 17, 0.7f, 0x3C8A2A);
        }
        dot(p, cx - 3, 21, 2, 0x4FA83A);
        dot(p, cx + 3, 18, 2, 0x4FA83A);
        const float open = k < rpg::FxAssets::FLOWER_IDLE_FRAMES
                               ? 0.0f
                               : float(k - rpg::FxAssets::FLOWER_IDLE_FRAMES + 1) / float(n - rpg::FxAssets::FLOWER_IDLE_FRAMES);
        if (open == 0.0f) {
            dot(p, headX, headY, 2.6f, 0xC2356B);
            dot(p, headX, headY - 1, 1.6f, 0xE0558A);
        } else {
            const float reach = 1.5f + 3.0f * open;
            for (int petal = 0; petal < 6; ++petal) {
                const float a = 2 * PI * float(petal) / 6 + 0.3f;
                dot(p, headX + reach * std::cos(a), headY + reach * std::sin(a), 1.2f + 1.0f * open, 0xF06FA0);
            }
            dot(p, headX, headY, 1.2f + 1.0f * open, 0xFFD23C);
        }
    }
    return p;
}

// The flag: a pole with a cloth whose wave moves along it.
PixelBuffer flagSheet() {
    const int n = rpg::FxAssets::FLAG_FRAMES;
    PixelBuffer p(CELL_W * n * S, CELL_H * S, 0);
    for (int k = 0; k < n; ++k) {
        const float x0 = float(k * CELL_W) + 3;
        box(p, x0, 2, 1.2f, 26, 0x6B4A2A);
        dot(p, x0 + 0.6f, 2, 1.1f, 0xE8B84A);
        for (int c = 0; c < 11; ++c) {
            const float wave = std::sin(float(c) * 0.7f - float(k) * 2 * PI / float(n)) * 1.3f;
            const uint32_t colour = (c / 3) % 2 == 0 ? 0x2F6FD0 : 0xF2F2F2;
            box(p, x0 + 1.2f + float(c), 3.5f + wave, 1.0f, 7, colour);
        }
    }
    return p;
}

// The hit spark: a burst of rays that grows and fades, centred on the struck body (its
// cells are square; the monster's point lies 12 px above the centre, level with its body).
constexpr int HIT_CELL = 28;

PixelBuffer hitSheet() {
    const int n = rpg::FxAssets::HIT_FRAMES;
    PixelBuffer p(HIT_CELL * n * S, HIT_CELL * S, 0);
    for (int k = 0; k < n; ++k) {
        const float cx = float(k * HIT_CELL) + 14, cy = 14;
        const float t = float(k + 1) / float(n);
        const uint32_t alpha = uint32_t(255 - 120 * t);
        for (int ray = 0; ray < 8; ++ray) {
            const float a = 2 * PI * float(ray) / 8 + 0.2f * float(k);
            for (int s = 0; s < 8; ++s) {
                const float r = 2.0f + 10.0f * t * float(s) / 7.0f;
                dot(p, cx + r * std::cos(a), cy + r * std::sin(a), 1.4f - 0.12f * float(s), ray % 2 ? 0xFFB020 : 0xFFF27A, alpha);
            }
        }
        dot(p, cx, cy, 4.0f * (1 - t) + 1.0f, 0xFFFFFF, alpha);
    }
    return p;
}

Register hitArt(zoom4(rpg::FxAssets::effectImageName(rpg::FxAssets::HIT_EFFECT)), hitSheet);
Register flowerArt(zoom4(rpg::FxAssets::effectImageName(rpg::FxAssets::FLOWER_EFFECT)), flowerSheet);
Register flagArt(zoom4(rpg::FxAssets::effectImageName(rpg::FxAssets::FLAG_EFFECT)), flagSheet);

struct SheetData {
    SheetData() {
        static std::vector<RegisterData> files;
        for (int zoom = 1; zoom <= 4; ++zoom) {
            files.emplace_back("res/" + rpg::FxAssets::effectDataName(zoom, rpg::FxAssets::FLOWER_EFFECT),
                               [] { return sheetData(rpg::FxAssets::FLOWER_FRAMES); });
            files.emplace_back("res/" + rpg::FxAssets::effectDataName(zoom, rpg::FxAssets::FLAG_EFFECT),
                               [] { return sheetData(rpg::FxAssets::FLAG_FRAMES); });
            files.emplace_back("res/" + rpg::FxAssets::effectDataName(zoom, rpg::FxAssets::HIT_EFFECT),
                               [] { return sheetData(rpg::FxAssets::HIT_FRAMES, HIT_CELL, HIT_CELL, HIT_CELL / 2 - 12); });
        }
    }
} sheetDataFiles;

}  // namespace
}  // namespace artgen

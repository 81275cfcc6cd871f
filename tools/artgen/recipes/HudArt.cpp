// The game screen's HUD pictures: bars, slot frames, buttons, the arrow strip and the world
// mask. Plain shapes in the interface's colours, drawn once at zoom 4.
#include <algorithm>
#include <cmath>

#include "../Art.h"
#include "assist/AssistTexts.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

namespace sa = rpg::ScreensAssets;

constexpr int S = 4;

PixelBuffer bar(int w, int h, uint32_t top, uint32_t bottom) {
    PixelBuffer p(w * S, h * S, 0);
    gradient(p, 0, 0, p.width, p.height, rgba(top), rgba(bottom));
    return p;
}

// The round button drawn over the world (the focus's command, the touch menu, the assist
// buttons): a light rim round a dark green face with a glint, which reads as a button over
// the sky and the grass alike while what it sits on still shows faintly through it.
PixelBuffer worldButton() {
    PixelBuffer p(26 * S, 26 * S, 0);
    const float c = 13.0f * S;
    disc(p, c, c, 12.5f * S, rgba(0x0A2A10, 220));
    disc(p, c, c, 11.5f * S, rgba(0xC8F0C8, 235));
    disc(p, c, c, 10.0f * S, rgba(0x184A22, 200));
    disc(p, c - 3.5f * S, c - 3.5f * S, 2.5f * S, rgba(0xE8FFE8, 150));
    return p;
}

// The assist menu's button: a lightning bolt (the automatic helpers).
PixelBuffer assistMenuIcon() {
    PixelBuffer p(14 * S, 14 * S, 0);
    const int rows[][2] = {{7, 11}, {6, 10}, {5, 9}, {4, 8}, {3, 10}, {6, 9}, {5, 8}, {4, 7}, {3, 6}, {3, 5}, {2, 4}, {2, 3}};
    for (int y = 0; y < 12; ++y)
        fill(p, (rows[y][0] - 1) * S, (y + 1) * S, (rows[y][1] - rows[y][0] + 2) * S, S, rgba(0x6A4A00));
    for (int y = 0; y < 12; ++y) fill(p, rows[y][0] * S, (y + 1) * S, (rows[y][1] - rows[y][0]) * S, S, rgba(0xFFD84A));
    return p;
}

// The assist settings' button: three sliders.
PixelBuffer assistSettingsIcon() {
    PixelBuffer p(14 * S, 14 * S, 0);
    const int knobs[] = {4, 9, 6};
    for (int i = 0; i < 3; ++i) {
        const int y = 2 + 4 * i;
        fill(p, 1 * S, (y + 1) * S, 12 * S, S, rgba(0xE8F4FF));
        fill(p, (knobs[i] - 1) * S, (y - 1) * S, 3 * S, 5 * S, rgba(0x203050));
        fill(p, knobs[i] * S, y * S, S, 3 * S, rgba(0xFFD84A));
    }
    return p;
}

PixelBuffer framed(int w, int h, uint32_t rim, uint32_t face, uint32_t inside) {
    PixelBuffer p(w * S, h * S, 0);
    fill(p, 0, 0, p.width, p.height, rgba(rim));
    fill(p, S, S, p.width - 2 * S, p.height - 2 * S, rgba(face));
    fill(p, 2 * S, 2 * S, p.width - 4 * S, p.height - 4 * S, rgba(inside, 200));
    return p;
}

// The potion button's frame: a potion in its top-left corner over the tinted window through
// which the cooldown box drawn under it shows, behind the count.
PixelBuffer potionFrame(uint32_t rim, uint32_t face, uint32_t inside) {
    PixelBuffer p = framed(32, 32, rim, face, inside);
    constexpr uint32_t outline = 0x101828;
    fill(p, 6 * S, 2 * S, 4 * S, 4 * S, rgba(outline));
    fill(p, 7 * S, 3 * S, 2 * S, 3 * S, rgba(0xC8D8E0));
    disc(p, 8.0f * S, 11.0f * S, 5.5f * S, rgba(outline));
    disc(p, 8.0f * S, 11.0f * S, 4.5f * S, rgba(0xD23A3A));
    fill(p, 6 * S, 8 * S, 2 * S, 2 * S, rgba(0xF29A9A));
    return p;
}

// Frames stacked vertically, each with a mark that moves, so a strip shows its frame.
PixelBuffer frames(int w, int h, int count, uint32_t face, uint32_t mark) {
    PixelBuffer p(w * S, h * S * count, 0);
    for (int f = 0; f < count; ++f) {
        fill(p, 0, f * h * S, w * S, h * S, rgba(face));
        fill(p, (f * 2 % w) * S, f * h * S + S, 2 * S, (h - 2) * S, rgba(mark));
    }
    return p;
}

// An arrow pointing right (the painters turn it to the other sides) in four frames that bob
// by one pixel.
PixelBuffer arrow() {
    const int w = 13, h = 16;
    PixelBuffer p(w * S, h * S * 4, 0);
    for (int f = 0; f < 4; ++f) {
        const int lift = f % 2;
        const int top = f * h + lift;
        // The shaft, then the head narrowing to its point at the right.
        fill(p, 0, (top + 6) * S, 6 * S, 3 * S, rgba(0xFFD040));
        for (int x = 6; x < w; ++x) {
            const int half = std::max(0, 6 - (x - 6));
            fill(p, x * S, (top + 7 - half) * S, S, (2 * half + 1) * S, rgba(0xFFB020));
        }
    }
    return p;
}

// The versus bar's arm strip, frames of 6 x 15 stacked: the empty cap and piece, then the cap
// and piece filled for the second side and for the first.
PixelBuffer versusStrip() {
    const int w = 6, h = 15;
    const uint32_t faces[] = {0x303848, 0x404858, 0xC03030, 0xE05050, 0x3050C0, 0x5070E0};
    PixelBuffer p(w * S, h * S * 6, 0);
    for (int f = 0; f < 6; ++f) {
        fill(p, 0, (f * h + 2) * S, w * S, (h - 4) * S, rgba(0x101010));
        fill(p, 0, (f * h + 3) * S, w * S, (h - 6) * S, rgba(faces[f]));
        // The caps are rounded at their outer (right) end.
        if (f % 2 == 0) fill(p, (w - 1) * S, (f * h + 2) * S, S, (h - 4) * S, 0);
    }
    return p;
}

// A pip: empty ring above, filled below.
PixelBuffer versusPip() {
    PixelBuffer p(10 * S, 20 * S, 0);
    disc(p, 5.0f * S, 5.0f * S, 4.5f * S, rgba(0x101010));
    disc(p, 5.0f * S, 5.0f * S, 3.0f * S, rgba(0x505868));
    disc(p, 5.0f * S, 15.0f * S, 4.5f * S, rgba(0x101010));
    disc(p, 5.0f * S, 15.0f * S, 3.5f * S, rgba(0xFFD040));
    return p;
}

// The guide mascot: a round green sprite with eyes, three frames that squash and stretch.
PixelBuffer guideMascot() {
    const int size = 40;
    PixelBuffer p(size * S, size * S * 3, 0);
    for (int f = 0; f < 3; ++f) {
        const float top = float(f * size) * S;
        const float squash = f == 1 ? 1.0f : f == 2 ? -1.0f : 0.0f;
        const float cy = top + (22.0f + squash) * S;
        disc(p, 20.0f * S, cy, (13.0f - squash) * S, rgba(0x164A1E));
        disc(p, 20.0f * S, cy, (12.0f - squash) * S, rgba(0x4CC05A));
        disc(p, 16.0f * S, cy - 5.0f * S, 4.0f * S, rgba(0xB8F0B0));
        disc(p, 16.0f * S, cy - 1.0f * S, 2.5f * S, rgba(0xFFFFFF));
        disc(p, 24.0f * S, cy - 1.0f * S, 2.5f * S, rgba(0xFFFFFF));
        disc(p, 16.5f * S, cy - 1.0f * S, 1.2f * S, rgba(0x101010));
        disc(p, 24.5f * S, cy - 1.0f * S, 1.2f * S, rgba(0x101010));
        // Two small wings.
        disc(p, 7.0f * S, cy - (3.0f + float(f)) * S, 4.0f * S, rgba(0xE8F8FF, 220));
        disc(p, 33.0f * S, cy - (3.0f + float(f)) * S, 4.0f * S, rgba(0xE8F8FF, 220));
    }
    return p;
}

// Clear in the middle, darkening toward the edges.
PixelBuffer worldMask() {
    PixelBuffer p(80 * S, 60 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float dx = (float(x) / float(p.width) - 0.5f) * 2, dy = (float(y) / float(p.height) - 0.5f) * 2;
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            p.set(x, y, rgba(0x400000, uint32_t(200 * d * d)));
        }
    }
    return p;
}

const bool registered = [] {
    Register(zoom4(sa::VERSUS_STRIP), versusStrip);
    Register(zoom4(sa::VERSUS_PIP), versusPip);
    Register(zoom4(sa::GUIDE_MASCOT), guideMascot);
    Register(zoom4(sa::LETTER_CELL), [] { return framed(34, 34, 0x3A2A10, 0xFFFFFF, 0xE8DCC0); });
    Register(zoom4(sa::LETTER_CELL_PRESSED), [] { return framed(34, 34, 0x5A3300, 0xF0C040, 0xE0B030); });
    Register(zoom4(sa::VERSUS_CENTRE), [] { return frames(38, 21, 2, 0x202838, 0xFFD040); });
    Register(zoom4(sa::VERSUS_MARK), [] { return framed(12, 12, 0x101010, 0xFFD040, 0xFFF0A0); });
    Register(zoom4(sa::VERSUS_SIDE), [] { return bar(60, 15, 0x5070E0, 0x203890); });
    Register(zoom4(sa::VERSUS_SIDE2), [] { return bar(60, 15, 0xE05050, 0x902020); });
    Register(zoom4(sa::VERSUS_EXTRA), [] { return framed(20, 20, 0x101010, 0x808080, 0xC0C0C0); });
    Register(zoom4(sa::HP_PANEL), [] { return framed(150, 30, 0x101828, 0x6A7A98, 0x20283A); });
    Register(zoom4(sa::COMPACT_FRAME), [] { return framed(80, 44, 0x101828, 0x6A7A98, 0x20283A); });
    Register(zoom4(sa::COMPACT_BARS), [] {
        PixelBuffer p(60 * S, 8 * S, 0);
        gradient(p, 0, 0, p.width, 4 * S, rgba(0x90B0FF), rgba(0x2040C0));
        gradient(p, 0, 4 * S, p.width, 4 * S, rgba(0xFF9090), rgba(0xC02020));
        return p;
    });
    for (int f = 0; f < 3; ++f) {
        Register(zoom4(sa::SPARK_FRAMES[size_t(f)]), [f] { return framed(6 + 4 * f, 6 + 4 * f, 0xFFF0A0, 0xFFD040, 0xFFFFFF); });
    }
    Register(zoom4(sa::HP_SHOWN), [] { return bar(66, 6, 0xFF9090, 0xC02020); });
    Register(zoom4(sa::HP_REAL), [] { return bar(66, 6, 0xFF4040, 0x801010); });
    Register(zoom4(sa::MP_SHOWN), [] { return bar(59, 5, 0x90B0FF, 0x2040C0); });
    Register(zoom4(sa::MP_REAL), [] { return bar(59, 5, 0x4070FF, 0x102080); });
    Register(zoom4(sa::EXTRA_BAR_BACK), [] { return bar(61, 4, 0x303030, 0x101010); });
    Register(zoom4(sa::EXTRA_BAR), [] { return bar(61, 4, 0xFFE070, 0xC08010); });
    Register(zoom4(sa::TARGET_HP), [] { return bar(50, 5, 0xFF6060, 0xA01818); });
    Register(zoom4(sa::SLOT), [] { return framed(28, 28, 0x101828, 0x6A7A98, 0x20283A); });
    Register(zoom4(sa::SLOT_SELECTED), [] { return framed(28, 28, 0x3A2000, 0xFFD040, 0x403018); });
    Register(zoom4(sa::FRAME2), [] { return potionFrame(0x101828, 0x6A7A98, 0x20283A); });
    Register(zoom4(sa::FRAME2_PRESSED), [] { return potionFrame(0x101828, 0xA0B0D0, 0x404A60); });
    Register(zoom4(sa::FRAME3), [] { return framed(36, 36, 0x101828, 0x6A7A98, 0x20283A); });
    Register(zoom4(sa::FRAME3_PRESSED), [] { return framed(36, 36, 0x101828, 0xA0B0D0, 0x404A60); });
    Register(zoom4(sa::MENU_BUTTON), [] { return framed(30, 20, 0x101828, 0x7FA0D8, 0x2E4680); });
    Register(zoom4(sa::WORLD_BUTTON), worldButton);
    Register(zoom4(rpg::AssistTexts::ASSIST_ICON_1), assistMenuIcon);
    Register(zoom4(rpg::AssistTexts::ASSIST_ICON_2), assistSettingsIcon);
    // The popup's buttons carry the text buttons' dark captions, so they have the text
    // buttons' light plates; the panel rows' small buttons carry the panel's light captions
    // and stay dark.
    // 34 wide: the question popup puts its yes button 35 left of its box, so a wider button
    // ran over the start of the question.
    Register(zoom4(sa::POPUP_BUTTON), [] { return framed(34, 24, BUTTON_EDGE, BUTTON_TOP, BUTTON_BOTTOM); });
    Register(zoom4(sa::POPUP_BUTTON_PRESSED),
             [] { return framed(34, 24, BUTTON_FOCUSED_EDGE, BUTTON_FOCUSED_TOP, BUTTON_FOCUSED_BOTTOM); });
    // 22 high: a caption drawn 5 below the top (the lock and claim rows) keeps clear of the
    // bottom rim; 38 wide so buttons 40 apart never touch.
    Register(zoom4(sa::SMALL_BUTTON), [] { return framed(38, 22, 0x101828, 0x7FA0D8, 0x2E4680); });
    Register(zoom4(sa::SMALL_BUTTON_PRESSED), [] { return framed(38, 22, 0x5A3300, 0xFFD36B, 0xC77A12); });
    Register(zoom4(sa::ARROW), arrow);
    Register(zoom4(sa::WORLD_MASK), worldMask);
    Register(zoom4(sa::JOYSTICK_BASE), [] { return framed(60, 60, 0x101828, 0x3A4A68, 0x20283A); });
    Register(zoom4(sa::JOYSTICK_KNOB), [] { return framed(26, 26, 0x101828, 0xA0B0D0, 0x6A7A98); });
    Register(zoom4(sa::ATTACK_BUTTON), [] { return framed(40, 40, 0x3A0A0A, 0xC05040, 0x601810); });
    Register(zoom4(sa::ATTACK_BUTTON_PRESSED), [] { return framed(40, 40, 0x3A0A0A, 0xFF9080, 0xA03020); });
    Register(zoom4(sa::ACTION_BUTTON), [] { return framed(40, 40, 0x0A2A10, 0x60C070, 0x1E5A2A); });
    Register(zoom4(sa::ACTION_BUTTON_PRESSED), [] { return framed(40, 40, 0x0A2A10, 0xA0F0B0, 0x3E8A4A); });
    Register(zoom4(sa::BUTTON), [] { return framed(70, 24, 0x3A2A10, 0xFFFFFF, 0xE8DCC0); });
    Register(zoom4(sa::BUTTON_SELECTED), [] { return framed(70, 24, 0x5A3300, 0xF0C040, 0xE0B030); });
    Register(zoom4(sa::MONSTER_HP_LOW), [] { return bar(30, 3, 0xFF5040, 0xB01810); });
    Register(zoom4(sa::MONSTER_HP_MIDDLE), [] { return bar(30, 3, 0xFFD040, 0xB08010); });
    Register(zoom4(sa::MONSTER_HP_FRAME), [] { return framed(32, 5, 0x101010, 0x404040, 0x000000); });
    Register(zoom4(sa::MONSTER_HP_HIGH), [] { return bar(30, 3, 0x60E060, 0x189018); });
    return true;
}();

}  // namespace
}  // namespace artgen

// The mission list's pictures: the panel with the arc its icons stand on, the title ribbon
// and its progress bar, the three round buttons and the tab mark, the level bar, the
// description's back, the page arrow, and the strips of the kind badges, the kind frames,
// the slot marks and the sparkle. Plain shapes, drawn once at zoom 4.
#include <cmath>
#include <cstdint>

#include "../Art.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

namespace sa = rpg::ScreensAssets;

constexpr int S = 4;
constexpr int SLOT = 30;

// One colour per kind: the badge and the frame of an entry of that kind.
constexpr uint32_t KIND_COLOURS[7] = {0xB0B0B0, 0x5AC85A, 0x4A90E8, 0xB060E0, 0xF0A030, 0xE84A4A, 0x40D8D0};

void box(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) { fill(p, x * S, y * S, w * S, h * S, colour); }
void ring(PixelBuffer& p, int x, int y, int w, int h, int t, uint32_t colour) {
    frame(p, x * S, y * S, w * S, h * S, t * S, colour);
}

// A filled triangle pointing right inside (x, y, w, h), in picture units.
void triangleRight(PixelBuffer& p, float x, float y, float w, float h, uint32_t colour) {
    for (int py = int(y * S); py < int((y + h) * S); ++py) {
        const float t = (float(py) + 0.5f) / S - y;
        const float half = h / 2;
        const float reach = w * (1.0f - std::abs(t - half) / half);
        for (int px = int(x * S); px < int((x + reach) * S); ++px) {
            if (px >= 0 && py >= 0 && px < p.width && py < p.height) p.set(px, py, colour);
        }
    }
}

// A filled triangle pointing down with its top edge at y.
void triangleDown(PixelBuffer& p, float cx, float y, float w, float h, uint32_t colour) {
    for (int py = int(y * S); py < int((y + h) * S); ++py) {
        const float t = (float(py) + 0.5f) / S - y;
        const float half = w / 2 * (1.0f - t / h);
        for (int px = int((cx - half) * S); px < int((cx + half) * S); ++px) {
            if (px >= 0 && py >= 0 && px < p.width && py < p.height) p.set(px, py, colour);
        }
    }
}

// The panel: a dark wooden board with a lighter field over the preview and a path along
// the arc of the five slots.
// The board reaches past the icons' 200 pixels to hold the description's box, which stands
// 119 to 239 pixels in from the board's left; the preview's field ends just before that box.
constexpr int BOARD_W = 242, BOARD_H = 219;
constexpr int FIELD_X = 28, FIELD_W = 90;
PixelBuffer panel() {
    PixelBuffer p(BOARD_W * S, BOARD_H * S, 0);
    gradient(p, 0, 0, BOARD_W * S, BOARD_H * S, rgba(0x5A3A22), rgba(0x3A2414));
    ring(p, 0, 0, BOARD_W, BOARD_H, 2, rgba(0xC89A5A));
    box(p, FIELD_X, 12, FIELD_W, 112, rgba(0x2A1A0E));
    ring(p, FIELD_X, 12, FIELD_W, 112, 1, rgba(0x8A6A3A));
    const float centres[5][2] = {{40, 152}, {72, 172}, {101, 132}, {130, 172}, {162, 152}};
    for (int i = 0; i + 1 < 5; ++i) {
        for (int k = 0; k <= 20; ++k) {
            const float t = float(k) / 20.0f;
            const float x = centres[i][0] + (centres[i + 1][0] - centres[i][0]) * t;
            const float y = centres[i][1] + (centres[i + 1][1] - centres[i][1]) * t;
            disc(p, x * S, y * S, 1.2f * S, rgba(0x8A6A3A));
        }
    }
    box(p, 4, 192, BOARD_W - 8, 24, rgba(0x2A1A0E));
    return p;
}

// The ribbon over the panel's top edge with the trough of the overall progress, the
// entry's title line standing on it below the trough.
PixelBuffer title() {
    PixelBuffer p(sa::MISSION_TITLE_WIDTH * S, sa::MISSION_TITLE_HEIGHT * S, 0);
    const int top = sa::MISSION_TITLE_BAND_TOP, h = sa::MISSION_TITLE_BAND_HEIGHT;
    // Deep red, so the orange title line reads on it.
    gradient(p, 0, top * S, sa::MISSION_TITLE_WIDTH * S, h * S, rgba(0x8A2416), rgba(0x561208));
    ring(p, 0, top, sa::MISSION_TITLE_WIDTH, h, 1, rgba(0xF0C070));
    box(p, sa::MISSION_PROGRESS_LEFT - 1, sa::MISSION_PROGRESS_TOP - 1, 126, 8, rgba(0x200804));
    return p;
}

PixelBuffer progress() {
    PixelBuffer p(124 * S, 6 * S, 0);
    gradient(p, 0, 0, 124 * S, 6 * S, rgba(0xFFE070), rgba(0xD08A10));
    return p;
}

// A round button of one colour with its sign.
PixelBuffer roundButton(uint32_t colour, int sign) {
    PixelBuffer p(20 * S, 20 * S, 0);
    disc(p, 10.0f * S, 10.0f * S, 9.5f * S, rgba(0x201008));
    disc(p, 10.0f * S, 10.0f * S, 8.5f * S, rgba(colour));
    const uint32_t white = rgba(0xFFFFFF);
    if (sign == 0) {  // the tab: two leaves of a list
        box(p, 5, 6, 10, 3, white);
        box(p, 5, 11, 10, 3, white);
    } else if (sign == 1) {  // the claim: a check mark
        for (int k = 0; k <= 12; ++k) {
            const float t = float(k) / 12.0f;
            disc(p, (6 + 3 * t) * S, (10 + 3 * t) * S, 1.2f * S, white);
            disc(p, (9 + 5 * t) * S, (13 - 7 * t) * S, 1.2f * S, white);
        }
    } else {  // the back: an arrow to the left
        box(p, 7, 9, 8, 2, white);
        for (int k = 0; k < 4; ++k) {
            box(p, 5 + k, 10 - k, 1, 2 * k + 1, white);
        }
    }
    return p;
}

// The tab mark: a small flag at the button's top-left corner; flipped, it hangs at the
// bottom-left in the second tab.
PixelBuffer tabMark() {
    PixelBuffer p(17 * S, 17 * S, 0);
    triangleDown(p, 4.0f, 0.0f, 7.0f, 5.0f, rgba(0xFFE070));
    return p;
}

PixelBuffer levelFrame() {
    PixelBuffer p(11 * S, 72 * S, 0);
    box(p, 0, 0, 11, 72, rgba(0x201008, 220));
    ring(p, 0, 0, 11, 72, 1, rgba(0xC89A5A));
    return p;
}

PixelBuffer levelFill() {
    PixelBuffer p(7 * S, 66 * S, 0);
    gradient(p, 0, 0, 7 * S, 66 * S, rgba(0x7AF07A), rgba(0x1E8A1E));
    return p;
}

PixelBuffer descriptionBack() {
    PixelBuffer p(120 * S, 80 * S, 0);
    box(p, 0, 0, 120, 80, rgba(0x1A120A, 235));
    ring(p, 0, 0, 120, 80, 1, rgba(0x8A6A3A));
    return p;
}

PixelBuffer arrow() {
    PixelBuffer p(10 * S, 10 * S, 0);
    triangleRight(p, 1.0f, 0.0f, 9.0f, 10.0f, rgba(0xFFE070));
    return p;
}

PixelBuffer badges() {
    PixelBuffer p(14 * S, 14 * S * 7, 0);
    for (int k = 0; k < 7; ++k) {
        const float cy = 14.0f * float(k) + 7.0f;
        disc(p, 7.0f * S, cy * S, 6.5f * S, rgba(0x201008));
        disc(p, 7.0f * S, cy * S, 5.5f * S, rgba(KIND_COLOURS[k]));
        disc(p, 5.5f * S, (cy - 1.5f) * S, 1.5f * S, rgba(0xFFFFFF, 200));
    }
    return p;
}

PixelBuffer kindFrames() {
    PixelBuffer p(SLOT * S, SLOT * S * 7, 0);
    for (int k = 0; k < 7; ++k) {
        box(p, 1, SLOT * k + 1, SLOT - 2, SLOT - 2, rgba(0x1A120A, 220));
        ring(p, 1, SLOT * k + 1, SLOT - 2, SLOT - 2, 2, rgba(KIND_COLOURS[k]));
    }
    return p;
}

PixelBuffer marks() {
    PixelBuffer p(SLOT * S, SLOT * S * 9, 0);
    const auto top = [](int frame) { return SLOT * frame; };
    ring(p, 2, top(0) + 2, SLOT - 4, SLOT - 4, 1, rgba(0x8A6A3A, 200));
    box(p, 2, top(1) + 2, SLOT - 4, SLOT - 4, rgba(0x1A120A, 160));
    ring(p, 2, top(1) + 2, SLOT - 4, SLOT - 4, 1, rgba(0xFFFFFF));
    box(p, 1, top(2) + 1, SLOT - 2, SLOT - 2, rgba(0x000000, 130));
    triangleDown(p, 15.0f, float(top(3) + 23), 8.0f, 4.0f, rgba(0xFFE070));
    ring(p, 0, top(7), SLOT, SLOT, 2, rgba(0xFFE070));
    disc(p, 25.0f * S, (float(top(8)) + 25.0f) * S, 4.0f * S, rgba(0x1E8A1E));
    for (int k = 0; k <= 8; ++k) {
        const float t = float(k) / 8.0f;
        disc(p, (23 + 1.5f * t) * S, (float(top(8)) + 25 + 1.5f * t) * S, 0.6f * S, rgba(0xFFFFFF));
        disc(p, (24.5f + 3 * t) * S, (float(top(8)) + 26.5f - 3.5f * t) * S, 0.6f * S, rgba(0xFFFFFF));
    }
    return p;
}

// The sparkle: a four-pointed star that grows and fades over five frames.
PixelBuffer sparkle() {
    const int frames = sa::MISSION_SPARKLE_FRAMES;
    PixelBuffer p(11 * S, 11 * S * frames, 0);
    const float sizes[5] = {1.5f, 3.0f, 5.0f, 3.5f, 2.0f};
    const uint32_t alphas[5] = {160, 230, 255, 200, 120};
    for (int f = 0; f < frames; ++f) {
        const float cy = 11.0f * float(f) + 5.5f, r = sizes[f];
        for (int k = -10; k <= 10; ++k) {
            const float t = float(k) / 10.0f * r;
            const float w = 0.7f * (1.0f - std::abs(t) / (r + 0.01f)) + 0.2f;
            disc(p, (5.5f + t) * S, cy * S, w * S, rgba(0xFFF8C0, alphas[f]));
            disc(p, 5.5f * S, (cy + t) * S, w * S, rgba(0xFFF8C0, alphas[f]));
        }
    }
    return p;
}

Register panelArt(zoom4(sa::MISSION_PANEL), panel);
Register titleArt(zoom4(sa::MISSION_TITLE), title);
Register progressArt(zoom4(sa::MISSION_PROGRESS), progress);
Register tabArt(zoom4(sa::MISSION_TAB_BUTTON), [] { return roundButton(0x3A70C8, 0); });
Register claimArt(zoom4(sa::MISSION_CLAIM_BUTTON), [] { return roundButton(0x2E9A3A, 1); });
Register backArt(zoom4(sa::MISSION_BACK_BUTTON), [] { return roundButton(0xB83A2A, 2); });
Register tabMarkArt(zoom4(sa::MISSION_TAB_MARK), tabMark);
Register levelFrameArt(zoom4(sa::MISSION_LEVEL_FRAME), levelFrame);
Register levelFillArt(zoom4(sa::MISSION_LEVEL_FILL), levelFill);
Register descriptionArt(zoom4(sa::MISSION_DESCRIPTION), descriptionBack);
Register arrowArt(zoom4(sa::MISSION_ARROW), arrow);
Register badgesArt(zoom4(sa::MISSION_BADGES), badges);
Register kindFramesArt(zoom4(sa::MISSION_KIND_FRAMES), kindFrames);
Register marksArt(zoom4(sa::MISSION_MARKS), marks);
Register sparkleArt(zoom4(sa::MISSION_SPARKLE), sparkle);

}  // namespace
}  // namespace artgen

// The interface chrome: the text field strip, the dialog frame pieces, the soft-key button,
// the wait spinner and the input frame corner. Sizes are logical pixels, drawn at zoom 4.
#include <cmath>

#include "../Art.h"
#include "app/AppAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

constexpr uint32_t DIALOG_BORDER = 0x8E855B;
constexpr uint32_t DIALOG_FILL = 0xF0E6C3;
constexpr uint32_t DIALOG_HIGHLIGHT = 0xDFD08F;
constexpr uint32_t GOLD = 0xC89B3C;
constexpr uint32_t GEM = 0xB8483A;

// Fills in logical pixels.
void box(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) { fill(p, x * S, y * S, w * S, h * S, colour); }

// A quarter-rounded corner: u and v are the distances inward from the two outer edges.
bool insideCorner(float u, float v, float r) {
    if (u < 0 || v < 0) return false;
    if (u >= r || v >= r) return true;
    return (r - u) * (r - u) + (r - v) * (r - v) <= r * r;
}

// Draws a corner whose outer edges are the logical column lineX and row lineY, rounding
// toward (dirX, dirY): a border, a two-pixel highlight, then the fill, as the frame's sides.
void cornerShape(PixelBuffer& p, int lineX, int lineY, int dirX, int dirY, float r, float border, float highlight,
                 uint32_t borderColour, uint32_t highlightColour, uint32_t fillColour) {
    for (int py = 0; py < p.height; ++py) {
        for (int px = 0; px < p.width; ++px) {
            const float lx = (float(px) + 0.5f) / S, ly = (float(py) + 0.5f) / S;
            const float u = dirX > 0 ? lx - float(lineX) : float(lineX + 1) - lx;
            const float v = dirY > 0 ? ly - float(lineY) : float(lineY + 1) - ly;
            if (!insideCorner(u, v, r)) continue;
            uint32_t colour = fillColour;
            if (!insideCorner(u - border, v - border, r - border)) {
                colour = borderColour;
            } else if (!insideCorner(u - border - highlight, v - border - highlight, r - border - highlight)) {
                colour = highlightColour;
            }
            p.set(px, py, rgba(colour));
        }
    }
}

void ornament(PixelBuffer& p, float cx, float cy, float r, uint32_t colour) {
    disc(p, cx * S, cy * S, (r + 0.75f) * S, rgba(DIALOG_BORDER));
    disc(p, cx * S, cy * S, r * S, rgba(colour));
    disc(p, (cx - r * 0.35f) * S, (cy - r * 0.35f) * S, r * 0.35f * S, rgba(0xFFF6DA));
}

// The dialog corners, 24 x 16: nearly square, with a rivet on the side edge just inside
// the top or bottom edge (it also covers where the top highlight runs past the right side).
// The frame's edges fall at different columns and rows of each piece because the pieces
// are placed at slightly different offsets.
PixelBuffer dialogCorner(int lineX, int lineY, int dirX, int dirY) {
    PixelBuffer p(24 * S, 16 * S);
    cornerShape(p, lineX, lineY, dirX, dirY, 3, 1, 2, DIALOG_BORDER, DIALOG_HIGHLIGHT, DIALOG_FILL);
    ornament(p, float(lineX) + 0.5f, float(lineY) + 0.5f + float(dirY) * 1.5f, 2.2f, GOLD);
    return p;
}

// The top and bottom middle pieces, 66 x 12: the edge runs on across the gap between the
// frame's two segments, with a gem in the middle.
PixelBuffer dialogMiddle(bool top) {
    constexpr int W = 66, H = 12;
    PixelBuffer p(W * S, H * S);
    const int edge = top ? 0 : H - 1;
    const int dir = top ? 1 : -1;
    box(p, 0, 0, W, H, rgba(DIALOG_FILL));
    box(p, 0, edge, W, 1, rgba(DIALOG_BORDER));
    box(p, 0, edge + dir, W, 1, rgba(DIALOG_HIGHLIGHT));
    box(p, 0, edge + 2 * dir, W, 1, rgba(DIALOG_HIGHLIGHT));
    // The gem sits on the edge, a little inward.
    ornament(p, W / 2.0f, top ? 6.0f : H - 6.0f, 3.5f, GEM);
    box(p, W / 2 - 14, top ? 5 : H - 7, 6, 2, rgba(GOLD));
    box(p, W / 2 + 8, top ? 5 : H - 7, 6, 2, rgba(GOLD));
    return p;
}

PixelBuffer softKey(bool pressed) {
    constexpr int W = 69, H = 26;
    PixelBuffer p(W * S, H * S);
    const uint32_t top = pressed ? 0xE2C46E : 0xFBF4DC;
    const uint32_t bottom = pressed ? 0xB8893A : 0xDCCB92;
    gradient(p, 0, 0, p.width, p.height, rgba(top), rgba(bottom));
    frame(p, 0, 0, p.width, p.height, S, rgba(pressed ? 0x6A4E1E : DIALOG_BORDER));
    // Round the corners off.
    for (int cy : {0, H - 2}) {
        for (int cx : {0, W - 2}) box(p, cx, cy, 2, 2, 0);
    }
    box(p, 1, 1, 1, 1, rgba(pressed ? 0x6A4E1E : DIALOG_BORDER));
    box(p, W - 2, 1, 1, 1, rgba(pressed ? 0x6A4E1E : DIALOG_BORDER));
    box(p, 1, H - 2, 1, 1, rgba(pressed ? 0x6A4E1E : DIALOG_BORDER));
    box(p, W - 2, H - 2, 1, 1, rgba(pressed ? 0x6A4E1E : DIALOG_BORDER));
    return p;
}

// Nine frames of eight dots turning around the centre; the brightest dot leads.
PixelBuffer spinner(uint32_t lead, uint32_t trail) {
    constexpr int FRAMES = 9;
    PixelBuffer p(16 * S, 16 * FRAMES * S);
    for (int f = 0; f < FRAMES; ++f) {
        for (int k = 0; k < 8; ++k) {
            const float angle = float(f) * 6.2831853f / FRAMES - float(k) * 0.7853982f;
            const float cx = 8.0f + 5.5f * std::cos(angle), cy = 16.0f * float(f) + 8.0f + 5.5f * std::sin(angle);
            const uint32_t alpha = uint32_t(255 - k * 28);
            disc(p, cx * S, cy * S, (1.9f - float(k) * 0.1f) * S, rgba(k == 0 ? lead : trail, alpha));
        }
    }
    return p;
}

PixelBuffer inputCorner() {
    PixelBuffer p(16 * S, 16 * S);
    cornerShape(p, 0, 0, 1, 1, 7, 2, 0, 0xCE5E0C, 0xCE5E0C, 0xDAC9B4);
    return p;
}

// The text field strip: six 29 x 27 pieces, left, middle, right, unfocused then focused.
PixelBuffer textFieldFrame() {
    constexpr int W = 29, H = 27;
    PixelBuffer p(W * S, 6 * H * S);
    for (int focused = 0; focused < 2; ++focused) {
        const uint32_t border = focused ? rgba(0xE0A030) : rgba(0x5A6B8C);
        // A mid tone: the typed text is dark and the empty field's hint is light.
        const uint32_t inside = rgba(0xB08C66);
        for (int part = 0; part < 3; ++part) {
            const int top = (focused * 3 + part) * H * S;
            // The visible box leaves 2 pixels free at the bottom of each piece.
            const int boxH = (H - 2) * S;
            fill(p, 0, top, p.width, boxH, inside);
            fill(p, 0, top, p.width, 2 * S, border);
            fill(p, 0, top + boxH - 2 * S, p.width, 2 * S, border);
            if (part == 0) fill(p, 0, top, 2 * S, boxH, border);
            if (part == 2) fill(p, p.width - 2 * S, top, 2 * S, boxH, border);
        }
    }
    return p;
}

std::string framePiece(int n) { return zoom4(rpg::AppAssets::UI_FRAME_PREFIX + std::to_string(n)); }

Register fieldFrame(zoom4(rpg::AppAssets::TEXT_FIELD_FRAME), textFieldFrame);
Register topLeft(framePiece(1), [] { return dialogCorner(3, 2, 1, 1); });
Register bottomLeft(framePiece(2), [] { return dialogCorner(3, 13, 1, -1); });
Register topRight(framePiece(3), [] { return dialogCorner(21, 2, -1, 1); });
Register bottomRight(framePiece(4), [] { return dialogCorner(20, 14, -1, -1); });
Register topMiddle(framePiece(5), [] { return dialogMiddle(true); });
Register bottomMiddle(framePiece(6), [] { return dialogMiddle(false); });
Register softKeyNormal(zoom4(rpg::AppAssets::SOFT_KEY), [] { return softKey(false); });
Register softKeyPressed(zoom4(rpg::AppAssets::SOFT_KEY_PRESSED), [] { return softKey(true); });
Register spinnerStrip(zoom4(rpg::AppAssets::SPINNER), [] { return spinner(0xE07010, 0x8E5B2B); });
Register plainSpinnerStrip(zoom4(rpg::AppAssets::SPINNER_PLAIN), [] { return spinner(0xF0F0F0, 0x8C8C8C); });
Register inputFrameCorner(zoom4(rpg::AppAssets::INPUT_FRAME_CORNER), inputCorner);

}  // namespace
}  // namespace artgen

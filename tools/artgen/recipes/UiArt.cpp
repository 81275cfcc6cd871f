// The interface frames: the text field strip, the painter's frames and the dialog chrome.
#include "../Art.h"
#include "app/AppAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

// The text field strip: six 29 x 27 pieces, left, middle, right, unfocused then focused.
PixelBuffer textFieldFrame() {
    constexpr int W = 29, H = 27;
    PixelBuffer p(W * S, 6 * H * S);
    for (int focused = 0; focused < 2; ++focused) {
        const uint32_t border = focused ? rgba(0xE0A030) : rgba(0x5A6B8C);
        const uint32_t inside = rgba(0xF4F1E8);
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

Register fieldFrame(zoom4(rpg::AppAssets::TEXT_FIELD_FRAME), textFieldFrame);

}  // namespace
}  // namespace artgen

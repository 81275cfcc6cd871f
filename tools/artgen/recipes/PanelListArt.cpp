// The pictures of the panel's server-filled lists: the message history's switch plates and
// the topic list's unread mark. Plain shapes, drawn at zoom 4.
#include "../Art.h"
#include "panel/PanelAssets.h"

namespace artgen {
namespace {

namespace pa = rpg::PanelAssets;

constexpr int S = 4;

// The message history's switch plate, one look while its row is selected and one while it
// is not. The row draws the switch's state ("On" or "Off") on the plate, so the plate
// itself shows no state of its own (no knob, no on or off colour): the caption is what
// changes. Selected, a golden plate under the dark brown caption; else a dark brown plate
// under the orange one. 34 x 19 so that the caption, centred 22 px from the row's right end
// and 7 px under its top, sits inside it.
void roundedRect(PixelBuffer& p, float x, float y, float w, float h, float r, uint32_t colour) {
    fill(p, int(x + r), int(y), int(w - 2 * r), int(h), colour);
    fill(p, int(x), int(y + r), int(w), int(h - 2 * r), colour);
    for (float cx : {x + r, x + w - r}) {
        for (float cy : {y + r, y + h - r}) disc(p, cx, cy, r, colour);
    }
}

PixelBuffer switchPlate(bool selected) {
    constexpr int W = 34, H = 19;
    PixelBuffer p(W * S, H * S, 0);
    const uint32_t edge = selected ? BUTTON_FOCUSED_EDGE : 0x2A1806;
    const uint32_t top = selected ? BUTTON_FOCUSED_TOP : 0x6E4A26;
    const uint32_t bottom = selected ? BUTTON_FOCUSED_BOTTOM : 0x4A2E12;
    roundedRect(p, 0, 0, W * S, H * S, 4.0f * S, rgba(edge));
    PixelBuffer inner((W - 2) * S, (H - 2) * S, 0);
    gradient(inner, 0, 0, (W - 2) * S, (H - 2) * S, rgba(top), rgba(bottom));
    PixelBuffer mask((W - 2) * S, (H - 2) * S, 0);
    roundedRect(mask, 0, 0, (W - 2) * S, (H - 2) * S, 3.0f * S, rgba(0xFFFFFF));
    for (int y = 0; y < (H - 2) * S; ++y) {
        for (int x = 0; x < (W - 2) * S; ++x) {
            if ((mask.at(x, y) & 0xFF) == 0) continue;
            p.set(x + S, y + S, inner.at(x, y));
        }
    }
    return p;
}

// A red dot with a white shine.
PixelBuffer newMark() {
    PixelBuffer p(10 * S, 10 * S, 0);
    disc(p, 5.0f * S, 5.0f * S, 4.8f * S, rgba(0x7A1010));
    disc(p, 5.0f * S, 5.0f * S, 3.9f * S, rgba(0xE8341C));
    disc(p, 3.8f * S, 3.8f * S, 1.2f * S, rgba(0xFFFFFF, 210));
    return p;
}

Register switchOnArt(zoom4(pa::SWITCH_ON), [] { return switchPlate(true); });
Register switchOffArt(zoom4(pa::SWITCH_OFF), [] { return switchPlate(false); });
Register newMarkArt(zoom4(pa::NEW_MARK), newMark);

}  // namespace
}  // namespace artgen

// The pictures of the panel's server-filled lists: the message history's on/off switch and
// the topic list's unread mark. Plain shapes, drawn at zoom 4.
#include "../Art.h"
#include "panel/PanelAssets.h"

namespace artgen {
namespace {

namespace pa = rpg::PanelAssets;

constexpr int S = 4;

// A rounded track with its knob at the right (on, green) or the left (off, grey).
PixelBuffer toggle(bool on) {
    PixelBuffer p(30 * S, 12 * S, 0);
    const uint32_t track = on ? 0x2E9A3E : 0x8A8A8A;
    disc(p, 6.0f * S, 6.0f * S, 5.8f * S, rgba(0x3A2A10));
    disc(p, 24.0f * S, 6.0f * S, 5.8f * S, rgba(0x3A2A10));
    fill(p, 6 * S, 0, 18 * S, 12 * S, rgba(0x3A2A10));
    disc(p, 6.0f * S, 6.0f * S, 5.0f * S, rgba(track));
    disc(p, 24.0f * S, 6.0f * S, 5.0f * S, rgba(track));
    fill(p, 6 * S, 1 * S, 18 * S, 10 * S, rgba(track));
    disc(p, (on ? 24.0f : 6.0f) * S, 6.0f * S, 4.2f * S, rgba(0xFFFFFF));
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

Register switchOnArt(zoom4(pa::SWITCH_ON), [] { return toggle(true); });
Register switchOffArt(zoom4(pa::SWITCH_OFF), [] { return toggle(false); });
Register newMarkArt(zoom4(pa::NEW_MARK), newMark);

}  // namespace
}  // namespace artgen

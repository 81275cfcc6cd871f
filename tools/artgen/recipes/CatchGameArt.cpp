// The catch game's pictures: the line and the rod (strips of four frames stacked), the
// again, leave and bait icons, the small images of its pull and auto-play buttons, and the
// berry bush the demo world harvests.
// Plain shapes, drawn once at zoom 4.
#include <cmath>
#include <string>

#include "../Art.h"
#include "fx/FxAssets.h"
#include "model/ModelAssets.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

namespace sa = rpg::ScreensAssets;

constexpr int S = 4;

// A one-unit-wide stroke from (x0, y0) to (x1, y1), in picture units.
void line(PixelBuffer& p, float x0, float y0, float x1, float y1, float width, uint32_t colour) {
    const int steps = int(std::hypot(x1 - x0, y1 - y0) * S * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        disc(p, (x0 + (x1 - x0) * t) * S, (y0 + (y1 - y0) * t) * S, width * S / 2, colour);
    }
}

// The line across the water: a thin cord that sways a little from frame to frame.
PixelBuffer lineStrip() {
    PixelBuffer p(30 * S, 30 * S * sa::CATCH_STRIP_FRAMES, 0);
    for (int f = 0; f < sa::CATCH_STRIP_FRAMES; ++f) {
        const float top = 30.0f * float(f);
        const float sag = 2.0f + float(f);
        line(p, 0, top + 14, 15, top + 14 + sag, 1.0f, rgba(0xF0F0E0, 220));
        line(p, 15, top + 14 + sag, 30, top + 14, 1.0f, rgba(0xF0F0E0, 220));
    }
    return p;
}

// The rod held out to the left, bending more in each frame of the pull.
PixelBuffer rodStrip() {
    PixelBuffer p(68 * S, 65 * S * sa::CATCH_STRIP_FRAMES, 0);
    for (int f = 0; f < sa::CATCH_STRIP_FRAMES; ++f) {
        const float top = 65.0f * float(f);
        const float bend = 4.0f * float(f);
        line(p, 66, top + 60, 34, top + 34, 2.5f, rgba(0x6A3A14));
        line(p, 34, top + 34, 4, top + 12 + bend, 1.6f, rgba(0x9A6A34));
        disc(p, 60.0f * S, (top + 55.0f) * S, 3.0f * S, rgba(0x303030));
    }
    return p;
}

// A round arrow: the next turn.
PixelBuffer againIcon() {
    PixelBuffer p(28 * S, 28 * S, 0);
    for (int a = 40; a < 330; a += 4) {
        const float r = 3.14159f * float(a) / 180.0f;
        disc(p, (14 + 8 * std::cos(r)) * S, (14 + 8 * std::sin(r)) * S, 1.6f * S, rgba(0xFFFFFF));
    }
    line(p, 21, 8, 22, 14, 2.0f, rgba(0xFFFFFF));
    line(p, 21, 8, 16, 10, 2.0f, rgba(0xFFFFFF));
    return p;
}

// A door with an arrow out: leave the game.
PixelBuffer exitIcon() {
    PixelBuffer p(28 * S, 28 * S, 0);
    frame(p, 6 * S, 5 * S, 12 * S, 18 * S, 2 * S, rgba(0xFFFFFF));
    line(p, 12, 14, 24, 14, 2.0f, rgba(0xFFE070));
    line(p, 24, 14, 20, 10, 2.0f, rgba(0xFFE070));
    line(p, 24, 14, 20, 18, 2.0f, rgba(0xFFE070));
    return p;
}

// A worm on a hook: the bait.
PixelBuffer baitIcon() {
    PixelBuffer p(10 * S, 10 * S, 0);
    line(p, 5, 1, 5, 7, 1.0f, rgba(0xC0C0C8));
    line(p, 5, 7, 3, 8.5f, 1.0f, rgba(0xC0C0C8));
    disc(p, 6.5f * S, 5.5f * S, 1.8f * S, rgba(0xE07A8A));
    return p;
}

// The pull button's mark: a fish.
PixelBuffer pullMark() {
    PixelBuffer p(20 * S, 20 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - 9, ly = (float(y) + 0.5f) / S - 10;
            if ((lx * lx) / 36.0f + (ly * ly) / 12.0f <= 1.0f) p.set(x, y, rgba(0x4AA8E8));
            const float tx = lx - 7;
            if (tx > 0 && tx < 4 && std::abs(ly) < tx) p.set(x, y, rgba(0x2A78C8));
        }
    }
    disc(p, 5.5f * S, 9.0f * S, 1.0f * S, rgba(0x101010));
    return p;
}

// The auto-play button's mark: a play triangle over two turning dots.
PixelBuffer autoMark() {
    PixelBuffer p(20 * S, 20 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - 6, ly = (float(y) + 0.5f) / S - 10;
            if (lx >= 0 && lx <= 9 && std::abs(ly) <= 6.0f * (1.0f - lx / 9.0f)) p.set(x, y, rgba(0x7AE87A));
        }
    }
    disc(p, 3.0f * S, 4.0f * S, 1.5f * S, rgba(0xFFFFFF));
    disc(p, 3.0f * S, 16.0f * S, 1.5f * S, rgba(0xFFFFFF));
    return p;
}

// A round green bush on a short stem: the harvestable plant of the demo world.
PixelBuffer berryBush() {
    PixelBuffer p(40 * S, 36 * S, 0);
    fill(p, 18 * S, 26 * S, 4 * S, 10 * S, rgba(0x6A4A2A));
    disc(p, 20.0f * S, 17.0f * S, 15.0f * S, rgba(0x1E5A1E));
    disc(p, 14.0f * S, 14.0f * S, 8.0f * S, rgba(0x2E7A2E));
    disc(p, 26.0f * S, 19.0f * S, 7.0f * S, rgba(0x2A6A2A));
    return p;
}

std::string small(int32_t id) { return zoom4(rpg::FxAssets::smallImageName(id)); }

Register lineArt(zoom4(sa::CATCH_LINE_STRIP), lineStrip);
Register rodArt(zoom4(sa::CATCH_ROD_STRIP), rodStrip);
Register againArt(zoom4(sa::CATCH_AGAIN_ICON), againIcon);
Register exitArt(zoom4(sa::CATCH_EXIT_ICON), exitIcon);
Register baitArt(zoom4(sa::CATCH_BAIT_ICON), baitIcon);
Register pullMarkArt(small(sa::CATCH_PULL_ICON), pullMark);
Register autoMarkArt(small(sa::CATCH_AUTO_ICON), autoMark);
Register bushArt(small(rpg::ModelAssets::PLACEHOLDER_BUSH), berryBush);

}  // namespace
}  // namespace artgen

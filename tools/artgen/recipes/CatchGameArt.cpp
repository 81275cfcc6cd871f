// The catch game's pictures: the line and the rod (strips of four frames stacked), the
// again, leave and bait icons, the small images of its pull and auto-play buttons and of the
// fish it catches, and the berry bush the demo world harvests.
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

// The line across the water: a dark cord that sways a little from frame to frame, so that
// it reads over the water's light crest as over the water itself.
PixelBuffer lineStrip() {
    PixelBuffer p(30 * S, 30 * S * sa::CATCH_STRIP_FRAMES, 0);
    for (int f = 0; f < sa::CATCH_STRIP_FRAMES; ++f) {
        const float top = 30.0f * float(f);
        const float sag = 2.0f + float(f);
        line(p, 0, top + 14, 15, top + 14 + sag, 1.3f, rgba(0x2A2420, 235));
        line(p, 15, top + 14 + sag, 30, top + 14, 1.3f, rgba(0x2A2420, 235));
    }
    return p;
}

// The rod held out to the left: its butt and reel at the hands of the character (who stands
// 83 px right of the frame's left edge and 44 px below its top), the rod up to its tip, and
// from the tip the cord down to the line across the water (19 px above the feet). The tip
// bends lower from frame to frame: frames 0 and 1 are the tugs of the pull, 2 and 3 the reel.
PixelBuffer rodStrip() {
    PixelBuffer p(68 * S, 65 * S * sa::CATCH_STRIP_FRAMES, 0);
    for (int f = 0; f < sa::CATCH_STRIP_FRAMES; ++f) {
        const float top = 65.0f * float(f);
        const float tipX = 8.0f + 2.0f * float(f), tipY = top + 4.0f + 3.0f * float(f);
        const float midX = 36.0f, midY = top + 16.0f + 1.5f * float(f);
        line(p, tipX, tipY, tipX + 1.0f, top + 33.0f, 0.8f, rgba(0x2A2420, 235));
        line(p, 67, top + 30, 50, top + 24, 2.6f, rgba(0x5A3214));
        line(p, 50, top + 24, midX, midY, 1.9f, rgba(0x8A5A2A));
        line(p, midX, midY, tipX, tipY, 1.3f, rgba(0xA87A44));
        disc(p, 56.0f * S, (top + 29.0f) * S, 2.6f * S, rgba(0x303038));
        disc(p, 56.0f * S, (top + 29.0f) * S, 1.0f * S, rgba(0xB0B0B8));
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

// A fish of the catch, head to the left: an outlined body, a forked tail, a fin, an eye, and
// each kind's own colours, stripes or spots.
struct FishLook {
    uint32_t body, belly, fin, mark;
    float length, depth;  // the body's half axes, in picture units
    int stripes, spots;
};

PixelBuffer fish(const FishLook& look) {
    PixelBuffer p(20 * S, 14 * S, 0);
    const float cx = 8.5f, cy = 7.0f;
    const uint32_t outline = rgba(0x1A2430);
    auto inBody = [&](float lx, float ly, float grow) {
        const float a = look.length + grow, b = look.depth + grow;
        return (lx * lx) / (a * a) + (ly * ly) / (b * b) <= 1.0f;
    };
    auto inTail = [&](float lx, float ly, float grow) {
        const float t = lx - look.length + 1.5f;
        return t > -grow && t < 5.0f + grow && std::abs(ly) < t * 0.9f + 1.0f + grow && std::abs(ly) > t * 0.25f - grow;
    };
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - cx, ly = (float(y) + 0.5f) / S - cy;
            if (inTail(lx, ly, 0.0f)) {
                p.set(x, y, look.fin);
            } else if (inTail(lx, ly, 0.7f) || inBody(lx, ly, 0.7f)) {
                if (!inBody(lx, ly, 0.0f)) p.set(x, y, outline);
            }
            if (!inBody(lx, ly, 0.0f)) continue;
            uint32_t c = ly > look.depth * 0.35f ? look.belly : look.body;
            for (int i = 0; i < look.stripes; ++i) {
                const float sx = -look.length * 0.35f + float(i) * look.length * 0.4f;
                if (std::abs(lx - sx) < 0.6f && ly < look.depth * 0.4f) c = look.mark;
            }
            p.set(x, y, c);
        }
    }
    for (int i = 0; i < look.spots; ++i) {
        disc(p, (cx - 1.5f + 2.2f * float(i)) * S, (cy - 1.2f + float(i % 2) * 1.6f) * S, 0.55f * S, look.mark);
    }
    // The back fin and the eye.
    line(p, cx - 1.0f, cy - look.depth - 0.2f, cx + 2.5f, cy - look.depth + 0.6f, 1.2f, look.fin);
    disc(p, (cx - look.length + 2.2f) * S, (cy - 0.8f) * S, 1.0f * S, rgba(0xFFFFFF));
    disc(p, (cx - look.length + 2.0f) * S, (cy - 0.8f) * S, 0.5f * S, rgba(0x101010));
    return p;
}

const FishLook FISH_LOOKS[sa::CATCH_FISH_KINDS] = {
    {rgba(0x6A9A3A), rgba(0xE8D890), rgba(0xE0602A), rgba(0x2A4A1A), 6.5f, 3.6f, 3, 0},  // perch
    {rgba(0xD89A2A), rgba(0xF8E0A0), rgba(0xB0601A), rgba(0x8A5010), 6.5f, 4.2f, 0, 0},  // carp
    {rgba(0x9AB0C0), rgba(0xF0F4F8), rgba(0x7A90A8), rgba(0xE05A8A), 7.0f, 3.2f, 0, 3},  // trout
    {rgba(0x4A7A4A), rgba(0xD8E8B0), rgba(0x3A5A3A), rgba(0xC8E070), 8.0f, 2.6f, 0, 4},  // pike
};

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
const bool fishRegistered = [] {
    for (int32_t kind = 0; kind < sa::CATCH_FISH_KINDS; ++kind) {
        Register(small(sa::CATCH_FISH_ICON_BASE + kind), [=] { return fish(FISH_LOOKS[kind]); });
    }
    return true;
}();

}  // namespace
}  // namespace artgen

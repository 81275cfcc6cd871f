// The bottom menu's entry backgrounds: 58 x 60 logical pixels, plain and highlighted.
#include "../Art.h"
#include "app/AppAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

PixelBuffer entry(bool highlighted) {
    PixelBuffer p(58 * S, 60 * S);
    const uint32_t top = highlighted ? rgba(0xFFE08A) : rgba(0x4A5E86);
    const uint32_t bottom = highlighted ? rgba(0xD98A1C) : rgba(0x1E2A47);
    const uint32_t edge = highlighted ? rgba(0x6B3D00) : rgba(0x0B1222);
    gradient(p, 0, 0, p.width, p.height, top, bottom);
    frame(p, 0, 0, p.width, p.height, S, edge);
    // Rounded look: cut the corners.
    for (int cx : {0, p.width - 2 * S}) {
        for (int cy : {0, p.height - 2 * S}) fill(p, cx, cy, 2 * S, 2 * S, 0);
    }
    return p;
}

Register plain(zoom4(rpg::AppAssets::MENU_ITEM), [] { return entry(false); });
Register highlighted(zoom4(rpg::AppAssets::MENU_ITEM_SELECTED), [] { return entry(true); });

}  // namespace
}  // namespace artgen

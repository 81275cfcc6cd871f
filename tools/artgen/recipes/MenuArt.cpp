// The bottom menu's entry backgrounds: 58 x 60 logical pixels, plain and highlighted.
#include "../Art.h"
#include "app/AppAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

PixelBuffer entry(bool highlighted) {
    PixelBuffer p(58 * S, 60 * S);
    // Light faces: the captions are drawn in dark text.
    const uint32_t top = highlighted ? rgba(0xFFE9A8) : rgba(0xF4ECD2);
    const uint32_t bottom = highlighted ? rgba(0xF0A53A) : rgba(0xC9B98A);
    const uint32_t edge = highlighted ? rgba(0x8A4B00) : rgba(0x6B5E3A);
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

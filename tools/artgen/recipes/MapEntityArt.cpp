// Placeholder art of the map's entities: the glow under a lying item, the two blink frames of
// an orbiting item's marker, the spark that circles it, and a hanging piece of a harvestable
// plant. Sizes are logical pixels, drawn at zoom 4.
#include <cstdint>

#include "../Art.h"
#include "model/ModelAssets.h"

namespace artgen {
namespace {

namespace ma = rpg::ModelAssets;

constexpr int S = 4;

PixelBuffer glow() {
    PixelBuffer p(16 * S, 6 * S, 0);
    disc(p, 8.0f * S, 3.0f * S, 3.0f * S, rgba(0xFFF2A0, 110));
    fill(p, 3 * S, 2 * S, 10 * S, 2 * S, rgba(0xFFF2A0, 90));
    return p;
}

PixelBuffer marker(uint32_t colour) {
    PixelBuffer p(10 * S, 10 * S, 0);
    disc(p, 5.0f * S, 5.0f * S, 4.5f * S, rgba(0x22221E));
    disc(p, 5.0f * S, 5.0f * S, 3.5f * S, rgba(colour));
    return p;
}

PixelBuffer spark() {
    PixelBuffer p(5 * S, 5 * S, 0);
    fill(p, 2 * S, 0, S, 5 * S, rgba(0xFFFFFF));
    fill(p, 0, 2 * S, 5 * S, S, rgba(0xFFFFFF));
    return p;
}

PixelBuffer piece() {
    PixelBuffer p(6 * S, 6 * S, 0);
    disc(p, 3.0f * S, 3.0f * S, 2.8f * S, rgba(0x7A1F2B));
    disc(p, 3.0f * S, 3.0f * S, 2.0f * S, rgba(0xD9404F));
    return p;
}

struct Recipes {
    Recipes() {
        Register(zoom4(ma::MAP_ITEM_GLOW), [] { return glow(); });
        Register(zoom4(ma::MAP_ITEM_MARKER_A), [] { return marker(0xF0C040); });
        Register(zoom4(ma::MAP_ITEM_MARKER_B), [] { return marker(0xFFF0A0); });
        Register(zoom4(ma::MAP_ITEM_SPARK), [] { return spark(); });
        Register(zoom4(ma::HARVEST_PIECE), [] { return piece(); });
    }
} recipes;

}  // namespace
}  // namespace artgen

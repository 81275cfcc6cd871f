#pragma once

#include <cstdint>

#include "gfx/Fwd.h"

namespace rpg {

// The map the player is on.
// TODO(world-core): the tiles, their types and layers, the waypoints and the map loading;
// only the map facts the background and the map popups read are here.
class TileMap {
public:
    static int32_t mapId;
    static int32_t tilesWide;
    // The map's height in pixels.
    static int32_t mapPixelHeight;
    // Sent with the map; picks one of a background kind's picture sets.
    static int32_t backgroundVariant;
    // The kind and variant of the background last loaded, so an unchanged one is not reloaded.
    static int32_t loadedBackgroundKind;
    static int32_t loadedBackgroundVariant;
    static bool noBackground;
    // Set by the background loader for the kinds that animate some tiles.
    static ImagePtr animatedTileImage;

    static void resetStatics();
};

}  // namespace rpg

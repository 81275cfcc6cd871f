#pragma once

#include "app/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

// An item lying on the map.
// TODO(map-entry): the item itself (its id, template, drop flight, orbit and paint).
class MapItem : public Object {
public:
    // The glow of map items, also shown over a dead character.
    // TODO(map-entry): loaded with the map item images.
    static ImagePtr glowImage;

    static void resetStatics();
};

}  // namespace rpg

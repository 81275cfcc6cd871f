#pragma once

#include <cstdint>

#include "app/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// An item lying on the map.
// TODO(map-entry): the item itself (its id, template, drop flight, orbit and paint).
class MapItem : public Object {
public:
    virtual ~MapItem() = default;
    int32_t itemId = 0;
    int32_t x = 0, y = 0;
    // Drawn lying on (x, y). TODO(map-entry): the template's icon, glow and flight.
    ImagePtr image;

    virtual void update() {}
    virtual void paint(CanvasGraphics& g);

    // The glow of map items, also shown over a dead character.
    // TODO(map-entry): loaded with the map item images.
    static ImagePtr glowImage;

    static void resetStatics();
};

}  // namespace rpg

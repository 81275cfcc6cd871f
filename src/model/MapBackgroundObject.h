#pragma once

#include <cstdint>

#include "app/Object.h"

namespace rpg {

// A decoration placed on the map from one of the templates the server sends.
// TODO(map-entry): the image id, layer, offsets, position, tint and paint; only the object id
// the tile map looks templates up by is here.
class MapBackgroundObject : public Object {
public:
    int32_t objectId = 0;
};

}  // namespace rpg

#pragma once

#include "app/Object.h"

namespace rpg {

// An item lying on the map.
// TODO(map-entry): the item itself (its id, template, drop flight, orbit and paint).
class MapItem : public Object {};

}  // namespace rpg

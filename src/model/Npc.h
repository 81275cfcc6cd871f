#pragma once

#include "app/Object.h"

namespace rpg {

// A non-player character on the map.
// TODO(map-entry): the NPC itself (its template, position, dialogue marks and paint).
class Npc : public Object {};

}  // namespace rpg

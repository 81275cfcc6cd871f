#pragma once

#include "app/Object.h"

namespace rpg {

// A monster on the map.
// TODO(movement-monsters): the monster itself (its data, template, states, movement and paint).
class Monster : public Object {};

}  // namespace rpg

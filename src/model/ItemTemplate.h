#pragma once

#include <cstdint>

#include "app/Object.h"
#include "model/Fwd.h"

namespace rpg {

// The fixed record of one kind of item, as the item-template message sends it.
// TODO(world-core): the type, part id, class, stackable flag, name and the rest of the record.
class ItemTemplate : public Object {
public:
    int16_t templateId = 0;
};

}  // namespace rpg

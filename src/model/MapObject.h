#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// What stands on the map: characters, monsters, NPCs, items lying about. Targeting and
// the assist features handle them through these operations alone.
class MapObject : public Object {
public:
    virtual int32_t getX() = 0;
    virtual int32_t getY() = 0;
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    virtual void stopMoving() = 0;
    virtual bool isGone() = 0;
};

}  // namespace rpg

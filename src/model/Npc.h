#pragma once

#include <cstdint>

#include "app/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A non-player character on the map.
// TODO(map-entry): the NPC itself (its template object, dialogue marks, bubble, shadow image,
// name label and the paint of its frames); only what the game screen walks is here.
class Npc : public Object {
public:
    static constexpr int32_t STATE_HIDDEN = 15;

    virtual ~Npc() = default;
    // Id of its template, as the lookups compare it.
    int16_t templateId = 0;
    int32_t x = 0, y = 0;
    int32_t hp = 1;
    int32_t state = 0;
    // Drawn standing on (x, y).
    ImagePtr image;

    virtual void update() {}
    virtual void paint(CanvasGraphics& g);
    virtual void paintShadow(CanvasGraphics&) {}
    virtual void paintName(CanvasGraphics&) {}
};

}  // namespace rpg

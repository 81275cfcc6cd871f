#pragma once

#include <cstdint>

#include "core/Object.h"
#include "fx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// One playing sprite-sheet effect, on the map or attached to a character.
// TODO(fx): the effect data cache, the play modes, the update and the paint
// of the frames, with the effect list the world paint walks; only the fields a character's
// attached effects are handled by are here.
class Effect : public Object {
public:
    Effect(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t repeats, int32_t mode)
        : id(id), mode(mode), x(x), y(y), repeats(repeats), layer(layer) {}

    int32_t id = 0;
    int32_t mode = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t repeats = 0;
    int32_t layer = 0;
    // Attached effects: 0 paints them only while the character stands or idles.
    int32_t alwaysShown = 0;
    bool visible = true;
    // Index into the sheet's sequence, and the facing handed to the frame paint (1 mirrored).
    int32_t position = 0;
    int32_t facing = 0;
    // The extra parameters a map's effect entry may carry.
    // TODO(fx): what the play of each mode makes of them.
    int32_t extraParam1 = 1;
    int32_t extraParam2 = -1;
    int32_t extraParam3 = -1;

    virtual void paint(CanvasGraphics& g);
    // TODO(fx): one tick of play by mode.
    virtual void update();
};

}  // namespace rpg

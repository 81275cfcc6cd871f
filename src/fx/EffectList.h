#pragma once

#include <cstdint>
#include <memory>

#include "core/ObjectVector.h"
#include "fx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// The effects that play on the map, in insertion order; the list owns them. The game
// screen updates them every tick and paints layers 1 to 3 at their points of the world, the
// canvas paints layer 4 over everything, and the map background paints layer -k (0 and
// below) with its band k, shifted by that band's scroll.
class EffectList {
public:
    static ObjectVector<EffectPtr> effects;

    static void add(const EffectPtr& effect);
    static EffectPtr find(int32_t id);
    static void removeById(int32_t id);
    static void updateAll();
    static void paintLayer(CanvasGraphics& g, int32_t layer);
    static void paintBackgroundLayer(CanvasGraphics& g, int32_t dx, int32_t dy, int32_t band);

    static void resetStatics();
};

}  // namespace rpg

#pragma once

#include <cstdint>

#include "app/ObjectVector.h"
#include "fx/Fwd.h"

namespace rpg {

// The live sprite-sheet effects of the map, in the order they were added; the list owns them.
// TODO(world-paint-update): updateAll on the game screen's tick and paintLayer in its world paint.
class EffectList {
public:
    static ObjectVector<EffectPtr> effects;

    static void add(const EffectPtr& effect);
    // The first effect of that id, or null.
    static EffectPtr find(int32_t id);
    static void removeById(int32_t id);

    static void resetStatics();
};

}  // namespace rpg

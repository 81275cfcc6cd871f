#pragma once

#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

// A layer of drifting particles over a whole map (snow, leaves and the like), of a kind the
// map's effect entries name.
// TODO(special-effects): the particles of each kind, their shared state, update and paint.
class MapParticleLayer : public Object {
public:
    explicit MapParticleLayer(int32_t kind) : kind(kind) {}

    int32_t kind = 0;

    // The layers of the current map.
    static ObjectVector<std::shared_ptr<MapParticleLayer>> layers;
    // The state the layers share, put back for a new map.
    static void resetShared();

    static void resetStatics();
};

}  // namespace rpg

#pragma once

#include <memory>

#include "app/Object.h"
#include "app/ObjectVector.h"

namespace rpg {

class CanvasGraphics;
class MapEffect;
using MapEffectPtr = std::shared_ptr<MapEffect>;

// Something that lives on the map for a while, advanced every tick and painted every
// frame by the game screen through these two operations.
// TODO(world-paint-update): the image effects, the back list, and the game screen's walk
// over both lists.
class MapEffect : public Object {
public:
    virtual void update() = 0;
    virtual void paint(CanvasGraphics& g) = 0;

    static ObjectVector<MapEffectPtr> mapEffects;

    static void resetStatics();
};

}  // namespace rpg

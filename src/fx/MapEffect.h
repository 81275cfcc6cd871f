#pragma once

#include <memory>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

class CanvasGraphics;
class MapEffect;
using MapEffectPtr = std::shared_ptr<MapEffect>;

// Something that lives on the map for a while, advanced every tick and painted every frame
// through these two operations. The two lists own their effects; an effect takes itself out
// of its list in its own update. The game screen updates both every tick and paints the
// map list in its world paint.
class MapEffect : public Object {
public:
    virtual void paint(CanvasGraphics& g);
    virtual void update();

    // Image effects, NPC dialogue bubbles and darts.
    static ObjectVector<MapEffectPtr> mapEffects;
    // Image effects drawn behind the world.
    static ObjectVector<MapEffectPtr> backEffects;
    // Effects to take out of `mapEffects` before its next update.
    static ObjectVector<MapEffectPtr> removalList;

    // Takes every effect of the removal list out of `mapEffects`, the last one first, and
    // leaves the removal list empty.
    static void applyRemovals();

    // One update of every effect of a list. The list is walked over a copy taken first, so
    // an effect that leaves the list (or adds one) neither skips nor repeats another; an
    // effect added during the walk is first updated on the next walk.
    static void updateAll(ObjectVector<MapEffectPtr>& list);

    static void resetStatics();
};

}  // namespace rpg

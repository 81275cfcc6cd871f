/*
 * Steps the shared effect lists, and strips from the map list whatever was queued for removal.
 */
#include "fx/MapEffect.h"

#include <vector>

#include "core/StaticReset.h"

namespace rpg {

ObjectVector<MapEffectPtr> MapEffect::mapEffects;
ObjectVector<MapEffectPtr> MapEffect::backEffects;
ObjectVector<MapEffectPtr> MapEffect::removalList;

namespace {
StaticReset mapEffectReset(StartupRank::Effects, &MapEffect::resetStatics);
}

void MapEffect::paint(CanvasGraphics&) {}

void MapEffect::update() {}

void MapEffect::updateAll(ObjectVector<MapEffectPtr>& list) {
    // The copy also shares ownership, so an effect that takes itself out of the list stays alive
    // until its own update has returned.
    const std::vector<MapEffectPtr> walk(list.begin(), list.end());
    for (const MapEffectPtr& effect : walk) {
        if (effect) effect->update();
    }
}

void MapEffect::applyRemovals() {
    // Going from the end, each removal leaves the lower indexes still to visit unchanged.
    for (int32_t i = removalList.size() - 1; i >= 0; --i) {
        const MapEffectPtr effect = removalList.elementAt(i);
        mapEffects.removeElement(effect);
        removalList.removeElementAt(i);
    }
}

void MapEffect::resetStatics() {
    mapEffects.removeAllElements();
    backEffects.removeAllElements();
    removalList.removeAllElements();
}

}  // namespace rpg

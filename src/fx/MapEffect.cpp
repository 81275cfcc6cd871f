#include "fx/MapEffect.h"

#include <vector>

#include "core/StaticReset.h"

namespace rpg {

ObjectVector<MapEffectPtr> MapEffect::mapEffects;
ObjectVector<MapEffectPtr> MapEffect::backEffects;

namespace {
StaticReset mapEffectReset(StartupRank::Effects, &MapEffect::resetStatics);
}

void MapEffect::paint(CanvasGraphics&) {}

void MapEffect::update() {}

void MapEffect::updateAll(ObjectVector<MapEffectPtr>& list) {
    const std::vector<MapEffectPtr> walk(list.begin(), list.end());
    for (const MapEffectPtr& effect : walk) {
        if (effect) effect->update();
    }
}

void MapEffect::resetStatics() {
    mapEffects.removeAllElements();
    backEffects.removeAllElements();
}

}  // namespace rpg

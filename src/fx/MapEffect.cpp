#include "fx/MapEffect.h"

#include "app/StaticReset.h"

namespace rpg {

ObjectVector<MapEffectPtr> MapEffect::mapEffects;

void MapEffect::resetStatics() { mapEffects.removeAllElements(); }

StaticReset mapEffectReset(StartupRank::Effects, &MapEffect::resetStatics);

}  // namespace rpg

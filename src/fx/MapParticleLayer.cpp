#include "fx/MapParticleLayer.h"

#include "core/StaticReset.h"

namespace rpg {

ObjectVector<std::shared_ptr<MapParticleLayer>> MapParticleLayer::layers;

namespace {
StaticReset mapParticleLayerReset(StartupRank::Effects, &MapParticleLayer::resetStatics);
}

void MapParticleLayer::resetShared() {}

void MapParticleLayer::resetStatics() { layers.removeAllElements(); }

}  // namespace rpg

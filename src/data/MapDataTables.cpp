// The small tables the map data messages keep for the tile map, the small images and the
// effects.

#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/EffectData.h"
#include "fx/SmallImageStore.h"

namespace rpg {

std::vector<int8_t> TileMap::backgroundByteTable;
std::vector<int8_t> SmallImageStore::smallImageKinds;
int32_t SmallImageStore::smallImageCount = 0;
std::vector<ImagePtr> SmallImageStore::smallImageSlots;
std::vector<std::shared_ptr<EffectData>> EffectData::loadedEffects;

namespace {
// Each registration ties a reset function to a startup rank: the tile table under Data, the image
// and effect tables under Effects.
StaticReset tileTablesReset(StartupRank::Data, &TileMap::resetMapDataStatics);
StaticReset smallKindsReset(StartupRank::Effects, &SmallImageStore::resetMapDataStatics);
StaticReset loadedEffectsReset(StartupRank::Effects, &EffectData::resetMapDataStatics);
}  // namespace

void TileMap::resetMapDataStatics() { backgroundByteTable.clear(); }

void SmallImageStore::resetMapDataStatics() {
    // The count and the two lists are cleared together, so the count never outlives the slots.
    smallImageKinds.clear();
    smallImageCount = 0;
    smallImageSlots.clear();
}

void EffectData::resetMapDataStatics() { loadedEffects.clear(); }

std::shared_ptr<EffectData> EffectData::findLoaded(int32_t effectId) {
    for (const auto& data : loadedEffects) {
        // Slots may be null and are passed over. With the same id twice the earlier entry is
        // returned; an unknown id gives null.
        if (data && data->id == effectId) return data;
    }
    return nullptr;
}

}  // namespace rpg

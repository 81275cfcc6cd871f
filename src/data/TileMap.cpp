#include "data/TileMap.h"

#include "app/StaticReset.h"
#include "gfx/Image.h"

namespace rpg {

int32_t TileMap::mapId = 0;
int32_t TileMap::tilesWide = 0;
int32_t TileMap::mapPixelHeight = 0;
int32_t TileMap::backgroundVariant = 0;
int32_t TileMap::loadedBackgroundKind = -1;
int32_t TileMap::loadedBackgroundVariant = -1;
bool TileMap::noBackground = false;
ImagePtr TileMap::animatedTileImage;

namespace {
StaticReset tileMapReset(StartupRank::Data, &TileMap::resetStatics);
}

void TileMap::resetStatics() {
    mapId = 0;
    tilesWide = 0;
    mapPixelHeight = 0;
    backgroundVariant = 0;
    loadedBackgroundKind = -1;
    loadedBackgroundVariant = -1;
    noBackground = false;
    animatedTileImage.reset();
}

}  // namespace rpg

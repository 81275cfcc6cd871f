/*
 * Chooses the clip rectangle for a ground shadow by probing the tiles just under it, half a tile
 * to either side, and widens the clip to the camera view again afterwards. The order of the probes
 * decides the result, with the right wall tested first.
 */
#include "model/GroundShadow.h"

#include "core/IntOps.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
constexpr int32_t TILE = 24;
constexpr int32_t SIDE = 12;       // the probes stand half a tile left and right of the point
constexpr int32_t LIFT = 30;       // the clip starts this far above the ground point
constexpr int32_t OPEN_SIZE = 100;
}  // namespace

bool GroundShadow::isUnclippedMap(int32_t mapId) {
    return (mapId >= 114 && mapId <= 120) || mapId == 127 || mapId == 128;
}

void GroundShadow::clipByTiles(CanvasGraphics& g, int32_t x, int32_t y, bool rightWallClips) {
    int32_t width = 0;
    if (TileMap::tileTypeAt(x + SIDE, y + 1, TileMap::T_RIGHT_WALL)) {
        if (!rightWallClips) return;
        width = TILE;
    } else if (TileMap::tileTypeAtPixel(x - SIDE, y + 1) == 0) {
        width = OPEN_SIZE;
    } else if (TileMap::tileTypeAtPixel(x + SIDE, y + 1) == 0 ||
               TileMap::tileTypeAt(x - SIDE, y + 1, TileMap::T_LEFT_WALL)) {
        width = TILE;
    } else {
        return;
    }
    // The corner snaps to the tile grid. For x 50 and y 100 it is (48, 48), since 50 / 24 and 70 /
    // 24 both give 2; the height is 100 in every case.
    g.setClip(TILE * idiv(x, TILE), TILE * idiv(y - LIFT, TILE), width, OPEN_SIZE);
}

void GroundShadow::clipToView(CanvasGraphics& g) {
    const int32_t margin = MapBackground::groundOffsetY;
    g.setClip(GameScreen::cameraX, GameScreen::cameraY - margin, GameScreen::screenWidth,
              GameScreen::screenHeight + 2 * margin);
}

}  // namespace rpg

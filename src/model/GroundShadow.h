#pragma once

#include <cstdint>

namespace rpg {

class CanvasGraphics;

// The clip that keeps a ground shadow off the walls and out of the air beside it, and the
// clip back to the camera view once it is drawn. Characters and monsters read the tiles
// beside the shadow's ground point the same way, except at a wall on the right.
class GroundShadow {
public:
    // The maps whose shadows are drawn whole: their ground has no edges to cut them at.
    static bool isUnclippedMap(int32_t mapId);
    // Clips to the tiles beside (x, y): 100 px wide over empty ground on the left, one tile
    // where the ground ends on the right or a wall stands on the left. A wall on the right
    // clips to one tile when rightWallClips is set, and leaves the clip as it is otherwise.
    static void clipByTiles(CanvasGraphics& g, int32_t x, int32_t y, bool rightWallClips);
    // The camera view, widened above and below by the map background's offset, under which
    // the world's entities are drawn.
    static void clipToView(CanvasGraphics& g);
};

}  // namespace rpg

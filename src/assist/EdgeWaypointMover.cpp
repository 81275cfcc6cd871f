#include "assist/EdgeWaypointMover.h"

#include "data/TileMap.h"

namespace rpg {

void EdgeWaypointMover::moveThroughExit(int32_t) {}

void EdgeWaypointMover::useSpecialItem() {}

void EdgeWaypointMover::useRecallItem() {}

bool EdgeWaypointMover::isSpecialMap() { return TileMap::mapId >= 85 && TileMap::mapId <= 91; }

}  // namespace rpg

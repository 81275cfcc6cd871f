#pragma once

#include <cstdint>

namespace rpg {

// Takes the own character to an exit of the map, and the item shortcuts.
// TODO(item-automation): the exit points, the moves and the item uses.
class EdgeWaypointMover {
public:
    static constexpr int32_t LEFT_EXIT = 0, RIGHT_EXIT = 1, MIDDLE_EXIT = 2;
    // TODO(item-automation): the move through the exit.
    static void moveThroughExit(int32_t which);
    // TODO(item-automation): the special item's use.
    static void useSpecialItem();
    // TODO(item-automation): the recall item's use.
    static void useRecallItem();
    // The current map is one of the special maps 85 to 91.
    static bool isSpecialMap();
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"
#include "core/Object.h"

namespace rpg {

class MapPopup;

// A map exit: the rectangle that leads to another map, with a label bubble whose command
// walks the own character there (action 1) or takes it through (action 2).
class Waypoint : public Object, public ActionListener, public std::enable_shared_from_this<Waypoint> {
public:
    static constexpr int32_t ACTION_WALK = 1;
    static constexpr int32_t ACTION_ENTER = 2;

    // Only the rectangle and its flags: no drop rules, no label.
    Waypoint(int16_t l, int16_t t, int16_t r, int16_t b, bool byCommand, bool forClass)
        : left(l), top(t), right(r), bottom(b), enterByCommand(byCommand), classExit(forClass) {}

    // A waypoint of the map info: kept only when it belongs to the own character's view of
    // the current map, then labelled and added to the tile map's waypoints. Null when dropped.
    static std::shared_ptr<Waypoint> create(int16_t l, int16_t t, int16_t r, int16_t b, bool byCommand,
                                            bool forClass, const std::string& label);

    void perform(int32_t actionId, const ObjectPtr& param) override { performWaypoint(actionId, param); }
    void performWaypoint(int32_t action, const ObjectPtr& param);

    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    bool enterByCommand = false;
    bool classExit = false;
    // Kept alive by the map's popup list; its command points back at this waypoint.
    std::weak_ptr<MapPopup> labelPopup;

private:
    // The own character walks to (targetX, targetY) and reports where it stands.
    void walkOwnCharacter(int32_t targetX, int32_t targetY);
    // Both actions clear the game screen's walk marker of a tapped walk.
    static void clearWalkMarker();
};

}  // namespace rpg

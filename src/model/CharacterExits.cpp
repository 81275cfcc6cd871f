/*
 * Finds the exit waypoint the character stands in, for two commands that differ only in the
 * classExit value they ask for.
 */
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/Waypoint.h"

namespace rpg {

namespace {

std::shared_ptr<Waypoint> findCommandExit(const Character& c, bool alternative) {
    const std::shared_ptr<WrappedTextEntry> task = c.taskRecord;
    // While the task still has a step to show and that step's index is 5 or lower, no exit is
    // offered; step 6, or an index past the last step text, lets the search go on.
    if (task && task->stepIndex < int32_t(task->stepTexts.size()) && task->stepIndex <= 5) return nullptr;
    // The popup at a waypoint's index is its label; an exit is usable once its label shows.
    const bool labelled = MapPopup::popups.size() >= TileMap::waypoints.size();
    for (int32_t i = 0; i < TileMap::waypoints.size(); ++i) {
        const std::shared_ptr<Waypoint> w = TileMap::waypoints.elementAt(i);
        if (!w) continue;
        if (labelled) {
            const std::shared_ptr<MapPopup> label = MapPopup::popups.elementAt(i);
            if (label && !label->visible) return nullptr;
        }
        // The edges belong to the area, and where areas overlap the lowest index wins.
        if (w->enterByCommand && w->classExit == alternative && w->left <= c.x && c.x <= w->right &&
            w->top <= c.y && c.y <= w->bottom) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Waypoint> Character::findCommandExitA() const { return findCommandExit(*this, true); }
std::shared_ptr<Waypoint> Character::findCommandExitB() const { return findCommandExit(*this, false); }

}  // namespace rpg

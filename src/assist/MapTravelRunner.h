#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assist/MapGraph.h"
#include "assist/MapPathFinder.h"
#include "ui/ActionListener.h"

namespace rpg {

class Waypoint;

// One journey at a time: plans a route over the map graph, watches which map the own
// character is on and performs the next hop, pausing after every action and simply trying
// the same hop again until the map changes. It also builds the destination menu.
class MapTravelRunner : public ActionListener {
public:
    // The action of a destination menu group: its parameter is the group's map ids.
    static constexpr int32_t ACTION_GROUP = 1;
    static constexpr int64_t STEP_PAUSE_MS = 500;
    static constexpr int64_t ACTED_PAUSE_MS = 200;
    static constexpr int32_t NEAR_NPC = 50;
    // The maps of the NPC sweep, and the keyword hops' targets.
    static constexpr int32_t SWEEP_LEFT = 27, SWEEP_MIDDLE = 28, SWEEP_RIGHT = 29;
    static constexpr int32_t TOKEN_ITEM = 992;

    // The fixed texts. The map-name list is the names of the world's maps, index = map id.
    static constexpr const char* MAP_NAME_LIST = "Harbour,Green Meadow,Old Quarry,Still Pond";
    static constexpr const char* NO_ROUTE_TEXT = "No way leads there.";
    static constexpr const char* ARRIVAL_TEXT = "You have arrived: ";
    static constexpr const char* NO_LINK_TEXT = "No way on from this map.";
    static constexpr const char* KEYWORD_A = "arena";
    static constexpr const char* KEYWORD_B = "island";
    static constexpr const char* KEYWORD_C = "valley";
    static constexpr const char* LABEL_JOINER = " ";
    static constexpr const char* ROW_SEPARATOR = ": ";

    // The journey's state.
    static int32_t targetMap;
    static std::optional<MapRoute> route;
    static int32_t routeIndex;
    static int32_t hopTarget;
    static bool replanPending;
    static bool justActed;
    static bool paused;
    static int64_t pauseStart;
    static int64_t pauseLength;
    static int32_t sweepDirection;

    static std::shared_ptr<MapTravelRunner> listener();
    static const std::vector<std::string>& mapNames();
    static std::string mapName(int32_t mapId);

    static void startTravel(int32_t mapId);
    static void stopTravel();
    // One step of the journey; ticked while travel is on.
    static void Update();
    static void pauseFor(int64_t ms);
    static bool isPaused();
    static void hopTo(int32_t mapId);
    static void rememberCapsuleOrigin();
    static void moveTo(int32_t x, int32_t y);

    static void showDestinationMenu();
    static void showGroupMaps(const std::vector<int32_t>& mapIds);
    void perform(int32_t actionId, const ObjectPtr& param) override;

    static std::shared_ptr<Waypoint> findWaypointTo(int32_t mapId);
    static int32_t waypointStandX(const Waypoint& w);
    static void approachNpc(int32_t npcTemplateId);
    static int32_t findItemSlot(int32_t templateId);
    static bool isMapSettled();

    static void resetStatics();

private:
    static void hopByWaypoint(const MapLink& link);
    static void hopByNpcMenu(const MapLink& link);
    static void hopByNpcPanel(const MapLink& link);
    static void hopByPosition(const MapLink& link);
    static void hopByCapsule(const MapLink& link);
    static void sweepForNpc();
    static void show(const std::string& text);
};

}  // namespace rpg

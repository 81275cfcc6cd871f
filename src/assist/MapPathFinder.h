#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "assist/MapGraph.h"

namespace rpg {

// The route of a journey: map ids from the start map to the target.
using MapRoute = std::vector<int32_t>;

// Finds the route map travel follows. Of all simple routes (no map twice) it takes those
// without the avoided hop first, then the one with the fewest maps, and among equals the
// one met first when the links are walked depth first in list order.
//
// Walking every simple route costs as much as there are of them, which grows with every
// cycle of the world. The search here gives the same route with bounded work: it tries
// route lengths from the shortest possible up and walks the links in list order, cutting
// every branch whose shortest completion (a breadth-first search that avoids the maps
// already on the route) cannot fit in the length tried. The first route found at the first
// length that has one is the first such route in the full walk's order.
class MapPathFinder {
public:
    // The best route over the travel graph, or none when the target cannot be reached.
    static std::optional<MapRoute> findRoute(int32_t from, int32_t to);
    static std::optional<MapRoute> findRoute(const MapGraph::LinkTable& links, int32_t from, int32_t to);

    static MapRoute startPath(int32_t map) { return MapRoute{map}; }
    static MapRoute extendPath(const MapRoute& route, int32_t map);
    // The best of complete routes: ties keep the earlier one.
    static std::optional<MapRoute> pickBestPath(const std::vector<MapRoute>& candidates);
    static bool isBetterPath(const MapRoute& a, const MapRoute& b);
    // Whether the route holds 27, 28 or 29, then 102, then 24.
    static bool hasAvoidedHop(const MapRoute& route);
    static bool isAvoidedHop(int32_t a, int32_t b, int32_t c);
};

}  // namespace rpg

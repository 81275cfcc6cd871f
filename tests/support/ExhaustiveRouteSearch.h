#pragma once

#include <optional>
#include <vector>

#include "assist/MapGraph.h"
#include "assist/MapPathFinder.h"

namespace rpg::test {

// The route search in its plain form: every simple route, depth first in link order, each
// level keeping the best of its subtree. Its cost grows with the number of simple routes;
// it is the reference the built search must agree with.
inline std::optional<MapRoute> findAllPaths(const MapGraph::LinkTable& links, int32_t target, const MapRoute& route) {
    const int32_t last = route.back();
    if (last == target) return route;
    const auto at = links.find(last);
    if (at == links.end()) return std::nullopt;
    std::vector<MapRoute> candidates;
    for (const MapLink& link : at->second) {
        bool onRoute = false;
        for (const int32_t m : route) onRoute = onRoute || m == link.MapID;
        if (onRoute) continue;
        if (std::optional<MapRoute> found = findAllPaths(links, target, MapPathFinder::extendPath(route, link.MapID))) {
            candidates.push_back(std::move(*found));
        }
    }
    return MapPathFinder::pickBestPath(candidates);
}

inline std::optional<MapRoute> exhaustiveRoute(const MapGraph::LinkTable& links, int32_t from, int32_t to) {
    return findAllPaths(links, to, MapPathFinder::startPath(from));
}

}  // namespace rpg::test

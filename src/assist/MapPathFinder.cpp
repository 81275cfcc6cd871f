#include "assist/MapPathFinder.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace rpg {

namespace {

constexpr int32_t FAR = std::numeric_limits<int32_t>::max() / 4;
constexpr int32_t HUB = 102, PAST_HUB = 24;

bool isHopStart(int32_t map) { return map == 27 || map == 28 || map == 29; }

// The graph as dense indexes: per map its distinct neighbours in the order of their first
// link. A second link to the same neighbour leads to the same subtree later in the walk,
// which can never beat the first, so it is left out.
class DenseGraph {
public:
    DenseGraph(const MapGraph::LinkTable& links, int32_t from, int32_t to) {
        start = indexOf(from);
        target = indexOf(to);
        // Only what the start reaches matters; breadth first keeps the indexes compact.
        for (size_t head = size_t(start); head < ids.size(); ++head) {
            const int32_t id = ids[head];
            const auto at = links.find(id);
            if (at == links.end()) continue;
            // Indexing a new map grows `next`: fill a list of its own first.
            std::vector<int32_t> out;
            for (const MapLink& link : at->second) {
                const int32_t n = indexOf(link.MapID);
                if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
            }
            next[head] = std::move(out);
        }
        hopStart.resize(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) hopStart[i] = isHopStart(ids[i]);
        hub = find(HUB);
        pastHub = find(PAST_HUB);
    }

    int32_t size() const { return int32_t(ids.size()); }
    int32_t start = 0, target = 0, hub = -1, pastHub = -1;
    std::vector<int32_t> ids;
    std::vector<std::vector<int32_t>> next;
    std::vector<char> hopStart;

    // Whether the step b -> c after a completes the avoided hop.
    bool avoided(int32_t a, int32_t b, int32_t c) const { return a >= 0 && hopStart[size_t(a)] && b == hub && c == pastHub; }

private:
    int32_t indexOf(int32_t id) {
        const auto [at, fresh] = index.emplace(id, int32_t(ids.size()));
        if (fresh) {
            ids.push_back(id);
            next.emplace_back();
        }
        return at->second;
    }
    int32_t find(int32_t id) const {
        const auto at = index.find(id);
        return at == index.end() ? -1 : at->second;
    }
    std::unordered_map<int32_t, int32_t> index;
};

class Search {
public:
    explicit Search(const DenseGraph& graph)
        : g(graph), onRoute(size_t(graph.size()), 0), seen(size_t(graph.size()) * 2, 0),
          queue(size_t(graph.size()) * 2) {}

    std::optional<MapRoute> run() {
        route.push_back(g.start);
        onRoute[size_t(g.start)] = 1;
        if (g.start == g.target) return ids();
        // A simple route holds each reachable map at most once.
        const int32_t longest = g.size();
        // First the routes without the avoided hop, shortest first; only when there is none,
        // the others.
        for (const bool clean : {true, false}) {
            avoidHop = clean;
            const int32_t d = distance(g.start);
            if (d >= FAR) continue;
            for (length = 1 + d; length <= longest; ++length) {
                if (walk()) return ids();
                // Without the hop rule the distance is exact: the first length has a route.
                if (!clean) break;
            }
        }
        return std::nullopt;
    }

private:
    // Depth first in link order for a route of exactly `length` maps.
    bool walk() {
        const int32_t last = route.back();
        if (last == g.target) return int32_t(route.size()) == length;
        const int32_t before = route.size() >= 2 ? route[route.size() - 2] : -1;
        for (const int32_t n : g.next[size_t(last)]) {
            if (onRoute[size_t(n)]) continue;
            if (avoidHop && g.avoided(before, last, n)) continue;
            route.push_back(n);
            onRoute[size_t(n)] = 1;
            const int32_t d = distance(n);
            if (d < FAR && int32_t(route.size()) + d <= length && walk()) return true;
            onRoute[size_t(n)] = 0;
            route.pop_back();
        }
        return false;
    }

    // The fewest steps from `from` (the route's last map) to the target over maps off the
    // route; with the hop rule a state also knows whether it just stepped from 27-29 to 102.
    int32_t distance(int32_t from) {
        if (from == g.target) return 0;
        std::fill(seen.begin(), seen.end(), 0);
        const int32_t before = route.size() >= 2 ? route[route.size() - 2] : -1;
        const auto state = [](int32_t map, bool armed) { return map * 2 + (armed ? 1 : 0); };
        size_t head = 0, tail = 0;
        const bool armed0 = avoidHop && before >= 0 && g.hopStart[size_t(before)] && from == g.hub;
        queue[tail++] = {state(from, armed0), 0};
        seen[size_t(state(from, armed0))] = 1;
        while (head < tail) {
            const auto [s, steps] = queue[head++];
            const int32_t map = s / 2;
            const bool armed = (s & 1) != 0;
            for (const int32_t n : g.next[size_t(map)]) {
                if (onRoute[size_t(n)]) continue;
                if (armed && n == g.pastHub) continue;
                if (n == g.target) return steps + 1;
                const bool nextArmed = avoidHop && g.hopStart[size_t(map)] && n == g.hub;
                const int32_t ns = state(n, nextArmed);
                if (seen[size_t(ns)]) continue;
                seen[size_t(ns)] = 1;
                queue[tail++] = {ns, steps + 1};
            }
        }
        return FAR;
    }

    MapRoute ids() const {
        MapRoute out;
        out.reserve(route.size());
        for (const int32_t i : route) out.push_back(g.ids[size_t(i)]);
        return out;
    }

    const DenseGraph& g;
    std::vector<int32_t> route;
    std::vector<char> onRoute;
    std::vector<char> seen;
    std::vector<std::pair<int32_t, int32_t>> queue;
    bool avoidHop = true;
    int32_t length = 0;
};

}  // namespace

std::optional<MapRoute> MapPathFinder::findRoute(int32_t from, int32_t to) {
    const MapGraph& graph = MapGraph::instance();
    if (!graph.links) return from == to ? std::optional<MapRoute>(startPath(from)) : std::nullopt;
    return findRoute(*graph.links, from, to);
}

std::optional<MapRoute> MapPathFinder::findRoute(const MapGraph::LinkTable& links, int32_t from, int32_t to) {
    const DenseGraph graph(links, from, to);
    return Search(graph).run();
}

MapRoute MapPathFinder::extendPath(const MapRoute& route, int32_t map) {
    MapRoute out;
    out.reserve(route.size() + 1);
    out = route;
    out.push_back(map);
    return out;
}

std::optional<MapRoute> MapPathFinder::pickBestPath(const std::vector<MapRoute>& candidates) {
    if (candidates.empty()) return std::nullopt;
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        if (isBetterPath(candidates[i], candidates[best])) best = i;
    }
    return candidates[best];
}

bool MapPathFinder::isBetterPath(const MapRoute& a, const MapRoute& b) {
    const bool A = hasAvoidedHop(a), B = hasAvoidedHop(b);
    if (A != B) return !A;
    return a.size() < b.size();
}

bool MapPathFinder::isAvoidedHop(int32_t a, int32_t b, int32_t c) { return isHopStart(a) && b == HUB && c == PAST_HUB; }

bool MapPathFinder::hasAvoidedHop(const MapRoute& route) {
    for (size_t i = 0; i + 2 < route.size(); ++i) {
        if (isAvoidedHop(route[i], route[i + 1], route[i + 2])) return true;
    }
    return false;
}

}  // namespace rpg

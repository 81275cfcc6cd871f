// Route search of map travel over a generated world written in the graph's own file format:
// 170 maps in chains of 5 to 12 joined at hubs that form a ring, side links of every kind
// between neighbouring chains (so the world has many cycles), and the avoided hop (28, 102,
// 24) in it. The goal: `findRoute` for the world's longest route in at most 1 ms. In the
// same run a breadth-first search over flat arrays of the same graph is timed as the
// baseline (vsFlatBfs; the one over a hash map, vsHashBfs, beside it), and
// the exhaustive reference on a 30-map world of the same shape (shorter chains, so it keeps
// several cycles) shows what the bounded search saves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "../tests/support/ExhaustiveRouteSearch.h"
#include "assist/MapGraph.h"
#include "assist/MapPathFinder.h"
#include "core/StaticReset.h"

namespace rpg {
namespace {

constexpr int32_t MAPS = 170;

struct World {
    std::string linkText, chainText;
    std::vector<std::vector<int32_t>> chains;
};

// `maps` maps in chains of `shortest` to `shortest + spread - 1` maps.
World generateWorld(int32_t maps = MAPS, size_t shortest = 5, size_t spread = 8) {
    std::mt19937 random(170);
    std::vector<int32_t> ids;
    for (int32_t id = 0; id < 200; ++id) {
        if (id != 27 && id != 28 && id != 29 && id != 102 && id != 24) ids.push_back(id);
    }
    std::shuffle(ids.begin(), ids.end(), random);
    // The hop's maps stand in chains like any others: 27 28 29 in one, 24 at a hub.
    ids.resize(size_t(maps - 5));
    ids.insert(ids.begin() + long(ids.size() / 4), {27, 28, 29});
    ids.insert(ids.begin() + long(ids.size() / 2), 24);
    ids.insert(ids.begin() + long(ids.size() * 3 / 4), 102);
    World world;
    size_t at = 0;
    while (at < ids.size()) {
        const size_t n = std::min(ids.size() - at, shortest + random() % spread);
        world.chains.emplace_back(ids.begin() + long(at), ids.begin() + long(at + n));
        at += n;
    }
    const auto line = [](std::string& text, std::initializer_list<int32_t> fields) {
        std::string l;
        for (const int32_t f : fields) l += (l.empty() ? "" : " ") + std::to_string(f);
        text += l + "\n";
    };
    world.chainText = "# chains joined at their first map, the hub\n";
    for (const auto& chain : world.chains) {
        std::string l;
        for (const int32_t m : chain) l += (l.empty() ? "" : " ") + std::to_string(m);
        world.chainText += l + "\n";
    }
    world.linkText = "# the hubs' ring, side links of every kind, the avoided hop\n";
    const size_t c = world.chains.size();
    for (size_t i = 0; i < c; ++i) {
        const auto& here = world.chains[i];
        const auto& next = world.chains[(i + 1) % c];
        line(world.linkText, {here.front(), next.front(), 0});
        line(world.linkText, {next.front(), here.front(), 3, 40, 100});
        // A side way from the middle of a chain to the next chain's end, and one back by capsule.
        line(world.linkText, {here[here.size() / 2], next.back(), 1, int32_t(random() % 12), 0, 1});
        line(world.linkText, {next.back(), here[here.size() / 2], 4, int32_t(random() % 6)});
        const auto& after = world.chains[(i + 2) % c];
        if (i % 3 == 0) line(world.linkText, {here.back(), after[after.size() > 1 ? 1 : 0], 2, 5, 1, 2});
    }
    line(world.linkText, {28, 102, 3, 60, 90});
    line(world.linkText, {102, 24, 1, 7, 0});
    return world;
}

MapGraph::LinkTable loadWorld(const World& world) {
    MapGraph& graph = MapGraph::instance();
    graph.links.emplace();
    graph.readLinks(world.linkText);
    graph.readChains(world.chainText);
    MapGraph::LinkTable links = *graph.links;
    resetAll();
    return links;
}

// The baseline: the fewest hops, nothing else.
std::vector<int32_t> breadthFirst(const MapGraph::LinkTable& links, int32_t from, int32_t to) {
    std::unordered_map<int32_t, int32_t> parent{{from, from}};
    std::deque<int32_t> queue{from};
    while (!queue.empty()) {
        const int32_t m = queue.front();
        queue.pop_front();
        if (m == to) break;
        const auto at = links.find(m);
        if (at == links.end()) continue;
        for (const MapLink& l : at->second) {
            if (parent.emplace(l.MapID, m).second) queue.push_back(l.MapID);
        }
    }
    std::vector<int32_t> route;
    if (!parent.count(to)) return route;
    for (int32_t m = to; m != from; m = parent[m]) route.push_back(m);
    route.push_back(from);
    return {route.rbegin(), route.rend()};
}

// The same search over flat arrays, built once: maps numbered densely, their links in one
// array by map, and the visit marks and queue kept between calls. The least a route search
// over this graph can cost, the floor `findRoute` is measured against.
struct FlatGraph {
    std::vector<int32_t> ids;    // map of each number
    std::vector<int32_t> first;  // each number's first link in `to`, and one past the last
    std::vector<int32_t> to;     // link targets, by number
    std::vector<int32_t> parent, queue;
    std::vector<uint32_t> seen;  // the search that last reached each number
    uint32_t search = 0;
    std::unordered_map<int32_t, int32_t> numberOf;

    explicit FlatGraph(const MapGraph::LinkTable& links) {
        auto number = [&](int32_t id) {
            auto [at, added] = numberOf.emplace(id, int32_t(ids.size()));
            if (added) ids.push_back(id);
            return at->second;
        };
        for (const auto& [from, out] : links) {
            number(from);
            for (const MapLink& l : out) number(l.MapID);
        }
        std::vector<std::vector<int32_t>> out(ids.size());
        for (const auto& [from, linksOut] : links) {
            for (const MapLink& l : linksOut) out[size_t(numberOf[from])].push_back(numberOf[l.MapID]);
        }
        for (const auto& o : out) {
            first.push_back(int32_t(to.size()));
            to.insert(to.end(), o.begin(), o.end());
        }
        first.push_back(int32_t(to.size()));
        parent.assign(ids.size(), -1);
        queue.assign(ids.size(), 0);
        seen.assign(ids.size(), 0);
    }

    // The route as map numbers, into `route` (empty when there is none).
    void breadthFirst(int32_t from, int32_t goal, std::vector<int32_t>& route) {
        route.clear();
        ++search;
        size_t head = 0, tail = 0;
        queue[tail++] = from;
        seen[size_t(from)] = search;
        parent[size_t(from)] = from;
        while (head < tail) {
            const int32_t m = queue[head++];
            if (m == goal) break;
            for (int32_t i = first[size_t(m)]; i < first[size_t(m) + 1]; ++i) {
                const int32_t next = to[size_t(i)];
                if (seen[size_t(next)] == search) continue;
                seen[size_t(next)] = search;
                parent[size_t(next)] = m;
                queue[tail++] = next;
            }
        }
        if (seen[size_t(goal)] != search) return;
        for (int32_t m = goal; m != from; m = parent[size_t(m)]) route.push_back(m);
        route.push_back(from);
    }
};

// The pair of maps whose fewest-hop route is the longest.
std::pair<int32_t, int32_t> farthestPair(const MapGraph::LinkTable& links) {
    std::pair<int32_t, int32_t> best{0, 0};
    size_t longest = 0;
    std::unordered_set<int32_t> maps;
    for (const auto& [from, out] : links) {
        maps.insert(from);
        for (const MapLink& l : out) maps.insert(l.MapID);
    }
    for (const int32_t from : maps) {
        for (const int32_t to : maps) {
            const size_t n = breadthFirst(links, from, to).size();
            if (n > longest) {
                longest = n;
                best = {from, to};
            }
        }
    }
    return best;
}

template <class F>
double timeMs(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_FindRouteLongestOf170Maps(benchmark::State& state) {
    const MapGraph::LinkTable links = loadWorld(generateWorld());
    const std::pair<int32_t, int32_t> ends = farthestPair(links);
    const int32_t from = ends.first, to = ends.second;
    constexpr int BASELINE_RUNS = 2000;
    double bfs = 0;
    for (int i = 0; i < BASELINE_RUNS; ++i) bfs += timeMs([&] { benchmark::DoNotOptimize(breadthFirst(links, from, to)); });
    bfs /= BASELINE_RUNS;
    FlatGraph flat(links);
    std::vector<int32_t> flatRoute;
    const int32_t flatFrom = flat.numberOf.at(from), flatTo = flat.numberOf.at(to);
    double flatBfs = 0;
    for (int i = 0; i < BASELINE_RUNS; ++i) {
        flatBfs += timeMs([&] {
            flat.breadthFirst(flatFrom, flatTo, flatRoute);
            benchmark::DoNotOptimize(flatRoute.data());
        });
    }
    flatBfs /= BASELINE_RUNS;
    if (flatRoute.size() != breadthFirst(links, from, to).size()) state.SkipWithError("the flat search differs");
    double search = 0;
    int64_t n = 0;
    size_t maps = 0;
    for (auto _ : state) {
        search += timeMs([&] {
            const std::optional<MapRoute> route = MapPathFinder::findRoute(links, from, to);
            maps = route ? route->size() : 0;
            benchmark::DoNotOptimize(route);
        });
        ++n;
    }
    if (n == 0) return;
    search /= double(n);
    state.counters["routeMaps"] = double(maps);
    state.counters["findRouteMs"] = search;
    state.counters["flatBfsMs"] = flatBfs;
    state.counters["hashBfsMs"] = bfs;
    // Goal: findRouteMs at most 1. Against the flat search, the floor; against the one over a
    // hash map and a queue that allocates, what a plain first try costs.
    state.counters["vsFlatBfs"] = flatBfs > 0 ? search / flatBfs : 0.0;
    state.counters["vsHashBfs"] = bfs > 0 ? search / bfs : 0.0;
}
BENCHMARK(BM_FindRouteLongestOf170Maps)->Unit(benchmark::kMicrosecond);

void BM_ExhaustiveReferenceOn30MapSlice(benchmark::State& state) {
    // A slice of the same shape: 30 maps, in shorter chains so it keeps several of the
    // world's cycles.
    const MapGraph::LinkTable part = loadWorld(generateWorld(30, 3, 2));
    const std::pair<int32_t, int32_t> ends = farthestPair(part);
    const int32_t from = ends.first, to = ends.second;
    // The bounded search, the baseline here, over as many runs as its time needs to read.
    constexpr int BASELINE_RUNS = 200;
    double built = 0;
    for (int i = 0; i < BASELINE_RUNS; ++i)
        built += timeMs([&] { benchmark::DoNotOptimize(MapPathFinder::findRoute(part, from, to)); });
    built /= BASELINE_RUNS;
    double exhaustive = 0;
    int64_t n = 0;
    for (auto _ : state) {
        exhaustive += timeMs([&] { benchmark::DoNotOptimize(test::exhaustiveRoute(part, from, to)); });
        ++n;
    }
    if (n == 0) return;
    exhaustive /= double(n);
    state.counters["exhaustiveMs"] = exhaustive;
    state.counters["findRouteMs"] = built;
    state.counters["vsFindRoute"] = built > 0 ? exhaustive / built : 0.0;
}
BENCHMARK(BM_ExhaustiveReferenceOn30MapSlice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rpg

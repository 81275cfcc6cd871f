/*
 * Checks the route search in two ways: on small worlds with routes written out by hand, and on
 * random worlds against an exhaustive search. Both turn a list of edges into a link table and
 * compare the routes as text. The order of the edges matters throughout, because it decides
 * between routes that are otherwise equal.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assist/MapGraph.h"
#include "assist/MapPathFinder.h"
#include "support/ExhaustiveRouteSearch.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using Edges = std::vector<std::pair<int32_t, int32_t>>;

// The edges keep their order within each map's list. A map that is only ever a target gets no key,
// and all links share one type without values, so links of one map differ only in target and
// place.
MapGraph::LinkTable table(const Edges& edges) {
    MapGraph::LinkTable out;
    for (const auto& [from, to] : edges) out[from].push_back(MapLink{to, MapLinkType::AutoWaypoint, std::nullopt});
    return out;
}

// No route gives "none", while a route that starts at its target gives that one map, such as "5".
std::string show(const std::optional<MapRoute>& route) {
    if (!route) return "none";
    std::string out;
    for (const int32_t m : *route) out += (out.empty() ? "" : " ") + std::to_string(m);
    return out;
}

struct RouteCase {
    const char* what;
    Edges edges;
    int32_t from, to;
    const char* route;
};

// The avoided hop weighs more than length: from 27 to 5 the five maps 27 30 31 24 5 beat the four
// of 27 102 24 5. Among equals the list order decides: with 1 to 3 listed before 1 to 2, the route
// is 1 3 9.
TEST(MapPathFinderTest, TakesRoutesWithoutTheAvoidedHopThenFewerMapsThenTheFirstInLinkOrder) {
    const RouteCase cases[] = {
        {"start is the target, without links", {}, 5, 5, "5"},
        {"start is the target, with links", {{5, 6}, {6, 5}}, 5, 5, "5"},
        {"target unreachable", {{1, 2}, {2, 1}, {3, 4}}, 1, 4, "none"},
        {"start map without links", {{2, 3}}, 1, 3, "none"},
        {"a target without links of its own is reached", {{1, 2}, {2, 3}}, 1, 3, "1 2 3"},
        {"equal length: the route without the hop, met second", {{28, 102}, {28, 50}, {102, 24}, {50, 24}}, 28, 24,
         "28 50 24"},
        {"equal length: the route without the hop, met first", {{28, 50}, {28, 102}, {102, 24}, {50, 24}}, 28, 24,
         "28 50 24"},
        {"the longer route without the hop",
         {{27, 102}, {27, 30}, {102, 24}, {30, 31}, {31, 24}, {24, 5}},
         27,
         5,
         "27 30 31 24 5"},
        {"only routes with the hop: the shortest of them",
         {{29, 102}, {29, 40}, {40, 41}, {41, 28}, {28, 102}, {102, 24}},
         29,
         24,
         "29 102 24"},
        {"102 then 24 from another map is no avoided hop", {{26, 102}, {26, 7}, {7, 8}, {8, 24}, {102, 24}}, 26, 24,
         "26 102 24"},
        {"fewer maps win", {{1, 2}, {2, 3}, {3, 9}, {1, 9}}, 1, 9, "1 9"},
        {"equals: the first differing link earlier in the lists", {{1, 3}, {1, 2}, {2, 9}, {3, 9}}, 1, 9, "1 3 9"},
        {"equals: decided deeper down", {{1, 2}, {2, 5}, {2, 4}, {4, 9}, {5, 9}}, 1, 9, "1 2 5 9"},
        {"a neighbour reached by two links", {{1, 2}, {1, 2}, {2, 3}}, 1, 3, "1 2 3"},
        {"no map twice", {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 4}}, 1, 4, "1 2 3 4"},
    };
    for (const RouteCase& c : cases) {
        const MapGraph::LinkTable links = table(c.edges);
        EXPECT_EQ(show(MapPathFinder::findRoute(links, c.from, c.to)), c.route) << c.what;
        // The reference search has to give the same hand-written answers, which backs its use as
        // the judge of the random worlds below.
        EXPECT_EQ(show(test::exhaustiveRoute(links, c.from, c.to)), c.route) << c.what << " (reference)";
    }
}

// The pattern is one of 27, 28 or 29, then 102, then 24, directly after each other and anywhere in
// the route. Another map before 102 or between 102 and 24 breaks it.
TEST(MapPathFinderTest, TheAvoidedHopIsThreeMapsInARow) {
    EXPECT_TRUE(MapPathFinder::hasAvoidedHop({1, 27, 102, 24}));
    EXPECT_TRUE(MapPathFinder::hasAvoidedHop({28, 102, 24, 5}));
    EXPECT_TRUE(MapPathFinder::hasAvoidedHop({29, 102, 24}));
    EXPECT_FALSE(MapPathFinder::hasAvoidedHop({30, 102, 24}));
    EXPECT_FALSE(MapPathFinder::hasAvoidedHop({28, 102, 5, 24}));
    EXPECT_FALSE(MapPathFinder::hasAvoidedHop({28, 102}));
    // The comparison is strict: a path is not better than its equal.
    EXPECT_FALSE(MapPathFinder::isBetterPath({1, 2}, {1, 2}));
    // Six maps without the hop beat three maps with it.
    EXPECT_TRUE(MapPathFinder::isBetterPath({1, 3, 4, 5, 6, 7}, {28, 102, 24}));
    const MapRoute route = {1, 2};
    EXPECT_EQ(show(MapPathFinder::extendPath(route, 3)), "1 2 3");
    // Extending returns a new route and leaves the given one as it was, so one path can be
    // extended to several neighbours.
    EXPECT_EQ(show(route), "1 2");
    EXPECT_FALSE(MapPathFinder::pickBestPath({}).has_value());
}

// Random worlds of up to nine maps drawn from a pool that holds the avoided hop's maps, so
// the pattern turns up often; cycles and duplicate links come by themselves.
TEST(MapPathFinderTest, AgreesWithTheExhaustiveSearchOnAThousandRandomWorlds) {
    const std::vector<int32_t> pool = {27, 28, 29, 102, 24, 5, 6, 7, 8, 9, 40};
    // The fixed seed repeats the same numbers on every run, so a reported world can be met again.
    // The worlds may still differ between standard libraries, as std::shuffle does not fix how it
    // uses the numbers.
    std::mt19937 random(20261231);
    int withHop = 0, unreachable = 0;
    for (int world = 0; world < 1000; ++world) {
        std::vector<int32_t> maps = pool;
        std::shuffle(maps.begin(), maps.end(), random);
        // The remainder of 0 to 7 gives 2 to 9 maps.
        maps.resize(size_t(2 + random() % 8));
        Edges edges;
        // The hop planted in most worlds: one of 27-29, then 102, then 24, where the maps are.
        if (random() % 4 != 0) {
            edges.push_back({int32_t(27 + random() % 3), 102});
            edges.push_back({102, 24});
        }
        for (const int32_t from : maps) {
            const int degree = int(random() % 4);
            // Each map gets 0 to 3 links. The target is drawn freely, so a map may link to itself
            // or twice to the same neighbour.
            for (int k = 0; k < degree; ++k) edges.push_back({from, maps[random() % maps.size()]});
        }
        // Without this shuffle the planted links would come first in their maps' lists, and ties
        // would be tried in that order only.
        std::shuffle(edges.begin(), edges.end(), random);
        const MapGraph::LinkTable links = table(edges);
        for (int pair = 0; pair < 4; ++pair) {
            const int32_t from = maps[random() % maps.size()];
            const int32_t to = maps[random() % maps.size()];
            const std::optional<MapRoute> expected = test::exhaustiveRoute(links, from, to);
            // Stops at the first disagreement and names the world and the pair. Start and target
            // may be the same map.
            ASSERT_EQ(show(MapPathFinder::findRoute(links, from, to)), show(expected))
                << "world " << world << " from " << from << " to " << to;
            if (!expected) ++unreachable;
            // The best route holds the hop only when no route avoids it, so this counts the worlds
            // where the search had to fall back on it.
            if (expected && MapPathFinder::hasAvoidedHop(*expected)) ++withHop;
        }
    }
    // The worlds did reach the cases that matter.
    EXPECT_GT(withHop, 20);
    EXPECT_GT(unreachable, 20);
}

}  // namespace
}  // namespace rpg

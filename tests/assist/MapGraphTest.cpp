/*
 * Runs MapGraph's text readers, its build and its name lookups against small tables of cases. The
 * readers are fed strings directly, while buildGraph and loadMapGroups go through files, and
 * linksOf turns one map's list into text so that order, type and values are compared in one go.
 * The graph is a shared instance, so a case that parses text empties its links or groups first.
 * The capsule tests also depend on static state of TileMap, MapTravel and SidePanel, which must be
 * set before the lookup or the Update that reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/MapTravelSupport.h"
#include "panel/SidePanel.h"

namespace rpg {
namespace {

// The links of a map as "to/type/info" in list order; "-" for a link without values.
std::string linksOf(int32_t map) {
    const std::vector<MapLink>* links = MapGraph::instance().linksFrom(map);
    // A map without a list is told apart from one with an empty list, which would give an empty
    // string.
    if (!links) return "no key";
    std::string out;
    for (const MapLink& l : *links) {
        if (!out.empty()) out += " ";
        out += std::to_string(l.MapID) + "/" + std::to_string(int32_t(l.Type)) + "/";
        // Missing values and an empty value list are different results: a chain link prints
        // "6/0/-", a link line without values "4/0/[]".
        if (!l.Info) {
            out += "-";
            continue;
        }
        std::string values;
        for (const int32_t v : *l.Info) values += (values.empty() ? "" : ",") + std::to_string(v);
        out += "[" + values + "]";
    }
    return out;
}

class MapGraphTest : public test::TravelTest {};

// One text for a reader, with the lists expected for some maps afterwards. `fails` says whether
// the reader must report an error; the lists are checked in either case.
struct FileCase {
    const char* what;
    std::string text;
    std::vector<std::pair<int32_t, const char*>> maps;
    bool fails;
};

// A link line reads as from, to, type and then any number of values, so "3 4 1 10 2 5" puts
// 4/1/[10,2,5] under map 3 and nothing under map 4. A link line therefore works one way, while a
// chain line links neighbours both ways.
TEST_F(MapGraphTest, LinkAndChainLinesFollowTheLineRules) {
    const FileCase links[] = {
        {"a link of an NPC menu", "3 4 1 10 2 5", {{3, "4/1/[10,2,5]"}, {4, "no key"}}, false},
        {"a waypoint link has empty values", "3 4 0", {{3, "4/0/[]"}}, false},
        {"comments, blank lines and spaces around", "# a comment\n\n   \n  3 4 0  \r\n#3 5 0", {{3, "4/0/[]"}}, false},
        {"duplicates stay, in order", "3 4 0\n3 5 3 7 8\n3 4 0", {{3, "4/0/[] 5/3/[7,8] 4/0/[]"}}, false},
        {"a short line stops the file there", "3 4 0\n3 5\n3 6 0", {{3, "4/0/[]"}}, true},
        {"a word stops the file there", "3 4 0\n3 x 0\n3 6 0", {{3, "4/0/[]"}}, true},
        {"two spaces make an empty field", "3 4 0\n3  6 0", {{3, "4/0/[]"}}, true},
        {"a number beyond int32", "3 4 0 2147483648", {{3, "no key"}}, true},
    };
    for (const FileCase& c : links) {
        MapGraph& graph = MapGraph::instance();
        // A fresh, empty table for each case; links left from the case before would show up in the
        // lists of map 3.
        graph.links.emplace();
        // The reader's result holds a value only on failure. Lines before the bad one keep their
        // links and later ones are not read: "3 4 0", "3 5", "3 6 0" leaves just the link to 4.
        EXPECT_EQ(graph.readLinks(c.text).has_value(), c.fails) << c.what;
        for (const auto& [map, expected] : c.maps) EXPECT_EQ(linksOf(map), expected) << c.what;
    }
    // "5 6 7" gives 5 to 6, 6 to 5, 6 to 7 and 7 to 6, so map 6 lists 5 before 7. A bad line adds
    // nothing at all: in "7 8 x" even the good pair 7 8 is left out.
    const FileCase chains[] = {
        {"a chain of three", "5 6 7", {{5, "6/0/-"}, {6, "5/0/- 7/0/-"}, {7, "6/0/-"}}, false},
        {"one map alone adds no key", "5", {{5, "no key"}}, false},
        {"a bad chain stops there", "5 6\n7 8 x\n9 10", {{5, "6/0/-"}, {7, "no key"}, {9, "no key"}}, true},
    };
    for (const FileCase& c : chains) {
        MapGraph& graph = MapGraph::instance();
        graph.links.emplace();
        EXPECT_EQ(graph.readChains(c.text).has_value(), c.fails) << c.what;
        for (const auto& [map, expected] : c.maps) EXPECT_EQ(linksOf(map), expected) << c.what;
    }
}

// The race picks the home map tied both ways to its neighbour (7 and 22 for race 1) and the target
// of map 84. The link from 19 to 109 is there for task 31 but not for 0 or 30.
TEST_F(MapGraphTest, TheRaceAndTaskRulesAddTheirLinksAfterTheFiles) {
    struct Case {
        int32_t race, task;
        std::vector<std::pair<int32_t, const char*>> maps;
    };
    const Case cases[] = {
        {1, 0, {{7, "22/0/-"}, {22, "7/0/-"}, {84, "25/1/[10,0]"}, {19, "no key"}}},
        {0, 30, {{0, "21/0/-"}, {21, "0/0/-"}, {84, "24/1/[10,0]"}, {19, "no key"}}},
        {2, 31, {{14, "23/0/-"}, {23, "14/0/-"}, {84, "26/1/[10,0]"}, {19, "109/1/[12,0]"}}},
    };
    for (const Case& c : cases) {
        const CharacterPtr own = Character::myCharacter();
        own->classIndex = c.race;
        MapGraph& graph = MapGraph::instance();
        // Each build has to start from an empty table: map 84 is expected to hold one link, so the
        // one of the race before must be gone.
        graph.buildGraph();
        graph.addTaskNpcLink(c.task);
        for (const auto& [map, expected] : c.maps) {
            // The shipped files name none of these maps: the rules' links are all there is.
            EXPECT_EQ(linksOf(map), expected) << "race " << c.race << " task " << c.task << " map " << map;
        }
    }
}

TEST_F(MapGraphTest, TheShippedFilesDescribeTheDemoWorldWithoutAFault) {
    MapGraph::instance().buildGraph();
    // The link file's links come before the chain file's.
    EXPECT_EQ(linksOf(1), "3/1/[0,9] 2/0/-");
    EXPECT_EQ(linksOf(2), "1/0/-");
    // The brackets show that this link came from the link file; the "-" of map 2 marks a chain
    // link.
    EXPECT_EQ(linksOf(3), "1/0/[]");
    // Reading errors are told in the info panel, so an empty panel means that both files were read
    // to their end.
    EXPECT_TRUE(shown().empty()) << lastShown();
    MapGraph::instance().loadMapGroups(MapGraph::GROUP_FILE);
    ASSERT_EQ(MapGraph::instance().groups.size(), 1u);
    EXPECT_EQ(MapGraph::instance().groups[0].IdMaps, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(MapGraphTest, AMissingFileIsToldInTheInfoPanelAndTheBuildGoesOn) {
    MapGraph& graph = MapGraph::instance();
    graph.loadMapGroups("text/no_such_groups.txt");
    EXPECT_TRUE(graph.groups.empty());
    EXPECT_NE(lastShown().find("no_such_groups"), std::string::npos) << lastShown();
}

// The homes are 21, 22 and 23 for races 0, 1 and 2. The filter removes one entry of each foreign
// home, so for race 0 "22 22 21" becomes 22 21: the second 22 stays.
TEST_F(MapGraphTest, GroupsArePairsOfLinesAndTheOtherRacesHomesAreDropped) {
    struct Case {
        const char* what;
        int32_t race;
        const char* text;
        std::vector<std::pair<std::string, std::vector<int32_t>>> groups;
        bool fails;
    };
    const Case cases[] = {
        {"race 1 keeps its home", 1, "Homes\n21 22 23 40", {{"Homes", {22, 40}}}, false},
        {"race 0", 0, "Homes\n21 22 23 40", {{"Homes", {21, 40}}}, false},
        {"race 2", 2, "Homes\n21 22 23 40", {{"Homes", {23, 40}}}, false},
        {"only the first of each goes", 0, "Homes\n22 22 21", {{"Homes", {22, 21}}}, false},
        {"the ids line is taken as it stands", 0, "# maps\n  East  \n1 2\nWest\n3", {{"East", {1, 2}}, {"West", {3}}},
         false},
        {"a name without ids stops there, the filter still runs", 1, "A\n21 22\nB", {{"A", {22}}}, true},
        {"a comment as ids line is no number", 0, "A\n# 1 2\nB\n3", {}, true},
    };
    for (const Case& c : cases) {
        MapGraph& graph = MapGraph::instance();
        graph.groups.clear();
        const bool failed = graph.readGroups(c.text).has_value();
        // The filter runs even after a failed read, since the groups read before the fault are
        // kept: "A" with 21 22 ends as 22 for race 1.
        MapGraph::filterHomeMaps(graph.groups, c.race);
        EXPECT_EQ(failed, c.fails) << c.what;
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(graph.groups.size(), c.groups.size()) << c.what;
        for (size_t i = 0; i < c.groups.size(); ++i) {
            EXPECT_EQ(graph.groups[i].NameGroup, c.groups[i].first) << c.what;
            EXPECT_EQ(graph.groups[i].IdMaps, c.groups[i].second) << c.what;
        }
    }
}

// Valid ids run from 0 to length - 1. The ids just outside, -1 and length, give TileMap::mapName,
// which the fixture sets to "Here".
TEST_F(MapGraphTest, MapNamesFallBackToTheCurrentMapsName) {
    const int32_t length = int32_t(MapTravelRunner::mapNames().size());
    EXPECT_EQ(MapTravelRunner::mapName(-1), "Here");
    EXPECT_EQ(MapTravelRunner::mapName(length), "Here");
    EXPECT_EQ(MapTravelRunner::mapName(length - 1), MapTravelRunner::mapNames().back());
    EXPECT_EQ(MapTravelRunner::mapName(1), "Green Meadow");
}

// The home and village names depend on the race, here 22 and 25 for race 1. Other names must match
// the list exactly, case included, and -1 means no map.
TEST_F(MapGraphTest, CapsuleNamesStandForMaps) {
    Character::myCharacter()->classIndex = 1;
    const std::string back = MapGraph::PREVIOUS_MAP_MARKER;
    struct Case {
        const char* name;
        int32_t origin;
        int32_t map;
    };
    const Case cases[] = {
        {MapGraph::HOME_CAPSULE_NAME, -1, 22},
        {MapGraph::VILLAGE_CAPSULE_NAME, -1, 25},
        {"Old Quarry", -1, 2},
        {"old quarry", -1, -1},
        {"Somewhere", -1, -1},
        // Marked as the last ride's start: that map, even though the list names it too.
        {"Old Quarry (back)", 2, 2},
        {"Old Quarry (back)", 3, 2},
        {"Nowhere (back)", 3, -1},
        // An empty name: the current map's name is no entry of the list.
        {"", -1, -1},
    };
    for (const Case& c : cases) {
        // The origin counts only for a marked name that fits it. With origin 3 "Old Quarry (back)"
        // is not map 3's name, so the list decides and gives 2.
        MapTravel::capsuleOriginMap = c.origin;
        EXPECT_EQ(MapGraph::capsuleMapId(c.name), c.map) << c.name << " from " << c.origin;
    }
}

TEST_F(MapGraphTest, TheCapsuleOriginWinsOverTheSameNameElsewhere) {
    // Map 9 has no name of ours: its name is the current map's, which the list gives map 3.
    TileMap::mapId = 9;
    TileMap::mapName = "Still Pond";
    const std::string marked = std::string("Still Pond") + MapGraph::PREVIOUS_MAP_MARKER;
    MapTravel::capsuleOriginMap = 9;
    EXPECT_EQ(MapGraph::capsuleMapId(marked), 9);
    // Map 1 has another name, so the marked text falls through to the list, where "Still Pond" is
    // map 3.
    MapTravel::capsuleOriginMap = 1;
    EXPECT_EQ(MapGraph::capsuleMapId(marked), 3);
}

// A server table longer than our list: the ids past our list have no name of ours, and the
// current map's name must not make a capsule of that name one of them.
TEST_F(MapGraphTest, ACapsuleNamedLikeTheCurrentMapGetsNoUnrelatedId) {
    // Forty entries put the current map 30 inside the server's table but past the end of our own
    // list.
    TileMap::mapNames.assign(40, "server name");
    TileMap::mapId = 30;
    TileMap::mapName = "Sunken Hall";
    MapTravel::capsuleOriginMap = -1;
    EXPECT_EQ(MapGraph::capsuleMapId("Sunken Hall"), -1);
    EXPECT_EQ(MapGraph::capsuleMapId("Still Pond"), 3);
    // And a server table shorter than ours limits the search too.
    TileMap::mapNames.assign(2, "x");
    // Only ids 0 and 1 are searched now, which leaves map 3 out of reach.
    EXPECT_EQ(MapGraph::capsuleMapId("Still Pond"), -1);
}

// Only the text before the first colon counts, with spaces around it ignored. No colon, a word or
// nothing before the colon gives no id rather than 0.
TEST_F(MapGraphTest, RowTextsGiveTheNumberBeforeTheFirstColon) {
    EXPECT_EQ(MapGraph::parseRowMapId("45: Old Quarry"), 45);
    EXPECT_EQ(MapGraph::parseRowMapId("-3:x:y"), -3);
    EXPECT_EQ(MapGraph::parseRowMapId(" 7 :"), 7);
    EXPECT_FALSE(MapGraph::parseRowMapId("Old Quarry").has_value());
    EXPECT_FALSE(MapGraph::parseRowMapId("x: 3").has_value());
    EXPECT_FALSE(MapGraph::parseRowMapId(": 3").has_value());
}

TEST_F(MapGraphTest, TheBuildUsesCapsuleItemsAndWaitsForTheHiddenList) {
    MapGraph& graph = MapGraph::instance();
    TileMap::mapId = 2;
    // A caption's position becomes the value of its link: "Green Meadow" at 0 gives 1/4/[0] and
    // "Still Pond" at 2 gives 3/4/[2]. "Somewhere" names no map and gets no link, yet still takes
    // up position 1.
    SidePanel::mainPanel()->pairCaptions = {"Green Meadow", "Somewhere", "Still Pond"};
    SidePanel::mainPanel()->pairTexts = {"", "", ""};

    // Item 194: used, and the links come on the next step from the list in hand.
    giveItem(194, 6);
    graph.requestBuild();
    graph.Update();
    // The last byte is the item's bag slot, 6, as given to giveItem.
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"-43:0,1,6"}));
    EXPECT_TRUE(graph.building);
    EXPECT_TRUE(MapTravel::showCapsuleList);
    graph.Update();
    EXPECT_FALSE(graph.building);
    EXPECT_EQ(linksOf(2), "1/0/- 1/4/[0] 3/4/[2]");

    // Item 193 alone: the list is not to be shown, and the build waits for it.
    Character::myCharacter()->bag.clear();
    giveItem(193, 9);
    graph.requestBuild();
    graph.Update();
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"-43:0,1,9"}));
    EXPECT_FALSE(MapTravel::showCapsuleList);
    graph.Update();
    graph.Update();
    // Further steps alone do not end the build; only onCapsuleList below lets the next Update
    // finish it.
    EXPECT_TRUE(graph.building);
    MapTravel::onCapsuleList();
    EXPECT_FALSE(SidePanel::mainPanel()->isShown);
    graph.Update();
    EXPECT_FALSE(graph.building);
    EXPECT_EQ(linksOf(2), "1/0/- 1/4/[0] 3/4/[2]");

    // Switched off, or dead: no item is used and the build ends at once.
    MapTravel::useItem193 = false;
    graph.requestBuild();
    graph.Update();
    EXPECT_FALSE(graph.building);
    // Switched on again so that the missing health is the only thing left to hold the item back.
    MapTravel::useItem193 = true;
    Character::myCharacter()->hp = 0;
    graph.requestBuild();
    graph.Update();
    EXPECT_FALSE(graph.building);
    EXPECT_TRUE(takeSent().empty());
    // The capsule links of the earlier builds are gone too, because each build makes the table
    // anew.
    EXPECT_EQ(linksOf(2), "1/0/-");
}

}  // namespace
}  // namespace rpg

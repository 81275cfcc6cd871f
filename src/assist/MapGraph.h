#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rpg {

// What a way out of a map asks of the own character.
enum class MapLinkType : int32_t {
    // Leave through the map's waypoint that leads to the neighbour.
    AutoWaypoint = 0,
    // Talk to an NPC and choose menu entries (Info: NPC template, then entry indexes).
    NpcMenu = 1,
    // Talk to an NPC, choose an entry, then a row of the capsule list (Info: NPC, entry, row).
    NpcPanel = 2,
    // Stand at a position and ask for the map change (Info: x, y).
    Position = 3,
    // Choose a row of the capsule destination list (Info: row).
    Capsule = 4,
};

// One way from a map to a neighbour.
struct MapLink {
    int32_t MapID = 0;
    MapLinkType Type = MapLinkType::AutoWaypoint;
    // Absent for the waypoint links of chains and of the race rules.
    std::optional<std::vector<int32_t>> Info;
};

// A caption of the destination menu and the maps offered under it, in file order.
struct MapGroup {
    std::string NameGroup;
    std::vector<int32_t> IdMaps;
};

// The directed graph of the world that map travel walks: per map the ways out of it, in the
// order they were added (link file, chain file, race and task rules, capsule rows). Route
// search and the hop both take the first fitting link, so that order is behaviour.
class MapGraph {
public:
    // The packaged resources (under the resource folder Main::res) and their line rules.
    static constexpr const char* LINK_FILE = "text/map_links.txt";
    static constexpr const char* CHAIN_FILE = "text/map_chains.txt";
    static constexpr const char* GROUP_FILE = "text/map_groups.txt";
    static constexpr const char* COMMENT_MARKER = "#";
    static constexpr const char* BLANK_TEXT = "";
    // The capsule destinations that stand for the own race's home and village, the marker of
    // the map the last capsule ride started from, and the name of no destination at all.
    static constexpr const char* HOME_CAPSULE_NAME = "Home";
    static constexpr const char* VILLAGE_CAPSULE_NAME = "Home village";
    static constexpr const char* PREVIOUS_MAP_MARKER = " (back)";
    static constexpr const char* NO_DESTINATION_NAME = "Nowhere";
    // The two capsule items the build may use to learn the capsule destinations.
    static constexpr int32_t CAPSULE_ITEM = 194;
    static constexpr int32_t HIDDEN_CAPSULE_ITEM = 193;

    using LinkTable = std::unordered_map<int32_t, std::vector<MapLink>>;

    static MapGraph& instance();

    std::vector<MapGroup> groups;
    // Absent before the first build and after every drop; a map named nowhere has no key.
    std::optional<LinkTable> links;
    bool building = false;
    bool awaitingCapsuleList = false;

    void requestBuild() { building = true; }
    // One step of the build; ticked while `building` is set.
    void Update();
    void buildGraph();
    void dropLinks() { links.reset(); }

    const std::vector<MapLink>* linksFrom(int32_t mapId) const;
    bool hasMap(int32_t mapId) const;
    // Duplicates stay: a map reached twice is searched twice.
    void addLink(int32_t from, int32_t to, MapLinkType type, std::optional<std::vector<int32_t>> info);

    // Each reader adds what its text holds up to the first bad line, and gives that line's
    // fault (none when the whole text was read).
    std::optional<std::string> readLinks(const std::string& text);
    std::optional<std::string> readChains(const std::string& text);
    std::optional<std::string> readGroups(const std::string& text);

    void addRaceHomeLinks(int32_t race);
    void addRaceNpcLink(int32_t race);
    void addTaskNpcLink(int32_t taskNumber);
    void addCapsuleLinks();

    // Empties the groups, reads the group file, then drops the other races' homes.
    void loadMapGroups(const std::string& fileName);
    static void filterHomeMaps(std::vector<MapGroup>& groups, int32_t race);

    // The map a capsule destination name stands for, or -1.
    static int32_t capsuleMapId(const std::string& name);
    static bool isOwnCharacterDead();
    // The number before the first ':' of a destination row, or none.
    static std::optional<int32_t> parseRowMapId(const std::string& rowText);

    static void resetStatics();

private:
    MapGraph() = default;
    // Reads a packaged file with one of the readers; a fault goes to the info panel.
    void readResource(const std::string& fileName, std::optional<std::string> (MapGraph::*reader)(const std::string&));
};

}  // namespace rpg

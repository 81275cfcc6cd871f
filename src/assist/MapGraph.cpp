/*
 * Builds and holds the table of ways between maps that map travel searches, and the captioned map
 * groups of the destination menu. A build starts when the building flag is set: the first step
 * reads the link and chain files, adds the race and task rules and may use a capsule item, and a
 * later step adds the rows of the capsule list as links from the current map. The readers share
 * one line reader and one number parser, and a bad line ends only its own file. Build state, links
 * and groups live in one instance, created on first use and deleted by the reset.
 */
#include "assist/MapGraph.h"

#include <algorithm>
#include <string_view>

#include "app/Main.h"
#include "assist/MapTravel.h"
#include "assist/MapTravelRunner.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "platform/Files.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {

namespace {

StaticReset mapGraphReset(StartupRank::Assist, &MapGraph::resetStatics);

constexpr const char* MISSING_TEXT = "map travel: the resource is missing: ";
constexpr const char* NOT_A_NUMBER_TEXT = "not a number: ";
constexpr const char* SHORT_LINK_TEXT = "a link needs a start, a neighbour and a kind";
constexpr const char* NO_IDS_TEXT = "the group has no line of maps";
// The race rules: the home's waypoint pair, the NPC that leads to the race village and the
// NPC that a late task opens.
constexpr int32_t VILLAGE_NPC = 10;
constexpr int32_t TASK_NPC_MAP = 19, TASK_NPC_TARGET = 109, TASK_NPC = 12, TASK_NPC_FROM_TASK = 30;
constexpr int32_t RACE_NPC_MAP = 84;

MapGraph* graph = nullptr;

// The lines of a resource: each trimmed; comments and blank lines are passed over unless
// the reader asks for the next line whatever it holds.
class LineReader {
public:
    explicit LineReader(const std::string& text) : pieces(GameMath::split(text, "\n")) {}

    // The next line that is neither a comment nor blank, or none at the end.
    std::optional<std::string> next() {
        while (index < pieces.size()) {
            std::string line = Utf8::trim(pieces[index++]);
            // The marker counts only at the start of the trimmed line; further along it stays part
            // of the text.
            if (line.rfind(MapGraph::COMMENT_MARKER, 0) == 0 || line == MapGraph::BLANK_TEXT) continue;
            return line;
        }
        return std::nullopt;
    }
    // The next line as it stands, trimmed, or none at the end.
    std::optional<std::string> nextAny() {
        if (index >= pieces.size()) return std::nullopt;
        return Utf8::trim(pieces[index++]);
    }
    // The index already stands past the line last handed out, so it equals that line's number
    // counted from 1, with skipped comments and blank lines included.
    std::string where(const std::string& what) const { return "line " + std::to_string(index) + ": " + what; }

private:
    std::vector<std::string> pieces;
    size_t index = 0;
};

// The fields of a line, split at single spaces; an empty field is not a number.
std::optional<std::vector<int32_t>> numbers(const std::string& line, std::string& fault) {
    std::vector<int32_t> out;
    for (const std::string& field : GameMath::split(line, " ")) {
        const std::optional<int32_t> n = tryParseInt(field);
        if (!n) {
            // The fault quotes at most 40 bytes of the field, which keeps the message short when a
            // line holds long text.
            fault = NOT_A_NUMBER_TEXT + field.substr(0, 40);
            return std::nullopt;
        }
        out.push_back(*n);
    }
    return out;
}

bool bagHolds(int32_t templateId) { return MapTravelRunner::findItemSlot(templateId) >= 0; }

int32_t ownRace() { return Character::myCharacter()->classIndex; }

}  // namespace

MapGraph& MapGraph::instance() {
    if (!graph) graph = new MapGraph();
    return *graph;
}

// References from instance() and pointers from linksFrom() dangle after this; the next instance()
// call makes an empty graph.
void MapGraph::resetStatics() {
    delete graph;
    graph = nullptr;
}

// Null means either no table or no key for the map. The pointer leads into the table, so it dies
// when the links are dropped or rebuilt, and a link added to the same map may move the elements.
const std::vector<MapLink>* MapGraph::linksFrom(int32_t mapId) const {
    if (!links) return nullptr;
    const auto at = links->find(mapId);
    return at == links->end() ? nullptr : &at->second;
}

// True for a map that has a key, even with no way out of it; a map that is only named as a
// neighbour does not count.
bool MapGraph::hasMap(int32_t mapId) const { return linksFrom(mapId) != nullptr; }

// Adds one direction only, so a two-way passage takes two calls. The start gets a key here, the
// neighbour does not.
void MapGraph::addLink(int32_t from, int32_t to, MapLinkType type, std::optional<std::vector<int32_t>> info) {
    if (!links) links.emplace();
    (*links)[from].push_back(MapLink{to, type, std::move(info)});
}

std::optional<std::string> MapGraph::readLinks(const std::string& text) {
    LineReader lines(text);
    while (const std::optional<std::string> line = lines.next()) {
        std::string fault;
        const std::optional<std::vector<int32_t>> f = numbers(*line, fault);
        if (!f) return lines.where(fault);
        if (f->size() < 3) return lines.where(SHORT_LINK_TEXT);
        // The line "5 7 1 12 0" gives a link from 5 to 7 of kind NpcMenu with Info 12, 0. With
        // just three numbers Info is present but empty, unlike the absent Info of chain links.
        addLink((*f)[0], (*f)[1], MapLinkType((*f)[2]), std::vector<int32_t>(f->begin() + 3, f->end()));
    }
    return std::nullopt;
}

std::optional<std::string> MapGraph::readChains(const std::string& text) {
    LineReader lines(text);
    while (const std::optional<std::string> line = lines.next()) {
        std::string fault;
        const std::optional<std::vector<int32_t>> m = numbers(*line, fault);
        if (!m) return lines.where(fault);
        const size_t n = m->size();
        // Each map is linked back to the one before it, then on to the one after. "1 2 3" adds 1
        // to 2, 2 to 1, 2 to 3 and 3 to 2, in that order; a line with one map adds nothing.
        for (size_t k = 0; k < n; ++k) {
            if (k > 0) addLink((*m)[k], (*m)[k - 1], MapLinkType::AutoWaypoint, std::nullopt);
            if (k + 1 < n) addLink((*m)[k], (*m)[k + 1], MapLinkType::AutoWaypoint, std::nullopt);
        }
    }
    return std::nullopt;
}

std::optional<std::string> MapGraph::readGroups(const std::string& text) {
    LineReader lines(text);
    while (const std::optional<std::string> name = lines.next()) {
        // The ids must stand directly under the caption. Nothing is skipped here, so a comment
        // between the two is taken as the ids and fails as a number, rather than shifting the
        // pairing so that the next caption is read as ids.
        const std::optional<std::string> ids = lines.nextAny();
        if (!ids) return lines.where(NO_IDS_TEXT);
        std::string fault;
        std::optional<std::vector<int32_t>> maps = numbers(*ids, fault);
        if (!maps) return lines.where(fault);
        groups.push_back(MapGroup{*name, std::move(*maps)});
    }
    return std::nullopt;
}

void MapGraph::readResource(const std::string& fileName, std::optional<std::string> (MapGraph::*reader)(const std::string&)) {
    const std::optional<platform::Bytes> bytes = platform::Files::resource(Main::res + fileName);
    std::optional<std::string> fault;
    if (!bytes) {
        fault = MISSING_TEXT + fileName;
    } else if ((fault = (this->*reader)(std::string(bytes->begin(), bytes->end())))) {
        *fault = "map travel: " + fileName + ": " + *fault;
    }
    if (!fault) return;
    // A fault does not stop the build: what was read before the bad line stays, and the caller
    // goes on with the next source.
    Log::error(*fault);
    InfoPanel::getInstance()->showMessage(*fault, 0);
}

// Race 0 joins maps 0 and 21, race 1 joins 7 and 22, race 2 joins 14 and 23, each in both
// directions.
void MapGraph::addRaceHomeLinks(int32_t race) {
    addLink(7 * race, 21 + race, MapLinkType::AutoWaypoint, std::nullopt);
    addLink(21 + race, 7 * race, MapLinkType::AutoWaypoint, std::nullopt);
}

// For race 2 this leads from map 84 to map 26, through entry 0 of the NPC's menu. There is no link
// back.
void MapGraph::addRaceNpcLink(int32_t race) {
    addLink(RACE_NPC_MAP, 24 + race, MapLinkType::NpcMenu, std::vector<int32_t>{VILLAGE_NPC, 0});
}

void MapGraph::addTaskNpcLink(int32_t taskNumber) {
    // The bound is strict: task 30 adds nothing, task 31 adds the way from 19 to 109. A character
    // without a task record comes in as 0.
    if (taskNumber > TASK_NPC_FROM_TASK) {
        addLink(TASK_NPC_MAP, TASK_NPC_TARGET, MapLinkType::NpcMenu, std::vector<int32_t>{TASK_NPC, 0});
    }
}

void MapGraph::buildGraph() {
    // This destroys any table from an earlier build, capsule links included, so a rebuild does not
    // pile up duplicates. The order of the calls below is the order of the links within a map.
    links.emplace();
    readResource(LINK_FILE, &MapGraph::readLinks);
    readResource(CHAIN_FILE, &MapGraph::readChains);
    // The own character must exist by now, as its race and task are read without a null check.
    const CharacterPtr own = Character::myCharacter();
    addRaceHomeLinks(own->classIndex);
    addRaceNpcLink(own->classIndex);
    addTaskNpcLink(own->taskRecord ? own->taskRecord->taskId : 0);
}

void MapGraph::Update() {
    if (!awaitingCapsuleList) {
        buildGraph();
        const bool alive = !isOwnCharacterDead();
        // Item 194 has precedence; 193 is tried only when 194 is switched off or not carried. With
        // neither, or with a dead character, the build ends at once without capsule links.
        if (alive && MapTravel::useItem194 && bagHolds(CAPSULE_ITEM)) {
            RequestService::getInstance().useItem(0, 1, MapTravelRunner::findItemSlot(CAPSULE_ITEM), CAPSULE_ITEM);
            // The building flag stays set, so MapTravel::Update keeps calling this method and the
            // next call takes the second branch instead of building again.
            awaitingCapsuleList = true;
        } else if (alive && MapTravel::useItem193 && bagHolds(HIDDEN_CAPSULE_ITEM)) {
            // The list this item brings is for the graph, not for the player.
            MapTravel::showCapsuleList = false;
            RequestService::getInstance().useItem(0, 1, MapTravelRunner::findItemSlot(HIDDEN_CAPSULE_ITEM),
                                                  HIDDEN_CAPSULE_ITEM);
            awaitingCapsuleList = true;
        } else {
            building = false;
        }
        return;
    }
    // After item 193 this flag is false until MapTravel::onCapsuleList sets it back, so the step
    // returns here on every tick until the list has come.
    if (!MapTravel::showCapsuleList) return;
    addCapsuleLinks();
    awaitingCapsuleList = false;
    building = false;
}

void MapGraph::addCapsuleLinks() {
    const int32_t here = TileMap::mapId;
    // The bare lookup after this gives the current map a key even when no row names a known map,
    // so hasMap() holds for it.
    if (!links) links.emplace();
    (*links)[here];
    const std::vector<std::string>& rows = SidePanel::mainPanel()->pairCaptions;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t m = capsuleMapId(rows[i]);
        // Info carries the row's place in the list, counting rows that were skipped. If row 0
        // names no known map and row 1 is the home of race 1, the one link goes to map 22 with
        // Info 1.
        if (m != -1) addLink(here, m, MapLinkType::Capsule, std::vector<int32_t>{int32_t(i)});
    }
}

void MapGraph::loadMapGroups(const std::string& fileName) {
    groups.clear();
    readResource(fileName, &MapGraph::readGroups);
    // This runs even when the file had a fault, on the groups read up to it.
    filterHomeMaps(groups, ownRace());
}

// Race 0 keeps map 21, race 1 keeps 22, and every other value keeps 23. For race 1 the ids 21, 22,
// 23, 5 become 22, 5. Only the first occurrence of an id goes, and a group left empty stays in the
// list.
void MapGraph::filterHomeMaps(std::vector<MapGroup>& groups, int32_t race) {
    const auto dropFirst = [](std::vector<int32_t>& ids, int32_t id) {
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at != ids.end()) ids.erase(at);
    };
    for (MapGroup& g : groups) {
        if (race == 0) {
            dropFirst(g.IdMaps, 22);
            dropFirst(g.IdMaps, 23);
        } else if (race == 1) {
            dropFirst(g.IdMaps, 21);
            dropFirst(g.IdMaps, 23);
        } else {
            dropFirst(g.IdMaps, 21);
            dropFirst(g.IdMaps, 22);
        }
    }
}

int32_t MapGraph::capsuleMapId(const std::string& name) {
    const int32_t race = ownRace();
    if (name == HOME_CAPSULE_NAME) return 21 + race;
    if (name == VILLAGE_CAPSULE_NAME) return 24 + race;
    std::string rest = name;
    const std::string marker = PREVIOUS_MAP_MARKER;
    if (rest.find(marker) != std::string::npos) {
        for (size_t at = rest.find(marker); at != std::string::npos; at = rest.find(marker, at)) {
            rest.replace(at, marker.size(), BLANK_TEXT);
        }
        // The remembered start of the last ride is compared before the name list, so it wins over
        // another map of the same name with a lower id.
        if (rest == MapTravelRunner::mapName(MapTravel::capsuleOriginMap)) return MapTravel::capsuleOriginMap;
        if (rest == NO_DESTINATION_NAME) return -1;
    }
    // Only entries of our own list count: the name fallback of mapName would give a
    // destination named like the current map the id of a map our list does not name.
    const std::vector<std::string>& names = MapTravelRunner::mapNames();
    // The index is the map id, so the shorter list bounds the search. The first of several equal
    // names wins, and empty entries are skipped so that an empty caption matches no map.
    const size_t count = std::min(names.size(), TileMap::mapNames.size());
    for (size_t i = 0; i < count; ++i) {
        if (!names[i].empty() && rest == names[i]) return int32_t(i);
    }
    return -1;
}

bool MapGraph::isOwnCharacterDead() {
    const CharacterPtr own = Character::myCharacter();
    // Either sign is enough, so hp at zero counts even while the state says otherwise.
    return own->actionState == Character::STATE_DEAD || own->hp <= 0;
}

// "27: Forest" gives 27. Only the first colon counts, and text before it that is not a number
// gives none.
std::optional<int32_t> MapGraph::parseRowMapId(const std::string& rowText) {
    const size_t colon = rowText.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return tryParseInt(Utf8::trim(rowText.substr(0, colon)));
}

}  // namespace rpg

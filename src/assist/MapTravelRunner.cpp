/*
 * Brings the own character to targetMap by taking one small decision per tick. startTravel records
 * the goal; Update then has MapGraph build its links, takes a route from MapPathFinder and hands
 * the next map id to hopTo, which picks the kind of hop by the link's type. A hop sends its
 * requests without waiting for their effect: a later tick compares TileMap::mapId with the route
 * to see what came of them. Links and route are dropped together, on stopTravel and on a replan,
 * so a new route is planned on fresh links. The destination menu at the end turns map groups into
 * menu commands and then into side panel rows.
 */
#include "assist/MapTravelRunner.h"

#include <cstdlib>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "assist/MapTravel.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/InfoPanel.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "model/Waypoint.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {

StaticReset runnerReset(StartupRank::Assist, &MapTravelRunner::resetStatics);

constexpr const char* SHORT_INFO_TEXT = "map travel: the link to map %d lacks its values";
// The last waypoint leads on from map 123 when heading for map 124, whatever it says.
constexpr int32_t LAST_EXIT_MAP = 123, LAST_EXIT_TARGET = 124;

std::shared_ptr<MapTravelRunner> theListener;
std::vector<std::string> names;
// Kept apart from names, so that the split is done once even if it yields nothing.
bool namesMade = false;
// A sweep whose own hop meets a missing NPC again does not sweep once more: with such a
// link in the files the sweep would call itself for ever.
bool sweeping = false;

std::string lowerTrimmed(const std::string& text) { return MapTravel::lowerCase(Utf8::trim(text)); }

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The value at k of a link's values, or none when the file gave too few.
std::optional<int32_t> infoAt(const MapLink& link, size_t k) {
    if (!link.Info || k >= link.Info->size()) {
        // The text with the longest int32 takes 57 bytes with its terminator, so 96 leaves room;
        // snprintf would cut a longer one short.
        char line[96];
        std::snprintf(line, sizeof line, SHORT_INFO_TEXT, link.MapID);
        Log::error(line);
        return std::nullopt;
    }
    return (*link.Info)[k];
}

RequestService& requests() { return RequestService::getInstance(); }

}  // namespace

int32_t MapTravelRunner::targetMap = 0;
std::optional<MapRoute> MapTravelRunner::route;
int32_t MapTravelRunner::routeIndex = 0;
int32_t MapTravelRunner::hopTarget = 0;
bool MapTravelRunner::replanPending = false;
bool MapTravelRunner::justActed = false;
bool MapTravelRunner::paused = false;
int64_t MapTravelRunner::pauseStart = 0;
int64_t MapTravelRunner::pauseLength = 0;
int32_t MapTravelRunner::sweepDirection = 0;

// Puts the statics of the class and of this file back to their starting values. A new static needs
// a line here too, or its value outlives the reset.
void MapTravelRunner::resetStatics() {
    targetMap = 0;
    route.reset();
    routeIndex = 0;
    hopTarget = 0;
    replanPending = justActed = paused = false;
    pauseStart = pauseLength = 0;
    sweepDirection = 0;
    theListener.reset();
    names.clear();
    namesMade = false;
    sweeping = false;
}

std::shared_ptr<MapTravelRunner> MapTravelRunner::listener() {
    if (!theListener) theListener = std::make_shared<MapTravelRunner>();
    return theListener;
}

const std::vector<std::string>& MapTravelRunner::mapNames() {
    if (!namesMade) {
        names = GameMath::split(MAP_NAME_LIST, ",");
        namesMade = true;
    }
    return names;
}

// The id is the index into the list: 2 gives "Old Quarry". An id that is negative, past the end or
// without a name falls back to the name of the map the character is on now.
std::string MapTravelRunner::mapName(int32_t mapId) {
    const std::vector<std::string>& list = mapNames();
    if (mapId < 0 || size_t(mapId) >= list.size() || list[size_t(mapId)].empty()) return TileMap::mapName;
    return list[size_t(mapId)];
}

void MapTravelRunner::show(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// Nothing is planned here; the first Update that finds neither a route nor links asks for the
// graph.
void MapTravelRunner::startTravel(int32_t mapId) {
    targetMap = mapId;
    MapTravel::travelActive = true;
}

// Ends the journey on arrival and when no route exists. targetMap keeps its value, and the side
// panel is closed whatever it is showing.
void MapTravelRunner::stopTravel() {
    MapTravel::travelActive = false;
    replanPending = false;
    MapGraph::instance().dropLinks();
    route.reset();
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (panel->isShown) panel->hide();
}

void MapTravelRunner::pauseFor(int64_t ms) {
    paused = true;
    pauseStart = SystemUtil::currentTimeMillis();
    pauseLength = ms;
}

// Also ends the pause, as the flag is cleared here and by no timer. A pause of 500 begun at 1000
// still holds at 1499 and is over at 1500.
bool MapTravelRunner::isPaused() {
    if (paused && SystemUtil::currentTimeMillis() - pauseStart >= pauseLength) paused = false;
    return paused;
}

bool MapTravelRunner::isMapSettled() {
    return !Character::positionReportsStopped && !Character::waitingForMap && !MessageHandler::messagesHeld;
}

// The order of the checks matters: pause and graph building first, then the extra pause after an
// action, then the replan, then the route. Most branches do one thing and leave the rest to a
// later tick. After a hop the 500 ms pause is followed by one of 200 ms, so the same hop is
// repeated after 700 ms at the earliest.
void MapTravelRunner::Update() {
    MapGraph& graph = MapGraph::instance();
    if (isPaused() || graph.building) return;
    if (justActed) {
        pauseFor(ACTED_PAUSE_MS);
        justActed = false;
        return;
    }
    // Dropping the links as well makes the next tick request a new build, and the route is then
    // planned from the map the character is on by that time.
    if (replanPending) {
        graph.dropLinks();
        route.reset();
        replanPending = false;
        return;
    }
    const int32_t here = TileMap::mapId;
    if (!route) {
        if (!graph.links) {
            graph.requestBuild();
            return;
        }
        route = MapPathFinder::findRoute(here, targetMap);
        routeIndex = 0;
        if (!route) {
            show(NO_ROUTE_TEXT);
            stopTravel();
            return;
        }
    }
    // r refers into route, which stopTravel empties, so nothing may read r after that call. A
    // route that is present must hold at least one map, because back() is read unchecked.
    const MapRoute& r = *route;
    const bool dead = MapGraph::isOwnCharacterDead();
    // An index outside the route gives INT32_MIN, which stands for no map in the comparisons
    // below.
    const auto at = [&r](int32_t i) { return i >= 0 && size_t(i) < r.size() ? r[size_t(i)] : INT32_MIN; };
    // A character that is dead on the last map has not arrived yet: it falls through to the revive
    // branch, if need be after routeIndex has moved up to that map.
    if (here == r.back() && !dead) {
        show(ARRIVAL_TEXT + mapName(here));
        stopTravel();
    } else if (here == at(routeIndex)) {
        if (dead) {
            requests().requestRevive();  // the second entry of the death menu
            replanPending = true;
            justActed = true;
        } else if (isMapSettled()) {
            // There is a next entry here: the character is alive and the arrival test has failed,
            // so routeIndex cannot be at the last map.
            hopTo(at(routeIndex + 1));
            justActed = true;
        }
        pauseFor(STEP_PAUSE_MS);
    } else if (here == at(routeIndex + 1)) {
        // With the route 5, 7, 9 and index 0, standing on 7 moves the index to 1, and the
        // following tick hops to 9. No pause is set, as nothing was sent.
        routeIndex += 1;
    } else {
        // The character is on neither the current nor the next map of the route, for instance
        // after a sweep for an NPC, so the plan no longer fits.
        replanPending = true;
    }
}

// hopTarget is set before the link is looked up because hopByNpcMenu chooses by it. The first link
// to the map wins; when there is none, the player is told and Update tries again later.
void MapTravelRunner::hopTo(int32_t mapId) {
    hopTarget = mapId;
    const std::vector<MapLink>* links = MapGraph::instance().linksFrom(TileMap::mapId);
    const MapLink* chosen = nullptr;
    if (links) {
        for (const MapLink& link : *links) {
            if (link.MapID == mapId) {
                chosen = &link;
                break;
            }
        }
    }
    if (!chosen) {
        show(NO_LINK_TEXT);
        return;
    }
    // The hop may rebuild nothing, but keep the link apart from the list it came from.
    const MapLink link = *chosen;
    switch (link.Type) {
        case MapLinkType::AutoWaypoint: hopByWaypoint(link); break;
        case MapLinkType::NpcMenu: hopByNpcMenu(link); break;
        case MapLinkType::NpcPanel: hopByNpcPanel(link); break;
        case MapLinkType::Position: hopByPosition(link); break;
        case MapLinkType::Capsule: hopByCapsule(link); break;
        default: break;
    }
}

// Stands on the exit first, then triggers its label's command. Without a matching exit, or when
// findCommandExitB yields nothing, no command is run and the hop is left for the next try.
void MapTravelRunner::hopByWaypoint(const MapLink& link) {
    const std::shared_ptr<Waypoint> w = findWaypointTo(link.MapID);
    if (!w) return;
    moveTo(waypointStandX(*w), w->bottom);
    if (!Character::myCharacter()->findCommandExitB()) return;
    const std::shared_ptr<MapPopup> label = w->labelPopup.lock();
    if (label && label->command) label->command->performAction();
}

// The first value is the NPC's template id, the others are the options to choose in order: 10, 1,
// 0 means NPC 10, option 1, then option 0. Certain targets go by the captions of the open menu
// instead, and the listed options are sent when no such case has returned.
void MapTravelRunner::hopByNpcMenu(const MapLink& link) {
    const std::optional<int32_t> npc = infoAt(link, 0);
    if (!npc) return;
    const int32_t n = *npc;
    if (!GameScreen::findNpc(n)) {
        sweepForNpc();
        return;
    }
    approachNpc(n);
    requests().requestNpcMenu(n);
    const ObjectVector<CommandPtr> entries = GameCanvas::menu ? GameCanvas::menu->items : ObjectVector<CommandPtr>();
    for (int32_t i = 0; i < entries.size(); ++i) {
        const CommandPtr& entry = entries.elementRef(i);
        if (!entry) continue;
        const std::string caption = lowerTrimmed(entry->caption);
        if (contains(caption, KEYWORD_A) && hopTarget >= 92 && hopTarget <= 103) {
            // The position in the menu serves as the option number, so skipped null entries still
            // count.
            requests().chooseNpcOption(n, i);
            return;
        }
        if (contains(caption, KEYWORD_B) && hopTarget >= 131 && hopTarget <= 133) {
            entry->performAction();
            return;
        }
        if (hopTarget >= 161 && hopTarget <= 164) {
            if (contains(caption, KEYWORD_C)) {
                entry->performAction();
            } else {
                // Without the item the slot is -1: its byte 255 names the item by template,
                // and the template field carries the same -1.
                const int32_t slot = findItemSlot(TOKEN_ITEM);
                requests().useItem(0, 1, slot, slot);
            }
            return;
        }
    }
    // Info is present here, since infoAt has already read value 0 from it.
    const std::vector<int32_t>& info = *link.Info;
    for (size_t k = 1; k < info.size(); ++k) requests().chooseNpcOption(n, info[k]);
}

// The values are NPC template id, menu option and list row. The three are read before the test, so
// a link with one value logs two missing ones at once.
void MapTravelRunner::hopByNpcPanel(const MapLink& link) {
    const std::optional<int32_t> n = infoAt(link, 0), e = infoAt(link, 1), row = infoAt(link, 2);
    if (!n || !e || !row) return;
    approachNpc(*n);
    requests().requestNpcMenu(*n);
    requests().chooseNpcOption(*n, *e);
    requests().chooseTravelTarget(*row);
}

// The values are x and y. moveTo reports the new position before the two exit requests go out.
void MapTravelRunner::hopByPosition(const MapLink& link) {
    const std::optional<int32_t> x = infoAt(link, 0), y = infoAt(link, 1);
    if (!x || !y) return;
    moveTo(*x, *y);
    requests().exitMap();
    requests().exitMapSpecial();
}

void MapTravelRunner::hopByCapsule(const MapLink& link) {
    const std::optional<int32_t> row = infoAt(link, 0);
    if (!row) return;
    // Noted before the request, while TileMap::mapId is still the map of departure.
    rememberCapsuleOrigin();
    requests().chooseTravelTarget(*row);
}

// Walks to and fro between three maps until the NPC is found. From 27 it goes to 28 with direction
// 0, and from 28 on to 29; there the direction becomes 1, so 28 then leads back to 27. The
// direction has to survive the replans in between, hence a static.
void MapTravelRunner::sweepForNpc() {
    if (sweeping) return;
    sweeping = true;
    const int32_t here = TileMap::mapId;
    if (here == SWEEP_LEFT || here == SWEEP_RIGHT) {
        hopTo(SWEEP_MIDDLE);
        sweepDirection = here == SWEEP_LEFT ? 0 : 1;
    } else if (sweepDirection == 0) {
        hopTo(SWEEP_RIGHT);
    } else if (sweepDirection == 1) {
        hopTo(SWEEP_LEFT);
    }
    justActed = true;
    sweeping = false;
}

std::shared_ptr<Waypoint> MapTravelRunner::findWaypointTo(int32_t mapId) {
    const ObjectVector<std::shared_ptr<Waypoint>>& exits = TileMap::waypoints;
    if (targetMap == LAST_EXIT_TARGET && TileMap::mapId == LAST_EXIT_MAP) {
        return exits.isEmpty() ? nullptr : exits.lastElement();
    }
    // Names are compared trimmed and in lower case. The label lines "Green" and "Meadow" join to
    // "Green Meadow " with a blank at the end, which the trim removes before the comparison.
    const std::string wanted = lowerTrimmed(mapName(mapId));
    for (int32_t i = 0; i < exits.size(); ++i) {
        const std::shared_ptr<Waypoint>& w = exits.elementRef(i);
        if (!w) continue;
        const std::shared_ptr<MapPopup> label = w->labelPopup.lock();
        if (!label) continue;
        std::string text;
        for (const std::string& line : label->lines) text += line + LABEL_JOINER;
        if (lowerTrimmed(text) == wanted) return w;
    }
    return nullptr;
}

// Keeps the character off the map's edges. On a map 1000 wide, an exit with right 50 gives 15, one
// with left 950 gives 985, and one from 400 to 460 gives 430.
int32_t MapTravelRunner::waypointStandX(const Waypoint& w) {
    const int32_t width = TileMap::pixelWidth;
    if (w.right < 60) return 15;
    if (w.left > width - 60) return width - 15;
    return w.left + 30;
}

// Distance is measured along x alone. An NPC closer than NEAR_NPC is passed over, so neither
// position nor focus changes for it.
void MapTravelRunner::approachNpc(int32_t npcTemplateId) {
    const CharacterPtr own = Character::myCharacter();
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const std::shared_ptr<Npc>& npc = GameScreen::npcs.elementRef(i);
        if (!npc || npc->templateId() != npcTemplateId || std::abs(npc->x - own->x) < NEAR_NPC) continue;
        moveTo(npc->x, npc->y - 1);
        own->setFocus(npc);
        return;
    }
}

int32_t MapTravelRunner::findItemSlot(int32_t templateId) {
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (item && item->itemTemplate && item->itemTemplate->templateId == templateId) return item->bagIndex;
    }
    return -1;
}

void MapTravelRunner::rememberCapsuleOrigin() { MapTravel::capsuleOriginMap = TileMap::mapId; }

// Sets the position outright, with no walking, and reports it at once, so that requests sent
// afterwards follow the new position.
void MapTravelRunner::moveTo(int32_t x, int32_t y) {
    const CharacterPtr own = Character::myCharacter();
    own->x = x;
    own->y = y;
    requests().sendPosition();
}

// Loads the group file each time the menu is opened. A command carries its group's map ids as
// parameter, and perform unpacks them with the same Boxed type.
void MapTravelRunner::showDestinationMenu() {
    MapGraph& graph = MapGraph::instance();
    graph.loadMapGroups(MapGraph::GROUP_FILE);
    ObjectVector<CommandPtr> commands;
    for (const MapGroup& group : graph.groups) {
        commands.addElement(std::make_shared<Command>(group.NameGroup, listener(), ACTION_GROUP,
                                                      std::make_shared<Boxed<std::vector<int32_t>>>(group.IdMaps)));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

void MapTravelRunner::perform(int32_t actionId, const ObjectPtr& param) {
    if (actionId != ACTION_GROUP) return;
    // A null parameter or one of another type gives a null cast, and the choice is ignored.
    if (const auto ids = std::dynamic_pointer_cast<Boxed<std::vector<int32_t>>>(param)) showGroupMaps(ids->value);
}

void MapTravelRunner::showGroupMaps(const std::vector<int32_t>& mapIds) {
    MapTravel::destinationListShown = true;
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->pairCaptions.clear();
    panel->pairTexts.clear();
    // Captions and texts are filled in step, so that row k of one belongs to row k of the other.
    // Map 2 gives the caption "2: Old Quarry".
    for (const int32_t id : mapIds) {
        panel->pairCaptions.push_back(std::to_string(id) + ROW_SEPARATOR + mapName(id));
        panel->pairTexts.push_back(MapGraph::BLANK_TEXT);
    }
    panel->openTextPairList();
    panel->show();
}

}  // namespace rpg

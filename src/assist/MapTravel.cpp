/*
 * Steers map travel from the outside: chat words start or stop a journey or switch the capsule
 * items, message texts can stop one, and choices in the capsule panel become either a ride or a
 * journey. The work itself is done by MapTravelRunner and MapGraph, which share the static flags
 * kept here. Each tick advances a pending graph build before the journey.
 */
#include "assist/MapTravel.h"

#include <unicode/uchar.h>

#include "assist/MapGraph.h"
#include "assist/MapTravelRunner.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/MapEntry.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "model/Character.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {
StaticReset mapTravelReset(StartupRank::Assist, &MapTravel::resetStatics);

constexpr const char* BAD_ROW_TEXT = "map travel: the chosen row names no map: ";

void show(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// A travel command while a journey runs ends it.
bool stopJourney() {
    MapTravelRunner::stopTravel();
    show(MapTravel::STOPPED_TEXT);
    // The result lets Chat return this call directly, as a command that was handled.
    return true;
}
}  // namespace

bool MapTravel::travelActive = false;
bool MapTravel::destinationListShown = false;
bool MapTravel::showCapsuleList = true;
bool MapTravel::useItem193 = true;
bool MapTravel::useItem194 = true;
int32_t MapTravel::capsuleOriginMap = -1;

// These values repeat the initialisers above; the two must change together, or a reset leaves a
// different state than a fresh start.
void MapTravel::resetStatics() {
    travelActive = false;
    destinationListShown = false;
    showCapsuleList = true;
    useItem193 = true;
    useItem194 = true;
    capsuleOriginMap = -1;
}

// The number may follow the word with or without spaces: for the word "go", both "go 12" and
// "go12" give 12, while "gone" gives none.
std::optional<int32_t> MapTravel::commandArg(const std::string& text, const std::string& word) {
    if (text.rfind(word, 0) != 0) return std::nullopt;
    return tryParseInt(Utf8::trim(text.substr(word.size())));
}

bool MapTravel::isCommandWithArg(const std::string& text, const std::string& word) {
    return commandArg(text, word).has_value();
}

std::string MapTravel::lowerCase(const std::string& text) {
    std::u32string points = Utf8::decode(text);
    // Letters are mapped one code point at a time, which is why the text is decoded first: the
    // single bytes of a longer UTF-8 letter cannot be lowered.
    for (char32_t& c : points) c = char32_t(u_tolower(UChar32(c)));
    return Utf8::encode(points);
}

// Returns whether the text was taken as a command; false leaves it to the caller.
bool MapTravel::Chat(const std::string& text) {
    if (text == TRAVEL_WORD) {
        if (travelActive) return stopJourney();
        showDestinationMenu();
        return true;
    }
    if (const std::optional<int32_t> map = commandArg(text, TRAVEL_WORD)) {
        // The number is ignored while a journey runs: the command only stops it, and must be given
        // again to set out for the new map.
        if (travelActive) return stopJourney();
        MapTravelRunner::startTravel(*map);
        return true;
    }
    if (text == HIDDEN_CAPSULE_WORD) {
        useItem193 = !useItem193;
        show(HIDDEN_CAPSULE_PREFIX + OnOffText::Status(useItem193));
        return true;
    }
    if (text == CAPSULE_WORD) {
        useItem194 = !useItem194;
        show(CAPSULE_PREFIX + OnOffText::Status(useItem194));
        return true;
    }
    return false;
}

void MapTravel::Update() {
    MapGraph& graph = MapGraph::instance();
    // The build goes first, so a journey can use links finished in the same tick.
    if (graph.building) graph.Update();
    if (travelActive) MapTravelRunner::Update();
}

void MapTravel::Info(const std::string& text) {
    // This exact text stops travel even when no journey is marked active; the partial matches
    // below count only during one.
    if (text == STOP_TEXT) {
        MapTravelRunner::stopTravel();
        return;
    }
    if (!travelActive) return;
    const std::string lower = lowerCase(text);
    // The text was lowered but the two parts are not, so they must be kept in lower case to match.
    if (lower.find(STOP_PART_A) != std::string::npos || lower.find(STOP_PART_B) != std::string::npos) {
        MapTravelRunner::stopTravel();
    }
}

void MapTravel::onCapsuleList() {
    // From here on a chosen row means a capsule row again, not a row of the destination menu.
    destinationListShown = false;
    if (!showCapsuleList) {
        // The graph asked for this list; it adds its links on its next step.
        showCapsuleList = true;
        return;
    }
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openTextPairList();
    panel->show();
}

void MapTravel::onCapsuleRowChosen(int32_t row) {
    // The flag tells which list the row belongs to. A capsule row is sent on by its index; a
    // destination row is looked up by its caption, which starts with the map id.
    if (!destinationListShown) {
        MapTravelRunner::rememberCapsuleOrigin();
        RequestService::getInstance().chooseTravelTarget(row);
        return;
    }
    NoticeBox::hide();
    const std::vector<std::string>& rows = SidePanel::mainPanel()->pairCaptions;
    // A row outside the list gives an empty name, which has no colon and so ends in the logged
    // fault below instead of a read past the end.
    const std::string name = row >= 0 && size_t(row) < rows.size() ? rows[size_t(row)] : std::string();
    const std::optional<int32_t> map = MapGraph::parseRowMapId(name);
    if (!map) {
        Log::error(BAD_ROW_TEXT + name.substr(0, 40));
        return;
    }
    MapTravelRunner::startTravel(*map);
}

void MapTravel::enterMapAfterFailure() {
    MapEntry::enterMap(0);
    RequestService::getInstance().sendMapEntered();
    // The wait ends last, after the map entry and its message.
    Character::waitingForMap = false;
}

void MapTravel::showGroupMaps(const std::vector<int32_t>& mapIds) { MapTravelRunner::showGroupMaps(mapIds); }

void MapTravel::showDestinationMenu() { MapTravelRunner::showDestinationMenu(); }

}  // namespace rpg

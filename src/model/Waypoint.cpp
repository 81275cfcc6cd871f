/*
 * Builds the exits of the current map and takes the own character through them. Creation filters
 * an exit, places its label and registers both, and the label's command leads back to
 * performWaypoint. Entering asks the server at once when the character already finds an exit
 * command; otherwise it walks there and queues the same action for the arrival, so performWaypoint
 * runs a second time.
 */
#include "model/Waypoint.h"

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "data/TileMap.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/MoveStep.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// Whether a waypoint of the map info belongs to the own character's view of the map.
bool isKept(int16_t left, int16_t top, bool classExit) {
    const int32_t map = TileMap::mapId;
    // The unsigned cast keeps exits with a negative left edge: -1 becomes 65535 and passes, while
    // 0 to 24 are dropped.
    if ((map == 21 || map == 22 || map == 23) && uint16_t(left) < 25) return false;
    if (classExit) {
        const int32_t cls = Character::myCharacter()->classIndex;
        // Each of these three maps shows its class exits to one class only; on other maps a class
        // exit passes this test.
        if ((map == 0 && cls != 0) || (map == 7 && cls != 1) || (map == 14 && cls != 2)) return false;
    }
    if (TileMap::isBottomExitMap() && top > 150) return false;
    return true;
}

}  // namespace

std::shared_ptr<Waypoint> Waypoint::create(int16_t l, int16_t t, int16_t r, int16_t b, bool byCommand,
                                           bool forClass, const std::string& label) {
    auto w = std::make_shared<Waypoint>(l, t, r, b, byCommand, forClass);
    if (!isKept(l, t, forClass)) return nullptr;
    const int32_t cx = l + (r - l) / 2;
    int32_t px = 0, py = 0, action = ACTION_WALK;
    if (TileMap::isBottomExitMap() || TileMap::mapId == 47) {
        px = cx;
        // The label sits 24 above the bottom edge, or 48 above it when the exit starts at x 100 or
        // less.
        py = b - 24;
        if (l <= 100) py -= 24;
    } else if (byCommand || forClass) {
        const bool alt = TileMap::isAltExitMap();
        px = alt ? l : cx;
        py = t - 16;
        // An exit touching the top of the map would put its label at y -16; the shift brings it to
        // 32.
        if (t == 0 && !alt) py += 48;
        action = ACTION_ENTER;
    } else {
        px = l;
        py = t - 24;
    }
    auto popup = std::make_shared<MapPopup>(label, px, py);
    popup->command = std::make_shared<Command>(label, w, action, w);
    popup->visible = false;
    popup->delayed = true;
    w->labelPopup = popup;
    // The waypoint holds its label weakly, so the popup has to be in the list before the local
    // pointer goes.
    MapPopup::addPopup(popup);
    TileMap::waypoints.addElement(w);
    return w;
}

void Waypoint::clearWalkMarker() {
    // A tapped walk's marker gives way to the walk to the exit.
    if (GameScreen::instance) GameScreen::instance->walkMarkerPending = false;
}

void Waypoint::walkOwnCharacter(int32_t targetX, int32_t targetY) {
    const CharacterPtr own = Character::myCharacter();
    own->moveStep = std::make_shared<MoveStep>(targetX, targetY);
    own->direction = own->x <= targetX ? 1 : -1;
    clearWalkMarker();
    RequestService::getInstance().sendPosition();
}

void Waypoint::performWaypoint(int32_t action, const ObjectPtr&) {
    const int32_t midX = (left + right) / 2;
    if (action == ACTION_WALK) {
        // An exit taller than 24 is walked to at mid-height, a flatter one at its bottom: 100 to
        // 200 gives 150, 180 to 200 gives 200.
        walkOwnCharacter(midX, top + 24 < bottom ? (top + bottom) / 2 : bottom);
        return;
    }
    if (action != ACTION_ENTER) return;
    clearWalkMarker();
    const CharacterPtr own = Character::myCharacter();
    RequestService& requests = RequestService::getInstance();
    if (own->findCommandExitA()) {
        // The position goes out ahead of the exit request, and reports are marked as stopped only
        // after both.
        requests.sendPosition();
        NoticeBox::hide();
        requests.exitMapSpecial();
        Character::positionReportsStopped = true;
    } else if (own->findCommandExitB()) {
        requests.sendPosition();
        requests.exitMap();
        Character::positionReportsStopped = true;
        Character::inputBlocked = true;
        GameCanvas::clearKeysPressed();
        GameCanvas::clearKeysHeld();
        NoticeBox::hide();
    } else {
        walkOwnCharacter(midX, bottom);
        // Fires when the own character arrives; the tile map's list keeps this waypoint.
        const std::shared_ptr<Waypoint> self = shared_from_this();
        own->arrivalCommand = std::make_shared<Command>("", self, ACTION_ENTER, self);
    }
}

}  // namespace rpg

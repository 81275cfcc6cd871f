/*
 * Moves the own character by writing its position and reporting it to the server, and uses bag
 * items by their slot. An exit move first sorts the map's waypoints into the three shared points,
 * jumps to the chosen one or to a spot found on the ground, and then asks for the map change. On
 * special maps the same request goes to an edge, an NPC or an item instead, and no change is asked
 * for. The points describe one map only, so they are computed anew before each exit move reads
 * them.
 */
#include "assist/EdgeWaypointMover.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "assist/ItemAutomationTexts.h"
#include "assist/SpecialMapCollector.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "model/AnimatedImageSet.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Npc.h"
#include "model/Waypoint.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

using T = ItemAutomationTexts;

EdgeWaypointMover::Point EdgeWaypointMover::leftPoint, EdgeWaypointMover::middlePoint, EdgeWaypointMover::rightPoint;

namespace {
StaticReset edgeReset(StartupRank::Assist, &EdgeWaypointMover::resetStatics);

// The width of the strip along each side of the map that counts as its edge, and the distance from
// the side at which a jump without a waypoint lands.
constexpr int32_t EDGE = 60;

// An empty slot and an item without a template both give -1, so a search for a real id passes over
// them.
int32_t templateIdOf(const ItemPtr& item) { return item && item->itemTemplate ? item->itemTemplate->templateId : -1; }

// The first bag slot holding the item; -1 when none (or only past the slots a byte can name).
int32_t firstSlotOf(int32_t templateId) {
    const auto& bag = Character::myCharacter()->bag;
    for (size_t slot = 0; slot < bag.size() && slot < 255; ++slot) {
        if (templateIdOf(bag[slot]) == templateId) return int32_t(slot);
    }
    return -1;
}

// Takes an index into the bag, not a template id. The callers look it up in the same call, so it
// names what lies there now.
void useSlot(int32_t slot) { RequestService::getInstance().useItem(0, 1, slot, -1); }

// The worn image set is cached and its frames show the special form's image.
bool wearsSpecialForm() {
    const int32_t id = Character::myCharacter()->backSetId;
    if (id < 0) return false;
    // The cache is keyed by the id as decimal text. A set that isn't cached counts as not worn,
    // and specialMapMove() then goes on to the items.
    const AnimatedImageSetPtr set = AnimatedImageSet::setCache.get(std::to_string(id));
    if (!set || !set->images) return false;
    const auto& frames = *set->images;
    return std::find(frames.begin(), frames.end(), EdgeWaypointMover::SPECIAL_FORM_IMAGE) != frames.end();
}
}  // namespace

void EdgeWaypointMover::resetStatics() { leftPoint = middlePoint = rightPoint = Point{}; }

bool EdgeWaypointMover::isSpecialMap() { return SpecialMapCollector::isSpecialMap(TileMap::mapId); }

void EdgeWaypointMover::computeExitPoints() {
    // Cleared first, so that an exit this map lacks reads (0, 0) and not the place it had on the
    // last map.
    resetStatics();
    const int32_t m = TileMap::pixelWidth;
    std::vector<std::shared_ptr<Waypoint>> exits;
    for (int32_t i = 0; i < TileMap::waypoints.size(); ++i) {
        if (const auto& w = TileMap::waypoints.elementRef(i)) exits.push_back(w);
    }
    // Two exits are always taken as left and right, never as middle, even when one lies in the
    // centre.
    if (exits.size() == 2) {
        const Waypoint& w0 = *exits[0];
        const Waypoint& w1 = *exits[1];
        // With both exits at the same edge their positions can't tell left from right, so the
        // order in the list decides. Otherwise the smaller right end is the left exit: with ends
        // at 900 and 30, the second waypoint becomes the left point.
        const bool sameSide = (w0.right < EDGE && w1.right < EDGE) || (w0.left > m - EDGE && w1.left > m - EDGE);
        if (sameSide || w0.right < w1.right) {
            // The landing is 15 inside the waypoint's outer side, at its bottom.
            leftPoint = {w0.left + 15, w0.bottom};
            rightPoint = {w1.right - 15, w1.bottom};
        } else {
            leftPoint = {w1.left + 15, w1.bottom};
            rightPoint = {w0.right - 15, w0.bottom};
        }
        return;
    }
    for (const auto& w : exits) {
        // With any other count each exit is sorted by its right end. On a map 1000 wide, 40 is
        // left, 500 is middle and 980 is right; of two in one class the later wins.
        if (w->right < EDGE) {
            leftPoint = {w->left + 15, w->bottom};
        } else if (int32_t(uint16_t(w->right)) <= m - EDGE) {
            middlePoint = {w->left + 15, w->bottom};
        } else {
            rightPoint = {w->right - 15, w->bottom};
        }
    }
}

int32_t EdgeWaypointMover::groundYAt(int32_t x) {
    // The probes go 74, 98, 122 and so on, and the last falls exactly on 770. Ground found at 170
    // gives 168.
    for (int32_t y = 74; y <= NO_GROUND_Y; y += 24) {
        if (TileMap::tileTypeAt(x, y, 2)) return y - 2;
    }
    return NO_GROUND_Y;
}

void EdgeWaypointMover::moveThroughExit(int32_t which) {
    if (isSpecialMap()) {
        specialMapMove(which);
        return;
    }
    computeExitPoints();
    const int32_t m = TileMap::pixelWidth;
    const Point point = which == LEFT_EXIT ? leftPoint : (which == RIGHT_EXIT ? rightPoint : middlePoint);
    // A zero in either coordinate means no such exit.
    if (point.x != 0 && point.y != 0) {
        teleportTo(point.x, point.y);
    } else {
        // On a map 1000 wide the landing is at x 60, 940 or 500, for left, right and middle.
        const int32_t x = which == LEFT_EXIT ? EDGE : (which == RIGHT_EXIT ? m - EDGE : m / 2);
        teleportTo(x, groundYAt(x));
    }
    const int32_t map = TileMap::mapId;
    // The jump has been reported by now, so the change is asked for from the new place. Three maps
    // need the other request.
    if (map == 0 || map == 7 || map == 14) {
        RequestService::getInstance().exitMapSpecial();
    } else {
        RequestService::getInstance().exitMap();
    }
    // The jump lands inside the exit: held as a walk into it is, or the exit's own step
    // would ask for the change again on the next tick.
    Character::holdForMapChange();
}

void EdgeWaypointMover::teleportTo(int32_t x, int32_t y) {
    const CharacterPtr me = Character::myCharacter();
    // For y 300 the reports are 300, 301 and 300 again; with auto-fight on, just the last is sent.
    if (!(GameScreen::instance && GameScreen::instance->autoFightOn)) {
        me->x = x;
        me->y = y;
        RequestService::getInstance().sendPosition();
        me->y = y + 1;
        RequestService::getInstance().sendPosition();
    }
    me->x = x;
    me->y = y;
    RequestService::getInstance().sendPosition();
}

void EdgeWaypointMover::specialMapMove(int32_t which) {
    const CharacterPtr me = Character::myCharacter();
    if (which == LEFT_EXIT || which == RIGHT_EXIT) {
        const int32_t x = which == LEFT_EXIT ? EDGE : TileMap::pixelWidth - EDGE;
        teleportTo(x, groundYAt(x));
        return;
    }
    // In the special form the first NPC with a template id from 30 to 36 is the goal. When there
    // is none, the search goes on to the items.
    if (wearsSpecialForm()) {
        for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
            const NpcPtr& npc = GameScreen::npcs.elementRef(i);
            if (!npc || npc->templateId() < 30 || npc->templateId() > 36) continue;
            me->setFocus(npc);
            teleportTo(npc->x, npc->y - 3);
            return;
        }
    }
    // The first collectable item in list order is taken, not the nearest; with none, the character
    // stays where it is.
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        const MapItemPtr& item = GameScreen::mapItems.elementRef(i);
        if (!SpecialMapCollector::isCollectable(item)) continue;
        me->setFocus(item);
        teleportTo(item->x, item->y);
        return;
    }
}

void EdgeWaypointMover::useSpecialItem() {
    const auto& bag = Character::myCharacter()->bag;
    const char* names[] = {T::SPECIAL_ITEM_1, T::SPECIAL_ITEM_2, T::SPECIAL_ITEM_3, T::SPECIAL_ITEM_4};
    // The bag's order decides, not the order of the words: the first item whose name holds any of
    // them is used.
    for (size_t slot = 0; slot < bag.size() && slot < 255; ++slot) {
        const ItemPtr& item = bag[slot];
        if (!item || !item->itemTemplate) continue;
        const std::string& name = item->itemTemplate->name;
        if (std::any_of(std::begin(names), std::end(names),
                        [&name](const char* word) { return name.find(word) != std::string::npos; })) {
            useSlot(int32_t(slot));
            return;
        }
    }
}

void EdgeWaypointMover::useRecallItem() {
    // The whole bag is searched for 193 before 194 is tried, so the alternative is used only when
    // the first is absent.
    for (const int32_t id : {RECALL_ITEM, RECALL_ITEM_ALT}) {
        const int32_t slot = firstSlotOf(id);
        if (slot >= 0) {
            useSlot(slot);
            return;
        }
    }
    InfoPanel::getInstance()->showMessage(T::NO_RECALL_ITEM, 0);
}

void EdgeWaypointMover::approachNpcKind(int32_t kind) {
    const CharacterPtr me = Character::myCharacter();
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr& npc = GameScreen::npcs.elementRef(i);
        // Only the horizontal distance counts. An NPC nearer than 50 is passed over, and a farther
        // one of the same kind may be taken instead.
        if (!npc || npc->templateId() != kind || std::abs(npc->x - me->x) < 50) continue;
        teleportOnce(npc->x, npc->y - 1);
        me->setFocus(npc);
        return;
    }
}

// A single report, whether or not auto-fight is on.
void EdgeWaypointMover::teleportOnce(int32_t x, int32_t y) {
    const CharacterPtr me = Character::myCharacter();
    me->x = x;
    me->y = y;
    RequestService::getInstance().sendPosition();
}

}  // namespace rpg

/*
 * Picks up items lying on the map, at most one per tick, as long as the collector is switched on.
 * On special maps specialMapPass asks for items of a fixed id range straight from where the
 * character stands. Elsewhere chooseTarget puts an item into the character's focusItem, and
 * approachAndPick walks or jumps to it over as many ticks as needed and then requests it. Both
 * ways share lastPick to space out their requests. The menu commands come back through perform,
 * and the two number dialogs it opens answer through onChatInput.
 */
#include "assist/SpecialMapCollector.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "assist/ItemAutomationTexts.h"
#include "core/ObjectVector.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/MoveStep.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

using T = ItemAutomationTexts;

bool SpecialMapCollector::collectorOn = false;
bool SpecialMapCollector::anyItem = false;
bool SpecialMapCollector::jumpToItems = false;
// 0 takes any template, 1 just the ids in collectIds. anyItem overrides both.
int32_t SpecialMapCollector::listMode = 0;
std::vector<int32_t> SpecialMapCollector::collectIds;
// Applies to x and y separately, so the search area is a square around the character. resetStatics
// repeats the starting value 100.
int32_t SpecialMapCollector::searchRange = 100;
int64_t SpecialMapCollector::lastPick = 0;
std::shared_ptr<SpecialMapCollector> SpecialMapCollector::instance;

namespace {
StaticReset collectorReset(StartupRank::Assist, &SpecialMapCollector::resetStatics);

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// A missing template gives -1, which lies outside the range isCollectable tests. The item itself
// must not be null.
int32_t templateIdOf(const MapItemPtr& item) { return item->itemTemplate ? item->itemTemplate->templateId : -1; }

std::string templateNameOf(const MapItemPtr& item) { return item->itemTemplate ? item->itemTemplate->name : ""; }

// An ownerId of -1 marks an item that belongs to nobody.
bool ownedByMeOrNobody(const MapItemPtr& item) {
    return item->ownerId == -1 || item->ownerId == Character::myCharacter()->charId;
}

void clearKeys() {
    GameCanvas::clearKeysHeld();
    GameCanvas::clearKeysPressed();
}
}  // namespace

// The object has to be held by a shared_ptr, because perform calls shared_from_this when it opens
// a dialog.
std::shared_ptr<SpecialMapCollector> SpecialMapCollector::getInstance() {
    if (!instance) instance = std::make_shared<SpecialMapCollector>();
    return instance;
}

void SpecialMapCollector::resetStatics() {
    collectorOn = anyItem = jumpToItems = false;
    listMode = 0;
    collectIds.clear();
    searchRange = 100;
    lastPick = 0;
    instance.reset();
}

bool SpecialMapCollector::isCollectable(const MapItemPtr& item) {
    const int32_t id = item ? templateIdOf(item) : -1;
    return id >= 372 && id <= 378;
}

// anyItem skips the list and the owner test alike. Otherwise both must pass: in list mode with 380
// listed, item 381 is refused, and so is a 380 that belongs to another character.
bool SpecialMapCollector::accepts(const MapItemPtr& item) {
    if (!item) return false;
    if (anyItem) return true;
    if (listMode != 0 &&
        !(listMode == 1 && std::find(collectIds.begin(), collectIds.end(), templateIdOf(item)) != collectIds.end())) {
        return false;
    }
    return ownedByMeOrNobody(item);
}

void SpecialMapCollector::Update() {
    if (!collectorOn) return;
    // Special maps ignore focusItem, the list and the search range, and the character is not moved
    // there.
    if (isSpecialMap(TileMap::mapId)) {
        specialMapPass();
        return;
    }
    chooseTarget();
    if (Character::myCharacter()->focusItem) approachAndPick();
}

// Takes the first match in list order and returns after one request. An item is not marked as
// asked for, so it is requested again while it stays in the list. An exception is logged and ends
// this pass alone, not the tick.
void SpecialMapCollector::specialMapPass() {
    try {
        const CharacterPtr me = Character::myCharacter();
        for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
            const MapItemPtr& item = GameScreen::mapItems.elementRef(i);
            // Range is tested along x alone here, unlike in chooseTarget.
            if (!item || !ownedByMeOrNobody(item) || std::abs(me->x - item->x) > SPECIAL_RANGE) continue;
            const int64_t now = SystemUtil::currentTimeMillis();
            // After a pick at 1000 the next is refused at 1060 and allowed at 1061.
            if (!isCollectable(item) || now - lastPick <= 60) continue;
            RequestService::getInstance().pickUpItem(item->mapItemId);
            lastPick = now;
            return;
        }
    } catch (const std::exception& fault) {
        Log::error(std::string("collector: ") + fault.what());
    }
}

// A focused item is kept as long as it is on the map, even if it was focused elsewhere and accepts
// would refuse it; the filters apply to a new search. That search takes the first fitting item in
// list order, not the nearest.
void SpecialMapCollector::chooseTarget() {
    const CharacterPtr me = Character::myCharacter();
    if (me->focusItem) {
        if (GameScreen::mapItems.contains(me->focusItem)) return;
        me->focusItem.reset();
    }
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        const MapItemPtr& item = GameScreen::mapItems.elementRef(i);
        if (!item || std::abs(me->x - item->x) > searchRange || std::abs(me->y - item->y) > searchRange) continue;
        if (!accepts(item) || templateIdOf(item) == APPROACH_ONLY) continue;
        me->focusItem = item;
        return;
    }
}

void SpecialMapCollector::approachAndPick() {
    const CharacterPtr me = Character::myCharacter();
    // A copy of the pointer, so the item stays alive when focusItem is reset below.
    const MapItemPtr item = me->focusItem;
    if (!item || SystemUtil::currentTimeMillis() - lastPick <= 59) return;
    // Blocked input forces the walking branch even when jumping is switched on.
    if (!jumpToItems || Character::inputBlocked) {
        me->direction = me->x < item->x ? 1 : -1;
        // At 40 across and 39 down the item is within reach and is requested in this tick. One
        // unit more in either direction sets a walking step instead, and a later tick measures
        // again.
        if (std::abs(me->x - item->x) > 40 || std::abs(me->y - item->y) > 39) {
            me->moveStep = std::make_shared<MoveStep>(item->x, item->y);
            clearKeys();
            return;
        }
    } else {
        // Two positions are reported, the item's own and one unit further in y, and the character
        // is left on the second. The pick-up request follows in the same tick.
        me->x = item->x;
        me->y = item->y;
        RequestService::getInstance().sendPosition();
        me->y = item->y + 1;
        RequestService::getInstance().sendPosition();
    }
    clearKeys();
    // chooseTarget does not select this template, but it can already be in focus. The character
    // then goes to it, sends no pick-up request and keeps the focus.
    if (templateIdOf(item) == APPROACH_ONLY) return;
    RequestService::getInstance().pickUpItem(item->mapItemId);
    lastPick = SystemUtil::currentTimeMillis();
    me->focusItem.reset();
}

// The numbers are the action ids of perform and have to match its cases. Entries 1 and 3 show the
// same switch, told apart by listMode, so at most one of them reads as on.
void SpecialMapCollector::showMenu() {
    const std::shared_ptr<SpecialMapCollector> self = getInstance();
    std::vector<std::pair<std::string, int32_t>> entries = {
        {T::COLLECT_ANY_TEMPLATE + T::stateWord(collectorOn && listMode == 0), 1},
        {T::COLLECT_ANY_ITEM + T::stateWord(anyItem), 2},
        {T::COLLECT_LISTED + T::stateWord(collectorOn && listMode == 1), 3},
        {T::COLLECT_JUMP + T::stateWord(jumpToItems), 4},
        {T::COLLECT_RANGE + std::to_string(searchRange) + T::COLLECT_RANGE_END, 5},
        {T::COLLECT_SHOW_LIST, 6},
        {T::COLLECT_CLEAR_LIST, 7},
        {T::COLLECT_ADD_ID, 8},
    };
    // The ninth entry exists just while an item is focused, as its caption names that item.
    if (const MapItemPtr focus = Character::myCharacter()->focusItem) {
        entries.emplace_back(T::COLLECT_ADD_FOCUS + templateNameOf(focus) + T::COLLECT_ADD_FOCUS_ID +
                                 std::to_string(templateIdOf(focus)) + T::COLLECT_ADD_FOCUS_END,
                             9);
    }
    ObjectVector<CommandPtr> commands;
    for (const auto& [caption, action] : entries) {
        commands.addElement(std::make_shared<Command>(caption, self, action, nullptr));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

void SpecialMapCollector::perform(int32_t actionId, const ObjectPtr&) {
    switch (actionId) {
        case 1:
            // Cases 1 and 3 flip the same collectorOn and differ in the listMode they leave
            // behind.
            listMode = 0;
            collectorOn = !collectorOn;
            say(T::COLLECTOR_SWITCHED + OnOffText::Status(collectorOn));
            break;
        case 2:
            anyItem = !anyItem;
            say(T::ANY_ITEM_SWITCHED + OnOffText::Status(anyItem));
            break;
        case 3:
            collectorOn = !collectorOn;
            listMode = 1;
            say(T::COLLECTOR_SWITCHED + OnOffText::Status(collectorOn));
            break;
        case 4:
            jumpToItems = !jumpToItems;
            say(T::JUMP_SWITCHED + OnOffText::Status(jumpToItems));
            break;
        // The number arrives later in onChatInput, which recognises the dialog by its title.
        case 5: FeatureDialog::open(shared_from_this(), rangeDialog); break;
        case 6: {
            if (collectIds.empty()) {
                say(T::LIST_EMPTY);
                break;
            }
            std::string text = T::LIST_SHOWN;
            for (const int32_t id : collectIds) text += std::to_string(id) + T::LIST_SEPARATOR;
            say(text);
            break;
        }
        case 7:
            collectIds.clear();
            say(T::LIST_CLEARED);
            break;
        case 8: FeatureDialog::open(shared_from_this(), addIdDialog); break;
        case 9:
            // The focus is read afresh, because the item may have gone while the menu was open;
            // then nothing is added. An id may be listed twice, which changes nothing for accepts.
            if (const MapItemPtr focus = Character::myCharacter()->focusItem) {
                collectIds.push_back(templateIdOf(focus));
                say(T::FOCUS_ADDED + templateNameOf(focus) + T::FOCUS_ADDED_ID + std::to_string(templateIdOf(focus)) +
                    T::FOCUS_ADDED_END);
            }
            break;
        default: break;
    }
}

// Serves both number dialogs, so their titles must differ. An empty answer closes the dialog and
// changes nothing.
void SpecialMapCollector::onChatInput(const std::string& text, const std::string&) {
    if (FeatureDialog::emptyAnswer(text)) {
        FeatureDialog::reset();
        return;
    }
    const std::string title = FeatureDialog::boxTitle();
    // A box with another title is left as it is, without a reset.
    if (title != rangeDialog.title && title != addIdDialog.title) return;
    const std::optional<int32_t> n = FeatureDialog::number(text);
    // A text that is no number brings a message and leaves range and list unchanged; the dialog is
    // still reset below.
    if (!n) {
        say(T::COLLECT_BAD_NUMBER);
    } else if (title == rangeDialog.title) {
        searchRange = *n;
        say(T::RANGE_SET + std::to_string(*n));
    } else {
        collectIds.push_back(*n);
        say(T::ID_ADDED + std::to_string(*n));
    }
    FeatureDialog::reset();
}

// Hands the cancel on to the game screen, if there is one; the collector's settings stay as they
// are.
void SpecialMapCollector::onChatCancel() {
    if (GameScreen::instance) GameScreen::instance->onChatCancel();
}

}  // namespace rpg

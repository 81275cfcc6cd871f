/*
 * Turns menu actions on items into timed uses, shop orders and wear lists. perform passes an order
 * to a dialog by way of pendingItem, and onChatInput uses the dialog's title to tell which
 * question was answered, then adds the order to timedItems or starts a buy or sell routine. Update
 * works through timedItems one use at a time, while startWearRun hands a wear list to a routine.
 * The state is static and has no locks, so calls belong on the main thread, where the routines run
 * too.
 */
#include "assist/AutoItemTrade.h"

#include <algorithm>
#include <utility>

#include "store/SystemUtil.h"
#include "assist/FeatureDialog.h"
#include "assist/WorkerLoopTexts.h"
#include "core/StaticReset.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/ChatInputBox.h"

namespace rpg {

using T = WorkerLoopTexts;

std::vector<AutoItemTrade::ItemPtr> AutoItemTrade::timedItems;
AutoItemTrade::ItemPtr AutoItemTrade::pendingItem;
std::vector<std::string> AutoItemTrade::wearListA, AutoItemTrade::wearListB;
bool AutoItemTrade::wearRunBusy = false;
std::shared_ptr<AutoItemTrade> AutoItemTrade::instance;

namespace {
StaticReset autoItemTradeReset(StartupRank::Assist, &AutoItemTrade::resetStatics);

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

constexpr FeatureDialog::Texts intervalDialog{T::INTERVAL_TITLE, T::INTERVAL_HINT};
constexpr FeatureDialog::Texts sellCountDialog{T::SELL_COUNT_TITLE, T::COUNT_HINT};
constexpr FeatureDialog::Texts buyCountDialog{T::BUY_COUNT_TITLE, T::COUNT_HINT};

// Null for any list number but 0 and 1. perform dereferences the result directly because it passes
// just these two; callers with a number from outside must test it.
std::vector<std::string>* wearList(int32_t list) {
    if (list == 0) return &AutoItemTrade::wearListA;
    if (list == 1) return &AutoItemTrade::wearListB;
    return nullptr;
}

// The count dialogs' answer: a number of 1 or more, else the matching message and none.
std::optional<int32_t> orderCount(const std::string& text) {
    const std::optional<int32_t> n = FeatureDialog::number(text);
    if (!n) {
        say(T::TRADE_BAD_NUMBER);
        return std::nullopt;
    }
    if (*n < 1) {
        say(T::TRADE_BAD_COUNT);
        return std::nullopt;
    }
    return n;
}

}  // namespace

AutoItemTrade::Item::Item(int32_t id, std::string name, int32_t INDEX)
    : templateId(id), name(std::move(name)), useSlot(INDEX) {}

// The values are stored by position, whatever the parameter names suggest: the second is the sell
// slot, cut to 16 bits, the third the buy flag and the fourth the sell flag, both cut to 8 bits.
AutoItemTrade::Item::Item(int32_t id, int32_t isGold, int32_t index, int32_t isSell)
    : templateId(id), sellSlot(int16_t(isGold)), buyFlag(int8_t(index)), sellFlag(int8_t(isSell)) {}

std::shared_ptr<AutoItemTrade> AutoItemTrade::getInstance() {
    if (!instance) instance = std::make_shared<AutoItemTrade>();
    return instance;
}

// A routine that is already running holds its own shared pointers to its order and to the
// instance, so clearing them here does not destroy them under it.
void AutoItemTrade::resetStatics() {
    timedItems.clear();
    pendingItem.reset();
    wearListA.clear();
    wearListB.clear();
    wearRunBusy = false;
    instance.reset();
}

bool AutoItemTrade::hasTimedItem(int32_t templateId) {
    return std::any_of(timedItems.begin(), timedItems.end(),
                       [&](const ItemPtr& entry) { return entry && entry->templateId == templateId; });
}

std::string AutoItemTrade::wearText(const rpg::Item& item) {
    return item.itemTemplate ? item.itemTemplate->description : std::string();
}

bool AutoItemTrade::onWearList(int32_t list, const rpg::Item& item) {
    const std::vector<std::string>* texts = wearList(list);
    return texts && std::find(texts->begin(), texts->end(), wearText(item)) != texts->end();
}

// A parameter that is null or of another type fails the cast, and the action does nothing. Plain
// Item is the order class nested in this one; rpg::Item is the model's bag item.
void AutoItemTrade::perform(int32_t actionId, const ObjectPtr& param) {
    switch (actionId) {
        case ACTION_ASK_INTERVAL:
            if (const ItemPtr item = std::dynamic_pointer_cast<Item>(param)) askInterval(item);
            break;
        case ACTION_REMOVE_TIMED:
            if (const auto id = std::dynamic_pointer_cast<BoxedInt>(param)) {
                // Takes out the first match only. onChatInput adds entries without looking for
                // duplicates, so a template added twice keeps its second entry.
                const auto it = std::find_if(timedItems.begin(), timedItems.end(),
                                             [&](const ItemPtr& entry) { return entry && entry->templateId == id->value; });
                if (it != timedItems.end()) timedItems.erase(it);
            }
            break;
        case ACTION_ASK_COUNT:
            if (const ItemPtr item = std::dynamic_pointer_cast<Item>(param)) askCount(item);
            break;
        case ACTION_WEAR_A_ADD:
        case ACTION_WEAR_B_ADD:
            if (const auto item = std::dynamic_pointer_cast<rpg::Item>(param)) {
                wearList(actionId == ACTION_WEAR_A_ADD ? 0 : 1)->push_back(wearText(*item));
            }
            break;
        case ACTION_WEAR_A_REMOVE:
        case ACTION_WEAR_B_REMOVE:
            if (const auto item = std::dynamic_pointer_cast<rpg::Item>(param)) {
                std::vector<std::string>& texts = *wearList(actionId == ACTION_WEAR_A_REMOVE ? 0 : 1);
                // The lists hold description texts, so removal goes by text, not by item object.
                // One removal takes away one copy of a text that was added twice.
                const auto it = std::find(texts.begin(), texts.end(), wearText(*item));
                if (it != texts.end()) texts.erase(it);
            }
            break;
        default:
            break;
    }
}

void AutoItemTrade::askInterval(const ItemPtr& item) {
    // The dialog gives back only text, so the order waits here for onChatInput. There is one place
    // for it: a later question replaces the order of an earlier one.
    pendingItem = item;
    SidePanel::mainPanel()->isShown = false;
    FeatureDialog::open(getInstance(), intervalDialog);
}

void AutoItemTrade::askCount(const ItemPtr& item) {
    pendingItem = item;
    SidePanel::mainPanel()->isShown = false;
    // The dialog chosen here also decides what happens later, since onChatInput starts a sale or a
    // purchase according to its title.
    FeatureDialog::open(getInstance(), item->sellFlag != 0 ? sellCountDialog : buyCountDialog);
}

void AutoItemTrade::onChatInput(const std::string& text, const std::string&) {
    if (FeatureDialog::emptyAnswer(text)) {
        FeatureDialog::reset();
        return;
    }
    // Read before the reset at the end, while the box still belongs to the answered dialog.
    const std::string title = FeatureDialog::boxTitle();
    const ItemPtr item = pendingItem;
    if (title == intervalDialog.title) {
        if (const std::optional<int32_t> n = FeatureDialog::number(text); n && item) {
            item->interval = *n;
            say(T::TIMED_USE_SET + item->name + T::TIMED_USE_EVERY + std::to_string(*n) + T::TIMED_USE_SECONDS);
            // A new order has lastUse 0, so its first use is due right away instead of after one
            // interval.
            timedItems.push_back(item);
        } else {
            say(T::TRADE_BAD_NUMBER);
        }
    } else if (title == buyCountDialog.title) {
        ChatInputBox::getInstance()->setInputMode(0);
        // A count below 1 would ask the server for nothing or for a negative buy.
        if (const std::optional<int32_t> n = orderCount(text); n && item) {
            item->count = *n;
            RoutineRunner::start(sendBuyOrder(item));
        }
    } else if (title == sellCountDialog.title) {
        if (const std::optional<int32_t> n = orderCount(text); n && item) {
            // The count must be set before the start: the routine shares this order object, loops
            // while the count is above 0 and lowers it after each item.
            item->count = *n;
            RoutineRunner::start(sellRepeatedly(item));
        }
    } else {
        // An unknown title belongs to none of these dialogs, so the box is left as it is.
        return;
    }
    FeatureDialog::reset();
}

void AutoItemTrade::Update() {
    if (timedItems.empty()) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    for (const ItemPtr& entry : timedItems) {
        // Interval 5 is due once more than 5000 ms have passed. The product is taken in 64 bits
        // because an interval of 3000000 seconds would overflow 32 bits as milliseconds.
        if (!entry || int64_t(entry->interval) * 1000 >= now - entry->lastUse) continue;
        entry->lastUse = now;
        RequestService::getInstance().useItem(0, 1, entry->useSlot, -1);
        // One use per call: with two entries due, the earlier in the list goes now and the other
        // waits for a later tick.
        return;
    }
}

void AutoItemTrade::startWearRun(int32_t list) {
    const std::vector<std::string>* texts = wearList(list);
    if (!texts) return;
    // Tested and set in one step: a second start before the run's first wait is refused.
    if (wearRunBusy) {
        say(T::WEAR_RUN_BUSY);
        return;
    }
    wearRunBusy = true;
    // The routine receives its own copy of the list, so menu actions may change the original
    // during its waits. The routine also clears wearRunBusy when it ends; nothing in this method
    // does.
    RoutineRunner::start(wearListed(*texts));
}

}  // namespace rpg

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Routine.h"
#include "core/Object.h"
#include "ui/ActionListener.h"
#include "ui/ChatListener.h"

namespace rpg {

class Item;

// Item orders the player gives from the side panel's item menus: a bag item used again and
// again at a chosen interval (in the assist tick), a shop item bought in one order, a bag
// stack sold item by item, and every bag item whose description is on one of two wear lists
// put on. The buy, sell and wear runs are routines on the main thread, paced by their waits.
class AutoItemTrade : public ActionListener, public ChatListener {
public:
    // One order: a timed use or a shop order (not the model's item).
    class Item : public Object {
    public:
        // A timed-use entry: the template, its name and the bag slot used.
        Item(int32_t id, std::string name, int32_t INDEX);
        // A shop order: the template, the slot the sell run works on, the buy flag (sent with
        // its lowest bit flipped as the price kind) and whether the count starts a sale.
        Item(int32_t id, int32_t isGold, int32_t index, int32_t isSell);

        int32_t templateId = 0;
        std::string name;
        // Items still to sell, or the count to buy.
        int32_t count = 0;
        int16_t sellSlot = 0;
        int8_t buyFlag = 0;
        int8_t sellFlag = 0;
        // Seconds between two timed uses.
        int32_t interval = 0;
        // Milliseconds since 1970 of the last timed use.
        int64_t lastUse = 0;
        int32_t useSlot = 0;
    };
    using ItemPtr = std::shared_ptr<Item>;

    static constexpr int32_t ACTION_ASK_INTERVAL = 1;
    static constexpr int32_t ACTION_REMOVE_TIMED = 2;
    static constexpr int32_t ACTION_ASK_COUNT = 3;
    static constexpr int32_t ACTION_WEAR_A_ADD = 4;
    static constexpr int32_t ACTION_WEAR_B_ADD = 5;
    static constexpr int32_t ACTION_WEAR_A_REMOVE = 6;
    static constexpr int32_t ACTION_WEAR_B_REMOVE = 7;
    // The template whose bag menu has no timed-use entry.
    static constexpr int32_t NO_TIMED_USE_TEMPLATE = 457;
    // The sell run stops once the own gold is above this.
    static constexpr int64_t SELL_GOLD_LIMIT = 1963100000;
    static constexpr int32_t SELL_SLOT_OFFSET = 3;
    static constexpr int64_t SELL_START_MS = 100;
    static constexpr int64_t SELL_STEP_MS = 100;
    static constexpr int64_t SELL_PAUSE_MS = 1000;
    static constexpr int64_t WEAR_STEP_MS = 100;
    // The item move that puts a bag item on.
    static constexpr int32_t MOVE_BAG_TO_BODY = 4;

    static std::vector<ItemPtr> timedItems;
    static ItemPtr pendingItem;
    static std::vector<std::string> wearListA, wearListB;
    static bool wearRunBusy;

    static std::shared_ptr<AutoItemTrade> getInstance();
    static bool hasTimedItem(int32_t templateId);
    // The description text the wear lists hold for a model item; empty without a template.
    static std::string wearText(const rpg::Item& item);
    static bool onWearList(int32_t list, const rpg::Item& item);

    void perform(int32_t actionId, const ObjectPtr& param) override;
    void onChatInput(const std::string& text, const std::string& title) override;
    void onChatCancel() override {}

    // The timed use, once a tick: at most one entry.
    static void Update();
    // Puts on every bag item listed in wear list 0 (A) or 1 (B); refused while a run goes.
    static void startWearRun(int32_t list);

    static void askInterval(const ItemPtr& item);
    static void askCount(const ItemPtr& item);
    static Routine sendBuyOrder(ItemPtr item);
    static Routine sellRepeatedly(ItemPtr item);
    static Routine wearListed(std::vector<std::string> list);

    static void resetStatics();

private:
    static std::shared_ptr<AutoItemTrade> instance;
};

}  // namespace rpg

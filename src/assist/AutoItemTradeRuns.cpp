// The item trade's runs: routines on the main thread, paced by their waits. (The fuzz
// build compiles this file without coverage, which its coroutines cannot have.)
#include <algorithm>
#include <string>
#include <vector>

#include "assist/AutoItemTrade.h"
#include "assist/WorkerLoopTexts.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "requests/RequestService.h"

namespace rpg {

using T = WorkerLoopTexts;

namespace {
void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// Clears the wear run's busy mark however the run ends: done, failed or dropped.
struct WearRunMark {
    WearRunMark() = default;
    WearRunMark(const WearRunMark&) = delete;
    WearRunMark& operator=(const WearRunMark&) = delete;
    ~WearRunMark() { AutoItemTrade::wearRunBusy = false; }
};
}  // namespace

Routine AutoItemTrade::sendBuyOrder(ItemPtr item) {
    auto self = getInstance();
    // The price kind is the buy flag with its lowest bit flipped.
    RequestService::getInstance().sendBuyOrder(item->buyFlag ^ 1, item->templateId, item->count);
    item->count = 0;
    co_return;
}

Routine AutoItemTrade::sellRepeatedly(ItemPtr item) {
    auto self = getInstance();
    co_await waitMs(SELL_START_MS);
    const int16_t s = item->sellSlot;
    while (item->count > 0) {
        const std::vector<std::shared_ptr<rpg::Item>>& bag = Character::myCharacter()->bag;
        const std::shared_ptr<rpg::Item> inSlot = s >= 0 && size_t(s) < bag.size() ? bag[size_t(s)] : nullptr;
        if (!inSlot || !inSlot->itemTemplate || int16_t(inSlot->itemTemplate->templateId) != int16_t(item->templateId)) {
            say(T::SELL_SLOT_CHANGED);
            co_return;
        }
        RequestService::getInstance().sendSellStep(0, 1, s + SELL_SLOT_OFFSET);
        co_await waitMs(SELL_STEP_MS);
        RequestService::getInstance().sendSellStep(1, 1, s);
        co_await waitMs(SELL_PAUSE_MS);
        --item->count;
        if (Character::myCharacter()->gold > SELL_GOLD_LIMIT) break;
    }
    say(T::SELL_FINISHED);
}

Routine AutoItemTrade::wearListed(std::vector<std::string> list) {
    auto self = getInstance();
    const WearRunMark mark;
    wearRunBusy = true;
    for (int32_t slot = int32_t(Character::myCharacter()->bag.size()) - 1; slot >= 0; --slot) {
        // The bag may have changed during the last wait.
        const std::vector<std::shared_ptr<rpg::Item>>& bag = Character::myCharacter()->bag;
        if (size_t(slot) >= bag.size() || !bag[size_t(slot)]) continue;
        if (std::find(list.begin(), list.end(), wearText(*bag[size_t(slot)])) == list.end()) continue;
        RequestService::getInstance().sendItemAction(MOVE_BAG_TO_BODY, slot);
        co_await waitMs(WEAR_STEP_MS);
    }
}

}  // namespace rpg

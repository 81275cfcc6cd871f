/*
 * Uses bag items without the player's hand, in three independent steps run by Update: a stamina
 * refill, the upkeep of chosen buffs and uses repeated at an interval. The steps find their work
 * in the static lists and the player's bag, and send it through RequestService, by bag slot for
 * the first two and by template id for the third. toggleBuff edits the list that the buff step
 * walks, and bagItemCount is a separate lookup that sends nothing.
 */
#include "assist/AutoUseItems.h"

#include <algorithm>
#include <sstream>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "assist/ItemAutomationTexts.h"
#include <exception>
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/TimedEffectIcon.h"

namespace rpg {

std::vector<BuffIconEntry> AutoUseItems::buffList;
bool AutoUseItems::buffUpkeepOn = true;
int64_t AutoUseItems::lastBuffUse = 0;
std::vector<TimedUseEntry> AutoUseItems::timedUses;

namespace {
StaticReset useItemsReset(StartupRank::Assist, &AutoUseItems::resetStatics);

// Slot 255 names an item by its template: a bag slot that high is never sent.
constexpr size_t MAX_SENT_SLOT = 254;

void useSlot(size_t slot) { RequestService::getInstance().useItem(0, 1, int32_t(slot), -1); }

// An empty slot or an item without a template gives -1, so the bag scans need no null checks of
// their own.
int32_t templateIdOf(const ItemPtr& item) { return item && item->itemTemplate ? item->itemTemplate->templateId : -1; }

int32_t iconOf(const ItemPtr& item) { return item && item->itemTemplate ? item->itemTemplate->iconId : -1; }

// The count written as the third space-separated word of the first option's text; 0 when the
// item has no option or the text has fewer than three words or no number there.
int32_t optionCount(const Item& item) {
    if (!item.options || item.options->empty() || !item.options->front()) return 0;
    std::istringstream words(item.options->front()->getText());
    std::string word;
    // Reads up to the third word and keeps that one: "Charges left: 25" gives 25.
    for (int i = 0; i < 3; ++i) {
        if (!(words >> word)) return 0;
    }
    return tryParseInt(word).value_or(0);
}
}  // namespace

// The values match the definitions above; a changed default has to be changed in both places.
void AutoUseItems::resetStatics() {
    buffList.clear();
    buffUpkeepOn = true;
    lastBuffUse = 0;
    timedUses.clear();
}

void AutoUseItems::Update() {
    try {
        // The stamina and buff steps have a guard each, so an exception in the first is logged and
        // the second still runs in the same call.
        staminaStep();
    } catch (const std::exception& fault) {
        Log::error(std::string("stamina item: ") + fault.what());
    }
    try {
        buffStep();
    } catch (const std::exception& fault) {
        Log::error(std::string("buff upkeep: ") + fault.what());
    }
    timedStep();
}

void AutoUseItems::staminaStep() {
    const CharacterPtr me = Character::myCharacter();
    if (me->stamina > 5 || GameCanvas::tickCount % 100 != 0) return;
    // The whole bag is searched for the first id before the second is tried, so a STAMINA_ITEM in
    // the last slot wins over a STAMINA_ITEM_SMALL in the first. One item is used per pass.
    for (const int32_t wanted : {STAMINA_ITEM, STAMINA_ITEM_SMALL}) {
        for (size_t slot = 0; slot < me->bag.size() && slot <= MAX_SENT_SLOT; ++slot) {
            if (templateIdOf(me->bag[slot]) == wanted) {
                useSlot(slot);
                return;
            }
        }
    }
}

void AutoUseItems::buffStep() {
    if (!buffUpkeepOn || GameCanvas::tickCount % 5 != 0) return;
    const CharacterPtr me = Character::myCharacter();
    for (const BuffIconEntry& entry : buffList) {
        // An effect still showing its icon needs no renewal. The icon id is the only link between
        // effect, list entry and bag item.
        if (TimedEffectIcon::hasIcon(entry.iconID)) continue;
        for (size_t slot = 0; slot < me->bag.size() && slot <= MAX_SENT_SLOT; ++slot) {
            if (iconOf(me->bag[slot]) != entry.iconID) continue;
            const int64_t now = SystemUtil::currentTimeMillis();
            // The gap is shared by the whole list, not kept per entry: with two buffs missing, the
            // second waits more than 10 seconds after the first. It also stops this loop from
            // using a second matching slot right after the first.
            if (now - lastBuffUse > 10000) {
                useSlot(slot);
                lastBuffUse = now;
            }
        }
    }
}

void AutoUseItems::timedStep() {
    const int64_t now = SystemUtil::currentTimeMillis();
    for (TimedUseEntry& entry : timedUses) {
        // The interval is widened before the multiplication, since in 32 bits it would overflow
        // above 2147483 seconds. The comparison is strict: 60 seconds fall due at 60001 ms, and a
        // lastUse of 0 is due at once.
        if (int64_t(entry.intervalSeconds) * 1000 < now - entry.lastUse) {
            entry.lastUse = now;
            RequestService::getInstance().useItem(0, 1, 255, entry.templateId);
            // One use per call; other due entries wait for a later call, earlier ones in the list
            // going first.
            return;
        }
    }
}

void AutoUseItems::toggleBuff(const ItemPtr& item) {
    if (!item || !item->itemTemplate) return;
    using T = ItemAutomationTexts;
    const int32_t icon = item->itemTemplate->iconId;
    const std::string& name = item->itemTemplate->name;
    // Entries are matched by icon, so an item that shares its icon with a listed one takes that
    // entry out.
    const auto held = std::find_if(buffList.begin(), buffList.end(),
                                   [icon](const BuffIconEntry& e) { return e.iconID == icon; });
    // A toggle: an icon the list holds comes out and stays out.
    if (held != buffList.end()) {
        buffList.erase(held);
        InfoPanel::getInstance()->showMessage(T::BUFF_REMOVED + name + T::BUFF_REMOVED_END, 0);
        return;
    }
    buffList.push_back({icon, name});
    InfoPanel::getInstance()->showMessage(T::BUFF_ADDED + name + T::BUFF_ADDED_END, 0);
}

int32_t AutoUseItems::bagItemCount(int32_t key, const std::string& mode) {
    using T = ItemAutomationTexts;
    const bool byOption = key == COUNTED_BY_OPTION_1 || key == COUNTED_BY_OPTION_2;
    const bool templateMode = mode == T::TEMPLATE_MODE;
    // An unknown mode, or icon mode with one of the two option-counted ids, gives 0 without a look
    // at the bag.
    if (!templateMode && (mode != T::ICON_MODE || byOption)) return 0;
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (!item || (templateMode ? templateIdOf(item) : iconOf(item)) != key) continue;
        // The first match decides and stacks are not added up: stacks of 30 and 12 give 30.
        return templateMode && byOption ? optionCount(*item) : item->quantity;
    }
    return 0;
}

}  // namespace rpg

#pragma once

#include <cstdint>
#include <string>

#include "core/ObjectVector.h"
#include "model/Fwd.h"

namespace rpg {

// An item the buff upkeep keeps active: the icon its template and its effect share.
struct BuffIconEntry {
    int32_t iconID = 0;
    std::string name;
};

// An item used by its template every `intervalSeconds`.
struct TimedUseEntry {
    int32_t templateId = 0;
    int32_t intervalSeconds = 0;
    int64_t lastUse = 0;
};

// Keeps buff items up, uses the stamina item and the timed uses.
class AutoUseItems {
public:
    static constexpr int32_t STAMINA_ITEM = 212, STAMINA_ITEM_SMALL = 211;
    // Counted through their first option's text instead of their quantity.
    static constexpr int32_t COUNTED_BY_OPTION_1 = 590, COUNTED_BY_OPTION_2 = 933;

    static std::vector<BuffIconEntry> buffList;
    static bool buffUpkeepOn;
    static int64_t lastBuffUse;
    static std::vector<TimedUseEntry> timedUses;

    static void Update();
    // Adds the item's icon to the buff list, or takes it out when the list holds it.
    static void toggleBuff(const ItemPtr& item);
    // The first bag item's count by template id or by icon id (`mode` one of the two mode
    // texts); 0 when none matches.
    static int32_t bagItemCount(int32_t key, const std::string& mode);
    static void resetStatics();

private:
    static void staminaStep();
    static void buffStep();
    static void timedStep();
};

}  // namespace rpg

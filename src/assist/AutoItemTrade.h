#pragma once

#include <cstdint>

namespace rpg {

// Buys, sells and wears items by the player's lists.
// TODO(assist-workers-menus): the trade runs and their inputs.
class AutoItemTrade {
public:
    // TODO(assist-workers-menus): the per-tick timed uses.
    static void Update();
    // TODO(assist-workers-menus): puts on every item of wear list 0 or 1 that the bag holds.
    static void startWearRun(int32_t list);
};

}  // namespace rpg

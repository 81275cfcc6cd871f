#pragma once

namespace rpg {

// Buys, sells and wears items by the player's lists.
// TODO(assist-workers-menus): the trade runs and their inputs.
class AutoItemTrade {
public:
    // TODO(assist-workers-menus): the per-tick timed uses.
    static void Update();
};

}  // namespace rpg

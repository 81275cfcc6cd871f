#pragma once

namespace rpg {

// Picks up the items of the special maps.
// TODO(item-automation): the collector itself and its menu.
class SpecialMapCollector {
public:
    static bool collectorOn;
    // TODO(item-automation): the per-tick collection.
    static void Update();
    // TODO(item-automation): the collector's menu.
    static void showMenu();
    static void resetStatics();
};

}  // namespace rpg

#pragma once

namespace rpg {

// Uses recovery items and potions by the player's rules.
// TODO(item-automation): the recovery itself, its settings and its menu.
class AutoRecovery {
public:
    // TODO(item-automation): the per-tick recovery check.
    static void Update();
    // TODO(item-automation): the recovery settings menu.
    static void showSettingsMenu();
};

}  // namespace rpg

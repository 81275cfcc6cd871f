#pragma once

namespace rpg {

// Keeps the own character training at a chosen spot.
// TODO(auto-train): the keeper itself, its menu and its tick.
class TrainingSpotKeeper {
public:
    // The first switch: the keeper started the training and drives the attack step.
    static bool keeperActive;
    // The second switch: revive, low-MP return and return to the spot.
    static bool guardOn;
    // TODO(auto-train): the keeper's menu.
    static void showMenu();
    // TODO(auto-train): the keeper's per-tick step.
    static void Update();
    static void resetStatics();
};

}  // namespace rpg

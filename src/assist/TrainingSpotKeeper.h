#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/ChatListener.h"

namespace rpg {

// Starts the automatic training on chosen monsters of the current map from one menu, and
// guards it: asks to be revived after death, goes home when MP runs low and comes back to
// the training spot (map, zone and, when held, position).
class TrainingSpotKeeper : public ActionListener, public ChatListener {
public:
    static constexpr int32_t ACTION_TEMPLATE = 1;
    static constexpr int32_t ACTION_ALL = 2;
    static constexpr int32_t ACTION_CHOSEN = 3;
    static constexpr int32_t ACTION_FLAG = 4;
    static constexpr int32_t ACTION_STOP = 6;
    static constexpr int32_t ACTION_ADD_FOCUS = 7;
    static constexpr int32_t ACTION_STOP_FIGHT = 8;
    static constexpr int32_t ACTION_JUMPS = 12;
    // Home maps: 21 + the own race.
    static constexpr int32_t HOME_MAP_BASE = 21;

    // The first switch: the keeper started the training and drives the attack step.
    static bool keeperActive;
    // The second switch: revive, low-MP return and return to the spot.
    static bool guardOn;
    static bool menuFlag;
    static std::vector<int32_t> targetIds;
    // The spot training started at; nothing to return to until `spotSet`.
    static bool spotSet;
    static int32_t spotMap;
    static int32_t spotZone;
    static bool holdPosition;
    static int32_t spotX, spotY;
    static int32_t lowMpPercent;

    static std::shared_ptr<TrainingSpotKeeper> getInstance();
    static void showMenu();
    static void Update();
    static void activate();
    // The low-MP dialog; nothing in the game opens it.
    static void openLowMpDialog();

    void perform(int32_t actionId, const ObjectPtr& param) override;
    void onChatInput(const std::string& text, const std::string& title) override;
    void onChatCancel() override {}

    static void resetStatics();

private:
    static std::shared_ptr<TrainingSpotKeeper> instance;
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Screen.h"
#include "screens/CatchGameTarget.h"

namespace rpg {

// The timed catching mini-game played over the living world: the server starts a turn
// with a few targets, the player hooks them, the server answers with what was caught.
class CatchGameScreen : public Screen {
public:
    static constexpr int32_t PATH_STEP = 25;
    // Where the own character stands for a turn.
    static constexpr int32_t SPOT_X = 470;
    static constexpr int32_t SPOT_Y = 408;
    static constexpr int8_t WAITING = 0;
    static constexpr int8_t REELING = 3;

    static std::shared_ptr<CatchGameScreen> instance;
    static std::shared_ptr<CatchGameScreen> getInstance();

    std::vector<CatchGameTarget> targets;
    int8_t state = WAITING;
    int8_t currencyKind = 0;
    int32_t hookPrice = 0;
    int32_t extraCost = 0;
    int16_t baitItemId = 0;
    int32_t baitCount = 0;
    int32_t dropLineY = 0;
    int64_t activeAt = 0;
    bool showPullAnimation = false;
    bool pullSent = false;
    int32_t pressedButton = -1;
    int32_t rodFrame = 0, resultBoxSpeed = 0, pullStep = 0, rodStep = 0;
    int32_t resultBoxY = -40;
    std::vector<int16_t> caughtItemIds;

    // A new turn with these targets; an empty list does nothing.
    void startTurn(const std::vector<int16_t>& iconIds, int8_t kind, int32_t price, int16_t baitId);
    // The server's answer: the small images of what was caught.
    void showCatch(const std::vector<int16_t>& itemIds);
    // The bait the own bag holds: the quantity of the first item of the bait's template.
    void countBait();
    void switchToMe() override;

    static void resetStatics();
};

}  // namespace rpg

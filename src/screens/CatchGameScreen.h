#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Routine.h"
#include "fx/Fwd.h"
#include "gfx/Fwd.h"
#include "ui/Screen.h"
#include "screens/CatchGameTarget.h"
#include "screens/ScreensAssets.h"

namespace rpg {

// The timed catching mini-game played over the living world: the server starts a turn
// with a few targets, the player hooks them, the server answers with what was caught.
class CatchGameScreen : public Screen {
public:
    static constexpr int32_t PATH_STEP = 25;
    static constexpr int32_t PATH_POINTS = 175;
    // Where the own character stands for a turn.
    static constexpr int32_t SPOT_X = 470;
    static constexpr int32_t SPOT_Y = 408;
    static constexpr int32_t UNSET = -999;
    static constexpr int8_t WAITING = 0;
    static constexpr int8_t AIMING = 1;
    static constexpr int8_t PULLING = 2;
    static constexpr int8_t REELING = 3;
    static constexpr int8_t COLLECTING = 4;
    static constexpr int8_t RESULT = 5;
    // The request's action byte of the pull.
    static constexpr int32_t PULL_ACTION = 2;
    static constexpr int32_t BUTTON_PULL = 0;
    static constexpr int32_t BUTTON_LEAVE = 1;
    static constexpr int32_t BUTTON_AUTO = 2;
    static constexpr int32_t BUTTON_SIZE = 36;
    static constexpr int32_t RESULT_BOX_WIDTH = 230;
    static constexpr int32_t RESULT_BOX_HEIGHT = 40;
    // The effect at a hooked target, the skill paint of the pull, the buttons' small images.
    static constexpr int32_t HOOK_EFFECT = 19;
    static constexpr int32_t PULL_SKILL_PAINT = 13;
    static constexpr int32_t PULL_ICON = ScreensAssets::CATCH_PULL_ICON;
    static constexpr int32_t AUTO_ICON = ScreensAssets::CATCH_AUTO_ICON;
    // The most targets the digit keys and the auto-play reach.
    static constexpr int32_t KEYED_TARGETS = 7;
    // The auto-play's pauses.
    static constexpr int32_t AUTO_TAP_PAUSE_MS = 200;
    static constexpr int32_t AUTO_PULL_DELAY_MS = 500;
    static constexpr int32_t AUTO_AFTER_PULL_MS = 1000;
    static constexpr int32_t AUTO_PASS_PAUSE_MS = 1000;
    static constexpr const char* COST_PREFIX = "x";

    static std::shared_ptr<CatchGameScreen> instance;
    static std::shared_ptr<CatchGameScreen> getInstance();
    static bool isCurrent();

    CatchGameScreen();

    std::vector<CatchGameTarget> targets;
    int8_t state = WAITING;
    int8_t currencyKind = 0;
    int32_t hookPrice = 0;
    int32_t extraCost = 0;
    int16_t baitItemId = 0;
    int32_t baitCount = 0;
    int32_t dropLineY = 0;
    int32_t pathCentreX = 0, pathCentreY = 0, pathRadius = 0;
    std::array<int32_t, PATH_POINTS> pathX{}, pathY{};
    int64_t activeAt = 0;
    int64_t pullSendAt = 0;
    bool showPullAnimation = false;
    bool pullSent = false;
    int32_t pressedButton = -1;
    int32_t rodFrame = 0, resultBoxSpeed = 0, pullStep = 0, rodStep = 0;
    int32_t resultBoxX = 0;
    int32_t resultBoxY = -40;
    std::vector<int16_t> caughtItemIds;

    static const std::array<int8_t, 21> pullFrames;
    static const std::array<int8_t, 12> rodFrames;
    static std::array<int32_t, 3> buttonX;
    static int32_t buttonY;
    static FrameImagePtr lineStrip, rodStrip;
    static ImagePtr againIcon, exitIcon, baitIcon;
    static bool autoPlay;
    static bool stopRequested;
    // The running auto-play, 0 when none.
    static RoutineRunner::Id autoPlayId;

    // A new turn with these targets; an empty list does nothing.
    void startTurn(const std::vector<int16_t>& iconIds, int8_t kind, int32_t price, int16_t baitId);
    // The server's answer: the small images of what was caught.
    void showCatch(const std::vector<int16_t>& itemIds);
    // The bait the own bag holds: the quantity of the first item of the bait's template.
    void countBait();
    void layoutPath();
    void buildPath();
    void switchToMe() override;
    void update() override;
    void paint(CanvasGraphics& g) override;
    void updateKey() override;

    void tapTarget(int32_t i);
    void pressButton(int32_t b);
    void autoPull();
    void startAutoPlay();
    void handleTaps();

    int32_t hookedCount() const;
    int32_t baitHooks() const;
    int32_t paidHooks() const { return hookedCount() - baitHooks(); }
    // The result box has slid down to its place.
    bool resultBoxArrived() const;

    static void resetStatics();

private:
    void updateTurn();
    void paintTurn(CanvasGraphics& g);
    void paintStrips(CanvasGraphics& g);
    void paintButtons(CanvasGraphics& g);
    // The pull, or the next turn once the result box is there.
    void pullOrNext();
    static Routine autoPlayLoop();
    // Ends the auto-play and clears its flags and the highlighted button.
    static void endAutoPlay();
};

}  // namespace rpg

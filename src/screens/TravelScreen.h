#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Screen.h"
#include "gfx/Fwd.h"

namespace rpg {

// The full screen shown while the own character travels between places: a vehicle crosses
// the screen over moving streaks for the seconds the server gives; the player may pay to
// arrive at once. The arrival goes to the server once per trip.
class TravelScreen : public Screen, public ActionListener {
public:
    static constexpr int32_t ACTION_HURRY = 1;
    static constexpr int32_t ACTION_HURRY_YES = 2;
    static constexpr int32_t ACTION_HURRY_NO = 3;
    static constexpr const char* HURRY_CAPTION = "Hurry";
    static constexpr const char* HURRY_QUESTION = "Pay to arrive at once?";
    static constexpr const char* VEHICLE_IMAGE_0 = "travel_vehicle_0";
    static constexpr const char* VEHICLE_IMAGE_1 = "travel_vehicle_1";

    static std::shared_ptr<TravelScreen> getInstance();
    static std::shared_ptr<TravelScreen> instance;
    static ImagePtr vehicleImage0, vehicleImage1;

    TravelScreen();

    int8_t kind = 0;
    int16_t totalSeconds = 0;
    int16_t elapsedSeconds = 0;
    int64_t lastSecondTime = 0;
    int64_t now = 0;
    int32_t streakSpeed = 5;
    int32_t streakCount = 20;
    std::vector<int32_t> backX, backY, frontX, frontY;
    int32_t vehicleEase = 0;
    int32_t vehicleOffset = 0;
    bool hurry = false;
    bool arrivalSent = false;

    // The server's opening of a trip: its kind and length, then the switch.
    void open(int8_t tripKind, int16_t seconds);
    void switchToMe() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;
    void update() override;
    void paint(CanvasGraphics& g) override;

    static void resetStatics();
};

}  // namespace rpg

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;
class TransportCapsule;
using TransportCapsulePtr = std::shared_ptr<TransportCapsule>;

// The vehicle that brings a character down onto the map from the sky or carries one away:
// small vehicles (kinds 0-2) ease into place, the capsule (3 and above) falls, lands with
// dust and a shake, opens its door and rises out of view again.
class TransportCapsule : public Object {
public:
    static constexpr int32_t MODE_DEPARTURE = 0;
    static constexpr int32_t MODE_ARRIVAL = 1;
    static constexpr int32_t GROUND_FLAG = 2;
    static constexpr int32_t GROUND_SEARCH_STEPS = 100;
    static constexpr int32_t GROUND_SEARCH_STEP = 12;
    static constexpr int32_t SMALL_REST_TICKS = 11;
    static constexpr int32_t CAPSULE_REST_TICKS = 31;
    static constexpr int32_t PARKED_Y = -80;
    static constexpr int32_t PARK_TICKS = 80;
    // The safety timeout of the message hold a departing own rider sets.
    static constexpr int32_t HOLD_TIMEOUT_TICKS = 500;

    TransportCapsule(int32_t x, int32_t y, int32_t riderHead, int32_t facing, int32_t mode, bool isOwn,
                     int32_t vehicleKind);

    int32_t x = 0, y = 5;
    int32_t riderHead = 0;
    int32_t mode = MODE_ARRIVAL;
    bool isOwn = false;
    int32_t groundY = 0;
    int32_t riderId = 0;
    int32_t facing = 1;
    int32_t vehicleKind = 0;
    bool rising = false, descending = true, ownsSound = false, moving = false, riderShown = false;
    int32_t counter = 0, fallSpeed = 1, parkCounter = 0;
    bool landed = false, dustDone = false;
    // The ground search found no ground: it lands on the height it started from.
    bool noGround = false;
    // Gone: left the list.
    bool removed = false;

    bool isCapsule() const { return vehicleKind > 2; }
    // The capsule's door opens 10 ticks after landing and closes 20 ticks into the rise.
    bool doorOpen() const { return isCapsule() && !((descending && counter <= 10) || (rising && counter >= 20)); }
    void update();
    void paintBack(CanvasGraphics& g) const;
    void paintFront(CanvasGraphics& g) const;

    static std::vector<TransportCapsulePtr> capsules;
    static std::array<ImagePtr, 5> vehicleImages;
    static ImagePtr padImage;

    static void addCapsule(const TransportCapsulePtr& capsule);
    static void updateAll();
    static void paintAllBack(CanvasGraphics& g);
    static void paintAllFront(CanvasGraphics& g);
    // A tile test that reads no ground outside the map.
    static bool groundAt(int32_t px, int32_t py);
    // The vehicle kind a message byte names: 1 is the rider's stored kind.
    static int32_t kindFromByte(int32_t value, int32_t storedKind) { return value == 1 ? storedKind : value; }
    // The four ways one is made: the own character's arrival at map entry, another
    // character's arrival, and the departures of the own or another character.
    static TransportCapsulePtr arriveOwn(int32_t vehicleKind);
    static TransportCapsulePtr arriveOther(const std::shared_ptr<class Character>& c, int32_t vehicleKind);
    static TransportCapsulePtr departOwn(int32_t vehicleKind);
    static TransportCapsulePtr departOther(const std::shared_ptr<class Character>& c, int32_t vehicleKind);
    static void resetStatics();

private:
    void updateDescending();
    void updateRising();
    std::shared_ptr<class Character> rider() const;
    void followWithCamera() const;
};

}  // namespace rpg

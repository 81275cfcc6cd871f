/*
 * Runs vehicles that carry a character down to the ground or off the map, one tick at a time on a
 * small made-up map, and checks where they stop, when the door moves and what becomes of the
 * rider. The map, camera, tick counter, character list and capsule list are static state, so the
 * fixture sets up the map and view before each test. A test builds a capsule directly or through
 * the arrive and depart calls, then ticks until a state appears. The loops have a tick limit, so a
 * vehicle that never finishes fails an expectation instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/TransportCapsule.h"
#include "model/Character.h"
#include "platform/RecordingAudio.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// A 20 x 20 map of 24 px tiles whose row 10 (y 240 to 263) is ground.
class TransportCapsuleTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        TileMap::tileSize = 24;
        TileMap::mapWidth = 20;
        TileMap::mapHeight = 20;
        TileMap::pixelWidth = 480;
        TileMap::pixelHeight = 480;
        TileMap::tiles.assign(400, 0);
        TileMap::tileTypes.assign(400, 0);
        for (int32_t x = 0; x < 20; ++x) TileMap::tileTypes[size_t(10 * 20 + x)] = TransportCapsule::GROUND_FLAG;
        GameScreen::cameraX = 0;
        GameCanvas::screenWidth = 400;
        GameCanvas::tickCount = 0;
    }
    // The counter moves before the update, so capsules see the new tick number during their step.
    static void tick() {
        ++GameCanvas::tickCount;
        TransportCapsule::updateAll();
    }
    static CharacterPtr other(int32_t id) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->x = 100;
        c->y = 200;
        GameScreen::characters.addElement(c);
        return c;
    }
};

TEST_F(TransportCapsuleTest, TheGroundSearchStopsOnTheFirstGroundTileAndLandsWithoutOneAtTheRidersHeight) {
    // The last constructor argument shifts the landing height: with 0 the capsule stops at the
    // tile's top edge, 240, and with 3 it sits 4 px lower, at 244.
    EXPECT_EQ(TransportCapsule(100, 8, 0, 1, 1, false, 0).groundY, 240);
    EXPECT_EQ(TransportCapsule(100, 8, 0, 1, 1, false, 3).groundY, 244);
    // No ground within 1200 px, or a column outside the map: it comes down where the rider is.
    TileMap::tileTypes.assign(400, 0);
    for (const int32_t x : {100, -30, 600}) {
        const TransportCapsule small(x, 8, 0, 1, 1, false, 0);
        EXPECT_EQ(small.groundY, 8) << x;
        EXPECT_TRUE(small.noGround);
    }
    EXPECT_EQ(TransportCapsule(100, 8, 0, 1, 1, false, 3).groundY, 12);
    auto c = std::make_shared<TransportCapsule>(100, 60, 0, 1, 1, false, 0);
    TransportCapsule::addCapsule(c);
    for (int32_t t = 0; t < 40 && !c->rising; ++t) tick();
    EXPECT_TRUE(c->landed);
    EXPECT_TRUE(c->rising);
    EXPECT_EQ(c->y, 60);
    for (int32_t t = 0; t < 200 && !TransportCapsule::capsules.empty(); ++t) tick();
    EXPECT_TRUE(TransportCapsule::capsules.empty());
}

TEST_F(TransportCapsuleTest, ASmallVehicleEasesInAnEighthOfTheGap) {
    struct Case {
        int32_t gap, moved;
    };
    // The step is gap / 8 in integers but at least one pixel: 40 / 8 = 5, 100 / 8 = 12, and 7 / 8
    // = 0 becomes 1. Without that minimum the last seven pixels would never be covered.
    for (const Case k : {Case{7, 1}, Case{40, 5}, Case{100, 12}}) {
        TransportCapsule c(100, 8, 0, 1, 1, false, 0);
        c.y = c.groundY - k.gap;
        c.update();
        EXPECT_EQ(c.groundY - c.y, k.gap - k.moved) << k.gap;
    }
}

TEST_F(TransportCapsuleTest, OnlyACapsuleOnScreenThatFindsTheSoundFreeOwnsIt) {
    // With the camera at 0 and a view 400 px wide, x 1000 is off screen.
    EXPECT_FALSE(TransportCapsule(1000, 8, 0, 1, 1, false, 3).ownsSound);
    EXPECT_TRUE(TransportCapsule(100, 8, 0, 1, 1, false, 3).ownsSound);
    audio().loopMusic(0, 1.0f);
    EXPECT_FALSE(TransportCapsule(150, 8, 0, 1, 1, false, 3).ownsSound);
}

TEST_F(TransportCapsuleTest, TheCapsuleOpensAfterLandingClosesWhileRisingAndParksAboveTheMap) {
    auto c = std::make_shared<TransportCapsule>(100, 8, 0, 1, 1, false, 3);
    TransportCapsule::addCapsule(c);
    int32_t landedAt = -1, openedAt = -1, closedAt = -1, parkedAt = -1, goneAt = -1;
    // Each mark keeps the first tick at which its state is seen, and -1 means not yet. The local
    // pointer keeps the capsule readable after the list has dropped it.
    for (int32_t t = 1; t <= 400; ++t) {
        tick();
        if (landedAt < 0 && c->landed) landedAt = t;
        if (openedAt < 0 && c->doorOpen()) openedAt = t;
        if (openedAt > 0 && closedAt < 0 && !c->doorOpen()) closedAt = t;
        if (parkedAt < 0 && c->y == TransportCapsule::PARKED_Y) parkedAt = t;
        if (TransportCapsule::capsules.empty()) {
            goneAt = t;
            break;
        }
    }
    ASSERT_GT(landedAt, 0);
    EXPECT_EQ(c->groundY, 244);
    EXPECT_EQ(GameScreen::shakeTicks > 0 || c->dustDone, true);
    // Counter 11 on the ground, then 31 ticks of rest and 20 into the rise.
    EXPECT_EQ(openedAt, landedAt + 10);
    EXPECT_EQ(closedAt, landedAt + 30 + 20);
    ASSERT_GT(parkedAt, closedAt);
    EXPECT_EQ(goneAt, parkedAt + TransportCapsule::PARK_TICKS);
}

TEST_F(TransportCapsuleTest, ARiderThatLoggedOffLeavesAnEmptyDeparture) {
    const CharacterPtr rider = other(5);
    TransportCapsule::departOther(rider, 0);
    for (int32_t t = 0; t < 5; ++t) tick();
    // The rider leaves the character list while the vehicle is still under way, but the local
    // pointer keeps the object alive for the last check.
    GameScreen::characters.removeElement(rider);
    for (int32_t t = 0; t < 300 && !TransportCapsule::capsules.empty(); ++t) tick();
    EXPECT_TRUE(TransportCapsule::capsules.empty());
    EXPECT_FALSE(rider->inTransport);
}

TEST_F(TransportCapsuleTest, AnotherRiderBoardsAndLeavesTheMapWithTheVehicle) {
    const CharacterPtr rider = other(6);
    auto c = TransportCapsule::departOther(rider, 0);
    bool boarded = false;
    for (int32_t t = 0; t < 300 && !TransportCapsule::capsules.empty(); ++t) {
        tick();
        // Boarding is sampled on each tick because the flag need not still be set once the vehicle
        // has gone.
        boarded = boarded || rider->inTransport;
    }
    EXPECT_TRUE(boarded);
    EXPECT_EQ(GameScreen::findCharacter(6), nullptr);
}

TEST_F(TransportCapsuleTest, TheOwnDepartureHoldsMessagesUntilItHasLeft) {
    const CharacterPtr own = Character::myCharacter();
    own->x = 100;
    own->y = 200;
    TransportCapsule::departOwn(3);
    EXPECT_TRUE(MessageHandler::messagesHeld);
    EXPECT_EQ(GameScreen::holdReleaseTicks, TransportCapsule::HOLD_TIMEOUT_TICKS);
    for (int32_t t = 0; t < 200 && MessageHandler::messagesHeld; ++t) tick();
    EXPECT_FALSE(MessageHandler::messagesHeld);
    EXPECT_TRUE(Character::waitingForMap);
    // The map's lists go with the map.
    GameScreen::clearMapLists();
    EXPECT_TRUE(TransportCapsule::capsules.empty());
}

TEST_F(TransportCapsuleTest, TheOwnArrivalCarriesTheRiderDownAndLetsItOutOnLanding) {
    const CharacterPtr own = Character::myCharacter();
    own->x = 100;
    own->y = 8;
    auto c = TransportCapsule::arriveOwn(3);
    EXPECT_TRUE(own->inTransport);
    tick();
    // While carried, the rider's y is set from the vehicle's, 30 px above it.
    EXPECT_EQ(own->y, c->y - 30);
    for (int32_t t = 0; t < 200 && !c->landed; ++t) tick();
    EXPECT_FALSE(own->inTransport);
}

}  // namespace
}  // namespace rpg

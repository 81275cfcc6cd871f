#include <gtest/gtest.h>

#include <memory>

#include "app/GameCanvas.h"
#include "model/Character.h"
#include "model/MoveStep.h"
#include "screens/GameScreen.h"
#include "screens/VirtualJoystick.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"

namespace rpg {
namespace {

// The on-screen stick of a phone's world (400 x 300, the stick's zone in the lower left),
// played through the world's touch handling as a finger does it.
class StickReleaseTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        test::layFlatGroundMap();
        GameCanvas::screenWidth = 400;
        GameCanvas::screenHeight = 300;
        GameCanvas::halfWidth = 200;
        GameCanvas::halfHeight = 150;
        GameScreen::joystickMode = 1;
        GameScreen::joystick = std::make_shared<VirtualJoystick>();
        screen = GameScreen::getInstance();
        me = Character::myCharacter();
        me->x = me->sentX = 200;
        me->y = me->sentY = 120;
        me->hp = me->maxHp = 100;
        me->actionState = Character::STATE_STAND;
    }
    void TearDown() override {
        GameScreen::joystick.reset();
        GameScreen::joystickMode = 0;
        RpgTest::TearDown();
    }

    // The finger down at (60, 250) and now at (x, y), one tick of the world's touches.
    void hold(int32_t x, int32_t y) {
        GameCanvas::pressX = 60;
        GameCanvas::pressY = 250;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = false;
        GameCanvas::pointerReleased = false;
        screen->handleWorldTouch();
    }
    // The finger lifted at (x, y).
    void lift(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = true;
        GameCanvas::pointerReleased = true;
        screen->handleWorldTouch();
    }

    std::shared_ptr<GameScreen> screen;
    CharacterPtr me;
};

// A finger that steered the stick and is lifted ends the steering: the lift is no tap on
// the world, so the character does not turn round and walk to where the finger left the
// stick. A tap in the stick's zone that never left its middle still is one.
TEST_F(StickReleaseTest, LiftingTheFingerThatSteeredIsNoTapOnTheWorld) {
    for (const auto& [x, y] : {std::pair{100, 250}, {60, 210}, {20, 250}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        hold(x, y);
        ASSERT_TRUE(GameScreen::joystick->isActive());
        lift(x, y);
        EXPECT_FALSE(GameScreen::joystick->isActive());
        EXPECT_FALSE(GameCanvas::pointerReleased) << "the lift reached the world as a tap";
    }
    hold(61, 251);
    lift(61, 251);
    EXPECT_TRUE(GameCanvas::pointerReleased) << "a tap in the zone no longer reaches the world";
}

}  // namespace
}  // namespace rpg

/*
 * Pins the arming rule of a static delayed action on a virtual clock: poll() clears the armed flag
 * once the current time is strictly past dueTime, and otherwise leaves it set. The last test
 * reaches the poll through the canvas tick instead of calling it directly.
 */
#include <gtest/gtest.h>

#include "app/DelayedAction.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class DelayedActionTest : public test::RpgTest {};

TEST_F(DelayedActionTest, ItStartsDisarmed) {
    EXPECT_FALSE(DelayedAction::armed);
    DelayedAction::poll();
    EXPECT_FALSE(DelayedAction::armed);
}

TEST_F(DelayedActionTest, ItDisarmsOnlyOnceItsTimeHasPassed) {
    // Positive, zero and negative ids must behave alike. Each pass sets all three fields again,
    // because the previous pass ended disarmed and the clock keeps the 101 ms it was moved.
    for (int32_t id : {7, 0, -3}) {
        SCOPED_TRACE(id);
        DelayedAction::actionId = id;
        DelayedAction::dueTime = SystemUtil::currentTimeMillis() + 100;
        DelayedAction::armed = true;
        clock().advance(99);
        DelayedAction::poll();
        EXPECT_TRUE(DelayedAction::armed);
        clock().advance(1);  // exactly due: not yet passed
        DelayedAction::poll();
        EXPECT_TRUE(DelayedAction::armed);
        clock().advance(1);
        DelayedAction::poll();
        EXPECT_FALSE(DelayedAction::armed);
    }
}

TEST_F(DelayedActionTest, TheCanvasTickPollsItEvenWithoutAScreen) {
    test::ClientHarness client;
    client.start();
    // The client starts on its splash screen; this tick runs without one.
    GameCanvas::currentScreen.reset();
    DelayedAction::actionId = 5;
    DelayedAction::dueTime = SystemUtil::currentTimeMillis() + 50;
    DelayedAction::armed = true;
    client.tick(2);  // 40 ms
    EXPECT_TRUE(DelayedAction::armed);
    client.tick(1);  // 60 ms
    EXPECT_FALSE(DelayedAction::armed);
}

}  // namespace
}  // namespace rpg

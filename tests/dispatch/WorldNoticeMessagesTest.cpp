#include <gtest/gtest.h>

#include <string>

#include "DispatchTestSupport.h"
#include "assist/BossNotice.h"
#include "assist/BossNoticeTexts.h"
#include "dispatch/WorldNoticeMessages.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

class WorldNoticeMessagesTest : public test::DispatchTest {
protected:
    void notice(const std::string& text) {
        handle(received(WORLD_NOTICE_MESSAGE, Body().utf(text).bytes()));
    }
};

// The world notice goes to the notice bar, and a boss's appearance and kill also to the
// tracker and the boss rows; a body without its text is dropped whole.
TEST_F(WorldNoticeMessagesTest, ANoticeReachesTheBarTheTrackerAndTheBossRows) {
    notice("A warm wind crosses the meadow.");
    notice(std::string(BossNoticeTexts::PREFIX_2) + "Stone Golem" + BossNoticeTexts::SIGHT_PHRASE_1 + "Old Quarry");
    notice(std::string("Bo") + BossNoticeTexts::KILL_PHRASE_1 + "Stone Golem" + BossNoticeTexts::KILL_PHRASE_2);
    ASSERT_EQ(GameScreen::worldNotices.size(), 3);
    EXPECT_EQ(GameScreen::worldNotices.elementAt(0), "A warm wind crosses the meadow.");
    ASSERT_EQ(BossNotice::notices.size(), 1);
    EXPECT_EQ(BossNotice::notices.elementAt(0)->bossName, "Stone Golem");
    ASSERT_EQ(BossTracker::sightings.size(), 1u);
    const BossSighting& seen = *BossTracker::sightings[0].second.front();
    EXPECT_EQ(seen.mapLine(), "Old Quarry");
    EXPECT_EQ(seen.extraLine(), "Bo");
    EXPECT_TRUE(seen.deathTime.has_value());

    handle(received(WORLD_NOTICE_MESSAGE, Body().byte(0).bytes()));
    EXPECT_EQ(GameScreen::worldNotices.size(), 3) << "a short body adds nothing";
}

}  // namespace
}  // namespace rpg

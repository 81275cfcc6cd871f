// Escape and the question's keys in a real window.
#include <gtest/gtest.h>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class EscapeRoadTest : public test::RealWindowRoads {
protected:
    static bool isAnswer(const ProtocolPeer::Frame& f, uint8_t answer) {
        return f.command == -57 && !f.body.empty() && f.body[0] == answer;
    }
};

// The start menu's settings open the display menu along the bottom; Escape closes it, so the
// arrows and Return that follow work the start menu again (its first entry plays as a guest).
TEST_P(EscapeRoadTest, EscapeClosesTheSettingsMenu) {
    ASSERT_NO_FATAL_FAILURE(reachStartMenu());
    key("Down");
    key("Down");
    key("Down");
    key("Return", 1500);  // settings: the display menu
    shoot("window-settings-menu");
    key("Escape", 1500);
    shoot("window-settings-closed");
    key("Up");
    key("Up");
    key("Up");
    const size_t before = frameCount();
    key("Return", 1500);
    EXPECT_TRUE(waitForCommand(-29, 10, before)) << "the start menu's play entry took Return; " << describe();
}

// The warden's question takes y for yes and Escape for no.
TEST_P(EscapeRoadTest, TheQuestionTakesYForYesAndEscapeForNo) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    size_t before = frameCount();
    chooseWardenEntry(2);
    ASSERT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == 32; }, 10, before)) << describe();
    shoot("window-question");
    key("y", 1500);
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return isAnswer(f, 1); }, 10, before)) << describe();
    before = frameCount();
    chooseWardenEntry(2);
    key("Escape", 1500);
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return isAnswer(f, 2); }, 10, before)) << describe();
}

INSTANTIATE_TEST_SUITE_P(Runs, EscapeRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

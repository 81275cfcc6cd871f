// The chat line in a real window: typed, sent, and back from the demo server as speech.
#include <gtest/gtest.h>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class ChatRoadTest : public test::RealWindowRoads {};

TEST_P(ChatRoadTest, AChatLineGoesOutAndComesBackToItsSender) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const size_t before = frameCount();
    key("r", 800);
    rush("hello all", 300);
    key("Return", 300);
    shoot("window-chat-sent");
    pause(1200);
    shoot("window-chat-shown");
    ASSERT_TRUE(waitForCommand(44, 10, before)) << describe();
    EXPECT_EQ(textsOf(framesOf(44, before).back().body), (std::vector<std::string>{"hello all"}));
    bool echoed = false;
    for (const std::string& e : peer->events()) echoed = echoed || e.rfind("answered 44 with 44", 0) == 0;
    EXPECT_TRUE(echoed) << "the demo server sends the line back to its sender";
}

INSTANTIATE_TEST_SUITE_P(Runs, ChatRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

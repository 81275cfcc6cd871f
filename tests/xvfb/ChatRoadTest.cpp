// The chat line in a real window: typed, sent, and back from the demo server as speech.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class ChatRoadTest : public test::RealWindowRoads {
protected:
    // The inside of a one-line speech bubble above the character where it enters the meadow.
    struct Area {
        int x, y, w, h;
    };
    static constexpr Area SPEECH{262, 306, 180, 34};

    bool echoed() const {
        for (const std::string& e : peer->events()) {
            if (e.rfind("answered 44 with 44", 0) == 0) return true;
        }
        return false;
    }
};

TEST_P(ChatRoadTest, AChatLineGoesOutAndComesBackToItsSender) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const size_t before = frameCount();
    key("r", 800);
    rush("hello all", 300);
    shoot("window-chat-typed");
    key("Return", 0);
    ASSERT_TRUE(waitForCommand(44, 10, before)) << describe();
    EXPECT_EQ(textsOf(framesOf(44, before).back().body), (std::vector<std::string>{"hello all"}));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!echoed() && std::chrono::steady_clock::now() < limit) pause(50);
    ASSERT_TRUE(echoed()) << "the demo server sends the line back to its sender";
    // The line comes back as the character's speech, which stays for the bubble's shortest
    // time (under a second and a half): the picture kept is the first that shows it.
    const auto white = [](uint32_t rgb) { return (rgb >> 16) > 0xF0 && ((rgb >> 8) & 0xFF) > 0xF0 && (rgb & 0xFF) > 0xF0; };
    double shown = 0;
    for (int attempt = 0; attempt < 12 && shown <= 0.5; ++attempt) {
        shown = shareOf(look("window-chat-shown"), SPEECH.x, SPEECH.y, SPEECH.w, SPEECH.h, white);
        if (shown <= 0.5) pause(100);
    }
    EXPECT_GT(shown, 0.5) << "the line shows in the bubble above the character";
}

INSTANTIATE_TEST_SUITE_P(Runs, ChatRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

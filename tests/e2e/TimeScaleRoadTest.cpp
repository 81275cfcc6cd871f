// The time scale paces the world, not the keys: in the demo world at a tenth and at ten
// times the pace, R opens the chat line in the frame it is pressed, and the line that puts
// the pace back is typed and taken within a frame a character.

#include "e2e/MainRoadFixture.h"

#include "screens/ChatInputBox.h"

namespace rpg {
namespace {

class TimeScaleRoadTest : public MainRoadTest {};

TEST_F(TimeScaleRoadTest, AtATenthAndTenTimesThePaceKeysAnswerWithinAFrame) {
    ASSERT_EQ(walkIntoTheMeadow(), "");
    platform::Host& host = client->host();
    constexpr int64_t FRAME_MS = 8;  // a frame at the 120 a second the client asks for
    const auto frame = [&] {
        clock().advance(FRAME_MS);
        client->frameWithoutTick();
    };
    const auto chatOpen = [] { return ChatInputBox::instance && ChatInputBox::instance->isOpen; };
    for (const float scale : {platform::Host::MIN_TIME_SCALE, platform::Host::MAX_TIME_SCALE}) {
        ASSERT_TRUE(runUntil([&] { return !chatOpen() && !ChatInputBox::isShown(); }, 5)) << scale;
        ASSERT_TRUE(host.setTimeScale(scale));
        // What was brought forward before is paid back.
        for (int i = 0; i < 300; ++i) frame();
        host.injectTypedKey(Key::R, "r");
        frame();
        EXPECT_TRUE(chatOpen()) << "scale " << scale;
        host.injectKey(Key::R, false);
        frame();
        const std::string line = "/timescale 1";
        host.injectText(line);
        for (size_t i = 0; i < line.size(); ++i) frame();
        host.injectKey(Key::Return, true);
        frame();
        host.injectKey(Key::Return, false);
        frame();
        EXPECT_EQ(host.timeScale(), 1.0f) << "typed back at scale " << scale;
    }
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

}  // namespace
}  // namespace rpg

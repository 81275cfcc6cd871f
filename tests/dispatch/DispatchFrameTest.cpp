#include <gtest/gtest.h>

#include <pthread.h>

#include <thread>
#include <vector>

#include "app/GameCanvas.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "screens/SelectCharacterScreen.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

class DispatchFrameTest : public test::DispatchTest {};

test::Body characterRecord(test::Body body, int32_t id, const std::string& name) {
    return body.i32(id).utf(name).i16(3).i16(4).i16(5).i64(70000000000LL);
}

TEST_F(DispatchFrameTest, AShortBodyFailsThatMessageOnlyAndKeepsWhatItChanged) {
    Log::Capture capture;
    // Two characters announced, one sent: the list is made and its first slot filled
    // before the body runs out.
    test::Body body = characterRecord(test::Body().byte(2), 7, "Ann").i32(8);
    ScreenPtr before = GameCanvas::currentScreen;
    handle(test::received(0, body));
    ASSERT_EQ(SelectCharacterScreen::slots.size(), 2u);
    ASSERT_NE(SelectCharacterScreen::slots[0], nullptr);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->name, "Ann");
    EXPECT_EQ(SelectCharacterScreen::slots[1], nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, before);
    // The drop names the command, the fault and where in the body it happened.
    bool reported = false;
    for (const LogLine& line : capture.lines()) {
        if (line.text.find("message 0 dropped: IndexOutOfRange at offset") != std::string::npos) reported = true;
    }
    EXPECT_TRUE(reported);

    // The next message is handled as usual.
    handle(test::received(0, characterRecord(test::Body().byte(1), 9, "Bo")));
    ASSERT_EQ(SelectCharacterScreen::slots.size(), 1u);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->id, 9);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->value, 70000000000LL);
    EXPECT_EQ(GameCanvas::currentScreen, SelectCharacterScreen::instance);
}

TEST_F(DispatchFrameTest, HeldMessagesStayQueuedInOrderUntilReleased) {
    auto session = GameSession::getInstance();
    session->setListener(MessageHandler::getInstance());
    std::vector<int8_t> handled;
    MessageHandler::stageObserver = [&](Stage, int8_t command) { handled.push_back(command); };
    MessageHandler::messagesHeld = true;
    // Off the main thread a received message is queued for the frame's drain.
    std::thread receiver([&] {
        // A new thread inherits its maker's name; the session tells the main thread by it.
        pthread_setname_np(pthread_self(), "test-receiver");
        for (int command : {-15, 27, -111, 45}) session->deliver(test::received(command, ByteArray{}));
    });
    receiver.join();
    session->pollReceived();
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(session->receivedQueueSize(), 4u);
    MessageHandler::messagesHeld = false;
    session->pollReceived();
    // -15 reaches no stage; the others in the order they came.
    EXPECT_EQ(handled, (std::vector<int8_t>{27, -111, 45}));
    EXPECT_EQ(session->receivedQueueSize(), 0u);
}

TEST_F(DispatchFrameTest, ConnectionEventsOfEachSessionSetItsIndex) {
    auto handler = MessageHandler::getInstance();
    handler->onConnectOK(false);
    EXPECT_EQ(MessageHandler::sessionIndex, 0);
    handler->onConnectionFail(true);
    EXPECT_NE(MessageHandler::sessionIndex, 0);
}

}  // namespace
}  // namespace rpg

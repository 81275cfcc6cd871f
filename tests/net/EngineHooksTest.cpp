#include <gtest/gtest.h>

#include <pthread.h>

#include <memory>
#include <string>

#include "SessionTestSupport.h"
#include "app/EngineHooks.h"
#include "app/GameSession.h"
#include "app/Main.h"
#include "assist/AssistController.h"
#include "core/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/Session.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

std::string threadName() {
    char name[32] = {0};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

class EngineHooksTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        // The game's side of every hook says "yes": narrow fields, debug on, held messages.
        SystemUtil::testMode = true;
        AssistController::intLongFields = true;
        AssistController::intSmallFields = true;
        Main::mainThreadName = threadName();
        game = GameSession::getInstance();
        game->setListener(events);
    }

    static void uninstallAll() {
        Log::debugEnabled = nullptr;
        Message::fieldWidths = nullptr;
        Session::onMainThread = nullptr;
        Session::messagesHeld = nullptr;
        Session::keepSecondServer = nullptr;
        LocalStore::noticeText = nullptr;
        LocalStore::fileWritten = nullptr;
        SystemUtil::raiseGameSessionEvents = nullptr;
    }

    std::shared_ptr<GameSession> game;
    std::shared_ptr<test::RecordingListener> events = std::make_shared<test::RecordingListener>();
};

// The engine half runs without the shell: each piece whose hook is missing does the safe
// thing instead of reaching the game.
TEST_F(EngineHooksTest, WithoutTheHooksTheEngineDoesTheSafeThing) {
    uninstallAll();
    {
        Log::Capture capture;
        Log::info("debug line");
        Log::error("debug error");
        EXPECT_TRUE(capture.lines().empty());
    }
    // Every field keeps its full width.
    Message wide(5, ByteArray{0, 0, 0, 0, 0, 0, 0, 7, 0, 9, 4});
    EXPECT_EQ(wide.readLongOrInt(), 7);
    EXPECT_EQ(wide.readUShortOrInt(), 9);
    EXPECT_EQ(wide.readUByteOrInt(), 4);
    // Every thread counts as a session thread, and nothing is held: a message waits for
    // the poll, which hands it over.
    MessageHandler::messagesHeld = true;
    game->deliver(std::make_shared<Message>(12, ByteArray{}));
    EXPECT_EQ(events->messageCount(), 0u);
    EXPECT_EQ(game->receivedQueueSize(), 1u);
    game->pollReceived();
    EXPECT_EQ(events->messageCount(), 1u);
    // No notice text, and no connection event reaches the dispatcher.
    EXPECT_EQ(LocalStore::noticeTextOf(StoreNotice::TextKeptAside), "");
    SystemUtil::raiseConnectedFlag();
    EXPECT_FALSE(MessageHandler::takeConnectionEvents(true).any());
}

// The same calls with the shell's hooks, installed by the fixture and again by every reset.
TEST_F(EngineHooksTest, TheShellsHooksWireTheEngineToTheGame) {
    for (const bool afterReset : {false, true}) {
        if (afterReset) {
            uninstallAll();
            resetAll();
            SystemUtil::testMode = true;
            AssistController::intLongFields = true;
            AssistController::intSmallFields = true;
            Main::mainThreadName = threadName();
            game = GameSession::getInstance();
            events = std::make_shared<test::RecordingListener>();
            game->setListener(events);
        }
        {
            Log::Capture capture;
            Log::error("debug error");
            EXPECT_TRUE(capture.contains("debug error")) << afterReset;
        }
        Message narrow(5, ByteArray{0, 0, 0, 7, 0, 0, 0, 9});
        EXPECT_EQ(narrow.readLongOrInt(), 7) << afterReset;
        EXPECT_EQ(narrow.readUShortOrInt(), 9) << afterReset;
        // On the main thread a message is handled at once; held ones wait in the queue.
        game->deliver(std::make_shared<Message>(12, ByteArray{}));
        EXPECT_EQ(events->messageCount(), 1u) << afterReset;
        MessageHandler::messagesHeld = true;
        game->pollReceived();
        EXPECT_EQ(LocalStore::noticeTextOf(StoreNotice::SecretKeyReplaced), UiText::secretKeyReplacedText);
        SystemUtil::raiseConnectedFlag();
        EXPECT_TRUE(MessageHandler::takeConnectionEvents(true).connected) << afterReset;
    }
}

}  // namespace
}  // namespace rpg

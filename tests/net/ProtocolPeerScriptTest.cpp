#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SessionTestSupport.h"
#include "net/GameSession.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class ProtocolPeerScriptTest : public test::RpgTest {};

TEST_F(ProtocolPeerScriptTest, AScriptFileDrivesThePeerAgainstTheClient) {
    std::vector<ProtocolPeer::Step> steps;
    std::string error;
    ASSERT_TRUE(ProtocolPeer::parseScript("expect-key\n"
                                          "key 01 02  # a comment\n"
                                          "send 20 i16:300 utf:hi ff\n"
                                          "expect 5 -\n"
                                          "expect 6 *\n",
                                          steps, error))
        << error;
    ProtocolPeer peer;
    peer.setScript(steps);
    peer.start();
    auto game = GameSession::getInstance();
    auto events = std::make_shared<test::RecordingListener>();
    game->setListener(events);
    game->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() == 1; }));
    MessageReader& reader = events->messages()[0]->getReader();
    EXPECT_EQ(reader.readShort(), 300);
    EXPECT_EQ(reader.readUTF(), "hi");
    EXPECT_EQ(reader.readUnsignedByte(), 0xFF);
    game->sendMessage(test::request(5));
    game->sendMessage(test::request(6, {1, 2}));
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

TEST_F(ProtocolPeerScriptTest, RulesAnswerAwaitSkipsAndTimersRepeat) {
    std::vector<ProtocolPeer::Step> steps;
    std::string error;
    ASSERT_TRUE(ProtocolPeer::parseScript("expect-key\n"
                                          "key 01 02\n"
                                          "on 5 send 21 i8:7\n"
                                          "await 6 01\n"
                                          "every 20 send 22 09\n",
                                          steps, error))
        << error;
    ProtocolPeer peer;
    peer.setScript(steps);
    peer.start();
    auto game = GameSession::getInstance();
    auto events = std::make_shared<test::RecordingListener>();
    game->setListener(events);
    game->connect("127.0.0.1", peer.port());
    game->sendMessage(test::request(4));
    game->sendMessage(test::request(5));
    game->sendMessage(test::request(6, {2}));  // not the awaited body: skipped
    game->sendMessage(test::request(6, {1}));
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= 3; }));
    const auto messages = events->messages();
    EXPECT_EQ(messages[0]->command, 21);
    EXPECT_EQ(messages[0]->getReader().readByte(), 7);
    EXPECT_EQ(messages[1]->command, 22);
    EXPECT_EQ(messages[2]->command, 22);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_EQ(peer.frames().size(), 5u);  // the key request and the four requests
}

TEST_F(ProtocolPeerScriptTest, BadLinesAreNamed) {
    for (const char* script : {"expect\n", "send 20 zz\n", "dance\n", "send 300\n", "await\n", "on 5 21\n",
                               "every 0 send 3\n", "every x send 3\n", "wait -1\n"}) {
        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        EXPECT_FALSE(ProtocolPeer::parseScript(script, steps, error)) << script;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST_F(ProtocolPeerScriptTest, TheDemoScriptParses) {
    std::ifstream file(std::string(RPG_SOURCE_DIR) + "/tools/peer/demo.peer");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<ProtocolPeer::Step> steps;
    std::string error;
    EXPECT_TRUE(ProtocolPeer::parseScript(text.str(), steps, error)) << error;
    EXPECT_EQ(steps.size(), 3u);
}

}  // namespace
}  // namespace rpg

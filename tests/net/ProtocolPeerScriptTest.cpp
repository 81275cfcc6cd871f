#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "SessionTestSupport.h"
#include "dispatch/WorldNoticeMessages.h"
#include "app/GameSession.h"
#include "support/DemoScript.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class ProtocolPeerScriptTest : public test::RpgTest {
protected:
    // The steps of a script; a line it refuses fails the test.
    static std::vector<ProtocolPeer::Step> parsed(const std::string& script) {
        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        EXPECT_TRUE(ProtocolPeer::parseScript(script, steps, error)) << error;
        return steps;
    }
    // Starts the peer on the steps and connects the game session to it; what the peer sends
    // is recorded in `events`.
    auto connect(ProtocolPeer& peer, std::vector<ProtocolPeer::Step> steps) {
        peer.setScript(std::move(steps));
        peer.start();
        auto game = GameSession::getInstance();
        game->setListener(events);
        game->connect("127.0.0.1", peer.port());
        return game;
    }

    std::shared_ptr<test::RecordingListener> events = std::make_shared<test::RecordingListener>();
};

TEST_F(ProtocolPeerScriptTest, AScriptFileDrivesThePeerAgainstTheClient) {
    auto steps = parsed("expect-key\n"
                        "key 01 02  # a comment\n"
                        "send 20 i16:300 utf:hi ff\n"
                        "expect 5 -\n"
                        "expect 6 *\n");
    ProtocolPeer peer;
    auto game = connect(peer, steps);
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
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 5 send 21 i8:7\n"
                        "await 6 01\n"
                        "every 20 send 22 09\n");
    ProtocolPeer peer;
    auto game = connect(peer, steps);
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
                               "every 0 send 3\n", "every x send 3\n", "wait -1\n",
                               "on 5 zz send 3\n", "on 5 $\n", "send 3 i64:x\n", "on 5 turn 0/2 send 3\n",
                               "on 5 turn 3/2 send 3\n", "on 5 turn 2 send 3\n", "on 5 turn send 3\n",
                               "on 5 later 0 send 3\n", "on 5 later x send 3\n", "on 5 when send 3\n",
                               "on 5 enter send 3\n", "on 5 count\n", "on 5 at kills send 3\n",
                               "on 5 at kills=0 send 3\n", "on 5 at =2 send 3\n", "on 5 keep zoom\n",
                               "on 5 keep zoom@\n", "on 5 keep @2\n", "on 5 keep zoom@-1\n",
                               "on 5 if zoom send 3\n", "on 5 if zoom=x send 3\n", "send 3 file:no-such-file\n",
                               "on 5 later 10 send 3 echo\n", "send 3 echo\n"}) {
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
    EXPECT_TRUE(ProtocolPeer::parseScript(text.str(), steps, error, test::builtAssetsDir().string())) << error;
    // It ends waiting for the chosen character, then sends the steady world.
    ASSERT_GT(steps.size(), 4u);
    EXPECT_EQ(steps.front().kind, ProtocolPeer::Step::Kind::ExpectKeyRequest);
    EXPECT_EQ(steps.back().kind, ProtocolPeer::Step::Kind::Every);
    // The fireworks marker is a world notice's: an info line (-25) would show it as text.
    int fireworks = 0;
    for (const ProtocolPeer::Step& step : steps) {
        const std::string reply(step.reply.begin(), step.reply.end());
        if (step.kind != ProtocolPeer::Step::Kind::Every || reply.find("[fireworks]") == std::string::npos) continue;
        ++fireworks;
        EXPECT_EQ(step.replyCommand, WORLD_NOTICE_MESSAGE);
    }
    EXPECT_EQ(fireworks, 1);
}

// The clan world's notices are as old as it says whatever the day it is played: the one Ann
// writes comes back stamped with the time the script was read, Bo's an hour before.
TEST_F(ProtocolPeerScriptTest, TheClanWorldsNoticesAreStampedWithTheClock) {
    std::ifstream file(std::string(RPG_SOURCE_DIR) + "/tools/peer/clan.peer");
    std::stringstream text;
    text << file.rdbuf();
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    std::vector<ProtocolPeer::Step> steps;
    std::string error;
    ASSERT_TRUE(ProtocolPeer::parseScript(text.str(), steps, error, test::builtAssetsDir().string())) << error;
    auto int32At = [](const ProtocolPeer::Bytes& b, size_t i) {
        return int64_t(int32_t(uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | uint32_t(b[i + 3])));
    };
    bool written = false;
    for (const ProtocolPeer::Step& step : steps) {
        // The written notice: kind 0, its id, Ann's id, her name, her role, then the time.
        if (step.kind != ProtocolPeer::Step::Kind::Rule || step.command != -51 || step.replyCommand != -51) continue;
        const size_t timeAt = 1 + 4 + 4 + 2 + std::strlen(test::DemoScript::CHARACTER_NAME) + 1;
        ASSERT_GE(step.reply.size(), timeAt + 4);
        const int64_t sent = int32At(step.reply, timeAt) + 1'000'000'000;
        EXPECT_LE(std::abs(now - sent), 60) << "written " << (now - sent) << " s ago";
        written = true;
    }
    EXPECT_TRUE(written);
}

TEST_F(ProtocolPeerScriptTest, RulesCanAnswerByTheStartOrTheWholeOfABody) {
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 5 $ send 30 i8:0\n"          // only an empty body
                        "on 5 i16:7 send 31 i64:-2\n"    // bodies beginning 00 07
                        "on 5 i16:7 $ send 32 -\n"       // exactly 00 07
                        "await 6\n");
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_TRUE(steps[2].matchWhole);
    EXPECT_EQ(steps[3].body, std::optional<ProtocolPeer::Bytes>(ProtocolPeer::Bytes{0, 7}));
    EXPECT_EQ(steps[3].reply, (ProtocolPeer::Bytes{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe}));
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    game->sendMessage(test::request(5, {0, 7, 1}));  // 31 only
    game->sendMessage(test::request(5));             // 30 only
    game->sendMessage(test::request(5, {0, 7}));     // 31, then 32
    game->sendMessage(test::request(5, {0, 8}));     // none
    game->sendMessage(test::request(6));
    ASSERT_TRUE(peer.waitForScript());
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= 4; }));
    std::vector<int> commands;
    for (const auto& m : events->messages()) commands.push_back(m->command);
    EXPECT_EQ(commands, (std::vector<int>{31, 30, 31, 32}));
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// A chat line comes back with its speaker in front: the rule's fields, then the request's body.
TEST_F(ProtocolPeerScriptTest, AnEchoRuleSendsTheRequestsBodyAfterItsFields) {
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 44 send 44 i32:501 echo\n"
                        "await 6\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[2].echoBody);
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    game->sendMessage(test::request(44, {0, 2, 'h', 'i'}));
    game->sendMessage(test::request(6));
    ASSERT_TRUE(peer.waitForScript());
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= 1; }));
    MessageReader& reader = events->messages()[0]->getReader();
    EXPECT_EQ(events->messages()[0]->command, 44);
    EXPECT_EQ(reader.readInt(), 501);
    EXPECT_EQ(reader.readUTF(), "hi");
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// A time the server stamps (a clan notice's) is the wall clock's when the script is read,
// moved by the field's number, so a notice the script sends is as old as the script says
// whatever the day the peer runs.
TEST_F(ProtocolPeerScriptTest, AClockFieldSendsTheWallClocksSecondsMovedByItsNumber) {
    auto seconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const int64_t before = seconds();
    auto steps = parsed("on 44 send 44 now32:-1000000000 now32:-1000003600\n");
    const int64_t after = seconds();
    ASSERT_EQ(steps.size(), 1u);
    const ProtocolPeer::Bytes& reply = steps[0].reply;
    ASSERT_EQ(reply.size(), 8u);
    auto at = [&](size_t i) {
        return int64_t(int32_t(uint32_t(reply[i]) << 24 | uint32_t(reply[i + 1]) << 16 | uint32_t(reply[i + 2]) << 8 |
                               uint32_t(reply[i + 3])));
    };
    EXPECT_GE(at(0), before - 1'000'000'000);
    EXPECT_LE(at(0), after - 1'000'000'000);
    EXPECT_EQ(at(0) - at(4), 3600);
    std::vector<ProtocolPeer::Step> bad;
    std::string error;
    EXPECT_FALSE(ProtocolPeer::parseScript("on 44 send 44 now32:soon\n", bad, error));
    EXPECT_NE(error.find("now32:soon"), std::string::npos) << error;
}

TEST_F(ProtocolPeerScriptTest, RulesTakeTurnsAndCanAnswerLater) {
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 5 i8:1 turn 1/3 send 40 -\n"   // the 1st, 4th, ... of the bodies 01
                        "on 5 i8:1 turn 3/3 send 41 -\n"   // the 3rd, 6th, ...
                        "on 6 later 150 send 42 -\n"      // after the next one, though asked first
                        "on 6 send 43 -\n"
                        "await 7\n");
    ASSERT_EQ(steps[2].turn, 1);
    ASSERT_EQ(steps[2].turns, 3);
    ASSERT_EQ(steps[4].laterMs, 150);
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    for (int i = 0; i < 6; ++i) {
        game->sendMessage(test::request(5, {1}));
        game->sendMessage(test::request(5, {2}));  // another body: counts for no turn
    }
    game->sendMessage(test::request(6));
    game->sendMessage(test::request(7));
    ASSERT_TRUE(peer.waitForScript());
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= 6; }));
    std::vector<int> commands;
    for (const auto& m : events->messages()) commands.push_back(m->command);
    EXPECT_EQ(commands, (std::vector<int>{40, 41, 40, 41, 43, 42}));
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

TEST_F(ProtocolPeerScriptTest, RulesAnswerInTheirStateAndEnteringOneStartsTheTurnsAgain) {
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 9 enter east send 50 -\n"          // any state: to the east
                        "on 8 when east enter west send 51 -\n"
                        "on 8 when west enter east send 52 -\n"
                        "on 5 when east turn 2/2 send 53 -\n"  // every second 5, in the east only
                        "on 5 when west send 54 -\n"
                        "await 7\n");
    EXPECT_EQ(steps[3].when, "east");
    EXPECT_EQ(steps[3].enter, "west");
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    for (int8_t c : {5, 9, 5, 8, 5, 8, 5, 5, 8, 8}) game->sendMessage(test::request(c));
    game->sendMessage(test::request(7));
    ASSERT_TRUE(peer.waitForScript());
    // 5 before any state: none. 9: east. 5: the first of two. 8: west. 5: 54. 8: east, the
    // turns start again. 5, 5: the second is 53. 8: west. 8: east.
    const std::vector<int> expected{50, 51, 54, 52, 53, 51, 52};
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= expected.size(); }));
    std::vector<int> commands;
    for (const auto& m : events->messages()) commands.push_back(m->command);
    EXPECT_EQ(commands, expected);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// A timer of a state sends only while the peer is in it: none before, some after.
TEST_F(ProtocolPeerScriptTest, ATimerOfAStateSendsOnlyInThatState) {
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 9 enter east send 50 -\n"
                        "every 10 when east send 22 -\n"
                        "every 10 from 0 when west send 23 -\n");
    EXPECT_EQ(steps[3].when, "east");
    EXPECT_EQ(steps[4].when, "west");
    EXPECT_EQ(steps[4].firstMillis, 0);
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    ASSERT_TRUE(peer.waitForScript());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    game->sendMessage(test::request(9));
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= 3; }));
    std::vector<int> commands;
    for (const auto& m : events->messages()) commands.push_back(m->command);
    commands.resize(3);  // the east timer goes on
    EXPECT_EQ(commands, (std::vector<int>{50, 22, 22}));
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

TEST_F(ProtocolPeerScriptTest, AKeptByteChoosesTheAnswersAndFilesGoOutWithTheirLength) {
    const std::filesystem::path folder = dataDir() / "served";
    std::filesystem::create_directories(folder / "x2");
    std::ofstream(folder / "x2" / "pic.bin", std::ios::binary) << "two";
    std::ofstream(folder / "x3" / "pic.bin", std::ios::binary);  // no folder: not written
    std::vector<ProtocolPeer::Step> steps;
    std::string error;
    ASSERT_TRUE(ProtocolPeer::parseScript("expect-key\n"
                                          "key 01 02\n"
                                          "on 4 i8:2 keep zoom@1\n"  // the byte after the 02
                                          "on 5 if zoom=2 send 70 i8:9 file:x2/pic.bin\n"
                                          "on 5 if zoom=3 send 71 -\n"
                                          "await 7\n",
                                          steps, error, folder.string()))
        << error;
    EXPECT_TRUE(steps[2].silent);
    EXPECT_EQ(steps[2].keepOffset, 1u);
    EXPECT_EQ(steps[3].reply, (ProtocolPeer::Bytes{9, 0, 0, 0, 3, 't', 'w', 'o'}));
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    game->sendMessage(test::request(5));          // nothing kept yet: no answer
    game->sendMessage(test::request(4, {2, 3}));  // zoom 3
    game->sendMessage(test::request(5));
    game->sendMessage(test::request(4, {1, 2}));  // another body: kept nothing
    game->sendMessage(test::request(4, {2, 2}));  // zoom 2
    game->sendMessage(test::request(5));
    game->sendMessage(test::request(7));
    ASSERT_TRUE(peer.waitForScript());
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= 2; }));
    std::vector<int> commands;
    for (const auto& m : events->messages()) commands.push_back(m->command);
    EXPECT_EQ(commands, (std::vector<int>{71, 70}));
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

TEST_F(ProtocolPeerScriptTest, RulesCountAndAnswerTheFrameThatBringsACounterToItsValue) {
    auto steps = parsed("expect-key\n"
                        "key 01 02\n"
                        "on 5 i8:1 turn 2/2 count kills\n"  // every second 5 of body 01 counts, silently
                        "on 5 i8:2 count kills send 59 -\n"
                        "on 5 at kills=1 send 60 -\n"
                        "on 5 at kills=3 send 61 -\n"
                        "on 6 at kills=1 send 62 -\n"  // a 6 never moves the counter
                        "on 9 enter east send 50 -\n"  // a new state keeps the counts
                        "await 7\n");
    EXPECT_TRUE(steps[2].silent);
    EXPECT_EQ(steps[2].count, "kills");
    EXPECT_EQ(steps[4].atCounter, "kills");
    EXPECT_EQ(steps[4].atValue, 1);
    ProtocolPeer peer;
    auto game = connect(peer, steps);
    for (int first : {1, 1}) game->sendMessage(test::request(5, {first}));
    game->sendMessage(test::request(6));
    game->sendMessage(test::request(9));
    for (int first : {2, 2, 2}) game->sendMessage(test::request(5, {first}));
    game->sendMessage(test::request(7));
    ASSERT_TRUE(peer.waitForScript());
    // 01: no count; 01: 1 (60); 6: nothing; 9: east; 02: 2 (59); 02: 3 (59, 61); 02: 4 (59).
    const std::vector<int> expected{60, 50, 59, 59, 61, 59};
    ASSERT_TRUE(test::pumpUntil({game.get()}, [&] { return events->messageCount() >= expected.size(); }));
    std::vector<int> commands;
    for (const auto& m : events->messages()) commands.push_back(m->command);
    EXPECT_EQ(commands, expected);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// A bare client of the peer, speaking its frames and cipher by hand: several of them can be
// connected at once (the client's own sessions are one per process).
class BareClient {
public:
    explicit BareClient(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~BareClient() { closeNow(); }
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    void closeNow() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Sends the key request and takes the key from the reply; false when none came.
    bool exchangeKey() {
        const uint8_t request[] = {0xE5, 0, 0};
        if (::send(fd_, request, 3, MSG_NOSIGNAL) != 3) return false;
        ProtocolPeer::Bytes head(3), body;
        if (!readExactly(head) || head[0] != 0xE5) return false;
        body.resize(size_t(head[1]) << 8 | head[2]);
        if (!readExactly(body) || body.empty() || body.size() < size_t(1 + body[0])) return false;
        key_ = ProtocolPeer::chainKey(ProtocolPeer::Bytes(body.begin() + 1, body.begin() + 1 + body[0]));
        return true;
    }
    bool send(int8_t command, ProtocolPeer::Bytes body = {}) {
        ProtocolPeer::Bytes frame{uint8_t(command), uint8_t(body.size() >> 8), uint8_t(body.size())};
        frame.insert(frame.end(), body.begin(), body.end());
        for (uint8_t& b : frame) b = uint8_t(b ^ next(sendAt_));
        return ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) == ssize_t(frame.size());
    }
    // The command of the next small frame within the time, or none.
    std::optional<int8_t> receive(int timeoutMs = 5000) {
        ProtocolPeer::Bytes head(3);
        if (!readExactly(head, timeoutMs)) return std::nullopt;
        for (uint8_t& b : head) b = uint8_t(b ^ next(receiveAt_));
        ProtocolPeer::Bytes body(size_t(head[1]) << 8 | head[2]);
        if (!readExactly(body, timeoutMs)) return std::nullopt;
        for (uint8_t& b : body) b = uint8_t(b ^ next(receiveAt_));
        return int8_t(head[0]);
    }
    // Whether the peer ended the connection (rather than staying silent) within the time.
    bool endedByPeer(int timeoutMs = 5000) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        uint8_t byte = 0;
        return ::recv(fd_, &byte, 1, 0) == 0;
    }
    bool connected() const { return fd_ >= 0; }

private:
    uint8_t next(size_t& at) {
        if (key_.empty()) return 0;
        const uint8_t k = key_[at];
        at = (at + 1) % key_.size();
        return k;
    }
    bool readExactly(ProtocolPeer::Bytes& out, int timeoutMs = 5000) {
        size_t done = 0;
        while (done < out.size()) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return false;
            const ssize_t n = ::recv(fd_, out.data() + done, out.size() - done, 0);
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

    int fd_ = -1;
    ProtocolPeer::Bytes key_;
    size_t sendAt_ = 0;
    size_t receiveAt_ = 0;
};

// Clients served at once each run the script from its start with a cipher and rule state of
// their own: one client's state never answers another's request.
TEST_F(ProtocolPeerScriptTest, ClientsAreServedAtOnceEachWithItsOwnRunOfTheScript) {
    auto steps = parsed("expect-key\n"
                        "key 5a 13 77\n"
                        "on 5 enter inside send 21 i8:7\n"
                        "on 6 when inside send 22\n"
                        "on 6 send 23\n");
    ProtocolPeer peer;
    peer.startSeries({steps});
    BareClient first(peer.port()), second(peer.port());
    ASSERT_TRUE(first.connected() && second.connected());
    // The second is keyed while the first has not asked yet: nobody waits for the other.
    ASSERT_TRUE(second.exchangeKey());
    ASSERT_TRUE(first.exchangeKey());
    ASSERT_TRUE(first.send(5));
    EXPECT_EQ(first.receive(), int8_t(21));
    ASSERT_TRUE(second.send(6));
    EXPECT_EQ(second.receive(), int8_t(23));  // the first's state is not the second's
    ASSERT_TRUE(first.send(6));
    EXPECT_EQ(first.receive(), int8_t(22));
    EXPECT_EQ(peer.connections(), 2);
    std::vector<int32_t> from;
    for (const auto& frame : peer.frames()) from.push_back(frame.connection);
    EXPECT_EQ(std::count(from.begin(), from.end(), 0), 3);  // key request, 5, 6
    EXPECT_EQ(std::count(from.begin(), from.end(), 1), 2);  // key request, 6
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// At most MAX_CLIENTS at once: one more is closed at once (it is not left unread in the
// queue), and a client that goes makes room for the next.
TEST_F(ProtocolPeerScriptTest, ClientsBeyondTheLimitAreClosedAndOneThatGoesMakesRoom) {
    ProtocolPeer peer;
    peer.startSeries({parsed("expect-key\nkey 01 02\non 5 send 21\n")});
    std::vector<std::unique_ptr<BareClient>> clients;
    for (int i = 0; i < ProtocolPeer::MAX_CLIENTS; ++i) {
        clients.push_back(std::make_unique<BareClient>(peer.port()));
        ASSERT_TRUE(clients.back()->exchangeKey()) << i;
    }
    BareClient extra(peer.port());
    EXPECT_TRUE(extra.endedByPeer());
    clients.front()->closeNow();
    ASSERT_TRUE(peer.waitForClientClose());
    BareClient next(peer.port());
    ASSERT_TRUE(next.exchangeKey());
    ASSERT_TRUE(next.send(5));
    EXPECT_EQ(next.receive(), int8_t(21));
    EXPECT_EQ(peer.connections(), ProtocolPeer::MAX_CLIENTS + 1);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

}  // namespace
}  // namespace rpg

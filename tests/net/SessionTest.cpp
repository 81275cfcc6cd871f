/*
 * Drives the game session and the auxiliary session over real loopback sockets against a scripted
 * ProtocolPeer, and checks the bytes on the wire, the messages delivered and the connection
 * events. A test scripts the peer, starts it and connects, then calls pumpUntil, which keeps
 * polling the given sessions until a condition holds. Both sessions are shared instances, so the
 * fixture gives them new recording listeners before each test. Time limits are tested by moving
 * the session clock by hand, so the order of connecting, advancing the clock and releasing a held
 * peer decides the result.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SessionTestSupport.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "assist/AssistController.h"
#include "dispatch/MessageHandler.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::bodyOf;
using test::ProtocolPeer;
using test::pumpUntil;
using test::RecordingListener;
using test::request;
using test::wire;

// Holds the two shared sessions and one recorder for each, so that a test can tell which session
// reported an event.
class SessionTest : public test::RpgTest {
protected:
    // The base set-up runs first, before either session is fetched. Replacing both listeners here
    // keeps events of this test out of an earlier test's recorder.
    void SetUp() override {
        RpgTest::SetUp();
        game = GameSession::getInstance();
        aux = AuxSession::getInstance();
        game->setListener(gameEvents);
        aux->setListener(auxEvents);
        aux->isMainSession = false;
    }

    // Connects and waits until the set-up is reported.
    void connect(Session& session, const ProtocolPeer& peer, const RecordingListener& events) {
        // The ASSERT macro returns from the enclosing function, which is why this helper returns
        // void. The wait looks for the event anywhere in the recorder, so a recorder that already
        // holds an "ok" from an earlier connect satisfies it at once.
        session.connect("127.0.0.1", peer.port());
        // The two sessions report under different names, and comparing addresses tells which one
        // was passed in.
        const std::string ok = &session == game.get() ? "ok main" : "ok aux";
        ASSERT_TRUE(pumpUntil({&session}, [&] { return events.has(ok); })) << "no connect report";
    }

    std::shared_ptr<GameSession> game;
    std::shared_ptr<AuxSession> aux;
    std::shared_ptr<RecordingListener> gameEvents = std::make_shared<RecordingListener>();
    std::shared_ptr<RecordingListener> auxEvents = std::make_shared<RecordingListener>();
};

// Gives the bytes expected on the wire for a plain run that begins at key position start. XOR is
// its own inverse, so the same call also deciphers. The key must not be empty, because its size is
// the divisor of the position.
ProtocolPeer::Bytes encipher(const ProtocolPeer::Bytes& plain, const ProtocolPeer::Bytes& chainedKey, size_t start) {
    ProtocolPeer::Bytes out = plain;
    // The position wraps round the key: with a 4-byte key and start 0, byte 5 is combined with key
    // byte 1.
    for (size_t i = 0; i < out.size(); ++i) out[i] ^= chainedKey[(start + i) % chainedKey.size()];
    return out;
}

TEST_F(SessionTest, TheKeyRequestGoesFirstInPlainThenEveryByteIsEnciphered) {
    // Received key 11 00 00 chains to 11 11 11: later bytes XOR the combined byte before.
    EXPECT_EQ(ProtocolPeer::chainKey(wire({0x11, 0x00, 0x00})), wire({0x11, 0x11, 0x11}));
    ProtocolPeer peer;
    // The key 01 02 04 chains to 01, then 02 ^ 01 = 03, then 04 ^ 03 = 07. The empty body and the
    // one-byte body make the frames 3 and 4 bytes long, so the second frame crosses the end of the
    // key.
    peer.standardOpening(wire({0x01, 0x02, 0x04})).expect(5, wire({})).expect(6, wire({0xAA}));
    peer.start();
    connect(*game, peer, *gameEvents);
    game->sendMessage(request(5));
    game->sendMessage(request(6, {0xAA}));
    ASSERT_TRUE(peer.waitForScript());
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty error list.
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    // Chained key 01 03 07. The second frame's command byte takes up the index the first
    // left (3 bytes in: key[0] again), and its body byte wraps once more.
    const ProtocolPeer::Bytes expected = {0xE5, 0x00, 0x00,                // plain key request
                                          0x05 ^ 0x01, 0x00 ^ 0x03, 0x00 ^ 0x07,  // 5, length 0
                                          0x06 ^ 0x01, 0x00 ^ 0x03, 0x01 ^ 0x07, 0xAA ^ 0x01};
    EXPECT_EQ(peer.wireIn(), expected);
    // The traffic count takes 5 for each frame plus its body, not the 3 header bytes on the wire:
    // 16 is counted here while 10 bytes were sent.
    EXPECT_EQ(game->sentBytes(), 5 + 5 + 6);
}

TEST_F(SessionTest, ReceivedFramesAreDecipheredWithThePositionRunningOn) {
    ProtocolPeer peer;
    // Commands and body bytes are signed on the receiving side, so the last frame uses a negative
    // command and FF, which must come back as -3 and -1.
    peer.standardOpening(wire({0x5A, 0x13, 0x77, 0xC0}))
        .send(20, wire({1, 2, 3}))
        .send(21, wire({}))
        .send(-3, wire({0xFF}));
    peer.start();
    connect(*game, peer, *gameEvents);
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 3; }));
    auto messages = gameEvents->messages();
    EXPECT_EQ(messages[0]->command, 20);
    EXPECT_EQ(bodyOf(messages[0]), ByteArray({1, 2, 3}));
    EXPECT_EQ(messages[1]->command, 21);
    EXPECT_EQ(messages[1]->getReader().available(), 0);
    EXPECT_EQ(messages[2]->command, -3);
    EXPECT_EQ(bodyOf(messages[2]), ByteArray({-1}));
    // And the bytes on the wire really were enciphered with the chained key, running on.
    const auto key = ProtocolPeer::chainKey(wire({0x5A, 0x13, 0x77, 0xC0}));
    const auto out = peer.wireOut();
    // Adds up to 15 bytes. They are skipped in the comparison below because the key reply itself
    // travels in plain and does not move the cipher position.
    const size_t keyFrame = 3 + 1 + 4 + 2 + 4 + 1;  // plain: header, n, key, empty host, port, flag
    ASSERT_EQ(out.size(), keyFrame + 6 + 3 + 4);
    // FD is the command -3 as an unsigned byte. The 13 bytes are enciphered as one run from
    // position 0, so a position that restarted with each frame would differ from the second frame
    // on.
    EXPECT_EQ(ProtocolPeer::Bytes(out.begin() + keyFrame, out.end()),
              encipher(wire({20, 0, 3, 1, 2, 3, 21, 0, 0, 0xFD, 0, 1, 0xFF}), key, 0));
    // The key reply has a 12-byte body (1 + 4 + 2 + 4 + 1), and each frame again counts 5 beyond
    // its body: 17 + 15 + 4 = 36.
    EXPECT_EQ(game->receivedBytes(), (5 + 12) + 3 * 5 + 3 + 1);  // the key reply counts too
}

TEST_F(SessionTest, ASecondKeyStartsBothDirectionsAtItsFirstByte) {
    // A key of 8 bytes and then one of 2: where the first left either direction lies past
    // the end of the second, so each must begin the new key afresh.
    ProtocolPeer peer;
    // Before the second key arrives, frame 20 has moved the receiving position to 6 and request 5
    // has moved the sending position to 5. Both would be out of range in a key of 2 bytes.
    peer.standardOpening(wire({1, 2, 3, 4, 5, 6, 7, 8}))
        .send(20, wire({1, 2, 3}))
        .expect(5, wire({0xAA, 0xBB}))
        .sendKey(wire({0x33, 0x44}))
        .send(21, wire({0x55}))
        .expect(6, wire({0xCC}));
    peer.start();
    connect(*game, peer, *gameEvents);
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 1; }));
    game->sendMessage(request(5, {0xAA, 0xBB}));
    // Message 21 can be read properly only under the second key. Waiting for it makes sure that
    // key has arrived before request 6 is sent, since a request sent sooner could still go out
    // under the first key.
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 2; }));
    game->sendMessage(request(6, {0xCC}));
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    const auto messages = gameEvents->messages();
    EXPECT_EQ(messages[1]->command, 21);
    EXPECT_EQ(bodyOf(messages[1]), ByteArray({0x55}));
    // The last request on the wire: 6, length 1, CC, under the chained key 33 77 from 0.
    const auto in = peer.wireIn();
    ASSERT_GE(in.size(), 4u);
    EXPECT_EQ(ProtocolPeer::Bytes(in.end() - 4, in.end()), wire({0x06 ^ 0x33, 0x00 ^ 0x77, 0x01 ^ 0x33, 0xCC ^ 0x77}));
}

TEST_F(SessionTest, EachSessionReadsItsOwnSetOfLargeFrames) {
    // One row is a session, a command and whether that session expects the frame with the large
    // length form. Commands 12 and 66 are large on the game session but not on the auxiliary one,
    // and -28 on the game session follows the static switch.
    struct Case {
        bool onGame;
        int8_t command;
        bool largeGameDataFrames;
        bool large;
    };
    const std::vector<Case> cases = {
        {true, 11, true, true},    {false, 11, true, true},   {true, 12, true, true},
        {false, 12, true, false},  {true, 66, true, true},    {false, 66, true, false},
        {true, -28, true, true},   {true, -28, false, false}, {false, -28, true, false},
        {true, -87, true, true},   {false, -74, true, true},  {false, -32, true, true},
        {true, -67, true, true},   {false, -66, true, true},  {true, 13, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onGame ? "game " : "aux ") + std::to_string(c.command) +
                     (c.largeGameDataFrames ? "" : " with the switch off"));
        AssistController::largeGameDataFrames = c.largeGameDataFrames;
        // The cast gives both branches of the conditional the common type Session&, since the two
        // derived session types do not convert to each other.
        Session& session = c.onGame ? static_cast<Session&>(*game) : *aux;
        RecordingListener& events = c.onGame ? *gameEvents : *auxEvents;
        // The recorders collect over all rows, so messages are looked up relative to the count
        // before this row.
        const size_t before = events.messageCount();
        ProtocolPeer peer;
        peer.standardOpening();
        const ProtocolPeer::Bytes body = {9, 8, 7, 6, 5};
        if (c.large) {
            peer.sendLarge(c.command, body);
        } else {
            peer.send(c.command, body);
        }
        peer.send(1, wire({0x42}));  // read right only when the frame before was
        peer.start();
        connect(session, peer, events);
        ASSERT_TRUE(pumpUntil({&session}, [&] { return events.messageCount() >= before + 2; }));
        auto messages = events.messages();
        EXPECT_EQ(messages[before]->command, c.command);
        EXPECT_EQ(bodyOf(messages[before]), ByteArray({9, 8, 7, 6, 5}));
        EXPECT_EQ(messages[before + 1]->command, 1);
        EXPECT_EQ(bodyOf(messages[before + 1]), ByteArray({0x42}));
        // The connection has to end here, because a connect made while an earlier one still runs
        // is ignored and the next row would talk to the wrong peer.
        session.close();
        clock().advance(100);  // past the aux session's connect throttle
    }
}

TEST_F(SessionTest, ALargeLengthOfZeroGivesAnEmptyBody) {
    ProtocolPeer peer;
    // In the large form a length byte of 80 stands for zero, so this frame is a command, three
    // length bytes and no body. The message after it shows that the reader took exactly those four
    // bytes: one more or fewer would garble command 1 and its body.
    peer.standardOpening().sendRaw(wire({11, 0x80, 0x80, 0x80})).send(1, wire({7}));
    peer.start();
    connect(*game, peer, *gameEvents);
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 2; }));
    auto messages = gameEvents->messages();
    EXPECT_EQ(messages[0]->command, 11);
    EXPECT_EQ(messages[0]->getReader().available(), 0);
    EXPECT_EQ(bodyOf(messages[1]), ByteArray({7}));
}

TEST_F(SessionTest, RequestsQueuedBeforeTheKeyGoOutInOrderAfterIt) {
    ProtocolPeer peer;
    // The hold keeps the key back until the test releases it, which leaves a stretch where the
    // session is connected but may not send requests yet.
    peer.expectKeyRequest().hold().sendKey(wire({0x33, 0x44})).expect(1, wire({1})).expect(2, wire({2})).expect(3,
                                                                                                              wire({3}));
    peer.start();
    game->sendMessage(request(1, {1}));  // before any connection
    connect(*game, peer, *gameEvents);
    // Once the key request has reached the peer, the connection is up and waiting for its key, so
    // the next two requests are queued in exactly that state.
    ASSERT_TRUE(peer.waitForFrames(1));
    game->sendMessage(request(2, {2}));
    game->sendMessage(request(3, {3}));
    // The one frame is the key request. The three queued requests must not appear before the key,
    // not even the one queued before the connection existed.
    EXPECT_EQ(peer.frames().size(), 1u);
    peer.release();
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_EQ(game->sendQueueSize(), 0u);
}

// A stream that ends within 500 ms of the set-up is a failed connect, before or after the
// server's key; later it is a loss.
TEST_F(SessionTest, ALossWithin500MsIsAConnectionFailureOtherwiseALoss) {
    struct Case {
        bool keySent;
        int64_t afterSetUp;
        const char* event;
    };
    // The limit is inclusive: a stream that ends at 500 ms still counts as a failed connect, and
    // 501 ms is the first value reported as a loss. Each time is tried with and without the key.
    for (const Case c : {Case{false, 0, "fail main"}, Case{false, 400, "fail main"}, Case{false, 500, "fail main"},
                         Case{false, 501, "lost main"}, Case{false, 2000, "lost main"}, Case{true, 0, "fail main"},
                         Case{true, 400, "fail main"}, Case{true, 500, "fail main"}, Case{true, 501, "lost main"},
                         Case{true, 2000, "lost main"}}) {
        SCOPED_TRACE(std::to_string(c.afterSetUp) + (c.keySent ? " with the key" : " before the key"));
        // A new recorder for each case lets the test wait for exactly two events, the set-up and
        // the ending.
        auto events = std::make_shared<RecordingListener>();
        game->setListener(events);
        ProtocolPeer peer;
        if (c.keySent) {
            // The peer closes only after it has received request 9, so the test decides when the
            // stream ends. Without the key no request can go out, and the hold does the same job.
            peer.standardOpening().expect(9).close();
        } else {
            peer.expectKeyRequest().hold().close();
        }
        peer.start();
        connect(*game, peer, *events);
        // The clock must move before the peer is allowed to close, since the time between set-up
        // and the end of the stream is what gets judged.
        clock().advance(c.afterSetUp);
        if (c.keySent) {
            game->sendMessage(request(9));
        } else {
            ASSERT_TRUE(peer.waitForFrames(1));
            peer.release();
        }
        ASSERT_TRUE(pumpUntil({game.get()}, [&] { return events->events().size() == 2; }));
        EXPECT_EQ(events->events(), (std::vector<std::string>{"ok main", c.event}));
        EXPECT_FALSE(game->isConnected());
    }
}

TEST_F(SessionTest, TheHandlerFlagsTellWhichSessionReported) {
    // The handler is a single object serving both sessions and reporting through static flags, so
    // sessionIndex is what tells the reports apart: 1 for the game session, 0 for the auxiliary
    // one.
    auto handler = MessageHandler::getInstance();
    game->setListener(handler);
    aux->setListener(handler);
    ProtocolPeer gamePeer;
    gamePeer.standardOpening();
    gamePeer.start();
    game->connect("127.0.0.1", gamePeer.port());
    ASSERT_TRUE(pumpUntil({game.get()}, [] { return MessageHandler::connectedFlag.load(); }));
    EXPECT_EQ(MessageHandler::sessionIndex, 1);
    // Cleared so that the check after the second connect shows a new report from the auxiliary
    // session and not the game session's old one.
    MessageHandler::connectedFlag = false;
    ProtocolPeer auxPeer;
    // The peer hangs up right after the key request and the clock is not moved, so this counts as
    // a failed connect and not as a disconnect.
    auxPeer.expectKeyRequest().close();
    auxPeer.start();
    aux->connect("127.0.0.1", auxPeer.port());
    ASSERT_TRUE(pumpUntil({aux.get()}, [] { return MessageHandler::connectFailedFlag.load(); }));
    EXPECT_TRUE(MessageHandler::connectedFlag);
    EXPECT_EQ(MessageHandler::sessionIndex, 0);
    EXPECT_FALSE(MessageHandler::disconnectedFlag);
}

TEST_F(SessionTest, CloseReportsNothingAndEndsEveryThread) {
    ProtocolPeer peer;
    peer.standardOpening();
    peer.start();
    connect(*game, peer, *gameEvents);
    ASSERT_TRUE(peer.waitForScript());
    game->close();
    EXPECT_FALSE(game->isConnected());
    ASSERT_TRUE(peer.waitForClientClose());
    // The event list is compared after the last thread has gone, so a late report from a thread
    // that was still ending would be seen too.
    ASSERT_TRUE(pumpUntil({game.get()}, [] { return ThreadReaper::liveCount() == 0; }));
    EXPECT_EQ(gameEvents->events(), std::vector<std::string>{"ok main"});
}

TEST_F(SessionTest, ARefusedConnectIsAConnectionFailure) {
    uint16_t port = 0;
    {
        // The peer lives just long enough to have a port assigned. Once it is destroyed nobody
        // listens there, and the connect is refused at once instead of timing out.
        ProtocolPeer gone;
        port = gone.port();
    }
    game->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->has("fail main"); }));
    EXPECT_EQ(gameEvents->events(), std::vector<std::string>{"fail main"});
    EXPECT_FALSE(game->isConnected());
}

// A listener whose backlog is full: a connect to it stays unanswered.
class SilentListener {
public:
    // Binds to port 0 so that the system picks a free port, reads that port back, and then fills
    // the backlog with its own connections.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 0);
        // The call overwrites address with the port that was assigned, and the fillers below use
        // the same structure to connect.
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            // Non-blocking, because a connect that finds the backlog full would otherwise hang the
            // constructor.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        // The queue is full only once the listener holds a filler in it. A filler that sees its
        // connect done is not enough: the listener may not have taken the last step of the
        // handshake yet, and a client attempt in that window is answered as well. A readable
        // listening socket has a connection waiting, so from then on every new attempt is
        // dropped.
        pollfd waiting{fd_, POLLIN, 0};
        // Waits at most 100 rounds of 20 ms, 2 seconds in all, and stops as soon as poll reports
        // the listening socket readable.
        for (int round = 0; round < 100 && ::poll(&waiting, 1, 20) != 1; ++round) {
        }
    }
    ~SilentListener() {
        for (int filler : fillers_) ::close(filler);
        ::close(fd_);
    }
    uint16_t port() const { return port_; }

private:
    // The listening socket. Nothing accepts from it, so the queue stays full for as long as the
    // object lives.
    int fd_ = -1;
    int fillers_[3] = {-1, -1, -1};
    uint16_t port_ = 0;
};

TEST_F(SessionTest, AConnectThatTimesOutIsAConnectionFailureEvenAfterClose) {
    // Closing an established connection reports nothing, but an attempt that has not been answered
    // still reports its failure, whether or not it was closed meanwhile.
    enum class Close { Never, AtOnce, WhileItWaits };
    for (Close when : {Close::Never, Close::AtOnce, Close::WhileItWaits}) {
        SCOPED_TRACE(when == Close::Never ? "left alone" : when == Close::AtOnce ? "closed at once" : "closed while it waits");
        auto events = std::make_shared<RecordingListener>();
        game->setListener(events);
        // Must outlive the attempt. If the listening socket closed earlier, the connect could be
        // refused and the test would no longer show a time-out.
        SilentListener silent;
        game->connect("127.0.0.1", silent.port());
        EXPECT_TRUE(game->connecting());
        EXPECT_TRUE(game->isConnected());  // connected from the start of the attempt
        if (when == Close::AtOnce) game->close();
        if (when == Close::WhileItWaits) {
            // Long enough for the attempt to be waiting on its socket, which the close shuts:
            // a shut socket is writable, but it has not connected.
            std::this_thread::sleep_for(std::chrono::milliseconds(100 * test::LOAD_FACTOR));
            game->close();
        }
        // The time-out runs on the session clock: move it on until the attempt gives up.
        ASSERT_TRUE(pumpUntil({game.get()}, [&] { return !events->events().empty(); },
                              [&] { clock().advance(1000); }));
        EXPECT_EQ(events->events(), std::vector<std::string>{"fail main"});
        EXPECT_FALSE(game->isConnected());
    }
}

TEST_F(SessionTest, ASecondConnectWhileTheFirstRunsIsIgnored) {
    SilentListener silent;
    ProtocolPeer peer;
    game->connect("127.0.0.1", silent.port());
    game->connect("127.0.0.1", peer.port());
    // The second call leaves the stored port alone, which is how an ignored connect shows from
    // outside. The peer is needed just for a port number that differs.
    EXPECT_EQ(game->port(), silent.port());
}

TEST_F(SessionTest, TheAuxSessionAcceptsOneConnectEvery50Ms) {
    // The port the session holds tells whether a connect was accepted. The first attempt must have
    // failed before the next, so that the throttle and not a running attempt is what turns the
    // second one away.
    aux->connect("127.0.0.1", 1);
    ASSERT_TRUE(pumpUntil({aux.get()}, [&] { return auxEvents->has("fail aux"); }));
    EXPECT_EQ(aux->port(), 1);
    clock().advance(49);
    aux->connect("127.0.0.1", 2);
    EXPECT_EQ(aux->port(), 1);
    // Now 50 ms have passed since the accepted attempt. The ignored one at 49 ms did not restart
    // the interval, or 1 ms more would not be enough.
    clock().advance(1);
    aux->connect("127.0.0.1", 3);
    EXPECT_EQ(aux->port(), 3);
}

TEST_F(SessionTest, AuxIsConnectedOnlyOnceItsSocketIsOpen) {
    SilentListener silent;
    aux->connect("127.0.0.1", silent.port());
    // The two sessions differ here: against the same silent listener the game session counts as
    // connected from the start of the attempt, the auxiliary one does not.
    EXPECT_FALSE(aux->isConnected());
    game->connect("127.0.0.1", silent.port());
    EXPECT_TRUE(game->isConnected());
}

TEST_F(SessionTest, ABadKeyLengthEndsTheConnectionWithOneError) {
    // As a signed byte these lengths are 0, -128 and -1, so none of them is a positive key length.
    for (int length : {0x00, 0x80, 0xFF}) {
        SCOPED_TRACE(length);
        auto events = std::make_shared<RecordingListener>();
        game->setListener(events);
        Log::Capture log;
        ProtocolPeer peer;
        peer.expectKeyRequest().sendKeyBody(wire({length, 1, 2, 3, 4}));
        peer.start();
        // Gives the session something to send, so that the frame count below proves that no
        // request goes out without a valid key.
        game->sendMessage(request(4));
        connect(*game, peer, *events);
        ASSERT_TRUE(pumpUntil({game.get()}, [&] { return events->events().size() == 2; }));
        EXPECT_EQ(events->events(), (std::vector<std::string>{"ok main", "fail main"}));
        EXPECT_EQ(log.count("key length"), 1u);
        ASSERT_TRUE(peer.waitForClientClose());
        EXPECT_EQ(peer.frames().size(), 1u);  // only the key request ever went out
        // Request 4 was not sent and would otherwise still be queued in the next round.
        game->clearSendQueue();
        clock().advance(1000);  // the error log's budget
    }
}

TEST_F(SessionTest, TheKeyExchangeNamesTheSecondHostAndStartsTheAuxSession) {
    auto handler = MessageHandler::getInstance();
    ProtocolPeer second;
    ProtocolPeer first;
    // The aux session's own key exchange names the same second host again.
    second.expectKeyRequest().sendKey(wire({0x09}), "127.0.0.1", second.port(), 1).send(3, wire({3}));
    second.start();
    first.expectKeyRequest().sendKey(wire({0x21, 0x42}), "127.0.0.1", second.port(), 1);
    first.start();
    connect(*game, first, *gameEvents);
    // Both sessions are polled: the game session has to apply its key exchange before the
    // auxiliary one starts, and the auxiliary one then has to deliver message 3.
    ASSERT_TRUE(pumpUntil({game.get(), aux.get()}, [&] { return auxEvents->messageCount() == 1; }));
    EXPECT_EQ(Midlet::secondHost, std::optional<std::string>("127.0.0.1"));
    EXPECT_EQ(Midlet::secondPort, second.port());
    EXPECT_TRUE(Midlet::secondSessionFlag);
    EXPECT_EQ(auxEvents->events().front(), "ok aux");
    EXPECT_TRUE(aux->isConnected());
}

TEST_F(SessionTest, TheAuxKeyExchangeStoresTheValuesButConnectsNothing) {
    ProtocolPeer peer;
    peer.expectKeyRequest().sendKey(wire({0x21}), "10.1.2.3", 777, 1);
    peer.start();
    connect(*aux, peer, *auxEvents);
    ASSERT_TRUE(pumpUntil({aux.get()}, [&] { return Midlet::secondPort == 777; }));
    EXPECT_EQ(Midlet::secondHost, std::optional<std::string>("10.1.2.3"));
    EXPECT_TRUE(Midlet::secondSessionFlag);
    EXPECT_EQ(auxEvents->events(), std::vector<std::string>{"ok aux"});
    // The game session has no connection at all, so the exchange on the auxiliary session did not
    // start one there either.
    EXPECT_EQ(game->currentConnection(), nullptr);
}

TEST_F(SessionTest, AShortKeyReplyKeepsWhatWasReadBeforeItEnded) {
    // A recognisable value that must survive, since the short reply ends before its port.
    Midlet::secondPort = 5;
    ProtocolPeer peer;
    // The body holds a key length of 1 and the key byte 42, and stops where the host would begin.
    peer.expectKeyRequest().sendKeyBody(wire({1, 0x42})).expect(8, wire({1}));
    peer.start();
    connect(*game, peer, *gameEvents);
    game->sendMessage(request(8, {1}));
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_EQ(peer.wireIn().back(), 1 ^ 0x42);  // the key is in use
    // The exchange passes through the received queue, so the queue is emptied before the stored
    // host and port are checked.
    pumpUntil({game.get()}, [&] { return game->receivedQueueSize() == 0; });
    EXPECT_EQ(Midlet::secondHost, std::nullopt);
    EXPECT_EQ(Midlet::secondPort, 5);
}

TEST_F(SessionTest, ARequestTooLongForItsLengthIsRefusedAndTheStreamStaysInStep) {
    Log::Capture log;
    ProtocolPeer peer;
    peer.standardOpening().expect(2, wire({0xAB}));
    peer.start();
    connect(*game, peer, *gameEvents);
    auto huge = std::make_shared<Message>(1);
    // One byte more than a 16-bit length can express, as 65535 is its largest value. The text
    // below exceeds the same limit through its own 16-bit length prefix.
    huge->getWriter().write(ByteArray(65536, 1));
    game->sendMessage(huge);
    auto longText = std::make_shared<Message>(1);
    longText->getWriter().writeUTF(std::string(70000, 'x'));
    game->sendMessage(longText);
    game->sendMessage(request(2, {0xAB}));
    // Request 2 is deciphered correctly only if the two refused requests put no bytes on the wire
    // and did not move the key position.
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_EQ(log.count("request 1 not sent"), 2u);
}

TEST_F(SessionTest, HeldMessagesWaitAndThenArriveInOrder) {
    ProtocolPeer peer;
    peer.standardOpening().send(31, wire({1})).send(32, wire({2})).send(33, wire({3}));
    peer.start();
    // Set before connecting, so that no message can be handled between its arrival and the hold.
    MessageHandler::messagesHeld = true;
    connect(*game, peer, *gameEvents);
    // Exactly three entries remain because the key exchange is applied even while messages are
    // held.
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return game->receivedQueueSize() == 3; }));
    EXPECT_EQ(gameEvents->messageCount(), 0u);
    MessageHandler::messagesHeld = false;
    game->pollReceived();
    auto messages = gameEvents->messages();
    ASSERT_EQ(messages.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(messages[size_t(i)]->command, 31 + i);
}

// A frame handles at most its budget, in arrival order; the rest keep their order for the
// next frames. A load that fits the budget is handled whole in the frame it arrived in.
TEST_F(SessionTest, EachFrameHandlesABudgetOfMessagesInArrivalOrder) {
    const size_t budget = Session::MAX_MESSAGES_PER_POLL;
    // The test thread does not bear the main thread's name, so deliver queues the message instead
    // of handling it. The remainder by 100 keeps the command within a signed byte and still shows
    // the order.
    for (size_t i = 0; i < budget; ++i) game->deliver(std::make_shared<Message>(int8_t(i % 100), ByteArray{}));
    game->pollReceived();
    EXPECT_EQ(gameEvents->messageCount(), budget) << "a full budget in one frame";
    EXPECT_EQ(game->receivedQueueSize(), 0u);

    auto events = std::make_shared<RecordingListener>();
    game->setListener(events);
    // Two full budgets and 10 more, so the third poll below has to take the rest and no more.
    const size_t flood = 2 * budget + 10;
    for (size_t i = 0; i < flood; ++i) game->deliver(std::make_shared<Message>(int8_t(i % 100), ByteArray{}));
    for (const size_t expected : {budget, 2 * budget, flood}) {
        game->pollReceived();
        EXPECT_EQ(events->messageCount(), expected);
    }
    const auto messages = events->messages();
    for (size_t i = 0; i < flood; ++i) ASSERT_EQ(messages[i]->command, int8_t(i % 100)) << i;
}

// While the messages are held (a capsule ride) the queue grew without bound. Past its byte
// cap the connection is closed as lost; what was queued before stays, in order.
TEST_F(SessionTest, AReceivedQueuePastItsCapEndsTheConnectionAsLost) {
    // The cap of 10240 bytes has room for ten bodies of 1000 bytes but not for eleven. Whatever
    // else is counted beside the bodies can cost one place, hence the range of 9 to 10 below.
    Session::maxQueuedBytes = 10 * 1024;
    ProtocolPeer peer;
    peer.standardOpening();
    for (int i = 0; i < 40; ++i) peer.send(int8_t(20 + i % 10), ProtocolPeer::Bytes(1000, uint8_t(i)));
    // The peer keeps its end open, so the connection can end only from the session's side.
    peer.hold();
    peer.start();
    MessageHandler::messagesHeld = true;
    Log::Capture log;
    connect(*game, peer, *gameEvents);
    // The test does not move the clock after the set-up, yet the expected report is a loss:
    // passing the cap does not count as a failed connect.
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->has("lost main"); }));
    EXPECT_FALSE(game->isConnected());
    EXPECT_LE(game->receivedQueueBytes(), Session::maxQueuedBytes);
    // The loss can come before a frame took the key exchange off the queue's front: one poll
    // applies it and stops at the first held message, so only messages are counted below.
    game->pollReceived();
    const size_t queued = game->receivedQueueSize();
    EXPECT_GE(queued, 9u);
    EXPECT_LE(queued, 10u);
    EXPECT_TRUE(log.contains("received queue past"));
    MessageHandler::messagesHeld = false;
    game->pollReceived();
    const auto messages = gameEvents->messages();
    ASSERT_EQ(messages.size(), queued);
    // The commands follow the sending order from the first frame, so this shows that the kept
    // messages are the earliest ones, without gaps.
    for (size_t i = 0; i < queued; ++i) EXPECT_EQ(messages[i]->command, int8_t(20 + i % 10));
    EXPECT_EQ(game->receivedQueueBytes(), 0);
    peer.release();
}

TEST_F(SessionTest, AMessageDeliveredOnTheMainThreadIsHandledAtOnce) {
    game->deliver(std::make_shared<Message>(7, ByteArray{}));
    EXPECT_EQ(gameEvents->messageCount(), 0u);
    EXPECT_EQ(game->receivedQueueSize(), 1u);
    char name[32] = {0};
    pthread_getname_np(pthread_self(), name, sizeof name);
    // The main thread is recognised by its name. From here on the test thread counts as the main
    // thread, and deliver calls the listener directly.
    Main::mainThreadName = std::string(name);
    game->deliver(std::make_shared<Message>(8, ByteArray{}));
    EXPECT_EQ(gameEvents->events(), std::vector<std::string>{"message 8"});
    game->pollReceived();
    // Message 8 overtakes message 7, because direct handling does not empty the queue first.
    EXPECT_EQ(gameEvents->events(), (std::vector<std::string>{"message 8", "message 7"}));
}

TEST_F(SessionTest, AStaleConnectionNeverActsOnTheNewerOne) {
    ProtocolPeer old;
    // The old peer keeps message 70 and its close back until a newer connection exists, so both
    // reach the session when they are out of date.
    old.standardOpening().hold().send(70, wire({})).close();
    old.start();
    connect(*game, old, *gameEvents);
    ASSERT_TRUE(old.waitForFrames(1));
    game->close();
    ProtocolPeer fresh;
    fresh.standardOpening().send(80, wire({})).expect(81);
    fresh.start();
    // Connects directly because the recorder already holds an "ok main" from the old connection,
    // and the helper would return without waiting for the new one.
    game->connect("127.0.0.1", fresh.port());
    old.release();
    ASSERT_TRUE(old.waitForClientClose());
    game->sendMessage(request(81));
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 1; }));
    ASSERT_TRUE(fresh.waitForScript());
    EXPECT_TRUE(fresh.errors().empty()) << fresh.errors().front();
    // Neither message 70 nor a loss or failure from the old stream may appear, and the two set-ups
    // are the only connection events.
    EXPECT_EQ(gameEvents->events(), (std::vector<std::string>{"ok main", "ok main", "message 80"}));
    EXPECT_TRUE(game->isConnected());
}

TEST_F(SessionTest, ABurstOfSmallMessagesArrivesWholeAndInOrder) {
    ProtocolPeer peer;
    // Commands 20 to 39: none of them comes in the large form.
    peer.standardOpening(wire({0x10, 0x20, 0x30, 0x40, 0x50}));
    // The body carries the index with its low byte first, so a lost or swapped message is noticed
    // although the commands repeat every 20. Index 300 goes out as command 20 with the body 2C 01.
    for (int i = 0; i < 2000; ++i) peer.send(int8_t(20 + i % 20), wire({i & 0xFF, (i >> 8) & 0xFF}));
    peer.start();
    connect(*game, peer, *gameEvents);
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 2000; }))
        << gameEvents->messageCount() << " arrived, " << peer.errors().size() << " peer errors";
    auto messages = gameEvents->messages();
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(messages[size_t(i)]->command, 20 + i % 20) << i;
        MessageReader& r = messages[size_t(i)]->getReader();
        ASSERT_EQ(r.readUnsignedByte() | (r.readUnsignedByte() << 8), i) << i;
    }
}

TEST_F(SessionTest, TrafficTextShowsKilobytesWithOneDecimal) {
    struct Case { int32_t total; const char* text; };
    // The expected texts fit whole kilobytes followed by the remaining bytes in hundreds: 2150 is
    // 2 kilobytes and 102 bytes, giving 2.1, while 1023 bytes leave ten hundreds and give 0.10.
    for (const Case c : {Case{0, "0.0kb"}, Case{2150, "2.1kb"}, Case{1023, "0.10kb"}, Case{1024, "1.0kb"}}) {
        EXPECT_EQ(Session::formatTraffic(c.total), c.text) << c.total;
    }
    ProtocolPeer peer;
    peer.standardOpening().send(1, wire({1, 2}));
    peer.start();
    connect(*game, peer, *gameEvents);
    ASSERT_TRUE(pumpUntil({game.get()}, [&] { return gameEvents->messageCount() == 1; }));
    // 5 for the key request; 5 + 12 for the key reply; 5 + 2 for message 1.
    EXPECT_EQ(game->trafficText(), Session::formatTraffic(5 + 17 + 7));
}

TEST_F(SessionTest, TheCanvasConnectsTheSecondSessionOnlyWhenItIsNotConnected) {
    ProtocolPeer second;
    second.standardOpening();
    second.start();
    Midlet::secondHost = "127.0.0.1";
    Midlet::secondPort = second.port();
    GameCanvas::connectSecond();
    ASSERT_TRUE(pumpUntil({aux.get()}, [&] { return auxEvents->has("ok aux"); }));
    // Moves past the connect throttle, so that a second connect would not be turned away for that
    // reason.
    clock().advance(100);
    // A different port makes an unwanted reconnect visible, since the session would then hold port
    // 1.
    Midlet::secondPort = 1;
    GameCanvas::connectSecond();
    EXPECT_EQ(aux->port(), second.port());
}

// A request is framed in its own buffer only when nobody else holds it: one its sender
// keeps (and sends twice) goes out from a separate buffer and stays as it was written, and
// the stream stays in step across both ways of sending.
TEST_F(SessionTest, ARequestItsSenderStillHoldsGoesOutTheSameAndStaysAsWritten) {
    ProtocolPeer::Bytes body;
    // The 300 bytes need both bytes of the length field (01 2C) and run round the 5-byte key many
    // times.
    for (int i = 0; i < 300; ++i) body.push_back(uint8_t(i * 7 + 1));
    ProtocolPeer peer;
    peer.standardOpening(wire({0x31, 0x05, 0x77, 0x0C, 0xE2})).expect(12, body).expect(12, body).expect(13, body);
    peer.start();
    connect(*game, peer, *gameEvents);
    auto kept = std::make_shared<Message>(12);
    for (uint8_t b : body) kept->getWriter().writeByte(b);
    // Taken before the first send, to compare with what the message holds after both sends.
    const std::optional<ByteArray> written = kept->getData();
    game->sendMessage(kept);
    // The same object is queued twice. If the first send enciphered its buffer in place, the
    // second would carry the wrong bytes.
    game->sendMessage(kept);
    auto fresh = std::make_shared<Message>(13);
    for (uint8_t b : body) fresh->getWriter().writeByte(b);
    game->sendMessage(fresh);
    // Gives up the test's own reference, so this request can be framed in its own buffer, unlike
    // the one that is kept.
    fresh.reset();
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_EQ(kept->getData(), written);
}

}  // namespace
}  // namespace rpg

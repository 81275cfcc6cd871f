/*
 * Runs the automatic login on a virtual clock and records each request with its send time, so
 * delays can be checked to the tick. The tests set AutoLogin's static user, password and server
 * index, start it from a chosen screen and advance the clock. A second fixture plays the login
 * against a scripted loopback peer to check the bytes a server receives. The server list, the
 * current screen and the saved values are shared static state, which is why the set-up fills them
 * and lets any connect already under way finish first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EntryScreensSupport.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "app/Routine.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "screens/AccountListScreen.h"
#include "screens/AutoLogin.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

// Builds the whole body expected of a login, so comparing with it checks user, password, client
// version and the bytes around them in one step. The leading 0 is also how a login is told from
// other account requests further down.
ByteArray loginBody(const std::string& user, const std::string& password) {
    return test::Body().byte(0).utf(user).utf(password).utf(Midlet::clientVersion).byte(0).bytes();
}

// The routine on the virtual clock, 20 ms a tick, over two servers on a closed port.
class AutoLoginTest : public test::EntryScreensTest {
protected:
    // The time is the virtual clock's, in milliseconds, so it can be compared exactly with a start
    // time plus a delay.
    struct Sent {
        int8_t command;
        ByteArray body;
        int64_t at;
    };
    void SetUp() override {
        test::EntryScreensTest::SetUp();
        // A message without data is recorded with an empty body, so later code must check for that
        // before it reads the first byte.
        RequestService::setObserver([this](const Message& m, bool) {
            requests.push_back({m.command, m.getData().value_or(ByteArray{}), clock().monotonicMillis()});
        });
        // The six lists run in parallel: one index picks a server's entry in each, so they must
        // keep the same length.
        StartMenuScreen::serverNames = {"Alpha", "Beta"};
        StartMenuScreen::serverHosts = {"127.0.0.1", "127.0.0.1"};
        StartMenuScreen::serverPorts = {1, 1};
        StartMenuScreen::serverLanguages = {0, 0};
        StartMenuScreen::serverGroups = {0, 0};
        StartMenuScreen::serverHighlights = {0, 0};
        StartMenuScreen::chosenServerIndex = 0;
        StartMenuScreen::menuMode = true;
        // No reconnect loop, and no failure of the start's connect left to send the canvas
        // back to the start menu later.
        StartMenuScreen::autoConnect = false;
        // Comes after autoConnect is off, since otherwise a new connect could begin once this one
        // has been cleared away.
        settle();
        StartMenuScreen::canvasStartMenu()->switchToMe();
        client->tick();
    }
    // Waits on the real clock, because a connect does not advance with the virtual one. Running
    // out of time is not reported as a failure; the set-up simply goes on.
    static void settle() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3 * test::LOAD_FACTOR);
        // Sampled once before the loop: with no connect under way no failure would ever arrive,
        // and waiting for one would use up the whole limit.
        const bool connecting = GameSession::getInstance()->isConnected();
        // A connect that is under way closes, then reports its failure.
        while (connecting && (GameSession::getInstance()->isConnected() ||
                              !MessageHandler::pendingConnectionEvents(true).failed) &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Takes the events out of the queue, so that no later tick acts on the old failure.
        MessageHandler::takeConnectionEvents(true);
    }
    void loginWith(const std::string& user, const std::string& password, int32_t serverIndex) {
        AutoLogin::user = user;
        AutoLogin::password = password;
        AutoLogin::serverIndex = serverIndex;
    }
    // Returns every matching send, so comparing with a list of one time checks both the moment and
    // that the login went out once.
    std::vector<int64_t> loginTimes(const std::string& user, const std::string& password) const {
        std::vector<int64_t> times;
        for (const auto& r : requests) {
            if (r.command == RequestService::ACCOUNT && r.body == loginBody(user, password)) times.push_back(r.at);
        }
        return times;
    }
    // Commands travel as signed bytes, so the argument is narrowed the same way before comparing;
    // 227, for example, would match -29.
    size_t countOf(int command) const {
        size_t n = 0;
        for (const auto& r : requests) n += r.command == int8_t(command);
        return n;
    }
    std::vector<Sent> requests;
};

TEST_F(AutoLoginTest, WithNothingToLogInWithItPlaysAtOnceFromAnEntryScreenWithASavedName) {
    const struct {
        const char* name;
        OptText savedUser;
        bool fromAccounts;
        bool plays;
    } cases[] = {
        {"no saved name counts as one", std::nullopt, false, true},
        {"a saved name", std::string("bo"), false, true},
        {"an empty saved name", std::string(""), false, false},
        {"on the accounts screen", std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        StartMenuScreen::canvasStartMenu()->switchToMe();
        if (c.fromAccounts) AccountListScreen::getInstance()->switchToMe();
        // A missing key and a stored empty name are different cases: the first lets play go ahead,
        // the second does not.
        if (c.savedUser) {
            LocalStore::writeString(LoginScreen::SAVED_USER_KEY, *c.savedUser);
        } else {
            LocalStore::deleteKey(LoginScreen::SAVED_USER_KEY);
        }
        // The start fills empty values from the login screen's fields, so text left in this field
        // would supply a password and begin the timed login instead.
        LoginScreen::canvasLoginScreen()->passwordField->setText(std::string(""));
        loginWith("ann", "", 0);
        // Taken just before the start, so the cases that do not play can show that the screen
        // stayed the same.
        const ScreenPtr before = GameCanvas::currentScreen;
        AutoLogin::startAutoLogin();
        EXPECT_FALSE(RoutineRunner::isRunning(AutoLogin::running)) << "no wait";
        // The start menu's play opens the login screen and asks for a guest name (nothing
        // saved) or logs in with the saved login.
        if (c.plays) {
            EXPECT_NE(std::dynamic_pointer_cast<LoginScreen>(GameCanvas::currentScreen), nullptr);
        } else {
            EXPECT_EQ(GameCanvas::currentScreen, before);
            EXPECT_TRUE(requests.empty());
        }
        EXPECT_EQ(AutoLogin::password, "") << "the empty field filled it";
    }
}

TEST_F(AutoLoginTest, TheFieldsOfTheLoginScreenFillWhatIsEmpty) {
    auto login = LoginScreen::canvasLoginScreen();
    login->userField->setText(std::string("typed"));
    login->passwordField->setText(std::string("typed-pw"));
    // All three values count as unset, -1 being the unset server index, so the user and password
    // come from the fields and the index from the chosen server, 1.
    loginWith("", "", -1);
    StartMenuScreen::chosenServerIndex = 1;
    AutoLogin::startAutoLogin();
    EXPECT_EQ(AutoLogin::user, "typed");
    EXPECT_EQ(AutoLogin::password, "typed-pw");
    EXPECT_EQ(AutoLogin::serverIndex, 1);
    // With a password now filled in there is something to log in with, so the waiting routine
    // runs.
    EXPECT_TRUE(RoutineRunner::isRunning(AutoLogin::running));
}

TEST_F(AutoLoginTest, StillOnTheAccountsScreenAfterTwoSecondsItSendsNothing) {
    AccountListScreen::getInstance()->switchToMe();
    loginWith("ann", "pw", 0);
    AutoLogin::startAutoLogin();
    // 150 ticks of 20 ms are 3000 ms, past both the two seconds and the further half second that a
    // change of server takes.
    client->tick(150);
    EXPECT_TRUE(loginTimes("ann", "pw").empty());
    EXPECT_EQ(countOf(RequestService::ACCOUNT), 0u) << "nor any other account request";
    EXPECT_FALSE(RoutineRunner::isRunning(AutoLogin::running));
    EXPECT_EQ(GameCanvas::currentScreen, AccountListScreen::getInstance());
}

TEST_F(AutoLoginTest, OnTheChosenServerTheLoginGoesTwoSecondsAfterTheStart) {
    loginWith("ann", "pw", 0);
    const int64_t start = clock().monotonicMillis();
    AutoLogin::startAutoLogin();
    // 99 ticks reach 1980 ms, one tick short; the next makes it 2000 and sends the login.
    client->tick(99);
    EXPECT_TRUE(loginTimes("ann", "pw").empty());
    client->tick();
    EXPECT_EQ(loginTimes("ann", "pw"), std::vector<int64_t>{start + 2000});
    EXPECT_NE(std::dynamic_pointer_cast<LoginScreen>(GameCanvas::currentScreen), nullptr);
}

TEST_F(AutoLoginTest, AnotherServerIsSwitchedToAndHalfASecondGivenToIt) {
    loginWith("ann", "pw", 1);
    const int64_t start = clock().monotonicMillis();
    AutoLogin::startAutoLogin();
    // The switch happens at 2000 ms. 24 more ticks reach 2480 without a login, and the 25th sends
    // it at 2500.
    client->tick(100);
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 1);
    // The switch is stored as well as set in memory, so the new choice outlasts this run.
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 1);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    client->tick(24);
    EXPECT_TRUE(loginTimes("ann", "pw").empty());
    client->tick();
    EXPECT_EQ(loginTimes("ann", "pw"), std::vector<int64_t>{start + 2500});
}

TEST_F(AutoLoginTest, ASecondStartEndsTheFirstSoOneLoginGoesOut) {
    loginWith("ann", "pw", 0);
    AutoLogin::startAutoLogin();
    // The first start is 1000 ms old when the second comes. The 200 ticks after it cover 4000 ms,
    // long enough for both logins to show if the first routine were still alive.
    client->tick(50);
    const int64_t second = clock().monotonicMillis();
    AutoLogin::startAutoLogin();
    client->tick(200);
    EXPECT_EQ(loginTimes("ann", "pw"), std::vector<int64_t>{second + 2000});
    size_t logins = 0;
    // Counts logins for any user, where loginTimes sees only "ann". The check for an empty body
    // must stand before the look at its first byte.
    for (const auto& r : requests) logins += r.command == RequestService::ACCOUNT && !r.body.empty() && r.body[0] == 0;
    EXPECT_EQ(logins, 1u);
}

// Against the loopback peer: the data packs are current, so the connection ends on the
// start menu, and the routine's login is the request the server reads.
class AutoLoginPeerTest : public test::DispatchTest {};

TEST_F(AutoLoginPeerTest, TheLoginIsTheRequestByteForByte) {
    Log::Capture log;
    ProtocolPeer peer;
    const ByteArray body = loginBody("ann", "Sealed-Pw");
    // The script runs in order. The -74 answer carries data version 7, the same as the value
    // stored below, so no data needs fetching, and the second -29 must match the login body
    // exactly.
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, test::Body().byte(0).i32(7).wire())
        .expect(-29, ProtocolPeer::Bytes(body.begin(), body.end()))
        .sendLarge(-28, test::Body().byte(4).byte(1).byte(1).byte(1).byte(1).byte(0).byte(0).wire());
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    StartMenuScreen::chosenServerIndex = 0;
    // Has to be stored before the connect, because it is compared with the version the peer
    // announces.
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
    peer.start();
    GameCanvas::connectMain();
    // The login may start only once the opening exchange has brought the client back to the start
    // menu.
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode && GameCanvas::currentScreen == GameCanvas::startMenuScreen; }));
    AutoLogin::user = "ann";
    AutoLogin::password = "Sealed-Pw";
    AutoLogin::serverIndex = 0;
    AutoLogin::startAutoLogin();
    ASSERT_TRUE(runUntil([] { return LoginScreen::dataReadyAwaited; }));
    EXPECT_TRUE(peer.waitForScript());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_FALSE(log.contains("Sealed-Pw"));
}

}  // namespace
}  // namespace rpg

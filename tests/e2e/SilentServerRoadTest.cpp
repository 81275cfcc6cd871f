#include "MainRoadFixture.h"

#include "app/AnswerWait.h"

namespace rpg {
namespace {

bool messageShown(const std::string& text) {
    if (!GameCanvas::messageDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return false;
    std::string all;
    for (const auto& line : GameCanvas::messageDialog->lines) all += (all.empty() ? "" : " ") + line;
    return all == text;
}

bool waitScreenUp() { return Character::waitingForMap || LoginScreen::loginPending; }

// The demo world without some of its rules: the requests they answered go unanswered.
std::string demoWithout(const std::vector<std::string>& dropped) {
    std::istringstream lines(DemoScript::text());
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        const bool drop = std::any_of(dropped.begin(), dropped.end(),
                                      [&](const std::string& start) { return line.rfind(start, 0) == 0; });
        if (!drop) out += line + "\n";
    }
    return out;
}

// Where the server goes silent: the demo world answers everything up to one wait of the
// guest's road and nothing of that wait's answer.
struct SilenceCase {
    const char* name;
    std::vector<std::string> unanswered;  // the rules dropped, by the start of their lines
    size_t walked;                        // the road's steps walked before the one that waits
    AnswerWait::Kind kind;                // the wait that runs out
};

void PrintTo(const SilenceCase& silence, std::ostream* out) { *out << silence.name; }

class SilentServerRoadTest : public MainRoadTest, public ::testing::WithParamInterface<SilenceCase> {
protected:
    std::string script() const override { return demoWithout(GetParam().unanswered); }
    // Every connection of the client gets the same silent world.
    void startPeer(std::vector<ProtocolPeer::Step> steps) override { peer->startSeries({std::move(steps)}); }
    std::vector<RoadStep> guestRoad() {
        auto road = entryRoad(false);
        road.push_back(worldRoad()[0]);
        return road;
    }
    // Ticks until the virtual clock reads `millis`.
    void tickUntil(int64_t millis) {
        while (SystemUtil::currentTimeMillis() < millis) client->tick();
    }
};

// The player is told that the server stopped answering, once its wait has run for its limit
// and not before, and is back on the start menu: not connected, the wait screen down, and
// the loop waiting for a tap rather than asking the silent server again.
TEST_P(SilentServerRoadTest, ThePlayerIsToldAndIsBackOnTheStartMenuOnceTheWaitRunsOut) {
    const SilenceCase& silence = GetParam();
    const std::vector<RoadStep> road = guestRoad();
    ASSERT_LT(silence.walked, road.size());
    ASSERT_EQ(walk({road.begin(), road.begin() + long(silence.walked)}), "");
    // The act that starts the wait (a tap that missed is made again).
    bool waiting = false;
    for (int attempt = 0; attempt < 3 && !waiting; ++attempt) {
        road[silence.walked].act();
        waiting = runUntil([] { return AnswerWait::current() != AnswerWait::Kind::None; }, 5);
    }
    ASSERT_TRUE(waiting) << describe();
    // The login's answer turns the login wait into the character list's.
    ASSERT_TRUE(runUntil([&] { return AnswerWait::current() == silence.kind; }, 10)) << describe();
    const int64_t began = SystemUtil::currentTimeMillis();
    const int64_t limit = AnswerWait::limitOf(silence.kind);
    ASSERT_GT(limit, 0);

    tickUntil(began + limit - 500);
    EXPECT_EQ(AnswerWait::current(), silence.kind) << describe();
    EXPECT_FALSE(messageShown(UiText::noAnswerText));
    EXPECT_TRUE(GameSession::getInstance()->isConnected());

    ASSERT_TRUE(runUntil([] { return messageShown(UiText::noAnswerText); }, 10)) << describe();
    const int64_t ended = SystemUtil::currentTimeMillis();
    EXPECT_GE(ended - began, limit);
    // The clock starts again at each step of the answer that still came (the announce of
    // the download, the login's game data), a few ticks after the wait began.
    EXPECT_LE(ended - began, limit + 2000);
    client->tick(5);
    shoot(std::string("silent-") + silence.name);
    EXPECT_TRUE(showing(GameCanvas::startMenuScreen));
    EXPECT_TRUE(StartMenuScreen::menuMode);
    EXPECT_FALSE(waitScreenUp());
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
    EXPECT_EQ(StartMenuScreen::connectState, 0);
    EXPECT_EQ(StartMenuScreen::connectionLightState(), 0);
    EXPECT_TRUE(messageShown(UiText::noAnswerText));
    EXPECT_TRUE(runUntil([this] { return !peer->connected(); }, 5)) << "the client kept the silent connection";

    // Its OK closes the message, which the menu does not take away by itself.
    client->tick(100);
    EXPECT_TRUE(messageShown(UiText::noAnswerText));
    const size_t connections = size_t(peer->connections());
    tapCommand(GameCanvas::messageDialog->centreCommand);
    ASSERT_TRUE(runUntil([] { return GameCanvas::currentDialog == nullptr; }, 5)) << describe();
    EXPECT_EQ(size_t(peer->connections()), connections);
    // A tap on an entry connects again.
    tapCommand(StartMenuScreen::canvasStartMenu()->menuEntries.at(0));
    EXPECT_TRUE(runUntil([&] {
        return size_t(peer->connections()) == connections + 1 && StartMenuScreen::connectionLightState() == 2;
    }, 20)) << describe();
}

INSTANTIATE_TEST_SUITE_P(
    EachWait, SilentServerRoadTest,
    ::testing::Values(
        // The download is announced; no chunk comes.
        SilenceCase{"data-pack", {"on -74 i8:2 "}, 3, AnswerWait::Kind::DataPack},
        // Neither the guest account nor the login is answered.
        SilenceCase{"login", {"on -101 ", "on -29 i8:0 "}, 4, AnswerWait::Kind::Login},
        // The login is answered with its game data; the list never comes.
        SilenceCase{"character-list", {"on -38 $ "}, 4, AnswerWait::Kind::CharacterList},
        // The character is chosen; its map never comes.
        SilenceCase{"map-entry", {"on -38 i32:501 $ "}, 5, AnswerWait::Kind::MapEntry}),
    [](const ::testing::TestParamInfo<SilenceCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c) {
            if (*c != '-') name += *c;
        }
        return name;
    });

// A server that takes the connection and never sends its key (a server busy with another
// client): the light keeps blinking as while connecting, and a login waits its time, then
// the player is told the connection failed and goes the failed connect's way.
class KeylessServerRoadTest : public MainRoadTest {
protected:
    void startPeer(std::vector<ProtocolPeer::Step> steps) override {
        std::vector<ProtocolPeer::Step> keyless;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript("expect-key\n", keyless, error)) << error;
        peer->startSeries({steps, keyless});
    }
};

TEST_F(KeylessServerRoadTest, TheLightBlinksUntilTheKeyAndALoginWaitEndsAsAFailedConnect) {
    auto road = entryRoad(false);
    ASSERT_EQ(walk({road.begin(), road.begin() + 4}), "");
    EXPECT_EQ(StartMenuScreen::connectionLightState(), 2);
    // The peer drops the first client; the loop's connect reaches the one without a key.
    peer->dropClient();
    // A loss on the start menu ends on the login screen, with no message; its OK goes back
    // to the start menu, whose loop then reaches the server that sends no key.
    ASSERT_TRUE(runUntil([] { return showing(GameCanvas::loginScreen) && GameCanvas::currentDialog == nullptr; }, 30))
        << describe();
    tapCommand(LoginScreen::canvasLoginScreen()->okCommand);
    ASSERT_TRUE(runUntil([this] {
        return showing(GameCanvas::startMenuScreen) && peer->connections() == 2 && StartMenuScreen::connectState == 2 &&
               GameCanvas::currentDialog == nullptr;
    }, 60)) << describe();
    client->tick(50);
    EXPECT_EQ(StartMenuScreen::connectState, 2);
    EXPECT_FALSE(GameSession::getInstance()->isKeyed());
    EXPECT_EQ(StartMenuScreen::connectionLightState(), -1);
    shoot("keyless-start-menu");

    bool waiting = false;
    for (int attempt = 0; attempt < 3 && !waiting; ++attempt) {
        tapCommand(StartMenuScreen::canvasStartMenu()->menuEntries.at(0));
        waiting = runUntil([] { return AnswerWait::current() == AnswerWait::Kind::Login; }, 5);
    }
    ASSERT_TRUE(waiting) << describe();
    const int64_t began = SystemUtil::currentTimeMillis();
    ASSERT_TRUE(runUntil([] { return messageShown(UiText::connectionFailedText); }, 30)) << describe();
    EXPECT_GE(SystemUtil::currentTimeMillis() - began, AnswerWait::LOGIN_WAIT_MS);
    client->tick(5);
    shoot("keyless-login-failed");
    EXPECT_FALSE(waitScreenUp());
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
    EXPECT_TRUE(messageShown(UiText::connectionFailedText));
    // The failed connect's way from the login screen: back to it, anew.
    EXPECT_TRUE(showing(GameCanvas::loginScreen)) << describe();
    EXPECT_TRUE(runUntil([this] { return !peer->connected(); }, 5)) << "the client kept the keyless connection";
}

}  // namespace
}  // namespace rpg

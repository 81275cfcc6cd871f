#include "e2e/MainRoadFixture.h"

#include "core/StaticReset.h"

namespace rpg {
namespace {

// A player who comes back when the server is not there: the first start downloaded the data
// pack, and a later start on that folder finds nothing listening at the server's address.
class LaterStartNoServerRoadTest : public MainRoadTest {
protected:
    // The client quits and starts again on the same folder, pointed at the address where the
    // peer stood, which no longer listens.
    void restartWithoutServer() {
        const int32_t port = int32_t(peer->port());
        client.reset();
        peer->stop();
        peer.reset();
        resetAll();
        client = std::make_unique<test::ClientHarness>(window());
        client->start();
        StartMenuScreen::serverOverride = std::make_pair(std::string("127.0.0.1"), port);
    }
    static std::string shownText() {
        if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return "";
        std::string all;
        for (const auto& line : GameCanvas::messageDialog->lines) all += (all.empty() ? "" : " ") + line;
        return all;
    }
};

// The failed connect is told in its own words, also when the splash gives up on the
// server: no connection was ever made, so none was lost.
TEST_F(LaterStartNoServerRoadTest, ALaterStartWithoutAServerSaysItCouldNotConnect) {
    auto road = entryRoad(false);
    road.resize(4);  // to the start menu after the download
    ASSERT_EQ(walk(road), "");
    restartWithoutServer();

    std::vector<std::string> texts;
    const auto tickNoting = [&texts, this](const std::function<bool()>& done, int ticks) {
        for (int i = 0; i < ticks && !done(); ++i) {
            const std::string text = shownText();
            if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
            client->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // It ends on the login screen, as a first start without a server does.
    ASSERT_TRUE(tickNoting([] { return showing(LoginScreen::canvasLoginScreen()) && !shownText().empty(); }, 1500));
    client->tick(30);
    shoot("later-no-server-1");
    // The box's OK, then the form's: the start menu tries again, then asks whether to pick
    // another server.
    ASSERT_TRUE(GameCanvas::messageDialog && GameCanvas::messageDialog->centreCommand);
    tapCommand(GameCanvas::messageDialog->centreCommand);
    ASSERT_TRUE(tickNoting([] { return shownText().empty(); }, 50));
    tapCommand(LoginScreen::canvasLoginScreen()->okCommand);
    ASSERT_TRUE(tickNoting([] { return showing(GameCanvas::startMenuScreen); }, 200));
    const auto asked = [] { return shownText().rfind(UiText::connectionFailedText, 0) == 0 && shownText() != UiText::connectionFailedText; };
    ASSERT_TRUE(tickNoting(asked, 4000)) << "no question";
    shoot("later-no-server-2");
    for (const auto& text : texts) {
        if (text == UiText::waitText) continue;
        EXPECT_EQ(text.rfind(UiText::connectionFailedText, 0), 0u) << text;
    }
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/GameCanvas.h"
#include "app/Midlet.h"
#include "gfx/CanvasGraphics.h"
#include "ui/SlicedButton.h"
#include "app/GameSession.h"
#include "platform/Input.h"
#include "screens/Account.h"
#include "screens/AccountListScreen.h"
#include "screens/AccountStore.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ClientHarness.h"
#include "support/DemoScript.h"
#include "support/ProtocolPeer.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

// The whole client against the demo world's peer from a fresh data folder: through the
// download to the start menu, then a saved account added by keys and taps, and a login
// with it by one tap. The login connects anew, so the peer serves one client after another.
class SavedAccountsRoadTest : public test::RpgTest {
protected:
    // A failed ASSERT here leaves at once, so peer, server thread and client may each be unset
    // when TearDown runs. The script is handed over before the thread starts to serve it.
    void SetUp() override {
        test::RpgTest::SetUp();
        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript(test::DemoScript::text(), steps, error, test::builtAssetsDir().string())) << error;
        peer = std::make_unique<ProtocolPeer>();
        ASSERT_TRUE(peer->listening());
        peer->setScript(std::move(steps));
        server = std::thread([this] { peer->serve([](const std::string&) {}); });
        client = std::make_unique<test::ClientHarness>();
        client->start();
        StartMenuScreen::serverOverride = std::make_pair(std::string("127.0.0.1"), int32_t(peer->port()));
    }
    // The order matters: the client goes first, stop() then ends the serving so that join() can
    // return, and the peer is freed only after that, because the thread's lambda still uses it. A
    // thread left joinable would end the program when it is destroyed.
    void TearDown() override {
        client.reset();
        if (peer) peer->stop();
        if (server.joinable()) server.join();
        peer.reset();
        test::RpgTest::TearDown();
    }
    // Ticks with short real pauses (the session threads are real) until the condition holds.
    bool runUntil(const std::function<bool()>& done, int seconds = 20) {
        // The limit is real time, not ticks, and is stretched by LOAD_FACTOR.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            if (done()) return true;
            client->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, since the last tick may have met the condition just as the time ran out.
        return done();
    }
    void tapAt(int x, int y) {
        // With a zoom of 2, the logical point (10, 5) is tapped at (20, 10). The tick afterwards
        // lets the client act on the tap before the caller looks.
        const int zoom = CanvasGraphics::zoom;
        client->tap(float(x * zoom), float(y * zoom));
        client->tick();
    }
    void tapButton(const std::shared_ptr<Command>& button) {
        // This ends only the helper: the test records the failure and goes on after the call.
        ASSERT_NE(button, nullptr);
        tapAt(button->x + button->width / 2, button->y + button->height / 2);
    }
    void shoot(const std::string& name) {
        const auto path = dataDir() / (name + ".png");
        EXPECT_TRUE(client->writeScreenshot(path.string()));
        test::keepScreenshot(path);
    }
    std::string describe() const {
        std::string text = "peer saw:";
        for (const auto& frame : peer->frames()) text += " " + std::to_string(frame.command);
        for (const auto& e : peer->errors()) text += "; " + e;
        return text;
    }
    // Without the null test, a screen not yet made would count as showing whenever no screen is
    // current.
    static bool showing(const std::shared_ptr<Screen>& screen) {
        return screen != nullptr && GameCanvas::currentScreen == screen;
    }

    std::unique_ptr<ProtocolPeer> peer;
    std::thread server;
    std::unique_ptr<test::ClientHarness> client;
};

TEST_F(SavedAccountsRoadTest, AnAccountAddedByKeysAndTapsLogsInWithOneTap) {
    // The button is part of the condition because tapButton fails on a null one.
    ASSERT_TRUE(runUntil([] {
        return showing(GameCanvas::startMenuScreen) && GameSession::getInstance()->isConnected() &&
               StartMenuScreen::downloadButton != nullptr;
    })) << describe();
    // A tap that had no effect is made again, up to three times. The result of the inner wait is
    // dropped; the ASSERT after the loop decides, and also waits for menuMode if dataReady came
    // first.
    for (int attempt = 0; attempt < 3 && !StartMenuScreen::dataReady; ++attempt) {
        tapButton(StartMenuScreen::downloadButton);
        runUntil([] { return StartMenuScreen::dataReady && StartMenuScreen::menuMode; }, 10);
    }
    ASSERT_TRUE(runUntil([] {
        return StartMenuScreen::dataReady && StartMenuScreen::menuMode && showing(GameCanvas::startMenuScreen);
    })) << describe();
    client->tick(5);

    tapButton(AccountListScreen::getAccountsButton());
    const auto accounts = AccountListScreen::getInstance();
    ASSERT_TRUE(showing(accounts));
    tapButton(accounts->addButton);
    ASSERT_TRUE(accounts->editorOpen);
    // The tap puts the typing into the user field; Tab then moves it on, so that the second text
    // becomes the password.
    tapAt(accounts->userField->x + 10, accounts->userField->y + 5);
    client->tick();
    client->typeText("ann");
    client->tapKey(platform::Key::Tab);
    client->typeText("annpass1");
    tapButton(accounts->serverButton);
    ASSERT_TRUE(accounts->serverGridOpen);
    ASSERT_FALSE(accounts->serverButtons.empty());
    const auto demoServer = std::dynamic_pointer_cast<BoxedText>(accounts->serverButtons[0]->param);
    ASSERT_TRUE(demoServer);
    EXPECT_EQ(Account::serverNameOf(demoServer->value), StartMenuScreen::serverNames.at(0)) << "the demo server";
    shoot("accounts-e2e-grid");
    tapButton(accounts->serverButtons[0]);
    client->tick();
    shoot("accounts-e2e-editor");
    tapButton(accounts->saveButton);
    ASSERT_EQ(accounts->accounts.size(), 1u);
    EXPECT_EQ(accounts->accounts[0]->user, "ann");
    // A find at position 0 only is a "starts with" test. The comma belongs to it, so a longer
    // server name with the same beginning does not pass.
    EXPECT_EQ(accounts->accounts[0]->ipServer.rfind(StartMenuScreen::serverNames.at(0) + ",", 0), 0u);
    client->tick(3);
    shoot("accounts-e2e-list");

    // The row's login area: one tap.
    tapAt(accounts->listX + accounts->listWidth - AccountListScreen::LOGIN_AREA_FROM_RIGHT + 30, accounts->listY + 12);
    ASSERT_TRUE(runUntil([] {
        return showing(SelectCharacterScreen::instance) && !SelectCharacterScreen::slots.empty() &&
               !NoticeBox::noticeVisible;
    })) << describe();
    client->tick(8);
    shoot("accounts-e2e-select");
    // The login went out with the saved account, on the account's one server. (The first
    // connection, closed for it, is the peer's one complaint.)
    EXPECT_EQ(StartMenuScreen::serverCount(), 1);
    // The expected body is a 0 byte, three strings each led by its length in two bytes, high byte
    // first, and a closing 0. "ann" becomes 0, 3, 'a', 'n', 'n'.
    ProtocolPeer::Bytes login{0};
    for (const std::string& text : {std::string("ann"), std::string("annpass1"), Midlet::clientVersion}) {
        login.push_back(uint8_t(text.size() >> 8));
        login.push_back(uint8_t(text.size()));
        login.insert(login.end(), text.begin(), text.end());
    }
    login.push_back(0);
    size_t logins = 0;
    // Each full match adds one, so a login sent twice fails the check just as one with another
    // name, password or version does.
    for (const auto& frame : peer->frames()) logins += frame.command == -29 && frame.body == login;
    EXPECT_EQ(logins, 1u) << describe();
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "platform/Files.h"
#include "ui/TextField.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/CanvasRecording.h"
#include "support/ProtocolPeer.h"
#include "support/Screenshots.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::RecordedCall;
using test::ProtocolPeer;

ProtocolPeer::Bytes bytesOf(const test::Body& body) { return body.wire(); }

// The login screen's roads against the loopback peer: the data packs are current, so the
// opening ends on the start menu and the login follows.
class LoginPeerTest : public test::DispatchTest {
protected:
    static ProtocolPeer::Bytes loginBody(const std::string& user, const std::string& password, int kind) {
        return bytesOf(test::Body().byte(0).utf(user).utf(password).utf(Midlet::clientVersion).byte(kind));
    }
    void scriptOpening(ProtocolPeer& peer) {
        peer.standardOpening().expect(-29).sendLarge(-74, bytesOf(test::Body().byte(0).i32(7)));
    }
    void connect(ProtocolPeer& peer) {
        Midlet::host = "127.0.0.1";
        Midlet::port = peer.port();
        StartMenuScreen::chosenServerIndex = 0;
        LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
        peer.start();
        GameCanvas::connectMain();
        ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));
    }
    std::string dialogText() const {
        auto open = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
        if (!open) return "";
        std::string text;
        for (const auto& line : open->lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
    static std::string describe(const ProtocolPeer& peer) {
        std::string text = "peer saw:";
        for (const auto& frame : peer.frames()) text += " " + std::to_string(frame.command);
        for (const auto& error : peer.errors()) text += "; " + error;
        return text;
    }
    std::string everyStoredByte() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
};

TEST_F(LoginPeerTest, TheGuestRoad) {
    ProtocolPeer peer;
    scriptOpening(peer);
    peer.send(-101, bytesOf(test::Body().utf("guest-0042")))
        .expect(-29)  // the client information again
        .expect(-29, loginBody("guest-0042", "", 1))
        .sendLarge(-28, bytesOf(test::Body().byte(4).byte(1).byte(1).byte(1).byte(1).byte(0).byte(0)));
    connect(peer);
    ASSERT_TRUE(runUntil([] { return LoginScreen::dataReadyAwaited; })) << describe(peer);
    EXPECT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_TRUE(LoginScreen::canvasLoginScreen()->isGuest);
    EXPECT_EQ(SecretStore::readText(LoginScreen::guestKeyOf(0)), OptText("guest-0042"));
    EXPECT_EQ(everyStoredByte().find("guest-0042"), std::string::npos);
    // A guest login forgets any saved account.
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY), OptText(""));
}

TEST_F(LoginPeerTest, ATypedLoginIsAcceptedAndRemembered) {
    ProtocolPeer peer;
    scriptOpening(peer);
    peer.expect(-29, loginBody("bo@example.org", "Typed-Secret", 0))
        .sendLarge(-28, bytesOf(test::Body().byte(4).byte(1).byte(1).byte(1).byte(1).byte(0).byte(0)));
    connect(peer);
    auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    client->tick();
    // A tap on the account field (logical pixels are two physical ones here), then typing.
    const TextField& user = *login->userField;
    client->tap(float(2 * (user.x + 10)), float(2 * (user.y + 5)));
    client->tick();  // the release reaches the field on the next tick
    EXPECT_TRUE(login->userField->isFocused());
    client->typeText("bo@example.org");
    ASSERT_EQ(login->userField->getText(), "bo@example.org");
    login->passwordField->setText(std::string("Typed-Secret"));
    login->perform(LoginScreen::ACTION_OK, nullptr);
    ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    LoginScreen::canvasLoginScreen()->doLogin();
    ASSERT_TRUE(runUntil([] { return LoginScreen::dataReadyAwaited; })) << describe(peer);
    EXPECT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_EQ(SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY), OptText("typed-secret"));
    const std::string stored = everyStoredByte();
    EXPECT_EQ(stored.find("Typed-Secret"), std::string::npos);
    EXPECT_EQ(stored.find("typed-secret"), std::string::npos);

    // What the client keeps is for its user alone: its folders 0700, every file 0600.
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) { return unsigned(fs::status(path).permissions() & fs::perms::all); };
    for (const fs::path& folder : {platform::Files::dataDir(), platform::Files::configDir(), LocalStore::getDataPath()})
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(platform::Files::dataDir())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
    }
    EXPECT_GT(files, 0u);

    // The peer's log shows the login's text fields by their lengths only.
    std::string log;
    for (const std::string& line : peer.events()) log += line + "\n";
    const std::string hexPassword = "54 79 70 65 64 2d 53 65 63 72 65 74";
    const std::string hexUser = "62 6f 40 65 78 61 6d 70 6c 65";
    EXPECT_NE(log.find("received -29 [00 text(14) text(12) text("), std::string::npos) << log;
    for (const std::string& secret : {std::string("Typed-Secret"), hexPassword, hexUser})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(LoginPeerTest, ARefusalShowsItsText) {
    ProtocolPeer peer;
    scriptOpening(peer);
    peer.expect(-29, loginBody("ann", "pw", 0)).send(-26, bytesOf(test::Body().utf("Wrong password")));
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    connect(peer);
    GameCanvas::closeDialog();
    LoginScreen::canvasLoginScreen()->doLogin();
    ASSERT_TRUE(runUntil([this] { return dialogText() == "Wrong password"; })) << dialogText();
    EXPECT_FALSE(LoginScreen::loginPending);
    EXPECT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

TEST_F(LoginPeerTest, TheCharacterListArrivesAndTheChosenSlotIsSelected) {
    ProtocolPeer peer;
    scriptOpening(peer);
    const auto slot = [](test::Body& body, int32_t id, const std::string& name) {
        body.i32(id).utf(name).i16(9).i16(12).i16(13).i64(1000);
    };
    test::Body list;
    list.byte(2);
    slot(list, 501, "Alder");
    slot(list, 0x0A0B0C0D, "Birch");
    peer.expect(-29, loginBody("cy@example.org", "pw", 0))
        .sendLarge(-28, bytesOf(test::Body().byte(4).byte(1).byte(1).byte(1).byte(1).byte(0).byte(0)))
        // The empty store asks for the outdated blocks first; the ready request carries no id.
        .await(-38, ProtocolPeer::Bytes{})
        .send(0, bytesOf(list))
        .expect(-38, ProtocolPeer::Bytes{0x0A, 0x0B, 0x0C, 0x0D});
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "cy@example.org");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    connect(peer);
    auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    login->doLogin();
    ASSERT_TRUE(runUntil([] { return LoginScreen::dataReadyAwaited; })) << describe(peer);
    // The data blocks are current: the ready request goes on the login screen's next tick.
    LoginScreen::dataPending = {false, false, false, false};
    ASSERT_TRUE(runUntil([] {
        return std::dynamic_pointer_cast<SelectCharacterScreen>(GameCanvas::currentScreen) != nullptr;
    })) << describe(peer);
    ASSERT_EQ(SelectCharacterScreen::slots.size(), 2u);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->name, "Alder");
    auto select = SelectCharacterScreen::getInstance();
    client->tick();
    // A touch on the second slot (two physical pixels a logical one), then the select command.
    const float x = float(2 * select->slotX[1]), y = float(2 * select->slotY[1]);
    client->tap(x, y);
    client->tick();
    ASSERT_EQ(select->selectedSlot, 1);
    select->perform(SelectCharacterScreen::ACTION_SELECT, nullptr);
    EXPECT_TRUE(peer.waitForScript()) << describe(peer);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    EXPECT_FALSE(LoginScreen::dataReadyAwaited);
}

// Play while a login is out: the wait flag stands for the login, and a second play (a
// double tap, or the automatic relogin) sends no second login over it. The refusal lowers
// the flag, and the next play logs in again.
TEST_F(LoginPeerTest, APlayWhileTheLoginIsOutSendsNoSecondLogin) {
    ProtocolPeer peer;
    scriptOpening(peer);
    const ProtocolPeer::Bytes login = loginBody("ann", "pw", 0);
    peer.expect(-29, login).send(-26, bytesOf(test::Body().utf("Wrong password"))).expect(-29, login);
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    connect(peer);
    GameCanvas::closeDialog();
    const auto menu = StartMenuScreen::canvasStartMenu();
    const auto logins = [&peer, &login] {
        size_t n = 0;
        for (const auto& frame : peer.frames()) n += frame.command == -29 && frame.body == login ? 1 : 0;
        return n;
    };
    // Both plays fall in one tick, before any reply can be handled.
    menu->perform(StartMenuScreen::ACTION_PLAY, nullptr);
    EXPECT_TRUE(Character::waitingForMap);
    menu->perform(StartMenuScreen::ACTION_PLAY, nullptr);
    ASSERT_TRUE(runUntil([this] { return dialogText() == "Wrong password"; })) << describe(peer);
    EXPECT_EQ(logins(), 1u) << describe(peer);
    EXPECT_FALSE(Character::waitingForMap);
    GameCanvas::closeDialog();
    menu->perform(StartMenuScreen::ACTION_PLAY, nullptr);
    EXPECT_TRUE(peer.waitForScript()) << describe(peer);
    EXPECT_EQ(logins(), 2u);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// The canvas paints its wait screen over everything while the login is out: at zoom 2 the
// logical screen is 512 x 300.
TEST_F(LoginPeerTest, ALoginUnderWayPaintsTheWaitScreenWithTheSpinnerTextAndQueueNumber) {
    constexpr int ZOOM = 2;
    ASSERT_EQ(CanvasGraphics::zoom, ZOOM);
    UiText::setLanguage(1);  // the language whose texts bring the logo
    ASSERT_TRUE(LoginScreen::logoImage);
    ProtocolPeer peer;
    scriptOpening(peer);
    peer.expect(-29, loginBody("ann", "pw", 0));
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    connect(peer);
    GameCanvas::closeDialog();
    LoginScreen::canvasLoginScreen()->doLogin();
    ASSERT_TRUE(runUntil([&peer] { return peer.waitForScript(1); })) << describe(peer);
    ASSERT_TRUE(Character::waitingForMap);

    std::vector<RecordedCall> calls = test::recordCanvasPaint(*Midlet::canvas);
    EXPECT_TRUE(test::fillsRect(calls, {0, 0, 1024, 600}));
    // Over the start menu's own logo, the wait screen's stands on the point 24 above the
    // middle, centred.
    const std::vector<RecordedCall> logo = test::drawsOf(calls, LoginScreen::logoImage);
    ASSERT_FALSE(logo.empty());
    EXPECT_EQ(logo.back().rect.x + logo.back().rect.w / 2, float(256 * ZOOM));
    EXPECT_EQ(logo.back().rect.y + logo.back().rect.h, float(126 * ZOOM));
    // The spinner's frame of the moment, 16 x 16 centred on (256, 174).
    const std::vector<RecordedCall> spinner = test::drawsOf(calls, GameCanvas::spinnerImage);
    ASSERT_EQ(spinner.size(), 1u);
    EXPECT_EQ(spinner[0].rect, (platform::RectF{(256 - 8) * ZOOM, (174 - 8) * ZOOM, 16 * ZOOM, 16 * ZOOM}));
    EXPECT_EQ(spinner[0].source.y, Main::f * 16 * ZOOM);
    EXPECT_EQ(test::textsOf(calls, UiText::waitText).size(), 1u);

    // While the server counts a relogin down, the wait text shows the seconds left.
    LoginScreen::reloginCountdown = 12;
    calls = test::recordCanvasPaint(*Midlet::canvas);
    EXPECT_EQ(test::textsOf(calls, UiText::waitText).size(), 0u);
    EXPECT_EQ(test::textsOf(calls, UiText::waitText + " (12s)").size(), 1u);
    LoginScreen::reloginCountdown = 0;

    const auto shot = dataDir() / "login-wait-screen.png";
    LoginScreen::startReloginCountdown(12);
    client->tick();
    ASSERT_TRUE(client->writeScreenshot(shot.string()));
    LoginScreen::reloginCountdown = 0;
    // The middle of the screen is black around the text, not the login screen's backdrop.
    const platform::PixelBuffer pixels = client->screen();
    EXPECT_EQ(pixels.pixels[size_t(40) * size_t(pixels.width) + 40] >> 8, 0u);
    test::keepScreenshot(shot);
}

}  // namespace
}  // namespace rpg

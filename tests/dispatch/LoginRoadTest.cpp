/*
 * Runs the client through a whole login against a scripted loopback peer, from the connection to
 * the server's answer. scriptOpening() lays down the frames both sides exchange up to the login
 * request, and each test appends its own answer. runOpening() then starts the peer and drives the
 * client through the data download to the login. Client and peer advance separately, so the tests
 * wait with runUntil() for a visible state before the next step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "gfx/CanvasGraphics.h"
#include "app/GameSession.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

ProtocolPeer::Bytes bytesOf(const test::Body& body) { return body.wire(); }

// The client against the loopback peer, from the connect to the server's answer to the
// login: the key exchange, the client information, the data-pack check and download.
class LoginRoadTest : public test::DispatchTest {
protected:

    // Lists the commands received, in order, and then the peer's errors, so that a wait that times
    // out shows how far the exchange got.
    static std::string describe(const ProtocolPeer& peer) {
        std::string text = "peer saw:";
        for (const auto& frame : peer.frames()) text += " " + std::to_string(frame.command);
        for (const auto& error : peer.errors()) text += "; " + error;
        return text;
    }

    // Everything up to the login request; the answer is each test's own.
    void scriptOpening(ProtocolPeer& peer) {
        test::Body chunk;
        // One file of the data pack: step 2, the path, the length 3 and its three bytes.
        chunk.byte(2).utf("pack/items.bin").i32(3).raw({5, 6, 7});
        // The first byte of each -74 body is the step. The server offers version 7 with step 0,
        // the client asks with 1, gets step 1, asks with 2, gets the file and the closing step 3,
        // and confirms with 3. The login must come after that confirmation.
        peer.standardOpening()
            .expect(-29)  // the client information, sent when the game session connects
            .sendLarge(-74, bytesOf(test::Body().byte(0).i32(7)))
            .expect(-74, ProtocolPeer::Bytes{1})
            .sendLarge(-74, bytesOf(test::Body().byte(1).i16(1)))
            .expect(-74, ProtocolPeer::Bytes{2})
            .sendLarge(-74, bytesOf(chunk))
            .sendLarge(-74, bytesOf(test::Body().byte(3).i32(7)))
            .expect(-74, ProtocolPeer::Bytes{3})
            .expect(-29, bytesOf(test::Body().byte(0).utf("ann").utf("secret").utf(Midlet::clientVersion).byte(0)));
    }

    // The script must be complete, with the test's own answer, before this call, because the peer
    // is started here. A failed ASSERT returns from this helper only; the calling test continues.
    void runOpening(ProtocolPeer& peer) {
        Midlet::host = "127.0.0.1";
        Midlet::port = peer.port();
        LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
        LocalStore::writeString(LoginScreen::SAVED_PASSWORD_KEY, "secret");
        peer.start();
        GameCanvas::connectMain();
        // The stored version is older: the start menu turns to the download.
        ASSERT_TRUE(runUntil([] { return GameCanvas::currentScreen && !StartMenuScreen::menuMode &&
                                          GameCanvas::currentScreen == GameCanvas::startMenuScreen; }))
            << describe(peer);
        // Sends the step 1 request the script is waiting for; the download does not go on without
        // it.
        RequestService::getInstance().requestDataPack(1);  // the start menu's download button
        ASSERT_TRUE(runUntil([] { return StartMenuScreen::dataReady; }));
        EXPECT_EQ(LocalStore::readString(MessageHandler::DATA_VERSION_KEY), std::optional<std::string>("7"));
        // The server's path pack/items.bin is stored under its file name with the zoom in front:
        // at zoom 2 the key is the prefix followed by 2items.bin.
        EXPECT_EQ(LocalStore::readBytes(MessageHandler::DATA_CHUNK_PREFIX + std::to_string(CanvasGraphics::zoom) +
                                        "items.bin"),
                  std::optional<ByteArray>(ByteArray{5, 6, 7}));
        EXPECT_EQ(StartMenuScreen::downloadPercent, 100);
        // Takes the name and password from the keys saved above, which the script expects in the
        // login frame.
        LoginScreen::canvasLoginScreen()->doLogin();
    }
};

TEST_F(LoginRoadTest, LoginAnsweredWithTheCharacterList) {
    ProtocolPeer peer;
    scriptOpening(peer);
    test::Body list;
    list.byte(1).i32(501).utf("Ann").i16(1).i16(2).i16(3).i64(99);
    peer.send(0, bytesOf(list));
    runOpening(peer);
    // The null check matters: before the selection screen exists, two null pointers would compare
    // equal and end the wait early.
    ASSERT_TRUE(runUntil([] { return GameCanvas::currentScreen && GameCanvas::currentScreen == SelectCharacterScreen::instance; }));
    ASSERT_EQ(SelectCharacterScreen::slots.size(), 1u);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->id, 501);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->name, "Ann");
    // Waits for the script to end before reading the errors, so that a late mismatch is included.
    // The front() below is evaluated only if the check fails, when there is an error to show.
    EXPECT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

TEST_F(LoginRoadTest, LoginRefusedWithItsTextInADialog) {
    ProtocolPeer peer;
    scriptOpening(peer);
    peer.send(-26, bytesOf(test::Body().utf("Wrong password")));
    runOpening(peer);
    ASSERT_TRUE(runUntil([] { return GameCanvas::currentDialog != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->lines.empty());
    EXPECT_EQ(dialog->lines[0], "Wrong password");
    EXPECT_EQ(StartMenuScreen::connectState, 2);
    // A refused login leaves the connection open.
    EXPECT_TRUE(GameSession::getInstance()->isConnected());
    EXPECT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

}  // namespace
}  // namespace rpg

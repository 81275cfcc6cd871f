#include <gtest/gtest.h>

#include <memory>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "fx/Effect.h"
#include "requests/RequestService.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class EffectPeerTest : public test::DispatchTest {};

// A sheet without a packaged file is asked for once, in the bytes the server reads: the
// command and the resource id as a 16-bit number; ids 42 to 46 ask for their shared sheet.
TEST_F(EffectPeerTest, AMissingSheetIsAskedForOnceOnTheWire) {
    ProtocolPeer peer;
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, test::Body().byte(0).i32(7).wire())
        .expect(int8_t(RequestService::EFFECT_DATA), ProtocolPeer::Bytes{0, 77})
        .expect(int8_t(RequestService::EFFECT_DATA), ProtocolPeer::Bytes{0, 106});
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    StartMenuScreen::chosenServerIndex = 0;
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
    peer.start();
    GameCanvas::connectMain();
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));

    const auto first = std::make_shared<Effect>(77, 0, 0, 3, 1, -1);
    const auto second = std::make_shared<Effect>(77, 0, 0, 3, 1, -1);
    const auto builtIn = std::make_shared<Effect>(43, 0, 0, 3, 1, -1);
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    int asked = 0;
    ASSERT_TRUE(runUntil([&] {
        asked = 0;
        for (const auto& frame : peer.frames()) asked += frame.command == int8_t(RequestService::EFFECT_DATA);
        return asked >= 2;
    }));
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace rpg

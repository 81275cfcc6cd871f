/*
 * Checks the page requests of a pulled shop list as real frames: a loopback peer is scripted with
 * the expected bodies, the client connects, and the panel's motion step is run on offsets set by
 * hand. The script has to be complete before the client connects. At the end the received frames
 * are compared with the script, so a surplus or repeated request fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Midlet.h"
#include "dispatch/DispatchTestSupport.h"
#include "app/GameSession.h"
#include "panel/SidePanel.h"
#include "support/ProtocolPeer.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

// The panel's requests as the server receives them, through the loopback peer.
class SidePanelPeerTest : public test::DispatchTest {};

TEST_F(SidePanelPeerTest, PullingAPagedShopListPastFiftyPixelsAsksForTheNextPage) {
    ProtocolPeer peer;
    // Kind 4, tab 1, then the page: the previous one, the last from page 0, the first
    // after the last.
    const std::vector<ProtocolPeer::Bytes> pages = {{4, 1, 0}, {4, 1, 2}, {4, 1, 0}};
    peer.standardOpening();
    for (const auto& body : pages) peer.await(-100, body);
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    peer.start();
    GameCanvas::connectMain();
    ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));

    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->tabNameTable[SidePanel::CONTENT_SHOP] = {{std::string("A"), std::string()}, {std::string("B"), std::string()}};
    panel->openShop(2);
    panel->tabIndex = 1;
    panel->pageCounts = {3, 3};
    panel->currentPages = {0, 1};
    panel->maxScroll = 100;
    // Stands in for a finished drag: arms the pull, puts the list at the offset and lets one
    // motion step decide. The flag is cleared when a request goes out.
    const auto pull = [&](int32_t offset) {
        panel->pagePullArmed = true;
        panel->scrollOffset = panel->scrollTarget = offset;
        panel->updateMotion();
    };
    pull(-50);
    EXPECT_TRUE(panel->pagePullArmed) << "50 px is not enough";
    pull(-51);
    EXPECT_FALSE(panel->pagePullArmed);
    // Set by hand, as the test moves the pages itself. From page 0 of three the previous page
    // wraps to 2.
    panel->currentPages[1] = 0;
    pull(-51);
    pull(150);
    EXPECT_TRUE(panel->pagePullArmed) << "50 px past the end is not enough";
    // With maxScroll at 100, an offset of 151 is 51 px past the end, and after page 2 comes page
    // 0.
    panel->currentPages[1] = 2;
    pull(151);
    // A list of one page never pulls.
    panel->pageCounts[1] = 1;
    pull(-200);
    EXPECT_TRUE(panel->pagePullArmed);

    ASSERT_TRUE(peer.waitForScript());
    std::vector<ProtocolPeer::Bytes> seen;
    for (const auto& frame : peer.frames()) {
        if (frame.command == -100) seen.push_back(frame.body);
    }
    EXPECT_EQ(seen, pages);
    EXPECT_TRUE(peer.errors().empty());
}

}  // namespace
}  // namespace rpg

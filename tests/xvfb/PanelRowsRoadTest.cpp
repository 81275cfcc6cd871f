// The side panel's rows by pointer in a real window, as a player with a mouse uses them.
#include <gtest/gtest.h>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class PanelRowsRoadTest : public test::RealWindowRoads {
protected:
    // A trade step the peer received after `from`: its kind, then its bytes.
    bool sawTradeStep(const ProtocolPeer::Bytes& body, size_t from) {
        return waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == -86 && f.body == body; }, 10,
                              from);
    }
};

// Bo's menu by clicks: a double click on him, a click on the button over his head, a click
// on its "Trade" row. In the trade every row kind goes by a click: the own offer's tab, the
// gold row (its amount box, typed), the lock button and, once both sides are locked, the
// deal row and its question's yes.
TEST_P(PanelRowsRoadTest, ATradeIsOfferedLockedAndAcceptedByClicks) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    doubleClick(530, 440, 3000);  // Bo: focused, then walked to
    click(531, 307, 2500);        // the button over his head: his menu in the side panel
    shoot("window-bo-menu");
    size_t before = frameCount();
    click(174, 234, 4000);  // its second row, "Trade"
    shoot("window-trade-asked");
    ASSERT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -86 && !f.body.empty() && f.body[0] == 0; },
                               10, before))
        << "the trade was asked for; " << describe();
    pause(3000);  // Bo's offer comes, locked
    click(212, 128, 2000);  // the own offer's tab
    shoot("window-trade-own-offer");
    before = frameCount();
    click(174, 186, 2500);  // the gold row: its amount box
    shoot("window-trade-gold-box");
    rush("10");
    key("Return", 1500);
    EXPECT_TRUE(sawTradeStep({2, 0xFF, 0, 0, 0, 10}, before)) << "10 gold offered; " << describe();
    before = frameCount();
    click(300, 235, 2000);  // the lock row's button
    EXPECT_TRUE(sawTradeStep({5}, before)) << "the offer locked; " << describe();
    shoot("window-trade-locked");
    before = frameCount();
    click(174, 283, 2000);  // the deal row, now both are locked: its question
    shoot("window-trade-deal-question");
    key("F1", 2000);  // its yes
    EXPECT_TRUE(sawTradeStep({7}, before)) << "the deal accepted; " << describe();
}

INSTANTIATE_TEST_SUITE_P(Runs, PanelRowsRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

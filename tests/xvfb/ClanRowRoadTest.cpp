// The clan tab's rows by pointer in a real window, in the clan world.
#include <gtest/gtest.h>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class ClanRowRoadTest : public test::RealWindowRoads {
protected:
    std::string scriptText() const override { return test::DemoScript::text(true, true); }
};

// Without a clan the tab lists the clans the server found: a click on a clan's row opens its
// menu along the bottom, and a click on "Join" asks to join it.
TEST_P(ClanRowRoadTest, AClickOnAClansRowOpensItsMenuAndJoinAsksToJoin) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    key("Return", 2500);     // the side panel
    click(241, 128, 3000);   // its clan tab: the clans found
    shoot("window-clan-list");
    click(170, 278, 2500);   // the row of the first clan, the Meadow Keepers: its menu
    shoot("window-clan-menu");
    const size_t before = frameCount();
    click(58, 365, 2500);    // the menu's first entry, "Join"
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -51 && !f.body.empty() && f.body[0] == 2; },
                               10, before))
        << "the join went out; " << describe();
}

INSTANTIATE_TEST_SUITE_P(Runs, ClanRowRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

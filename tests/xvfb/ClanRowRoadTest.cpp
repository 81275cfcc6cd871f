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

// A clan's member list, reached from its menu, asks on its caption row whether to join that
// clan; a "Yes" by pointer sends the join with the clan's id.
TEST_P(ClanRowRoadTest, YesToTheMemberListsJoinQuestionJoinsThatClan) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    key("Return", 2500);     // the side panel
    click(241, 128, 3000);   // its clan tab: the clans found
    click(170, 278, 2500);   // the row of the first clan, the Meadow Keepers: its menu
    shoot("window-clan-menu-for-members");
    ProtocolPeer::Bytes clanId;
    for (int shift = 24; shift >= 0; shift -= 8) clanId.push_back(uint8_t(test::DemoScript::MEADOW_CLAN_ID >> shift));
    const size_t beforeMembers = frameCount();
    click(178, 365, 3000);   // the menu's second entry, "Members": the member list
    shoot("window-clan-members");
    ASSERT_TRUE(waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == -50 && f.body == clanId; }, 10,
                               beforeMembers))
        << "the clan's members were asked for; " << describe();
    click(170, 234, 2500);   // row 1, the caption: the join question
    shoot("window-clan-join-question");
    const size_t before = frameCount();
    click(440, 524, 2500);   // its "Yes"
    shoot("window-clan-join-answered");
    ProtocolPeer::Bytes join{2};
    join.insert(join.end(), clanId.begin(), clanId.end());
    EXPECT_TRUE(waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == -51 && f.body == join; }, 10,
                               before))
        << "the join went out; " << describe();
}

INSTANTIATE_TEST_SUITE_P(Runs, ClanRowRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg

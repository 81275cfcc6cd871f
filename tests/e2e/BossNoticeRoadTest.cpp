#include "e2e/MainRoadFixture.h"

#include "assist/BossNotice.h"

namespace rpg {
namespace {

// The peer's boss notice on the road: a row with its age at the right edge of the world,
// then the sighting in the side panel's boss lists.
class BossNoticeRoadTest : public MainRoadTest {};

TEST_F(BossNoticeRoadTest, ABossNoticeFromThePeerShowsAtTheRightEdgeAndInThePanelsBossList) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    const auto sightings = [] {
        for (const auto& [name, list] : BossTracker::sightings) {
            if (name == DemoScript::BOSS_NAME) return list.size();
        }
        return size_t(0);
    };
    road.push_back({"the world tells of a boss on the quarry: its row shows at the right edge", [] {},
                    [sightings] {
                        const auto notice = BossNotice::notices.lastElement();
                        return notice && notice->bossName == DemoScript::BOSS_NAME &&
                               notice->mapText == DemoScript::BOSS_MAP && sightings() == 1;
                    },
                    "b1-boss-notice"});
    road.push_back({"the panel's boss list, and the boss's sightings from it",
                    [] {
                        // The assist settings' boss tab is where the list lives; its row opens
                        // the sightings.
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        panel->contentType = SidePanel::CONTENT_ASSIST;
                        panel->tabIndex = 4;
                        panel->setType(0);
                        panel->show();
                        panel->refreshBossList();
                        panel->selectedRow = 0;
                        panel->openBossSightings();
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->isShown && panel->contentType == SidePanel::CONTENT_BOSS_SIGHTINGS &&
                               panel->rowCount == 1;
                    },
                    "b2-boss-sightings"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    ASSERT_EQ(BossTracker::sightings.size(), 1u);
    EXPECT_EQ(BossTracker::sightings[0].first, DemoScript::BOSS_NAME);
    const BossSighting& seen = *BossTracker::sightings[0].second.front();
    EXPECT_EQ(seen.mapLine(), DemoScript::BOSS_MAP);
    EXPECT_TRUE(seen.appearTime.has_value());
}

}  // namespace
}  // namespace rpg

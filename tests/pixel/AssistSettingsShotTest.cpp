/*
 * Fills the static state behind the assist settings page, opens the page in the side panel, then
 * paints and keeps each tab in turn, probing single pixels to tell row fills apart. The
 * character's bag, the buff list, the idle hop switch and the boss sightings are all set before
 * the page opens. Row probes step by 24, so a row's index times 24 plus a small offset picks the
 * spot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistSettingsPanel.h"
#include "assist/AssistSettingsTexts.h"
#include "assist/AutoUseItems.h"
#include "assist/BossNotice.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"

namespace rpg {
namespace {

using T = AssistSettingsTexts;
using P = AssistSettingsPanel;

// The half-black fill of the buff and switch rows over the panel's inner colour 0xDAC9B4,
// and the same fill twice.
constexpr int32_t DIMMED = 0x6D645A, DIMMED_TWICE = 0x36322D;
// Ordinary rows share one colour on both tabs, and so do chosen rows.
constexpr int32_t VALUE_ROW = 0xE7DFD2, CHOSEN_VALUE_ROW = 0xF9FF4A, BOSS_ROW = 0xE7DFD2, CHOSEN_BOSS_ROW = 0xF9FF4A;

// The five tabs of the assist settings page as the player sees them, filled, keys layout.
class AssistSettingsShotTest : public test::SidePanelShotFixture {
protected:
    void showTab(int32_t tab) {
        const SidePanelPtr main = SidePanel::mainPanel();
        main->tabIndex = tab;
        // The tab index is written directly, so the recount comes after it and before the paint.
        P::recount(*main);
        paintSettled();
        keep("assist-settings-tab" + std::to_string(tab));
    }
};

TEST_P(AssistSettingsShotTest, TheFiveTabs) {
    GameCanvas::isTouch = false;
    const CharacterPtr own = Character::myCharacter();
    auto tonic = std::make_shared<Item>();
    tonic->itemTemplate = std::make_shared<ItemTemplate>(int16_t(20), int8_t(11), int8_t(0), T::BUFF_CAPTIONS[2], "",
                                                         int8_t(1), 0, int16_t(T::BUFF_ICONS[2]), int16_t(-1), false);
    tonic->quantity = 3;
    own->bag = {nullptr, tonic};
    // Entry 2 matches the tonic's icon and caption, which is why row 2 is expected to be dimmed
    // twice.
    AutoUseItems::buffList.push_back({T::BUFF_ICONS[2], T::BUFF_CAPTIONS[2]});
    AssistFeatures::idleHopOn = true;
    // Called for its side effect, as the result is dropped; two names give the boss tab a chosen
    // and an unchosen row.
    BossTracker::sightingsOf("Ogre King");
    BossTracker::sightingsOf("Marsh Troll");
    P::openSettings(0);
    const SidePanelPtr main = SidePanel::mainPanel();
    main->show();
    const int x = main->contentX, y = main->contentY;

    showTab(P::TAB_HELP);
    EXPECT_EQ(at(x + 150, y + 20, 0xDAC9B4), 0xDAC9B4) << "the help page has no row fills";

    showTab(P::TAB_BUFFS);
    EXPECT_EQ(at(x + 150, y + 21, DIMMED), DIMMED);
    // Row 2 starts at 48, so the probe lands at 69, 21 below the row's top.
    EXPECT_EQ(at(x + 150, y + 2 * 24 + 21, DIMMED_TWICE), DIMMED_TWICE) << "the kept buff's row";

    showTab(P::TAB_FEATURES);
    EXPECT_EQ(at(x + 150, y + 21, DIMMED), DIMMED);
    EXPECT_EQ(at(x + 150, y + 3 * 24 + 21, DIMMED_TWICE), DIMMED_TWICE) << "the idle hop is on";

    showTab(P::TAB_VALUES);
    EXPECT_EQ(at(x + 10, y + 12, CHOSEN_VALUE_ROW), CHOSEN_VALUE_ROW);
    EXPECT_EQ(at(x + 10, y + 24 + 12, VALUE_ROW), VALUE_ROW);

    showTab(P::TAB_BOSSES);
    EXPECT_EQ(at(x + 10, y + 12, CHOSEN_BOSS_ROW), CHOSEN_BOSS_ROW);
    EXPECT_EQ(at(x + 10, y + 24 + 12, BOSS_ROW), BOSS_ROW);
}

// The whole test runs once per zoom with the same probe coordinates, under the suffixes zoom1 and
// zoom2.
INSTANTIATE_TEST_SUITE_P(Zooms, AssistSettingsShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

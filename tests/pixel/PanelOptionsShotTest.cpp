/*
 * Opens the options tab, the system menu and the settings one after another on the same panel,
 * painting each and sampling row fills at 24-pixel steps. Row counts are asserted before the
 * samples, since the sampled positions depend on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "platform/Png.h"
#include "support/Screenshots.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "app/Main.h"
#include "fx/SoundManager.h"

namespace rpg {
namespace {

// Headless pictures of the options tab, the system menu and the settings, on the software
// renderer.
class PanelOptionsShotTest : public test::SidePanelShotFixture {};

TEST_P(PanelOptionsShotTest, TheOptionsTabTheSystemMenuAndTheSettings) {
    constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A;
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr main = SidePanel::mainPanel();
    // Must be set before openMainPanel, which is given no tab and is expected to come up on the
    // remembered one.
    main->rememberedTab[SidePanel::CONTENT_MAIN] = 3;
    main->openMainPanel();
    main->show();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-options");
    ASSERT_EQ(main->rowCount, 9);
    // Five of the nine rows are sampled; row 1 alone has the chosen fill.
    for (int row = 0; row < 5; ++row) {
        const int32_t wanted = row == 1 ? CHOSEN : ROW;
        EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * row + 3, wanted), wanted) << row;
    }

    main->openSystemMenu();
    paintSettled();
    keep("side-panel-system-menu");
    ASSERT_EQ(main->rowCount, 5);
    // Opening the menu has to move the choice to row 0, although row 1 was chosen in the tab
    // before.
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 3, CHOSEN), CHOSEN);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 4 + 3, ROW), ROW);
    // Row 4 is the last, so 5 pixels into a sixth row the frame's colour shows instead of a fill.
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 5 + 5, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);

    // Set before the settings open, as the four rows are counted with this flag on.
    Main::isPC = true;
    main->openSettings();
    paintSettled();
    keep("side-panel-settings");
    ASSERT_EQ(main->rowCount, 4);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 3 + 3, ROW), ROW);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 4 + 5, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PanelOptionsShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

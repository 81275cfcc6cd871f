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

namespace rpg {
namespace {

// Headless pictures of the open main panel (the demo character's four tabs) and of a bag
// panel at the right edge beside it, at zoom 1 and zoom 2, on the software renderer.
class SidePanelShotTest : public test::SidePanelShotFixture {};

TEST_P(SidePanelShotTest, TheMainPanelAndABagPanelAtTheRightEdge) {
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr main = SidePanel::mainPanel();
    main->openMainPanel();
    main->show();
    paintSettled();
    keep("side-panel-main");
    EXPECT_EQ(at(100, 150, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);
    EXPECT_EQ(at(0, 150, SidePanel::FRAME_OUTER), SidePanel::FRAME_OUTER);
    EXPECT_EQ(at(150, 30, SidePanel::HEADER_BAND), SidePanel::HEADER_BAND);
    EXPECT_EQ(at(main->tabBarX + 3, SidePanel::TAB_TOP + 3, SidePanel::TAB_SELECTED), SidePanel::TAB_SELECTED);
    EXPECT_EQ(at(main->tabBarX + main->tabWidth + 3, SidePanel::TAB_TOP + 3, SidePanel::TAB_NORMAL), SidePanel::TAB_NORMAL);
    EXPECT_EQ(at(100, SidePanel::SEPARATOR_Y, SidePanel::SEPARATOR), SidePanel::SEPARATOR);
    EXPECT_EQ(at(60, HEIGHT - 4, SidePanel::BOTTOM_BAND), SidePanel::BOTTOM_BAND);
    // The world shows beside the panel.
    EXPECT_EQ(at(300, 150, 0x3A6A3A), 0x3A6A3A);

    SidePanel::secondPanel = SidePanel::create();
    const SidePanelPtr second = SidePanel::secondPanel;
    second->contentType = SidePanel::CONTENT_BAG;
    second->setType(1);
    second->show();
    paintSettled();
    keep("side-panel-second");
    ASSERT_EQ(second->slideOffset, second->slideTarget);
    // At rest the right panel draws 2 px to the right of its coordinates.
    EXPECT_EQ(at(second->panelX + 2, 150, SidePanel::FRAME_OUTER), SidePanel::FRAME_OUTER);
    // Left of the empty inventory's totals box.
    EXPECT_EQ(at(second->panelX + 2 + 18, 150, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);
    EXPECT_EQ(at(second->panelX, 150, 0x3A6A3A), 0x3A6A3A);
}

// The character menu on another player: his name, title and power above the rows, one row a
// command, the second caption line under the first where there is one, the chosen row marked.
TEST_P(SidePanelShotTest, ACharacterMenuWithOneAndTwoLineCaptions) {
    auto bo = std::make_shared<Character>();
    bo->name = "Bo";
    bo->experience = 48210;
    bo->viewText = "Meadow runner";
    const SidePanelPtr main = SidePanel::mainPanel();
    const auto add = [&main](const char* caption, const char* second) {
        auto command = std::make_shared<Command>(caption, 11115);
        command->subText = second;
        main->commandList.addElement(command);
    };
    add("Add friend", "");
    add("Trade", "");
    add("Wave", "");
    add("Bow", "A polite bow");
    main->openCharacterMenu(bo);
    main->show();
    main->selectedRow = 2;
    paintSettled();
    keep("side-panel-character-menu");
    constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A;
    // Left of the captions, in each row's fill.
    for (int row = 0; row < 4; ++row) {
        const int32_t wanted = row == 2 ? CHOSEN : ROW;
        EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * row + 3, wanted), wanted) << row;
    }
    // The gap under the last row is the frame's.
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 4 + 5, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);
}

INSTANTIATE_TEST_SUITE_P(Zooms, SidePanelShotTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

/*
 * Opens the travel list with three destinations, chooses the last, paints the panel and tells the
 * chosen row from the plain ones by single pixels, once at zoom 1 and once at zoom 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/MapTravel.h"
#include "data/TileMap.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"

namespace rpg {
namespace {

// Headless pictures of the text-pair list: the travel destinations under the map header.
class TextPairListShotTest : public test::SidePanelShotFixture {};

TEST_P(TextPairListShotTest, TheTravelDestinationsUnderTheMapHeader) {
    constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A;
    TileMap::mapId = 2;
    TileMap::mapName = "Old Quarry";
    TileMap::mapNames = {"Harbour", "Green Meadow", "Old Quarry", "Still Pond"};
    MapTravel::showGroupMaps({1, 2, 3});
    const SidePanelPtr main = SidePanel::mainPanel();
    ASSERT_EQ(main->contentType, SidePanel::CONTENT_TEXT_PAIRS);
    // Set before painting, since the colours checked below come from the painted picture; rows
    // count from 0, so 2 is the last.
    main->selectedRow = 2;
    paintSettled();
    keep("side-panel-travel-destinations");
    ASSERT_EQ(main->rowCount, 3);
    EXPECT_EQ(main->maxScroll, 0) << "three rows fit";
    for (int row = 0; row < 3; ++row) {
        const int32_t wanted = row == 2 ? CHOSEN : ROW;
        // Rows stand 24 apart and are sampled 20 down, so row 2 is read at contentY + 68, near the
        // right edge.
        EXPECT_EQ(at(main->contentX + main->contentWidth - 4, main->contentY + 24 * row + 20, wanted), wanted) << row;
    }
    // Below the last row the panel's own ground shows.
    EXPECT_EQ(at(main->contentX + main->contentWidth - 4, main->contentY + 24 * 3 + 5, SidePanel::FRAME_INNER),
              SidePanel::FRAME_INNER);
}

INSTANTIATE_TEST_SUITE_P(Zooms, TextPairListShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

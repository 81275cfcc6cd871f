/*
 * Puts two reward groups and the player's progress into shared state, opens the reward list over
 * the world, and checks the picture of the list, the help box and an item's box. The boxes are
 * switched by setting the panel's flags directly, so each change needs a new paint before the next
 * sample. Most button checks compare colour channels rather than exact colours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/ModelAssets.h"
#include "pixel/SidePanelShotSupport.h"
#include "screens/RewardListPanel.h"

namespace rpg {
namespace {

using P = RewardListPanel;

ItemPtr item(int type, const std::string& name, ModelAssets::PlaceholderIcon icon, int quantity, int options = 0) {
    auto i = std::make_shared<Item>();
    i->itemTemplate = std::make_shared<ItemTemplate>(7, int8_t(type), 2, name, "Picked on the meadow at dawn; it keeps "
                                                     "for a long while in a dry bag.", 1, 0,
                                                     int16_t(ModelAssets::PLACEHOLDER_ICON_BASE + icon), -1, false);
    i->quantity = quantity;
    // With no options asked for, the optional list stays unset rather than empty.
    if (options > 0) {
        i->options.emplace();
        for (int k = 0; k < options; ++k) {
            // Values rise in fives: two options give an attack of 5 and a health of 10.
            i->options->push_back(std::make_shared<ItemOption>(
                std::make_shared<ItemOptionTemplate>(k, k == 0 ? "Attack +#" : "Health +#", 0), 5 * (k + 1)));
        }
    }
    return i;
}

// Takes the item list by value and moves it into the row. Entries may be null, as in the third row
// below, which starts with an empty place.
RewardRowPtr row(int index, const std::string& caption, int threshold, std::vector<ItemPtr> items) {
    auto r = std::make_shared<RewardRow>();
    r->rewardIndex = index;
    r->caption = caption;
    r->threshold = threshold;
    r->items = std::move(items);
    return r;
}

// The reward list over the world: its rows with the three button forms, the help box and an
// item's box.
class RewardListShotTest : public test::SidePanelShotFixture {
protected:
    void SetUp() override {
        SidePanelShotFixture::SetUp();
        auto hunt = std::make_shared<RewardGroup>();
        hunt->title = "Hunter";
        hunt->kind = 1;
        hunt->valueLabel = "slimes";
        hunt->description = "Slimes defeated on the meadow count toward the hunter's rewards. Claim each one once "
                            "you reach its count.";
        hunt->rows = {row(0, "Defeat 5 slimes", 5, {item(12, "Meadow Herb", ModelAssets::ICON_HERB, 2)}),
                      row(1, "Defeat 10 slimes", 10,
                          {item(12, "Meadow Herb", ModelAssets::ICON_HERB, 3),
                           item(5, "Red Potion", ModelAssets::ICON_POTION, 1, 2)}),
                      row(2, "Defeat 20 slimes", 20,
                          {nullptr, item(5, "Red Potion", ModelAssets::ICON_POTION, 3, 1)})};
        // The count is kept by hand beside the rows, so it must change with them.
        hunt->rowCount = 3;
        auto daily = std::make_shared<RewardGroup>();
        daily->title = "Daily";
        daily->kind = 2;
        P::rewardGroups = {hunt, daily};
        // The first value is the hunter group's: 12 slimes reach the thresholds 5 and 10 but not
        // 20. With the states below marking the first row as claimed, the rows show a stamp, a
        // green button and a grey one.
        Character::myCharacter()->groupValues = {12, 2};
        Character::myCharacter()->entryStates = {1, 0, 0};
        panel = P::getInstance();
        // Opened last, once the groups and the player's values are in place.
        panel->perform(P::ACTION_OPEN, nullptr);
        GameCanvas::tickCount = 3;
    }
    void paintPanel() {
        paintFrame([&] { panel->paint(*g); });
    }
    std::shared_ptr<P> panel;
};

TEST_P(RewardListShotTest, TheListTheHelpAndAnItemsBox) {
    paintPanel();
    keep("reward-list");
    // Left edge used for the button samples. Down the panel, row n's button starts at panelY + 75
    // + n * (rowH + 5).
    const int bx = panel->panelX + panel->tabW + 25 + panel->rowW - panel->stampW + 7;
    // Row 1 reached (the green claim image), row 2 not (the grey one).
    const int32_t reached = at(bx + 4, panel->panelY + 75 + (panel->rowH + 5) + panel->btnH - 3, 0x3A9A2A);
    // Green must exceed red: the wanted 0x3A9A2A has 154 against 58.
    EXPECT_GT((reached >> 8) & 0xFF, (reached >> 16) & 0xFF);
    const int32_t unreached = at(bx + 4, panel->panelY + 75 + 2 * (panel->rowH + 5) + 4, 0xC8C8C8);
    EXPECT_EQ((unreached >> 8) & 0xFF, unreached & 0xFF);
    // Row 0 is claimed: the stamp's red ring stands where its button would.
    const int32_t stamp = at(bx + 2, panel->panelY + 75 + panel->btnH / 2, 0xC02020);
    // Red must be more than twice green, which a grey or green button cannot meet: 0xC02020 gives
    // 192 against 64.
    EXPECT_GT((stamp >> 16) & 0xFF, 2 * ((stamp >> 8) & 0xFF));

    panel->helpShown = true;
    paintPanel();
    keep("reward-list-help");
    // Read while the help is shown and used again at the end for the item's box, which is expected
    // in the same place.
    const P::Rect box = panel->boxArea();
    EXPECT_EQ(at(box.x + box.w / 2, box.y + box.h - 6, 0xFFFFFF), 0xFFFFFF);
    {
        // The title ribbon spells its word: four letters, four separate runs of white
        // columns across the ribbon (its gold rim and blue face hold no white).
        const int32_t left = box.x + box.w / 2 - panel->titleW / 2, top = box.y + 3;
        int runs = 0;
        bool inRun = false;
        // Steps through physical pixels, not canvas ones, so that at zoom 2 a gap one physical
        // pixel wide still parts two letters.
        for (int x = left * zoom; x < (left + panel->titleW) * zoom; ++x) {
            bool white = false;
            for (int y = (top + 1) * zoom; y < (top + panel->titleH - 1) * zoom; ++y) {
                // The shift drops the alpha byte. One white pixel is enough to make the whole
                // column white.
                if ((shot.at(x, y) >> 8) == 0xFFFFFF) white = true;
            }
            // A run is counted at its first white column: white, white, blank, white makes two.
            // Two letters that touch would merge and leave three runs instead of four.
            if (white && !inRun) ++runs;
            inRun = white;
        }
        EXPECT_EQ(runs, 4);
    }

    panel->helpShown = false;
    // The second item of the second row, the potion with two options, so the box has option lines
    // to show.
    panel->infoItem = P::rewardGroups[0]->rows[1]->items[1];
    panel->infoShown = true;
    // Has to follow the choice of infoItem, since it takes no item itself, and come before the
    // paint.
    panel->buildInfoScroll();
    paintPanel();
    keep("reward-list-item");
    EXPECT_EQ(at(box.x + 8, box.y + box.h - 6, 0xFFFFFF), 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Zooms, RewardListShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/ModelAssets.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "screens/NpcDialog.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

// The info bubble of the demo bag's cap over the bag tab (the figure layout): its name, its
// option, the requirement, the description, the cap's icon with its level mark and a star
// row of nine slots, three filled and two marked.
class ItemInfoShotTest : public test::SidePanelShotFixture {
protected:
    static ItemPtr item(int16_t id, int8_t type, const char* name, const char* text, int icon, int32_t quantity,
                        std::vector<ItemOptionPtr> options = {}) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(id, type, 0, name, text, 2, 10,
                                                         int16_t(ModelAssets::PLACEHOLDER_ICON_BASE + icon), -1, false);
        it->quantity = quantity;
        if (!options.empty()) it->options = options;
        return it;
    }
    static ItemOptionPtr option(int id, const char* name, int value) {
        return std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(id, name, 0), value);
    }
};

TEST_P(ItemInfoShotTest, TheCapsBubbleOverTheDemoBag) {
    const CharacterPtr me = Character::myCharacter();
    me->equipment = {item(0, 0, "Linen Tunic", "Plain and warm.", ModelAssets::ICON_TUNIC, 1),
                     item(1, 1, "Linen Trousers", "Patched at the knee.", ModelAssets::ICON_TROUSERS, 1)};
    const ItemPtr cap = item(4, 2, "Leather Cap", "Stiff leather, light on the head.", ModelAssets::ICON_CAP, 1,
                             {option(0, "Attack+#", 5), option(102, "Stars #", 3), option(107, "Slots #", 9),
                              option(228, "Marks #", 9)});
    me->bag = {item(2, 6, "Red Potion", "Restores some health.", ModelAssets::ICON_POTION, 5),
               item(3, 7, "Meadow Herb", "Smells of summer.", ModelAssets::ICON_HERB, 2), cap, nullptr};
    for (size_t i = 0; i < me->bag.size(); ++i) {
        if (me->bag[i]) me->bag[i]->bagIndex = int32_t(i);
    }
    GameCanvas::menu = Menu::create();
    SidePanel::panelStyle = 2;
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr main = SidePanel::mainPanel();
    main->openMainPanel();
    main->tabIndex = SidePanel::MAIN_TAB_BAG;
    main->show();
    paintSettled();
    main->selectedRow = 4;
    main->fireInventoryRow();
    paintSettled();
    keep("item-info-bubble");
    const std::shared_ptr<NpcDialog> bubble = main->infoPopup;
    ASSERT_NE(bubble, nullptr);
    ASSERT_FALSE(bubble->lines.empty());
    EXPECT_EQ(bubble->starCount, 9);
    EXPECT_EQ(bubble->filledStars, 3);
    // The bubble's white box, beside its left edge and under its text.
    EXPECT_EQ(at(bubble->x + 100, bubble->y + 4, 0xFFFFFF), 0xFFFFFF);
    // The filled and the marked slots have their picture's colour in the middle, the empty
    // ones only a rim round the bubble's white.
    for (const NpcDialog::StarSlot& slot : bubble->starSlots()) {
        const bool white = at(slot.x, slot.y, 0xFFFFFF) == 0xFFFFFF;
        EXPECT_EQ(white, slot.kind == NpcDialog::StarKind::Empty) << slot.x << "," << slot.y;
    }
}

// A long text's rule runs between its title and its body, a clear pixel row at least from
// the ink of each: the rule row is black at its left end, where the centred title is not.
TEST_P(ItemInfoShotTest, TheLongTextsRuleRunsBetweenItsTitleAndItsBody) {
    MapPopup::loadPopupImages();
    NpcDialog::showLongText("~-1~Rules of the meadow\n<hr>\nKeep to the paths at night. Share the herbs you find.",
                            NpcDialog::LONG_TICKS, nullptr);
    const std::shared_ptr<NpcDialog> text = NpcDialog::openLongText;
    ASSERT_NE(text, nullptr);
    for (int i = 0; i < 5; ++i) text->update();
    g->beginFrame();
    g->setColor(0x3A6A3A);
    g->fillRect(0, 0, WIDTH, HEIGHT);
    text->paint(*g);
    shot = screen();
    keep("long-text-rule");
    const int left = text->x + 12, right = text->x + text->width - 10;
    int rule = -1;
    for (int py = text->y + 2; py < text->y + text->height - 16 && rule < 0; ++py) {
        if (at(left, py, 0x000000) == 0x000000) rule = py;
    }
    ASSERT_GE(rule, 0) << "no rule drawn";
    const auto inked = [&](int py) {
        for (int px = left; px <= right; ++px) {
            if (at(px, py, 0xFFFFFF) != 0xFFFFFF) return true;
        }
        return false;
    };
    EXPECT_FALSE(inked(rule - 1)) << "the title touches the rule at row " << rule;
    EXPECT_FALSE(inked(rule + 1)) << "the body touches the rule at row " << rule;
    bool titleAbove = false, bodyBelow = false;
    for (int py = text->y + 2; py < rule - 1; ++py) titleAbove = titleAbove || inked(py);
    for (int py = rule + 2; py < rule + 20; ++py) bodyBelow = bodyBelow || inked(py);
    EXPECT_TRUE(titleAbove && bodyBelow);
    NpcDialog::openLongText.reset();
    NpcDialog::longTextScroll.reset();
}

INSTANTIATE_TEST_SUITE_P(Zooms, ItemInfoShotTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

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
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"

namespace rpg {
namespace {

// Headless pictures of the bag tab in its four layouts, with worn items and a bag whose
// options show every mark: kind badges, star-slot counts, the upgrade aura and glow, the
// sparkles of high star levels, quality fonts, grade colours and the main stat.
class InventoryShotTest : public test::SidePanelShotFixture {
protected:
    struct Option {
        int id, value;
        const char* name;
        int type = 0;
    };
    static ItemPtr item(int16_t id, int8_t type, const char* name, int32_t icon, int32_t quantity,
                        const std::vector<Option>& options) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(id, type, 0, name, "", 1, 0, int16_t(icon), -1, false);
        it->quantity = quantity;
        std::vector<ItemOptionPtr> list;
        for (const Option& o : options) {
            list.push_back(std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(o.id, o.name, int8_t(o.type)), o.value));
        }
        it->options = list;
        return it;
    }
    static int32_t icon(int kind) { return ModelAssets::PLACEHOLDER_ICON_BASE + kind; }

    void fillInventory() {
        const CharacterPtr me = Character::myCharacter();
        me->equipment = {
            item(12, 0, "Tunic", icon(ModelAssets::ICON_TUNIC), 1,
                 {{103, 40, "Defence +#"}, {72, 11, "Upgrade +#"}, {41, 2, "Fine"}, {107, 3, "# star slots"}}),
            item(13, 1, "Trousers", icon(ModelAssets::ICON_TROUSERS), 1, {{50, 120, "HP +#"}, {72, 3, "Upgrade +#"}, {35, 1, "Kind"}}),
            item(14, 2, "Blade", icon(ModelAssets::ICON_BLADE), 1,
                 {{77, 25, "Attack +#"}, {34, 1, "Kind"}, {102, 9, "Stars #"}, {41, 4, "Legend"}}),
            nullptr,
            item(15, 3, "Gloves", icon(ModelAssets::ICON_TUNIC), 1, {{95, 6, "Crit +#"}, {72, 13, "Upgrade +#"}}),
        };
        // The server sends 11 worn slots (or 15).
        me->equipment.resize(11);
        me->bag = {
            item(300, 6, "Potion", icon(ModelAssets::ICON_POTION), 12500, {{0, 50, "Heals #"}}),
            item(301, 6, "Herbs", icon(ModelAssets::ICON_HERB), 7, {{36, 1, "Kind"}}),
            item(16, 2, "Old blade", icon(ModelAssets::ICON_BLADE), 1, {{77, 12, "Attack +#"}, {72, 6, "Upgrade +#"}, {107, 2, "# slots"}}),
            nullptr,
            item(17, 0, "Star tunic", icon(ModelAssets::ICON_TUNIC), 1, {{103, 30, "Defence +#"}, {102, 14, "Stars #"}}),
            item(18, 1, "Patched trousers", icon(ModelAssets::ICON_TROUSERS), 1, {{72, 10, "Upgrade +#"}, {41, 1, "Good"}}),
            item(19, 0, "Plain tunic", icon(ModelAssets::ICON_TUNIC), 1, {{103, 5, "Defence +#"}}),
        };
    }
};

TEST_P(InventoryShotTest, TheFourLayoutsOfADecoratedBag) {
    fillInventory();
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr main = SidePanel::mainPanel();
    main->rememberedTab[SidePanel::CONTENT_MAIN] = SidePanel::MAIN_TAB_BAG;
    const char* names[] = {"paged", "grid", "figure", "plain"};
    for (int style = 0; style < 4; ++style) {
        SidePanel::panelStyle = style;
        main->openMainPanel();
        main->show();
        main->selectedRow = -1;
        // A fixed moment of the animations; the first paint loads the badges.
        GameCanvas::tickCount = 30;
        paintSettled();
        GameCanvas::tickCount = 30;
        paintSettled();
        keep(std::string("inventory-") + names[style]);
        if (style == 0 || style == 3) {
            // The bag's rows lie under the worn ones: scrolled down to them.
            main->scrollOffset = main->scrollTarget = 9 * main->rowHeight;
            for (int frame = 0; frame < 2; ++frame) {
                GameCanvas::tickCount = 30;
                paintSettled();
            }
            keep(std::string("inventory-") + names[style] + "-bag");
            // The herbs' cell in the colour of their kind option (36), beside its badge.
            const int32_t herbsY = main->contentY + (style == 0 ? 13 : 12) * main->rowHeight - main->scrollOffset;
            EXPECT_EQ(at(main->contentX + 31, herbsY + 2, 0xFF0606), 0xFF0606) << style;
            main->scrollOffset = main->scrollTarget = 0;
        }
        ASSERT_EQ(main->tabIndex, SidePanel::MAIN_TAB_BAG) << style;
        // The panel's frame around the content, whatever the layout.
        EXPECT_EQ(at(0, 150, SidePanel::FRAME_OUTER), SidePanel::FRAME_OUTER) << style;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, InventoryShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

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
#include "ui/Display.h"
#include "pixel/SidePanelShotSupport.h"

namespace rpg {
namespace {

// Headless pictures of the shop (wide, with the bag beside it, and narrow, with its bag
// tab), the box, the combine list and a frame of the combine animation.
class ShopBoxCombineShotTest : public test::SidePanelShotFixture {
protected:
    static int32_t icon(int kind) { return ModelAssets::PLACEHOLDER_ICON_BASE + kind; }
    static ItemPtr item(int16_t id, int8_t type, const char* name, int kind, int32_t quantity, const char* option = nullptr,
                        int value = 0) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(id, type, 0, name, "", 1, 0, int16_t(icon(kind)), -1, false);
        it->quantity = quantity;
        if (option) {
            it->options = std::vector<ItemOptionPtr>{
                std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(77, option, 0), value)};
        }
        return it;
    }
    static ItemPtr entry(ItemPtr it, int32_t first, int32_t second, bool isNew = false) {
        it->price0 = first;
        it->price1 = second;
        it->newMark = isNew;
        return it;
    }

    void SetUp() override {
        SidePanelShotFixture::SetUp();
        const CharacterPtr me = Character::myCharacter();
        me->equipment = {item(1, 0, "Linen Tunic", ModelAssets::ICON_TUNIC, 1), item(2, 1, "Trousers", ModelAssets::ICON_TROUSERS, 1)};
        me->bag = {item(3, 6, "Red Potion", ModelAssets::ICON_POTION, 5), item(4, 14, "Meadow Herb", ModelAssets::ICON_HERB, 2),
                   item(5, 0, "Leather Cap", ModelAssets::ICON_CAP, 1, "Attack +#", 5)};
        for (int i = 0; i < 3; ++i) me->bag[size_t(i)]->bagIndex = i;
        me->itemPages = {{entry(item(5, 0, "Leather Cap", ModelAssets::ICON_CAP, 1, "Attack +#", 5), 100, 0),
                          entry(item(3, 6, "Red Potion", ModelAssets::ICON_POTION, 1), 20, 3, true),
                          entry(item(4, 14, "Meadow Herb", ModelAssets::ICON_HERB, 1), 5, 0)}};
        SidePanel::panelStyle = 0;
        SidePanel::secondPanel.reset();
        // The paged currency icon is set once, as the first shop frame does.
        SidePanel::pagedPriceIconFirst = SidePanel::PAGED_ICON_OTHER;
        GameCanvas::tickCount = 36;
    }

    void openShop(bool wide) {
        // A narrow screen drawn on the left of the wide picture, at the same scale.
        GameCanvas::screenWidth = wide ? WIDTH : 320;
        ScreenMetrics::physicalWidth = float(GameCanvas::screenWidth * zoom);
        const SidePanelPtr main = SidePanel::mainPanel();
        main->tabNameTable[SidePanel::CONTENT_SHOP] = {SidePanel::TabName{std::string("Goods"), OptText()}};
        if (wide) {
            SidePanel::secondPanel = SidePanel::create();
            SidePanel::secondPanel->tabNameTable[SidePanel::CONTENT_BAG] = {SidePanel::TabName{std::string(), OptText()}};
            SidePanel::secondPanel->openInventoryPanel();
            SidePanel::secondPanel->show();
        } else {
            main->tabNameTable[SidePanel::CONTENT_SHOP].push_back(
                SidePanel::TabName{std::string(SidePanel::BAG_TAB_LINE_1), std::string(SidePanel::BAG_TAB_LINE_2)});
        }
        main->openShop(0);
        main->show();
        main->selectedRow = 1;
    }
};

TEST_P(ShopBoxCombineShotTest, TheShopWideAndNarrow) {
    openShop(true);
    paintSettled();
    // The first frame loads the icons.
    paintSettled();
    keep("shop-wide");
    const SidePanelPtr main = SidePanel::mainPanel();
    // The selected potion's band, and the bag in the second panel at the right edge.
    EXPECT_EQ(at(main->contentX + 100, main->contentY + 24 + 20, 0xF9FF4A), 0xF9FF4A);
    ASSERT_TRUE(SidePanel::secondPanel);
    EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_BAG);
    SidePanel::secondPanel.reset();
    openShop(false);
    paintSettled();
    // The first frame loads the icons.
    paintSettled();
    keep("shop-narrow");
    main->tabIndex = 1;
    main->setupShopList();
    paintSettled();
    // The first frame loads the icons.
    paintSettled();
    keep("shop-narrow-bag");
    EXPECT_TRUE(main->onShopBagTab());
}

TEST_P(ShopBoxCombineShotTest, TheBoxBesideTheBag) {
    GameCanvas::screenWidth = WIDTH;
    const CharacterPtr me = Character::myCharacter();
    me->box = {item(3, 6, "Red Potion", ModelAssets::ICON_POTION, 3), item(4, 14, "Meadow Herb", ModelAssets::ICON_HERB, 4), nullptr,
               nullptr, item(1, 0, "Linen Tunic", ModelAssets::ICON_TUNIC, 1)};
    const SidePanelPtr main = SidePanel::mainPanel();
    main->boxUsedSlots = 3;
    main->openBox();
    main->show();
    main->selectedRow = 1;
    paintSettled();
    // The first frame loads the icons.
    paintSettled();
    keep("box");
    ASSERT_TRUE(SidePanel::secondPanel);
    EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_BAG);
}

TEST_P(ShopBoxCombineShotTest, TheCombineListAndAnAnimationFrame) {
    GameCanvas::screenWidth = WIDTH;
    const CharacterPtr me = Character::myCharacter();
    const SidePanelPtr main = SidePanel::mainPanel();
    main->openCombine();
    main->combineHelpLines = std::vector<std::string>{"Put herbs and potions in,", "then press Combine."};
    main->combineHeaderLines = std::vector<std::string>{"The warden's brew"};
    main->show();
    paintSettled();
    // The first frame loads the icons.
    paintSettled();
    keep("combine-empty");
    main->perform(SidePanel::ACTION_COMBINE_ADD, me->bag[1]);
    main->perform(SidePanel::ACTION_COMBINE_ADD, me->bag[0]);
    main->selectedRow = 2;
    main->combineButtonState = 1;
    paintSettled();
    // The first frame loads the icons.
    paintSettled();
    keep("combine");
    // The animation over the world: the icons on their orbit around the centre.
    main->animationMode = 0;
    main->animationX = 256;
    main->animationY = 150;
    GameCanvas::tickCount = 1000;
    main->startCombineAnimation(0);
    // Twenty ticks: turning at full radius, before the first shrink.
    for (int t = 0; t < 20; ++t) {
        ++GameCanvas::tickCount;
        main->updateCombineAnimation();
    }
    for (int frame = 0; frame < 2; ++frame) {
        g->beginFrame();
        g->setColor(0x3A6A3A);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        main->paint(*g);
        shot = screen();
    }
    keep("combine-animation");
    EXPECT_EQ(main->orbitRadius, 90);
    EXPECT_EQ(main->animationMode, 0);
    // The panel's frame is not drawn while the animation runs.
    EXPECT_NE(at(0, 150, SidePanel::FRAME_OUTER), SidePanel::FRAME_OUTER);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ShopBoxCombineShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

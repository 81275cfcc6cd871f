#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/ModelAssets.h"
#include "model/Skill.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "screens/GameScreen.h"
#include "support/WorldFixture.h"

namespace rpg {
namespace {

constexpr int32_t LOCKED_ROW = 0xD1C9BB;
constexpr int32_t PLAIN_ROW = 0xE7DFD2;
constexpr int32_t TUNIC_BLUE = 0x3F6FC8, SKIN = 0xF2C9A0;

// Headless pictures of the trade, both offers locked, on one panel (a narrow screen) and
// with the partner's offer in a second panel, and of the companion's two tabs.
class TradeCompanionShotTest : public test::SidePanelShotFixture {
protected:
    void SetUp() override {
        SidePanelShotFixture::SetUp();
        GameScreen::loadImages();
        CharacterStateTable::loadImages();
        test::usePlaceholderBodyParts();
        partner = std::make_shared<Character>();
        partner->name = "Bo";
        partner->experience = 48210;
    }

    // An item in one of the packaged placeholder icons.
    static ItemPtr item(int16_t id, const std::string& name, int32_t quantity, ModelAssets::PlaceholderIcon icon) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(
            id, 7, 0, name, "", 1, 0, int16_t(ModelAssets::PLACEHOLDER_ICON_BASE + icon), -1, false);
        it->quantity = quantity;
        return it;
    }

    // Both offers locked: an own herb and 120 gold, the partner's potion and 50 gold.
    void lockBoth(const SidePanelPtr& main) {
        const SidePanelPtr partnerSide = SidePanel::partnerOfferPanel();
        main->ownOffer.addElement(item(3, "Meadow Herb", 1, ModelAssets::ICON_HERB));
        main->ownOfferMoney = 120;
        partnerSide->partnerOffer.addElement(item(2, "Red Potion", 2, ModelAssets::ICON_POTION));
        partnerSide->partnerOfferMoney = 50;
        main->ownOfferLocked = true;
        main->partnerOfferLocked = partnerSide->partnerOfferLocked = true;
    }

    CharacterPtr partner;
};

TEST_P(TradeCompanionShotTest, TheTradeWithBothOffersLockedOnOneAndOnTwoPanels) {
    // Narrow: the screen is taken as 320 px while the trade opens.
    GameCanvas::screenWidth = 320;
    const SidePanelPtr main = SidePanel::mainPanel();
    main->openTrade(partner);
    GameCanvas::screenWidth = WIDTH;
    main->show();
    ASSERT_FALSE(SidePanel::secondPanel);
    lockBoth(main);
    main->tabIndex = 1;
    main->setupTradeOfferList(true);
    main->selectedRow = -1;
    paintSettled();
    keep("trade-narrow-locked");
    // The herb's row in the locked colour, the accept row plain with its button.
    EXPECT_EQ(at(main->contentX + 150, main->contentY + 20, LOCKED_ROW), LOCKED_ROW);
    EXPECT_EQ(at(main->contentX + 60, main->contentY + 24 * 3 + 4, PLAIN_ROW), PLAIN_ROW);
    EXPECT_NE(at(main->contentX + main->contentWidth - 20, main->contentY + 24 * 3 + 10, PLAIN_ROW), PLAIN_ROW);
    {
        // The accept caption (drawn 5 below the button's top) ends well above the button's
        // bottom rim: its lowest inked row keeps the rim and three face rows below it.
        const int32_t right = main->contentX + main->contentWidth - 5;
        const int32_t top = main->contentY + 24 * 3 + 2;
        const int32_t bottom = top + GameScreen::smallButtonImage->getHeight();
        const int32_t ink = GameFont::styleColors[5] & 0xFFFFFF;
        int lowestInk = -1;
        for (int y = top * zoom; y < bottom * zoom; ++y) {
            for (int x = (right - GameScreen::smallButtonImage->getWidth()) * zoom; x < right * zoom; ++x) {
                if (int32_t(shot.at(x, y) >> 8) == ink) lowestInk = y;
            }
        }
        ASSERT_GE(lowestInk, 0);
        EXPECT_LE(lowestInk + 1, (bottom - 5) * zoom);
    }
    main->close();

    // Wide: the partner's offer at the right edge.
    const SidePanelPtr wide = SidePanel::mainPanel();
    wide->openTrade(partner);
    wide->show();
    ASSERT_TRUE(SidePanel::secondPanel);
    lockBoth(wide);
    wide->tabIndex = 1;
    wide->setupTradeOfferList(true);
    wide->selectedRow = -1;
    SidePanel::secondPanel->setupTradeOfferList(false);
    SidePanel::secondPanel->selectedRow = -1;
    paintSettled();
    keep("trade-wide-locked");
    const SidePanelPtr second = SidePanel::secondPanel;
    // The partner's rows are never in the locked colour: only the own lock sets it.
    EXPECT_EQ(at(second->contentX + 2 + 150, second->contentY + 20, PLAIN_ROW), PLAIN_ROW);
}

TEST_P(TradeCompanionShotTest, TheCompanionsItemsAndCommands) {
    const CharacterPtr pet = Character::companionCharacter();
    pet->name = "Pip";
    pet->experience = 3200;
    pet->statPoints = 4;
    pet->stamina = 60;
    pet->maxStamina = 120;
    pet->hp = 180;
    pet->maxHp = 200;
    pet->companionKind = 1;
    pet->equipment = {item(0, "Linen Tunic", 1, ModelAssets::ICON_TUNIC), nullptr, nullptr};
    auto skill = std::make_shared<Skill>();
    skill->text = "An empty skill slot";
    pet->skillSlots = {skill};
    SidePanel::panelStyle = 0;
    GameCanvas::screenWidth = 320;
    const SidePanelPtr main = SidePanel::mainPanel();
    main->openMainPanel();
    main->show();
    main->openGuardTicks = 0;
    main->openCompanionPanel();
    GameCanvas::screenWidth = WIDTH;
    ASSERT_EQ(main->tabCount(), 3);
    main->selectedRow = -1;
    paintSettled();
    keep("companion-items");
    ASSERT_EQ(main->rowCount, 4);
    // An item row with the tunic's icon in its cell, then the skill row's paler band.
    EXPECT_EQ(at(main->contentX + 120, main->contentY + 20, PLAIN_ROW), PLAIN_ROW);
    EXPECT_EQ(at(main->contentX + 17, main->contentY + 12 + 2, TUNIC_BLUE), TUNIC_BLUE);
    // The companion's portrait over the header's foot: its head's face.
    EXPECT_EQ(at(main->panelX + 25, SidePanel::HEADER_HEIGHT - 5, SKIN), SKIN);
    EXPECT_EQ(at(main->contentX + 120, main->contentY + 24 * 3 + 20, 0xEFECE7), 0xEFECE7);

    main->tabIndex = 1;
    main->setupCompanionCommandList();
    main->selectedRow = 1;
    paintSettled();
    keep("companion-commands");
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 + 4, 0xF9FF4A), 0xF9FF4A);
}

INSTANTIATE_TEST_SUITE_P(Zooms, TradeCompanionShotTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg

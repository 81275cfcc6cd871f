#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Midlet.h"
#include "dispatch/DispatchTestSupport.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "app/GameSession.h"
#include "panel/SidePanel.h"
#include "support/ProtocolPeer.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

// The paged shop's sale of an own stacked entry for the second currency, as the server
// receives it: the count, ten ticks later the price, then the yes of the question.
class ShopSalePeerTest : public test::DispatchTest {
protected:
    static constexpr int16_t ENTRY_ID = 300;

    // The fifth tab of a kind-2 shop on a narrow screen holds one own entry of five pieces
    // with option 87 (sold for the second currency).
    SidePanelPtr openSaleTab() {
        GameCanvas::screenWidth = 320;
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        SidePanel::secondPanel.reset();
        auto entry = std::make_shared<Item>();
        entry->shopEntryId = ENTRY_ID;
        entry->quantity = 5;
        entry->saleKind = 0;
        entry->options = std::vector<ItemOptionPtr>{
            std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(87, "second currency", 0), 1)};
        Character::myCharacter()->itemPages.assign(5, {});
        Character::myCharacter()->itemPages[4] = {entry};
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->tabNameTable[SidePanel::CONTENT_SHOP] = SidePanel::TabSet(5, SidePanel::TabName{std::string("T"), OptText()});
        panel->openShop(2);
        panel->tabIndex = 4;
        panel->selectedRow = 0;
        if (!GameCanvas::menu) GameCanvas::menu = Menu::create();
        panel->fireShopRow();
        return panel;
    }

    static void type(const SidePanelPtr& panel, const std::string& text) {
        panel->chatBox->textField->setText(text);
        panel->onChatInput(text, "");
    }
};

TEST_F(ShopSalePeerTest, TheStackedSecondCurrencySaleIsByteExact) {
    ProtocolPeer peer;
    // Kind 0, the entry id, currency 1, the price 250 and the count 3.
    const ProtocolPeer::Bytes sale = {0, 1, 44, 1, 0, 0, 0, 250, 0, 0, 0, 3};
    peer.standardOpening();
    peer.await(-100, sale);
    connect(peer);
    ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));

    const SidePanelPtr panel = openSaleTab();
    // The sale entry, then the assist's one-order buy that every chosen shop row offers.
    ASSERT_EQ(GameCanvas::menu->items.size(), 2);
    ASSERT_EQ(GameCanvas::menu->items.elementAt(0)->actionId, 10013);
    GameCanvas::menu->items.elementAt(0)->performAction();
    ASSERT_TRUE(panel->chatBox && panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, UiText::itemNumberInputTitle + SidePanel::FOLLOW_UP_SUFFIX_B);
    // A count of 0, or one above the stack, is refused and the box stays open.
    type(panel, "0");
    EXPECT_TRUE(panel->chatBox->isOpen);
    type(panel, "6");
    EXPECT_TRUE(panel->chatBox->isOpen);
    EXPECT_FALSE(panel->followUpInputB);
    type(panel, "3");
    EXPECT_FALSE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->popupItem->saleCount, 3);
    for (int t = 1; t < SidePanel::FOLLOW_UP_DELAY; ++t) panel->update();
    EXPECT_FALSE(panel->chatBox->isOpen) << "the price waits ten ticks";
    panel->update();
    ASSERT_TRUE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, UiText::secondCurrencyPriceTitle + SidePanel::FOLLOW_UP_SUFFIX_B);
    type(panel, "250");
    EXPECT_FALSE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->popupItem->salePrice, 250);
    const MessageDialogPtr dialog = GameCanvas::messageDialog;
    ASSERT_TRUE(dialog && dialog->leftCommand && dialog->rightCommand);
    EXPECT_EQ(dialog->rightCommand->actionId, 11002);
    dialog->leftCommand->performAction();

    ASSERT_TRUE(peer.waitForScript());
    std::vector<ProtocolPeer::Bytes> seen;
    for (const auto& frame : peer.frames()) {
        if (frame.command == -100) seen.push_back(frame.body);
    }
    EXPECT_EQ(seen, std::vector<ProtocolPeer::Bytes>{sale});
    EXPECT_TRUE(peer.errors().empty());
}

TEST_F(ShopSalePeerTest, APriceBelowOneIsABadAmountAndSendsNothing) {
    const SidePanelPtr panel = openSaleTab();
    GameCanvas::menu->items.elementAt(0)->performAction();
    type(panel, "2");
    for (int t = 0; t < SidePanel::FOLLOW_UP_DELAY; ++t) panel->update();
    ASSERT_TRUE(panel->chatBox->isOpen);
    type(panel, "0");
    EXPECT_FALSE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->popupItem->salePrice, 0);
    const MessageDialogPtr dialog = GameCanvas::messageDialog;
    ASSERT_TRUE(dialog);
    std::string shown;
    for (const std::string& line : dialog->lines) shown += (shown.empty() ? "" : " ") + line;
    EXPECT_EQ(shown, UiText::invalidAmountText);
}

}  // namespace
}  // namespace rpg

/*
 * Drives the trade on the side panel through its rows, item actions and typed input, and checks
 * both the panel's state and the bytes it sends. A test that looks at requests first connects a
 * ProtocolPeer, then opens a trade, acts on it and compares the bodies of command -86 that the
 * peer has read. In those bodies the first byte tells the action: 2 offers, 3 cancels, 5 locks and
 * 7 accepts. The main panel, the second panel, the current dialog and the own character are shared
 * statics, so SetUp and openTrade put them into a known state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "app/GameSession.h"
#include "panel/SidePanel.h"
#include "support/ProtocolPeer.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

// The trade on the main panel, its requests read as the server receives them.
class PanelTradeTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = true;
        const CharacterPtr own = Character::myCharacter();
        // The money cases depend on this amount: 501 is refused and 300 is accepted.
        own->gold = 500;
        own->equipment.clear();
        // Slot 0 holds a single item and slot 1 a stack of six. Later tests pick them by these
        // positions and expect the slot numbers in the sent bytes.
        own->bag = {item(7, 1, 0), item(8, 6, 1)};
        partner = std::make_shared<Character>();
        partner->charId = 502;
        partner->name = "Bo";
    }

    // The slot is stored as bagIndex, which is the number an offer sends for the item, so it
    // should agree with the item's place in the bag when the item is put there.
    static ItemPtr item(int16_t templateId, int32_t quantity, int32_t slot) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(templateId, 7, 0, "item" + std::to_string(templateId), "", 1, 0,
                                                         0, -1, false);
        it->quantity = quantity;
        it->bagIndex = slot;
        return it;
    }

    void useScreen(int width) {
        GameCanvas::screenWidth = width;
        GameCanvas::screenHeight = 320;
    }

    // The trade open and shown, past the guard that keeps a fresh panel from closing.
    SidePanelPtr openTrade(int width) {
        // The width has to be set before the trade opens, because the opening chooses the layout
        // by it: at 320 one panel with three tabs, at 640 a second panel for the partner.
        useScreen(width);
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->openTrade(partner);
        panel->show();
        panel->openGuardTicks = 0;
        // The second panel exists only in the wide layout, so the pointer is tested before its
        // guard is cleared.
        if (SidePanel::secondPanel) SidePanel::secondPanel->openGuardTicks = 0;
        return panel;
    }

    // Selects a row of the own offer (tab 1) and fires it.
    static void fireOwnRow(SidePanel& panel, int32_t row) {
        // Sets the selection directly and skips pointer handling and its delay. On an empty offer
        // row 0 is the money, row 1 the lock and row 2 the accept.
        panel.tabIndex = 1;
        panel.selectedRow = row;
        panel.fireTradeRow();
    }

    void connectPeer(ProtocolPeer& peer) {
        peer.standardOpening();
        connect(peer);
        // Requests are compared as the peer received them, so nothing may be sent before the
        // session is connected. The helper returns void because the ASSERT macros need that.
        ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));
    }

    // The -86 bodies the server has read, waiting for `count` of them.
    std::vector<ProtocolPeer::Bytes> tradeFrames(ProtocolPeer& peer, size_t count) {
        std::vector<ProtocolPeer::Bytes> out;
        runUntil([&] {
            // The condition runs repeatedly and each time goes through all frames from the start;
            // without the clear, earlier bodies would be added again on every pass.
            out.clear();
            for (const auto& f : peer.frames()) {
                if (f.command == -86) out.push_back(f.body);
            }
            return out.size() >= count;
        });
        // The outcome of the wait is not checked here. If fewer bodies arrived, the shorter list
        // is returned and the caller's comparison fails with the contents shown.
        return out;
    }

    static std::string dialogText() {
        const auto d = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
        std::string all;
        if (d) {
            // Joins the wrapped lines with single spaces so that the result can be compared with
            // the unwrapped text. With no dialog, or one of another type, the result is empty,
            // which the money test uses to mean that no message was shown.
            for (const std::string& line : d->lines) all += (all.empty() ? "" : " ") + line;
        }
        return all;
    }

    void type(SidePanel& panel, const std::string& text) {
        ASSERT_TRUE(panel.chatBox);
        // The text is put in the field and also handed to the panel's input handler, as a
        // confirmed entry would be. The box must have been opened by an earlier action, or there
        // is nothing to type into.
        panel.chatBox->textField->setText(text);
        panel.onChatInput(text, "");
    }

    // The same object is passed to each openTrade, so tests can compare it with a panel's
    // targetCharacter.
    CharacterPtr partner;
};

TEST_F(PanelTradeTest, ANarrowScreenHasThreeTabsAndAWideOneASecondPanelForThePartner) {
    const SidePanelPtr narrow = openTrade(320);
    EXPECT_FALSE(SidePanel::secondPanel);
    ASSERT_EQ(narrow->tabCount(), 3);
    EXPECT_EQ(narrow->tabNames[2][0], UiText::panelTabF[0]) << "tab 2 is the partner's offer";
    EXPECT_EQ(narrow->targetCharacter, partner);
    narrow->close();

    const SidePanelPtr wide = openTrade(640);
    // Read after the wide trade is opened; the narrow one leaves this pointer empty.
    const SidePanelPtr second = SidePanel::secondPanel;
    ASSERT_TRUE(second);
    EXPECT_EQ(wide->tabCount(), 2);
    EXPECT_EQ(wide->tabNames[1][0], UiText::panelTabE[0]);
    EXPECT_EQ(second->contentType, SidePanel::CONTENT_TRADE);
    EXPECT_EQ(second->tabCount(), 1);
    EXPECT_EQ(second->targetCharacter, partner);
    EXPECT_EQ(second->position, 1);
    EXPECT_TRUE(second->isShown);
    EXPECT_EQ(second->rowCount, 3) << "the partner's empty offer";
}

TEST_F(PanelTradeTest, AnOfferListHasItsItemsAndThreeRowsMore) {
    const SidePanelPtr panel = openTrade(320);
    for (const int items : {0, 2}) {
        panel->ownOffer.removeAllElements();
        for (int i = 0; i < items; ++i) panel->ownOffer.addElement(item(int16_t(20 + i), 1, i));
        // The argument selects the side: true builds the rows of the own offer, false those of the
        // partner's. The row count is worked out here, so the call has to follow each change to
        // the list: no items give 3 rows, two give 5.
        panel->setupTradeOfferList(true);
        EXPECT_EQ(panel->rowCount, items + 3) << items;
        EXPECT_EQ(panel->rowHeight, 24);
    }
}

// The rows of the own offer through the trade's states.
TEST_F(PanelTradeTest, TheLockRowLocksThenCancelsAndTheLastRowAcceptsOnlyWhenBothAreLocked) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr panel = openTrade(320);
    // Open: the last row asks nothing.
    fireOwnRow(*panel, 2);
    EXPECT_FALSE(GameCanvas::currentDialog);
    // Lock.
    fireOwnRow(*panel, 1);
    EXPECT_TRUE(panel->ownOfferLocked);
    // Own locked, partner not: still no question.
    fireOwnRow(*panel, 2);
    EXPECT_FALSE(GameCanvas::currentDialog);
    // The partner locks: both locked, the last row asks.
    panel->partnerOfferLocked = true;
    fireOwnRow(*panel, 2);
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(dialogText(), UiText::tradeAcceptQuestion);
    // Yes: accepted, sent, hidden; no cancel follows.
    const auto yes = GameCanvas::currentDialog->leftCommand;
    ASSERT_TRUE(yes);
    // Runs the command behind the dialog's left button directly, so the accept does not depend on
    // where the button is drawn.
    yes->performAction();
    EXPECT_TRUE(panel->tradeAccepted);
    EXPECT_TRUE(panel->closeRequested);
    // Exactly the lock and the accept, in this order. The first press on the last row and the one
    // made with only the own side locked have sent nothing.
    EXPECT_EQ(tradeFrames(peer, 2), (std::vector<ProtocolPeer::Bytes>{{5}, {7}}));
    // After the accept a press on the lock row only clears the accepted mark.
    fireOwnRow(*panel, 1);
    EXPECT_FALSE(panel->tradeAccepted);
    EXPECT_TRUE(panel->ownOfferLocked);
}

// A quick click, its press and release between two ticks, reaches the list as a release
// alone; it chooses the row under it all the same: the gold row's amount box, the lock row.
TEST_F(PanelTradeTest, AQuickClickOnARowChoosesItAsASlowOneDoes) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr panel = openTrade(320);
    // The tab is switched by assignment, so the rows are rebuilt by hand; the click is then
    // matched against the own offer's rows and height.
    panel->tabIndex = 1;
    panel->setupTradeOfferList(true);
    const auto quickClick = [&](int32_t row) {
        // The button is already up when the list first sees the click, so there is no tick with
        // pointerDown set and the row must be chosen from the release alone.
        GameCanvas::pointerDown = false;
        GameCanvas::pointerReleased = GameCanvas::pointerUp = GameCanvas::pointerTapped = true;
        GameCanvas::pointerX = panel->contentX + 20;
        // Aims at the middle of the row. With rows 24 high, row 1 is hit 36 pixels below the top
        // of the content.
        GameCanvas::pointerY = panel->contentY + row * panel->rowHeight + panel->rowHeight / 2;
        panel->navigateList();
        // The release is withdrawn before the updates, so they carry out the chosen row's action
        // without seeing a second click.
        GameCanvas::pointerReleased = GameCanvas::pointerUp = GameCanvas::pointerTapped = false;
        for (int i = 0; i < 12; ++i) panel->update();
    };
    quickClick(0);  // no item offered: the gold row first
    EXPECT_EQ(panel->selectedRow, 0);
    ASSERT_TRUE(panel->chatBox);
    EXPECT_TRUE(panel->chatBox->isOpen) << "the gold row asks for an amount";
    panel->chatBox->close();
    quickClick(1);
    EXPECT_TRUE(panel->ownOfferLocked) << "the lock row locks";
    EXPECT_EQ(tradeFrames(peer, 1), (std::vector<ProtocolPeer::Bytes>{{5}}));
}

TEST_F(PanelTradeTest, ASecondLockPressCancelsTheWholeTrade) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr panel = openTrade(320);
    fireOwnRow(*panel, 1);
    // The second press finds the own offer locked and not yet accepted, and that state makes it a
    // cancel. After an accept the same row would only clear the accepted mark.
    fireOwnRow(*panel, 1);
    EXPECT_FALSE(panel->ownOfferLocked);
    EXPECT_TRUE(panel->closeRequested) << "the panel hides, it does not unlock";
    // The hide's cancel and the row's own.
    EXPECT_EQ(tradeFrames(peer, 3), (std::vector<ProtocolPeer::Bytes>{{5}, {3}, {3}}));
}

TEST_F(PanelTradeTest, CloseBeforeTheAcceptCancelsAndAfterItSendsNothing) {
    ProtocolPeer peer;
    connectPeer(peer);
    SidePanelPtr panel = openTrade(320);
    panel->close();
    panel = openTrade(320);
    panel->tradeAccepted = true;
    panel->close();
    // The accepted mark must not outlast its trade. If it carried over into this one, the close
    // would send nothing and a single cancel would arrive instead of two.
    panel = openTrade(320);
    panel->close();
    EXPECT_EQ(tradeFrames(peer, 2), (std::vector<ProtocolPeer::Bytes>{{3}, {3}}));
}

TEST_F(PanelTradeTest, OfferingABagItemChecksTheLockTheOfferAndTheStack) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr panel = openTrade(320);
    const CharacterPtr own = Character::myCharacter();
    const ItemPtr single = own->bag[0];
    const ItemPtr stack = own->bag[1];

    // A single item goes at once, with amount 0.
    panel->perform(SidePanel::ACTION_TRADE_OFFER, single);
    ASSERT_EQ(panel->ownOffer.size(), 1);
    // The bag item itself is marked while the list holds a copy, so the mark is what shows on the
    // bag's side that the item is on offer.
    EXPECT_TRUE(single->marked);
    EXPECT_EQ(panel->ownOffer.elementAt(0)->bagIndex, 0);
    EXPECT_NE(panel->ownOffer.elementAt(0), single) << "a copy is offered";
    // Twice: already offered.
    panel->perform(SidePanel::ACTION_TRADE_OFFER, single);
    EXPECT_EQ(dialogText(), UiText::panelNoticeJ);
    EXPECT_EQ(panel->ownOffer.size(), 1);
    // A stack asks for the count first.
    panel->perform(SidePanel::ACTION_TRADE_OFFER, stack);
    ASSERT_TRUE(panel->chatBox);
    EXPECT_TRUE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, UiText::tradeCountInputTitle);
    // Still one entry: the stack is not added until a count has been typed.
    EXPECT_EQ(panel->ownOffer.size(), 1);
    // Locked: the lock message comes first, even for an item already offered.
    panel->ownOfferLocked = true;
    panel->perform(SidePanel::ACTION_TRADE_OFFER, single);
    EXPECT_EQ(dialogText(), UiText::tradeOfferLockedText);
    // Four offer requests lead to one body: action 2, slot 0 and a four-byte amount of 0. The
    // repeated item, the stack still waiting for its count and the request under the lock send
    // nothing.
    EXPECT_EQ(tradeFrames(peer, 1), (std::vector<ProtocolPeer::Bytes>{{2, 0, 0, 0, 0, 0}}));
}

TEST_F(PanelTradeTest, TheTypedCountMustLieWithinTheStack) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr panel = openTrade(320);
    const ItemPtr stack = Character::myCharacter()->bag[1];
    // The stack holds 6, so the valid counts run from 1 to 6: 0 and 7 are the nearest values
    // outside, and "two" is not a number. The accepted count comes last because the stack is then
    // on offer and would be refused as a repeat.
    const struct Case {
        const char* typed;
        bool taken;
    } cases[] = {{"0", false}, {"7", false}, {"-2", false}, {"two", false}, {"6", true}};
    for (const Case& c : cases) {
        panel->popupItem = stack;
        panel->perform(SidePanel::ACTION_TRADE_OFFER, stack);
        type(*panel, c.typed);
        EXPECT_FALSE(panel->chatBox->isOpen) << c.typed;
        // The field is back in text mode after each entry, accepted or refused, so the count
        // prompt does not affect what the box is used for next.
        EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_TEXT) << c.typed;
        EXPECT_EQ(panel->ownOffer.size(), c.taken ? 1 : 0) << c.typed;
        if (!c.taken) {
            EXPECT_EQ(dialogText(), UiText::invalidItemCountText) << c.typed;
        }
    }
    ASSERT_EQ(panel->ownOffer.size(), 1);
    EXPECT_EQ(panel->ownOffer.elementAt(0)->quantity, 6);
    EXPECT_TRUE(stack->marked);
    // Only the accepted count is sent: action 2, slot 1 and the amount 6 in four bytes, highest
    // byte first.
    EXPECT_EQ(tradeFrames(peer, 1), (std::vector<ProtocolPeer::Bytes>{{2, 1, 0, 0, 0, 6}}));
}

TEST_F(PanelTradeTest, TheTypedMoneyIsCheckedAgainstTheOwnGold) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr panel = openTrade(320);
    // The own gold is 500, so 501 is one too many. An absent message means the amount is accepted,
    // and then dialogText() must be empty.
    const struct Case {
        const char* typed;
        std::optional<std::string> message;
    } cases[] = {
        {"501", UiText::notEnoughMoneyText},
        // Below zero, or no number: the bad-amount message, nothing sent.
        {"-5", UiText::invalidAmountText},
        {"many", UiText::invalidAmountText},
        {"300", std::nullopt},
    };
    for (const Case& c : cases) {
        // A message from the previous case would otherwise still be the current dialog, and the
        // accepted amount would seem to have shown it.
        GameCanvas::closeDialog();
        fireOwnRow(*panel, 0);  // the money row of an empty offer
        ASSERT_TRUE(panel->chatBox);
        EXPECT_EQ(panel->chatBox->title, UiText::tradeMoneyInputTitle);
        EXPECT_EQ(panel->chatBox->textField->maxLength, 10);
        type(*panel, c.typed);
        EXPECT_FALSE(panel->chatBox->isOpen) << c.typed;
        EXPECT_EQ(dialogText(), c.message.value_or("")) << c.typed;
    }
    EXPECT_EQ(panel->ownOfferMoney, 300);
    // 300 in the money slot 255.
    EXPECT_EQ(tradeFrames(peer, 1), (std::vector<ProtocolPeer::Bytes>{{2, 255, 0, 0, 1, 44}}));
    // A locked offer's money row opens nothing.
    panel->chatBox->isOpen = false;
    panel->ownOfferLocked = true;
    fireOwnRow(*panel, 0);
    EXPECT_FALSE(panel->chatBox->isOpen);
}

TEST_F(PanelTradeTest, APartnerRowBeyondTheListOpensNothing) {
    const SidePanelPtr panel = openTrade(640);
    const SidePanelPtr second = SidePanel::secondPanel;
    // The item goes into the second panel's own partnerOffer, since that panel builds its rows
    // from its own list. The rows are set up again afterwards to include it.
    second->partnerOffer.addElement(item(30, 1, 0));
    second->setupTradeOfferList(false);
    second->selectedRow = 0;
    second->fireTradeRow();
    ASSERT_TRUE(second->popupItem);
    EXPECT_EQ(second->popupItem->itemTemplate->templateId, 30);
    EXPECT_TRUE(second->infoPopup);
    // With one item on offer, row 0 is the item, rows 1 to 3 are the extra rows, 40 is far past
    // the end and -1 is no selection. Row 0 has just left an item and a popup behind, so the first
    // round also shows that firing an empty row clears them.
    for (const int32_t row : {1, 2, 3, 40, -1}) {
        second->selectedRow = row;
        second->fireTradeRow();
        EXPECT_FALSE(second->popupItem) << row;
        EXPECT_FALSE(second->infoPopup) << row;
    }
}

}  // namespace
}  // namespace rpg

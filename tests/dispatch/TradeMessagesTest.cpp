/*
 * Checks the client's side of a trade, carried by message -86, whose first byte says what happens:
 * 0 an invitation, 1 the opening, 2 an own item taken back, 6 the partner's offer and 7 the end.
 * Messages go in through handle(), and the results are read from the yes/no popup and from the
 * main and second SidePanel. What the client sends is read from the fixture's sent list or, in
 * tests that connect one, from a peer's frames. Most tests open the trade first, since the later
 * steps act on the open panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "app/GameSession.h"
#include "panel/SidePanel.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "support/ProtocolPeer.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/NoticeBox.h"

namespace rpg {
namespace {

using test::Body;
using test::ProtocolPeer;
using test::received;

// 502 is 0x01F6, so it fills two bytes and a wrong byte order would show in the requests.
constexpr int32_t BO = 502;

// Message -86 as the server sends it: invitation, opening, the own item taken back, the
// partner's offer and the end.
class TradeMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        // At this width the trade runs in the main panel alone; the test of both panels widens the
        // canvas to 640 before it opens the trade.
        GameCanvas::screenWidth = 320;
        GameCanvas::screenHeight = 320;
        // The list is static, so it is emptied first and Bo is the only character on the map. Any
        // other id, such as 777, then stands for someone who is not there.
        GameScreen::characters.removeAllElements();
        bo = std::make_shared<Character>();
        bo->charId = BO;
        bo->name = "Bo";
        GameScreen::characters.addElement(bo);
    }
    void TearDown() override {
        GameScreen::characters.removeAllElements();
        DispatchTest::TearDown();
    }

    void connectPeer(ProtocolPeer& peer) {
        // Only the opening is scripted. What the client sends afterwards is looked up in the
        // peer's frames instead of being awaited.
        peer.standardOpening();
        connect(peer);
        ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));
    }

    // The body of the first -86 the server read, waiting for it.
    ProtocolPeer::Bytes firstTrade(ProtocolPeer& peer) {
        ProtocolPeer::Bytes body;
        bool seen = false;
        runUntil([&] {
            for (const auto& f : peer.frames()) {
                // The flag keeps the first match: later -86 frames in the same pass are skipped.
                // If none arrives, the returned body is empty and the caller's comparison fails.
                if (f.command != -86 || seen) continue;
                body = f.body;
                seen = true;
            }
            return seen;
        });
        return body;
    }

    // The partner's offer: the money, then items of (template id, quantity) without options.
    static Body offer(int32_t money, std::initializer_list<std::pair<int16_t, int32_t>> items) {
        // The layout is sub-code 6, the money as an int and a one-byte item count, then for each
        // item a short id, an int quantity and an option count of 0.
        Body b;
        b.byte(6).i32(money).byte(int(items.size()));
        for (const auto& [id, quantity] : items) b.i16(id).i32(quantity).byte(0);
        return b;
    }

    CharacterPtr bo;
};

TEST_F(TradeMessagesTest, AnInvitationFromBoAsksAndItsYesAcceptsWithHisId) {
    ProtocolPeer peer;
    connectPeer(peer);
    const auto screen = GameScreen::getInstance();
    handle(received(-86, Body().byte(0).i32(BO)));
    const std::shared_ptr<CountdownPopup> prompt = screen->yesNoPopup;
    ASSERT_TRUE(prompt);
    ASSERT_FALSE(prompt->lines.empty());
    // rfind with position 0 can match only at the start, so the prompt has to begin with the name.
    EXPECT_EQ(prompt->lines[0].rfind("Bo", 0), 0u) << prompt->lines[0];
    ASSERT_TRUE(prompt->yesCommand);
    EXPECT_EQ(prompt->yesCommand->actionId, GameScreen::ACTION_TRADE_ACCEPT);
    EXPECT_EQ(prompt->noCommand->actionId, GameScreen::ACTION_REFUSE);
    prompt->yesCommand->performAction();
    EXPECT_FALSE(screen->yesNoPopup);
    // Accepting sends sub-code 1 and the inviter's id as four bytes: 502 gives 0, 0, 0x01, 0xF6.
    EXPECT_EQ(firstTrade(peer), (ProtocolPeer::Bytes{1, 0, 0, 0x01, 0xF6}));

    // Someone not on the map asks: nothing shows.
    handle(received(-86, Body().byte(0).i32(777)));
    EXPECT_FALSE(screen->yesNoPopup);
}

TEST_F(TradeMessagesTest, TheTradeOpensAlsoForAPartnerOffTheMapAndAsksForHisInfo) {
    for (const int32_t id : {BO, 777}) {
        // Emptied in each round, so that exactly one -79 can be expected for the current partner.
        sent.clear();
        handle(received(-86, Body().byte(1).i32(id)));
        const SidePanelPtr panel = SidePanel::mainPanel();
        EXPECT_EQ(panel->contentType, SidePanel::CONTENT_TRADE) << id;
        EXPECT_TRUE(panel->isShown) << id;
        // For 777 there is no character to point at, yet the trade opens and the request below
        // still carries the id.
        EXPECT_EQ(panel->targetCharacter, id == BO ? bo : nullptr) << id;
        ASSERT_EQ(sentWith(-79).size(), 1u) << id;
        // The bytes are signed here: 502 ends in 1 and -10, 777 in 3 and 9. The two zeros hold
        // because both ids are below 65536.
        EXPECT_EQ(sentWith(-79)[0].body, (ByteArray{0, 0, int8_t(id >> 8), int8_t(id)})) << id;
        // Zeroed so that close() does not depend on how many ticks have passed since the opening.
        panel->openGuardTicks = 0;
        panel->close();
    }
}

TEST_F(TradeMessagesTest, AnOwnItemTakenBackGoesByItsSlotAndAnUnknownSlotChangesNothing) {
    handle(received(-86, Body().byte(1).i32(BO)));
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The slots differ from the list positions 0 and 1, so removing by position instead of by
    // bagIndex would not pass.
    for (const int slot : {3, 5}) {
        auto it = std::make_shared<Item>();
        it->bagIndex = slot;
        panel->ownOffer.addElement(it);
    }
    handle(received(-86, Body().byte(2).byte(9)));
    EXPECT_EQ(panel->ownOffer.size(), 2);
    handle(received(-86, Body().byte(2).byte(3)));
    ASSERT_EQ(panel->ownOffer.size(), 1);
    EXPECT_EQ(panel->ownOffer.elementAt(0)->bagIndex, 5);
}

TEST_F(TradeMessagesTest, ThePartnersOfferLocksBothPanelsAndAnEmptyOneEmptiesTheList) {
    // Set before the opening message, because that is when the second panel has to come into
    // being.
    GameCanvas::screenWidth = 640;
    handle(received(-86, Body().byte(1).i32(BO)));
    const SidePanelPtr main = SidePanel::mainPanel();
    const SidePanelPtr second = SidePanel::secondPanel;
    ASSERT_TRUE(second);
    handle(received(-86, offer(50, {{3, 1}, {2, 4}})));
    EXPECT_TRUE(main->partnerOfferLocked);
    EXPECT_TRUE(second->partnerOfferLocked);
    ASSERT_EQ(second->partnerOffer.size(), 2);
    EXPECT_EQ(second->partnerOffer.elementAt(1)->quantity, 4);
    EXPECT_EQ(main->partnerOffer.size(), 0) << "the second panel holds the partner's offer";
    EXPECT_EQ(second->partnerOfferMoney, 50);
    // The row count is the number of items plus three: 5 for two items and 3 for the empty offer
    // below.
    EXPECT_EQ(second->rowCount, 5);
    handle(received(-86, offer(0, {})));
    EXPECT_EQ(second->partnerOffer.size(), 0);
    EXPECT_EQ(second->rowCount, 3);
    EXPECT_EQ(second->partnerOfferMoney, 0);
    // An empty offer is still an offer, so the lock stays.
    EXPECT_TRUE(second->partnerOfferLocked);
}

TEST_F(TradeMessagesTest, WithoutASecondPanelThePartnersRowsRefreshOnlyOnTab2) {
    handle(received(-86, Body().byte(1).i32(BO)));
    const SidePanelPtr main = SidePanel::mainPanel();
    ASSERT_FALSE(SidePanel::secondPanel);
    main->tabIndex = 1;
    // Lays out the own offer's rows, three of them while nothing is offered. A refresh for the
    // partner's single item would make it four.
    main->setupTradeOfferList(true);
    handle(received(-86, offer(20, {{3, 1}})));
    EXPECT_EQ(main->partnerOffer.size(), 1);
    EXPECT_EQ(main->partnerOfferMoney, 20);
    EXPECT_EQ(main->rowCount, 3) << "tab 1 keeps the own offer's rows";
    main->tabIndex = 2;
    // The list is replaced, not extended: two items plus three gives 5 rows, where adding to the
    // earlier item would give 6.
    handle(received(-86, offer(20, {{3, 1}, {3, 2}})));
    EXPECT_EQ(main->rowCount, 5);
}

TEST_F(TradeMessagesTest, TheEndWhileHiddenOnlyClearsTheNotice) {
    ProtocolPeer peer;
    connectPeer(peer);
    const SidePanelPtr main = SidePanel::mainPanel();
    // Gives the message something to clear while no trade is shown.
    NoticeBox::showWait();
    handle(received(-86, Body().byte(7)));
    EXPECT_FALSE(NoticeBox::noticeVisible);
    EXPECT_FALSE(main->isShown);
    EXPECT_FALSE(main->closeRequested);

    // While shown it hides the trade, which sends the cancel (the own accept was not sent).
    handle(received(-86, Body().byte(1).i32(BO)));
    main->openGuardTicks = 0;
    handle(received(-86, Body().byte(7)));
    EXPECT_TRUE(main->closeRequested);
    // The cancel is the single byte 3, without an id. It is also the first -86 the peer received,
    // so opening the trade sent none.
    EXPECT_EQ(firstTrade(peer), (ProtocolPeer::Bytes{3}));
}

TEST_F(TradeMessagesTest, AnOfferCutShortKeepsWhatWasReadAndTheLock) {
    handle(received(-86, Body().byte(1).i32(BO)));
    const SidePanelPtr main = SidePanel::mainPanel();
    // Two items announced, one sent.
    handle(received(-86, Body().byte(6).i32(10).byte(2).i16(3).i32(1).byte(0)));
    EXPECT_TRUE(main->partnerOfferLocked);
    EXPECT_EQ(main->partnerOffer.size(), 1);
    // Options announced beyond the body are refused before they are read.
    handle(received(-86, Body().byte(6).i32(10).byte(1).i16(3).i32(1).byte(200)));
    // The item with 200 announced options is not added, and the one from the previous offer is
    // gone too, because a new offer starts with an empty list.
    EXPECT_EQ(main->partnerOffer.size(), 0);
}

}  // namespace
}  // namespace rpg

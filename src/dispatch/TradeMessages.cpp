/*
 * Handles the trade message, whose first byte after the header is a sub-code that picks the step:
 * invitation, opening, removal of an own item, the partner's offer, or the end. The side panels
 * hold the trade between messages; this code keeps nothing itself. The own offer is looked up in
 * the main panel, while the partner's items go to the second panel when there is one. Sub-codes
 * without a case are ignored.
 */
#include <iterator>
#include <string>
#include <vector>

#include "dispatch/CharacterUpdateHandler.h"
#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/TemplateTableById.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {

constexpr const char* TRADE_LOG_TEXT = "trade message, sub-code ";
constexpr const char* PARTNER_COUNT_LOG_TEXT = "trade: items in the partner's offer ";

// One item of the partner's offer: template, quantity and options. A template id of -1 is
// an item like any other here (its template is none).
ItemPtr readOfferedItem(Message& message) {
    MessageReader& r = message.getReader();
    auto item = std::make_shared<Item>();
    item->itemTemplate = TemplateTableById::get(r.readShort());
    item->quantity = r.readInt();
    // The option count is an argument, so its byte is read before the call starts reading the
    // options behind it.
    CharacterUpdateHandler::readItemOptions(message, *item, r.readUnsignedByte());
    // An id the template table does not know still lists the item; there is nothing to
    // compare it with.
    if (item->itemTemplate) Item::updateCompareValue(item);
    return item;
}

// Replaces the partner's whole offer instead of adding to it. Both panels are locked and emptied,
// but only one receives the new items and money.
void readPartnerOffer(Message& message) {
    MessageReader& r = message.getReader();
    const SidePanelPtr main = SidePanel::mainPanel();
    const SidePanelPtr second = SidePanel::secondPanel;
    main->partnerOfferLocked = true;
    main->partnerOffer.removeAllElements();
    if (second) {
        second->partnerOfferLocked = true;
        second->partnerOffer.removeAllElements();
    }
    // Money comes before the items in the body, so it waits in a local until the list has been
    // read.
    const int32_t money = r.readInt();
    // The count is signed: a byte of 255 reads as -1, the loop does not run, and the offer stays
    // empty.
    const int8_t count = r.readByte();
    Log::info(PARTNER_COUNT_LOG_TEXT + std::to_string(count));
    const SidePanelPtr holder = second ? second : main;
    for (int32_t i = 0; i < count; ++i) holder->partnerOffer.addElement(readOfferedItem(message));
    if (second) {
        second->setupTradeOfferList(false);
        second->partnerOfferMoney = money;
        return;
    }
    main->partnerOfferMoney = money;
    // Without a second panel the list is rebuilt only while tab index 2 is selected; on another
    // tab the items and money are just stored.
    if (main->tabIndex == 2) main->setupTradeOfferList(false);
}

void readTrade(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t sub = r.readByte();
    Log::info(TRADE_LOG_TEXT + std::to_string(sub));
    switch (sub) {
        case 0: {
            const int32_t charId = r.readInt();
            if (const auto screen = GameScreen::getInstance()) screen->showTradeInvite(charId);
            return;
        }
        case 1: {
            const int32_t charId = r.readInt();
            const SidePanelPtr main = SidePanel::mainPanel();
            // A partner off the map opens the trade all the same, with no partner.
            main->openTrade(GameScreen::findCharacter(charId));
            main->show();
            // Asks with the id from the message, so the request goes out even when no character
            // was found for it.
            RequestService::getInstance().requestCharacterInfo(charId);
            return;
        }
        case 2: {
            const int8_t slot = r.readByte();
            const SidePanelPtr main = SidePanel::mainPanel();
            // The slot is a bag index, not a position in the offer. With offered bag indexes 4, 9
            // and 12, slot 9 removes position 1. Returning at once matters, since removal shifts
            // the later items and ends the use of the item reference. No match changes nothing.
            for (int32_t i = 0; i < main->ownOffer.size(); ++i) {
                const ItemPtr& item = main->ownOffer.elementRef(i);
                if (item && item->bagIndex == slot) {
                    main->ownOffer.removeElementAt(i);
                    return;
                }
            }
            return;
        }
        case 6: readPartnerOffer(message); return;
        case 7: {
            NoticeBox::hide();
            const SidePanelPtr main = SidePanel::mainPanel();
            if (main->isShown) main->hide();
            return;
        }
        default: return;
    }
}

const MessageRow rows[] = {
    {-86, Stage::Main, &readTrade, "Trade: invitation popup (0), trade opens with request -79 (1), own offered item removed by bag slot (2), partner's offer with money and lock (6), trade ends (7)"},
};

}  // namespace

MessageRowSpan tradeMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

// The trade with another player (content 13): the own bag to pick items from, the own offer
// with its money, lock and accept rows, and the partner's offer, in a second panel at the
// right edge when two panels fit. The server drives the trade; these rows send the own
// steps (request -86): an item or money offered, the lock, the cancel and the accept.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Item.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "panel/SelectionRule.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

constexpr int32_t ROW_HEIGHT = 24;
constexpr int32_t ICON_CELL = 34;
constexpr int32_t LOCKED = 0xD1C9BB;
constexpr int32_t BAND_SELECTED = 0xF9FF4A, BAND = 0xE7DFD2;
constexpr int32_t CELL_SELECTED = 0x919600, CELL = 0x987B55;
constexpr int32_t MONEY_CELL_SELECTED = 0x6F6455;
// As many digits as the largest int32_t, 2147483647, has.
constexpr int32_t MONEY_INPUT_LIMIT = 10;
constexpr const char* MONEY_SEPARATOR = " ";
constexpr const char* NOT_AN_ITEM_TEXT = "side panel: a trade offer without an item is dropped";

// A style without a font draws nothing.
void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawString(g, s, x, y, align);
}

void shadowText(CanvasGraphics& g, int32_t style, int32_t shadow, const std::string& s, int32_t x, int32_t y) {
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawStringShadow(g, s, x, y, GameFont::ALIGN_LEFT, GameFont::ofStyle(shadow));
}

// Without a canvas the message is dropped and the caller carries on.
void showOk(const std::string& message) {
    if (GameCanvas::instance) GameCanvas::instance->showOkDialog(message);
}

RequestService& requests() { return RequestService::getInstance(); }

// A copy of a bag item for the own offer: its template, options and bag slot, with the
// quantity offered.
ItemPtr offeredCopy(const Item& item, int32_t quantity) {
    // The bag item itself is not changed here. The bag slot ties the copy back to it: the check
    // for an item offered twice compares that slot, and the trade step sends it to the server.
    auto copy = std::make_shared<Item>();
    copy->itemTemplate = item.itemTemplate;
    copy->options = item.options;
    copy->bagIndex = item.bagIndex;
    copy->quantity = quantity;
    return copy;
}

// The one-entry menu and the info bubble of an offered item; no item clears the bubble.
void openOfferedItem(SidePanel& p, const ItemPtr& item) {
    // Set even for an empty item, so that no earlier item stays behind as the chosen one.
    p.popupItem = item;
    if (!item) {
        p.infoPopup = nullptr;
        return;
    }
    ObjectVector<CommandPtr> commands;
    commands.addElement(std::make_shared<Command>(UiText::panelCommandCaption, p.selfPtr(), SidePanel::ACTION_ITEM_DETAILS, item));
    if (GameCanvas::menu) {
        // The menu opens at the lower edge of the selected row. With contentY 80, row 2, rows of
        // 24 and a scroll of 10, the row's top is at 118 and the menu's y is 80 + 24 + 48 - 10 =
        // 142.
        GameCanvas::menu->startAt(commands, p.panelX, p.contentY + p.rowHeight + p.rowHeight * p.selectedRow - p.scrollOffset);
    }
    p.showItemInfo(item);
}

// The small button of the lock and accept rows, its right-top corner at (right, y), with
// its caption and the state text at the row's left.
void paintRowButton(SidePanel& p, CanvasGraphics& g, bool selected, const std::string& caption,
                    const std::string& state, int32_t y, int32_t middle) {
    const ImagePtr image = selected ? GameScreen::smallButtonPressedImage : GameScreen::smallButtonImage;
    g.drawImage(image, p.contentX + p.contentWidth - 5, y + 2, G::RIGHT | G::TOP);
    text(g, selected ? 6 : 5, caption, p.contentX + p.contentWidth - 22, y + 7, GameFont::ALIGN_CENTER);
    text(g, 14, state, p.contentX + 5, middle - 4, GameFont::ALIGN_LEFT);
}

// Tab 0 means the bag on the main panel but the partner's offer on the second one, so the tab
// index alone does not tell what is shown. The handlers below ask this along with it.
bool onSecond(const SidePanel& p) { return p.isSecondPanel(); }

// ---- the content row: every tab of type 13 ----

void paint(SidePanel& p, CanvasGraphics& g) {
    if (p.tabIndex == 0 && !onSecond(p)) {
        p.paintInventory(g);
        return;
    }
    // Only tab 1 of the main panel shows the own offer. Its tab 2 and the whole second panel show
    // the partner's.
    p.paintTradeOffer(g, p.tabIndex == 1 && !onSecond(p));
}

void header(SidePanel& p, CanvasGraphics& g) {
    // The bag and the own offer share one header, the own portrait with the trade's lines.
    if (p.tabIndex <= 1 && !onSecond(p)) {
        p.paintPortrait(g, Character::myCharacter());
        p.paintTradeHeader(g);
        return;
    }
    // The second panel and the partner's tab: the partner, when it is on the map.
    if (!p.targetCharacter) return;
    p.paintPortrait(g, p.targetCharacter);
    p.paintCharacterHeader(g, p.targetCharacter);
}

void fire(SidePanel& p) { p.fireTradeRow(); }
void keys(SidePanel& p) { p.navigateTrade(); }

// Must choose the same list as paint does for each tab and panel, or the row count and scroll
// limit would belong to a different list from the one drawn.
void setup(SidePanel& p) {
    if (p.tabIndex == 0) {
        if (onSecond(p)) {
            p.setupTradeOfferList(false);
        } else {
            p.setupInventoryList(true);
        }
        return;
    }
    p.setupTradeOfferList(p.tabIndex == 1);
}

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_TRADE, PanelContentTable::ANY_TAB, &paint, &header, &fire, &keys, &setup,
     "the trade: the bag, the own offer, the partner's offer"},
};

// ---- the actions ----

void offer(SidePanel& panel, const ObjectPtr& param) {
    const ItemPtr item = std::dynamic_pointer_cast<Item>(param);
    if (!item) {
        Log::error(NOT_AN_ITEM_TEXT);
        return;
    }
    // The own offer and its lock are kept on the main panel, whichever panel the command was
    // started from.
    const SidePanelPtr main = SidePanel::mainPanel();
    if (main->ownOfferLocked) {
        showOk(UiText::tradeOfferLockedText);
        return;
    }
    for (int32_t i = 0; i < main->ownOffer.size(); ++i) {
        const ItemPtr& offered = main->ownOffer.elementRef(i);
        // The bag slot decides, not the kind of item: two items of the same template in different
        // slots can both be offered.
        if (offered && offered->bagIndex == item->bagIndex) {
            showOk(UiText::panelNoticeJ);
            return;
        }
    }
    // A stack needs a count first. The offer then ends here, and onTradeInput adds the item once a
    // valid count is typed.
    if (item->quantity >= 2) {
        panel.openTradeQuantityInput();
        return;
    }
    item->marked = true;
    // A single item is offered with quantity 0, in the copy and in the step sent below. Only a
    // stack carries a typed count.
    const ItemPtr copy = offeredCopy(*item, 0);
    main->ownOffer.addElement(copy);
    requests().sendTradeStep(2, -1, copy->bagIndex, copy->quantity);
}

void accept(SidePanel& panel, const ObjectPtr&) {
    // Must be set before hide: leaving the trade runs cancelTradeOnLeave, which sends a cancel
    // while this flag is false.
    panel.tradeAccepted = true;
    GameCanvas::closeDialog();
    requests().sendTradeStep(7, -1, -1, -1);
    panel.hide();
}

const PanelActionRow actions[] = {
    {SidePanel::ACTION_TRADE_OFFER, &offer, "offer a bag item to the trade"},
    {SidePanel::ACTION_TRADE_ACCEPT, &accept, "yes to the trade's accept question"},
};

}  // namespace

PanelContentRowSpan tradePanelContents() { return {rows, std::size(rows)}; }
PanelActionRowSpan tradePanelActions() { return {actions, std::size(actions)}; }

// The partner's items and money are kept on the second panel when there is one, otherwise on the
// main panel. Code that reads or changes them has to go through here.
SidePanelPtr SidePanel::partnerOfferPanel() { return secondPanel ? secondPanel : mainPanel(); }

// Clears what an earlier trade left, adds the second panel when there is room, and then sets up
// the list of the current tab. The own offer is emptied before that setup counts its rows.
void SidePanel::openTrade(const CharacterPtr& partner) {
    contentType = CONTENT_TRADE;
    // The captions of the current language.
    tabNamesType13 = {tabNameOf(UiText::panelTabB), tabNameOf(UiText::panelTabE), tabNameOf(UiText::panelTabF)};
    // The three tabs are for a single panel: bag, own offer, partner's offer. If two panels fit,
    // the third moves to the second panel and this entry is replaced by two captions below.
    tabNameTable[size_t(CONTENT_TRADE)] = tabNamesType13;
    tradeAccepted = ownOfferLocked = partnerOfferLocked = false;
    ownOffer.removeAllElements();
    partnerOffer.removeAllElements();
    ownOfferMoney = partnerOfferMoney = 0;
    if (twoPanelsFit()) {
        const SidePanelPtr second = create();
        // Assigned before the partner's list is set up, because partnerOfferPanel looks at
        // secondPanel to find the holder of that list.
        secondPanel = second;
        second->contentType = CONTENT_TRADE;
        // With this single caption the partner's offer is tab 0 there, which is why the handlers
        // test for the second panel.
        second->tabNameTable[size_t(CONTENT_TRADE)] = {tabNameOf(UiText::panelTabF)};
        second->setType(1);
        second->setupTradeOfferList(false);
        tabNameTable[size_t(CONTENT_TRADE)] = {tabNameOf(UiText::panelTabB), tabNameOf(UiText::panelTabE)};
        second->show();
        second->targetCharacter = partner;
    }
    if (mainPanel().get() == this) setType(0);
    switch (tabIndex) {
        case 0: setupInventoryList(true); break;
        case 1: setupTradeOfferList(true); break;
        default: setupTradeOfferList(false); break;
    }
    targetCharacter = partner;
}

void SidePanel::setupTradeOfferList(bool own) {
    // Counts from the same panel that paintTradeOffer reads from.
    const int32_t n = own ? mainPanel()->ownOffer.size() : partnerOfferPanel()->partnerOffer.size();
    // Three fixed rows follow the items: money, lock and accept. With 4 items, rows 0 to 3 are
    // items, 4 is the money, 5 the lock and 6 the accept row, together 7 * 24 = 168 px to scroll
    // through.
    rowCount = n + 3;
    rowHeight = ROW_HEIGHT;
    selectedRow = startSelection();
    maxScroll = std::max(0, n * ROW_HEIGHT - contentHeight + 3 * ROW_HEIGHT);
    fitStoredScroll();
}

void SidePanel::paintTradeOffer(CanvasGraphics& g, bool own) {
    const SidePanelPtr main = mainPanel();
    const SidePanelPtr holder = own ? main : partnerOfferPanel();
    const ObjectVector<ItemPtr>& items = own ? holder->ownOffer : holder->partnerOffer;
    const int32_t money = own ? holder->ownOfferMoney : holder->partnerOfferMoney;
    // Read as the list stands now: an item the server took back since the setup shortens it.
    const int32_t n = items.size();
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const bool locked = ownOfferLocked;
    // Bounded by both counts: rowCount dates from the setup, n is the list now. When the list has
    // shrunk, the fixed rows move up with it and no item past the end is read.
    for (int32_t i = 0; i < rowCount && i < n + 3; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        const int32_t h = rowHeight - 1;
        const int32_t middle = y + h / 2;
        const bool selected = i == selectedRow;
        // Items and money share this band. It starts at 36, 2 px right of the 34 px icon cell.
        if (i <= n) {
            g.setColor(locked ? LOCKED : selected ? BAND_SELECTED : BAND);
            g.fillRect(contentX + 36, y, contentWidth - 36, h);
        }
        if (i < n) {
            const ItemPtr& item = items.elementRef(i);
            int32_t cell = selected ? CELL_SELECTED : CELL;
            if (item) cell = itemRowCellColour(*item, cell);
            // The lock's grey wins over both the selection and the item's own colour.
            g.setColor(locked ? LOCKED : cell);
            g.fillRect(contentX, y, ICON_CELL, h);
            if (item) paintItemRow(g, *item, contentX, contentX + 41, y, h, true);
        } else if (i == n) {
            g.setColor(locked ? LOCKED : selected ? MONEY_CELL_SELECTED : CELL);
            g.fillRect(contentX, y, ICON_CELL, h);
            g.drawImage(priceIconFirst(), contentX + 17, middle, G::HCENTER | G::VCENTER);
            text(g, 12, FormatUtil::formatThousands(money) + MONEY_SEPARATOR + UiText::shopFirstCurrencyName, contentX + 41,
                 y + 11, GameFont::ALIGN_LEFT);
            text(g, 17, UiText::tradeMoneyCaption, contentX + 41, y, GameFont::ALIGN_LEFT);
        } else if (i == n + 1 && !own) {
            // The partner's list has no button here, only the lock state. Its last row, n + 2,
            // matches none of the later branches and stays undrawn.
            text(g, 5, partnerOfferLocked ? UiText::tradePartnerLockedText : UiText::tradePartnerUnlockedText,
                 contentX + contentWidth / 2, middle - 4, GameFont::ALIGN_CENTER);
        } else if (i == n + 1) {
            g.setColor(BAND);
            g.fillRect(contentX, y, contentWidth, h);
            // Once the trade is accepted the row keeps its fill but loses the button and the state
            // text.
            if (tradeAccepted) continue;
            // The same button locks an open offer and cancels the trade once locked, matching the
            // two steps in fireTradeRow.
            paintRowButton(*this, g, selected, ownOfferLocked ? UiText::tradeCancelCaption : UiText::tradeLockCaption,
                           UiText::tradeOwnStateCaption + (ownOfferLocked ? UiText::tradeLockedWord : UiText::tradeUnlockedWord),
                           y, middle);
        } else if (own) {
            g.setColor(BAND);
            g.fillRect(contentX, y, contentWidth, h);
            // The accept button appears only with both locks set, the same condition fireTradeRow
            // tests before it asks the question.
            if (ownOfferLocked && partnerOfferLocked) {
                paintRowButton(*this, g, selected, UiText::tradeAcceptCaption,
                               UiText::tradeBothStateCaption + UiText::tradeLockedWord, y, middle);
            } else {
                const bool partnerOnly = partnerOfferLocked && !ownOfferLocked;
                text(g, 14, UiText::tradePartnerPrefix + (partnerOnly ? UiText::tradeLockedWord : UiText::tradeUnlockedWord),
                     contentX + contentWidth / 2, middle - 4, GameFont::ALIGN_CENTER);
            }
        }
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::paintTradeHeader(CanvasGraphics& g) {
    const int32_t x = panelX + 60;
    shadowText(g, 13, 14, UiText::tradeHeaderLine1, x, 4);
    shadowText(g, 13, 14, UiText::tradeHeaderLine2, x, 16);
    shadowText(g, 13, 14, UiText::tradeHeaderLine3, x, 27);
    shadowText(g, 13, 14, UiText::tradeHeaderLine4, x, 38);
}

// The row's meaning depends on tab, panel and the number of items offered, so the fixed rows are
// compared against n and not against set numbers. A selection of -1 fits none of the branches of
// the own offer.
void SidePanel::fireTradeRow() {
    const bool second = isSecondPanel();
    if (tabIndex == 0 && !second) {
        fireInventoryRow();
        return;
    }
    if (tabIndex == 0 || tabIndex == 2) {
        // A row beyond the partner's list names no item.
        const SidePanelPtr holder = second ? secondPanel : mainPanel();
        openOfferedItem(*this, holder->partnerOffer.elementAt(selectedRow));
    } else if (tabIndex == 1) {
        const SidePanelPtr main = mainPanel();
        const int32_t n = main->ownOffer.size();
        if (selectedRow == n) {
            // A locked offer can no longer change, so its money row does nothing. The same holds
            // for its item rows further down.
            if (!ownOfferLocked) openTradeMoneyInput();
        } else if (selectedRow == n + 1) {
            // After an accept, this row only takes the flag back on this side and sends nothing.
            if (tradeAccepted) {
                tradeAccepted = false;
            } else {
                // Kept before the flag is flipped, since the flag then no longer tells which press
                // this was. The first press locks and sends step 5, a press on a locked offer ends
                // the trade with step 3.
                const bool cancels = ownOfferLocked;
                ownOfferLocked = !ownOfferLocked;
                if (cancels) {
                    // The whole trade ends: hide sends the cancel, and so does the row.
                    hide();
                    NoticeBox::showWait();
                    requests().sendTradeStep(3, -1, -1, -1);
                } else {
                    requests().sendTradeStep(5, -1, -1, -1);
                }
            }
        } else if (selectedRow >= 0 && selectedRow < n) {
            if (!ownOfferLocked) openOfferedItem(*this, main->ownOffer.elementAt(selectedRow));
        } else if (selectedRow == n + 2) {
            // Asks only when both sides have locked and the own accept is not yet given. Nothing
            // is sent here: the yes command leads to the accept action, which sends step 7.
            if (ownOfferLocked && !tradeAccepted && partnerOfferLocked && GameCanvas::instance) {
                const SidePanelPtr self = selfPtr();
                auto yes = std::make_shared<Command>(UiText::yesCaption, self, ACTION_TRADE_ACCEPT, nullptr);
                auto no = std::make_shared<Command>(UiText::noCaption, self, ACTION_DECLINE, nullptr);
                GameCanvas::instance->showTwoCommandDialog(UiText::tradeAcceptQuestion, yes, no);
            }
        }
    }
    if (dropsSelectionAfterUse()) selectedRow = -1;
}

// The bag has its own way of moving the selection. The offer lists, the second panel's tab 0 among
// them, use the plain list keys.
void SidePanel::navigateTrade() {
    if (tabIndex == 0) {
        if (isSecondPanel()) {
            navigateList();
        } else {
            navigateInventory();
        }
    }
    if (tabIndex == 1 || tabIndex == 2) navigateList();
}

// onTradeInput recognises the answer by this title alone, so the same text must be used in both
// places. The count input below works the same way.
void SidePanel::openTradeMoneyInput() {
    openChatBox(UiText::tradeMoneyInputTitle, UiText::tradeMoneyInputHint, TextField::MODE_NUMBER, MONEY_INPUT_LIMIT);
}

void SidePanel::openTradeQuantityInput() {
    openChatBox(UiText::tradeCountInputTitle, UiText::tradeCountInputHint, TextField::MODE_NUMBER,
                TextField::DEFAULT_MAX_LENGTH);
}

// False means the title belongs to neither trade input, so the text is left for others to handle.
// A refused entry still returns true, since it was meant for the trade.
bool SidePanel::onTradeInput(const std::string& title, const std::string& typed) {
    const bool count = title == UiText::tradeCountInputTitle;
    if (!count && title != UiText::tradeMoneyInputTitle) return false;
    // A local share keeps the box alive until the closing step has run.
    const std::shared_ptr<ChatInputBox> box = chatBox;
    const auto closeFreeText = [&] {
        if (!box) return;
        box->isOpen = false;
        // Both trade inputs switch the box to numbers, so it goes back to text on every way out,
        // refused entries included.
        box->setInputMode(TextField::MODE_TEXT);
    };
    const std::optional<int32_t> v = tryParseInt(typed);
    const SidePanelPtr main = mainPanel();
    if (count) {
        const ItemPtr item = popupItem;
        // The tests run in this order so that neither an unparsed number nor a missing item is
        // read. With 5 in the stack, 1 to 5 pass while 0 and 6 are refused.
        if (!v || *v < 1 || !item || *v > item->quantity) {
            showOk(UiText::invalidItemCountText);
            closeFreeText();
            return true;
        }
        item->marked = true;
        const ItemPtr copy = offeredCopy(*item, *v);
        main->ownOffer.addElement(copy);
        // Slot and count go out as one step, after the copy has joined the own list.
        requests().sendTradeStep(2, -1, copy->bagIndex, *v);
        closeFreeText();
        return true;
    }
    // A negative amount is no amount: the server would read it as gold taken back.
    if (!v || *v < 0) {
        showOk(UiText::invalidAmountText);
        closeFreeText();
        return true;
    }
    // An amount equal to the gold held is allowed. The gold itself is not reduced here, only the
    // offer is noted.
    if (Character::myCharacter()->gold < *v) {
        showOk(UiText::notEnoughMoneyText);
    } else {
        // The amount replaces the earlier one and does not add to it: 500 followed by 300 offers
        // 300, and 0 takes the money out again.
        main->ownOfferMoney = *v;
        // Money uses the same step number as an item, 2. The special slot in place of a bag slot
        // tells the two apart.
        requests().sendTradeStep(2, -1, TRADE_MONEY_SLOT, *v);
    }
    closeFreeText();
    return true;
}

void SidePanel::cancelTradeOnLeave() {
    // The accept action hides the panel after setting the flag, so that leaving does not cancel
    // the trade just accepted.
    if (!tradeAccepted) requests().sendTradeStep(3, -1, -1, -1);
}

}  // namespace rpg

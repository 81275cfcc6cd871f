// The shop in the side panel (content type 1, and type 17 for the paged shop's own entries
// in the second panel): the tabs of an NPC's shop as the server last sent them, the bag tab
// that sells on narrow screens, the price columns, the purchase menus and their actions, the
// paged shop's sale inputs; and the item row that the combine, trade and companion lists
// share. Every tab, row and page index comes from the server and is read checked.
#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AutoItemTrade.h"
#include "core/IntOps.h"
#include "model/AmountText.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelItemDraw.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/MessageDialog.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {

using namespace panelitems;

namespace {
using G = CanvasGraphics;

// Row pitch in pixels. Both setup methods copy it to rowHeight, from which the scroll range, the
// row positions and the menu position are computed. Boxes are drawn one pixel lower than the
// pitch, and the text offsets inside a row (1, 11 and 12) are fixed numbers that assume 24.
constexpr int32_t ROW_HEIGHT = 24;
// Bag slots on one page of the bag tab. setupShopList adds one row for the page selector, so a
// full page has 21 rows.
constexpr int32_t PAGE_SIZE = 20;
// The paged shop's tab of own entries.
constexpr int32_t SALE_TAB = 4;
// Overscroll in pixels past which the pull hint gives way to the spinner in paintShop. At an
// offset of -30 or exactly -50 the hint shows, at -51 the spinner.
constexpr int32_t PULL_REACH = 50;
// Request -100's kinds sent by the shop's menus.
constexpr int32_t CONSIGN_SELL = 0, CONSIGN_OFFER = 1, CONSIGN_TAKE_BACK = 2, CONSIGN_BUY = 3, CONSIGN_WITHDRAW = 5;
// Sent as the currency argument of the exchange request. buyPaged also takes it as a template
// argument, so the price it sends and the currency it names come from the same constant.
constexpr int32_t FIRST_CURRENCY = 0, SECOND_CURRENCY = 1;
// The fixed texts of the rows and captions.
constexpr const char* OPTION_SEPARATOR = ",";
constexpr const char* UPGRADE_ROW_SEPARATOR = ", ";
constexpr const char* AMOUNT_BEFORE = " ";
constexpr const char* AMOUNT_AFTER = " ";
constexpr const char* CAPTION_SEPARATOR = ": ";
constexpr const char* PAGE_SEPARATOR = " ";
constexpr const char* PAGE_OF = "/";
constexpr const char* LABEL_ONLY_TEXT = "Display only";
constexpr const char* AUTO_TRADE_CAPTION = "Auto trade";
constexpr const char* BUY_LOG_TEXT = "side panel: a shop purchase";

// Action ids of the shop rows.
constexpr int32_t ACTION_BUY_FIRST = 3000, ACTION_BUY_SECOND = 3001, ACTION_BUY_SPECIAL = 3004,
                  ACTION_BUY_WITH_ITEM = 3005;
// Two shop kinds share these ids: kind 4 offers all three as fixed choices, and kind 8 uses the
// first two for its two prices. In both cases buyRow sends the row index.
constexpr int32_t ACTION_ROW_FIRST = 30001, ACTION_ROW_SECOND = 30002, ACTION_ROW_THIRD = 30003;
constexpr int32_t ACTION_SELL_FIRST = 10012, ACTION_SELL_SECOND = 10013, ACTION_OFFER = 10014,
                  ACTION_TAKE_BACK = 10015, ACTION_PAGED_FIRST = 10016, ACTION_PAGED_SECOND = 10017,
                  ACTION_WITHDRAW = 10018;
// Answers to the question that confirmSecondCurrencySale asks. Single or stacked is part of the id
// because these commands carry a null parameter; the handlers take the entry from popupItem.
constexpr int32_t ACTION_SALE_YES_SINGLE = 11000, ACTION_SALE_YES_STACKED = 11001, ACTION_SALE_NO = 11002;
constexpr int32_t SALE_INPUT_LIMIT = 10;

// shopTab returns a reference, so its answer for a bad tab needs static storage; a local empty
// list would dangle in the caller.
const std::vector<ItemPtr> NO_ENTRIES;

// The callers here dereference the result without a check, so the own character must exist before
// a shop is set up, painted or fired.
CharacterPtr own() { return Character::myCharacter(); }

// Page numbers and page counts are read through this, so a tab the server sent no value for reads
// as 0. The sign is tested before the cast, since size_t(-1) would be a huge index.
int32_t valueAt(const std::vector<int32_t>& values, int32_t index) {
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : 0;
}

std::string priceCaption(int32_t price, const std::string& currency) {
    return UiText::shopBuyCaption + AMOUNT_BEFORE + AmountText::shortAmountFine(price) + AMOUNT_AFTER + currency;
}

// Draws at a fixed place in the content area, so it has to run before paintShop translates by the
// scroll offset; afterwards the text would move with the list.
void emptyListText(SidePanel& p, CanvasGraphics& g) {
    text(g, 14, UiText::emptyTabText, p.contentX + p.contentWidth / 2, p.contentY + p.contentHeight / 2 - 10,
         GameFont::ALIGN_CENTER);
}

}  // namespace

// -1 means not chosen yet. The value is static, so the main and the second panel share it, and
// once paintShop has set it the choice is not made again there.
int32_t SidePanel::pagedPriceIconFirst = -1;

// The three currency icons are told apart by index alone: 0 and 1 stand beside the first and
// second price of a shop row, 2 beside the second price of an own entry in the paged shop.
ImagePtr SidePanel::priceIconFirst() { return currencyIcons[0]; }
ImagePtr SidePanel::priceIconSecond() { return currencyIcons[1]; }
ImagePtr SidePanel::pagedPriceIconSecond() { return currencyIcons[2]; }
ImagePtr SidePanel::newMarkImage() { return plusMark; }

// The result refers into the character's own page table and is no copy, so it is good only as long
// as that table is not replaced or resized. A tab outside the table gives the empty list, which
// lets callers skip the range check.
const std::vector<ItemPtr>& SidePanel::shopTab(int32_t tab) {
    const auto& tabs = own()->itemPages;
    return tab >= 0 && size_t(tab) < tabs.size() ? tabs[size_t(tab)] : NO_ENTRIES;
}

// The last tab is the bag only while no second panel exists and the kind is not 2; in the paged
// shop the last tab lists the own entries instead. List setup and painting both branch on this
// test, so they agree on what the rows mean.
bool SidePanel::onShopBagTab() const {
    return contentType == CONTENT_SHOP && tabIndex == tabCount() - 1 && !secondPanel && shopKind != 2;
}

// ---- openers and list setup ----

void SidePanel::openShop(int32_t kind) {
    contentType = CONTENT_SHOP;
    setType(0);
    // Set up for the remembered tab while the kind is still unset; tab 0 is not set up again.
    setupShopList();
    // The tab and the kind change only after the setup above, so rowCount, maxScroll and
    // selectedRow still describe the tab that was remembered. Moving these assignments up would
    // size the list for another tab.
    tabIndex = 0;
    shopKind = kind;
}

// Here the order of setup and tab reset does not matter for the row count, because
// setupShopSecondPanelList reads SALE_TAB directly and looks at neither tabIndex nor shopKind.
void SidePanel::openShopSecondPanel() {
    contentType = CONTENT_SHOP_SIDE;
    setType(1);
    setupShopSecondPanelList();
    tabIndex = 0;
    shopKind = 2;
}

void SidePanel::setupShopList() {
    rowHeight = ROW_HEIGHT;
    int32_t rows = 0;
    if (onShopBagTab()) {
        const CharacterPtr me = own();
        // Equipment and bag are counted as one run of slots. fireShopRow hands the same sum to
        // selectPageAtPointer, so both must change together or the page row and the list would
        // disagree.
        const int32_t n = int32_t(me->equipment.size() + me->bag.size());
        // Index of the last page, with an exact multiple of 20 not opening an empty page. 45 slots
        // give 2 (pages 0 to 2), 40 slots give 2 - 1 = 1, and 0 slots give -1.
        const int32_t last = n / PAGE_SIZE - (n % PAGE_SIZE == 0 ? 1 : 0);
        // The page count is stored in eight bits, which holds up to 127 pages or 2540 slots.
        inventoryPageCount = int8_t(last + 1);
        // With nothing at all there is no last page: the page stays 0, never -1.
        if (inventoryPage > last) inventoryPage = std::max(0, last);
        // The extra row is row 0, the page selector. With 45 slots, page 2 has 5 + 1 = 6 rows and
        // the pages before it 21.
        rows = n % PAGE_SIZE > 0 && inventoryPage == last ? n % PAGE_SIZE + 1 : PAGE_SIZE + 1;
    } else {
        rows = int32_t(shopTab(tabIndex).size());
    }
    rowCount = rows;
    // A list shorter than the content area would give a negative range, so it is held at 0. Ten
    // rows of 24 in an area 175 high scroll by 240 - 175 = 65.
    maxScroll = std::max(0, rows * rowHeight - contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

void SidePanel::setupShopSecondPanelList() {
    rowHeight = ROW_HEIGHT;
    // The second panel lists the own entries whatever tabIndex says, and paintShop and fireShopRow
    // pick the same tab through their side flag. All three must name the same list, or a selected
    // row would act on another entry.
    rowCount = int32_t(shopTab(SALE_TAB).size());
    maxScroll = std::max(0, rowCount * rowHeight - contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

// ---- the shared item row ----

int32_t SidePanel::itemRowCellColour(const Item& item, int32_t base) {
    int32_t colour = base;
    for (const ItemOptionPtr& o : presentOptions(item)) {
        // Options other than the upgrade option, and upgrades of 0 or less, leave the colour as it
        // is. If several upgrade options qualify, the last one decides; with none the caller's
        // base colour comes back.
        if (o->templateId() != Item::UPGRADE_OPTION || o->param <= 0) continue;
        const int32_t grade = upgradeGrade(o->param);
        if (grade >= 1 && grade <= 6) colour = gradeColour(grade);
    }
    return colour;
}

// left is the edge of the icon cell and textX the start of the name and option line, so lists can
// place the two apart. The cell is treated as 34 wide: the icon is centred at 17 and the quantity
// ends at 34. The caller fills the backgrounds first, as nothing is cleared here.
void SidePanel::paintItemRow(CanvasGraphics& g, const Item& item, int32_t left, int32_t textX, int32_t y, int32_t h,
                             bool firstOptionAlways) {
    const std::vector<ItemOptionPtr> options = presentOptions(item);
    text(g, nameFontStyle(item, 12), templateName(item) + upgradeSuffix(item), textX, y + 1, GameFont::ALIGN_LEFT);
    std::string line;
    for (size_t i = 0; i < options.size(); ++i) {
        const ItemOption& o = *options[i];
        // The first option is judged apart from the rest: with firstOptionAlways it is shown even
        // when onOptionLine would leave it out. Later options have to pass that test.
        if (i == 0) {
            if (firstOptionAlways || onOptionLine(o)) line = o.getText();
        } else if (onOptionLine(o)) {
            line += UPGRADE_ROW_SEPARATOR + o.getText();
        }
    }
    if (!line.empty()) text(g, optionLineStyle(item), line, textX, y + 11, GameFont::ALIGN_LEFT);
    icon(g, item, left + 17, y + h / 2);
    // Badges and sparkles come after the icon so that they lie over it, and the quantity is drawn
    // last so that neither covers the number.
    for (const ItemOptionPtr& o : options) paintOptionBadge(g, o->templateId(), left, y, h);
    for (const ItemOptionPtr& o : options) paintUpgradeSparkles(g, o->templateId(), o->param, left, y, 34, h);
    if (item.quantity > 1) text(g, 13, std::to_string(item.quantity), left + 34, y + h - fontHeight(13), GameFont::ALIGN_RIGHT);
}

// ---- paint ----

void SidePanel::paintShop(CanvasGraphics& g) {
    // The bag tab is painted whole by the inventory painter. Returning before the clip and the
    // translation are set leaves no drawing state to undo.
    if (contentType == CONTENT_SHOP && onShopBagTab()) {
        paintInventory(g);
        return;
    }
    // Rows at the upper and lower edge are drawn in full even when partly scrolled out; the clip
    // cuts what lies outside the content area.
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    const bool side = contentType == CONTENT_SHOP_SIDE;
    const bool onMain = main.get() == this;
    const int32_t centre = contentX + contentWidth / 2;
    // Paging belongs to the main panel of the paged shop, on tabs 0 to 3. This block only paints
    // hints from the current overscroll; it requests no page and changes no scroll value.
    if (onMain && shopKind == 2) {
        if (tabIndex <= 3 && GameCanvas::isTouch) {
            if (scrollOffset < -PULL_REACH) {
                GameCanvas::paintSpinner(centre, contentY + 30, g);
            } else if (scrollOffset < 0) {
                text(g, 14, UiText::pullPreviousPageText, centre, contentY + 15, GameFont::ALIGN_CENTER);
            } else if (maxScroll >= 0) {
                if (scrollOffset > maxScroll + PULL_REACH) {
                    GameCanvas::paintSpinner(centre, contentY + contentHeight - 30, g);
                } else if (scrollOffset > maxScroll) {
                    text(g, 14, UiText::pullNextPageText, centre, contentY + contentHeight - 25, GameFont::ALIGN_CENTER);
                }
            }
        }
        if (!side && shopTab(tabIndex).empty()) {
            emptyListText(*this, g);
            return;
        }
    }
    // The own entries appear either as tab 4 of the main panel or as the whole content of the
    // second one. Both cases read SALE_TAB and get the sale labels below.
    const bool saleList = shopKind == 2 && (tabIndex == SALE_TAB || side);
    const std::vector<ItemPtr>& list = saleList ? shopTab(SALE_TAB) : shopTab(tabIndex);
    if (saleList && list.empty()) {
        emptyListText(*this, g);
        return;
    }
    // From here on the rows are placed in list coordinates. Each way out of the method below has
    // to translate back by the same amount, or whatever is drawn next on this canvas would be
    // shifted.
    g.translate(0, -scrollOffset);
    const bool pagedPrices = shopKind == 2 && tabIndex <= 3 && onMain && !side;
    const int32_t x1 = contentX + contentWidth - 15, x2 = contentX + contentWidth - 7;
    const int32_t radius = panelStyle == 1 ? 5 : 0;
    const auto pagedFirstIcon = [&](int32_t x, int32_t y) { smallImage(g, pagedPriceIconFirst, x, y); };
    for (int32_t i = 0; i < int32_t(list.size()); ++i) {
        const int32_t y = contentY + i * rowHeight;
        // Rows out of view are skipped before any option text is built or measured, so a long tab
        // costs little more than its visible rows.
        if (!inView(y, scrollOffset, contentY, contentHeight, rowHeight)) continue;
        const int32_t h = rowHeight - 1;
        const bool selected = i == selectedRow;
        fillBox(g, selected ? BAND_SELECTED : BAND_OTHER, contentX + 26, y, contentWidth - 26, h, radius);
        fillBox(g, selected ? CELL_SELECTED : CELL_OTHER, contentX, y, 24, h, radius);
        const ItemPtr& entry = list[size_t(i)];
        // A null entry keeps its bands and its place, so row numbers still match the indexes that
        // fireShopRow looks up.
        if (!entry) continue;
        const Item& item = *entry;
        // The name and option lines of the item row, with the shop's own option line.
        const int32_t nameStyle = nameFontStyle(item, item.highlight != 0 && pagedPrices ? 7 : 12);
        text(g, nameStyle, templateName(item) + upgradeSuffix(item), contentX + 31, y + 1, GameFont::ALIGN_LEFT);
        std::string line;
        const std::vector<ItemOptionPtr> options = presentOptions(item);
        // Looks at the first three options, not at three shown ones: if the second fails
        // onOptionLine, the fourth does not take its place.
        for (size_t k = 0; k < options.size() && k < 3; ++k) {
            if (onOptionLine(*options[k])) line += options[k]->getText() + OPTION_SEPARATOR;
        }
        // Each shown option adds a trailing separator and one character is removed here.
        // OPTION_SEPARATOR must therefore stay one byte long; a longer one would leave a remainder
        // at the end of the line.
        if (!line.empty()) line.pop_back();
        // In the paged shop, entries of sale kind 2 and above give up the option line.
        if (!line.empty() && (shopKind != 2 || item.saleKind <= 1)) {
            text(g, optionLineStyle(item), line, contentX + 31, y + 11, GameFont::ALIGN_LEFT);
        }
        // A price paid in items uses the icon the entry itself names, not one of the currency
        // icons.
        if (item.itemPriceCount > 0) {
            smallImage(g, item.itemPriceIcon, x2, y + 9);
            text(g, 2, AmountText::shortAmount(item.itemPriceCount), x1, y + 1, GameFont::ALIGN_RIGHT);
        }
        if (pagedPriceIconFirst == -1) {
            // The paged currency icon comes from the image store on first use; this frame's
            // rows end here until it is there (the store's placeholder counts).
            const int32_t id = item.saleKind == 0 ? PAGED_ICON_BY_COUNT : PAGED_ICON_OTHER;
            if (SmallImageStore::images.containsKey(id) || SmallImageStore::atlasRegion(id)) {
                pagedPriceIconFirst = id;
            } else {
                SmallImageStore::loadSmallImage(id);
            }
            // Undoes the translation before the early return. The scroll arrows are left out of
            // this frame as well.
            g.translate(0, scrollOffset);
            return;
        }
        if (item.price0 != 0 || item.price1 != 0) {
            // Ordinary shops show their prices here unless the entry has a special price. The
            // paged shop takes the other branch, with its own first icon and the finer amount
            // format, and only on the main panel's tabs 0 to 3.
            if (shopKind != 2 && item.specialPrice == 0) {
                if (item.price0 >= 1) {
                    g.drawImage(priceIconFirst(), x2, y + 7, G::HCENTER | G::VCENTER);
                    text(g, 4, AmountText::shortAmount(item.price0), x1, y + 1, GameFont::ALIGN_RIGHT);
                }
                // With both prices the second moves to the lower line at y + 12; alone it takes
                // the upper line. Prices of 0 or -1 count as absent.
                const int32_t y2 = item.price0 >= 1 && item.price1 >= 1 ? y + 12 : y + 1;
                if (item.price1 > 0) {
                    g.drawImage(priceIconSecond(), x2, y2 + 6, G::HCENTER | G::VCENTER);
                    text(g, 7, AmountText::shortAmount(item.price1), x1, y2, GameFont::ALIGN_RIGHT);
                }
            } else if (pagedPrices) {
                if (item.price0 >= 1) {
                    pagedFirstIcon(x2, y + 7);
                    text(g, 4, AmountText::shortAmountFine(item.price0), x1, y + 1, GameFont::ALIGN_RIGHT);
                }
                const int32_t y2 = item.price0 >= 1 && item.price1 >= 1 ? y + 12 : y + 1;
                if (item.price1 > 0) {
                    g.drawImage(priceIconSecond(), x2, y2 + 6, G::HCENTER | G::VCENTER);
                    text(g, 7, AmountText::shortAmountFine(item.price1), x1, y2, GameFont::ALIGN_RIGHT);
                }
            }
        }
        try {
            icon(g, item, contentX + 12, y + rowHeight / 2);
        } catch (const std::exception&) {
            // A missing icon leaves the cell empty; the row still draws.
        }
        if (item.quantity > 1) {
            text(g, 13, std::to_string(item.quantity), contentX + 24, y + rowHeight - fontHeight(13), GameFont::ALIGN_RIGHT);
        }
        // The mark blinks with the game tick: it shows on ticks 6 to 9 of every ten and is hidden
        // on 0 to 5.
        if (item.newMark && GameCanvas::tickCount % 10 > 5) g.drawImage(newMarkImage(), contentX + 12, y + 19, G::HCENTER | G::VCENTER);
        if (saleList) {
            const int32_t lx = contentX + contentWidth - 5;
            // For an own entry -1 means no price in that currency. The first currency is tried
            // first, the second only when the first is -1, and with both at -1 nothing is drawn.
            const auto priceLine = [&](int32_t ly) {
                if (item.price0 != -1) {
                    pagedFirstIcon(x2, ly + 6);
                    text(g, 4, AmountText::shortAmountFine(item.price0), x1, ly, GameFont::ALIGN_RIGHT);
                } else if (item.price1 != -1) {
                    g.drawImage(pagedPriceIconSecond(), x2, ly + 6, G::HCENTER | G::VCENTER);
                    text(g, 1, AmountText::shortAmountFine(item.price1), x1, ly, GameFont::ALIGN_RIGHT);
                }
            };
            switch (item.saleKind) {
                case 3: text(g, 2, LABEL_ONLY_TEXT, lx, y + 1, GameFont::ALIGN_RIGHT); break;
                case 2:
                    text(g, 2, UiText::saleLabelTwo, lx, y + 1, GameFont::ALIGN_RIGHT);
                    priceLine(y + 11);
                    break;
                case 1:
                    text(g, 17, UiText::saleLabelOne, lx, y + 1, GameFont::ALIGN_RIGHT);
                    priceLine(item.price0 != -1 ? y + 13 : y + 11);
                    break;
                default: break;
            }
        }
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// Without a second panel the last tab shows the own character in place of the shopkeeper. That
// holds for each shop kind, the paged one included, whose last tab lists the own entries.
void SidePanel::paintShopHeader(CanvasGraphics& g) {
    const bool lastTab = tabIndex == tabCount() - 1 && !secondPanel;
    if (lastTab) {
        paintPortrait(g, own());
        paintOwnHeader(g);
        return;
    }
    if (const NpcPtr npc = own()->focusNpc) {
        SmallImageStore::drawSmallImage(g, npc->portraitId, panelX + 25, HEADER_HEIGHT, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    }
    const int32_t x = panelX + 60;
    // The server counts pages from 0 and players from 1, so a current page of 2 with 5 pages reads
    // 3/5. A tab with no page data reads 1/0, as valueAt gives 0 for both.
    const std::string pageLine = UiText::shopPageCaption + PAGE_SEPARATOR + std::to_string(valueAt(currentPages, tabIndex) + 1) +
                                 PAGE_OF + std::to_string(valueAt(pageCounts, tabIndex));
    if (selectedRow < 0) {
        // The paged shop needs a third line for the page, so its title and caption start at 5
        // instead of 14 to leave room for the line at 29.
        const int32_t top = shopKind == 2 ? 5 : 14;
        text(g, 18, UiText::shopHeaderTitle, x, top, GameFont::ALIGN_LEFT);
        text(g, 18, shopHeaderCaption, x, top + 12, GameFont::ALIGN_LEFT);
        if (shopKind == 2) text(g, 18, pageLine, x, 29, GameFont::ALIGN_LEFT);
        return;
    }
    const ItemPtr entry = slotOf(shopTab(tabIndex), selectedRow);
    // A selection can point past a list that has become shorter or at a null entry. The portrait
    // stays, and the text beside it is left out.
    if (!entry) return;
    if (main.get() == this && shopKind == 2 && tabIndex <= 3) text(g, 3, pageLine, panelX + 55, 4, GameFont::ALIGN_LEFT);
    text(g, 3, templateName(*entry), panelX + 55, 24, GameFont::ALIGN_LEFT);
    // An entry without a template counts as needing 0. The line changes style when the own
    // character's experience is below the required value.
    const int32_t required = entry->itemTemplate ? entry->itemTemplate->strengthValue : 0;
    text(g, own()->experience < required ? 13 : 17, UiText::requiredPowerCaption + AmountText::shortAmount(required),
         panelX + 55, 35, GameFont::ALIGN_LEFT);
}

// ---- the row action ----

void SidePanel::fireShopRow() {
    // Cleared first so that an early return cannot leave the previous row's item behind. The sale
    // inputs and the yes answer act on popupItem, and would then act on the wrong entry.
    popupItem = nullptr;
    if (selectedRow < 0) return;
    ObjectVector<CommandPtr> commands;
    const SidePanelPtr self = selfPtr();
    // popupItem is captured by reference and copied into the command when add is called. It must
    // be set before the first add, or the command would carry null.
    const auto add = [&](const std::string& caption, int32_t action) {
        commands.addElement(std::make_shared<Command>(caption, self, action, popupItem));
    };
    const bool side = contentType == CONTENT_SHOP_SIDE;
    if ((tabIndex == tabCount() - 1 && !secondPanel) || side) {
        if (shopKind == 2) {
            popupItem = slotOf(side ? shopTab(SALE_TAB) : shopTab(tabIndex), selectedRow);
            if (popupItem) {
                // The sale kind decides what can be done with an own entry: 0 can be put up for
                // sale, 1 offered or withdrawn, 2 taken back. Another kind adds no sale command,
                // but the item's details still open.
                switch (popupItem->saleKind) {
                    case 0:
                        // Option 87 on the item picks the currency: with it the sale asks for a
                        // price in the second, without it in the first.
                        if (popupItem->hasOption(87)) {
                            add(UiText::saleSecondCurrencyCaption, ACTION_SELL_SECOND);
                        } else {
                            add(UiText::saleFirstCurrencyCaption, ACTION_SELL_FIRST);
                        }
                        break;
                    case 1:
                        add(UiText::saleOfferCaption, ACTION_OFFER);
                        add(UiText::saleWithdrawCaption, ACTION_WITHDRAW);
                        break;
                    case 2: add(UiText::saleTakeBackCaption, ACTION_TAKE_BACK); break;
                    default: break;
                }
            }
        } else {
            const CharacterPtr me = own();
            // Row 0 of the bag tab is the page selector added by setupShopList. It switches the
            // page and opens no menu.
            if (selectedRow == 0) {
                selectPageAtPointer(int32_t(me->equipment.size() + me->bag.size()), false);
                infoPopup = nullptr;
                return;
            }
            int32_t container = 0, index = 0;
            popupItem = selectedInventoryItem(container, index);
            if (!popupItem) {
                infoPopup = nullptr;
                return;
            }
            add(UiText::panelMenuCaptionE, ACTION_SELL);
        }
    } else {
        popupItem = slotOf(shopTab(tabIndex), selectedRow);
        if (!popupItem) {
            infoPopup = nullptr;
            return;
        }
        const Item& item = *popupItem;
        // Payment with items is tested before the shop kind and the prices, so such an entry never
        // gets a currency command. With a count of 0 it has no purchase command at all, only its
        // details.
        if (item.paysWithItem) {
            if (item.itemPriceCount > 0) {
                add(UiText::shopExchangeCaption + AMOUNT_BEFORE + AmountText::shortAmountFine(item.itemPriceCount), ACTION_BUY_WITH_ITEM);
            }
        } else if (shopKind == 4) {
            add(UiText::panelActionCaption30001, ACTION_ROW_FIRST);
            add(UiText::shopBuySecondCaption, ACTION_ROW_SECOND);
            add(UiText::shopBuyThirdCaption, ACTION_ROW_THIRD);
        } else if (item.price0 == 0 && item.price1 == 0) {
            // With both prices at 0 the entry either has a special price or costs nothing. The
            // free case uses the same action as a purchase for the first price.
            if (item.specialPrice != 0) {
                add(UiText::shopBuyCaption + AMOUNT_BEFORE + AmountText::shortAmount(item.specialPrice) + AMOUNT_AFTER +
                        UiText::shopFirstCurrencyName,
                    ACTION_BUY_SPECIAL);
            } else {
                add(UiText::shopBuyCaption + CAPTION_SEPARATOR + UiText::shopTakeCaption, ACTION_BUY_FIRST);
            }
        } else {
            const std::string p1 = priceCaption(item.price0, UiText::shopFirstCurrencyName);
            const std::string p2 = priceCaption(item.price1, UiText::shopSecondCurrencyName);
            switch (shopKind) {
                case 2:
                    // The paged shop marks a missing price with -1, while the other kinds below
                    // treat anything under 1 as missing.
                    if (item.price0 != -1) add(p1, ACTION_PAGED_FIRST);
                    if (item.price1 != -1) add(p2, ACTION_PAGED_SECOND);
                    break;
                case 8:
                    if (item.price0 >= 1) add(p1, ACTION_ROW_FIRST);
                    if (item.price1 >= 1) add(p2, ACTION_ROW_SECOND);
                    break;
                default:
                    if (item.price0 >= 1) add(p1, ACTION_BUY_FIRST);
                    if (item.price1 >= 1) add(p2, ACTION_BUY_SECOND);
                    break;
            }
        }
    }
    if (!popupItem) {
        infoPopup = nullptr;
        return;
    }
    const auto& parts = popupItem->previewParts;
    // Hands the item's four preview parts to the own character before the details open.
    own()->setParts(parts[0], parts[1], parts[2], parts[3]);
    if (contentType == CONTENT_SHOP) {
        // The assist's one-order buy on every chosen row of the shop's own tabs: a trade
        // record of the template, the slot, buy flag 1 and no sale.
        const int32_t id = popupItem->itemTemplate ? popupItem->itemTemplate->templateId : 0;
        commands.addElement(std::make_shared<Command>(
            AUTO_TRADE_CAPTION, AutoItemTrade::getInstance(), AutoItemTrade::ACTION_ASK_COUNT,
            std::make_shared<AutoItemTrade::Item>(id, popupItem->bagIndex, 1, 0)));
    }
    // Opens the menu just under the chosen row, corrected for scrolling. With rows of 24, row 3
    // and an offset of 40 it starts 24 + 72 - 40 = 56 pixels below the top of the content.
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands, panelX, contentY + rowHeight + rowHeight * selectedRow - scrollOffset);
    showItemInfo(popupItem);
}

// ---- the paged shop's sale inputs ----

bool SidePanel::takeShopSaleInput(const std::string& title, const std::string& typed) {
    // Input boxes are told apart by title alone, so the titles compared here must be built exactly
    // as openSaleInput builds them. True means the text was taken, also when it was refused with a
    // message; false leaves it to other readers.
    const std::shared_ptr<ChatInputBox> box = chatBox;
    if (!box) return false;
    const auto showOk = [](const std::string& message) {
        if (GameCanvas::instance) GameCanvas::instance->showOkDialog(message);
    };
    // A price or count below 1 is as bad as a text that is no number.
    const auto amount = [&]() -> std::optional<int32_t> {
        const std::optional<int32_t> n = tryParseInt(typed);
        if (!n || *n < 1) return std::nullopt;
        return n;
    };
    const std::string countTitle = UiText::itemNumberInputTitle;
    if (title == UiText::firstCurrencyPriceTitle || title == UiText::firstCurrencyPriceTitle + FOLLOW_UP_SUFFIX_A) {
        // The suffix on the price title marks the second step of a stack's sale. The number then
        // comes from saleCount, stored by the count step below; without the suffix one piece is
        // sold.
        const bool stacked = title != UiText::firstCurrencyPriceTitle;
        const std::optional<int32_t> price = amount();
        if (!price) {
            showOk(UiText::invalidAmountText);
        } else if (popupItem) {
            RequestService::getInstance().sendShopExchange(CONSIGN_SELL, popupItem->shopEntryId, FIRST_CURRENCY, *price,
                                                           stacked ? popupItem->saleCount : 1);
        }
        box->isOpen = false;
        return true;
    }
    if (title == UiText::secondCurrencyPriceTitle || title == UiText::secondCurrencyPriceTitle + FOLLOW_UP_SUFFIX_B) {
        confirmSecondCurrencySale(title != UiText::secondCurrencyPriceTitle);
        box->isOpen = false;
        return true;
    }
    if (title == countTitle + FOLLOW_UP_SUFFIX_A || title == countTitle + FOLLOW_UP_SUFFIX_B) {
        const std::optional<int32_t> count = amount();
        // A bad count leaves the box open for another try.
        if (!count) {
            showOk(UiText::invalidAmountText);
            return true;
        }
        if (!popupItem) return true;
        if (*count > popupItem->quantity) {
            showOk(UiText::invalidItemCountText);
            return true;
        }
        // The count is kept on the item because the price arrives in a later input. It lies
        // between 1 and the stack's quantity here: for a stack of 30, typing 31 is refused and 30
        // accepted.
        popupItem->saleCount = *count;
        if (title == countTitle + FOLLOW_UP_SUFFIX_A) {
            followUpInputA = true;
        } else {
            followUpInputB = true;
        }
        box->isOpen = false;
        return true;
    }
    return false;
}

// A sale for the second currency is asked about before it is sent. The price is read from the
// box's text field, so the box must still exist here; without one the price counts as invalid.
void SidePanel::confirmSecondCurrencySale(bool stacked) {
    const std::shared_ptr<ChatInputBox> box = chatBox;
    const std::optional<int32_t> price = box ? tryParseInt(box->textField->getText()) : std::nullopt;
    if (!price || *price < 1) {
        if (GameCanvas::instance) GameCanvas::instance->showOkDialog(UiText::invalidAmountText);
        if (box) box->isOpen = false;
        return;
    }
    // The dialog commands carry no parameter, so the price waits on the entry until saleYes reads
    // it. popupItem has to stay the same until the question is answered.
    if (popupItem) popupItem->salePrice = *price;
    const SidePanelPtr self = selfPtr();
    if (!GameCanvas::instance) return;
    GameCanvas::instance->showTwoCommandDialog(
        UiText::saleConfirmQuestion,
        std::make_shared<Command>(UiText::yesCaption, self, stacked ? ACTION_SALE_YES_STACKED : ACTION_SALE_YES_SINGLE, nullptr),
        std::make_shared<Command>(UiText::noCaption, self, ACTION_SALE_NO, nullptr));
}

namespace {

// Entries without a template are sent with id 0.
int32_t templateIdOf(const Item& item) { return item.itemTemplate ? item.itemTemplate->templateId : 0; }

// The first argument of buyItem tells the server how the entry is paid: 0 for the first price or a
// free entry, 1 for the second, 3 for a special price and for payment with items.
void buyFirst(SidePanel&, const ObjectPtr& param) {
    Log::info(BUY_LOG_TEXT);
    if (const ItemPtr item = itemParam(param, "buy")) RequestService::getInstance().buyItem(0, templateIdOf(*item), 0);
}

void buySecond(SidePanel&, const ObjectPtr& param) {
    const ItemPtr item = itemParam(param, "buy for the second price");
    if (!item) return;
    if (GameCanvas::messageDialog) GameCanvas::messageDialog->showWaitMessage();
    RequestService::getInstance().buyItem(1, templateIdOf(*item), 0);
}

void buySpecial(SidePanel&, const ObjectPtr& param) {
    if (const ItemPtr item = itemParam(param, "buy at the special price")) RequestService::getInstance().buyItem(3, templateIdOf(*item), 0);
}

void buyWithItem(SidePanel&, const ObjectPtr& param) {
    Log::info(BUY_LOG_TEXT);
    if (const ItemPtr item = itemParam(param, "buy with items")) RequestService::getInstance().buyItem(3, templateIdOf(*item), 0);
}

// The fixed-choice rows send the row, not the item.
template <int32_t Kind>
void buyRow(SidePanel& panel, const ObjectPtr& param) {
    Log::info(BUY_LOG_TEXT);
    // The item is only a check that the command came with a valid entry. What is sent is the
    // panel's selected row at the time of the answer, so the selection must not move between
    // opening the menu and choosing.
    if (!itemParam(param, "buy a row")) return;
    RequestService::getInstance().buyItem(Kind, panel.selectedRow, 0);
}

void openSaleInput(SidePanel& panel, const ObjectPtr& param, bool second) {
    const ItemPtr item = itemParam(param, "sell");
    if (!item) return;
    // takeShopSaleInput sees only a title and a text, so the entry being sold has to be stored on
    // the panel before the box opens.
    panel.popupItem = item;
    const std::string& priceTitle = second ? UiText::secondCurrencyPriceTitle : UiText::firstCurrencyPriceTitle;
    // A stack asks for the count first, with suffix A or B recording the currency for the next
    // step. A single piece goes straight to the price under the plain title, which is later read
    // as a count of 1.
    if (item->quantity > 1) {
        panel.openChatBox(UiText::itemNumberInputTitle + (second ? SidePanel::FOLLOW_UP_SUFFIX_B : SidePanel::FOLLOW_UP_SUFFIX_A),
                          UiText::itemNumberInputTitle, TextField::MODE_NUMBER, SALE_INPUT_LIMIT, true);
    } else {
        panel.openChatBox(priceTitle, UiText::priceInputHint, TextField::MODE_NUMBER, SALE_INPUT_LIMIT, true);
    }
    // The sale's answer goes to the second panel when there is one.
    panel.prepareChatBox(true);
}

void sellFirst(SidePanel& panel, const ObjectPtr& param) { openSaleInput(panel, param, false); }
void sellSecond(SidePanel& panel, const ObjectPtr& param) { openSaleInput(panel, param, true); }

template <int32_t Kind>
void consign(SidePanel&, const ObjectPtr& param) {
    const ItemPtr item = itemParam(param, "paged shop entry");
    if (!item) return;
    // Offering, withdrawing and taking back need only the kind and the entry's id; currency, price
    // and count are sent as 0.
    RequestService::getInstance().sendShopExchange(Kind, item->shopEntryId, 0, 0, 0);
    NoticeBox::showWait();
}

template <int32_t Currency>
void buyPaged(SidePanel&, const ObjectPtr& param) {
    const ItemPtr item = itemParam(param, "paged shop purchase");
    if (!item) return;
    // Sends the price held by the entry in the menu together with its id and currency, not one
    // looked up again after the choice.
    RequestService::getInstance().sendShopExchange(CONSIGN_BUY, item->shopEntryId, Currency,
                                                   Currency == FIRST_CURRENCY ? item->price0 : item->price1, 0);
    NoticeBox::showWait();
}

template <bool Stacked>
void saleYes(SidePanel& panel, const ObjectPtr&) {
    if (const ItemPtr item = panel.popupItem) {
        RequestService::getInstance().sendShopExchange(CONSIGN_SELL, item->shopEntryId, SECOND_CURRENCY, item->salePrice,
                                                       Stacked ? item->saleCount : 1);
    }
    // The dialog closes even when popupItem has been cleared in the meantime; in that case nothing
    // is sent.
    GameCanvas::closeDialog();
}

void saleNo(SidePanel& panel, const ObjectPtr&) {
    if (panel.chatBox) panel.chatBox->isOpen = false;
    GameCanvas::closeDialog();
}

void paint(SidePanel& panel, CanvasGraphics& g) { panel.paintShop(g); }
void header(SidePanel& panel, CanvasGraphics& g) { panel.paintShopHeader(g); }
void fire(SidePanel& panel) { panel.fireShopRow(); }
void setup(SidePanel& panel) { panel.setupShopList(); }
void sideSetup(SidePanel& panel) { panel.setupShopSecondPanelList(); }
void keys(SidePanel& panel) {
    // The bag tab pages the inventory; every other tab is a plain list.
    if (panel.contentType == SidePanel::CONTENT_SHOP && panel.tabIndex == panel.tabCount() - 1 && !SidePanel::secondPanel &&
        panel.shopKind == 0) {
        panel.navigateInventory();
        return;
    }
    panel.navigateList();
}

// Both contents share the paint, fire and key functions, which tell them apart by contentType.
// Only the setup differs, and the second panel has no header.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_SHOP, PanelContentTable::ANY_TAB, &paint, &header, &fire, &keys, &setup, "the shop's tabs"},
    {SidePanel::CONTENT_SHOP_SIDE, PanelContentTable::ANY_TAB, &paint, nullptr, &fire, &keys, &sideSetup,
     "the paged shop's own entries at the right edge"},
};

// Connects the ids that fireShopRow and confirmSecondCurrencySale put into commands with their
// handlers. The template arguments fix what is sent, so an id and its argument have to be changed
// together.
const PanelActionRow actions[] = {
    {ACTION_BUY_FIRST, &buyFirst, "buy a shop entry for its first price, or take a free one"},
    {ACTION_BUY_SECOND, &buySecond, "buy a shop entry for its second price"},
    {ACTION_BUY_SPECIAL, &buySpecial, "buy a shop entry at its special price"},
    {ACTION_BUY_WITH_ITEM, &buyWithItem, "buy a shop entry paid with items"},
    {ACTION_ROW_FIRST, &buyRow<0>, "the first fixed choice of a shop row"},
    {ACTION_ROW_SECOND, &buyRow<1>, "the second fixed choice of a shop row"},
    {ACTION_ROW_THIRD, &buyRow<2>, "the third fixed choice of a shop row"},
    {ACTION_SELL_FIRST, &sellFirst, "the sale input of an own entry for the first currency"},
    {ACTION_SELL_SECOND, &sellSecond, "the sale input of an own entry for the second currency"},
    {ACTION_OFFER, &consign<CONSIGN_OFFER>, "put an own entry on offer"},
    {ACTION_WITHDRAW, &consign<CONSIGN_WITHDRAW>, "withdraw an own entry"},
    {ACTION_TAKE_BACK, &consign<CONSIGN_TAKE_BACK>, "take a sold own entry back"},
    {ACTION_PAGED_FIRST, &buyPaged<FIRST_CURRENCY>, "buy a paged shop entry for its first price"},
    {ACTION_PAGED_SECOND, &buyPaged<SECOND_CURRENCY>, "buy a paged shop entry for its second price"},
    {ACTION_SALE_YES_SINGLE, &saleYes<false>, "yes to the second-currency sale of one piece"},
    {ACTION_SALE_YES_STACKED, &saleYes<true>, "yes to the second-currency sale of a stack"},
    {ACTION_SALE_NO, &saleNo, "no to the second-currency sale"},
};

}  // namespace

// The span points at the file's static table and copies nothing, so it stays valid for the whole
// run.
PanelContentRowSpan shopPanelContents() { return {rows, std::size(rows)}; }
PanelActionRowSpan shopPanelActions() { return {actions, std::size(actions)}; }

}  // namespace rpg

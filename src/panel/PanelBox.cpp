// The own storage box in the side panel (content type 2): the box list in the paged layout
// or one row per slot, its header, its row menus that move items between the bag, the worn
// equipment and the box; the openers that put the own inventory beside another content (a
// second panel at the right edge, or a tab of its own on narrow screens). The box comes from
// the server: every slot is read through a checked index.
#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelItemDraw.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

using namespace panelitems;

namespace {
using G = CanvasGraphics;

constexpr int32_t PAGE_SIZE = 20;
constexpr int32_t PAGED_ROW_HEIGHT = 24;
constexpr int32_t STYLED_ROW_HEIGHT = 28;
constexpr int32_t TAB_CURRENT = 0xF9FF4A, TAB_OTHER = 0xEFECE7;
constexpr int32_t BOX_PORTRAIT = 526;
// The styled rows show this option's value as a count badge when it is above 0.
constexpr int32_t OPTION_COUNT = SidePanel::OPTION_STAR_SLOTS;
// Using a box item with either template id also hides the main panel, see boxUse.
constexpr int32_t CLOSING_TEMPLATE_A = 193, CLOSING_TEMPLATE_B = 194;
// The fixed texts of the rows and the header.
constexpr const char* STYLED_UPGRADE_OPENING = "+";
constexpr const char* QUANTITY_PREFIX = "x";
constexpr const char* HEADER_SEPARATOR = ": ";
constexpr const char* HEADER_OF = " / ";
constexpr const char* HEADER_BEFORE_CAPTION = " ";
constexpr const char* PAINT_FAILED_TEXT = "side panel: the box ends at a slot it does not hold: ";

// Action ids of the box menus.
constexpr int32_t ACTION_TO_BAG = 1000, ACTION_BAG_TO_BOX = 1001, ACTION_WORN_TO_BOX = 1002;
// Both act on an item that stays in the box; they differ in the first argument sent to useItem.
constexpr int32_t ACTION_BOX_USE = 2010, ACTION_BOX_SECOND_USE = 2011;

// The callers here dereference the result without a check, so the own character must exist before
// the box is opened, painted or fired.
CharacterPtr own() { return Character::myCharacter(); }

// Chooses between the two layouts. Styles 1 to 3 show one row per slot; other values show pages,
// where row 0 holds the page tabs. Setup, paint and fire each ask this, because the same
// selectedRow means a different slot in each layout.
bool styledLayout() { return SidePanel::panelStyle == 1 || SidePanel::panelStyle == 2 || SidePanel::panelStyle == 3; }

}  // namespace

// ---- openers ----

void SidePanel::openSecondInventoryPanel() {
    // The new panel gets a single tab with an empty name, and its list is set up before it is
    // shown. The local pointer is used for the rest of the setup.
    secondPanel = create();
    const SidePanelPtr second = secondPanel;
    second->tabNameTable[CONTENT_BAG] = {TabName{std::string(), OptText()}};
    second->contentType = CONTENT_BAG;
    second->setType(1);
    second->setupInventoryList(true);
    second->tabIndex = 0;
    second->show();
}

void SidePanel::openInventoryPanel() {
    contentType = CONTENT_BAG;
    setType(1);
    setupInventoryList(true);
    tabIndex = 0;
}

// With room for two panels the box has one tab and the inventory opens beside it; otherwise the
// inventory becomes tab 1 of this panel. The tab order must match the tab numbers in the content
// rows at the end of the file. Only the list of the current tab is set up here.
void SidePanel::openBox() {
    contentType = CONTENT_BOX;
    const bool fits = twoPanelsFit();
    tabNamesType2 = fits ? TabSet{tabCaption(UiText::panelTabC)}
                         : TabSet{tabCaption(UiText::panelTabC), tabCaption(UiText::panelTabB)};
    tabNameTable[CONTENT_BOX] = tabNamesType2;
    setType(0);
    if (tabIndex == 0) setupBoxList();
    if (tabIndex == 1) setupInventoryList(true);
    if (fits) openSecondInventoryPanel();
}

// The companion is requested before its panel is opened, and no result is checked here. The
// inventory gets a second panel where two fit; otherwise the companion content receives a set of
// tab captions instead.
void SidePanel::openCompanionWithInventory() {
    RequestService::getInstance().requestCompanion();
    if (twoPanelsFit()) {
        openSecondInventoryPanel();
    } else {
        tabNameTable[size_t(CONTENT_COMPANION)] = tabSetOf(UiText::assistTabCaptions);
    }
    const SidePanelPtr main = mainPanel();
    main->openCompanionPanel();
    main->show();
    openGuardTicks = OPEN_GUARD_TICKS;
}

// ---- list setup ----

void SidePanel::setupBoxList() {
    if (styledLayout()) {
        setupBoxListStyled();
        return;
    }
    const int32_t n = int32_t(own()->box.size());
    // The index of the last page. 45 slots give 2 - 0 = 2, so three pages; 40 slots give 2 - 1 =
    // 1, as an exact multiple must not open a further page with no slots on it.
    const int32_t last = n / PAGE_SIZE - (n % PAGE_SIZE == 0 ? 1 : 0);
    inventoryPageCount = int8_t(last + 1);
    // An empty box has no last page: the page stays 0, never -1.
    if (inventoryPage > last) inventoryPage = std::max(0, last);
    // One row more than the page's slots, for the tabs in row 0. With 45 slots, page 2 has 5 + 1 =
    // 6 rows and the pages before it have 21.
    rowCount = n % PAGE_SIZE > 0 && inventoryPage == last ? n % PAGE_SIZE + 1 : PAGE_SIZE + 1;
    rowHeight = PAGED_ROW_HEIGHT;
    maxScroll = fittingMaxScroll(rowCount * PAGED_ROW_HEIGHT, contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

// There is no tab row in this layout, so the row number is the slot number and rowCount equals the
// box size. 30 slots make a list 30 * 28 = 840 pixels high, scrolled as far as it exceeds the
// content height.
void SidePanel::setupBoxListStyled() {
    const int32_t n = int32_t(own()->box.size());
    rowHeight = STYLED_ROW_HEIGHT;
    rowCount = n;
    maxScroll = fittingMaxScroll(STYLED_ROW_HEIGHT * n, contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

// ---- paint ----

void SidePanel::paintBox(CanvasGraphics& g) {
    if (styledLayout()) {
        paintBoxStyled(g);
        return;
    }
    const std::vector<ItemPtr>& box = own()->box;
    // The clip is set before the translation, so it stays on the content area while the rows move
    // under it.
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const int32_t n = int32_t(box.size());
    const int32_t last = n / PAGE_SIZE - (n % PAGE_SIZE == 0 ? 1 : 0);
    const int32_t pages = last + 1;
    // The page figures are worked out again from the present box size, so a box that changed since
    // setupBoxList is not painted with an outdated page count or a page past its end.
    inventoryPageCount = int8_t(pages);
    if (inventoryPage > last) inventoryPage = std::max(0, last);
    rowCount = n % PAGE_SIZE > 0 && inventoryPage == last ? n % PAGE_SIZE + 1 : PAGE_SIZE + 1;
    // Guards the division when there are no pages. The division rounds down, so a few pixels may
    // stay free at the right: 176 pixels over 3 pages give tabs of 58 and leave 2.
    pageTabWidth = pages > 0 ? contentWidth / pages : 0;
    try {
        for (int32_t r = 0; r < rowCount; ++r) {
            const int32_t y = contentY + r * rowHeight;
            if (r == 0) {
                if (!inView(y, scrollOffset, contentY, contentHeight, rowHeight)) continue;
                for (int32_t i = 0; i < pages; ++i) {
                    const int32_t x = contentX + i * pageTabWidth;
                    const bool current = i == inventoryPage;
                    // While the tab row is selected, the current tab sits one pixel higher for 7
                    // of every 10 ticks, which makes it bob.
                    const int32_t d = current && selectedRow == 0 && GameCanvas::tickCount % 10 < 7 ? -1 : 0;
                    g.setColor(current ? TAB_CURRENT : TAB_OTHER);
                    g.fillRect(x, y + 9 + d, pageTabWidth - 1, 14);
                    // The first tab reads 0.
                    text(g, 14, std::to_string(i), x + pageTabWidth / 2, y + 11 + d, GameFont::ALIGN_CENTER);
                }
                continue;
            }
            const int32_t index = wornIndex(r, inventoryPage);
            // Checked before the view test, so a slot past the end stops the loop even when its
            // row is scrolled out of sight. The rows painted so far remain.
            if (index < 0 || index >= n) throw std::out_of_range("box slot " + std::to_string(index));
            if (!inView(y, scrollOffset, contentY, contentHeight, rowHeight)) continue;
            const int32_t h = rowHeight - 1;
            const bool selected = r == selectedRow;
            fillBox(g, selected ? BAND_SELECTED : BAND_OTHER, contentX + 36, y, contentWidth - 36, h, 0);
            const ItemPtr& item = box[size_t(index)];
            const int32_t base = selected ? CELL_SELECTED : CELL_OTHER;
            fillBox(g, item ? itemRowCellColour(*item, base) : base, contentX, y, 34, h, 0);
            if (item) paintItemRow(g, *item, contentX, contentX + 41, y, h, true);
        }
    } catch (const std::exception& e) {
        Log::error(std::string(PAINT_FAILED_TEXT) + e.what());
    }
    // Stands after the catch so that the translation is undone when the loop was cut short too;
    // otherwise the scroll arrows and whatever is drawn next would be shifted by scrollOffset.
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// Walks the box itself instead of rowCount, so a box that changed size after the setup is never
// read past its end. Bands and cells are 26 high in a 28 pixel row, which leaves a gap of 2
// between rows.
void SidePanel::paintBoxStyled(CanvasGraphics& g) {
    const std::vector<ItemPtr>& box = own()->box;
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    for (int32_t i = 0; i < int32_t(box.size()); ++i) {
        const int32_t y = contentY + rowHeight * i;
        if (!inView(y, scrollOffset, contentY, contentHeight, rowHeight)) continue;
        const bool selected = i == selectedRow;
        fillBox(g, selected ? BAND_SELECTED : BAND_OTHER, contentX + 36, y, contentWidth - 36, 26, 5);
        const ItemPtr& slot = box[size_t(i)];
        const int32_t base = selected ? CELL_SELECTED : CELL_OTHER;
        if (!slot) {
            fillBox(g, base, contentX, y, 34, 26, 5);
            text(g, CanvasGraphics::zoom == 1 ? 15 : 1, std::to_string(i + 1), (contentX + 34) / 2, y + 7, GameFont::ALIGN_LEFT);
            continue;
        }
        const Item& item = *slot;
        // The loops below dereference the entries directly, so this list must not contain null
        // options.
        const std::vector<ItemOptionPtr> options = presentOptions(item);
        // The kind options colour the cell here; the upgrade grade does not.
        int32_t cell = base;
        // The first kind found wins: an item with both the first and the third kind option takes
        // the first one's colour. Without a kind option the cell keeps its base colour.
        for (int32_t k = 0; k < 3; ++k) {
            const bool has = std::any_of(options.begin(), options.end(),
                                         [k](const ItemOptionPtr& o) { return o->templateId() == OPTION_KIND_FIRST + k; });
            if (has) {
                cell = selected ? optionCellSelectedColours[size_t(k)] : optionCellColours[size_t(k)];
                break;
            }
        }
        fillBox(g, cell, contentX, y, 34, 26, 5);
        std::string prefix;
        for (const ItemOptionPtr& o : options) {
            if (o->templateId() == OPTION_COUNT && o->param > 0) paintCountBadge(g, std::to_string(o->param), contentX + 161, y);
            if (o->templateId() == Item::UPGRADE_OPTION) prefix = STYLED_UPGRADE_OPENING + o->getText() + Item::UPGRADE_CLOSING;
        }
        paintMainStat(g, slot, contentX + 171, y + 10);
        text(g, 12, prefix + templateName(item), contentX + 41, y + 1, GameFont::ALIGN_LEFT);
        if (!options.empty()) text(g, optionLineStyle(item), options[0]->getText(), contentX + 41, y + 11, GameFont::ALIGN_LEFT);
        // A single item's icon is centred in the 34 pixel cell, at 17. For a stack it moves left
        // to 9, which makes room for a text such as x5 starting at 19.
        icon(g, item, item.quantity < 2 ? contentX + 17 : contentX + 9, y + 13);
        if (item.quantity > 1) text(g, 13, QUANTITY_PREFIX + std::to_string(item.quantity), contentX + 19, y + 6, GameFont::ALIGN_LEFT);
        // Painted last so that the aura lies over the cell and the icon.
        paintUpgradeAura(g, slot, contentX, y);
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// The used count comes from boxUsedSlots while the total is the size of the box list. With 12 used
// out of 30 the numbers read 12 / 30, between the caption and the suffix.
void SidePanel::paintBoxHeader(CanvasGraphics& g) {
    SmallImageStore::drawSmallImage(g, BOX_PORTRAIT, panelX + 25, HEADER_HEIGHT, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    text(g, 3, UiText::contentTitle2, 60, 4, GameFont::ALIGN_LEFT);
    text(g, 13,
         UiText::boxSlotsCaption + HEADER_SEPARATOR + std::to_string(boxUsedSlots) + HEADER_OF +
             std::to_string(own()->box.size()) + HEADER_BEFORE_CAPTION + UiText::boxSlotsSuffix,
         60, 16, GameFont::ALIGN_LEFT);
}

// ---- the row action ----

namespace {

// The menu of a box row: the commands, then the popup beside the panel.
void openBoxMenu(SidePanel& panel, ObjectVector<CommandPtr>& commands, bool boxItem, bool styled) {
    // No item is set after a press on the page tabs or on an empty slot; an info popup left from
    // an earlier row is then dropped and no menu opens.
    if (!panel.popupItem) {
        panel.infoPopup = nullptr;
        return;
    }
    const SidePanelPtr self = panel.selfPtr();
    const auto& parts = panel.popupItem->previewParts;
    // Dresses the own character in the item's preview parts for as long as they stay set; nothing
    // here puts the former parts back.
    own()->setParts(parts[0], parts[1], parts[2], parts[3]);
    if (boxItem && panel.boxUseAllowed) {
        commands.addElement(std::make_shared<Command>(UiText::panelMenuCaptionC, self, ACTION_BOX_SECOND_USE, panel.popupItem));
    }
    // Asks the main panel and not the given one, as the inventory row may belong to the second
    // panel.
    if (styled && !boxItem && !SidePanel::mainPanel()->boxUseAllowed) {
        commands.addElement(std::make_shared<Command>(UiText::panelMenuCaptionC, self, SidePanel::ACTION_SECOND_USE, panel.popupItem));
    }
    if (GameCanvas::menu) {
        // The menu is placed at the lower edge of the selected row. With rows of 24, row 3
        // selected and a scroll of 20, that is contentY + 24 + 72 - 20 = contentY + 76.
        GameCanvas::menu->startAt(commands, panel.panelX,
                                  panel.contentY + panel.rowHeight + panel.rowHeight * panel.selectedRow - panel.scrollOffset);
    }
    panel.showItemInfo(panel.popupItem);
}

// The inventory rows beside the box: a worn item goes to the box, a bag item to the box or on.
void inventoryCommands(SidePanel& panel, ObjectVector<CommandPtr>& commands) {
    const SidePanelPtr self = panel.selfPtr();
    int32_t container = 0, index = 0;
    // Sets popupItem for openBoxMenu as well, so this has to run before it. Container 0 means a
    // worn item; other values are treated as the bag.
    panel.popupItem = panel.selectedInventoryItem(container, index);
    if (!panel.popupItem) return;
    const auto add = [&](const std::string& caption, int32_t action) {
        commands.addElement(std::make_shared<Command>(caption, self, action, panel.popupItem));
    };
    if (container == 0) {
        add(UiText::panelActionCaption1002, ACTION_WORN_TO_BOX);
    } else {
        add(UiText::panelActionCaption1001, ACTION_BAG_TO_BOX);
        add(SidePanel::wearOrUseCaption(*panel.popupItem),
            panel.popupItem->isWearable() ? SidePanel::ACTION_WEAR : SidePanel::ACTION_USE);
    }
}

}  // namespace

// Handles a press on a row for both sides of the box view. It first collects the commands that fit
// the row, then leaves the opening of the menu to openBoxMenu, which relies on popupItem to know
// whether an item was hit.
void SidePanel::fireBoxRow() {
    if (styledLayout()) {
        fireBoxRowStyled();
        return;
    }
    if (selectedRow < 0) return;
    // Cleared first, since a tab press or an empty slot sets no item and would otherwise reopen
    // the menu of the previous one.
    popupItem = nullptr;
    ObjectVector<CommandPtr> commands;
    const SidePanelPtr self = selfPtr();
    // The tab number alone is not enough: the second panel shows the inventory and has tabIndex 0
    // too.
    const bool boxSide = tabIndex == 0 && !isSecondPanel();
    const CharacterPtr me = own();
    if (boxSide) {
        if (selectedRow == 0) {
            selectPageAtPointer(int32_t(me->box.size()), false);
        } else if (const ItemPtr item = slotOf(me->box, wornIndex(selectedRow, inventoryPage))) {
            popupItem = item;
            commands.addElement(std::make_shared<Command>(UiText::panelMenuCaptionB, self, ACTION_TO_BAG, item));
            if (boxUseAllowed) commands.addElement(std::make_shared<Command>(wearOrUseCaption(*item), self, ACTION_BOX_USE, item));
        }
    } else if (selectedRow == 0) {
        // The inventory pages run over worn and bag slots together, so the page choice needs the
        // sum of both sizes.
        selectPageAtPointer(int32_t(me->equipment.size() + me->bag.size()), true);
    } else {
        inventoryCommands(*this, commands);
    }
    openBoxMenu(*this, commands, boxSide, false);
    // Floored as the list setup floors it: a negative bound would let the next drag or
    // fling push the rows below the list's top.
    maxScroll = fittingMaxScroll(rowCount * rowHeight, contentHeight);
}

void SidePanel::fireBoxRowStyled() {
    if (selectedRow < 0) return;
    popupItem = nullptr;
    ObjectVector<CommandPtr> commands;
    const SidePanelPtr self = selfPtr();
    const bool boxSide = tabIndex == 0 && !isSecondPanel();
    if (boxSide) {
        // The row is used directly as the slot index, without a page or a tab row to subtract.
        // slotOf gives no item for an empty slot, and then no command is added.
        if (const ItemPtr item = slotOf(own()->box, selectedRow)) {
            popupItem = item;
            commands.addElement(std::make_shared<Command>(UiText::panelMenuCaptionB, self, ACTION_TO_BAG, item));
            // Unlike the paged layout, this offers use by the kind of item, whatever boxUseAllowed
            // says: a wearable item gets no use command.
            if (!item->isWearable()) commands.addElement(std::make_shared<Command>(UiText::panelItemUseCaption, self, ACTION_BOX_USE, item));
        }
    } else {
        inventoryCommands(*this, commands);
    }
    openBoxMenu(*this, commands, boxSide, true);
}

// ---- the actions of the box menus ----

namespace {

// The param only proves that an item was handed over. The slot sent is worked out from the panel's
// selection and page at this moment, so both must still be those of the row the menu was opened
// for.
void toBag(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "box to bag")) return;
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[0], SidePanel::wornIndex(panel.selectedRow, panel.inventoryPage));
}

void bagToBox(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "bag to box")) return;
    int32_t container = 0, index = 0;
    // Called again for the index alone. The container is not looked at, because the menu offers
    // this action just for items outside container 0.
    panel.selectedInventoryItem(container, index);
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[1], index);
}

void wornToBox(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "worn to box")) return;
    // The row index is sent as the worn slot without an offset, which holds because the worn slots
    // come first in the inventory list.
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[3], SidePanel::wornIndex(panel.selectedRow, panel.inventoryPage));
}

void boxUse(SidePanel& panel, const ObjectPtr& param) {
    // The request goes out whatever the param is; the item matters only for the closing test
    // below.
    RequestService::getInstance().useItem(0, 2, SidePanel::wornIndex(panel.selectedRow, panel.inventoryPage), -1);
    const ItemPtr item = std::dynamic_pointer_cast<Item>(param);
    // A param that is no item, or an item without a template, counts as id 0, which matches
    // neither closing template.
    const int32_t id = item && item->itemTemplate ? item->itemTemplate->templateId : 0;
    if (id == CLOSING_TEMPLATE_A || id == CLOSING_TEMPLATE_B) SidePanel::mainPanel()->hide();
}

void boxSecondUse(SidePanel& panel, const ObjectPtr&) {
    RequestService::getInstance().useItem(1, 2, SidePanel::wornIndex(panel.selectedRow, panel.inventoryPage), -1);
}

void paintBoxTab(SidePanel& panel, CanvasGraphics& g) { panel.paintBox(g); }
void boxHeader(SidePanel& panel, CanvasGraphics& g) { panel.paintBoxHeader(g); }
void paintBagTab(SidePanel& panel, CanvasGraphics& g) { panel.paintInventory(g); }
// The inventory tab replaces the box header with the own portrait and stats, so the header follows
// the tab and not the content type.
void bagHeader(SidePanel& panel, CanvasGraphics& g) {
    panel.paintPortrait(g, Character::myCharacter());
    panel.paintStatsHeader(g);
}
void fire(SidePanel& panel) { panel.fireBoxRow(); }
void keys(SidePanel& panel) { panel.navigateInventory(); }
void boxSetup(SidePanel& panel) { panel.setupBoxList(); }
void bagSetup(SidePanel& panel) { panel.setupInventoryList(true); }

// Both tabs share the fire and key handlers, and fireBoxRow tells the sides apart itself.
// Painting, header and list setup differ per tab. A tab added in openBox needs its row here.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_BOX, 0, &paintBoxTab, &boxHeader, &fire, &keys, &boxSetup, "the box: the stored items"},
    {SidePanel::CONTENT_BOX, 1, &paintBagTab, &bagHeader, &fire, &keys, &bagSetup, "the box: the own inventory beside it"},
};

// The ids must be unique across the families, since the shared table keeps one row per id. The
// array needs static storage because that table holds pointers to its rows.
const PanelActionRow actions[] = {
    {ACTION_TO_BAG, &toBag, "a box item goes to the bag"},
    {ACTION_BAG_TO_BOX, &bagToBox, "a bag item goes to the box"},
    {ACTION_WORN_TO_BOX, &wornToBox, "a worn item goes to the box"},
    {ACTION_BOX_USE, &boxUse, "use a box item"},
    {ACTION_BOX_SECOND_USE, &boxSecondUse, "the second use of a box item"},
};

}  // namespace

// The count is taken from the array, so a row added above is passed on without further changes.
PanelContentRowSpan boxPanelContents() { return {rows, std::size(rows)}; }
PanelActionRowSpan boxPanelActions() { return {actions, std::size(actions)}; }

}  // namespace rpg

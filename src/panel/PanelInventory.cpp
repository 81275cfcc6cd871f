// The own inventory in the side panel: the worn items first, then the bag, in one of four
// layouts (a paged list, worn rows over a bag grid, the figure with its worn slots over a
// bag grid, plain rows); its navigation (the grid hit tests, the page keys) and its row
// action, the item menu; and the actions of that menu. The worn and bag arrays come from
// the server: every row reads them through a checked index.
#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "assist/AutoItemTrade.h"
#include "assist/WorkerLoopTexts.h"
#include "core/IntOps.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/AmountText.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

// Items per page of the paged layout. Row 0 of a page is the tab strip, so the items take rows 1
// to 20, and wornIndex takes one off the row to undo that shift.
constexpr int32_t PAGE_SIZE = 20;
// Used in two units: as the row count of a full page (20 items plus the tab row) and as the pixel
// height of the tab strip that the clip of the paged layout leaves out. A change to one meaning
// changes the other.
constexpr int32_t PAGE_TAB_ROW = 21;
constexpr int32_t ICON_CELL = 34;
// The band and cell colours of a row: selected, worn, bag.
constexpr int32_t BAND_SELECTED = 0xF9FF4A, BAND_WORN = 0xE7DFD2, BAND_BAG = 0xEFECE7;
constexpr int32_t CELL_SELECTED = 0x919600, CELL_WORN = 0x987B55, CELL_BAG = 0xB49F84;
constexpr int32_t MARK_SELECTED = 0x6B6F0B, MARK_OTHER = 0x5C482D;
constexpr int32_t TAB_CURRENT = 0xF9FF4A, TAB_OTHER = 0xEFECE7, TAB_UNDERLINE = 0xCE5E0C;
constexpr int32_t GRID_INNER = 0xA18E76;
constexpr int32_t SLOT_SELECTED = 0xF8FF4B;
constexpr int32_t SELECTION_FRAME = 0xFF0000;
constexpr int32_t TOTALS_BOX = 0x987B55;
constexpr int32_t GRID_CELL = 28;
// gridRowAt relies on five columns through its literal factor 4 (columns less one), and the
// compact layout writes the 5 out as a literal, so a new column count has to be carried to those
// places as well.
constexpr int32_t BAG_COLUMNS = 5;
constexpr int32_t CELL_STEP = 35;
// The options the rows read: the upgrade level, a count badge, the two that the option
// line leaves out.
constexpr int32_t OPTION_COUNT = SidePanel::OPTION_STAR_SLOTS;
constexpr int32_t OPTION_HIDDEN = SidePanel::OPTION_STAR_LEVEL;
// The templates whose use closes the main panel; the one that never gets the assist entry.
constexpr int32_t CLOSING_TEMPLATE_A = 193, CLOSING_TEMPLATE_B = 194;
// The fixed texts of a row: the name line's opening before the template id and its
// closing, the option line's separator and the count option's suffix.
constexpr const char* NAME_OPENING = "#";
constexpr const char* NAME_CLOSING = " ";
constexpr const char* OPTION_SEPARATOR = ", ";
constexpr const char* COUNT_SUFFIX = " left";
// The totals lines of the figure layout.
constexpr const char* TOTAL_ATTACK = "Atk ";
constexpr const char* TOTAL_DEFENCE = " Def ";
constexpr const char* TOTAL_HP = "HP ";
constexpr const char* TOTAL_MP = " MP ";
constexpr const char* TOTAL_CRIT = "Crit ";
constexpr const char* TOTAL_DODGE = " Dodge ";
constexpr const char* TOTAL_CLOSING = "";
constexpr const char* TOTAL_SPECIAL_A = "Pierce: ";
constexpr const char* TOTAL_SPECIAL_B = "Reflect: ";
constexpr const char* TOTAL_YES = "yes";
constexpr const char* TOTAL_NO = "no";
constexpr const char* FIRE_LOG_TEXT = "side panel: an inventory row is fired";
constexpr const char* USE_LOG_TEXT = "side panel: an item is used";
constexpr const char* NOT_AN_ITEM_TEXT = "side panel: an item action without an item is dropped: ";
constexpr const char* GRID_FAILED_TEXT = "side panel: the inventory grid cannot be drawn: ";

// A worn or bag slot by a checked index: false when the index lies outside the container.
bool slotAt(const std::vector<ItemPtr>& items, int32_t index, ItemPtr& out) {
    // True says only that the slot exists: out can still be null for an empty slot, and callers
    // test for that separately. On false, out keeps its old value.
    if (index < 0 || size_t(index) >= items.size()) return false;
    out = items[size_t(index)];
    return true;
}

void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    // A style without a font draws nothing. fontHeight and textWidth answer 0 in that case, so the
    // layout sums built on them still work out.
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawString(g, s, x, y, align);
}

void shadowText(CanvasGraphics& g, int32_t style, int32_t shadow, const std::string& s, int32_t x, int32_t y,
                int32_t align) {
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawStringShadow(g, s, x, y, align, GameFont::ofStyle(shadow));
}

int32_t fontHeight(int32_t style) {
    const GameFontPtr f = GameFont::ofStyle(style);
    return f ? f->getHeight() : 0;
}

int32_t textWidth(int32_t style, const std::string& s) {
    const GameFontPtr f = GameFont::ofStyle(style);
    return f ? f->stringWidth(s) : 0;
}

// A line cut with a mark to end within `width` pixels.
std::string fitted(int32_t style, const std::string& s, int32_t width) {
    const GameFontPtr f = GameFont::ofStyle(style);
    // A negative width, as when a count text leaves no room for the name, is raised to 0 before
    // the cut. Without a font the text comes back whole, since nothing can be measured.
    return f ? PanelTabCaption::cut(*f, s, std::max(0, width)) : s;
}

// A quantity in a cell `room` pixels wide: the compact amount where it is asked for, and
// where the decimal number would run out of the cell.
std::string quantityText(int32_t quantity, int32_t room, bool compact) {
    std::string s = compact ? AmountText::shortAmountFine(quantity) : std::to_string(quantity);
    // The room is measured in style 13, the style the callers draw quantities with. If one of the
    // two changes, the other has to follow or numbers will run out of their cell.
    if (!compact && textWidth(13, s) > room) s = AmountText::shortAmountFine(quantity);
    return s;
}

void icon(CanvasGraphics& g, const Item& item, int32_t x, int32_t y) {
    if (item.itemTemplate) SmallImageStore::drawSmallImage(g, item.itemTemplate->iconId, x, y, G::TRANS_NONE, G::HCENTER | G::VCENTER);
}

int32_t itemType(const Item& item) { return item.itemTemplate ? item.itemTemplate->itemType : -1; }

// Copies the option pointers and drops null entries, so callers can dereference each element.
// Positions count the non-null options: options[0] is the first one present, not necessarily the
// first stored. A missing option list gives an empty result.
std::vector<ItemOptionPtr> optionsOf(const Item& item) {
    std::vector<ItemOptionPtr> out;
    if (!item.options) return out;
    for (const ItemOptionPtr& o : *item.options) {
        if (o) out.push_back(o);
    }
    return out;
}

// The option line is paler for an item that would be worse than what is worn (type 5 is
// never compared).
int32_t optionLineStyle(const Item& item) { return item.compareValue < 0 && itemType(item) != 5 ? 15 : 16; }

bool shownOnOptionLine(const ItemOption& o) {
    const int32_t id = o.templateId();
    return id != OPTION_HIDDEN && id != OPTION_COUNT;
}

// The callers here dereference the result without a test, so the inventory may be painted,
// hit-tested or fired only while the own character exists.
CharacterPtr own() { return Character::myCharacter(); }

bool onInventoryTab(const SidePanel& p) {
    return (p.contentType == SidePanel::CONTENT_TRADE && p.tabIndex == 0) ||
           (p.contentType == SidePanel::CONTENT_BAG && p.tabIndex == 0) ||
           (p.contentType == SidePanel::CONTENT_MAIN && p.tabIndex == 1);
}
}  // namespace

// The grade is a colour number, not a rank: level 9 gives 4, level 10 gives 1, level 13 gives 2.
// Levels below 9 give 0, which iconCellColour treats as no grade, and levels above 13 share grade
// 6. Do not compare grades to find the higher level.
int32_t SidePanel::upgradeGrade(int32_t level) {
    static constexpr std::array<int8_t, 14> grades = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 5, 3, 2};
    if (level < 0) return 0;
    if (level > 13) return 6;
    return grades[size_t(level)];
}

int32_t SidePanel::qualityFontStyle(int32_t index) {
    switch (index) {
        case 0: return 5;
        case 1: return 7;
        case 2: return 2;
        case 3: return 15;
        case 4: return 17;
        case 5: return 16;
        case 7: return 1;
        case 8: return 4;
        // Index 6 has no case of its own and takes this default together with indexes outside 0 to
        // 8.
        default: return 10;
    }
}

// Works in two passes over the non-null options: first a kind colour, then the upgrade grade. With
// neither, base is returned. The selected flag only chooses between the two kind palettes, so an
// item with a grade colour keeps the same cell colour when its row is selected.
int32_t SidePanel::iconCellColour(const Item& item, bool selected, int32_t base) {
    const std::vector<ItemOptionPtr> options = optionsOf(item);
    int32_t colour = base;
    // The first kind option present decides.
    for (int32_t k = 0; k < 3; ++k) {
        // The ids 34, 35 and 36 are tried in that order, whatever their order in the item's list:
        // an item holding 36 and then 34 gets the colour of 34.
        const bool has = std::any_of(options.begin(), options.end(), [k](const ItemOptionPtr& o) { return o->templateId() == 34 + k; });
        if (has) {
            colour = selected ? optionCellSelectedColours[size_t(k)] : optionCellColours[size_t(k)];
            break;
        }
    }
    // A later upgrade level overrides an earlier one and the kind colour.
    for (const ItemOptionPtr& o : options) {
        if (o->templateId() != Item::UPGRADE_OPTION || o->param <= 0) continue;
        const int32_t grade = upgradeGrade(o->param);
        // Grade 0 is skipped, so an item at level 5 keeps its kind or base colour, while one at
        // level 12 (grade 3) loses it to the grade colour.
        if (grade >= 1 && grade <= 6) colour = gradeColour(grade);
    }
    return colour;
}

// Option 41 chooses the style through its param: 1 gives style 5, 2 gives 2, 3 gives 4 and 4 gives
// 1. Another value leaves the style as it was, and when several such options are present the last
// one with a known value wins.
int32_t SidePanel::nameFontStyle(const Item& item, int32_t defaultStyle) {
    int32_t style = defaultStyle;
    for (const ItemOptionPtr& o : optionsOf(item)) {
        if (o->templateId() != 41) continue;
        switch (o->param) {
            case 1: style = qualityFontStyle(0); break;
            case 2: style = qualityFontStyle(2); break;
            case 3: style = qualityFontStyle(8); break;
            case 4: style = qualityFontStyle(7); break;
            default: break;
        }
    }
    return style;
}

// Only page 0 can hold worn rows, which assumes that the worn items fit on that page. In the paged
// layout the row is first shifted past the tab strip, so row 0 becomes -1 and counts as worn:
// callers have to deal with the tab row before asking.
bool SidePanel::isWornRow(int32_t row, int32_t page, int32_t wornCount) {
    if (panelStyle != 1 && panelStyle != 2 && panelStyle != 3) row -= 1;
    return page == 0 && row < wornCount;
}

// Gives the position in the joined list of worn items followed by the bag. In the paged layout,
// page 1 and row 3 give 20 + 3 - 1 = 22. For a worn row that is directly the slot in the equipment
// array.
int32_t SidePanel::wornIndex(int32_t row, int32_t page) {
    const bool paged = panelStyle != 1 && panelStyle != 2 && panelStyle != 3;
    return page * PAGE_SIZE + row - (paged ? 1 : 0);
}

// Takes the worn items off the joined position: 22 with 10 worn items is bag slot 12. A worn row
// would come out negative, so isWornRow has to be asked first.
int32_t SidePanel::bagIndex(int32_t row, int32_t page, int32_t wornCount) { return wornIndex(row, page) - wornCount; }

// ---- paint ----

namespace {

// One item row of layouts 0 and 3 at top y; false when its index lies outside its
// container (the rows end there for this frame).
struct ItemRowPainter {
    SidePanel& p;
    CanvasGraphics& g;
    // True prints the short amount for each stack, as the plain layout does; false prints the full
    // number as long as it fits the icon cell.
    bool compactQuantity;

    void paint(int32_t y, bool worn, bool selected, const ItemPtr& item) {
        // One pixel less than the row step leaves a gap between neighbouring rows.
        const int32_t h = p.rowHeight - 1;
        g.setColor(selected ? BAND_SELECTED : worn ? BAND_WORN : BAND_BAG);
        g.fillRect(p.contentX + 36, y, p.contentWidth - 36, h);
        const int32_t base = selected ? CELL_SELECTED : worn ? CELL_WORN : CELL_BAG;
        g.setColor(item ? SidePanel::iconCellColour(*item, selected, base) : base);
        g.fillRect(p.contentX, y, ICON_CELL, h);
        // An empty slot still gets its band and cell, so the row remains visible and its place in
        // the list is kept.
        if (!item) return;
        // The mark fills the same rectangle as the icon cell and replaces its colour. It therefore
        // has to come after the cell fill and before the icon, the badges and the quantity.
        if (item->marked && SidePanel::mainPanel()->contentType == SidePanel::CONTENT_COMBINE) {
            g.setColor(selected ? MARK_SELECTED : MARK_OTHER);
            g.fillRect(p.contentX, y, ICON_CELL, h);
        }
        const std::vector<ItemOptionPtr> options = optionsOf(*item);
        const int32_t nameStyle = SidePanel::nameFontStyle(*item, 12);
        // The band's texts end inside it; the count text keeps its place at x + 151 unless it
        // would run past the band, and the name line ends before it.
        const int32_t bandRight = p.contentX + p.contentWidth - 2;
        int32_t nameRight = bandRight;
        for (const ItemOptionPtr& o : options) {
            const int32_t id = o->templateId();
            // The glow is painted inside this first loop, ahead of the name and the icon, so that
            // both end up on top of it.
            if (id == Item::UPGRADE_OPTION) item->paintUpgradeGlow(g, p.contentX + 18, y + 12, o->param);
            if (id == OPTION_COUNT) {
                const std::string count = std::to_string(o->param) + COUNT_SUFFIX;
                // With contentX 0 and contentWidth 200 the band ends at 198. A count text 60 px
                // wide starts at min(151, 138) = 138, and the name then has to end at 135. The
                // lower bound 41 keeps a very long count from starting left of the name, where
                // fitted cuts it instead.
                const int32_t x = std::max(p.contentX + 41, std::min(p.contentX + 151, bandRight - textWidth(12, count)));
                text(g, 12, fitted(12, count, bandRight - x), x, y, GameFont::ALIGN_LEFT);
                nameRight = std::min(nameRight, x - 3);
            }
        }
        const std::string suffix = SidePanel::upgradeSuffix(*item);
        const int32_t id = item->itemTemplate ? item->itemTemplate->templateId : 0;
        const std::string name = item->itemTemplate ? item->itemTemplate->name : std::string();
        text(g, nameStyle, fitted(nameStyle, NAME_OPENING + std::to_string(id) + NAME_CLOSING + name + suffix, nameRight - (p.contentX + 41)),
             p.contentX + 41, y + 1, GameFont::ALIGN_LEFT);
        if (item->options) {
            std::string line;
            // Only the first two non-null options are looked at. One that is left out of the line
            // is not replaced by a later option.
            if (!options.empty() && shownOnOptionLine(*options[0])) line = options[0]->getText();
            if (options.size() >= 2 && shownOnOptionLine(*options[1])) line += OPTION_SEPARATOR + options[1]->getText();
            const int32_t style = optionLineStyle(*item);
            text(g, style, fitted(style, line, bandRight - (p.contentX + 41)), p.contentX + 41, y + 11, GameFont::ALIGN_LEFT);
        }
        icon(g, *item, p.contentX + 17, y + h / 2);
        // Two separate loops, so that the sparkles of one option are not covered by the badge of
        // another.
        for (const ItemOptionPtr& o : options) p.paintOptionBadge(g, o->templateId(), p.contentX, y, h);
        for (const ItemOptionPtr& o : options) SidePanel::paintUpgradeSparkles(g, o->templateId(), o->param, p.contentX, y, ICON_CELL, h);
        if (item->quantity > 1) {
            text(g, 13, quantityText(item->quantity, ICON_CELL - 1, compactQuantity), p.contentX + ICON_CELL, y + h - fontHeight(13),
                 GameFont::ALIGN_RIGHT);
        }
    }
};

bool inView(const SidePanel& p, int32_t y, int32_t height) {
    // y is the position before scrolling, so the offset is taken off here although the canvas is
    // already translated. Partly visible rows pass, and the limits are inclusive: with contentY
    // 80, height 24 and offset 48, a row at y 104 lands on 56 and is still drawn.
    return y - p.scrollOffset >= p.contentY - height && y - p.scrollOffset <= p.contentY + p.contentHeight;
}

// The figure layout's block above its bag grid, relative to the content's top: the totals
// box under the figure, the two slot columns beside it and the rows of worn slots past the
// tenth under it.
constexpr int32_t FIGURE_FEET = 70;
constexpr int32_t TOTALS_WIDTH = 100;
constexpr int32_t TOTALS_LINE = 10;
constexpr int32_t TOTALS_LINES = 5;
// The compact painter and compactRowAt write the slot step, slot height, column length and lower
// top as literals (24, 20, 5, 122). These constants feed only compactBagTop, so a changed value
// has to be changed in those methods too.
constexpr int32_t SLOT_STEP = 24;
constexpr int32_t SLOT_HEIGHT = 20;
constexpr int32_t COLUMN_SLOTS = 5;
constexpr int32_t LOWER_SLOTS_TOP = 122;
// A slot's outline lies 2 px outside it; 2 px more keep the outlines of two blocks apart.
constexpr int32_t BLOCK_GAP = 4;

// The totals box holds its five lines whole: the last one needs the font's full height.
int32_t totalsHeight() { return std::max(TOTALS_LINES * TOTALS_LINE, (TOTALS_LINES - 1) * TOTALS_LINE + fontHeight(13) + 1); }

// The top of the first row of bag cells, relative to the content's top. The grid sits where
// the worn count puts it (the offset the panel update keeps, plus half the worn count in
// 21 px steps, less 10): under 11 or 15 worn slots that is just under the block above it.
// Other counts would put it across the worn slots, the figure and the totals box: the grid
// then starts under that block.
int32_t compactBagTop(int32_t wornCount) {
    const int32_t placed = SidePanel::bagGridOffset + (wornCount / 2) * 21 - 10;
    int32_t bottom = FIGURE_FEET + totalsHeight();
    const int32_t column = std::min(wornCount, COLUMN_SLOTS);
    if (column > 0) bottom = std::max(bottom, 2 + SLOT_STEP * (column - 1) + SLOT_HEIGHT);
    if (wornCount > 2 * COLUMN_SLOTS) {
        // Rounds up to whole rows of five: 11 worn slots need (1 + 4) / 5 = 1 lower row, 16 need
        // (6 + 4) / 5 = 2.
        const int32_t lowerRows = (wornCount - 2 * COLUMN_SLOTS + COLUMN_SLOTS - 1) / COLUMN_SLOTS;
        bottom = std::max(bottom, LOWER_SLOTS_TOP + SLOT_STEP * (lowerRows - 1) + SLOT_HEIGHT);
    }
    return std::max(placed, bottom + BLOCK_GAP);
}

}  // namespace

void SidePanel::paintInventory(CanvasGraphics& g) {
    // Values other than 1, 2 and 3 mean the paged layout. The same test is repeated in isWornRow,
    // wornIndex, selectedInventoryItem and fireInventoryRow, so a new layout without page tabs has
    // to be added to each of them.
    switch (panelStyle) {
        case 1: paintInventoryGrid(g); return;
        case 2: paintInventoryCompact(g); return;
        case 3: paintInventoryPlain(g); return;
        default: paintInventoryPaged(g); return;
    }
}

void SidePanel::paintInventoryPaged(CanvasGraphics& g) {
    const CharacterPtr me = own();
    const std::vector<ItemPtr>& worn = me->equipment;
    const std::vector<ItemPtr>& bag = me->bag;
    const int32_t n = int32_t(worn.size() + bag.size());
    // Index of the last page: 40 items give 2 - 1 = 1, 41 give 2. With no items it is -1, which
    // makes the page count 0.
    const int32_t last = n / PAGE_SIZE - (n % PAGE_SIZE == 0 ? 1 : 0);
    const int32_t pages = last + 1;
    // pageInventory reads this count to know where the pages end, so the page keys work with the
    // value of the last painted frame.
    inventoryPageCount = int8_t(pages);
    // With nothing at all there is no last page: the page stays 0.
    if (inventoryPage >= pages) inventoryPage = std::max(0, last);
    // Includes the tab row: 45 items on page 2 leave 5 rows plus the tabs, so 6, and a full page
    // has 21. An empty inventory also gets 21 here, but the row loop stops at its first index
    // check.
    rowCount = n % PAGE_SIZE > 0 && inventoryPage == last ? n % PAGE_SIZE + 1 : PAGE_TAB_ROW;
    // selectPageAtPointer divides by this width to find the tab under the pointer. It stays 0 when
    // there are no pages, and that method tests for 0 before dividing.
    pageTabWidth = pages > 0 ? contentWidth / pages : 0;
    for (int32_t i = 0; i < pages; ++i) {
        const int32_t x = contentX + i * pageTabWidth;
        const bool current = i == inventoryPage;
        // The current tab blinks upwards while the tab row is selected.
        const int32_t d = current && selectedRow == 0 && GameCanvas::tickCount % 10 < 7 ? -1 : 0;
        g.setColor(current ? TAB_CURRENT : TAB_OTHER);
        g.fillRect(x, 79 + d, pageTabWidth - 1, 21);
        if (current) {
            g.setColor(TAB_UNDERLINE);
            g.fillRect(x, 97 + d, pageTabWidth - 1, 3);
        }
        text(g, 14, std::to_string(i + 1), x + pageTabWidth / 2, 81 + d, GameFont::ALIGN_CENTER);
    }
    // Set after the tabs are drawn, so the tabs stay fixed while the rows scroll and rows moving
    // up cannot cover them.
    g.setClip(contentX, contentY + PAGE_TAB_ROW, contentWidth, contentHeight - PAGE_TAB_ROW);
    g.translate(0, -scrollOffset);
    ItemRowPainter row{*this, g, false};
    const int32_t wornCount = int32_t(worn.size());
    for (int32_t r = 1; r < rowCount; ++r) {
        const int32_t y = contentY + r * rowHeight;
        const bool w = isWornRow(r, inventoryPage, wornCount);
        ItemPtr item;
        // The index decides where the rows end, so it is tested before the view: the loop stops at
        // the first row without a slot, while a row that is merely out of view is skipped.
        if (!slotAt(w ? worn : bag, w ? wornIndex(r, inventoryPage) : bagIndex(r, inventoryPage, wornCount), item)) break;
        if (!inView(*this, y, rowHeight)) continue;
        row.paint(y, w, r == selectedRow, item);
    }
    // The translation is taken back before the arrows are drawn, because they stay in place while
    // the content scrolls. The other layouts end in the same way.
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// Worn items come as full rows, then the bag as a grid of five columns. A bag cell has the row
// number wornCount + i, which gridRowAt and selectedInventoryItem share. This layout leaves
// rowCount as it finds it, whereas the other three set it on each frame.
void SidePanel::paintInventoryGrid(CanvasGraphics& g) {
    const CharacterPtr me = own();
    const std::vector<ItemPtr>& worn = me->equipment;
    const std::vector<ItemPtr>& bag = me->bag;
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const int32_t l = position == 0 ? 1 : 0;
    const int32_t wornCount = int32_t(worn.size());
    // An exception from one item ends the drawing of the grid for this frame, but control still
    // reaches the translate below, so the scroll shift does not leak into whatever is painted
    // next.
    try {
        for (int32_t i = 0; i < wornCount; ++i) {
            const int32_t y = contentY + i * rowHeight;
            const int32_t bx = contentX + 38 + 2 * l, cx = contentX + 1 + 2 * l;
            const bool s = i == selectedRow;
            g.setColor(s ? BAND_SELECTED : BAND_WORN);
            g.fillRoundRect(bx, y, contentWidth - 42, 26, 4);
            g.setColor(s ? CELL_SELECTED : CELL_WORN);
            g.fillRoundRect(cx, y, ICON_CELL, 26, 4);
            const ItemPtr& item = worn[size_t(i)];
            paintUpgradeAura(g, item, cx, y);
            if (!item) continue;
            const int32_t nameStyle = nameFontStyle(*item, 5);
            const std::vector<ItemOptionPtr> options = optionsOf(*item);
            for (const ItemOptionPtr& o : options) {
                if (o->templateId() == OPTION_COUNT && o->param > 0) paintCountBadge(g, std::to_string(o->param), bx + 125, y);
            }
            icon(g, *item, cx + 17, y + 13);
            const std::string name = item->itemTemplate ? item->itemTemplate->name : std::string();
            text(g, nameStyle, name + SidePanel::upgradeSuffix(*item), bx + 5, y + 1, GameFont::ALIGN_LEFT);
            paintMainStat(g, item, bx + 135, y + 10);
            for (const ItemOptionPtr& o : options) paintOptionBadge(g, o->templateId(), cx, y, 26);
            if (!options.empty() && shownOnOptionLine(*options[0])) {
                text(g, optionLineStyle(*item), options[0]->getText(), bx + 5, y + 11, GameFont::ALIGN_LEFT);
            }
        }
        for (int32_t i = 0; i < int32_t(bag.size()); ++i) {
            const int32_t x = contentX + (i % BAG_COLUMNS) * (contentWidth / BAG_COLUMNS) + 2 * l;
            // The grid starts below the last worn row and moves down 28 px for each five cells:
            // with 10 worn rows, bag slot 7 lies in column 2 at 10 * rowHeight + 28.
            const int32_t y = contentY + wornCount * rowHeight + (i / BAG_COLUMNS) * GRID_CELL;
            // The frame of the selected cell is drawn even out of view.
            if (wornCount + i == selectedRow) {
                g.setColor(SELECTION_FRAME);
                g.fillRoundRect(x, y - 1, 36, 28, 6);
            }
            if (!inView(*this, y, GRID_CELL)) continue;
            g.setColor(CELL_BAG);
            g.fillRoundRect(x + 1, y, ICON_CELL, 26, 4);
            const ItemPtr& item = bag[size_t(i)];
            if (!item) continue;
            g.setColor(GRID_INNER);
            g.fillRoundRect(x + 3, y + 2, 30, 22, 4);
            icon(g, *item, x + 18, y + 13);
            if (item->quantity > 1) {
                shadowText(g, 13, 5, quantityText(item->quantity, ICON_CELL - 1, false), x + 35, y + 26 - fontHeight(13),
                           GameFont::ALIGN_RIGHT);
            }
            paintUpgradeAura(g, item, x + 1, y);
            for (const ItemOptionPtr& o : optionsOf(*item)) {
                if (o->templateId() == OPTION_COUNT && o->param > 0) paintCountBadge(g, std::to_string(o->param), x + 25, y);
            }
        }
    } catch (const std::exception& e) {
        Log::error(std::string(GRID_FAILED_TEXT) + e.what());
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::paintInventoryCompact(CanvasGraphics& g) {
    const CharacterPtr me = own();
    const std::vector<ItemPtr>& worn = me->equipment;
    const std::vector<ItemPtr>& bag = me->bag;
    const int32_t wornCount = int32_t(worn.size());
    // Counts slots, not lines on screen: a grid row of five cells adds five. compactRowAt uses it
    // as the upper limit of the rows it may return.
    rowCount = int32_t(worn.size() + bag.size());
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const int32_t l = position == 0 ? 1 : 0;
    {
        const auto clip = g.saveClip();
        // paintBody can throw halfway through, with its own clip and translation still in force.
        // Both are recorded before the call and put back after the catch; otherwise the slots
        // below would be drawn shifted or cut off.
        const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
        try {
            me->paintBody(g, contentX + contentWidth / 2, contentY + 70, 0, 0, true);
        } catch (const std::exception&) {
            // A figure whose parts are not loaded yet leaves its place empty; the slots still draw.
        }
        // translate adds to the current shift, so the difference to the recorded one is applied
        // rather than the recorded value itself.
        g.translate(tx - g.getTranslateX(), ty - g.getTranslateY());
        g.restoreClip(clip);
    }
    g.setColor(TOTALS_BOX);
    g.fillRect(contentX + 35 + l, contentY + FIGURE_FEET, TOTALS_WIDTH, totalsHeight());
    // Summed in 64 bits, since the params come from the server and several large 32-bit values
    // could overflow a 32-bit total.
    int64_t sum77 = 0, sum103 = 0, sum50 = 0, sum5 = 0, sum95 = 0, sum96 = 0;
    bool has116 = false, has106 = false;
    for (const ItemPtr& item : worn) {
        if (!item) continue;
        for (const ItemOptionPtr& o : optionsOf(*item)) {
            switch (o->templateId()) {
                case 77: sum77 += o->param; break;
                case 103: sum103 += o->param; break;
                case 50: sum50 += o->param; break;
                case 5: sum5 += o->param; break;
                case 95: sum95 += o->param; break;
                case 96: sum96 += o->param; break;
                case 116: has116 = true; break;
                case 106: has106 = true; break;
                default: break;
            }
        }
    }
    const int32_t tx = contentX + 38 + l;
    const auto line = [&](const std::string& s, int32_t dy) { text(g, 13, s, tx, contentY + dy, GameFont::ALIGN_LEFT); };
    line(TOTAL_ATTACK + std::to_string(sum77) + TOTAL_DEFENCE + std::to_string(sum103) + TOTAL_CLOSING, 70);
    line(TOTAL_HP + std::to_string(sum50) + TOTAL_MP + std::to_string(sum5) + TOTAL_CLOSING, 80);
    line(TOTAL_CRIT + std::to_string(sum95) + TOTAL_DODGE + std::to_string(sum96) + TOTAL_CLOSING, 90);
    line(std::string(TOTAL_SPECIAL_A) + (has116 ? TOTAL_YES : TOTAL_NO), 100);
    line(std::string(TOTAL_SPECIAL_B) + (has106 ? TOTAL_YES : TOTAL_NO), 110);
    // Fills the slot first, then puts a half-transparent outline 2 px outside it, then the icon.
    // The outline is 33 + l wide, the same as the column step, so neighbouring outlines meet
    // without a gap. An empty slot is drawn without an icon.
    const auto slot = [&](int32_t x, int32_t y, bool selected, int32_t base, const ItemPtr& item) {
        g.setColor(selected ? SLOT_SELECTED : base);
        g.fillRect(x, y, 30 + l, 20);
        g.setColorAlpha(0xFFFFFF, 0.5F);
        g.drawRect(x - 2, y - 2, 33 + l, 23);
        if (item) icon(g, *item, x + 15, y + 10);
    };
    for (int32_t j = 0; j < wornCount; ++j) {
        int32_t x = 0, y = 0;
        if (j < 5) {
            x = contentX + 2;
            y = contentY + 2 + 24 * j;
        } else if (j <= 9) {
            x = contentX + contentWidth - 33;
            y = contentY + 2 + 24 * (j - 5);
        } else {
            // From the eleventh worn slot on, the slots run in rows of five under the figure. Slot
            // 16 gives m = 6: column 1 of the second row, at 122 + 24 = 146 below the content's
            // top.
            const int32_t m = j - 10;
            x = contentX + 2 + (33 + l) * (m % 5);
            y = contentY + 122 + 24 * (m / 5);
        }
        if (!inView(*this, y, rowHeight)) continue;
        slot(x, y, j == selectedRow, CELL_WORN, worn[size_t(j)]);
    }
    const int32_t top = contentY + compactBagTop(wornCount);
    for (int32_t i = 0; i < int32_t(bag.size()); ++i) {
        const int32_t x = contentX + 2 + (33 + l) * (i % 5);
        const int32_t y = top + 24 * (i / 5);
        if (!inView(*this, y, rowHeight)) continue;
        const ItemPtr& item = bag[size_t(i)];
        slot(x, y, wornCount + i == selectedRow, CELL_BAG, item);
        if (item && item->quantity > 1) {
            shadowText(g, 13, 5, quantityText(item->quantity, 29 + l, false), x + 29 + l, y + 21 - fontHeight(13),
                       GameFont::ALIGN_RIGHT);
        }
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::paintInventoryPlain(CanvasGraphics& g) {
    const CharacterPtr me = own();
    const std::vector<ItemPtr>& worn = me->equipment;
    const std::vector<ItemPtr>& bag = me->bag;
    const int32_t n = int32_t(worn.size() + bag.size());
    rowCount = n;
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    ItemRowPainter row{*this, g, true};
    const int32_t wornCount = int32_t(worn.size());
    for (int32_t r = 0; r < n; ++r) {
        const int32_t y = contentY + r * rowHeight;
        // There is no tab strip here, so the row number is directly the position in the joined
        // list: rows below wornCount are worn slots, the rest are bag slots after subtracting it.
        if (!inView(*this, y, rowHeight)) continue;
        const bool w = r < wornCount;
        ItemPtr item;
        if (!slotAt(w ? worn : bag, w ? r : r - wornCount, item)) break;
        row.paint(y, w, r == selectedRow, item);
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// ---- navigation ----

void SidePanel::navigateInventory() {
    navigateList();
    // The list keys run first and may move the selection, and the page keys then act only if it
    // stands on row 0. In the paged layout that row is the tab strip.
    if (selectedRow == 0) pageInventory();
}

void SidePanel::pageInventory() {
    if (selectedRow < 0) return;
    const auto& keys = GameCanvas::keysPressed;
    // The key slots differ between mobile and other platforms. Left is tested first and excludes
    // right, so pressing both turns one page back.
    const bool left = keys[size_t(Main::isMobile() ? 4 : 23)];
    const bool right = !left && keys[size_t(Main::isMobile() ? 6 : 24)];
    if (left) {
        inventoryPage -= 1;
        // A step to an existing page ends here. Only a step before the first page goes on: it
        // stays on page 0 and, if the second panel had the key focus, hands it back to the main
        // panel with row 0 selected.
        if (inventoryPage >= 0) return;
        inventoryPage = 0;
        if (GameCanvas::keyFocusSecond) {
            GameCanvas::keyFocusSecond = false;
            mainPanel()->selectedRow = 0;
        }
    } else if (right) {
        inventoryPage += 1;
        // The mirror of the left case. With 3 pages, a step right from page 2 gives 3, falls back
        // to 2 and passes the focus to the second panel if there is one.
        if (inventoryPage < inventoryPageCount) return;
        // A layout without pages has no page count: the page stays 0, never -1.
        inventoryPage = std::max(0, inventoryPageCount - 1);
        if (secondPanel) {
            GameCanvas::keyFocusSecond = true;
            secondPanel->selectedRow = 0;
        }
    }
}

int32_t SidePanel::gridRowAt(bool longPress, int32_t keep) const {
    (void)keep;
    const int32_t wornCount = int32_t(own()->equipment.size());
    int32_t row = 0;
    bool inventory = false;
    if (longPress) {
        // A long press is resolved from where it began and from the scroll target; a tap, in the
        // other branch, uses the current pointer and scroll offset.
        row = idiv(pressY + scrollTarget - contentY, rowHeight);
        inventory = onInventoryTab(*this);
    } else {
        const bool noSecond = !secondPanel;
        inventory = contentType == CONTENT_BAG || contentType == CONTENT_TRADE ||
                    (contentType == CONTENT_MAIN && tabIndex == 1 && noSecond);
        row = idiv(scrollOffset + GameCanvas::pointerY - contentY, rowHeight + (inventory ? 1 : 0));
    }
    // Five bag cells of 35 px in each grid row under the worn rows.
    if (inventory && row >= wornCount) row = row + (row - wornCount) * 4 + idiv(GameCanvas::pointerX - contentX, CELL_STEP);
    return row < 0 || row >= rowCount ? -1 : row;
}

// Tests the areas in the order columns, lower worn rows, bag grid. It returns keep when the
// pointer is on no slot, so the selection survives a tap beside the slots, and -1 when a slot was
// found but lies past rowCount.
int32_t SidePanel::compactRowAt(bool longPress, int32_t keep) const {
    const CharacterPtr me = own();
    const int32_t wornCount = int32_t(me->equipment.size());
    const int32_t bagCount = int32_t(me->bag.size());
    const int32_t s = longPress ? scrollTarget : scrollOffset;
    const int32_t l = position == 0 ? 1 : 0;
    const int32_t x = GameCanvas::pointerX - contentX - 2;
    const int32_t y = s + GameCanvas::pointerY - contentY - 2;
    // Together with the 2 px already taken off y, 120 matches the 122 at which the lower slots are
    // drawn. A long press accepts them from 5 px higher.
    const int32_t lowerTop = longPress ? 115 : 120;
    int32_t row = -1;
    bool hit = false;
    // Integer division rounds towards zero, so y from -23 to -1 still gives slot 0 and 119 gives
    // slot 4. A lower limit of -24 would yield row -1.
    if (y >= -23 && y <= 119) {
        if (x >= 0 && x < 30 + l) {
            row = y / 24;
            hit = true;
        } else if (x >= contentWidth - (30 + l) && x < contentWidth) {
            row = y / 24 + 5;
            hit = true;
        }
    }
    if (!hit && y >= lowerTop) {
        const int32_t c = x / (33 + l);
        if (c >= 0 && c <= 4) {
            row = c + ((y - lowerTop) / 24) * 5 + 10;
            hit = true;
        }
    }
    if (!hit) return keep;
    // A hit on a worn place counts only if that many items are worn. Otherwise the search goes on,
    // because the bag grid may start where further worn rows would have been.
    if (row < wornCount) return row >= rowCount ? -1 : row;
    // Past the worn slots the bag grid under them is tested.
    const int32_t c = x / (33 + l);
    if (c < 0 || c > 4) return keep;
    const int32_t f = s + GameCanvas::pointerY - contentY - compactBagTop(wornCount);
    // From -23 to -1 the division below gives 0, so a tap slightly above the grid still counts for
    // its first row. From -24 up the page the tap belongs to no cell.
    if (f <= -24) return keep;
    const int32_t i = c + (f / 24) * 5;
    if (i < 0 || i >= bagCount) return keep;
    row = wornCount + i;
    return row >= rowCount ? -1 : row;
}

// ---- the row action ----

ItemPtr SidePanel::selectedInventoryItem(int32_t& container, int32_t& index) const {
    const CharacterPtr me = own();
    const int32_t wornCount = int32_t(me->equipment.size());
    const bool paged = panelStyle != 1 && panelStyle != 2 && panelStyle != 3;
    bool w = false;
    if (paged) {
        w = isWornRow(selectedRow, inventoryPage, wornCount);
        index = w ? wornIndex(selectedRow, inventoryPage) : bagIndex(selectedRow, inventoryPage, wornCount);
    } else {
        w = selectedRow < wornCount;
        index = w ? selectedRow : selectedRow - wornCount;
    }
    container = w ? 0 : 1;
    ItemPtr item;
    // An index outside the container opens nothing.
    if (!slotAt(w ? me->equipment : me->bag, index, item)) return nullptr;
    return item;
}

namespace {
// The assist's item trade entries of a bag item's menu: the timed use (add or stop; none
// for one template) of an item that is not worn, and for a wearable item, per wear list,
// the entry that adds it or takes it off the list.
void addTimedUseEntry(ObjectVector<CommandPtr>& commands, const ItemPtr& item, int32_t slot) {
    using W = WorkerLoopTexts;
    const std::shared_ptr<AutoItemTrade> trade = AutoItemTrade::getInstance();
    const int32_t id = item->itemTemplate ? item->itemTemplate->templateId : 0;
    if (id == AutoItemTrade::NO_TIMED_USE_TEMPLATE) return;
    if (AutoItemTrade::hasTimedItem(id)) {
        commands.addElement(std::make_shared<Command>(W::TIMED_USE_REMOVE, trade, AutoItemTrade::ACTION_REMOVE_TIMED,
                                                      std::make_shared<BoxedInt>(id)));
    } else {
        const std::string name = item->itemTemplate ? item->itemTemplate->name : std::string();
        commands.addElement(std::make_shared<Command>(W::TIMED_USE_ADD, trade, AutoItemTrade::ACTION_ASK_INTERVAL,
                                                      std::make_shared<AutoItemTrade::Item>(id, name, slot)));
    }
}

void addWearListEntries(ObjectVector<CommandPtr>& commands, const ItemPtr& item) {
    using W = WorkerLoopTexts;
    const std::shared_ptr<AutoItemTrade> trade = AutoItemTrade::getInstance();
    const auto entry = [&](int32_t list, const char* add, int32_t addAction, const char* remove, int32_t removeAction) {
        // One lookup chooses both the caption and the action, so the text shown and the effect
        // cannot disagree. Each list adds exactly one entry.
        const bool listed = AutoItemTrade::onWearList(list, *item);
        commands.addElement(
            std::make_shared<Command>(listed ? remove : add, trade, listed ? removeAction : addAction, item));
    };
    entry(0, W::WEAR_LIST_A_ADD, AutoItemTrade::ACTION_WEAR_A_ADD, W::WEAR_LIST_A_REMOVE,
          AutoItemTrade::ACTION_WEAR_A_REMOVE);
    entry(1, W::WEAR_LIST_B_ADD, AutoItemTrade::ACTION_WEAR_B_ADD, W::WEAR_LIST_B_REMOVE,
          AutoItemTrade::ACTION_WEAR_B_REMOVE);
}

// Builds the menu of the selected row: one main entry chosen by container and by what the main
// panel shows, then the extras. popupItem marks whether an item was found. styled tells the
// layouts without page tabs, where row 0 is an item.
void fireRow(SidePanel& panel, bool styled) {
    Log::info(FIRE_LOG_TEXT);
    const CharacterPtr me = own();
    if (me->actionState == Character::STATE_DEAD) {
        if (GameCanvas::instance) GameCanvas::instance->showOkDialog(UiText::whileDeadText);
        return;
    }
    if (panel.selectedRow == -1) return;
    // Row 0 of the paged layout is the tab strip, so firing it chooses the page under the pointer
    // and opens no menu.
    if (!styled && panel.selectedRow == 0) {
        panel.selectPageAtPointer(int32_t(me->equipment.size() + me->bag.size()), false);
        return;
    }
    // Cleared before the lookup, so an empty row cannot reopen the menu or the info of the item
    // fired before.
    panel.popupItem = nullptr;
    ObjectVector<CommandPtr> commands;
    const SidePanelPtr self = panel.selfPtr();
    const auto add = [&](const std::string& caption, int32_t action, const ItemPtr& item) {
        commands.addElement(std::make_shared<Command>(caption, self, action, item));
    };
    int32_t container = 0, index = 0;
    const ItemPtr item = panel.selectedInventoryItem(container, index);
    const int32_t mainType = SidePanel::mainPanel()->contentType;
    if (item) {
        panel.popupItem = item;
        if (container == 0) {
            add(UiText::panelMenuCaptionB, SidePanel::ACTION_TAKE_OFF, item);
        } else if (mainType == SidePanel::CONTENT_COMBINE) {
            add(UiText::panelActionCaption6000, SidePanel::ACTION_COMBINE_ADD, item);
        } else if (mainType == SidePanel::CONTENT_TRADE) {
            add(UiText::panelActionCaption7000, SidePanel::ACTION_TRADE_OFFER, item);
        } else if (item->isWearable()) {
            add(UiText::panelMenuCaptionA, SidePanel::ACTION_WEAR, item);
            if (me->hasCompanion) add(UiText::panelMenuCaptionD, SidePanel::ACTION_GIVE_COMPANION, item);
        } else {
            add(SidePanel::wearOrUseCaption(*item), SidePanel::ACTION_USE, item);
            // The list layouts offer the assist's timed use right after the use.
            if (styled) addTimedUseEntry(commands, item, index);
        }
    }
    if (!panel.popupItem) {
        panel.infoPopup = nullptr;
        return;
    }
    const auto& parts = panel.popupItem->previewParts;
    me->setParts(parts[0], parts[1], parts[2], parts[3]);
    // While the main panel combines or trades, the menu ends with its main entry. Elsewhere the
    // panel's position decides between the second use and selling, for worn and bag items alike.
    if (mainType != SidePanel::CONTENT_COMBINE && mainType != SidePanel::CONTENT_TRADE) {
        if (panel.position == 0) {
            add(UiText::panelMenuCaptionC, SidePanel::ACTION_SECOND_USE, panel.popupItem);
        } else {
            add(UiText::panelMenuCaptionE, SidePanel::ACTION_SELL, panel.popupItem);
        }
        // The assist's wear-list entries of a wearable bag item come last.
        if (container == 1 && panel.popupItem->isWearable()) addWearListEntries(commands, panel.popupItem);
    }
    if (GameCanvas::menu) {
        // Puts the menu at the lower edge of the selected row: with contentY 80, rowHeight 24, row
        // 3 and a scroll of 10, that is 80 + 24 + 72 - 10 = 166.
        GameCanvas::menu->startAt(commands, panel.panelX,
                                  panel.contentY + panel.rowHeight + panel.rowHeight * panel.selectedRow - panel.scrollOffset);
    }
    panel.showItemInfo(panel.popupItem);
}
}  // namespace

const std::string& SidePanel::wearOrUseCaption(const Item& item) {
    return item.isWearable() ? UiText::panelMenuCaptionA : UiText::panelItemUseCaption;
}

void SidePanel::fireInventoryRow() {
    if (panelStyle == 1 || panelStyle == 2 || panelStyle == 3) {
        fireInventoryRowStyled();
        return;
    }
    fireRow(*this, false);
}

void SidePanel::fireInventoryRowStyled() { fireRow(*this, true); }

void SidePanel::selectPageAtPointer(int32_t itemCount, bool resetSelection) {
    // The width is 0 until a frame with pages has been painted; page 0 is then taken instead of
    // dividing by zero.
    const int32_t c = pageTabWidth == 0 ? 0 : idiv(GameCanvas::pointerX - contentX, pageTabWidth);
    // Index of the last page, rounded up: 45 items give 64 / 20 - 1 = 2. No items give -1, which
    // the outer max turns into 0.
    const int32_t last = (itemCount + PAGE_SIZE - 1) / PAGE_SIZE - 1;
    inventoryPage = std::max(0, std::min(c, last));
    if (GameCanvas::pointerX < contentX) inventoryPage = 0;
    // A page choice on the box tab sets the box list up instead.
    if (contentType == CONTENT_BOX && tabIndex == 0 && !isSecondPanel()) {
        setupBoxList();
    } else {
        setupInventoryList(resetSelection);
    }
}

// ---- the actions of the item menu ----

namespace {

// The item of an action's parameter; anything else is logged and the action sends nothing.
ItemPtr itemParam(const ObjectPtr& param, const char* action) {
    ItemPtr item = std::dynamic_pointer_cast<Item>(param);
    if (!item) Log::error(std::string(NOT_AN_ITEM_TEXT) + action);
    return item;
}

void wear(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "wear")) return;
    int32_t container = 0, index = 0;
    // The parameter only shows that the entry came with an item. The slot sent is worked out from
    // the row selected now, here and in the actions below, so the selection must still be on the
    // row the menu was opened for.
    panel.selectedInventoryItem(container, index);
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[4], index);
}

void takeOff(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "take off")) return;
    int32_t container = 0, index = 0;
    panel.selectedInventoryItem(container, index);
    // For a worn row the index counts in the equipment array, whereas the wear and companion
    // requests send a bag index. The item kind passed along differs for each of the three.
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[5], index);
}

void giveCompanion(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "give to the companion")) return;
    int32_t container = 0, index = 0;
    panel.selectedInventoryItem(container, index);
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[6], index);
}

void use(SidePanel& panel, const ObjectPtr& param) {
    Log::info(USE_LOG_TEXT);
    const ItemPtr item = itemParam(param, "use");
    if (!item) return;
    int32_t container = 0, index = 0;
    panel.selectedInventoryItem(container, index);
    RequestService::getInstance().useItem(0, container, index, -1);
    // The template is read from the item held by this function, so the check does not depend on
    // what the request does to the bag.
    const int32_t id = item->itemTemplate ? item->itemTemplate->templateId : 0;
    if (id == CLOSING_TEMPLATE_A || id == CLOSING_TEMPLATE_B) SidePanel::mainPanel()->hide();
}

void secondUse(SidePanel& panel, const ObjectPtr& param) {
    Log::info(USE_LOG_TEXT);
    if (!itemParam(param, "second use")) return;
    int32_t container = 0, index = 0;
    panel.selectedInventoryItem(container, index);
    RequestService::getInstance().useItem(1, container, index, -1);
}

void sell(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "sell")) return;
    GameCanvas::closeDialog();
    int32_t container = 0, index = 0;
    panel.selectedInventoryItem(container, index);
    RequestService::getInstance().sendSellStep(0, container, index);
}

void paint(SidePanel& panel, CanvasGraphics& g) { panel.paintInventory(g); }
// The bag tab's header band: the own portrait and the stats.
void portraitAndStats(SidePanel& panel, CanvasGraphics& g) {
    panel.paintPortrait(g, Character::myCharacter());
    panel.paintStatsHeader(g);
}
void fire(SidePanel& panel) { panel.fireInventoryRow(); }
// Beside the box the bag's rows take the box's menu.
void fireBeside(SidePanel& panel) {
    if (panel.isSecondPanel() && SidePanel::mainPanel()->contentType == SidePanel::CONTENT_BOX) {
        panel.fireBoxRow();
        return;
    }
    panel.fireInventoryRow();
}
void keys(SidePanel& panel) { panel.navigateInventory(); }
// A fresh setup asks for the selection to be reset, while choosing a page from the tab strip
// passes false.
void setup(SidePanel& panel) { panel.setupInventoryList(true); }

// Ties the two places of the inventory to its hooks: the main panel's tab has a header painter but
// no setup, the panel at the right edge has a setup but no header painter. A null hook marks the
// one that a place does not provide.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_MAIN, SidePanel::MAIN_TAB_BAG, &paint, &portraitAndStats, &fire, &keys, nullptr,
     "main panel: the inventory tab"},
    {SidePanel::CONTENT_BAG, PanelContentTable::ANY_TAB, &paint, nullptr, &fireBeside, &keys, &setup,
     "the own inventory at the right edge"},
};

// Maps the action ids that fireRow puts on its commands to their handlers. The combine and trade
// entries and the assist's entries use other ids, which are not handled by this table.
const PanelActionRow actions[] = {
    {SidePanel::ACTION_WEAR, &wear, "wear a bag item"},
    {SidePanel::ACTION_USE, &use, "use a bag item"},
    {SidePanel::ACTION_TAKE_OFF, &takeOff, "take a worn item off into the bag"},
    {SidePanel::ACTION_SECOND_USE, &secondUse, "the second use of an item"},
    {SidePanel::ACTION_GIVE_COMPANION, &giveCompanion, "give a bag item to the companion"},
    {SidePanel::ACTION_SELL, &sell, "sell an item"},
};

}  // namespace

// The tables have static storage, so the spans returned here stay valid for the whole run, and
// std::size keeps their length right when a row is added.
PanelContentRowSpan inventoryPanelContents() { return {rows, std::size(rows)}; }
PanelActionRowSpan inventoryPanelActions() { return {actions, std::size(actions)}; }

}  // namespace rpg

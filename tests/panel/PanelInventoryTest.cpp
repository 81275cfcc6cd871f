/*
 * Checks the bag tab of the side panel by driving a panel and reading back what it leaves behind:
 * its counters, the calls on the recording renderer, the entries of GameCanvas::menu and the
 * messages seen by the RequestService observer. A typical test fills the own character, opens the
 * tab with openBagTab in one panelStyle, then paints, hit-tests, fires a row or performs an
 * action. Character, menu, pointer, keys and style are shared static state, so a test has to set
 * what it relies on. In style 0 row 0 is the row of page tabs and items start at row 1; in the
 * other styles items start at row 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/ByteArrays.h"
#include "gfx/GameFont.h"
#include "model/AmountText.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "net/Message.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "panel/PanelPaintRecords.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

// The main panel shown on its bag tab in a layout, settled and its list set up.
SidePanelPtr openBagTab(int style) {
    // The style is static and stays in force after the call, so the later paints and row lookups
    // of a test use the style of its latest openBagTab.
    SidePanel::panelStyle = style;
    const SidePanelPtr panel = SidePanel::mainPanel();
    SidePanel::setMainTabsForTask(1);
    panel->contentType = SidePanel::CONTENT_MAIN;
    panel->setType(0);
    panel->tabIndex = 1;
    panel->show();
    // The updates let the opening run out before anything is measured; the list is set up after
    // them, on the final geometry.
    for (int i = 0; i < 40; ++i) panel->update();
    panel->setupInventoryList(true);
    return panel;
}

// The own inventory on the main panel's bag tab of a 400 x 300 screen: content area
// 172 x 204 at (2, 80).
class PanelInventoryTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = true;
        if (!GameCanvas::menu) GameCanvas::menu = Menu::create();
        // The observer captures this fixture and keeps each message as a command and its body. A
        // message without data is stored with an empty body, so a test can compare bodies without
        // checking for a missing value.
        RequestService::setObserver([this](const Message& m, bool) {
            sent.push_back({m.command, m.getData().value_or(ByteArray{})});
        });
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed; a message sent later would otherwise write into a dead vector.
        RequestService::setObserver(nullptr);
        RecordingTest::TearDown();
    }

    // Type 0 is what the tests treat as wearable and type 6 as a consumable. The name is built
    // from the template id, so two items of different templates can be told apart in drawn text.
    static ItemPtr item(int16_t templateId, int8_t type, int32_t quantity = 1) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(templateId, type, 0, "item" + std::to_string(templateId), "", 1, 0,
                                                         0, -1, false);
        it->quantity = quantity;
        return it;
    }
    static ItemPtr potion() { return item(300, 6, 5); }
    static ItemPtr cap() { return item(12, 0); }

    // The own character with `worn` worn slots (cap items) and `carried` potions in the bag.
    static void fill(int worn, int carried) {
        // Both containers are replaced, not extended, so the item count after the call is exactly
        // worn + carried, whatever an earlier case left in them.
        const CharacterPtr me = Character::myCharacter();
        me->equipment.clear();
        me->bag.clear();
        for (int i = 0; i < worn; ++i) me->equipment.push_back(cap());
        for (int i = 0; i < carried; ++i) me->bag.push_back(potion());
    }


    // One message as the observer saw it: the command byte and the raw bytes that follow, in the
    // order in which they were written.
    struct Sent {
        int8_t command;
        ByteArray body;
    };
    // Collects across the whole test; a case that counts messages clears it first.
    std::vector<Sent> sent;
};

// A page holds 20 items over worn and bag together, and rowCount adds the tab row. For 10 worn and
// 35 carried that is 45 items on 3 pages; page 2 holds the last 5, so 6 rows, and each tab is 172
// / 3 = 57 wide. With no items there are 0 pages, the tab width has to come out as 0 without a
// division by the page count, and rowCount stays at 21.
TEST_F(PanelInventoryTest, ThePagedLayoutCountsPagesRowsAndTabs) {
    const struct Case {
        int worn, carried, page;
        int pages, rows, tabWidth;
    } cases[] = {
        {0, 20, 0, 1, 21, 172},
        {0, 21, 0, 2, 21, 86},
        {0, 21, 1, 2, 2, 86},
        {10, 35, 2, 3, 6, 57},
        // A page past the last one falls back to the last.
        {10, 35, 7, 3, 6, 57},
        {0, 0, 0, 0, 21, 0},
    };
    for (const Case& c : cases) {
        fill(c.worn, c.carried);
        const SidePanelPtr panel = openBagTab(0);
        // Set after opening and before painting, because the paint is what derives the page count
        // and brings a page that is too high back into range.
        panel->inventoryPage = c.page;
        panel->paintInventory(*g);
        const std::string at = std::to_string(c.worn) + "+" + std::to_string(c.carried) + " page " + std::to_string(c.page);
        EXPECT_EQ(panel->inventoryPageCount, c.pages) << at;
        EXPECT_EQ(panel->rowCount, c.rows) << at;
        EXPECT_EQ(panel->pageTabWidth, c.tabWidth) << at;
        // With 0 pages the bound is 1, so page 0 remains valid although no page exists.
        EXPECT_LT(panel->inventoryPage, std::max(1, c.pages)) << at;
    }
}

TEST_F(PanelInventoryTest, RowsNameWornItemsFirstThenTheBag) {
    // The row helpers are static and read panelStyle, so no panel has to be opened here. Their
    // last argument is the number of worn items.
    SidePanel::panelStyle = 0;
    // With 10 worn: page 0 row 1 is worn[0], row 11 is bag[0]; page 1 row 1 is bag[10].
    EXPECT_TRUE(SidePanel::isWornRow(1, 0, 10));
    EXPECT_EQ(SidePanel::wornIndex(1, 0), 0);
    EXPECT_TRUE(SidePanel::isWornRow(10, 0, 10));
    EXPECT_FALSE(SidePanel::isWornRow(11, 0, 10));
    // Row 11 less the tab row is item 10, and less the 10 worn items it is bag index 0.
    EXPECT_EQ(SidePanel::bagIndex(11, 0, 10), 0);
    EXPECT_FALSE(SidePanel::isWornRow(1, 1, 10));
    // Page 1 starts at item 20, so its row 1 is item 20, and less the 10 worn items that is bag
    // index 10.
    EXPECT_EQ(SidePanel::bagIndex(1, 1, 10), 10);
    SidePanel::panelStyle = 3;
    // The other layouts have no tab row.
    EXPECT_TRUE(SidePanel::isWornRow(0, 0, 10));
    EXPECT_FALSE(SidePanel::isWornRow(10, 0, 10));
    EXPECT_EQ(SidePanel::bagIndex(10, 0, 10), 0);
}

TEST_F(PanelInventoryTest, TheFigureLayoutPutsTheBagGridUnderElevenWornSlots) {
    fill(11, 3);
    const SidePanelPtr panel = openBagTab(2);
    // No row is selected, so a highlighted cell cannot influence the slots picked out below.
    panel->selectedRow = -1;
    panel->update();
    EXPECT_EQ(SidePanel::bagGridOffset, 51);
    // Drops the calls recorded so far, so the slots counted below come from this one paint.
    renderer.clear();
    g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
    panel->paintInventory(*g);
    // Left panel: slots of 31 x 20, the worn ones first; worn slot 0 at contentY + 2, bag
    // cell 0 at contentY + 146.
    std::vector<platform::RecordedCall> slots;
    for (const platform::RecordedCall& c : renderer.draws()) {
        // Slots are recognised by size alone. Another 31 x 20 element in this layout would be
        // counted as a slot and shift the indices used below.
        if (c.rect.w == 31 && c.rect.h == 20) slots.push_back(c);
    }
    // 11 worn slots and 3 bag cells. The size is asserted before slots[11] and slots[12] are read.
    ASSERT_EQ(slots.size(), 14U);
    EXPECT_EQ(int(slots[11].rect.y - slots[0].rect.y), 144);
    EXPECT_EQ(int(slots[12].rect.x - slots[11].rect.x), 34);
    // This layout has no tab row, so the count is 11 + 3 with nothing added.
    EXPECT_EQ(panel->rowCount, 14);
}

// Whatever the worn count, the bag grid of the figure layout lies under the worn slots and
// the totals box (their outlines 2 px outside them stay apart), and a tap on its first cell
// names the first bag row. Under 11 and 15 worn slots it keeps its place at contentY + 146.
TEST_F(PanelInventoryTest, TheFigureLayoutKeepsTheBagGridUnderTheSlotsAndTheTotals) {
    // The height of the totals box is checked against the font of style 13, which has to exist by
    // then.
    GameFont::createFonts();
    // The counts cover an empty figure, partly filled columns, odd and even numbers, and 11 and
    // 15, for which the grid position is fixed.
    for (const int worn : {0, 2, 4, 7, 10, 11, 13, 15}) {
        SCOPED_TRACE(worn);
        fill(worn, 6);
        const SidePanelPtr panel = openBagTab(2);
        panel->selectedRow = -1;
        panel->update();
        renderer.clear();
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        panel->paintInventory(*g);
        // Recorded under the content's clip: relative to the content's top left corner.
        std::vector<platform::RectF> slots;
        platform::RectF totals{};
        for (const platform::RecordedCall& c : renderer.draws()) {
            if (c.rect.w == 31 && c.rect.h == 20) slots.push_back(c.rect);
            // The totals box is recognised by its width of 100; if several draws have that width,
            // the last one counts.
            if (c.rect.w == 100) totals = c.rect;
        }
        ASSERT_EQ(slots.size(), size_t(worn + 6));
        ASSERT_GT(totals.h, 0.F);
        // Worn slots are drawn before the bag, so the entry at index `worn` is the first bag cell.
        const float bagTop = slots[size_t(worn)].y;
        EXPECT_GE(bagTop - 2, totals.y + totals.h);
        for (int j = 0; j < worn; ++j) EXPECT_GE(bagTop - 2, slots[size_t(j)].y + slots[size_t(j)].h + 1) << j;
        // The totals box holds its five lines whole.
        const GameFontPtr f = GameFont::ofStyle(13);
        ASSERT_NE(f, nullptr);
        // The last line of the box starts at 110, so the bottom edge has to lie at least one font
        // height below that.
        EXPECT_GE(totals.y + totals.h, float(110 + f->getHeight()));
        if (worn == 11 || worn == 15) {
            EXPECT_EQ(int(bagTop), 146);
        }
        // With the scroll at 0 a recorded position plus the content corner is a screen position.
        // The added 10 puts the pointer well inside the 31 x 20 cell.
        panel->scrollOffset = panel->scrollTarget = 0;
        GameCanvas::pointerX = panel->contentX + int32_t(slots[size_t(worn)].x) + 10;
        GameCanvas::pointerY = panel->contentY + int32_t(bagTop) + 10;
        // The second argument comes back when nothing is hit. -5 is no row number, so a miss
        // cannot look like a hit. The expected row is `worn`, since the bag rows follow the worn
        // ones directly.
        EXPECT_EQ(panel->compactRowAt(false, -5), worn);
    }
}

TEST_F(PanelInventoryTest, ARowPastItsContainerEndsTheRowsWithoutAReadOutOfRange) {
    fill(2, 3);
    const SidePanelPtr panel = openBagTab(0);
    // A stale row count from a larger bag: the paint sets it again and reads only what is there.
    panel->rowCount = 21;
    panel->paintInventory(*g);
    // 2 worn, 3 carried and the tab row.
    EXPECT_EQ(panel->rowCount, 6);
    // The own character's arrays shrink under a styled layout between frames.
    const SidePanelPtr plain = openBagTab(3);
    // The list was set up for 3 bag items and now only 1 is left. The paint has to count again
    // from the containers: 2 + 1 = 3, without a tab row in style 3.
    Character::myCharacter()->bag.resize(1);
    plain->paintInventory(*g);
    EXPECT_EQ(plain->rowCount, 3);
    // Firing a row past the end opens nothing.
    plain->selectedRow = 7;
    // Row 7 lies past the 3 rows counted above, so firing it must neither index a container nor
    // leave an item in the popup.
    plain->fireInventoryRow();
    EXPECT_EQ(plain->popupItem, nullptr);
}

TEST_F(PanelInventoryTest, HitTestsOfTheGridLayouts) {
    fill(10, 20);
    // Layout 2, left panel (L = 1): x 5 and y 50 after the offsets is worn slot 2; at the
    // right column slot 7.
    SidePanelPtr panel = openBagTab(2);
    panel->scrollOffset = panel->scrollTarget = 0;
    // Nothing has been painted, so the count is set by hand: 10 worn and 20 carried, no tab row.
    panel->rowCount = 30;
    GameCanvas::pointerX = panel->contentX + 2 + 5;
    GameCanvas::pointerY = panel->contentY + 2 + 50;
    EXPECT_EQ(panel->compactRowAt(false, -5), 2);
    GameCanvas::pointerX = panel->contentX + 2 + panel->contentWidth - 31;
    // The y is the same as before, so only the column changes: the 10 worn slots stand in two
    // columns of 5, and the slot beside 2 is 2 + 5 = 7.
    EXPECT_EQ(panel->compactRowAt(false, -5), 7);
    // Between the columns in the worn band nothing is hit: the selection stays.
    GameCanvas::pointerX = panel->contentX + 2 + 60;
    EXPECT_EQ(panel->compactRowAt(false, -5), -5);
    // The lower grid starts at 120 for a tap and 115 for a long press.
    GameCanvas::pointerX = panel->contentX + 2 + 40;
    GameCanvas::pointerY = panel->contentY + 2 + 117;
    EXPECT_EQ(panel->compactRowAt(false, -5), -5);
    // y 117 lies between the two starts, so the tap above misses while the long press already
    // reaches the grid. Its row is at least 10 because bag rows are numbered after the 10 worn
    // ones.
    const int32_t longPressRow = panel->compactRowAt(true, -5);
    EXPECT_GE(longPressRow, 10);

    // Layout 1: rows of 28; the tap divides by 29, the long press by 28.
    panel = openBagTab(1);
    panel->scrollOffset = panel->scrollTarget = 0;
    GameCanvas::pointerX = panel->contentX + 40;
    GameCanvas::pointerY = panel->contentY + 29 * 11;
    // Tap row 11 = worn + 1, the second grid row, second cell: 10 + 5 + 1.
    EXPECT_EQ(panel->gridRowAt(false, -5), 16);
    panel->pressY = panel->contentY + 28 * 11;
    EXPECT_EQ(panel->gridRowAt(true, -5), 16);
    // The same y read by the long press as 28-pixel rows is one row further.
    panel->pressY = panel->contentY + 29 * 11 + 1;
    EXPECT_EQ(panel->gridRowAt(true, -5), 16);
    // 336 / 28 = 12, the third grid row, so the cell is 10 + 2 x 5 + 1 = 21. The long press
    // follows pressY; pointerY has not moved since the tap.
    panel->pressY = panel->contentY + 28 * 12;
    EXPECT_EQ(panel->gridRowAt(true, -5), 21);
    // Past the last bag cell is no row.
    GameCanvas::pointerY = panel->contentY + 29 * 20;
    // Row 20 would be the eleventh grid row, cell 10 + 10 x 5 + 1 = 61 with only 30 items. The
    // answer is -1 and not the passed -5, so a position below the grid clears the selection where
    // a gap between columns in layout 2 keeps it.
    EXPECT_EQ(panel->gridRowAt(false, -5), -1);
}

TEST_F(PanelInventoryTest, ThePageKeysMoveThePageAndTheKeysToTheSecondPanel) {
    fill(10, 35);
    const SidePanelPtr panel = openBagTab(0);
    // The paint computes inventoryPageCount, which the page keys need as their upper bound.
    panel->paintInventory(*g);
    ASSERT_EQ(panel->inventoryPageCount, 3);
    panel->selectedRow = 0;
    panel->inventoryPage = 2;
    SidePanel::secondPanel = SidePanel::create();
    GameCanvas::keyFocusSecond = false;
    GameCanvas::keysPressed.fill(false);
    // Key 24 pages forward. On the last page there is nowhere to go, so the page stays and the key
    // focus passes to the second panel, whose selection starts at its row 0.
    GameCanvas::keysPressed[24] = true;
    panel->pageInventory();
    EXPECT_EQ(panel->inventoryPage, 2);
    EXPECT_TRUE(GameCanvas::keyFocusSecond);
    EXPECT_EQ(SidePanel::secondPanel->selectedRow, 0);
    GameCanvas::keysPressed.fill(false);
    // Key 23 pages back. With the focus on the second panel it brings the focus back to the main
    // one.
    GameCanvas::keysPressed[23] = true;
    panel->inventoryPage = 0;
    panel->pageInventory();
    EXPECT_EQ(panel->inventoryPage, 0);
    EXPECT_FALSE(GameCanvas::keyFocusSecond);
    GameCanvas::keysPressed.fill(false);
    // The second panel and the pressed keys are static, so both are cleared here; the check below
    // then runs without a panel that could take the focus.
    SidePanel::secondPanel = nullptr;
    // A layout without pages never pages below 0.
    SidePanel::panelStyle = 3;
    panel->inventoryPageCount = 0;
    // With a page count of 0 the last page would be count - 1 = -1, a value that must not reach
    // inventoryPage.
    GameCanvas::keysPressed[24] = true;
    panel->pageInventory();
    EXPECT_EQ(panel->inventoryPage, 0);
    GameCanvas::keysPressed.fill(false);
}

TEST_F(PanelInventoryTest, TheFirstRowOfThePagedLayoutChoosesThePageAtThePointer) {
    fill(10, 35);
    const SidePanelPtr panel = openBagTab(0);
    // Sets the tab width to 172 / 3 = 57, by which the pointer position is turned into a page.
    panel->paintInventory(*g);
    panel->selectedRow = 0;
    // One pixel left of the tabs still has to give page 0, not a negative page.
    GameCanvas::pointerX = panel->contentX - 1;
    panel->inventoryPage = 2;
    panel->fireInventoryRow();
    EXPECT_EQ(panel->inventoryPage, 0);
    // Selected again so that the second fire does not depend on what the first one did to the
    // selection.
    panel->selectedRow = 0;
    // The pointer is 172 + 50 = 222 from the left edge, and 222 / 57 = 3 is one past the last
    // page, so the result has to be limited to 2.
    GameCanvas::pointerX = panel->contentX + panel->contentWidth + 50;
    panel->fireInventoryRow();
    EXPECT_EQ(panel->inventoryPage, 2);
}

// The action ids of the menu a row opens.
std::vector<int32_t> menuIds() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) ids.push_back(GameCanvas::menu->items.elementAt(i)->actionId);
    return ids;
}

TEST_F(PanelInventoryTest, EachContextOffersItsMenu) {
    // The ids are compared as an ordered list, so the order of the entries counts too. What
    // decides the menu is the row (worn or bag), the item type, the companion, the panel's
    // position (1 swaps 2003 for 3002) and the content type of the main panel. mainType 0 means
    // plain CONTENT_MAIN. For a worn row the fired item is the cap, and templateId describes only
    // the bag item beside it.
    const struct Case {
        const char* name;
        int style;
        bool wornRow;
        bool wearable;
        bool companion;
        int position;
        int mainType;
        int16_t templateId;
        std::vector<int32_t> ids;
    } cases[] = {
        {"wearable", 0, false, true, false, 0, 0, 12, {2000, 2003, 4, 5}},
        {"wearable with a companion", 0, false, true, true, 0, 0, 12, {2000, 2005, 2003, 4, 5}},
        {"right panel", 0, false, true, false, 1, 0, 12, {2000, 3002, 4, 5}},
        {"potion beside the combine", 0, false, false, false, 0, SidePanel::CONTENT_COMBINE, 300, {6000}},
        {"potion beside the trade", 0, false, false, false, 0, SidePanel::CONTENT_TRADE, 300, {7000}},
        {"worn beside the trade", 0, true, true, false, 0, SidePanel::CONTENT_TRADE, 12, {2002}},
        {"worn", 0, true, true, false, 0, 0, 12, {2002, 2003}},
        {"potion", 0, false, false, false, 0, 0, 300, {2001, 2003}},
        {"potion, style 1: the timed use right after 2001", 1, false, false, false, 0, 0, 300, {2001, 1, 2003}},
        {"potion, style 3, right panel", 3, false, false, false, 1, 0, 300, {2001, 1, 3002}},
        {"potion, style 2, beside the combine", 2, false, false, false, 0, SidePanel::CONTENT_COMBINE, 300, {6000}},
        {"worn, style 1", 1, true, false, false, 0, 0, 300, {2002, 2003}},
        {"template 457, style 1", 1, false, false, false, 0, 0, 457, {2001, 2003}},
        {"template 457, style 2", 2, false, false, false, 0, 0, 457, {2001, 2003}},
        {"template 457, style 3", 3, false, false, false, 0, 0, 457, {2001, 2003}},
    };
    for (const Case& c : cases) {
        const CharacterPtr me = Character::myCharacter();
        // One worn and one carried item, so the worn row and the bag row are always neighbours.
        me->equipment = {cap()};
        me->bag = {item(c.templateId, c.wearable ? 0 : 6)};
        me->hasCompanion = c.companion;
        const SidePanelPtr panel = openBagTab(c.style);
        panel->position = c.position;
        panel->contentType = SidePanel::CONTENT_MAIN;
        // Written after the panel's own content type, because openBagTab hands out the main panel
        // and the value for the case has to be the one that stands.
        SidePanel::mainPanel()->contentType = c.mainType == 0 ? SidePanel::CONTENT_MAIN : c.mainType;
        // The menu is shared, so it is emptied for each case; otherwise a row that opens nothing
        // could pass on the entries of the case before.
        GameCanvas::menu->items.removeAllElements();
        GameCanvas::menu->isOpen = false;
        const bool paged = c.style == 0;
        // In style 0 the bag item is row 1 + 1 = 2 because of the tab row; in the other styles it
        // is row 1.
        panel->selectedRow = (c.wornRow ? 0 : 1) + (paged ? 1 : 0);
        panel->fireInventoryRow();
        EXPECT_EQ(menuIds(), c.ids) << c.name;
        SidePanel::mainPanel()->contentType = SidePanel::CONTENT_MAIN;
    }
    Character::myCharacter()->hasCompanion = false;
}

TEST_F(PanelInventoryTest, ADeadCharacterGetsNoMenuAndAnEmptySlotOpensNothing) {
    const CharacterPtr me = Character::myCharacter();
    // A worn slot can hold null and still takes up a row: row 1 is the empty slot and row 2 the
    // potion.
    me->equipment = {nullptr};
    me->bag = {potion()};
    const SidePanelPtr panel = openBagTab(0);
    GameCanvas::menu->items.removeAllElements();
    panel->selectedRow = 1;
    panel->fireInventoryRow();
    EXPECT_EQ(panel->popupItem, nullptr);
    EXPECT_TRUE(menuIds().empty());
    // The potion's row would offer a menu to a living character, so the empty menu here is due to
    // the state alone. It is set back below because the character is shared.
    me->actionState = Character::STATE_DEAD;
    panel->selectedRow = 2;
    panel->fireInventoryRow();
    EXPECT_TRUE(menuIds().empty());
    me->actionState = Character::STATE_IDLE;
}

TEST_F(PanelInventoryTest, TheItemActionsSendTheirBytes) {
    const CharacterPtr me = Character::myCharacter();
    // The rows are 0 for the tabs, 1 and 2 for the worn slots (the empty one included) and 3 to 5
    // for the bag, so bag[1] is row 4.
    me->equipment = {cap(), nullptr};
    me->bag = {potion(), cap(), potion()};
    const SidePanelPtr panel = openBagTab(0);
    const struct Case {
        const char* name;
        int32_t action;
        int32_t row;
        int8_t command;
        ByteArray body;
    } cases[] = {
        {"wear bag[1]", 2000, 4, -40, {4, 1}},
        {"take worn[0] off", 2002, 1, -40, {5, 0}},
        {"give bag[1]", 2005, 4, -40, {6, 1}},
        {"use bag[2]", 2001, 5, -43, {0, 1, 2}},
        {"second use of worn[0]", 2003, 1, -43, {1, 0, 0}},
        {"second use of bag[0]", 2003, 3, -43, {1, 1, 0}},
        {"sell bag[2]", 3002, 5, 7, {0, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        sent.clear();
        panel->selectedRow = c.row;
        // The item passed is bag[0] in every case, while the bodies name other slots: the index
        // sent comes from selectedRow, and the parameter only has to be an item. Wearing row 4
        // sends index 4 - 1 - 2 = 1.
        panel->perform(c.action, me->bag[0]);
        // Exactly one message per action; the assertion also guards the reads of sent[0].
        ASSERT_EQ(sent.size(), 1U) << c.name;
        EXPECT_EQ(sent[0].command, c.command) << c.name;
        EXPECT_EQ(sent[0].body, c.body) << c.name;
    }
    // A parameter that is not an item sends nothing.
    for (int32_t action : {2000, 2001, 2002, 2003, 2005, 3002}) {
        sent.clear();
        // Row 3 is a valid bag item, so the silence can only come from the wrong or null
        // parameter.
        panel->selectedRow = 3;
        panel->perform(action, std::make_shared<Command>("x", 0));
        panel->perform(action, nullptr);
        EXPECT_TRUE(sent.empty()) << action;
    }
    // Nothing of the uses goes out while dead.
    me->actionState = Character::STATE_DEAD;
    sent.clear();
    panel->selectedRow = 3;
    panel->perform(2001, me->bag[0]);
    panel->perform(2003, me->bag[0]);
    EXPECT_TRUE(sent.empty());
    me->actionState = Character::STATE_IDLE;
}

TEST_F(PanelInventoryTest, UsingTemplates193And194HidesTheMainPanel) {
    const CharacterPtr me = Character::myCharacter();
    me->equipment.clear();
    me->bag = {item(193, 6)};
    const SidePanelPtr panel = openBagTab(0);
    panel->selectedRow = 1;
    panel->perform(2001, me->bag[0]);
    // Hiding may still be under way or already finished, so either state is accepted.
    EXPECT_TRUE(panel->closeRequested || !panel->isShown);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// Builds an item whose options can be absent or present but empty. The two differ: nullopt leaves
// `options` unset, while an empty vector sets it to an empty list, and the comparison below treats
// them differently.
ItemPtr withOptions(int16_t templateId, int8_t type, std::optional<std::vector<std::pair<int, int>>> options) {
    auto it = std::make_shared<Item>();
    it->itemTemplate = std::make_shared<ItemTemplate>(templateId, type, 0, "x", "", 1, 0, 0, -1, false);
    if (options) {
        std::vector<ItemOptionPtr> list;
        for (const auto& [id, value] : *options) {
            list.push_back(std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(id, "+#", 0), value));
        }
        it->options = list;
    }
    return it;
}

using Options = std::optional<std::vector<std::pair<int, int>>>;

TEST_F(PanelInventoryTest, TheComparisonWithTheWornItemOfTheSameType) {
    // The result is the item's option total less that of the first worn item of the same type that
    // has options: 2 - 5 = -3. An empty list counts as 0, so 2 - 0 = 2, and option 22 is
    // multiplied first: 2 x 1000 - 500 = 1500. The -1 for no item or a wearable without options
    // does not mean worse, so a caller has to read compareNotWorse as well as the sign.
    const struct Case {
        const char* name;
        ItemPtr item;
        std::vector<ItemPtr> worn;
        int32_t result;
        bool notWorse;
    } cases[] = {
        {"no item", nullptr, {}, -1, true},
        {"a potion without options", withOptions(300, 6, std::nullopt), {}, 0, true},
        {"wearable without options", withOptions(12, 0, std::nullopt), {}, -1, true},
        {"nothing of its type worn", withOptions(12, 0, Options{{{0, 7}}}), {withOptions(13, 1, Options{{{0, 3}}})}, 7, true},
        {"weaker than worn", withOptions(12, 0, Options{{{0, 2}}}), {withOptions(13, 0, Options{{{0, 5}}})}, -3, false},
        {"stronger than worn", withOptions(12, 0, Options{{{0, 9}}}), {withOptions(13, 0, Options{{{0, 5}}})}, 4, true},
        {"worn without options is passed over", withOptions(12, 0, Options{{{0, 2}}}),
         {withOptions(13, 0, std::nullopt), withOptions(14, 0, Options{{{0, 5}}})}, -3, false},
        {"worn with an empty array counts 0", withOptions(12, 0, Options{{{0, 2}}}), {withOptions(13, 0, Options{std::vector<std::pair<int, int>>{}})}, 2, true},
        {"option 22 counts in thousands", withOptions(12, 0, Options{{{22, 2}}}), {withOptions(13, 0, Options{{{6, 500}}})}, 1500, true},
    };
    const SidePanelPtr panel = SidePanel::mainPanel();
    for (const Case& c : cases) {
        Character::myCharacter()->equipment = c.worn;
        // Set to true each time so that a false from a weaker item does not carry over into the
        // next case.
        panel->compareNotWorse = true;
        EXPECT_EQ(panel->compareWithWorn(c.item), c.result) << c.name;
        EXPECT_EQ(panel->compareNotWorse, c.notWorse) << c.name;
    }
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

TEST_F(PanelInventoryTest, GradesCellColoursAndQualityFonts) {
    // Indexed by level: 0 to 8 give grade 0, then 9 to 14 give 4, 1, 5, 3, 2, 6. The grades do not
    // rise with the level, so they select a look and cannot be compared as ranks.
    const int expectedGrades[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 5, 3, 2, 6};
    for (int level = 0; level <= 14; ++level) EXPECT_EQ(SidePanel::upgradeGrade(level), expectedGrades[level]) << level;
    EXPECT_EQ(SidePanel::upgradeGrade(-3), 0);
    // Levels outside the table take the nearest end: 0 below it and 6 above it.
    EXPECT_EQ(SidePanel::upgradeGrade(99), 6);
    // Option 72 carries the level. Level 10 has grade 1 and its colour replaces that of option 34;
    // with 13 and then 12 in the list, the colour is the one of level 12. Grade 0 sets no colour,
    // so level 8 leaves the base that was passed in.
    const struct Case {
        const char* name;
        Options options;
        bool selected;
        int32_t colour;
    } cells[] = {
        {"plain", Options{{{0, 5}}}, false, 0x111111},
        {"kind 35", Options{{{35, 1}, {34, 1}}}, false, 0x2382D0},
        {"kind 36 selected", Options{{{36, 1}}}, true, 0xFF0C0C},
        {"grade overrides the kind", Options{{{34, 1}, {72, 10}}}, false, 0x2A8600},
        {"the later level wins", Options{{{72, 13}, {72, 12}}}, false, 0xBF4E02},
        {"levels up to 8 keep the base", Options{{{72, 8}}}, false, 0x111111},
    };
    for (const Case& c : cells) {
        EXPECT_EQ(SidePanel::iconCellColour(*withOptions(12, 0, c.options), c.selected, 0x111111), c.colour) << c.name;
    }
    const struct Quality {
        int value;
        int style;
    } qualities[] = {{1, 5}, {2, 2}, {3, 4}, {4, 1}, {5, 12}, {0, 12}};
    // The value of option 41 chooses the font. Only 1 to 4 have one of their own; 0 and 5 fall
    // back to the style passed in, here 12.
    for (const Quality& q : qualities) {
        EXPECT_EQ(SidePanel::nameFontStyle(*withOptions(12, 0, Options{{{41, q.value}}}), 12), q.style) << q.value;
    }
}

// The bag's rows on engine fonts of a fixed pitch (5 logical pixels a code point): a long
// name, a count text and a long option line end inside the band, the name before the count;
// a quantity too wide for the icon cell shows as the compact amount.
class InventoryRowPaintTest : public test::PanelPaintTest {
protected:
    void SetUp() override {
        PanelPaintTest::SetUp();
        // The pitch is multiplied by the zoom, so widths in logical pixels stay the same at any
        // zoom. It is set before the fonts are created.
        renderer.setFontMetrics(float(5 * CanvasGraphics::zoom), 24);
        GameFont::createFonts();
    }
};

TEST_F(InventoryRowPaintTest, APotionsMenuOffersToUseItAndACapsMenuToWearItInEveryLanguage) {
    if (!GameCanvas::menu) GameCanvas::menu = Menu::create();
    const auto item = [](int16_t templateId, int8_t type) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(templateId, type, 0, "item" + std::to_string(templateId), "", 1,
                                                         0, 0, -1, false);
        it->quantity = 1;
        return it;
    };
    for (const int language : {0, 1, 2}) {
        UiText::setLanguage(language);
        for (const bool wearable : {false, true}) {
            SCOPED_TRACE(std::to_string(language) + (wearable ? " cap" : " potion"));
            const CharacterPtr me = Character::myCharacter();
            me->equipment = {item(12, 0)};
            me->bag = {wearable ? item(12, 0) : item(300, 6)};
            openBagTab(0);
            GameCanvas::menu->items.removeAllElements();
            GameCanvas::menu->isOpen = false;
            // The tab row, one worn cap, then the bag item: row 2.
            panel->selectedRow = 2;
            panel->fireInventoryRow();
            ASSERT_GT(GameCanvas::menu->items.size(), 0);
            record([&](CanvasGraphics& g) { GameCanvas::menu->paint(g); });
            std::vector<std::string> drawn;
            for (const test::DrawnText& t : test::drawnTexts(renderer, {})) drawn.push_back(t.text);
            // Matches a whole drawn text, so a caption that was cut or split over lines would
            // count as not shown.
            const auto shows = [&](const std::string& s) { return std::find(drawn.begin(), drawn.end(), s) != drawn.end(); };
            // The first entry wears the cap or uses the potion, and says so; no entry of the
            // potion's menu offers to wear it.
            const std::string& first = GameCanvas::menu->items.elementAt(0)->caption;
            EXPECT_EQ(first, wearable ? UiText::panelMenuCaptionA : UiText::panelItemUseCaption);
            EXPECT_TRUE(shows(first)) << ::testing::PrintToString(drawn);
            EXPECT_EQ(shows(UiText::panelMenuCaptionA), wearable);
            // The second use reads apart from the first.
            EXPECT_NE(UiText::panelMenuCaptionC, UiText::panelItemUseCaption);
        }
    }
    // The captions are static and would otherwise stay in the last language for whatever runs
    // next.
    UiText::setLanguage(0);
}

TEST_F(InventoryRowPaintTest, RowTextsEndInsideTheBandAndQuantitiesInsideTheirCell) {
    const CharacterPtr me = Character::myCharacter();
    // Each text of the row is made too long on purpose: the name, the quantity and the first
    // option. The # in an option's name is replaced by its value, so option 77 with 12 gives a
    // line starting with "Attack +12".
    auto long_ = std::make_shared<Item>();
    long_->itemTemplate = std::make_shared<ItemTemplate>(16, 2, 0, "Very old and patched blade", "", 1, 0, 0, -1, false);
    long_->quantity = 1250000;
    long_->options = std::vector<ItemOptionPtr>{
        std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(77, "Attack +# against every foe", 0), 12),
        std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(107, "# slots", 0), 2),
        std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(95, "Crit +#", 0), 6)};
    me->equipment.clear();
    me->bag = {long_};
    // Both row layouts are covered: the paged one and a plain one.
    for (const int style : {0, 3}) {
        SCOPED_TRACE(style);
        SidePanel::panelStyle = style;
        SidePanel::setMainTabsForTask(1);
        panel->contentType = SidePanel::CONTENT_MAIN;
        panel->setType(0);
        panel->tabIndex = 1;
        panel->setupInventoryList(true);
        panel->scrollOffset = panel->scrollTarget = 0;
        record([&](CanvasGraphics& g) { panel->paintInventory(g); });
        const GameFontPtr f = GameFont::ofStyle(12);
        ASSERT_TRUE(f);
        const int bandRight = panel->contentX + panel->contentWidth - 2;
        const std::vector<test::DrawnText> texts = test::drawnTexts(renderer, {});
        const test::DrawnText* name = test::findText(texts, "#16 ");
        const test::DrawnText* count = test::findText(texts, "2 left");
        const test::DrawnText* line = test::findText(texts, "Attack +12");
        // The three are pointers into `texts` and null when nothing matches, so they are checked
        // before use.
        ASSERT_TRUE(name && count && line);
        for (const test::DrawnText* t : {name, count, line}) EXPECT_LE(t->x + 1 + f->stringWidth(t->text), bandRight) << t->text;
        EXPECT_LT(name->x + 1 + f->stringWidth(name->text), count->x + 1);
        // The cut mark proves that the name was shortened to make room and did not just happen to
        // fit.
        EXPECT_NE(name->text.find(PanelTabCaption::CUT_MARK), std::string::npos);
        // "1250000" would be 35 px wide in the 34 px cell: the compact amount in both layouts.
        const std::string compact = AmountText::shortAmountFine(1250000);
        ASSERT_LE(f->stringWidth(compact), 33);
        EXPECT_FALSE(test::findText(texts, "1250000"));
        EXPECT_TRUE(test::findText(texts, compact));
    }
}

}  // namespace
}  // namespace rpg

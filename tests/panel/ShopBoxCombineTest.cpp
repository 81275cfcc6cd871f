/*
 * Drives the side panel's shop, box and combine contents and checks what the player would get:
 * menu entries, panel fields and outgoing messages. A test sets the screen size, fills the
 * character's lists directly or sends a server message through handle(), picks a tab and row,
 * fires the row and reads the result. Performing a menu entry then lets lastBody() check the bytes
 * sent. The main panel, the second panel, the menu, the panel style and the tick count are shared
 * statics, so leftovers have to be cleared before a check relies on them. The combine animation is
 * stepped by hand, one tick count and one update at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/MapEffect.h"
#include "model/Character.h"
#include "model/EntityTestSupport.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/TemplateTableById.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

// The ids are above 255, so a sent id needs both of its bytes. For example 312 is 0x0138 and
// travels as 1, 56.
constexpr int16_t HERB = 310;   // type 14, the second icon of a kind-0 combine
constexpr int16_t POTION = 311; // type 6
constexpr int16_t CAP = 312;    // type 0, wearable
// Each icon is its template id plus 100, so a check that expects an icon cannot pass on an id.
constexpr int16_t HERB_ICON = 410, POTION_ICON = 411, CAP_ICON = 412;

// The shop, the box and the combine on the recording renderer; the main panel is 176 wide,
// so screens of 352 and less have no room for a second panel.
class ShopBoxCombineTest : public test::EntityTest {
protected:
    // The base set-up runs first, then the statics these tests depend on get known values. An
    // existing menu is kept with whatever entries it holds, which is why tests call clearMenu()
    // before they compare whole menus.
    void SetUp() override {
        EntityTest::SetUp();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        SidePanel::panelStyle = 0;
        GameCanvas::isTouch = true;
        if (!GameCanvas::menu) GameCanvas::menu = Menu::create();
        TemplateTableById::add(std::make_shared<ItemTemplate>(HERB, 14, 0, "Herb", "", 1, 0, HERB_ICON, -1, false));
        TemplateTableById::add(std::make_shared<ItemTemplate>(POTION, 6, 0, "Potion", "", 1, 0, POTION_ICON, -1, false));
        TemplateTableById::add(std::make_shared<ItemTemplate>(CAP, 0, 0, "Cap", "", 1, 40, CAP_ICON, -1, false));
        // This is the shared character, so items of an earlier test would otherwise show up as
        // extra rows. The shop's itemPages are not emptied here; a shop test fills them itself or
        // through the shop message.
        own = Character::myCharacter();
        own->equipment.clear();
        own->bag.clear();
        own->box.clear();
    }

    static void handle(int command, const Body& body) { MessageHandler::getInstance()->onMessage(received(command, body)); }

    // The template must already be in the table, which SetUp() sees to. Each call makes a new
    // object, so comparing pointers tells two potions apart. bagIndex is not set here; the combine
    // tests, which send it, set it themselves.
    static ItemPtr item(int16_t templateId, int32_t quantity = 1) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = TemplateTableById::get(templateId);
        it->quantity = quantity;
        return it;
    }

    // The ids come back in menu order, so a comparison checks the order of the entries as well as
    // their presence.
    static std::vector<int32_t> menuActions() {
        std::vector<int32_t> out;
        const auto& items = GameCanvas::menu->items;
        for (int32_t i = 0; i < items.size(); ++i) out.push_back(items.elementAt(i)->actionId);
        return out;
    }
    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        const auto& items = GameCanvas::menu->items;
        for (int32_t i = 0; i < items.size(); ++i) out.push_back(items.elementAt(i)->caption);
        return out;
    }
    // Closing the menu matters as much as emptying it: a later check that isOpen is false would
    // otherwise see the state left by an earlier row.
    static void clearMenu() {
        GameCanvas::menu->items.removeAllElements();
        GameCanvas::menu->isOpen = false;
    }

    // A shop of one tab (or `tabs`) holding the entry, opened on a wide screen so that no
    // tab is the bag's.
    SidePanelPtr openShopWith(int kind, const ItemPtr& entry, int tabs = 1, int tab = 0) {
        useScreen(480, 320);
        // Old pages are dropped and only the chosen page gets the entry. The index is not checked,
        // so tab must be below tabs.
        own->itemPages.assign(size_t(tabs), {});
        own->itemPages[size_t(tab)] = {entry};
        const SidePanelPtr panel = SidePanel::mainPanel();
        // No shop message names the tabs here, so the name table is filled by hand with as many
        // names as there are pages.
        panel->tabNameTable[SidePanel::CONTENT_SHOP] = SidePanel::TabSet(size_t(tabs), SidePanel::TabName{std::string("T"), OptText()});
        SidePanel::secondPanel = SidePanel::create();
        panel->openShop(kind);
        // Tab and row are set after openShop(), so that opening cannot overwrite them, and the
        // menu is cleared last, so that it then holds only what the fired row adds.
        panel->tabIndex = tab;
        panel->selectedRow = 0;
        clearMenu();
        return panel;
    }

    // Something must have been sent before, since back() on an empty list is undefined. The bytes
    // are copied into a plain vector so they can be compared with a braced list.
    std::vector<uint8_t> lastBody() const {
        const ByteArray& b = sent.back().body;
        return std::vector<uint8_t>(b.begin(), b.end());
    }

    CharacterPtr own;
};

// The assist's order entry of a goods row.
constexpr int32_t AUTO_TRADE_ACTION = 3;
constexpr const char* AUTO_TRADE_CAPTION = "Auto trade";

// Prices are set as a shop entry carries them. In the tables below a price of 0 or -1 gives no
// purchase in that currency, except that a kind-0 entry with both at 0 is free.
ItemPtr priced(int16_t id, int32_t first, int32_t second, int64_t special = 0) {
    auto it = std::make_shared<Item>();
    it->itemTemplate = TemplateTableById::get(id);
    it->price0 = first;
    it->price1 = second;
    it->specialPrice = special;
    return it;
}

TEST_F(ShopBoxCombineTest, ShopRowMenusFollowTheKindAndThePrices) {
    const std::string gold = UiText::shopFirstCurrencyName, gems = UiText::shopSecondCurrencyName;
    const std::string buy = UiText::shopBuyCaption;
    // The kind picks the family of action ids and the prices decide which of them appear. Prices 0
    // and 1500 in kind 0 leave only 3001, while 0 and 0 leave 3000 with the take caption. Kind 4
    // has three fixed choices whose captions show no price. Amounts are shortened in captions:
    // 1500 stays as it is, 15000 becomes 15k and 2500000 becomes 2.5M.
    const struct Case {
        const char* name;
        int kind;
        int32_t first, second;
        int64_t special;
        std::vector<int32_t> actions;
        std::vector<std::string> captions;
    } cases[] = {
        {"kind 0, both prices", 0, 100, 20, 0, {3000, 3001}, {buy + " 100 " + gold, buy + " 20 " + gems}},
        {"kind 0, second price only", 0, 0, 1500, 0, {3001}, {buy + " 1500 " + gems}},
        {"kind 0, first price only", 0, 15000, -1, 0, {3000}, {buy + " 15k " + gold}},
        {"free entry", 0, 0, 0, 0, {3000}, {buy + ": " + UiText::shopTakeCaption}},
        {"special price", 1, 0, 0, 2500000, {3004}, {buy + " 2.5M " + gold}},
        {"kind 8", 8, 7, 9, 0, {30001, 30002}, {buy + " 7 " + gold, buy + " 9 " + gems}},
        {"kind 8, first only", 8, 7, 0, 0, {30001}, {buy + " 7 " + gold}},
        {"kind 2, no first price", 2, -1, 30, 0, {10017}, {buy + " 30 " + gems}},
        {"kind 2, both", 2, 10, 30, 0, {10016, 10017}, {buy + " 10 " + gold, buy + " 30 " + gems}},
        {"kind 2, neither", 2, -1, -1, 0, {}, {}},
        {"kind 4", 4, 5, 5, 0, {30001, 30002, 30003},
         {UiText::panelActionCaption30001, UiText::shopBuySecondCaption, UiText::shopBuyThirdCaption}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SidePanelPtr panel = openShopWith(c.kind, priced(CAP, c.first, c.second, c.special));
        panel->fireShopRow();
        // Every chosen row of the shop ends with the assist's one-order buy.
        std::vector<int32_t> actions = c.actions;
        std::vector<std::string> captions = c.captions;
        // The assist's entry does not depend on a purchase being possible: for kind 2 with both
        // prices at -1 it is the whole menu.
        actions.push_back(AUTO_TRADE_ACTION);
        captions.push_back(AUTO_TRADE_CAPTION);
        EXPECT_EQ(menuActions(), actions);
        EXPECT_EQ(menuCaptions(), captions);
        // This compares pointers: the popup must hold the very entry of the page, not an equal
        // one.
        EXPECT_EQ(panel->popupItem, own->itemPages[0][0]);
    }
}

TEST_F(ShopBoxCombineTest, ShopRowsPaidWithItemsAndEmptyRows) {
    ItemPtr paid = priced(CAP, 0, 0);
    // Both prices are 0, which would mean a free entry in kind 0. Here the item payment decides,
    // giving action 3005 and the count 12000 shown as 12k.
    paid->paysWithItem = true;
    paid->itemPriceIcon = POTION_ICON;
    paid->itemPriceCount = 12000;
    SidePanelPtr panel = openShopWith(3, paid);
    panel->fireShopRow();
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{3005, AUTO_TRADE_ACTION}));
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{UiText::shopExchangeCaption + " 12k", AUTO_TRADE_CAPTION}));
    // Without a count there is nothing to pay with: no purchase, only the assist's order.
    paid->itemPriceCount = 0;
    panel = openShopWith(3, paid);
    panel->fireShopRow();
    EXPECT_EQ(menuActions(), std::vector<int32_t>{AUTO_TRADE_ACTION});
    // A null slot or a row past the list opens nothing and clears the popup.
    panel = openShopWith(0, nullptr);
    panel->fireShopRow();
    EXPECT_FALSE(panel->popupItem);
    EXPECT_FALSE(GameCanvas::menu->isOpen);
    panel = openShopWith(0, priced(CAP, 5, 0));
    // The page holds one entry, so row 0 is its only valid row.
    panel->selectedRow = 7;
    panel->fireShopRow();
    EXPECT_FALSE(panel->popupItem);
}

TEST_F(ShopBoxCombineTest, KindTwoSaleTabOffersBySaleKind) {
    // On this tab the sale kind replaces the choice by price: the entry has a first price of 10,
    // yet 10016 is not offered. Option 87 turns 10012 into 10013 for sale kind 0, and sale kind 3
    // leaves nothing but the assist's order.
    const struct Case {
        int8_t saleKind;
        bool option87;
        std::vector<int32_t> actions;
    } cases[] = {
        {0, false, {10012, AUTO_TRADE_ACTION}},
        {0, true, {10013, AUTO_TRADE_ACTION}},
        {1, false, {10014, 10018, AUTO_TRADE_ACTION}},
        {2, false, {10015, AUTO_TRADE_ACTION}},
        {3, false, {AUTO_TRADE_ACTION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.saleKind));
        ItemPtr own_entry = priced(CAP, 10, -1);
        own_entry->saleKind = c.saleKind;
        if (c.option87) own_entry->options = std::vector<ItemOptionPtr>{std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(87, "kind", 0), 1)};
        // The fifth tab of a kind-2 shop on a narrow screen.
        useScreen(320, 300);
        own->itemPages.assign(5, {});
        own->itemPages[4] = {own_entry};
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->tabNameTable[SidePanel::CONTENT_SHOP] = SidePanel::TabSet(5, SidePanel::TabName{std::string("T"), OptText()});
        SidePanel::secondPanel.reset();
        panel->openShop(2);
        panel->tabIndex = 4;
        panel->selectedRow = 0;
        clearMenu();
        panel->fireShopRow();
        EXPECT_EQ(menuActions(), c.actions);
        // The same entry at the right edge of a wide screen (type 17) has no assist order.
        useScreen(480, 300);
        SidePanel::secondPanel = SidePanel::create();
        // The side panel shows the same fifth page that was filled for the narrow screen, so both
        // halves of the loop fire the same entry.
        SidePanel::secondPanel->openShopSecondPanel();
        SidePanel::secondPanel->selectedRow = 0;
        clearMenu();
        SidePanel::secondPanel->fireShopRow();
        std::vector<int32_t> side = c.actions;
        // The assist's order is the last id in each case, so dropping the last element leaves the
        // side panel's menu. For sale kind 3 that is an empty one.
        side.pop_back();
        EXPECT_EQ(menuActions(), side);
        // The second panel is static; left in place, it would still be there when the next case
        // goes back to the narrow screen.
        SidePanel::secondPanel.reset();
    }
}

TEST_F(ShopBoxCombineTest, FixedChoiceSendsTheRowNotTheItem) {
    useScreen(480, 320);
    // The potion stands in row 4 among caps, so the row number and the template id cannot be
    // mistaken for each other in the sent body.
    own->itemPages = {{priced(CAP, 1, 1), priced(CAP, 1, 1), priced(CAP, 1, 1), priced(CAP, 1, 1), priced(POTION, 1, 1)}};
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->tabNameTable[SidePanel::CONTENT_SHOP] = {SidePanel::TabName{std::string("T"), OptText()}};
    SidePanel::secondPanel = SidePanel::create();
    panel->openShop(4);
    panel->selectedRow = 4;
    panel->fireShopRow();
    ASSERT_EQ(menuActions().size(), 4u) << "three row choices and the assist's order";
    GameCanvas::menu->items.elementAt(0)->performAction();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().command, 6);
    // The last two bytes are the row as a 16-bit value, 0 and 4. The potion's id 311 would have
    // been 1 and 55.
    EXPECT_EQ(lastBody(), (std::vector<uint8_t>{0, 0, 4}));
    // The priced purchases send the template id, never a count.
    own->itemPages = {{priced(CAP, 100, 20)}};
    panel->openShop(0);
    panel->selectedRow = 0;
    clearMenu();
    panel->fireShopRow();
    GameCanvas::menu->items.elementAt(0)->performAction();
    // The leading byte tells the currency: 0 for entry 3000, and 1 for entry 3001 performed next.
    // The id 312 follows as 1, 56. The second check relies on the menu keeping its entries after
    // the first one ran.
    EXPECT_EQ(lastBody(), (std::vector<uint8_t>{0, uint8_t(CAP >> 8), uint8_t(CAP & 0xFF)}));
    GameCanvas::menu->items.elementAt(1)->performAction();
    EXPECT_EQ(lastBody(), (std::vector<uint8_t>{1, uint8_t(CAP >> 8), uint8_t(CAP & 0xFF)}));
}

// The writes must follow the order in which the handler reads them: kind, tab count, then per tab
// a name, an entry count and the entries. An entry starts with its id and two 32-bit prices. The
// potion's goes on with four more 16-bit values, and the 7 among them is the body part its preview
// puts on.
Body kindZeroShop() {
    Body body;
    body.byte(0).byte(1).utf("Goods").byte(2);
    body.i16(CAP).i32(100).i32(0).byte(0).byte(0).byte(0);
    body.i16(POTION).i32(20).i32(0).byte(0).byte(1).byte(1).i16(-1).i16(7).i16(-1).i16(-1);
    return body;
}

TEST_F(ShopBoxCombineTest, NarrowShopSellsFromItsBagTabInPages) {
    useScreen(320, 300);
    // Twenty-five bag items and five worn ones make 30 rows. At 20 to a page that is two pages,
    // and the first shows 20 items plus the page row, hence 21.
    for (int i = 0; i < 25; ++i) own->bag.push_back(item(POTION, 2));
    for (int i = 0; i < 5; ++i) own->equipment.push_back(item(CAP));
    handle(-44, kindZeroShop());
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_FALSE(SidePanel::secondPanel);
    ASSERT_EQ(panel->tabCount(), 2);
    panel->tabIndex = 1;
    // Changing tabIndex alone does not lay out the new tab; the row and page counts come from this
    // call.
    panel->setupShopList();
    EXPECT_TRUE(panel->onShopBagTab());
    EXPECT_EQ(panel->inventoryPageCount, 2);
    EXPECT_EQ(panel->rowCount, 21);
    // Row 6 is the bag's first potion (five worn rows after the page row).
    panel->selectedRow = 6;
    panel->fireShopRow();
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{SidePanel::ACTION_SELL, AUTO_TRADE_ACTION}));
    EXPECT_EQ(panel->popupItem, own->bag[0]);
    GameCanvas::menu->items.elementAt(0)->performAction();
    EXPECT_EQ(sent.back().command, 7);
    EXPECT_EQ(lastBody(), (std::vector<uint8_t>{0, 1, 0, 0}));
}

TEST_F(ShopBoxCombineTest, WideShopShowsTheInventoryInTheSecondPanelAndPreviewsTheLook) {
    useScreen(480, 320);
    own->bag.push_back(item(POTION));
    // These are set before the shop opens, because they are the look that must come back when it
    // is hidden.
    own->headPart = 1;
    own->bodyPart = 2;
    handle(-44, kindZeroShop());
    const SidePanelPtr panel = SidePanel::mainPanel();
    ASSERT_TRUE(SidePanel::secondPanel);
    EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_BAG);
    EXPECT_EQ(panel->tabCount(), 1);
    EXPECT_FALSE(panel->onShopBagTab());
    // The potion's preview puts body part 7 on; hiding the shop puts the look back.
    panel->selectedRow = 1;
    // The shop tab of this kind-0 shop has no page row, so row 1 is the second entry. Its head
    // part is -1, which leaves the head at 1.
    panel->fireShopRow();
    EXPECT_EQ(own->bodyPart, 7);
    EXPECT_EQ(own->headPart, 1);
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{3000, AUTO_TRADE_ACTION}));
    panel->openGuardTicks = 0;
    panel->hide();
    EXPECT_EQ(own->bodyPart, 2);
}

TEST_F(ShopBoxCombineTest, KindTwoCaptionsKeepFourOrFiveTabs) {
    for (const int width : {480, 320}) {
        SCOPED_TRACE(width);
        useScreen(width, 300);
        SidePanel::secondPanel.reset();
        Body body;
        body.byte(2).byte(6);
        // Six tabs are sent, each with no entries. A wide screen keeps four and gives the fifth to
        // the side panel, a narrow one keeps five, and the sixth is counted in neither.
        for (int t = 0; t < 6; ++t) body.utf("Tab").byte(3).byte(0);
        handle(-44, body);
        const SidePanelPtr panel = SidePanel::mainPanel();
        EXPECT_EQ(panel->tabCount(), width == 480 ? 4 : 5);
        EXPECT_EQ(bool(SidePanel::secondPanel), width == 480);
        if (width == 480) {
            EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_SHOP_SIDE);
        }
    }
}

TEST_F(ShopBoxCombineTest, ShopPaintStopsAfterTheFirstRowUntilThePagedIconIsSet) {
    const SidePanelPtr panel = openShopWith(0, priced(CAP, 100, 0));
    own->itemPages[0].push_back(priced(POTION, 20, 0));
    // The second entry was added after the shop was opened, so the row count is raised by hand to
    // have both painted.
    panel->rowCount = 2;
    SidePanel::pagedPriceIconFirst = -1;
    // The rows' bands and cells are what this renderer records of them.
    const auto painted = [&] {
        // Clearing the record first makes the returned size the number of draws of this frame
        // alone.
        renderer.clear();
        panel->paintShop(*g);
        return renderer.draws().size();
    };
    // Frames end after the first row while the icon is unset: the missing image is asked
    // for, and the store's placeholder counts, so it is set on the next frame.
    const size_t oneRow = painted();
    EXPECT_EQ(SidePanel::pagedPriceIconFirst, -1);
    // This second frame sets the icon but still stops after one row; the third paints both rows
    // and records twice as much. Each call to painted() moves the state on, so these checks cannot
    // be reordered.
    EXPECT_EQ(painted(), oneRow);
    EXPECT_EQ(SidePanel::pagedPriceIconFirst, SidePanel::PAGED_ICON_OTHER);
    EXPECT_EQ(painted(), 2 * oneRow);
}

TEST_F(ShopBoxCombineTest, ShopIndexesFromTheServerAreCheckedReads) {
    // Three tabs named, one sent, no page counts at all.
    const SidePanelPtr panel = openShopWith(2, priced(CAP, 1, 1), 3);
    own->itemPages.resize(1);
    panel->pageCounts.clear();
    panel->currentPages.clear();
    panel->tabIndex = 2;
    panel->selectedRow = 3;
    panel->setupShopList();
    EXPECT_EQ(panel->rowCount, 0);
    // The paint calls have no expectation of their own: they pass by reading past the missing
    // page, the cleared page lists and a row of -1 without failing.
    panel->paintShop(*g);
    panel->paintShopHeader(*g);
    panel->selectedRow = -1;
    panel->paintShopHeader(*g);
    panel->selectedRow = 0;
    panel->fireShopRow();
    EXPECT_FALSE(panel->popupItem);
}

// ---- the box ----

TEST_F(ShopBoxCombineTest, BoxPagesAndScrollBounds) {
    // Pages are the slots divided by 20, rounded up, and rows are the slots on the page plus the
    // page row. With 50 slots, page 2 holds the last 10, so 11 rows. At 24 a row that is 264, and
    // less the 204 visible at height 300 the bound is 60. An empty box has 0 pages but still lays
    // out 21 rows.
    const struct Case {
        int slots, page, height;
        int pages, rows, maxScroll;
    } cases[] = {
        {50, 2, 300, 3, 11, 11 * 24 - 204},
        {50, 2, 700, 3, 11, 9},
        {50, 0, 300, 3, 21, 21 * 24 - 204},
        // Forty slots on a tall screen: 21 rows of 24 fit, the bound is 9, not 0 or negative.
        {40, 0, 700, 2, 21, 9},
        {0, 0, 300, 0, 21, 21 * 24 - 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " page " + std::to_string(c.page));
        useScreen(320, c.height);
        // The slots are null on purpose of the count: pages and rows follow the size of the box,
        // not how many items lie in it.
        own->box.assign(size_t(c.slots), nullptr);
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->openBox();
        panel->inventoryPage = c.page;
        panel->setupBoxList();
        EXPECT_EQ(panel->inventoryPageCount, c.pages);
        EXPECT_EQ(panel->rowCount, c.rows);
        EXPECT_EQ(panel->maxScroll, c.maxScroll);
    }
}

TEST_F(ShopBoxCombineTest, BoxTabsAndTheSecondPanelByScreenWidth) {
    // 352 is exactly twice the panel width of 176 and still counts as narrow. There the bag
    // becomes the box's second tab instead of a panel of its own.
    for (const int width : {480, 352}) {
        SCOPED_TRACE(width);
        useScreen(width, 300);
        SidePanel::secondPanel.reset();
        handle(-35, Body().byte(1).byte(1));
        const SidePanelPtr panel = SidePanel::mainPanel();
        EXPECT_EQ(panel->contentType, SidePanel::CONTENT_BOX);
        EXPECT_EQ(panel->tabCount(), width == 480 ? 1 : 2);
        EXPECT_EQ(bool(SidePanel::secondPanel), width == 480);
        EXPECT_TRUE(panel->boxUseAllowed);
    }
}

TEST_F(ShopBoxCombineTest, BoxMenusPerLayout) {
    useScreen(352, 300);
    // On the inventory tab the worn cap comes before the bag. In layout 0 it is row 1, the bag's
    // cap row 2 and the potion row 3; in layouts 1 and 3, which have no page row, the worn cap is
    // row 0.
    own->equipment = {item(CAP)};
    own->bag = {item(CAP), item(POTION)};
    own->box = {item(POTION), item(CAP)};
    const struct Case {
        int style;
        bool allowed;
        int tab, row;
        std::vector<int32_t> actions;
    } cases[] = {
        // The paged layout: row 0 is the page row.
        {0, false, 0, 1, {1000}},
        {0, true, 0, 1, {1000, 2010, 2011}},
        {0, false, 1, 1, {1002}},
        {0, false, 1, 2, {1001, 2000}},
        {0, false, 1, 3, {1001, 2001}},
        {1, true, 0, 0, {1000, 2010, 2011}},
        {1, true, 0, 1, {1000, 2011}},
        {1, false, 0, 1, {1000}},
        {1, false, 1, 1, {1001, 2000, 2003}},
        {1, true, 1, 1, {1001, 2000}},
        {3, false, 1, 0, {1002, 2003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.style) + " tab " + std::to_string(c.tab) + " row " + std::to_string(c.row));
        SidePanel::panelStyle = c.style;
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->openBox();
        // Set after openBox() so that opening cannot change it. In the cases above it adds 2010
        // and 2011 to the box potion but only 2011 to the box cap, and in layout 1 it takes 2003
        // away from the bag's cap.
        panel->boxUseAllowed = c.allowed;
        panel->tabIndex = c.tab;
        // The inventory tab has its own row layout, so its list must be set up before a row of it
        // can be fired.
        if (c.tab == 1) panel->setupInventoryList(true);
        panel->selectedRow = c.row;
        clearMenu();
        panel->fireBoxRow();
        EXPECT_EQ(menuActions(), c.actions);
    }
}

TEST_F(ShopBoxCombineTest, BoxRowsSendTheirMovesAndAFittingListKeepsItsFloor) {
    useScreen(352, 700);
    own->box = {item(POTION, 3), nullptr};
    own->bag = {item(POTION)};
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openBox();
    panel->selectedRow = 1;
    panel->fireBoxRow();
    // All rows fit: the bound stays the setup's 9, never negative.
    EXPECT_EQ(panel->maxScroll, 9);
    panel->scrollTarget = panel->scrollOffset = 0;
    // A strong fling towards the top, followed by 60 updates, would carry the offset below 0 if it
    // were not held at the top.
    panel->flingVelocity = -1000;
    for (int i = 0; i < 60; ++i) panel->updateMotion();
    EXPECT_GE(panel->scrollOffset, 0);
    GameCanvas::menu->items.elementAt(0)->performAction();
    EXPECT_EQ(sent.back().command, -40);
    // Row 1 is slot 0, because the page row is subtracted before the slot is sent.
    EXPECT_EQ(lastBody(), (std::vector<uint8_t>{0, 0}));
    // An empty slot opens nothing.
    clearMenu();
    panel->selectedRow = 2;
    panel->fireBoxRow();
    EXPECT_FALSE(panel->popupItem);
    EXPECT_FALSE(GameCanvas::menu->isOpen);
}

// ---- the combine ----

struct SubCodeCase {
    int sub;
    std::vector<int> extra;
    // A result of -1 is checked and means no icon is left, whereas a first of -1 only means the
    // first icon is not compared. Sub-code 6 carries both: 90 is the first icon and 91 the result.
    int mode, kind, result, first;
};

TEST_F(ShopBoxCombineTest, CombineMessageSubCodes) {
    const SubCodeCase cases[] = {
        {2, {}, 0, 0, -1, -1},
        {3, {}, 1, 0, -1, -1},
        {4, {77}, 0, 1, 77, -1},
        {5, {78}, 0, 2, 78, -1},
        {6, {90, 91}, 0, 3, 91, 90},
        {7, {79}, 0, 4, 79, -1},
        // Sub-code 8 leaves no result image.
        {8, {}, 1, 4, -1, -1},
    };
    for (const SubCodeCase& c : cases) {
        SCOPED_TRACE(c.sub);
        const SidePanelPtr panel = SidePanel::mainPanel();
        // The main panel is shared by all cases, so these fields are reset; otherwise an icon left
        // by one sub-code could satisfy or spoil the check of the next.
        panel->animationMode = -1;
        panel->resultIcon = -1;
        panel->firstIcon = -1;
        panel->combineItems.removeAllElements();
        Body body;
        body.byte(c.sub);
        for (int v : c.extra) body.i16(v);
        // The message ends with an NPC template id and a point, written after the sub-code's own
        // values.
        body.i16(3).i16(100).i16(50);
        handle(-81, body);
        EXPECT_EQ(panel->animationMode, c.mode);
        EXPECT_EQ(panel->animationKind, c.kind);
        EXPECT_EQ(panel->resultIcon, c.result);
        if (c.first != -1) {
            EXPECT_EQ(panel->firstIcon, c.first);
        }
        // Input stays off while the animation runs; the timeline test below checks that it is on
        // again at the end.
        EXPECT_FALSE(panel->panelInputEnabled);
        // The point is a map position from which the camera is subtracted, so 100 and 50 come
        // through unchanged only with the camera at 0, 0.
        EXPECT_EQ(panel->animationX, 100);
        EXPECT_EQ(panel->animationY, 50);
    }
}

TEST_F(ShopBoxCombineTest, CombineMessageOpensListsAndPlacesTheCentre) {
    useScreen(320, 300);
    own->bag = {item(POTION, 4), item(HERB, 2)};
    own->bag[0]->bagIndex = 0;
    own->bag[1]->bagIndex = 1;
    handle(-81, Body().byte(0).utf("Put items in").utf("Combine here").i16(3).i16(0).i16(0));
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_COMBINE);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->tabCount(), 2);
    ASSERT_TRUE(panel->combineHelpLines);
    EXPECT_EQ(panel->animationMode, -1);
    // The herbs twice and the potions: listed as the server lists them.
    handle(-81, Body().byte(1).byte(3).byte(1).byte(0).byte(1).i16(3).i16(0).i16(0));
    ASSERT_EQ(panel->combineItems.size(), 3);
    EXPECT_EQ(panel->combineItems.elementAt(0), own->bag[1]);
    EXPECT_EQ(panel->combineItems.elementAt(2), own->bag[1]);
    EXPECT_TRUE(own->bag[0]->marked);
    EXPECT_EQ(panel->rowCount, 4);
    // An NPC on the map with that template takes the centre and becomes the animation's.
    GameScreen::cameraX = 10;
    GameScreen::cameraY = 20;
    // Ids 0 to 6 are registered, so that both 5, which gets an NPC on the map, and 6, which gets
    // none, have a template.
    for (int i = 0; i <= 6; ++i) Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(i, "N", 0, 0, 0));
    auto npc = std::make_shared<Npc>(0, 0, 140, 90, 5, 0);
    GameScreen::npcs.addElement(npc);
    panel->animationNpc = 2;
    // The NPC's own position wins over the sent 300, 300: 140 less the camera's 10 is 130, and 90
    // less 20 is 70. The mode stays -1, so this sub-code moves the centre without starting an
    // animation.
    handle(-81, Body().byte(9).i16(5).i16(300).i16(300));
    EXPECT_EQ(panel->animationNpc, 5);
    EXPECT_EQ(panel->animationX, 130);
    EXPECT_EQ(panel->animationY, 70);
    EXPECT_EQ(panel->animationMode, -1);
    // One not on the map: the given point, the NPC kept.
    handle(-81, Body().byte(12).i16(6).i16(300).i16(200));
    EXPECT_EQ(panel->animationNpc, 5);
    EXPECT_EQ(panel->animationX, 290);
    EXPECT_EQ(panel->animationY, 180);
}

TEST_F(ShopBoxCombineTest, CombineRowSendsTheBagIndicesInPlacingOrder) {
    useScreen(320, 300);
    own->bag = {item(POTION, 4), item(HERB, 2)};
    own->bag[0]->bagIndex = 0;
    own->bag[1]->bagIndex = 1;
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openCombine();
    panel->show();
    // Empty: firing does nothing.
    panel->selectedRow = 0;
    panel->fireCombineRow();
    EXPECT_TRUE(sent.empty());
    // The herb, at bag index 1, is placed first, so placing order and bag order differ.
    panel->perform(SidePanel::ACTION_COMBINE_ADD, own->bag[1]);
    panel->perform(SidePanel::ACTION_COMBINE_ADD, own->bag[0]);
    EXPECT_EQ(panel->rowCount, 3);
    // The three rows fit: the bound is 9.
    EXPECT_EQ(panel->maxScroll, 9);
    // The items take rows 0 and 1, so row 2 is the button.
    panel->selectedRow = 2;
    panel->fireCombineRow();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().command, -81);
    // After the leading 1 come the count 2 and the bag indices as placed, 1 and then 0.
    EXPECT_EQ(lastBody(), (std::vector<uint8_t>{1, 2, 1, 0}));
    EXPECT_EQ(panel->combineButtonState, -1);
    // Taking one out unmarks it and sets the list up again.
    panel->selectedRow = 0;
    panel->fireCombineRow();
    EXPECT_EQ(menuActions(), std::vector<int32_t>{6001});
    GameCanvas::menu->items.elementAt(0)->performAction();
    EXPECT_FALSE(own->bag[1]->marked);
    EXPECT_EQ(panel->combineItems.size(), 1);
    EXPECT_EQ(panel->rowCount, 2);
}

TEST_F(ShopBoxCombineTest, CombineListOfTwoHasAFloorOfNine) {
    useScreen(320, 400);
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openCombine();
    panel->combineItems.addElement(item(POTION));
    panel->combineItems.addElement(item(HERB));
    // Items put straight into the list do not lay it out, unlike those added through perform(), so
    // the setup is called here.
    panel->setupCombineList();
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->maxScroll, 9);
}

// Runs the animation one tick at a time from a tick count divisible by 20, recording the
// radius after each tick.
class CombineAnimationTest : public ShopBoxCombineTest {
protected:
    SidePanelPtr start(int mode, int kind, int width = 320) {
        useScreen(width, 300);
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->openCombine();
        panel->combineItems.addElement(item(POTION));
        panel->combineItems.addElement(item(HERB));
        panel->show();
        // Cleared after opening and showing, so a second panel found at the end was made by the
        // animation's end.
        SidePanel::secondPanel.reset();
        // The mode is not an argument of startCombineAnimation(); it has to be on the panel before
        // the start. The items must be in place too, as the icons are taken from them.
        panel->animationMode = mode;
        panel->animationX = 100;
        panel->animationY = 100;
        GameCanvas::tickCount = 1000;
        panel->startCombineAnimation(kind);
        return panel;
    }
    void tick(const SidePanelPtr& panel) {
        // The count goes up before the update, so the first update sees 1001 and test tick n is
        // tick count 1000 + n.
        ++GameCanvas::tickCount;
        panel->updateCombineAnimation();
    }
};

TEST_F(CombineAnimationTest, KindZeroTimelineTickByTick) {
    const SidePanelPtr panel = start(0, 0);
    EXPECT_EQ(panel->firstIcon, POTION_ICON);
    EXPECT_EQ(panel->secondIcon, HERB_ICON);
    EXPECT_EQ(panel->orbitCount, 5);
    // The spacing is the full circle shared out: 360 / 5 = 72 degrees.
    EXPECT_EQ(panel->orbitSpacing, 72);
    const int startAngle = panel->orbitBaseAngle;
    for (int t = 1; t <= 9; ++t) tick(panel);
    EXPECT_EQ(panel->orbitBaseAngle, startAngle);
    tick(panel);  // tick 10: it turns
    EXPECT_NE(panel->orbitBaseAngle, startAngle);
    for (int t = 11; t <= 29; ++t) tick(panel);
    EXPECT_EQ(panel->orbitRadius, 90);
    tick(panel);  // tick 30: it shrinks
    EXPECT_EQ(panel->orbitRadius, 85);
    // The radius loses 5 on each tick from 30 to 47, and 90 / 5 is 18 ticks.
    for (int t = 31; t <= 47; ++t) tick(panel);
    EXPECT_EQ(panel->orbitRadius, 0);  // 18 ticks of 5
    // The second cycle and the wait for a tick divisible by 20 follow; then the final phase.
    int t = 47;
    // The limit of 2000 turns an animation that does not reach its final phase into a failed check
    // instead of an endless loop.
    while (!panel->animationStarted && t < 2000) {
        tick(panel);
        ++t;
    }
    ASSERT_TRUE(panel->animationStarted);
    EXPECT_EQ(panel->orbitCycles, 0);
    EXPECT_EQ(panel->orbitRadius, 0);
    EXPECT_EQ(GameCanvas::tickCount % 20, 0);
    EXPECT_TRUE(panel->showIcons);
    int ended = 0;
    // The icons go on the first tick of the final phase and the mode returns to -1 on the 61st.
    // The limit of 70 leaves room for a late end to show up as a wrong number.
    for (int k = 1; k <= 70 && panel->animationMode != -1; ++k) {
        tick(panel);
        if (k == 1) {
            EXPECT_FALSE(panel->showIcons);
        }
        ended = k;
    }
    EXPECT_EQ(ended, 61);
    EXPECT_EQ(panel->animationMode, -1);
    EXPECT_TRUE(panel->panelInputEnabled);
    // A narrow screen opens no second panel at the end.
    EXPECT_FALSE(SidePanel::secondPanel);
}

TEST_F(CombineAnimationTest, ConvergeOnAWideScreenOpensTheInventory) {
    const SidePanelPtr panel = start(0, 1, 480);
    for (int t = 0; t < 2000 && panel->animationMode != -1; ++t) tick(panel);
    EXPECT_EQ(panel->animationMode, -1);
    ASSERT_TRUE(SidePanel::secondPanel);
    EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_BAG);
    EXPECT_TRUE(SidePanel::secondPanel->isShown);
}

TEST_F(CombineAnimationTest, SpinOutEndsOnATickDivisibleByTwenty) {
    const SidePanelPtr panel = start(1, 0);
    bool reached = false;
    for (int t = 0; t < 3000 && panel->animationMode != -1; ++t) {
        tick(panel);
        // The radius is watched during the run, because its value after the end need not show that
        // 300 was reached.
        if (panel->orbitRadius >= 300) reached = true;
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(panel->animationMode, -1);
    EXPECT_EQ(GameCanvas::tickCount % 20, 0);
}

TEST_F(CombineAnimationTest, KindThreeAddsFourSparksAndNoOrbit) {
    // The effect list is static, so sparks left by an earlier test would be counted as well.
    EffectList::effects.removeAllElements();
    const SidePanelPtr panel = start(0, 3);
    // This kind replaces the 100 that start() had set with the middle of the screen.
    EXPECT_EQ(panel->animationX, GameCanvas::halfWidth);
    EXPECT_EQ(panel->orbitCount, 1);
    // Taken before the first tick and compared at the end: the radius must not shrink in this
    // kind.
    const int radius = panel->orbitRadius;
    while (!panel->animationStarted && GameCanvas::tickCount < 3000) tick(panel);
    int sparks = 0;
    for (int32_t i = 0; i < EffectList::effects.size(); ++i) {
        if (EffectList::effects.elementAt(i)->id == 21) ++sparks;
    }
    EXPECT_EQ(sparks, 4);
    EXPECT_EQ(panel->orbitRadius, radius);
}

TEST_F(CombineAnimationTest, KindFourWithoutItemsAndItsClose) {
    useScreen(320, 300);
    const SidePanelPtr panel = SidePanel::mainPanel();
    // start() is not used here because it places two items, and this case needs an empty list.
    panel->openCombine();
    panel->show();
    panel->openGuardTicks = 0;
    panel->animationMode = 1;
    GameCanvas::tickCount = 1000;
    panel->startCombineAnimation(4);
    EXPECT_EQ(panel->orbitCount, 0);
    // With no items there is nothing to share the circle among, so the spacing must be 0 instead
    // of a division by zero, and painting right after must cope with an empty orbit.
    EXPECT_EQ(panel->orbitSpacing, 0);
    panel->paintCombineAnimation(*g);
    for (int t = 0; t < 3000 && panel->animationMode != -1; ++t) tick(panel);
    EXPECT_EQ(panel->animationMode, -1);
    EXPECT_TRUE(panel->closeRequested);
}

}  // namespace
}  // namespace rpg

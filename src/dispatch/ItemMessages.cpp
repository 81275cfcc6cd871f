/*
 * Decodes the worn, bag, box and shop item messages into the player's character and the side
 * panels. Owned lists share one path: readOwnedItem reads the head of a record, the caller stores
 * the item in its slot, and finishOwnedItem reads the options. Shops use readShopFields, whose
 * layout depends on the shop kind, and readExtraValues. A kind-2 shop must first arrive whole
 * through readShop, which sizes the pages and page counters that readShopTab later replaces one
 * tab at a time. Slots keep their index throughout, with null for an empty one.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "model/TemplateTableById.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

constexpr const char* SUB_CODE_TEXT = "item message sub-code ";
constexpr const char* COUNT_TEXT = "item count ";
constexpr const char* SHOP_ITEM_TEXT = "shop item ";
constexpr const char* SHOP_TAB_TEXT = "shop tab ";
// A tab name's two lines are written with this between them.
constexpr const char* TAB_LINE_SEPARATOR = "\n";
// The tab that stands for the bag when the shop and the bag share one panel.
constexpr const char* BAG_TAB_LINE_1 = "Your";
constexpr const char* BAG_TAB_LINE_2 = "bag";
// Holding an item of this template, or of the next one, is mirrored in a GameScreen flag that
// readBag keeps up.
constexpr int32_t TEMPLATE_ITEM_194 = 194;
constexpr int32_t TEMPLATE_ITEM_193 = 193;
// Bag items of this type have their quantities summed in GameScreen::bagType6Total.
constexpr int32_t TYPE_COUNTED = 6;
// Worn items of this type and the next supply the character's body and leg parts.
constexpr int32_t TYPE_BODY = 0;
constexpr int32_t TYPE_LEG = 1;
// A kind-2 shop keeps this many tab names for its list, on a wide and on a narrow screen.
constexpr size_t KIND2_TABS_WIDE = 4;
// One more than on a wide screen, where the bag has no tab in this list: four shop tabs and the
// bag make five names, and all five stay.
constexpr size_t KIND2_TABS_NARROW = 5;

// The template pointer can be null, which is why the shop log tests it before taking the name.
ItemPtr newItem(int16_t templateId) {
    auto item = std::make_shared<Item>();
    item->itemTemplate = TemplateTableById::get(templateId);
    return item;
}

// The reference is good only while the item still holds its template.
const ItemTemplate& templateOf(const Item& item) { return deref(item.itemTemplate); }

// The option list of an item record. After each stored option the shop rates the item
// against what is worn, when asked to.
void readOptions(Message& message, Item& item, const ItemPtr& held, bool rateEach) {
    // An unsigned byte, so 0 to 255. With 0 the item's options stay unset, and finishOwnedItem
    // relies on that to skip the rating.
    const int32_t count = message.getReader().readUnsignedByte();
    if (count == 0) return;
    std::vector<ItemOptionPtr> options(static_cast<size_t>(count));
    // The list is installed at full size before it is filled, so a rating made halfway sees the
    // options read so far and null for the rest. The loop writes to the item's copy; the local
    // vector only supplies the size.
    item.options = options;
    for (size_t i = 0; i < options.size(); ++i) {
        const int32_t id = message.readUByteOrInt();
        // Read before the test for -1, because an unused option still carries its parameter;
        // skipping it would shift all later reads. The slot of such an option stays null.
        const int32_t param = message.readUShortOrInt();
        if (id == -1) continue;
        (*item.options)[i] = ItemOption::fromId(id, param, GameScreen::getInstance()->itemOptionTemplates);
        // held must point to the same object as item, since the rating wants the shared pointer.
        if (rateEach) Item::updateCompareValue(held);
    }
}

// The record of the worn, bag and box lists: quantity, two texts, then the options.
ItemPtr readOwnedItem(Message& message) {
    MessageReader& reader = message.getReader();
    const int16_t templateId = reader.readShort();
    // An empty slot is the id -1 alone, with no further bytes, so the next record follows
    // directly.
    if (templateId == -1) return nullptr;
    ItemPtr item = newItem(templateId);
    item->quantity = reader.readInt();
    item->infoText = reader.readUTF();
    item->detailText = reader.readUTF();
    // Returns before the options are read. The caller stores the item first, so a body cut off
    // inside the options still leaves the item in its slot.
    return item;
}

// Rates once, after the whole option list is in, unlike the shop, which rates after each stored
// option.
void finishOwnedItem(Message& message, const ItemPtr& item, bool rate) {
    readOptions(message, *item, item, false);
    if (rate && item->options) Item::updateCompareValue(item);
}

// -37: the worn items.
void readWornItems(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    Log::info(SUB_CODE_TEXT + std::to_string(sub));
    if (sub != 0) return;
    const CharacterPtr own = Character::myCharacter();
    own->headPart = reader.readShort();
    // Runs before the loop, so parts taken from worn templates have the last word.
    own->setDefaultParts();
    const int32_t count = reader.readUnsignedByte();
    Log::info(COUNT_TEXT + std::to_string(count));
    // Drops the previous equipment at once; slots that arrive empty, or never arrive because the
    // body is cut short, stay null.
    own->equipment.assign(size_t(count), nullptr);
    for (size_t i = 0; i < size_t(count); ++i) {
        const ItemPtr item = readOwnedItem(message);
        if (!item) continue;
        own->equipment[i] = item;
        finishOwnedItem(message, item, false);
        const ItemTemplate& t = templateOf(*item);
        // With two worn items of the same type, the one in the later slot decides the part.
        if (t.itemType == TYPE_BODY) own->bodyPart = t.partId;
        if (t.itemType == TYPE_LEG) own->legPart = t.partId;
    }
}

// -36: the bag, whole or one slot's count.
void readBag(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    Log::info(SUB_CODE_TEXT + std::to_string(sub));
    GameScreen::ownsItem194 = false;
    GameScreen::ownsItem193 = false;
    const CharacterPtr own = Character::myCharacter();
    if (sub == 0) {
        const int32_t count = reader.readUnsignedByte();
        Log::info(COUNT_TEXT + std::to_string(count));
        own->bag.assign(size_t(count), nullptr);
        // The total restarts with the whole bag and is summed again below: stacks of 30 and 12
        // give 42.
        GameScreen::bagType6Total = 0;
        for (size_t i = 0; i < size_t(count); ++i) {
            const ItemPtr item = readOwnedItem(message);
            if (!item) continue;
            own->bag[i] = item;
            // Other code finds items by this index, as the combine list does, so it must equal the
            // position in the bag.
            item->bagIndex = int32_t(i);
            finishOwnedItem(message, item, true);
            const ItemTemplate& t = templateOf(*item);
            if (t.itemType == TYPE_COUNTED) GameScreen::bagType6Total += item->quantity;
            if (t.templateId == TEMPLATE_ITEM_194) {
                GameScreen::ownsItem194 = item->quantity >= 1;
            } else if (t.templateId == TEMPLATE_ITEM_193 && !GameScreen::ownsItem194) {
                GameScreen::ownsItem193 = item->quantity >= 1;
            }
        }
    } else if (sub == 2) {
        const int8_t slot = reader.readByte();
        const int32_t quantity = reader.readInt();
        // A reference to the bag's own entry, so the reset below empties the slot itself and not a
        // copy of the pointer.
        ItemPtr& entry = at(own->bag, slot);
        Item& item = deref(entry);
        const ItemTemplate& t = templateOf(item);
        // Kept for the difference below: a fall from 10 to 4 changes the type-6 total by 4 - 10 =
        // -6.
        const int32_t old = item.quantity;
        item.quantity = quantity;
        // Only a fall is counted: a rise comes with a whole bag that recounts.
        if (quantity < old && t.itemType == TYPE_COUNTED) GameScreen::bagType6Total += quantity - old;
        // Copied before the reset, which may destroy the item that t was reached through.
        const int32_t templateId = t.templateId;
        if (quantity == 0) entry.reset();
        if (templateId == TEMPLATE_ITEM_193) GameScreen::ownsItem193 = quantity >= 1;
        if (templateId == TEMPLATE_ITEM_194) GameScreen::ownsItem194 = quantity >= 1;
    }
}

// -35: the storage box: whole, opened, or one slot's count.
void readBox(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    Log::info(SUB_CODE_TEXT + std::to_string(sub));
    const CharacterPtr own = Character::myCharacter();
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (sub == 0) {
        const int32_t count = reader.readUnsignedByte();
        own->box.assign(size_t(count), nullptr);
        // Counts only filled slots: a box of 20 slots with 3 items gives 3.
        panel->boxUsedSlots = 0;
        for (size_t i = 0; i < size_t(count); ++i) {
            const ItemPtr item = readOwnedItem(message);
            if (!item) continue;
            own->box[i] = item;
            finishOwnedItem(message, item, false);
            panel->boxUsedSlots += 1;
        }
    } else if (sub == 1) {
        const bool flag = reader.readByte() == 1;
        panel->openBox();
        // Set after openBox, so nothing that call does can overwrite the server's flag, and before
        // show, so the panel appears with it.
        panel->boxUseAllowed = flag;
        panel->show();
    } else if (sub == 2) {
        const int8_t slot = reader.readByte();
        const int32_t quantity = reader.readInt();
        // Again the box's own entry, so a quantity of 0 leaves a null slot and the later slots
        // keep their positions.
        ItemPtr& entry = at(own->box, slot);
        deref(entry).quantity = quantity;
        if (quantity == 0) entry.reset();
    }
}

// A tab name: two lines, or one line and an empty one; any other split leaves both unset.
SidePanel::TabName tabNameOf(const std::string& text) {
    const std::vector<std::string> pieces = GameMath::split(text, TAB_LINE_SEPARATOR);
    if (pieces.size() == 2) return {pieces[0], pieces[1]};
    if (pieces.size() == 1) return {pieces[0], std::string()};
    return {};
}

// The reads follow the order of the fields in the message and must not be swapped. A kind without
// a case takes no bytes, so the options follow the template id directly.
void readShopFields(MessageReader& reader, Item& item, int32_t kind) {
    switch (kind) {
        case 0:
            item.price0 = reader.readInt();
            item.price1 = reader.readInt();
            break;
        case 1: item.specialPrice = reader.readLong(); break;
        case 2:
            item.shopEntryId = reader.readShort();
            item.price0 = reader.readInt();
            item.price1 = reader.readInt();
            item.saleKind = reader.readByte();
            item.quantity = reader.readInt();
            item.highlight = reader.readByte();
            break;
        case 3:
            item.paysWithItem = true;
            item.itemPriceIcon = reader.readShort();
            item.itemPriceCount = reader.readInt();
            break;
        case 4: item.shopText = reader.readUTF(); break;
        case 8:
            item.price0 = reader.readInt();
            item.price1 = reader.readInt();
            item.quantity = reader.readInt();
            break;
        default: break;
    }
}

void readExtraValues(MessageReader& reader, Item& item) {
    // A byte other than 1 means no preview parts follow, and the item keeps the ones it has.
    if (reader.readByte() != 1) return;
    // Read in separate statements because C++ does not fix the order in which function arguments
    // are evaluated; reads placed inside the call could swap the values.
    const int16_t a = reader.readShort();
    const int16_t b = reader.readShort();
    const int16_t c = reader.readShort();
    const int16_t d = reader.readShort();
    item.setPreviewParts(a, b, c, d);
}

// -44: the contents of a shop, with its tabs, and the panels that show it.
void readShop(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t kind = uint8_t(reader.readByte());
    const int32_t tabCount = reader.readUnsignedByte();
    const CharacterPtr own = Character::myCharacter();
    // Starts every tab with an empty page, so nothing of an earlier shop remains.
    own->itemPages.assign(size_t(tabCount), {});
    const SidePanelPtr panel = SidePanel::mainPanel();
    const bool wide = SidePanel::twoPanelsFit();
    // On a narrow screen the bag takes an extra last entry: 3 shop tabs give 4 names, with the bag
    // at index 3.
    panel->shopTabNames.assign(size_t(wide ? tabCount : tabCount + 1), {});
    // Only a kind-2 shop is paged. readShopTab indexes both lists by tab, so they need one entry
    // per tab before it runs.
    if (kind == 2) {
        panel->pageCounts.assign(size_t(tabCount), 0);
        panel->currentPages.assign(size_t(tabCount), 0);
    }
    // The loop below fills indexes 0 to tabCount - 1 only, so this last name survives it. The list
    // has at least one entry here even with no shop tabs, so back() is valid.
    if (!wide) panel->shopTabNames.back() = {std::string(BAG_TAB_LINE_1), std::string(BAG_TAB_LINE_2)};
    for (size_t t = 0; t < size_t(tabCount); ++t) {
        panel->shopTabNames[t] = tabNameOf(reader.readUTF());
        // This byte is in the message only for kind 2; reading it for another kind would take the
        // item count in its place.
        if (kind == 2) panel->pageCounts[t] = reader.readUnsignedByte();
        const int32_t itemCount = reader.readUnsignedByte();
        // The reference stays valid through the loop because itemPages is not resized there.
        std::vector<ItemPtr>& page = own->itemPages[t];
        page.assign(size_t(itemCount), nullptr);
        SidePanel::shopHeaderCaption = kind == 1 ? SidePanel::SHOP_CAPTION_KIND_1 : SidePanel::SHOP_CAPTION;
        for (size_t i = 0; i < size_t(itemCount); ++i) {
            const int16_t templateId = reader.readShort();
            if (templateId == -1) continue;
            const ItemPtr item = newItem(templateId);
            // Stored before its fields are read, so a cut body leaves the item on the page partly
            // filled.
            page[i] = item;
            Log::info(SHOP_ITEM_TEXT + std::to_string(t) + " " +
                      (item->itemTemplate ? item->itemTemplate->name : std::string()) + " " +
                      std::to_string(templateId));
            readShopFields(reader, *item, kind);
            // Passes true, so the item is rated against the worn one as its options come in.
            readOptions(message, *item, item, true);
            // This byte exists only in the whole-shop message; readShopTab goes straight from the
            // options to the preview parts.
            item->newMark = reader.readByte() != 0;
            readExtraValues(reader, *item);
        }
    }
    // With room for two panels, the second shows the bag beside an ordinary shop, while a kind-2
    // shop gets its own second panel.
    if (wide && kind != 2) {
        SidePanel::secondPanel = SidePanel::create();
        SidePanel::secondPanel->tabNameTable[SidePanel::CONTENT_BAG] = {SidePanel::TabName{std::string(), OptText()}};
        SidePanel::secondPanel->openInventoryPanel();
        SidePanel::secondPanel->show();
    } else if (wide && kind == 2) {
        SidePanel::secondPanel = SidePanel::create();
        SidePanel::secondPanel->openShopSecondPanel();
        SidePanel::secondPanel->show();
    }
    // A copy, so the cut below shortens only the displayed list: a wide kind-2 shop with 6 tabs
    // shows min(6, 4) = 4 names, while shopTabNames keeps all 6.
    std::vector<SidePanel::TabName> names = panel->shopTabNames;
    if (kind == 2) {
        // A shop with fewer tabs than the list keeps shows only the tabs it has.
        names.resize(std::min(names.size(), wide ? KIND2_TABS_WIDE : KIND2_TABS_NARROW));
    }
    // The names are in the table before openShop runs, so the panel opens with the new tabs.
    panel->tabNameTable[SidePanel::CONTENT_SHOP] = names;
    panel->openShop(kind);
    panel->show();
}

// -100: one tab of a kind-2 shop anew.
void readShopTab(Message& message) {
    MessageReader& reader = message.getReader();
    NoticeBox::hide();
    const int8_t tab = reader.readByte();
    const int8_t tabByte = reader.readByte();
    const int8_t tabValue = reader.readByte();
    Log::info(SHOP_TAB_TEXT + std::to_string(tab) + " " + std::to_string(tabByte) + " " + std::to_string(tabValue));
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The tab number comes from the message, so the three lists are indexed through at rather than
    // directly.
    at(panel->pageCounts, tab) = tabByte;
    at(panel->currentPages, tab) = tabValue;
    const CharacterPtr own = Character::myCharacter();
    std::vector<ItemPtr>& page = at(own->itemPages, tab);
    const int32_t count = reader.readUnsignedByte();
    // The old page is dropped whole; tabs other than this one are left alone.
    page.assign(size_t(count), nullptr);
    for (size_t i = 0; i < size_t(count); ++i) {
        const int16_t templateId = reader.readShort();
        if (templateId == -1) continue;
        Log::info(SHOP_ITEM_TEXT + std::to_string(templateId));
        const ItemPtr item = newItem(templateId);
        page[i] = item;
        // The kind is fixed at 2 because the message carries none.
        readShopFields(reader, *item, 2);
        SidePanel::shopHeaderCaption = SidePanel::SHOP_CAPTION;
        // Signed here, unlike in readOptions: -1 leaves the item without a list, 0 gives it an
        // empty one, and anything lower is refused before it could become a huge vector size.
        const int8_t optionCount = reader.readByte();
        if (optionCount < -1) throwFault(FaultKind::IndexOutOfRange, "negative option count");
        if (optionCount != -1) {
            std::vector<ItemOptionPtr> options(static_cast<size_t>(optionCount));
            item->options = options;
            for (size_t k = 0; k < options.size(); ++k) {
                // Ids and parameters have fixed widths in this message, one byte and two, and no
                // id marks an unused option.
                const int32_t id = reader.readUnsignedByte();
                const int32_t param = reader.readUnsignedShort();
                (*item->options)[k] = ItemOption::fromId(id, param, GameScreen::getInstance()->itemOptionTemplates);
                Item::updateCompareValue(item);
            }
        }
        readExtraValues(reader, *item);
    }
    // The second panel exists only once a shop or another caller has made it, so the pointer is
    // tested as well as the width.
    if (SidePanel::twoPanelsFit() && SidePanel::secondPanel) SidePanel::secondPanel->setupShopSecondPanelList();
    panel->setupShopList();
    // Offset and target are reset together, so the new list starts at the top with no leftover
    // scrolling.
    panel->scrollOffset = panel->scrollTarget = 0;
}

// 90: the detail options of one worn item, until the body ends.
void readWornItemOptions(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t slot = reader.readUnsignedByte();
    Item& item = deref(at(Character::myCharacter()->equipment, slot));
    item.detailNumber = reader.readInt();
    item.detailByte = reader.readByte();
    // A fresh list for each message, so options from an earlier one do not pile up.
    item.optionList = ObjectVector<ItemOptionPtr>();
    try {
        // The body has no option count: the loop leaves only through the fault a read raises.
        // Since an option is added after both its reads, a body cut between id and parameter loses
        // that one option and keeps those before it.
        while (true) {
            const int32_t id = message.readUByteOrInt();
            const int32_t param = message.readUShortOrInt();
            item.optionList->addElement(ItemOption::fromId(id, param, GameScreen::getInstance()->itemOptionTemplates));
        }
    } catch (const Fault& end) {
        // Only the end of the body ends the list; any other fault drops the message.
        if (end.kind() != FaultKind::EndOfBody) throw;
        Log::warning(std::string("worn item options end: ") + end.what());
    }
}

// Item and inventory messages.
const MessageRow rows[] = {
    {90, Stage::Main, &readWornItemOptions, "Option list of one worn item"},
    {-100, Stage::Pre, &readShopTab, "One shop tab anew (tab byte/value, items)"},
    {-44, Stage::Main, &readShop, "Shop contents: kind, tabs with names, shop entries by kind, panel opening (content types 1, 7, 17)"},
    {-37, Stage::Main, &readWornItems, "Worn equipment (sub-code 0): head part, worn items, body/leg parts from worn templates"},
    {-36, Stage::Main, &readBag, "Bag: whole bag (sub-code 0) or one slot count (sub-code 2); template-flag and type-6 total upkeep"},
    {-35, Stage::Main, &readBox, "Storage box: whole box (0), open box panel (1), one slot count (2)"},
};

}  // namespace

// The rows have static storage, so the span stays valid after the call, and its size follows the
// table when a row is added.
MessageRowSpan itemMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#pragma once

// Small drawing and lookup helpers shared by the item lists of the side panel (shop, box,
// combine): texts by font style, checked slot reads, the options of an item.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"

namespace rpg::panelitems {

// The plain rows of the item lists: the text band and the icon cell, selected or not.
inline constexpr int32_t BAND_SELECTED = 0xF9FF4A, BAND_OTHER = 0xE7DFD2;
inline constexpr int32_t CELL_SELECTED = 0x919600, CELL_OTHER = 0x987B55;
// A box or combine list that fits whole still scrolls this far.
inline constexpr int32_t FITTING_LIST_SCROLL = 9;
inline int32_t fittingMaxScroll(int32_t listHeight, int32_t contentHeight) {
    const int32_t bound = listHeight - contentHeight;
    return bound < 0 ? FITTING_LIST_SCROLL : bound;
}

// The item an action's parameter must be; anything else is logged with what the action was
// and the action sends nothing.
inline ItemPtr itemParam(const ObjectPtr& param, const char* action) {
    ItemPtr item = std::dynamic_pointer_cast<Item>(param);
    if (!item) Log::error(std::string("side panel: an item action without an item is dropped: ") + action);
    return item;
}

inline void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawString(g, s, x, y, align);
}

inline int32_t fontHeight(int32_t style) {
    const GameFontPtr f = GameFont::ofStyle(style);
    return f ? f->getHeight() : 0;
}

inline void smallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y) {
    SmallImageStore::drawSmallImage(g, id, x, y, CanvasGraphics::TRANS_NONE, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
}

inline void icon(CanvasGraphics& g, const Item& item, int32_t x, int32_t y) {
    if (item.itemTemplate) smallImage(g, item.itemTemplate->iconId, x, y);
}

inline void fillBox(CanvasGraphics& g, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius) {
    g.setColor(colour);
    if (radius > 0) {
        g.fillRoundRect(x, y, w, h, radius);
    } else {
        g.fillRect(x, y, w, h);
    }
}

// A slot of a server-sent list by a checked index: null outside the list.
inline ItemPtr slotOf(const std::vector<ItemPtr>& items, int32_t index) {
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : nullptr;
}

inline int32_t itemType(const Item& item) { return item.itemTemplate ? item.itemTemplate->itemType : -1; }

inline std::string templateName(const Item& item) { return item.itemTemplate ? item.itemTemplate->name : std::string(); }

// The options present (empty slots passed over).
inline std::vector<ItemOptionPtr> presentOptions(const Item& item) {
    std::vector<ItemOptionPtr> out;
    if (!item.options) return out;
    for (const ItemOptionPtr& o : *item.options) {
        if (o) out.push_back(o);
    }
    return out;
}

// The star options stay off the option lines.
inline bool onOptionLine(const ItemOption& o) {
    const int32_t id = o.templateId();
    return id != 102 && id != 107;
}

// Paler for an item weaker than what is worn (type 5 is never compared).
inline int32_t optionLineStyle(const Item& item) { return item.compareValue < 0 && itemType(item) != 5 ? 15 : 16; }

inline bool inView(int32_t y, int32_t scroll, int32_t contentY, int32_t contentHeight, int32_t rowHeight) {
    return y - scroll >= contentY - rowHeight && y - scroll <= contentY + contentHeight;
}

}  // namespace rpg::panelitems

#pragma once

#include <memory>
#include <string>

#include "assist/AssistTestSupport.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"

namespace rpg::test {

// The assist fixture with bag, box and map items made to order.
class ItemAutomationTest : public AssistTest {
protected:
    static ItemPtr item(int16_t templateId, int8_t type = 0, int32_t quantity = 1, int16_t icon = 0,
                        const std::string& name = "thing") {
        auto t = std::make_shared<ItemTemplate>();
        t->templateId = templateId;
        t->itemType = type;
        t->iconId = icon;
        t->name = name;
        auto i = std::make_shared<Item>();
        i->itemTemplate = t;
        i->quantity = quantity;
        return i;
    }
    static MapItemPtr mapItem(int32_t id, int16_t templateId, int32_t x, int32_t y, int32_t owner = -1) {
        auto m = std::make_shared<MapItem>(owner, id, templateId, x, y, 0);
        m->itemTemplate = std::make_shared<ItemTemplate>();
        m->itemTemplate->templateId = templateId;
        return m;
    }
    // The requests of one command sent since the last clear.
    size_t count(int8_t command) const { return sentWith(command).size(); }
};

}  // namespace rpg::test

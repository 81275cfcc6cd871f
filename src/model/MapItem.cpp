#include "model/MapItem.h"

#include "app/StaticReset.h"
#include "model/ItemTemplate.h"

namespace rpg {

ImagePtr MapItem::glowImage;

namespace {
StaticReset mapItemReset(StartupRank::Model, &MapItem::resetStatics);
}

void MapItem::resetStatics() { glowImage.reset(); }

MapItem::MapItem(int32_t id, const ItemTemplatePtr& itemTemplate_, int32_t atX, int32_t atY)
    : mapItemId(id), itemTemplate(itemTemplate_), x(atX), y(atY) {}

int32_t MapItem::templateId() const { return itemTemplate ? itemTemplate->templateId : -1; }

}  // namespace rpg

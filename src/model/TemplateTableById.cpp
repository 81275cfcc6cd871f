/*
 * Keeps item templates in one process-wide map that add fills, get reads and resetStatics empties.
 */
#include "model/TemplateTableById.h"

#include "core/Fault.h"
#include "core/StaticReset.h"
#include "model/ItemTemplate.h"

namespace rpg {

HashMap<int16_t, ItemTemplatePtr> TemplateTableById::templates;

namespace {
StaticReset templateTableReset(StartupRank::Network, &TemplateTableById::resetStatics);
}  // namespace

void TemplateTableById::add(const ItemTemplatePtr& itemTemplate) {
    // The key comes from the template itself, so a null one faults in deref before the map
    // changes.
    templates.put(deref(itemTemplate).templateId, itemTemplate);
}

ItemTemplatePtr TemplateTableById::get(int16_t id) { return templates.get(id); }

void TemplateTableById::resetStatics() { templates.clear(); }

}  // namespace rpg

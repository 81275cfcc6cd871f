#pragma once

#include <vector>

#include "app/Object.h"
#include "model/NpcTemplate.h"

namespace rpg {

// A non-player character on the map.
// TODO(map-entry): the NPC itself (its template, position, dialogue marks and paint).
class Npc : public Object {
public:
    // Template table: one record a template id, replaced whole by the template reader.
    static std::vector<NpcTemplatePtr> npcTemplates;
};

}  // namespace rpg

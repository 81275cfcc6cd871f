#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Object.h"

namespace rpg {

// What every NPC of one template shares: its name, the three body parts it is drawn from
// and its menu. The template readers fill the class-wide table of the Npc class, one record
// a template id.
class NpcTemplate : public Object {
public:
    NpcTemplate() = default;
    NpcTemplate(int32_t templateId, std::string name, int32_t head, int32_t body, int32_t leg,
                std::vector<std::vector<std::string>> menuTexts);

    // Its index in the table. A few ids have a look of their own; the vanishing of a
    // countdown NPC turns its template's id to the one drawn as nothing.
    int32_t templateId = 0;
    std::string name;
    // BodyPart ids.
    int32_t head = 0;
    int32_t body = 0;
    int32_t leg = 0;
    // The menu entries, each a list of texts.
    std::vector<std::vector<std::string>> menuTexts;
};

using NpcTemplatePtr = std::shared_ptr<NpcTemplate>;

}  // namespace rpg

#include "model/NpcTemplate.h"

#include <utility>

#include "app/StaticReset.h"
#include "model/Npc.h"

namespace rpg {

NpcTemplate::NpcTemplate(int32_t templateId, std::string name, int32_t head, int32_t body, int32_t leg,
                         std::vector<std::vector<std::string>> menuTexts)
    : templateId(templateId), name(std::move(name)), head(head), body(body), leg(leg),
      menuTexts(std::move(menuTexts)) {}

// The table is defined with its records: the template readers are the only writers.
std::vector<NpcTemplatePtr> Npc::npcTemplates;

namespace {
void resetNpcTemplates() { Npc::npcTemplates.clear(); }
const StaticReset registrar(StartupRank::Model, &resetNpcTemplates);
}  // namespace

}  // namespace rpg

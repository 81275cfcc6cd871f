#include "model/Npc.h"

namespace rpg {

Npc::Npc(int32_t index, int32_t state, int32_t atX, int32_t atY, int32_t templateId, int32_t portrait)
    : npcIndex(index), portraitId(portrait), templateIdValue(templateId) {
    actionState = state;
    x = atX;
    y = atY;
}

}  // namespace rpg

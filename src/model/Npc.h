#pragma once

#include <cstdint>

#include "model/Character.h"

namespace rpg {

// A non-player character standing on the map: a character with a template that gives its
// name, look and menu.
// TODO(map-entry): the NPC itself (its template, dialogue marks, update and paint); only
// what targeting reads is here.
class Npc : public Character {
public:
    Npc() = default;
    Npc(int32_t index, int32_t state, int32_t atX, int32_t atY, int32_t templateId, int32_t portrait);

    // The template's id.
    int32_t templateId() const { return templateIdValue; }

    int32_t npcIndex = 0;
    int32_t portraitId = 0;
    // When not 0, choosing the NPC's menu sends the pick-up request for this id.
    int32_t itemRequestId = 0;

private:
    int32_t templateIdValue = -1;
};

}  // namespace rpg

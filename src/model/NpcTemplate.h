#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace rpg {

// The fixed record of one kind of NPC: its name, its three body parts and its menu.
class NpcTemplate : public Object {
public:
    NpcTemplate() = default;
    NpcTemplate(int32_t id, OptText npcName, int16_t headPart, int16_t bodyPart, int16_t legPart)
        : templateId(id), name(std::move(npcName)), head(headPart), body(bodyPart), leg(legPart) {}

    int32_t templateId = 0;
    // Absent names become the empty text when an NPC is built.
    OptText name;
    int16_t head = 0;
    int16_t body = 0;
    int16_t leg = 0;
    std::vector<std::vector<std::string>> menuTexts;
};

using NpcTemplatePtr = std::shared_ptr<NpcTemplate>;

}  // namespace rpg

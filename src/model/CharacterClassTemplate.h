#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// One character class with its skills, as the server sends them.
class CharacterClassTemplate : public Object {
public:
    CharacterClassTemplate() = default;
    CharacterClassTemplate(int32_t index, std::string name);

    // Position in the class table.
    int32_t index = 0;
    std::string name;
    // In the order sent.
    std::vector<SkillTemplatePtr> skillTemplates;
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// One name of the skill-option table, kept as the server sends it.
class SkillOptionTemplate : public Object {
public:
    SkillOptionTemplate() = default;
    SkillOptionTemplate(int32_t index, std::string name);

    // Position in the table.
    int32_t index = 0;
    std::string name;
};

}  // namespace rpg

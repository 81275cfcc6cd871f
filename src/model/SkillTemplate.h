#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// One skill of a character class as the server sends it once per connection, with its
// learnable levels.
class SkillTemplate : public Object {
public:
    // How `manaUse` of a level counts.
    static constexpr int8_t MANA_PERCENT_OF_MAX = 1;  // a percent of the caster's maximum MP
    static constexpr int8_t MANA_LEAVES_ONE = 2;      // a use leaves the caster with 1 MP

    int8_t id = 0;
    std::string name;
    int8_t maxPoints = 0;
    // MANA_PERCENT_OF_MAX, MANA_LEAVES_ONE, or anything else for an absolute amount.
    int8_t manaUseKind = 0;
    int8_t type = 0;
    // Small-image id of the icon.
    int16_t iconId = 0;
    std::string description;
    // The long description, already wrapped by its reader.
    std::vector<std::string> descriptionLines;
    // One record a level, in the order sent. Each level points at this template, so the
    // levels are held here weakly; every level read is also put into the SkillTable, which
    // keeps it alive.
    std::vector<std::weak_ptr<Skill>> levels;

    // The level at a position of `levels`; null outside or when it has gone.
    SkillPtr level(int32_t index) const;

    bool isTypeOne() const { return type == 1; }
    // A support skill.
    bool isTypeTwo() const { return type == 2; }
    // A skill the caster uses on itself.
    bool isTypeThree() const { return type == 3; }
    bool isTypeFour() const { return type == 4; }
};

}  // namespace rpg

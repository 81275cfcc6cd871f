#pragma once

#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// The kind of a timed effect on a character. Kinds 11 and 12 hide the character from
// targeting as they arrive; kind 10 is looked at when a map is entered.
class CharacterEffectTemplate : public Object {
public:
    static constexpr int8_t KIND_MAP_ENTRY = 10;
    static constexpr int8_t KIND_INVISIBLE_A = 11;
    static constexpr int8_t KIND_INVISIBLE_B = 12;

    CharacterEffectTemplate() = default;
    explicit CharacterEffectTemplate(int8_t kind) : kind(kind) {}

    int8_t kind = 0;

    bool makesInvisible() const { return kind == KIND_INVISIBLE_A || kind == KIND_INVISIBLE_B; }

    // Filled by the dispatcher; an effect takes its template at its kind byte.
    static std::vector<CharacterEffectTemplatePtr> templates;

    static void resetStatics();
};

}  // namespace rpg

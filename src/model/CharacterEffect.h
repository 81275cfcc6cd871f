#pragma once

#include <cstdint>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// A timed effect on a character, made when the server sends the character's record.
class CharacterEffect : public Object {
public:
    // The template is the one at index `kind` of the template table: a kind outside the
    // table is the server's error and fails the message that carried it.
    CharacterEffect(int32_t kind, int32_t startTime, int32_t durationMs, int16_t value);

    CharacterEffectTemplatePtr effectTemplate;
    int32_t startTime = 0;
    // Whole seconds: the sent milliseconds divided by 1000, truncated.
    int32_t durationSeconds = 0;
    // Applied by the character's update according to the template's kind.
    int16_t value = 0;
};

}  // namespace rpg

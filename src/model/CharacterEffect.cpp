/*
 * Builds a timed effect from its template's index and a duration cut to whole seconds, so 1999 ms
 * becomes 1.
 */
#include "model/CharacterEffect.h"

#include "core/Fault.h"
#include "core/IntOps.h"
#include "model/CharacterEffectTemplate.h"

namespace rpg {

CharacterEffect::CharacterEffect(int32_t kind, int32_t startTime, int32_t durationMs, int16_t value)
    : effectTemplate(at(CharacterEffectTemplate::templates, kind)),
      startTime(startTime),
      durationSeconds(idiv(durationMs, 1000)),
      value(value) {}

}  // namespace rpg

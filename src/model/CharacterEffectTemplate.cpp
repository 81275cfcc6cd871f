/*
 * Holds the shared template table and registers the reset that empties it.
 */
#include "model/CharacterEffectTemplate.h"

#include "core/StaticReset.h"

namespace rpg {

std::vector<CharacterEffectTemplatePtr> CharacterEffectTemplate::templates;

namespace {
StaticReset characterEffectTemplateReset(StartupRank::Model, &CharacterEffectTemplate::resetStatics);
}

void CharacterEffectTemplate::resetStatics() { templates.clear(); }

}  // namespace rpg

/*
 * Holds the language-change callback, which starts empty and is emptied again by resetStatics.
 */
#include "text/TextHooks.h"

#include "core/StaticReset.h"

namespace rpg {

std::function<void(int8_t)> TextHooks::languageChosen;

namespace {
StaticReset textHooksReset(StartupRank::Texts, &TextHooks::resetStatics);
}  // namespace

void TextHooks::resetStatics() { languageChosen = nullptr; }

}  // namespace rpg

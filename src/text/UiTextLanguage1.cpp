/*
 * Loads text set A, the set code 0 also loads.
 */
#include "text/UiTextLanguage1.h"

#include "text/UiText.h"

namespace rpg {

void UiTextLanguage1::loadTexts() { UiText::loadTextSetA(); }

}  // namespace rpg

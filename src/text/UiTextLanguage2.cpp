/*
 * Loads text set B, where codes 0 and 1 load set A.
 */
#include "text/UiTextLanguage2.h"

#include "text/UiText.h"

namespace rpg {

void UiTextLanguage2::loadTexts() { UiText::loadTextSetB(); }

}  // namespace rpg

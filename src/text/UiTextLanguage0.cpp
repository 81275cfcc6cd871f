#include "text/UiTextLanguage0.h"

#include "text/UiText.h"

namespace rpg {

// Codes 0 and 1 share their texts entry for entry; they differ only in logo, link and
// the assist start-up work that code 0 runs around this load.
void UiTextLanguage0::loadTexts() { UiText::loadTextSetA(); }

}  // namespace rpg

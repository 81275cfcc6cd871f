#include "assist/AutoUseItems.h"

namespace rpg {

void AutoUseItems::Update() {}

}  // namespace rpg

#include "assist/AutoRecovery.h"

namespace rpg {

void AutoRecovery::Update() {}

void AutoRecovery::showSettingsMenu() {}

}  // namespace rpg

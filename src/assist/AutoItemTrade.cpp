#include "assist/AutoItemTrade.h"

namespace rpg {

void AutoItemTrade::Update() {}

}  // namespace rpg

#include "assist/AutoItemTrade.h"

namespace rpg {

void AutoItemTrade::Update() {}

void AutoItemTrade::startWearRun(int32_t) {}

}  // namespace rpg

#include "assist/SpecialMapCollector.h"

#include "core/StaticReset.h"

namespace rpg {

bool SpecialMapCollector::collectorOn = false;

namespace {
StaticReset collectorReset(StartupRank::Assist, &SpecialMapCollector::resetStatics);
}

void SpecialMapCollector::resetStatics() { collectorOn = false; }

void SpecialMapCollector::Update() {}

void SpecialMapCollector::showMenu() {}

}  // namespace rpg

#include "assist/AssistFeatures.h"

#include "core/StaticReset.h"

namespace rpg {

bool AssistFeatures::plainBackground = false;
bool AssistFeatures::customBackgroundOn = false;
bool AssistFeatures::hideMap = false;
bool AssistFeatures::lightEntities = false;

namespace {
StaticReset assistFeaturesReset(StartupRank::Assist, &AssistFeatures::resetStatics);
}

void AssistFeatures::resetStatics() {
    plainBackground = false;
    customBackgroundOn = false;
    hideMap = false;
    lightEntities = false;
}

}  // namespace rpg

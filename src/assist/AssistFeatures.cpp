#include "assist/AssistFeatures.h"

#include "app/StaticReset.h"

namespace rpg {

bool AssistFeatures::plainBackground = false;
bool AssistFeatures::customBackgroundOn = false;
bool AssistFeatures::hideMap = false;
bool AssistFeatures::simplifiedEntities = false;

namespace {
StaticReset assistFeaturesReset(StartupRank::Assist, &AssistFeatures::resetStatics);
}

void AssistFeatures::resetStatics() {
    plainBackground = false;
    customBackgroundOn = false;
    hideMap = false;
    simplifiedEntities = false;
}

}  // namespace rpg

#include "assist/AssistFeatures.h"

#include "core/StaticReset.h"

namespace rpg {

bool AssistFeatures::plainBackground = false;
bool AssistFeatures::customBackgroundOn = false;
bool AssistFeatures::hideMap = false;
bool AssistFeatures::lightEntities = false;
int32_t AssistFeatures::combineTargetCount = 0;
int32_t AssistFeatures::noteCount = 0;
int32_t AssistFeatures::buyCount = 0;
std::string AssistFeatures::skillsNoteText;

namespace {
StaticReset assistFeaturesReset(StartupRank::Assist, &AssistFeatures::resetStatics);
}

void AssistFeatures::resetStatics() {
    plainBackground = false;
    customBackgroundOn = false;
    hideMap = false;
    lightEntities = false;
    combineTargetCount = 0;
    noteCount = 0;
    buyCount = 0;
    skillsNoteText.clear();
}

}  // namespace rpg

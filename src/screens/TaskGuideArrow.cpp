#include "screens/TaskGuideArrow.h"

#include "core/StaticReset.h"

namespace rpg {

bool TaskGuideArrow::popupJustShown = false;

namespace {
StaticReset taskGuideArrowReset(StartupRank::Screens, &TaskGuideArrow::resetStatics);
}

void TaskGuideArrow::resetStatics() { popupJustShown = false; }

}  // namespace rpg

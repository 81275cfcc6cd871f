#include "screens/TaskGuideArrow.h"

#include "core/StaticReset.h"
#include "model/Character.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {

bool TaskGuideArrow::popupJustShown = false;
bool TaskGuideArrow::taskPanelSeen = false;
bool TaskGuideArrow::taskPanelSeen3 = false;

namespace {
StaticReset taskGuideArrowReset(StartupRank::Screens, &TaskGuideArrow::resetStatics);
}

bool TaskGuideArrow::isTaskStep(int32_t taskId, int32_t step) {
    const auto task = Character::myCharacter()->taskRecord;
    return task && task->taskId == taskId && task->stepIndex == step;
}

void TaskGuideArrow::resetStatics() {
    popupJustShown = false;
    taskPanelSeen = false;
    taskPanelSeen3 = false;
}

}  // namespace rpg

/*
 * Runs one stored action on the game screen when the tick's poll finds its time has passed.
 */
#include "screens/GameScreen.h"
#include "app/DelayedAction.h"

#include <exception>

#include "core/StaticReset.h"
#include "store/SystemUtil.h"

namespace rpg {

int32_t DelayedAction::actionId = 0;
int64_t DelayedAction::dueTime = 0;
bool DelayedAction::armed = false;

namespace {
StaticReset delayedActionReset(StartupRank::Application, &DelayedAction::resetStatics);
}

void DelayedAction::resetStatics() {
    actionId = 0;
    dueTime = 0;
    armed = false;
}

void DelayedAction::poll() {
    if (!armed || SystemUtil::currentTimeMillis() <= dueTime) return;
    // Disarmed before the action runs, so a throwing action is not repeated next tick and an
    // action may arm a new one itself.
    armed = false;
    if (actionId <= 0) return;
    try {
        GameScreen::getInstance()->perform(actionId, nullptr);
    } catch (const std::exception&) {
        // A failing action is dropped; the tick goes on.
    }
}

}  // namespace rpg

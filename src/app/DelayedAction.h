#pragma once

#include <cstdint>

namespace rpg {

// A one-shot action for the game screen, run by the canvas tick once its time has passed.
class DelayedAction {
public:
    static int32_t actionId;
    // currentTimeMillis after which the action runs.
    static int64_t dueTime;
    static bool armed;

    static void poll();
    static void resetStatics();
};

}  // namespace rpg

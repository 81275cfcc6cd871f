#pragma once

#include <cstdint>

namespace rpg {

// The arrow that points the player at the next step of the current task.
// TODO(world-extras): the arrow itself (its target, update and paint); only the flag a
// delayed map popup sets when it shows and the task-list flags the world map sets are here.
class TaskGuideArrow {
public:
    static bool popupJustShown;
    // Task 2 (3), step 0: the task list's world map was opened. Nothing clears them.
    static bool taskPanelSeen;
    static bool taskPanelSeen3;

    // The own character has a task of this id at this step.
    static bool isTaskStep(int32_t taskId, int32_t step);

    static void resetStatics();
};

}  // namespace rpg

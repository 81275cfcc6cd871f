#pragma once

namespace rpg {

// The arrow that points the player at the next step of the current task.
// TODO(world-extras): the arrow itself (its target, update and paint); only the flag a
// delayed map popup sets when it shows is here.
class TaskGuideArrow {
public:
    static bool popupJustShown;

    static void resetStatics();
};

}  // namespace rpg

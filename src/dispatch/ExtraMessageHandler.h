#pragma once

#include "net/Fwd.h"

namespace rpg {

// The pre-stage of the dispatcher: the commands it knows are handled before the main
// switch. Its own failures are caught here, and the message still goes on to the main
// switch and the post stage.
class ExtraMessageHandler {
public:
    // True when a pre-stage row handled the command (the dispatcher does not look at it).
    static bool handleExtraMessage(Message& message);
};

}  // namespace rpg

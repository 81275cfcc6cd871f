#pragma once

#include <memory>

#include "core/Object.h"

namespace rpg {

// A conversation with an NPC, shown over the world.
// TODO(npc-dialogue): the dialogue itself (its pages, paint, keys and bubbles); only the
// open-dialogue slot that map popups read is here.
class NpcDialog : public Object {
public:
    // Not null while an NPC dialogue is open.
    static std::shared_ptr<NpcDialog> dialogOpen;

    static void resetStatics();
};

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// The harvest NPC message.
// TODO(catch-game-harvest): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-34, Stage::Main, &MessageTable::notHandled, "Harvest NPC: whole state (0), command menu (1), piece drop and new countdown (2)"},
};

}  // namespace

MessageRowSpan harvestMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Game data, saved data and map info, routed to the data loaders.
// TODO(game-data): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-87, Stage::Main, &MessageTable::notHandled, "Saved data blob routed to the data loaders (subsystem 6)"},
    {-28, Stage::Main, &MessageTable::notHandled, "Game-data block routed to handleGameData (subsystem 6)"},
    {-24, Stage::Main, &MessageTable::notHandled, "Map info routed to handleMapInfo (subsystem 6)"},
};

}  // namespace

MessageRowSpan gameDataMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Clan member updates and clan icon sets.
// TODO(clan): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-52, Stage::Main, &MessageTable::notHandled, "Clan member list update: add (0), remove by index (1), replace by member id (2)"},
    {-46, Stage::Main, &MessageTable::notHandled, "Clan icon image sets with names and prices, request -62 per new set, icon picker (1, 3); own clan icon byte and text (4)"},
};

}  // namespace

MessageRowSpan clanMemberMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

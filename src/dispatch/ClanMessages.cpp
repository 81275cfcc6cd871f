#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Clan messages.
// TODO(clan): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-53, Stage::Main, &MessageTable::notHandled, "Own clan record, member rows and clan notices"},
    {-51, Stage::Main, &MessageTable::notHandled, "One clan notice inserted at the front; clan content refreshed"},
    {-50, Stage::Main, &MessageTable::notHandled, "Members of a listed clan into the side panel member view"},
    {-47, Stage::Main, &MessageTable::notHandled, "Clan list (search result): Clan records into the side panel clan list view"},
};

}  // namespace

MessageRowSpan clanMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

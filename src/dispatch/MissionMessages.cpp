#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Mission list and collection messages.
// TODO(server-windows): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {127, Stage::Pre, &MessageTable::notHandled, "Mission list and collection entries (sub-codes 0-3), character idle/foot image ids (4)"},
};

}  // namespace

MessageRowSpan missionMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

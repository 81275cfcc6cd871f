#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Character update messages (the -30 sub-dispatcher).
// TODO(character-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-30, Stage::Main, &MessageTable::notHandled, "Character update sub-dispatcher (22 sub-codes below)"},
};

}  // namespace

MessageRowSpan characterUpdateMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// The reward list message.
// TODO(reward-list): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {103, Stage::Main, &MessageTable::notHandled, "Reward list: groups, entries with claim states, rows with items (answer to request 103)"},
};

}  // namespace

MessageRowSpan rewardMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

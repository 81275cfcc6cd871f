#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Trade messages (the combine's are in CombineMessages.cpp).
// TODO(trade-companion): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-86, Stage::Main, &MessageTable::notHandled, "Trade: invitation popup (0), trade opens with request -79 (1), own offered item removed by bag slot (2), partner's offer with money and lock (6), trade ends (7)"},
};

}  // namespace

MessageRowSpan tradeMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

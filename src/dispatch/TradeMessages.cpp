#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Trade and combine messages.
// TODO(trade-companion): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-86, Stage::Main, &MessageTable::notHandled, "Trade: invitation popup (0), trade opens with request -79 (1), own offered item removed by bag slot (2), partner's offer with money and lock (6), trade ends (7)"},
    {-81, Stage::Main, &MessageTable::notHandled, "Combine (side-panel content type 12): open with two texts (0), bag slots put in (1), result animation kinds (2-8); every sub-code ends with NPC template id and centre x, y"},
};

}  // namespace

MessageRowSpan tradeMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

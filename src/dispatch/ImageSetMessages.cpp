#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Image sets, effect icons and record lists.
// TODO(panel-lists): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-63, Stage::Main, &MessageTable::notHandled, "Image set definition: id, frame ids; stored in the image-set table"},
    {-62, Stage::Main, &MessageTable::notHandled, "Frame ids of a known image set; ids >= 1 queued as small-image ids"},
    {50, Stage::Main, &MessageTable::notHandled, "Side-panel record list: id, two texts, stored flag from LocalStore"},
    {65, Stage::Main, &MessageTable::notHandled, "Timed effect icon: kind, text, seconds (add, update or remove)"},
};

}  // namespace

MessageRowSpan imageSetMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Second player list, info lines and tabbed row lists.
// TODO(panel-lists): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-80, Stage::Main, &MessageTable::notHandled, "Second player list (content type 11): whole list (0), remove by character id (2), flag update by character id (3)"},
    {92, Stage::Main, &MessageTable::notHandled, "Info line: without sender to the first InfoPanel, with a sender's looks to the second InfoPanel and the message history"},
    {112, Stage::Main, &MessageTable::notHandled, "Own-character status image and text (0); tabbed row list (content type 25) with tab names, row icons and texts (1)"},
};

}  // namespace

MessageRowSpan playerListMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

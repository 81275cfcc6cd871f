#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Panel lists, menus and prompts.
// TODO(panel-lists): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-99, Stage::Main, &MessageTable::notHandled, "Player list: rows of player looks + text + flag into the side panel (content type 16)"},
    {-98, Stage::Main, &MessageTable::notHandled, "Invitation dialog: text with accept (888397, answer text) and refuse (888396) commands"},
    {-96, Stage::Main, &MessageTable::notHandled, "Ranking list: titled rows (2 ints, 4 shorts, 3 texts) into the side panel (content type 15)"},
    {-76, Stage::Main, &MessageTable::notHandled, "Task/achievement list (sub-code 0) or one entry marked claimed (sub-code 1); panel content type 9"},
    {-43, Stage::Main, &MessageTable::notHandled, "Side-panel yes/no prompt with kind and two byte values (action 2004/4005)"},
    {7, Stage::Main, &MessageTable::notHandled, "Side-panel yes/no prompt with kind and a 16-bit value (action 3003/4005)"},
    {27, Stage::Main, &MessageTable::notHandled, "Menu list: title (unused), count, caption + short per command (action 88819)"},
    {57, Stage::Main, &MessageTable::notHandled, "Single menu command (action 88817) after a platform notice hook"},
    {88, Stage::Main, &MessageTable::notHandled, "Input prompt: text, short; InputDialog with OK action 88818"},
    {109, Stage::Main, &MessageTable::notHandled, "Forwarded whole to the extra feature window's record reader"},
    {110, Stage::Main, &MessageTable::notHandled, "Forwarded whole to the extra feature window's option-list reader"},
};

}  // namespace

MessageRowSpan panelListMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

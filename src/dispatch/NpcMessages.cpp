#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// NPC dialogue, menu and prompt messages.
// TODO(npc-dialogue): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-70, Stage::Main, &MessageTable::notHandled, "Long NPC text bubble with close or link button"},
    {-59, Stage::Main, &MessageTable::notHandled, "Prompt of a kind with two ints and text"},
    {-57, Stage::Main, &MessageTable::notHandled, "Yes/no prompt with text and two ints"},
    {29, Stage::Main, &MessageTable::notHandled, "Zone list into GameScreen tables, side panel content 3"},
    {32, Stage::Main, &MessageTable::notHandled, "NPC menu (title and options)"},
    {33, Stage::Main, &MessageTable::notHandled, "Options menu from texts read until the body ends plus the focused NPC's menu entries"},
    {38, Stage::Main, &MessageTable::notHandled, "An NPC says a paged text"},
    {39, Stage::Main, &MessageTable::notHandled, "Second load counter; wait text when both counters reach 2 (no body)"},
    {47, Stage::Main, &MessageTable::notHandled, "Reset of the world input (no body)"},
    {94, Stage::Main, &MessageTable::notHandled, "Info line on the InfoPanel"},
};

}  // namespace

MessageRowSpan npcMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

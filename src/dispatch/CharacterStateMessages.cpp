#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Character state, position and task messages.
// TODO(character-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-90, Stage::Main, &MessageTable::notHandled, "Disguise parts and aura of a character (kind -1 ends)"},
    {-83, Stage::Main, &MessageTable::notHandled, "Map transfer notice (kind 0 start, 1 end)"},
    {-65, Stage::Main, &MessageTable::notHandled, "Capsule departure of a character (hold flag for the own one)"},
    {-64, Stage::Main, &MessageTable::notHandled, "Aura effect id of a character"},
    {-60, Stage::Main, &MessageTable::notHandled, "Attack by a character on characters (own or other attacker)"},
    {-29, Stage::Main, &MessageTable::notHandled, "Server-list text for the start menu and a side-panel option flag"},
    {40, Stage::Main, &MessageTable::notHandled, "New current task record"},
    {41, Stage::Main, &MessageTable::notHandled, "Current task: next step"},
    {43, Stage::Main, &MessageTable::notHandled, "Current task progress and two hint shorts"},
    {46, Stage::Main, &MessageTable::notHandled, "Own move to a point"},
    {58, Stage::Main, &MessageTable::notHandled, "Teleport: pending teleport of one character, immediate placement of another"},
    {62, Stage::Main, &MessageTable::notHandled, "Fight request from another character"},
    {63, Stage::Main, &MessageTable::notHandled, "Own fight partner"},
    {64, Stage::Main, &MessageTable::notHandled, "Fight ended for a character"},
    {84, Stage::Main, &MessageTable::notHandled, "Revive a character in place"},
};

}  // namespace

MessageRowSpan characterStateMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

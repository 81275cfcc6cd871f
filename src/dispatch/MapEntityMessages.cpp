#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Map entity messages: skills played, looks, drops and pick-ups.
// TODO(entity-item-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-112, Stage::Main, &MessageTable::notHandled, "A monster drawn as a small image or as its sprite"},
    {-84, Stage::Main, &MessageTable::notHandled, "A monster's maximum HP"},
    {-22, Stage::Main, &MessageTable::notHandled, "The own character's targeting is reset (map exit pending)"},
    {-21, Stage::Main, &MessageTable::notHandled, "A map item is removed"},
    {-20, Stage::Main, &MessageTable::notHandled, "The own character picks up a map item (money, texts, effects)"},
    {-19, Stage::Main, &MessageTable::notHandled, "Another character picks up a map item"},
    {-18, Stage::Main, &MessageTable::notHandled, "The own character drops an item from its box slot"},
    {-14, Stage::Main, &MessageTable::notHandled, "Another character drops an item on the map"},
    {-4, Stage::Main, &MessageTable::notHandled, "A character plays a skill on monsters (counted) and characters (until the end, max 10)"},
    {54, Stage::Main, &MessageTable::notHandled, "A character plays a skill on monsters (until the end, max 10)"},
};

}  // namespace

MessageRowSpan mapEntityMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Map data, sprite and image messages.
// TODO(map-entry): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-93, Stage::Main, &MessageTable::notHandled, "Background byte table"},
    {-82, Stage::Main, &MessageTable::notHandled, "Tile-type rules per tile set"},
    {-77, Stage::Main, &MessageTable::notHandled, "Small-image table size and kinds"},
    {-66, Stage::Main, &MessageTable::notHandled, "Effect sprite data and image"},
    {-32, Stage::Main, &MessageTable::notHandled, "Background-object image (cached, saved at zoom 2+)"},
    {-31, Stage::Main, &MessageTable::notHandled, "Background objects of the map"},
    {11, Stage::Main, &MessageTable::notHandled, "Monster template sprite data, image, play kind, frame table"},
    {66, Stage::Main, &MessageTable::notHandled, "Image cached by key (also in the pre-stage)"},
    {68, Stage::Main, &MessageTable::notHandled, "A map item lies on the map (no duplicates)"},
    {81, Stage::Main, &MessageTable::notHandled, "Monster option flag 1"},
    {82, Stage::Main, &MessageTable::notHandled, "Monster option flag 2"},
    {85, Stage::Main, &MessageTable::notHandled, "Monster option flag 3"},
    {86, Stage::Main, &MessageTable::notHandled, "Monster option flag 4 (effect 77 when cleared)"},
    {87, Stage::Main, &MessageTable::notHandled, "Monster option flag 5"},
};

}  // namespace

MessageRowSpan mapDataMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Item and inventory messages.
// TODO(entity-item-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-44, Stage::Main, &MessageTable::notHandled, "Shop contents: kind, tabs with names, shop entries by kind, panel opening (content types 1, 7, 17)"},
    {-37, Stage::Main, &MessageTable::notHandled, "Worn equipment (sub-code 0): head part, worn items, body/leg parts from worn templates"},
    {-36, Stage::Main, &MessageTable::notHandled, "Bag: whole bag (sub-code 0) or one slot count (sub-code 2); template-flag and type-6 total upkeep"},
    {-35, Stage::Main, &MessageTable::notHandled, "Storage box: whole box (0), open box panel (1), one slot count (2)"},
};

}  // namespace

MessageRowSpan itemMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

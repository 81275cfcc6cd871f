#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Post-stage monster messages: elite marks, respawns, kills, hits and drops, hidden NPCs.
// TODO(entity-item-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-75, Stage::Post, &MessageTable::notHandled, "Elite mark of a monster by index (eliteFlag, random auraVariant)"},
    {-73, Stage::Post, &MessageTable::notHandled, "NPC hidden or shown by template id (flag byte 0 hides)"},
    {-13, Stage::Post, &MessageTable::notHandled, "Monster respawns at home with full hit points (variant, eliteFlag, effect 60)"},
    {-12, Stage::Post, &MessageTable::notHandled, "Monster killed: damage text and a list of drops with owner ids"},
    {-11, Stage::Post, &MessageTable::notHandled, "A monster hits the own character (hp and mp loss, now or when its attack lands)"},
    {-10, Stage::Post, &MessageTable::notHandled, "A monster hits another character (new hp, mp)"},
    {-9, Stage::Post, &MessageTable::notHandled, "The own hit on a monster (hp, damage, critical, effect, texts)"},
    {45, Stage::Post, &MessageTable::notHandled, "Monster hit points with the miss text"},
    {66, Stage::Post, &MessageTable::notHandled, "Post part: debug log only (main part in 4.124)"},
    {74, Stage::Post, &MessageTable::notHandled, "Monster dies with a drop (new MapItem)"},
};

}  // namespace

MessageRowSpan monsterMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

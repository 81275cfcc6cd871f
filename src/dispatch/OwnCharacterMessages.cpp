#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Own character and companion messages.
// TODO(character-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-109, Stage::Main, &MessageTable::notHandled, "Companion base stats (five values)"},
    {-107, Stage::Main, &MessageTable::notHandled, "Companion: sub-code 0 no companion, 1 has companion, 2 complete companion record (parts, worn items, vitals, name, points, stamina, skills)"},
    {-97, Stage::Main, &MessageTable::notHandled, "Own secondaryPoints"},
    {-94, Stage::Main, &MessageTable::notHandled, "Skill cooldown sync (skill id, remaining ms) until the body ends"},
    {-69, Stage::Main, &MessageTable::notHandled, "Own maxStamina"},
    {-68, Stage::Main, &MessageTable::notHandled, "Own stamina"},
    {-61, Stage::Main, &MessageTable::notHandled, "Clan id of a character (own: its Clan record)"},
    {-42, Stage::Main, &MessageTable::notHandled, "Own stats, vitals, raise steps, points"},
    {-41, Stage::Main, &MessageTable::notHandled, "Level names table"},
    {6, Stage::Main, &MessageTable::notHandled, "Own money amounts and texts; closes the dialog"},
};

}  // namespace

MessageRowSpan ownCharacterMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Combat messages: pets, monster hits on characters, held and charged skills.
// TODO(control-combat): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-95, Stage::Main, &MessageTable::notHandled, "Pets (appear, attack, hit, die, leave) and monster hits on characters; sub-codes 0-7"},
    {-45, Stage::Main, &MessageTable::notHandled, "Held and charged skills, special moves; sub-codes 0,1,3-8,20,21"},
    {56, Stage::Main, &MessageTable::notHandled, "A character's HP after a hit, damage or miss text"},
    {83, Stage::Main, &MessageTable::notHandled, "A character's pet attacks a monster by index"},
};

}  // namespace

MessageRowSpan combatMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

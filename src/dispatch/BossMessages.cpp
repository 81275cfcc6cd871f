#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Boss monster messages.
// TODO(bosses): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {101, Stage::Pre, &MessageTable::notHandled, "BossMonster70 sub-codes 0-9 (attack lists, destination, landing, sprite reload, hide)"},
    {102, Stage::Pre, &MessageTable::notHandled, "BossMonster72 (0,1,2,6), BossMonster71 (3,4,5,7), LargeSpriteMonster via readBossTargets (10-29)"},
};

}  // namespace

MessageRowSpan bossMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

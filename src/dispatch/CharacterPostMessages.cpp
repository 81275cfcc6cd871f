#include <iterator>

#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Post-stage character messages: deaths and revivals, walking, entering and leaving the map,
// speech, money and experience.
// TODO(character-messages): the handlers; until then each command is logged as not handled and
// changes nothing.
const MessageRow rows[] = {
    {-17, Stage::Post, &MessageTable::notHandled, "The own character is killed (isDead, dying fly-off, experience)"},
    {-16, Stage::Post, &MessageTable::notHandled, "The own character is revived (at the revive point)"},
    {-8, Stage::Post, &MessageTable::notHandled, "Another character is killed (infoFlag; dying fly-off started at its next update)"},
    {-7, Stage::Post, &MessageTable::notHandled, "A character walks to a point"},
    {-6, Stage::Post, &MessageTable::notHandled, "A character leaves the map (effect 60 unless invisible or in a capsule; kept while in a capsule)"},
    {-5, Stage::Post, &MessageTable::notHandled, "A character enters the map (Character or BossCharacter, parts, capsule or effect 107, pet, looks, aura, group)"},
    {-3, Stage::Post, &MessageTable::notHandled, "Own experience or stat points gain with a floating text"},
    {-2, Stage::Post, &MessageTable::notHandled, "Money on hold grows (pendingMoney)"},
    {-1, Stage::Post, &MessageTable::notHandled, "Money on hold paid out into money"},
    {18, Stage::Post, &MessageTable::notHandled, "Positions and hit points of several characters"},
    {19, Stage::Post, &MessageTable::notHandled, "Two unsigned shorts kept in the own character"},
    {44, Stage::Post, &MessageTable::notHandled, "A character speaks (Info bubble)"},
    {95, Stage::Post, &MessageTable::notHandled, "Money gain with a floating text"},
    {96, Stage::Post, &MessageTable::notHandled, "New task-progress entry of the own character"},
    {97, Stage::Post, &MessageTable::notHandled, "Task-progress count by key"},
};

}  // namespace

MessageRowSpan characterPostMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

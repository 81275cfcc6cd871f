/*
 * Offers the single table row that routes message -30 to handleCharacterUpdate in the Main stage;
 * the sub-code is read there, not here.
 */
#include <iterator>

#include "dispatch/CharacterUpdateHandler.h"
#include "dispatch/MessageFamilies.h"

namespace rpg {

namespace {

// Character update messages (the -30 sub-dispatcher).
const MessageRow rows[] = {
    {-30, Stage::Main, &CharacterUpdateHandler::handleCharacterUpdate,
     "Character update sub-dispatcher (22 sub-codes below)"},
};

}  // namespace

MessageRowSpan characterUpdateMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

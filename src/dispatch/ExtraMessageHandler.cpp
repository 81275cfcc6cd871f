/*
 * Looks a command up among the pre-stage rows and runs its handler, logging a std::exception
 * instead of passing it on.
 */
#include "dispatch/ExtraMessageHandler.h"

#include <exception>
#include <string>

#include "dispatch/MessageHandler.h"
#include "dispatch/MessageTable.h"
#include "net/Log.h"
#include "net/Message.h"

namespace rpg {

bool ExtraMessageHandler::handleExtraMessage(Message& message) {
    const MessageRow* row = MessageTable::find(Stage::Pre, message.command);
    if (!row) return false;
    if (MessageHandler::stageObserver) MessageHandler::stageObserver(Stage::Pre, message.command);
    try {
        row->handler(message);
    } catch (const std::exception& failure) {
        Log::reportError("pre-stage message " + std::to_string(message.command) + " failed: " + failure.what());
    }
    // Finding a row is what counts: the answer is true even when the handler threw.
    return true;
}

}  // namespace rpg

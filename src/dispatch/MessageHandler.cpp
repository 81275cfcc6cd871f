/*
 * Carries a received message through its stages and keeps the connection events of two sessions.
 * Events live as bits in one atomic word, with a shared flag per kind beside it. Raising sets the
 * bits and then the flags; taking clears the bits and drops a flag only when neither session has
 * that kind left.
 */
#include "dispatch/MessageHandler.h"

#include <string>

#include "core/Fault.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "dispatch/ExtraMessageHandler.h"
#include "dispatch/MessageTable.h"
#include "net/Log.h"
#include "net/Message.h"

namespace rpg {

std::shared_ptr<MessageHandler> MessageHandler::instance;
std::atomic<bool> MessageHandler::connectedFlag{false};
std::atomic<bool> MessageHandler::connectFailedFlag{false};
std::atomic<bool> MessageHandler::disconnectedFlag{false};
std::atomic<int32_t> MessageHandler::sessionIndex{0};
bool MessageHandler::messagesHeld = false;
bool MessageHandler::dataDownloadActive = false;
bool MessageHandler::dataPackIncomplete = false;
std::atomic<uint32_t> MessageHandler::sessionEvents{0};
std::function<void(Stage, int8_t)> MessageHandler::stageObserver;
MessagePtr MessageHandler::keptMapMessage;

namespace {
StaticReset handlerReset(StartupRank::Dispatch, &MessageHandler::resetStatics);
}

// Puts every static of the class back to its starting value. A static added to the class needs a
// line here too, or its value survives the reset.
void MessageHandler::resetStatics() {
    instance.reset();
    keptMapMessage.reset();
    connectedFlag = false;
    connectFailedFlag = false;
    disconnectedFlag = false;
    sessionIndex = 0;
    messagesHeld = false;
    dataDownloadActive = false;
    dataPackIncomplete = false;
    sessionEvents = 0;
    stageObserver = nullptr;
}

// Creates the handler on first use, and a new one on the first call after resetStatics.
std::shared_ptr<MessageHandler> MessageHandler::getInstance() {
    if (!instance) instance = std::make_shared<MessageHandler>();
    return instance;
}

void MessageHandler::onMessage(const MessagePtr& message) {
    if (!message) return;
    // Keep the message alive through handlers that may drop whatever else refers to it.
    MessagePtr held = message;
    Message& m = *held;
    const int8_t command = m.command;
    // Data-pack chunks come by the hundred; logging each would bury everything else.
    if (command != DATA_PACK && Log::debugWrites()) Log::info("message " + std::to_string(command));
    // Runs outside the try below, so an exception that escapes the pre-stage goes to the caller of
    // onMessage instead of being reported here.
    ExtraMessageHandler::handleExtraMessage(m);
    try {
        // A command may have a Main row, a Post row, both or neither. Both lookups share one try,
        // so a failure in the Main handler also skips the Post one.
        if (const MessageRow* row = MessageTable::find(Stage::Main, command)) {
            if (stageObserver) stageObserver(Stage::Main, command);
            row->handler(m);
        }
        if (const MessageRow* row = MessageTable::find(Stage::Post, command)) {
            if (stageObserver) stageObserver(Stage::Post, command);
            row->handler(m);
        }
    } catch (const Fault& fault) {
        reportDropped(m, faultKindName(fault.kind()), fault.what());
    } catch (const std::exception& failure) {
        reportDropped(m, "Error", failure.what());
    }
}

void MessageHandler::reportDropped(Message& message, const char* kind, const char* what) {
    // A message without a reader is reported at offset -1.
    const int32_t offset = message.hasReader() ? message.getReader().position() : -1;
    Log::reportError("message " + std::to_string(message.command) + " dropped: " + kind + " at offset " +
                     std::to_string(offset) + ": " + what);
}

namespace {

constexpr uint32_t CONNECTED_BIT = 1;
constexpr uint32_t FAILED_BIT = 2;
constexpr uint32_t LOST_BIT = 4;

uint32_t bitsOf(const ConnectionEvents& e) {
    return (e.connected ? CONNECTED_BIT : 0) | (e.failed ? FAILED_BIT : 0) | (e.lost ? LOST_BIT : 0);
}

ConnectionEvents eventsOf(uint32_t bits) {
    return {(bits & CONNECTED_BIT) != 0, (bits & FAILED_BIT) != 0, (bits & LOST_BIT) != 0};
}

// The aux session's bits sit three places higher: its lost event is 4 << 3 = 32, the game
// session's is 4.
int shiftOf(bool mainSession) { return mainSession ? 0 : 3; }

}  // namespace

void MessageHandler::raiseConnectionEvents(bool mainSession, ConnectionEvents events) {
    // The bit goes in before the shared flag, so whoever sees the flag raised by this call can
    // already find the event.
    sessionEvents.fetch_or(bitsOf(events) << shiftOf(mainSession));
    if (events.connected) connectedFlag = true;
    if (events.failed) connectFailedFlag = true;
    if (events.lost) disconnectedFlag = true;
}

ConnectionEvents MessageHandler::pendingConnectionEvents(bool mainSession) {
    // The mask cuts off the other session's bits. For the word 33, the game session gets 33 & 7 =
    // 1, connected, and the aux session 33 >> 3 = 4, lost.
    return eventsOf((sessionEvents.load() >> shiftOf(mainSession)) & 7u);
}

ConnectionEvents MessageHandler::takeConnectionEvents(bool mainSession, ConnectionEvents which) {
    const int shift = shiftOf(mainSession);
    const uint32_t mask = bitsOf(which) << shift;
    // Clears and fetches in one atomic step, so an event raised meanwhile is either in this result
    // or still pending, never lost between a read and a write.
    const uint32_t before = sessionEvents.fetch_and(~mask);
    const uint32_t after = before & ~mask;
    ConnectionEvents taken = eventsOf((before & mask) >> shift);
    // Folds both sessions into three bits. With both lost the word is 36; taking the game
    // session's events leaves 32, which folds to 4, so disconnectedFlag stays up for the aux
    // session.
    const uint32_t leftAny = (after | (after >> 3)) & 7u;
    if (taken.connected && !(leftAny & CONNECTED_BIT)) connectedFlag = false;
    if (taken.failed && !(leftAny & FAILED_BIT)) connectFailedFlag = false;
    if (taken.lost && !(leftAny & LOST_BIT)) disconnectedFlag = false;
    return taken;
}

// The session tells which of the two it is; the index goes first so that a tick that sees
// the flag also sees the index.
void MessageHandler::onConnectionFail(bool isMainSession) {
    sessionIndex = isMainSession ? 1 : 0;
    raiseConnectionEvents(isMainSession, {false, true, false});
}

void MessageHandler::onDisconnected(bool isMainSession) {
    sessionIndex = isMainSession ? 1 : 0;
    raiseConnectionEvents(isMainSession, {false, false, true});
}

void MessageHandler::onConnectOK(bool isMainSession) {
    sessionIndex = isMainSession ? 1 : 0;
    raiseConnectionEvents(isMainSession, {true, false, false});
}

}  // namespace rpg

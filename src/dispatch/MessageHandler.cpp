#include "dispatch/MessageHandler.h"

#include <string>

#include "app/StaticReset.h"
#include "app/SystemUtil.h"
#include "net/Log.h"
#include "net/Message.h"

namespace rpg {

std::shared_ptr<MessageHandler> MessageHandler::instance;
std::atomic<bool> MessageHandler::connectedFlag{false};
std::atomic<bool> MessageHandler::connectFailedFlag{false};
std::atomic<bool> MessageHandler::disconnectedFlag{false};
std::atomic<int32_t> MessageHandler::sessionIndex{0};
bool MessageHandler::messagesHeld = false;

namespace {
StaticReset handlerReset(StartupRank::Dispatch, &MessageHandler::resetStatics);
}

void MessageHandler::resetStatics() {
    instance.reset();
    connectedFlag = false;
    connectFailedFlag = false;
    disconnectedFlag = false;
    sessionIndex = 0;
    messagesHeld = false;
}

std::shared_ptr<MessageHandler> MessageHandler::getInstance() {
    if (!instance) instance = std::make_shared<MessageHandler>();
    return instance;
}

void MessageHandler::onMessage(const MessagePtr& message) {
    // TODO(dispatch-login): the pre-stage, the main switch and the post stage.
    if (message) Log::plain("message " + std::to_string(message->command) + " not handled");
}

// The session tells which of the two it is; the index goes first so that a tick that sees
// the flag also sees the index.
void MessageHandler::onConnectionFail(bool isMainSession) {
    sessionIndex = isMainSession ? 1 : 0;
    SystemUtil::raiseConnectFailedFlag();
}

void MessageHandler::onDisconnected(bool isMainSession) {
    sessionIndex = isMainSession ? 1 : 0;
    SystemUtil::raiseDisconnectedFlag();
}

void MessageHandler::onConnectOK(bool isMainSession) {
    sessionIndex = isMainSession ? 1 : 0;
    SystemUtil::raiseConnectedFlag();
}

}  // namespace rpg

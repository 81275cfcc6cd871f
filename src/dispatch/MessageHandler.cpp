#include "dispatch/MessageHandler.h"

#include "app/StaticReset.h"

namespace rpg {

std::atomic<bool> MessageHandler::connectedFlag{false};
std::atomic<bool> MessageHandler::connectFailedFlag{false};
std::atomic<bool> MessageHandler::disconnectedFlag{false};
std::atomic<int32_t> MessageHandler::sessionIndex{0};

namespace {
StaticReset handlerReset(StartupRank::Dispatch, &MessageHandler::resetStatics);
}

void MessageHandler::resetStatics() {
    connectedFlag = false;
    connectFailedFlag = false;
    disconnectedFlag = false;
    sessionIndex = 0;
}

}  // namespace rpg

/*
 * Keeps a few process-wide settings and stands between callers and the clock, the connection flags
 * and a set of hooks with empty bodies. The raise methods just set a flag in MessageHandler and
 * return, so reacting to it is left to whoever reads that flag.
 */
#include "app/SystemUtil.h"

#include "app/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "platform/Clock.h"

namespace rpg {

bool SystemUtil::testMode = false;
int32_t SystemUtil::clientType = 4;
OptText SystemUtil::infoText1;
OptText SystemUtil::infoText2;
int8_t SystemUtil::infoByte1 = 0;
int8_t SystemUtil::infoByte2 = 5;

namespace {
StaticReset systemUtilReset(StartupRank::Utilities, &SystemUtil::resetStatics);
}

// Repeats the initial values given above, so a changed default has to be changed in both places.
void SystemUtil::resetStatics() {
    testMode = false;
    clientType = 4;
    infoText1.reset();
    infoText2.reset();
    infoByte1 = 0;
    infoByte2 = 5;
}

int64_t SystemUtil::currentTimeMillis() { return platform::Clock::current().currentTimeMillis(); }

void SystemUtil::freeMemory() {}

void SystemUtil::raiseConnectedFlag() { MessageHandler::connectedFlag = true; }
void SystemUtil::raiseConnectFailedFlag() { MessageHandler::connectFailedFlag = true; }
void SystemUtil::raiseDisconnectedFlag() { MessageHandler::disconnectedFlag = true; }
void SystemUtil::resetMessageByte() { infoByte1 = 0; }

void SystemUtil::storeHook(int32_t) {}
void SystemUtil::action999Hook() {}
void SystemUtil::logHook(const std::string&) {}
void SystemUtil::infoHook() {}
void SystemUtil::exitHook() {}
void SystemUtil::connectionHook() {}

}  // namespace rpg

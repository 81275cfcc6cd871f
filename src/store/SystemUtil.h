#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Object.h"

namespace rpg {

// The one clock of all timers, the connection-event raisers and the client's platform
// switches, with the hooks where platform services would plug in (empty on this build).
class SystemUtil {
public:
    // Enables the debug log and a few test behaviours; nothing sets it at run time.
    static bool testMode;
    // The kind of client build (1 to 7).
    static int32_t clientType;
    static OptText infoText1;
    static OptText infoText2;
    static int8_t infoByte1;
    static int8_t infoByte2;
    // Sent with request 126 once it is set; nothing in the client sets it, so while it stays
    // unset that request is never sent.
    static OptText clientText;

    // Milliseconds since 1970-01-01 UTC.
    static int64_t currentTimeMillis();

    static std::string formatShortNumber(int64_t value);
    static std::string formatRemainingTime(int64_t startMillis, int64_t durationSeconds, bool secondsOnly, bool compact);

    // Unloads what nothing references. Our objects free themselves when the last
    // reference goes, so there is nothing to collect; the call stays for its callers.
    static void freeMemory();

    // Hands a connection event (connected, connect failed, disconnected) of the game
    // session to the game; the shell installs it at start-up. While it is not installed
    // the raise* calls below do nothing.
    static std::function<void(bool connected, bool connectFailed, bool disconnected)> raiseGameSessionEvents;
    static void raiseConnectedFlag();
    static void raiseConnectFailedFlag();
    static void raiseDisconnectedFlag();
    static void resetMessageByte();

    // Platform hooks: each is called at its fixed place and does nothing here.
    static void storeHook(int32_t clientType);
    static void action999Hook();
    static void logHook(const std::string& text);
    static void infoHook();
    static void exitHook();
    static void connectionHook();

    static void resetStatics();
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"
#include "gfx/Fwd.h"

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

    // The canvas's packaged-image loader (drawn once at zoom 4, scaled for the zoom).
    static ImagePtr loadImage(const std::string& name);
    // A half-transparent black box, 10 pixels wider than asked.
    static void fillDimBox(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h);

    // Unloads what nothing references. Our objects free themselves when the last
    // reference goes, so there is nothing to collect; the call stays for its callers.
    static void freeMemory();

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

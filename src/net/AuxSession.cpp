/*
 * Adapts the base session to a second connection held in one shared instance. Connect attempts are
 * spaced by wall time, and an existing connection is closed before a new one starts.
 */
#include "net/AuxSession.h"

#include "platform/Clock.h"

namespace rpg {

std::shared_ptr<AuxSession> AuxSession::instance;
int64_t AuxSession::nextConnectTime = 0;

std::shared_ptr<AuxSession> AuxSession::getInstance() {
    if (!instance) instance.reset(new AuxSession());
    return instance;
}

void AuxSession::resetStatics() {
    // Other holders may keep the object alive after the reset, so it is abandoned first.
    if (instance) instance->abandon();
    instance.reset();
    nextConnectTime = 0;
}

bool AuxSession::isConnected() const {
    if (!Session::isConnected()) return false;
    auto conn = currentConnection();
    return conn && conn->established && !conn->closed;
}

bool AuxSession::isLargeCommand(int8_t command) const {
    switch (command) {
        case -87: case -74: case -67: case -66: case -32: case 11: return true;
        default: return false;
    }
}

bool AuxSession::acceptConnect() {
    const int64_t now = platform::Clock::current().currentTimeMillis();
    // An attempt accepted at 1000 bars others until 1050; a refused one does not extend the wait.
    if (now < nextConnectTime) return false;
    nextConnectTime = now + CONNECT_INTERVAL_MS;
    return true;
}

void AuxSession::beforeConnect() { close(); }

}  // namespace rpg

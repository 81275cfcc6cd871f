#pragma once

#include <cstdint>
#include <memory>

#include "net/Session.h"

namespace rpg {

// The connection to the second host the game server names in its key exchange; it carries
// the bulk data requests.
class AuxSession final : public Session {
public:
    static constexpr int64_t CONNECT_INTERVAL_MS = 50;

    static std::shared_ptr<AuxSession> getInstance();
    // Connected, and the socket is open (false while the attempt runs).
    bool isConnected() const override;

    static void resetStatics();

protected:
    bool isLargeCommand(int8_t command) const override;
    bool acceptConnect() override;
    void beforeConnect() override;
    bool verbose() const override { return true; }
    const char* name() const override { return "aux session"; }

private:
    AuxSession() { isMainSession = true; }
    static std::shared_ptr<AuxSession> instance;
    // Earliest wall time at which a connect is accepted.
    static int64_t nextConnectTime;
};

}  // namespace rpg

#pragma once

#include <atomic>
#include <memory>

#include "net/Session.h"

namespace rpg {

// The connection to the game server chosen on the start screens.
class GameSession final : public Session {
public:
    static std::shared_ptr<GameSession> getInstance();
    // Counts every request handed over; nothing reads it.
    std::atomic<int32_t> sentMessageCount{0};
    void sendMessage(const MessagePtr& message) override;
    // Always the primary session (asked after a connection failure).
    bool isPrimary() const { return true; }

    static void resetStatics();
    // The commands that come from the game server in the large frame form.
    static bool largeCommand(int8_t command);

protected:
    bool isLargeCommand(int8_t command) const override;
    void beforeConnect() override;
    void afterClose() override;
    void afterKeyExchange(const KeyExchangeInfo& info) override;
    const char* name() const override { return "game session"; }

private:
    GameSession() = default;
    static std::shared_ptr<GameSession> instance;
};

}  // namespace rpg

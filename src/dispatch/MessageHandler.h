#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "net/MessageListener.h"

namespace rpg {

// The server message dispatcher, the listener of both sessions. The connection-event flags
// are written by the session threads and read and cleared by the canvas tick, hence atomic.
// TODO(dispatch-login): the three stages and the command table of onMessage.
class MessageHandler : public MessageListener {
public:
    static std::shared_ptr<MessageHandler> getInstance();

    void onMessage(const MessagePtr& message) override;
    void onConnectionFail(bool isMainSession) override;
    void onDisconnected(bool isMainSession) override;
    void onConnectOK(bool isMainSession) override;

    static std::atomic<bool> connectedFlag;
    static std::atomic<bool> connectFailedFlag;
    static std::atomic<bool> disconnectedFlag;
    // Which session reported last: non-zero the game session, zero the aux session.
    static std::atomic<int32_t> sessionIndex;
    // While set, the sessions' per-frame drain leaves received messages queued. Main thread.
    static bool messagesHeld;

    static void resetStatics();

private:
    static std::shared_ptr<MessageHandler> instance;
};

}  // namespace rpg

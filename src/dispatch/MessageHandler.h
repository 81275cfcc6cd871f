#pragma once

#include <atomic>
#include <cstdint>

namespace rpg {

// The server message dispatcher. The connection-event flags are written by the session
// threads and read and cleared by the canvas tick, hence atomic.
// TODO(dispatch-login): the three stages, the command table and the connection callbacks.
class MessageHandler {
public:
    static std::atomic<bool> connectedFlag;
    static std::atomic<bool> connectFailedFlag;
    static std::atomic<bool> disconnectedFlag;
    // Which session reported last: non-zero the game session, zero the aux session.
    static std::atomic<int32_t> sessionIndex;

    static void resetStatics();
};

}  // namespace rpg

#pragma once

#include "net/Fwd.h"

namespace rpg {

// What a session reports to. onMessage runs on the main thread only; the three connection
// callbacks run on session threads and must do no more than set atomic flags.
class MessageListener {
public:
    virtual ~MessageListener() = default;
    virtual void onMessage(const MessagePtr& message) = 0;
    virtual void onConnectionFail(bool isMainSession) = 0;
    virtual void onDisconnected(bool isMainSession) = 0;
    virtual void onConnectOK(bool isMainSession) = 0;
};

}  // namespace rpg

#pragma once

#include "net/Fwd.h"

namespace rpg {

// Where requests go: both sessions implement it as their sendMessage.
class NetSession {
public:
    virtual ~NetSession() = default;
    virtual void send(const MessagePtr& message) = 0;
};

}  // namespace rpg

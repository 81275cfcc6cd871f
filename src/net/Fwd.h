/*
 * Declares the network classes by name, so headers can use pointers to them without including
 * their definitions.
 */
#pragma once

#include <memory>

#include "core/Fwd.h"

namespace rpg {

class Log;
class Message;
class MessageReader;
class MessageWriter;
class MessageListener;
class NetSession;
class Session;
class AuxSession;
class ThreadReaper;

using MessagePtr = std::shared_ptr<Message>;
using MessageListenerPtr = std::shared_ptr<MessageListener>;

}  // namespace rpg

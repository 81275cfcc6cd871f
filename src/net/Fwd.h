#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace rpg {

// Signed bytes, as bodies and keys travel (the same alias as the local store's).
using ByteArray = std::vector<int8_t>;

class Log;
class Message;
class MessageReader;
class MessageWriter;
class MessageListener;
class NetSession;
class Session;
class GameSession;
class AuxSession;
class ThreadReaper;

using MessagePtr = std::shared_ptr<Message>;
using MessageListenerPtr = std::shared_ptr<MessageListener>;

}  // namespace rpg

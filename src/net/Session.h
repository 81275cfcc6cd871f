#pragma once

#include <atomic>
#include <functional>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/Object.h"
#include "net/Fwd.h"
#include "net/NetSession.h"
#include "net/StreamCipher.h"

namespace rpg {

// One TCP connection of a session: its socket, its cipher state and its three threads.
// Each connect makes a new one, so a thread left over from an earlier connection only ever
// touches its own (closed) connection. The socket is only shut down while threads may use
// it; the descriptor is closed when the last of them lets go.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Shuts the socket both ways: a blocked read or write returns at once.
    void shut();
    // Wakes a connect attempt so it gives up.
    void cancel();

    std::mutex fdMutex;
    int fd = -1;
    int wakeFd = -1;

    // Set once by close (or by the loss of the stream), under the session's lock.
    std::atomic<bool> closed{false};
    // Replaced by a newer connection, or abandoned at quit: reports nothing any more.
    std::atomic<bool> cancelled{false};
    // The socket is open (the attempt succeeded).
    std::atomic<bool> established{false};
    // When the connection was set up, on the monotonic clock.
    int64_t connectTime = 0;

    // The key is written by the receiver and read by the sender, which takes it up into
    // its own cipher; each direction's cipher belongs to one thread.
    std::mutex keyMutex;
    std::shared_ptr<const ByteArray> key;
    std::atomic<bool> keySet{false};
    StreamCipher sendCipher;     // sender thread (and the connect thread before it starts)
    StreamCipher receiveCipher;  // receiver thread
};

// What the key-exchange reply named, for the main thread to store: each field is present
// only when it was read before the body ended.
struct KeyExchangeInfo {
    OptText secondHost;
    std::optional<int32_t> secondPort;
    std::optional<bool> secondEnabled;
};

// The common working of both sessions: connect, the sender and receiver threads, framing
// and the stream cipher, and the hand-over of received messages to the main thread. Only
// the send queue, the received queue and the atomic flags cross threads.
class Session : public NetSession, public std::enable_shared_from_this<Session> {
public:
    static constexpr int32_t LOSS_AS_FAILURE_MS = 500;
    // Messages handled in one frame at most; the rest wait, in order, for the next frame.
    // Entering a map, the busiest moment, brings a few hundred at once (every player,
    // monster and item of the map), so under any real load a frame still handles all that
    // came; a flood cannot keep the frame from drawing and reading the keys.
    static constexpr size_t MAX_MESSAGES_PER_POLL = 1024;
    // Received bytes waiting for the main thread at most (held messages included, as during
    // a capsule ride). Four of the largest frames the codec takes (a 3-byte length: 16 MiB);
    // past it the connection is closed as lost, never left to grow without bound.
    static constexpr int64_t MAX_QUEUED_BYTES = int64_t(64) << 20;
    // The cap in force (tests lower it).
    static int64_t maxQueuedBytes;
    static constexpr const char* TRAFFIC_SEPARATOR = ".";
    static constexpr const char* TRAFFIC_UNIT = "kb";
    // How long a connect attempt may take before it counts as a connection failure.
    static int64_t connectTimeoutMs;

    // What the sessions ask of the game, installed by the shell at start-up. While one is
    // not installed the session does the safe thing: every thread counts as a session
    // thread (so messages wait for pollReceived), nothing is held, and a key exchange's
    // second-server address is not kept.
    // Whether the caller is the thread that runs the game (it takes a message at once).
    static std::function<bool()> onMainThread;
    // Whether the game holds received messages back for now (pollReceived stops at one).
    static std::function<bool()> messagesHeld;
    // Keeps the second server's address a key exchange carries; on the main thread.
    static std::function<void(const KeyExchangeInfo&)> keepSecondServer;

    ~Session() override;

    void connect(const std::string& host, int32_t port);
    virtual void sendMessage(const MessagePtr& message);
    void send(const MessagePtr& message) override { sendMessage(message); }
    virtual bool isConnected() const;
    // Whether the connection of the last connect is open and the server's key has come: a
    // socket the server accepted but never answered is connected without being keyed.
    bool isKeyed() const;
    void setListener(MessageListenerPtr listener);
    // Shuts the socket and marks the connection closed; reports nothing; any thread.
    void close();
    void clearSendQueue();
    // Closes and also cancels an attempt in progress, which then reports nothing: for quit
    // and reset, so that joining the session threads never waits on a connect.
    void abandon();
    // Main thread, once a frame: hands queued messages to the listener.
    void pollReceived();
    // A received message: handled at once on the main thread, else queued for it.
    void deliver(const MessagePtr& message);

    std::atomic<bool> isMainSession{true};

    bool connecting() const { return connecting_; }
    size_t sendQueueSize() const;
    size_t receivedQueueSize() const;
    int64_t receivedQueueBytes() const;
    int32_t sentBytes() const { return sentBytes_; }
    int32_t receivedBytes() const { return receivedBytes_; }
    std::string trafficText() const;
    const std::string& host() const { return host_; }
    int32_t port() const { return port_; }

    // The connection of the last connect (closed or not); none before the first.
    std::shared_ptr<Connection> currentConnection() const;

    static std::string formatTraffic(int32_t totalBytes);

    // What a key-exchange body says, as far as it goes: `length` absent when the body is
    // empty, `key` (chained) only when a positive length and all its bytes were there.
    struct KeyExchange {
        std::optional<int8_t> length;
        std::shared_ptr<const ByteArray> key;
        KeyExchangeInfo info;
    };
    static KeyExchange readKeyExchange(Message& message);
    // Shuts both sessions, joins every session thread and drops the instances.
    static void resetStatics();

protected:
    Session() = default;

    // The commands this session receives in the large frame form.
    virtual bool isLargeCommand(int8_t command) const = 0;
    // False to ignore this connect (a throttle); runs before anything changes.
    virtual bool acceptConnect() { return true; }
    virtual void beforeConnect() {}
    virtual void afterClose() {}
    // The key exchange's values have been stored (main thread).
    virtual void afterKeyExchange(const KeyExchangeInfo&) {}
    // Whether failures and large-frame lengths are written to the logs.
    virtual bool verbose() const { return false; }
    virtual const char* name() const = 0;


private:
    struct Received {
        MessagePtr message;
        std::optional<KeyExchangeInfo> keyExchange;
        // The frame's bytes, counted against MAX_QUEUED_BYTES.
        int64_t bytes = 0;
    };

    void runConnect(const std::shared_ptr<Connection>& conn, const std::string& host, int32_t port);
    bool openSocket(Connection& conn, const std::string& host, int32_t port, std::string& error);
    void runSender(const std::shared_ptr<Connection>& conn);
    void runReceiver(const std::shared_ptr<Connection>& conn);
    // Closes this connection unless it already is; true when this call closed it.
    bool closeConnection(const std::shared_ptr<Connection>& conn);

    // Sends the message's frame. A message nobody else holds (`sole`) is framed and
    // enciphered in its own buffer and sent from there; it is spent afterwards.
    bool writeFrame(Connection& conn, Message& message, bool sole);
    bool writeAll(Connection& conn, const uint8_t* bytes, size_t count);
    // False when the key cannot be used: the connection then ends as a lost stream.
    bool handleKeyExchange(const std::shared_ptr<Connection>& conn, Message& message);
    void applyKeyExchange(const KeyExchangeInfo& info);
    // False when the queue is past MAX_QUEUED_BYTES: nothing was queued.
    bool queueReceived(const std::shared_ptr<Connection>& conn, Received entry);
    void countReceived(int32_t length);

    enum class Event { ConnectOK, ConnectionFail, Disconnected };
    void reportFor(const std::shared_ptr<Connection>& conn, Event event);
    MessageListenerPtr listener() const;

    mutable std::mutex mutex_;
    std::condition_variable sendReady_;
    std::shared_ptr<Connection> current_;
    std::deque<MessagePtr> sendQueue_;
    std::deque<Received> receivedQueue_;
    int64_t receivedQueueBytes_ = 0;
    MessageListenerPtr listener_;
    std::string trafficText_;

    std::atomic<bool> connected_{false};
    std::atomic<bool> connecting_{false};
    std::atomic<int32_t> sentBytes_{0};
    std::atomic<int32_t> receivedBytes_{0};
    std::string host_;
    int32_t port_ = 0;
};

}  // namespace rpg

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rpg::test {

// A loopback game server for tests and for tools/peer: it speaks the frame format and the
// stream cipher byte for byte (its own implementation, so a fault in the client's cannot
// hide itself), and runs a script. Serving (serve, startSeries) takes several clients at
// once, each on a thread of its own with its own run of the script, its own cipher and its
// own rule state; start() takes one. It records every frame it receives and every byte that
// crossed the wire.
class ProtocolPeer {
public:
    using Bytes = std::vector<uint8_t>;

    // Clients served at once; one more is accepted and closed at once, so that it sees the
    // server end rather than wait unread in the queue.
    static constexpr int32_t MAX_CLIENTS = 16;

    struct Frame {
        int8_t command = 0;
        Bytes body;
        // Which client it came from: 0 for the first the peer accepted, 1 for the next.
        int32_t connection = 0;
    };

    struct Step {
        enum class Kind { ExpectKeyRequest, SendKey, Expect, Await, Send, SendLarge, SendRaw, Hold, Close, Wait, Rule, Every };
        Kind kind = Kind::Expect;
        int8_t command = 0;
        std::optional<Bytes> body;  // Expect: absent matches any body; Rule: the start of the bodies it answers
        bool matchWhole = false;    // Rule: the body must be exactly `body`
        Bytes key;                  // SendKey: the key bytes as sent (before chaining)
        std::string secondHost;
        int32_t secondPort = 0;
        uint8_t secondEnabled = 0;
        std::optional<Bytes> keyBody;  // SendKey: a whole body of our own instead
        int32_t millis = 0;             // Wait: how long; Every: the period
        int32_t firstMillis = -1;       // Every: when it first sends (-1: after one period)
        // Rule and Every: the reply; Rule fires on each frame of `command` from then on.
        // A rule with `turns` answers only the `turn`-th (1-based) of each `turns` frames it
        // matches, so that rules on one request can take turns (a monster's hits, then its
        // death); `laterMs` sends the reply that long after the frame instead of at once.
        int32_t turn = 0;
        int32_t turns = 0;
        int32_t laterMs = 0;
        // A rule with `when` answers only while the peer is in that state (a scripted world
        // is in one place at a time: the same request means another thing elsewhere); one
        // with `enter` puts the peer in its state when it answers. Entering another state
        // starts every rule's turns afresh and drops the delayed answers not sent yet.
        std::string when;
        std::string enter;
        // A rule with `count` adds one to that counter of the connection when it answers
        // (its reply may then be none: `silent`); one with `atCounter` answers only the
        // frame on which a rule before it brought that counter to `atValue`. Counters run
        // for the whole connection, whatever state the peer is in.
        std::string count;
        std::string atCounter;
        int64_t atValue = 0;
        // A rule with `keep` sets that value of the connection (a counter too) to the body's
        // byte at `keepOffset` when it answers (the client's zoom, say); one with `ifValue`
        // answers only while that value is `ifEquals`.
        std::string keep;
        size_t keepOffset = 0;
        std::string ifValue;
        int64_t ifEquals = 0;
        bool silent = false;
        // Rule: the frame's own body follows the reply's fields ("echo" at the reply's end),
        // as a server sends a chat line back with its speaker in front.
        bool echoBody = false;
        int8_t replyCommand = 0;
        bool replyLarge = false;
        Bytes reply;
        // Rule: the peer drops the connection on the frame instead of answering it.
        bool drop = false;
    };

    // Listens on 127.0.0.1 at the port (0 picks a free one).
    explicit ProtocolPeer(uint16_t port = 0);
    ~ProtocolPeer();
    ProtocolPeer(const ProtocolPeer&) = delete;
    ProtocolPeer& operator=(const ProtocolPeer&) = delete;

    uint16_t port() const { return port_; }
    bool listening() const { return listenFd_ >= 0; }

    // Script building, before start.
    ProtocolPeer& expectKeyRequest();
    ProtocolPeer& sendKey(Bytes key, std::string secondHost = "", int32_t secondPort = 0, uint8_t enabled = 0);
    // The key exchange with a body of our own (for malformed replies).
    ProtocolPeer& sendKeyBody(Bytes body);
    ProtocolPeer& expect(int8_t command, std::optional<Bytes> body = std::nullopt);
    // Reads frames until one of this command (and body, when given) arrives; the frames
    // before it are recorded and answered by the rules but are not mismatches.
    ProtocolPeer& await(int8_t command, std::optional<Bytes> body = std::nullopt);
    // From this step on, every frame of `command` the client sends is answered with the reply.
    ProtocolPeer& on(int8_t command, int8_t replyCommand, Bytes reply = {}, bool large = false);
    // The same for the frames whose body begins with `match` (is exactly `match` when `whole`).
    ProtocolPeer& onBody(int8_t command, Bytes match, bool whole, int8_t replyCommand, Bytes reply = {},
                         bool large = false);
    // From this step on, the first frame of `command` whose body begins with `body` (is
    // exactly `body` when `whole`) ends the connection: no rule answers it (a server that
    // goes away).
    ProtocolPeer& dropOn(int8_t command, Bytes body = {}, bool whole = false);
    static Step dropStep(int8_t command, Bytes body = {}, bool whole = false);
    // Once the script has run, the reply is sent every `millis` (real time) while connected.
    ProtocolPeer& every(int32_t millis, int8_t replyCommand, Bytes reply = {}, bool large = false);
    // Pauses the script for real time (pacing a demo; tests order events with hold()).
    ProtocolPeer& wait(int32_t millis);
    ProtocolPeer& send(int8_t command, Bytes body = {});
    ProtocolPeer& sendLarge(int8_t command, Bytes body = {});
    // Bytes as they stand in the plain stream, enciphered when a key is set.
    ProtocolPeer& sendRaw(Bytes plain);
    // Waits until release() (tests use it to order events).
    ProtocolPeer& hold();
    ProtocolPeer& close();
    // The usual opening: the key request, then the key.
    ProtocolPeer& standardOpening(Bytes key = {0x11, 0x22, 0x33});

    // Accepts one client and runs the script on a thread of its own. After the script it
    // goes on recording frames until the client closes.
    void start();
    // Serves clients until stopped, each with its own run of the script, at most
    // MAX_CLIENTS at once; `onEvent` gets a line for every frame and step, each line begun
    // with the client's number (tools/peer prints them). Calls to it never overlap.
    void serve(const std::function<void(const std::string&)>& onEvent);
    // Serves clients as serve() does, on a thread of its own, the first running the first
    // script, the next the second and so on; the last script serves every client after it.
    void startSeries(std::vector<std::vector<Step>> scripts);
    // Ends the connections of the clients now connected, as a server going away does.
    void dropClient();
    void release();
    void stop();

    // Real-time waits on the peer's own progress; false on time-out.
    bool waitForScript(int timeoutMs = 5000);
    bool waitForFrames(size_t count, int timeoutMs = 5000);
    bool waitForClientClose(int timeoutMs = 5000);
    // The clients accepted so far.
    int32_t connections() const { return connections_; }

    std::vector<Frame> frames() const;
    Bytes wireIn() const;   // every byte received, as it came (enciphered)
    Bytes wireOut() const;  // every byte sent, as it went
    std::vector<std::string> errors() const;
    // Every line the log of tools/peer shows for the clients so far (without the client's
    // number that begins each line there).
    std::vector<std::string> events() const;
    // The heap bytes the peer's own records (frames, wire bytes, events, errors) hold now,
    // so a long run can tell the client's heap from what the peer keeps of it.
    size_t recordedBytes() const;
    // Whether a client is connected now.
    bool connected() const { return liveClients_ > 0; }

    // The key as the client must use it: each byte XOR the combined one before it.
    static Bytes chainKey(const Bytes& key);
    // Reads a script: one step a line; see tools/peer/demo.peer. False with a message. The
    // files that file: fields name are read from `fileFolder` (the current one when empty).
    static bool parseScript(const std::string& text, std::vector<Step>& steps, std::string& error,
                            const std::string& fileFolder = "");
    void setScript(std::vector<Step> steps) { script_ = std::move(steps); }

private:
    // A Rule step reached on a connection, with the frames it has matched so far.
    struct ActiveRule {
        const Step* step;
        int64_t matched = 0;
    };
    // Replies of rules with a delay, in the order they fall due.
    struct LaterReply {
        std::chrono::steady_clock::time_point due;
        const Step* rule;
    };
    // One client being served: its socket, its own copy of the script (the rules point into
    // it), its cipher and its rule state. Only its own thread touches these, but `fd`,
    // `dropped` and `done`, which stop() and dropClient() read.
    struct Client {
        std::atomic<int> fd{-1};
        int32_t index = 0;
        std::vector<Step> script;
        Bytes key;
        size_t inIndex = 0;
        size_t outIndex = 0;
        std::vector<ActiveRule> rules;
        std::vector<LaterReply> later;
        std::string state;  // the state the rules' `when` and `enter` name; none at first
        std::map<std::string, int64_t> counters;  // the rules' `count`s on this connection
        // Dropped on purpose: what fails after it is no fault of the client.
        std::atomic<bool> dropped{false};
        std::atomic<bool> done{false};
        std::thread thread;
    };
    using ClientPtr = std::shared_ptr<Client>;
    using EventSink = std::function<void(const std::string&)>;

    // Accepts clients until stopped, each served on a thread of its own with the script
    // `scriptFor` gives for the n-th (from 0); joins them all before it returns.
    void acceptLoop(const std::function<std::vector<Step>(size_t)>& scriptFor, const EventSink& onEvent);
    ClientPtr admit(int fd, std::vector<Step> script);
    // Joins the threads of the clients that have gone and forgets them.
    void reapClients(bool all);
    void runOnce(Client& c, const EventSink& onEvent);
    bool readBytes(Client& c, uint8_t* out, size_t count);
    bool readFrame(Client& c, Frame& frame);
    // The trailing loop's read: false when the client went; `timedOut` when nothing came.
    bool readFrameWithin(Client& c, Frame& frame, int timeoutMs, bool& timedOut);
    bool sendFrame(Client& c, int8_t command, const Bytes& body, bool large);
    void answer(Client& c, const Frame& frame, const EventSink& event);
    bool writeBytes(Client& c, const Bytes& plain);
    static uint8_t cipherIn(Client& c, uint8_t b);
    static uint8_t cipherOut(Client& c, uint8_t b);
    void fail(const Client& c, const std::string& text);
    void notify();
    // Shuts the client's socket as a drop.
    static void dropNow(Client& c);
    // Sends the delayed replies that are due; false when the client is gone.
    bool sendDueReplies(Client& c, const EventSink& event);

    std::vector<Step> script_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int32_t> liveClients_{0};
    std::atomic<int32_t> connections_{0};
    std::vector<std::vector<Step>> series_;

    std::mutex clientsMutex_;
    std::vector<ClientPtr> clients_;
    // Keeps the lines of several clients from reaching `onEvent` at once.
    std::mutex eventMutex_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Frame> frames_;
    Bytes wireIn_;
    Bytes wireOut_;
    std::vector<std::string> errors_;
    std::vector<std::string> events_;
    bool scriptDone_ = false;
    bool clientClosed_ = false;
    bool released_ = false;
};

}  // namespace rpg::test

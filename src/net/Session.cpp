#include "net/Session.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/StaticReset.h"
#include "net/AuxSession.h"
#include "net/Log.h"
#include "net/FrameCodec.h"
#include "net/Message.h"
#include "net/MessageListener.h"
#include "net/ThreadReaper.h"
#include "platform/Clock.h"

namespace rpg {

int64_t Session::connectTimeoutMs = 10000;
int64_t Session::maxQueuedBytes = Session::MAX_QUEUED_BYTES;
std::function<bool()> Session::onMainThread;
std::function<bool()> Session::messagesHeld;
std::function<void(const KeyExchangeInfo&)> Session::keepSecondServer;

namespace {
constexpr int8_t KEY_EXCHANGE = -27;
constexpr int CONNECT_POLL_SLICE_MS = 50;

StaticReset sessionReset(StartupRank::Network, &Session::resetStatics);

int64_t monotonicNow() { return platform::Clock::current().monotonicMillis(); }

bool onGameThread() { return Session::onMainThread && Session::onMainThread(); }
bool messagesHeldNow() { return Session::messagesHeld && Session::messagesHeld(); }

}  // namespace

// ---- Connection ----

Connection::Connection() : wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Connection::~Connection() {
    if (fd >= 0) ::close(fd);
    if (wakeFd >= 0) ::close(wakeFd);
}

void Connection::shut() {
    std::lock_guard lock(fdMutex);
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void Connection::cancel() {
    cancelled = true;
    if (wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(wakeFd, &one, sizeof one);
    }
}

// ---- Session: the operations of the main thread ----

Session::~Session() = default;

void Session::resetStatics() {
    // Shut both before joining anything: a receiver of either may be blocked in a read (the
    // game session is shut by its own reset, which runs just before this one).
    AuxSession::resetStatics();
    ThreadReaper::reapAll();
    connectTimeoutMs = 10000;
    maxQueuedBytes = MAX_QUEUED_BYTES;
    onMainThread = nullptr;
    messagesHeld = nullptr;
    keepSecondServer = nullptr;
}

void Session::connect(const std::string& host, int32_t port) {
    if (connected_ || connecting_) return;
    if (!acceptConnect()) return;
    beforeConnect();
    host_ = host;
    port_ = port;
    auto conn = std::make_shared<Connection>();
    std::shared_ptr<Connection> old;
    {
        std::lock_guard lock(mutex_);
        old = current_;
        current_ = conn;
        connected_ = true;
        connecting_ = true;
    }
    if (old) {
        // Whatever is left of the last connection goes: its threads see it closed and stale.
        {
            std::lock_guard lock(mutex_);
            old->closed = true;
        }
        old->cancel();
        old->shut();
        sendReady_.notify_all();
    }
    Log::plain(std::string(name()) + " connecting");
    Log::plain("host " + host);
    Log::plain("port " + std::to_string(port));
    auto self = shared_from_this();
    ThreadReaper::spawn("rpg-connect", [self, conn, host, port] { self->runConnect(conn, host, port); });
}

void Session::sendMessage(const MessagePtr& message) {
    if (!message) return;
    std::string refusal;
    if (!message->hasWriter()) {
        refusal = "it has no body writer";
    } else if (!message->getWriter().failure().empty()) {
        refusal = message->getWriter().failure();
    } else if (message->getWriter().position() > MessageWriter::MAX_LENGTH) {
        refusal = "body of " + std::to_string(message->getWriter().position()) + " bytes";
    }
    if (!refusal.empty()) {
        // Sending it would tell the server a wrong length and break every frame after it.
        Log::reportError("request " + std::to_string(message->command) + " not sent: " + refusal);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        sendQueue_.push_back(message);
    }
    sendReady_.notify_all();
    if (Log::debugWrites()) Log::plain("send " + std::to_string(message->command));
}

bool Session::isConnected() const { return connected_; }

bool Session::isKeyed() const {
    const std::shared_ptr<Connection> conn = currentConnection();
    return conn && !conn->closed && conn->keySet.load(std::memory_order_acquire);
}

void Session::setListener(MessageListenerPtr listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

MessageListenerPtr Session::listener() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

std::shared_ptr<Connection> Session::currentConnection() const {
    std::lock_guard lock(mutex_);
    return current_;
}

void Session::close() {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard lock(mutex_);
        conn = current_;
        connected_ = false;
        connecting_ = false;
        if (conn) conn->closed = true;
    }
    sendReady_.notify_all();
    // An attempt in progress is left to finish and report; an open socket is shut.
    if (conn) conn->shut();
    afterClose();
}

void Session::abandon() {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard lock(mutex_);
        conn = current_;
        current_.reset();
        connected_ = false;
        connecting_ = false;
        if (conn) conn->closed = true;
    }
    sendReady_.notify_all();
    if (conn) {
        conn->cancel();
        conn->shut();
    }
}

bool Session::closeConnection(const std::shared_ptr<Connection>& conn) {
    bool isCurrent = false;
    {
        std::lock_guard lock(mutex_);
        if (conn->closed) return false;
        conn->closed = true;
        isCurrent = current_ == conn;
        if (isCurrent) {
            connected_ = false;
            connecting_ = false;
        }
    }
    sendReady_.notify_all();
    conn->shut();
    if (isCurrent) afterClose();
    return true;
}

void Session::clearSendQueue() {
    std::lock_guard lock(mutex_);
    sendQueue_.clear();
}

size_t Session::sendQueueSize() const {
    std::lock_guard lock(mutex_);
    return sendQueue_.size();
}

size_t Session::receivedQueueSize() const {
    std::lock_guard lock(mutex_);
    return receivedQueue_.size();
}

int64_t Session::receivedQueueBytes() const {
    std::lock_guard lock(mutex_);
    return receivedQueueBytes_;
}

std::string Session::trafficText() const {
    std::lock_guard lock(mutex_);
    return trafficText_;
}

std::string Session::formatTraffic(int32_t total) {
    // Kilobytes with one truncated decimal; the remainder over 102 can reach 10.
    return std::to_string(total / 1024) + TRAFFIC_SEPARATOR + std::to_string((total % 1024) / 102) + TRAFFIC_UNIT;
}

void Session::pollReceived() {
    for (size_t handled = 0; handled < MAX_MESSAGES_PER_POLL; ++handled) {
        Received entry;
        {
            std::lock_guard lock(mutex_);
            if (receivedQueue_.empty()) return;
            const Received& head = receivedQueue_.front();
            if (head.message && messagesHeldNow()) return;
            entry = std::move(receivedQueue_.front());
            receivedQueue_.pop_front();
            receivedQueueBytes_ -= entry.bytes;
        }
        if (entry.keyExchange) {
            applyKeyExchange(*entry.keyExchange);
        } else if (entry.message) {
            if (auto target = listener()) target->onMessage(entry.message);
        } else {
            return;
        }
    }
}

void Session::deliver(const MessagePtr& message) {
    if (onGameThread()) {
        if (auto target = listener()) target->onMessage(message);
        return;
    }
    std::lock_guard lock(mutex_);
    receivedQueue_.push_back({message, std::nullopt});
}

bool Session::queueReceived(const std::shared_ptr<Connection>& conn, Received entry) {
    if (onGameThread()) {
        if (entry.keyExchange) {
            applyKeyExchange(*entry.keyExchange);
        } else if (auto target = listener()) {
            target->onMessage(entry.message);
        }
        return true;
    }
    std::lock_guard lock(mutex_);
    // Nothing from a connection that was closed reaches the main thread.
    if (conn->closed) return true;
    if (receivedQueueBytes_ + entry.bytes > maxQueuedBytes) return false;
    receivedQueueBytes_ += entry.bytes;
    receivedQueue_.push_back(std::move(entry));
    return true;
}

void Session::applyKeyExchange(const KeyExchangeInfo& info) {
    if (keepSecondServer) keepSecondServer(info);
    afterKeyExchange(info);
}

void Session::reportFor(const std::shared_ptr<Connection>& conn, Event event) {
    {
        // A thread of a replaced connection says nothing about the newer one.
        std::lock_guard lock(mutex_);
        if (conn->cancelled || current_ != conn) return;
    }
    auto target = listener();
    if (!target) return;
    const bool main = isMainSession;
    switch (event) {
        case Event::ConnectOK: target->onConnectOK(main); break;
        case Event::ConnectionFail: target->onConnectionFail(main); break;
        case Event::Disconnected: target->onDisconnected(main); break;
    }
}

// ---- The connect thread ----

bool Session::openSocket(Connection& conn, const std::string& host, int32_t port, std::string& error) {
    if (port < 0 || port > 65535) {
        error = "bad port " + std::to_string(port);
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int lookup = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (lookup != 0) {
        error = std::string("lookup failed: ") + ::gai_strerror(lookup);
        return false;
    }
    const int64_t deadline = monotonicNow() + connectTimeoutMs;
    error = "no address";
    bool open = false;
    for (addrinfo* a = found; a != nullptr && !open && !conn.cancelled; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = std::strerror(errno);
            continue;
        }
        {
            std::lock_guard lock(conn.fdMutex);
            if (conn.fd >= 0) ::close(conn.fd);
            conn.fd = fd;
        }
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            open = true;
            break;
        }
        if (errno != EINPROGRESS) {
            error = std::strerror(errno);
            continue;
        }
        for (;;) {
            if (conn.cancelled) {
                error = "cancelled";
                break;
            }
            if (monotonicNow() >= deadline) {
                error = "timed out";
                break;
            }
            pollfd fds[2] = {{fd, POLLOUT, 0}, {conn.wakeFd, POLLIN, 0}};
            const int ready = ::poll(fds, 2, CONNECT_POLL_SLICE_MS);
            if (ready < 0 && errno != EINTR) {
                error = std::strerror(errno);
                break;
            }
            if (ready <= 0 || (fds[0].revents == 0)) continue;
            int soError = 0;
            socklen_t length = sizeof soError;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length);
            // A socket shut by `close` while it waited is writable without an error too, yet
            // it never connected: only a socket with a peer is open.
            sockaddr_storage peer{};
            socklen_t peerLength = sizeof peer;
            if (soError != 0) {
                error = std::strerror(soError);
            } else if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) {
                error = "shut before it connected";
            } else {
                open = true;
            }
            break;
        }
        if (monotonicNow() >= deadline) break;
    }
    ::freeaddrinfo(found);
    if (!open) return false;
    // From here on the receiver blocks on the socket and the sender writes whole frames.
    const int flags = ::fcntl(conn.fd, F_GETFL);
    ::fcntl(conn.fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

void Session::runConnect(const std::shared_ptr<Connection>& conn, const std::string& host, int32_t port) {
    std::string error;
    const bool open = openSocket(*conn, host, port, error);
    if (conn->cancelled) return;
    if (!open) {
        if (verbose()) Log::error(std::string(name()) + " connect failed: " + error);
        closeConnection(conn);
        reportFor(conn, Event::ConnectionFail);
        return;
    }
    conn->established = true;
    bool live = false;
    {
        std::lock_guard lock(mutex_);
        live = !conn->closed && current_ == conn;
        if (live) {
            conn->connectTime = monotonicNow();
            auto self = shared_from_this();
            ThreadReaper::spawn("rpg-send", [self, conn] { self->runSender(conn); });
            Log::plain(std::string(name()) + " receiver starts");
            ThreadReaper::spawn("rpg-recv", [self, conn] { self->runReceiver(conn); });
            connecting_ = false;
        }
    }
    if (!live) {
        // Closed while the attempt ran: the attempt still reports, the socket goes.
        conn->shut();
        reportFor(conn, Event::ConnectOK);
        return;
    }
    // Reported before the key request goes out, so that no loss of this connection (which
    // the reply to the request may bring at once) can be reported ahead of its set-up.
    reportFor(conn, Event::ConnectOK);
    // The key request goes out in plain before the sender may write anything.
    Message keyRequest(KEY_EXCHANGE);
    writeFrame(*conn, keyRequest, true);
}

// ---- The sender thread ----

namespace {

// Whether the sender thread holds the only reference to a request it took from the queue:
// no other thread can reach it then. Whatever an earlier holder did with it came before
// that holder let go of it, a release of the count; the fence orders it before what the
// caller does next. (ThreadSanitizer does not model the fence, which GCC warns of; no test
// reads a request after letting it go.)
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtsan"
#endif
bool heldByNobodyElse(const MessagePtr& message) {
    if (message.use_count() != 1) return false;
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

}  // namespace

void Session::runSender(const std::shared_ptr<Connection>& conn) {
    for (;;) {
        MessagePtr message;
        {
            std::unique_lock lock(mutex_);
            sendReady_.wait(lock, [&] { return conn->closed || (conn->keySet && !sendQueue_.empty()); });
            if (conn->closed) return;
            message = sendQueue_.front();
            sendQueue_.pop_front();
        }
        const bool sole = heldByNobodyElse(message);
        try {
            writeFrame(*conn, *message, sole);
        } catch (const std::exception& e) {
            Log::plain(std::string("send failed: ") + e.what());
        }
    }
}

bool Session::writeAll(Connection& conn, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = ::send(conn.fd, bytes, count, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        count -= size_t(n);
    }
    return true;
}

bool Session::writeFrame(Connection& conn, Message& message, bool sole) {
    if (conn.keySet.load(std::memory_order_acquire)) {
        // Taken up only when the receiver installed another one: a new key starts afresh.
        std::lock_guard lock(conn.keyMutex);
        if (conn.key != conn.sendCipher.key()) conn.sendCipher.setKey(conn.key);
    }
    const size_t size = FrameCodec::frameSize(message);
    if (size == 0) {
        Log::reportError("request " + std::to_string(message.command) + " not sent: body of " +
                         std::to_string(message.writtenBody().size()) + " bytes");
        return false;
    }
    std::span<const uint8_t> frame = sole ? FrameCodec::encodeInPlace(message, &conn.sendCipher)
                                          : std::span<const uint8_t>();
    if (frame.empty()) {
        // A message someone else still holds must stay as it is: its frame is made in a
        // buffer that each thread that writes frames (the connect thread its key request,
        // then the sender) keeps for itself.
        thread_local std::vector<uint8_t> buffer;
        if (buffer.size() < size + FrameCodec::FRAME_SLACK) buffer.resize(size + FrameCodec::FRAME_SLACK);
        uint8_t* const at = FrameCodec::frameAt(message, buffer.data());
        FrameCodec::encodeInto(message, &conn.sendCipher, at);
        frame = {at, size};
    }
    const bool written = writeAll(conn, frame.data(), frame.size());
    sentBytes_ += int32_t(size) - 3 + 5;
    if (!written && verbose()) Log::error(std::string(name()) + " write failed: " + std::strerror(errno));
    return written;
}

// ---- The receiver thread ----

void Session::countReceived(int32_t length) {
    receivedBytes_ += length + 5;
    const int32_t total = sentBytes_ + receivedBytes_;
    std::lock_guard lock(mutex_);
    trafficText_ = formatTraffic(total);
}

Session::KeyExchange Session::readKeyExchange(Message& message) {
    MessageReader& reader = message.getReader();
    KeyExchange exchange;
    try {
        exchange.length = reader.readByte();
        if (*exchange.length <= 0) return exchange;
        ByteArray received(static_cast<size_t>(*exchange.length));
        for (int8_t& b : received) b = reader.readByte();
        exchange.key = std::make_shared<const ByteArray>(StreamCipher::chainKey(received));
        exchange.info.secondHost = reader.readUTF();
        exchange.info.secondPort = reader.readInt();
        exchange.info.secondEnabled = reader.readByte() != 0;
    } catch (const std::exception&) {
        // A short reply keeps what was read before it ended.
    }
    return exchange;
}

bool Session::handleKeyExchange(const std::shared_ptr<Connection>& conn, Message& message) {
    KeyExchange exchange = readKeyExchange(message);
    if (exchange.length && *exchange.length <= 0) {
        // No usable key: nothing could ever be sent or read on this connection.
        Log::reportError(std::string(name()) + " key exchange with key length " + std::to_string(*exchange.length));
        return false;
    }
    if (exchange.key) {
        conn->receiveCipher.setKey(exchange.key);
        {
            std::lock_guard lock(conn->keyMutex);
            conn->key = std::move(exchange.key);
        }
        {
            std::lock_guard lock(mutex_);
            conn->keySet.store(true, std::memory_order_release);
        }
        sendReady_.notify_all();
    }
    queueReceived(conn, {nullptr, exchange.info});
    return true;
}

void Session::runReceiver(const std::shared_ptr<Connection>& conn) {
    // The receiver blocks in the socket read; nothing here waits or sleeps otherwise.
    FrameCodec::Decoder decoder([fd = conn->fd](uint8_t* into, size_t n) -> long {
        for (;;) {
            const ssize_t got = ::recv(fd, into, n, 0);
            if (got < 0 && errno == EINTR) continue;
            return long(got);
        }
    });
    auto isLarge = [this](int8_t command) { return isLargeCommand(command); };
    try {
        while (!conn->closed) {
            int64_t largeLength = -1;
            MessagePtr message = decoder.next(&conn->receiveCipher, isLarge, &largeLength);
            if (largeLength >= 0 && verbose()) {
                Log::error(std::string(name()) + " large frame of " + std::to_string(largeLength) + " bytes");
            }
            if (message) countReceived(decoder.lastLength());
            if (!message) {
                if (verbose() && !conn->closed) Log::error(std::string(name()) + " stream ended");
                break;
            }
            try {
                if (message->command == KEY_EXCHANGE) {
                    if (!handleKeyExchange(conn, *message)) break;
                } else if (!queueReceived(conn, {message, std::nullopt, decoder.lastLength()})) {
                    // The main thread is that far behind (or held that long): the server
                    // sends more than the client can ever take. Lost, as any broken stream.
                    Log::reportError(std::string(name()) + " received queue past " +
                                     std::to_string(maxQueuedBytes) + " bytes: connection closed");
                    if (closeConnection(conn)) reportFor(conn, Event::Disconnected);
                    return;
                }
            } catch (const std::exception& e) {
                Log::info(std::string("receive failed: ") + e.what());
            }
        }
    } catch (const std::exception& e) {
        if (verbose()) Log::plain(std::string(name()) + " receiver failed: " + e.what());
    }
    // Still open means the stream failed rather than being closed.
    if (closeConnection(conn)) {
        // A stream that ends soon after the set-up is a connect that failed (a server that
        // takes the socket and goes), whether or not its key came.
        const bool early = monotonicNow() - conn->connectTime <= LOSS_AS_FAILURE_MS;
        reportFor(conn, early ? Event::ConnectionFail : Event::Disconnected);
    }
}

}  // namespace rpg

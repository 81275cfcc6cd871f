/*
 * Plays the server's side of a TCP protocol on the loopback address, running a script of steps
 * against each client it admits and recording what passes. Scripts come from the chained builder
 * calls or from parseScript(), and have to be complete before serving starts, because the serving
 * thread copies them as clients connect. runOnce() takes a client through its steps in order, then
 * keeps answering by rules and timers until the connection ends. Key, cipher positions, state and
 * counters belong to one client; frames, wire bytes, events and errors are shared under `mutex_`,
 * whose condition variable wakes the waitFor calls. The client list has its own lock,
 * `clientsMutex_`.
 */
#include "ProtocolPeer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace rpg::test {

namespace {
constexpr uint8_t KEY_EXCHANGE = 0xE5;  // command -27

// Shows at most 64 bytes, so that a large body does not flood the log: one of 100 bytes ends in
// "... (100 bytes)" after the 64th pair.
std::string hexOf(const ProtocolPeer::Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ' ';
        if (i == 64) {
            out += "... (" + std::to_string(bytes.size()) + " bytes)";
            break;
        }
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// A body as the log shows it. The text fields of a login, an account or a register request
// (names, passwords, guest keys) are shown by their lengths alone: the log is a plain file.
std::string bodyOf(int8_t command, const ProtocolPeer::Bytes& body) {
    constexpr int8_t ACCOUNT = -29, REGISTER = 42;
    // For command -29 the texts are hidden when the first byte is 0 or 1. That byte is still
    // shown, and the texts are looked for after it.
    const bool account = command == ACCOUNT && !body.empty() && body[0] <= 1;
    if (!account && command != REGISTER) return hexOf(body);
    size_t at = account ? 1 : 0;
    std::string out = account ? hexOf({body[0]}) : "";
    while (at + 2 <= body.size()) {
        // The length is two bytes, high one first: 00 03 61 62 63 is shown as "text(3)" and moves
        // `at` on by 5.
        const size_t length = size_t(body[at]) << 8 | body[at + 1];
        // A length that runs past the end of the body stops the walk, so nothing outside the body
        // is read.
        if (at + 2 + length > body.size()) break;
        out += std::string(out.empty() ? "" : " ") + "text(" + std::to_string(length) + ")";
        at += 2 + length;
    }
    if (at < body.size()) out += (out.empty() ? "" : " ") + hexOf(ProtocolPeer::Bytes(body.begin() + long(at), body.end()));
    return out;
}

// Writes the low `width` bytes of the value, highest first. Negative numbers come out in two's
// complement: -2 in two bytes is ff fe.
void appendInt(ProtocolPeer::Bytes& out, int64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out.push_back(uint8_t(uint64_t(value) >> shift));
}

void appendText(ProtocolPeer::Bytes& out, const std::string& text) {
    appendInt(out, int64_t(text.size()), 2);
    out.insert(out.end(), text.begin(), text.end());
}

// One body field of a script line: a hex byte, i8:/i16:/i32:/i64:N, utf:TEXT, file:PATH (the
// file's 4-byte length, then its bytes; PATH is taken in `folder`), now32:N (the wall clock's
// seconds since 1970 plus N, as 32 bits, read when the script is read: a time the server
// stamps on what it sends, such as a notice just written), or "-" for none.
bool parseField(const std::string& token, ProtocolPeer::Bytes& out, std::string& error,
                const std::string& folder = "") {
    auto number = [&](const std::string& digits, int64_t& value) {
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old error has to
        // be wiped before the call.
        errno = 0;
        value = std::strtoll(digits.c_str(), &end, 10);
        // The whole text must be one number: "12x", an empty text and a value beyond 64 bits are
        // all refused.
        return errno == 0 && end != nullptr && *end == '\0' && !digits.empty();
    };
    int64_t value = 0;
    if (token == "-") return true;
    // Script lines are split at white space, so a text given this way cannot hold a space. A bare
    // "utf:" is an empty text, written as the two length bytes 00 00.
    if (token.rfind("utf:", 0) == 0) {
        appendText(out, token.substr(4));
        return true;
    }
    if (token.rfind("file:", 0) == 0) {
        // Without a folder the path is taken from the current directory.
        const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + token.substr(5);
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = "cannot read '" + path + "'";
            return false;
        }
        const ProtocolPeer::Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        appendInt(out, int64_t(bytes.size()), 4);
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    }
    if (token.rfind("now32:", 0) == 0) {
        if (!number(token.substr(6), value)) {
            error = "bad number in '" + token + "'";
            return false;
        }
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count();
        appendInt(out, now + value, 4);
        return true;
    }
    // "i16:258" appends 01 02. The number is not held to the width: the low bytes are kept, so
    // "i8:300" appends 2c.
    for (auto [prefix, width] : {std::pair{"i8:", 1}, std::pair{"i16:", 2}, std::pair{"i32:", 4},
                                  std::pair{"i64:", 8}}) {
        const std::string p = prefix;
        if (token.rfind(p, 0) == 0) {
            if (!number(token.substr(p.size()), value)) {
                error = "bad number in '" + token + "'";
                return false;
            }
            appendInt(out, value, width);
            return true;
        }
    }
    // Tried after the prefixes. A bare token is hexadecimal, so "10" is the byte sixteen, and a
    // single digit such as "7" is 07.
    if (token.size() <= 2 && token.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
        out.push_back(uint8_t(std::strtoul(token.c_str(), nullptr, 16)));
        return true;
    }
    error = "bad field '" + token + "'";
    return false;
}

ProtocolPeer::Step makeStep(ProtocolPeer::Step::Kind kind, int8_t command = 0,
                            std::optional<ProtocolPeer::Bytes> body = std::nullopt) {
    ProtocolPeer::Step step;
    step.kind = kind;
    step.command = command;
    step.body = std::move(body);
    return step;
}
}  // namespace

// Binds and listens at once, so a client can connect before start() is called and waits in the
// backlog. When a step fails, `listenFd_` is left negative, which stop() and the destructor test
// before they use it.
ProtocolPeer::ProtocolPeer(uint16_t port) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return;
    // Lets a fixed port be bound again while closed connections of an earlier run still linger on
    // it.
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Bound to the loopback address, so that clients have to run on this machine.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, MAX_CLIENTS) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    // With port 0 the system picks a free one; reading the address back gives the number that
    // clients must use.
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

ProtocolPeer::~ProtocolPeer() {
    // The serving thread may still be blocked in accept on this descriptor, so it has to be ended
    // and joined before the descriptor is closed.
    stop();
    if (listenFd_ >= 0) ::close(listenFd_);
}

ProtocolPeer& ProtocolPeer::expectKeyRequest() {
    script_.push_back(makeStep(Step::Kind::ExpectKeyRequest));
    return *this;
}

// Describes the key message by its parts; runOnce() lays them out as a length byte, the key, the
// host text, the port in four bytes and the enabled byte.
ProtocolPeer& ProtocolPeer::sendKey(Bytes key, std::string secondHost, int32_t secondPort, uint8_t enabled) {
    Step step = makeStep(Step::Kind::SendKey);
    step.key = std::move(key);
    step.secondHost = std::move(secondHost);
    step.secondPort = secondPort;
    step.secondEnabled = enabled;
    script_.push_back(std::move(step));
    return *this;
}

// Gives the key message's body as it is to be sent, so a test can also send a malformed one.
// runOnce() then reads the key out of these bytes.
ProtocolPeer& ProtocolPeer::sendKeyBody(Bytes body) {
    Step step = makeStep(Step::Kind::SendKey);
    step.keyBody = std::move(body);
    script_.push_back(std::move(step));
    return *this;
}

// No body accepts whatever the client sends with the command, while an empty body asks for a frame
// without one.
ProtocolPeer& ProtocolPeer::expect(int8_t command, std::optional<Bytes> body) {
    script_.push_back(makeStep(Step::Kind::Expect, command, std::move(body)));
    return *this;
}

// Unlike expect(), this passes over frames that do not match. They are still recorded and put to
// the rules.
ProtocolPeer& ProtocolPeer::await(int8_t command, std::optional<Bytes> body) {
    script_.push_back(makeStep(Step::Kind::Await, command, std::move(body)));
    return *this;
}

// A rule takes effect when the script reaches it, so it has to stand before the step that reads
// the frame it should answer. It then lasts for the rest of the connection.
ProtocolPeer& ProtocolPeer::on(int8_t command, int8_t replyCommand, Bytes reply, bool large) {
    Step step = makeStep(Step::Kind::Rule, command);
    step.replyCommand = replyCommand;
    step.reply = std::move(reply);
    step.replyLarge = large;
    script_.push_back(std::move(step));
    return *this;
}

ProtocolPeer& ProtocolPeer::onBody(int8_t command, Bytes match, bool whole, int8_t replyCommand, Bytes reply,
                                   bool large) {
    on(command, replyCommand, std::move(reply), large);
    // on() has just added its step at the end, so back() is the rule being narrowed here.
    script_.back().body = std::move(match);
    script_.back().matchWhole = whole;
    return *this;
}

// Returns the step instead of adding it to `script_`, so that it can also be put into a script
// given to startSeries().
ProtocolPeer::Step ProtocolPeer::dropStep(int8_t command, Bytes body, bool whole) {
    Step step = makeStep(Step::Kind::Rule, command, std::move(body));
    step.matchWhole = whole;
    step.drop = true;
    return step;
}

ProtocolPeer& ProtocolPeer::dropOn(int8_t command, Bytes body, bool whole) {
    script_.push_back(dropStep(command, std::move(body), whole));
    return *this;
}

// The timer is noted when the script reaches it but does not run until all steps are done, so it
// sends nothing during a wait or a hold.
ProtocolPeer& ProtocolPeer::every(int32_t millis, int8_t replyCommand, Bytes reply, bool large) {
    Step step = makeStep(Step::Kind::Every);
    step.millis = millis;
    step.replyCommand = replyCommand;
    step.reply = std::move(reply);
    step.replyLarge = large;
    script_.push_back(std::move(step));
    return *this;
}

ProtocolPeer& ProtocolPeer::wait(int32_t millis) {
    Step step = makeStep(Step::Kind::Wait);
    step.millis = millis;
    script_.push_back(std::move(step));
    return *this;
}

ProtocolPeer& ProtocolPeer::send(int8_t command, Bytes body) {
    script_.push_back(makeStep(Step::Kind::Send, command, std::move(body)));
    return *this;
}

ProtocolPeer& ProtocolPeer::sendLarge(int8_t command, Bytes body) {
    script_.push_back(makeStep(Step::Kind::SendLarge, command, std::move(body)));
    return *this;
}

// The bytes pass through the cipher like other output but get no frame header, which allows broken
// or partial frames.
ProtocolPeer& ProtocolPeer::sendRaw(Bytes plain) {
    script_.push_back(makeStep(Step::Kind::SendRaw, 0, std::move(plain)));
    return *this;
}

// Stops this client's script until release() or stop() is called.
ProtocolPeer& ProtocolPeer::hold() {
    script_.push_back(makeStep(Step::Kind::Hold));
    return *this;
}

ProtocolPeer& ProtocolPeer::close() {
    script_.push_back(makeStep(Step::Kind::Close));
    return *this;
}

ProtocolPeer& ProtocolPeer::standardOpening(Bytes key) { return expectKeyRequest().sendKey(std::move(key)); }

// Each byte is mixed with the already changed byte before it, so the loop must run upwards: 01 02
// 03 becomes 01 03 00. An empty key stays empty.
ProtocolPeer::Bytes ProtocolPeer::chainKey(const Bytes& key) {
    Bytes chained = key;
    for (size_t i = 1; i < chained.size(); ++i) chained[i] = uint8_t(chained[i] ^ chained[i - 1]);
    return chained;
}

// Serves a single client on a background thread. The accept blocks until a client comes or stop()
// shuts the listening socket, which makes it fail and ends the thread. The client has no thread of
// its own here, so reapClients() just drops it from the list.
void ProtocolPeer::start() {
    thread_ = std::thread([this] {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        const ClientPtr client = admit(fd, script_);
        runOnce(*client, nullptr);
        client->done = true;
    });
}

// Runs on the caller's thread and does not return until the accept loop ends, normally through
// stop() from another thread. Every client gets its own copy of `script_`.
void ProtocolPeer::serve(const std::function<void(const std::string&)>& onEvent) {
    acceptLoop([this](size_t) { return script_; }, onEvent);
}

void ProtocolPeer::startSeries(std::vector<std::vector<Step>> scripts) {
    series_ = std::move(scripts);
    thread_ = std::thread([this] {
        acceptLoop(
            [this](size_t next) { return series_.empty() ? script_ : series_[std::min(next, series_.size() - 1)]; },
            nullptr);
    });
}

// Lists the client before its script runs, so that stop() and dropClient() can reach its socket.
// The index counts admitted clients from the first one on and marks their frames and errors.
ProtocolPeer::ClientPtr ProtocolPeer::admit(int fd, std::vector<Step> script) {
    auto client = std::make_shared<Client>();
    client->fd = fd;
    client->script = std::move(script);
    std::lock_guard lock(clientsMutex_);
    client->index = connections_++;
    ++liveClients_;
    clients_.push_back(client);
    // A stop that came before the client was listed has not seen its socket.
    if (stopping_) ::shutdown(fd, SHUT_RDWR);
    return client;
}

// Takes finished clients off the list and joins their threads. With `all` it takes the unfinished
// ones too and blocks until they end, so stop() shuts their sockets before it calls this.
void ProtocolPeer::reapClients(bool all) {
    std::vector<ClientPtr> gone;
    {
        std::lock_guard lock(clientsMutex_);
        for (auto it = clients_.begin(); it != clients_.end();) {
            if (all || (*it)->done) {
                gone.push_back(*it);
                it = clients_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined after the lock is freed: a client's thread takes `clientsMutex_` at the end of
    // runOnce(), so joining under it would deadlock.
    for (const ClientPtr& client : gone) {
        if (client->thread.joinable()) client->thread.join();
    }
}

// Gives every admitted client a thread of its own, so a client held up in its script does not
// delay the others. Returns after the listening socket fails and the remaining clients have ended.
void ProtocolPeer::acceptLoop(const std::function<std::vector<Step>(size_t)>& scriptFor, const EventSink& onEvent) {
    auto say = [&](const std::string& line) {
        if (!onEvent) return;
        // Clients report from their own threads; this lock lets one line at a time into `onEvent`.
        std::lock_guard lock(eventMutex_);
        onEvent(line);
    };
    for (size_t next = 0; !stopping_;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // An interrupted call or a client that gave up while queued is no reason to end. Other
            // errors leave the loop, among them the one that follows stop() shutting the socket.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            break;
        }
        // Finished threads are collected when the next client arrives, so a long run does not pile
        // them up.
        reapClients(false);
        // A refused client uses up no script, since `next` moves on only when one is admitted.
        if (liveClients_ >= MAX_CLIENTS) {
            say("refused a client: " + std::to_string(MAX_CLIENTS) + " are connected");
            ::close(fd);
            continue;
        }
        const ClientPtr client = admit(fd, scriptFor(next++));
        const std::string name = "client " + std::to_string(client->index);
        say(name + " connected");
        // The thread holds the client; the list keeps it for stop() and the reaper.
        client->thread = std::thread([this, client, name, onEvent] {
            const EventSink prefixed = [&](const std::string& line) {
                if (!onEvent) return;
                std::lock_guard lock(eventMutex_);
                onEvent(name + ": " + line);
            };
            runOnce(*client, prefixed);
            prefixed("gone");
            // Set last, after the final event, because from here on the accept loop may take the
            // client off the list and join this thread.
            client->done = true;
        });
    }
    reapClients(true);
}

void ProtocolPeer::dropNow(Client& c) {
    // Marked before the socket is shut, so that the read or write which then fails is not reported
    // as an error by fail().
    c.dropped = true;
    const int fd = c.fd.load();
    // Shut but not closed: this wakes a thread blocked in recv, and closing stays with runOnce(),
    // which may still be using the descriptor.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void ProtocolPeer::dropClient() {
    {
        std::lock_guard lock(clientsMutex_);
        for (const ClientPtr& client : clients_) {
            if (!client->done) dropNow(*client);
        }
    }
    notify();
}

// Lets one hold pass, as the hold clears the flag again. A release given before the hold is
// reached is remembered, but two in a row count as one.
void ProtocolPeer::release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

void ProtocolPeer::stop() {
    // Set before the sockets are shut, so that woken threads see it and leave their loops instead
    // of going on with the script.
    stopping_ = true;
    // The clients first: once the listening socket is shut the accept loop may take them
    // off the list to join them. One admitted after this sees `stopping_`.
    {
        std::lock_guard lock(clientsMutex_);
        for (const ClientPtr& client : clients_) {
            const int fd = client->fd.load();
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
        }
    }
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
    // Clients in a wait or a hold are not blocked on a socket and need this wake-up, or the joins
    // below would take longer or hang.
    notify();
    if (thread_.joinable()) thread_.join();
    reapClients(true);
}

void ProtocolPeer::notify() {
    // `stopping_` is changed outside this mutex. Taking it here means a thread that has just
    // tested its condition is already asleep when the wake-up comes, and so cannot miss it.
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

void ProtocolPeer::fail(const Client& c, const std::string& text) {
    // After a deliberate drop, broken reads and writes are expected and are left out of the
    // errors.
    if (c.dropped) return;
    std::lock_guard lock(mutex_);
    // Named as the client's lines of the log are, which it stands among.
    errors_.push_back("client " + std::to_string(c.index) + ": " + text);
    changed_.notify_all();
}

// The position runs on from frame to frame, so each incoming byte must pass through here once and
// in order. With a three-byte key, bytes 0 to 3 use key bytes 0, 1, 2, 0. Before the key is set,
// bytes pass unchanged.
uint8_t ProtocolPeer::cipherIn(Client& c, uint8_t b) {
    if (c.key.empty()) return b;
    const uint8_t k = c.key[c.inIndex];
    c.inIndex = (c.inIndex + 1) % c.key.size();
    return uint8_t(b ^ k);
}

// Output has its own position, since the two directions advance independently of each other.
uint8_t ProtocolPeer::cipherOut(Client& c, uint8_t b) {
    if (c.key.empty()) return b;
    const uint8_t k = c.key[c.outIndex];
    c.outIndex = (c.outIndex + 1) % c.key.size();
    return uint8_t(b ^ k);
}

// Blocks until `count` bytes have come, as recv may return fewer at a time. False means the
// connection ended or failed.
bool ProtocolPeer::readBytes(Client& c, uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::recv(c.fd, out + done, count - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    // Recorded before decoding, so wireIn() shows the bytes as they crossed the wire. A read cut
    // short is not recorded.
    std::lock_guard lock(mutex_);
    wireIn_.insert(wireIn_.end(), out, out + count);
    return true;
}

// A frame from the client is a command byte, a two-byte length with the high byte first, and the
// body. The head has to be decoded before the body can be read, because it holds the length: 01 04
// means 260 bytes.
bool ProtocolPeer::readFrame(Client& c, Frame& frame) {
    uint8_t head[3];
    if (!readBytes(c, head, 3)) return false;
    for (uint8_t& b : head) b = cipherIn(c, b);
    frame.command = int8_t(head[0]);
    frame.body.assign(size_t(head[1]) << 8 | head[2], 0);
    if (!frame.body.empty() && !readBytes(c, frame.body.data(), frame.body.size())) return false;
    for (uint8_t& b : frame.body) b = cipherIn(c, b);
    frame.connection = c.index;
    // Added when complete and decoded, then announced, so that waitForFrames() counts whole
    // frames.
    std::lock_guard lock(mutex_);
    frames_.push_back(frame);
    changed_.notify_all();
    return true;
}

// Encodes a copy and sends it to the last byte, as send may take fewer at a time. The cipher has
// moved on even if sending fails.
bool ProtocolPeer::writeBytes(Client& c, const Bytes& plain) {
    Bytes wire = plain;
    for (uint8_t& b : wire) b = cipherOut(c, b);
    size_t done = 0;
    while (done < wire.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could
        // end the whole process.
        const ssize_t n = ::send(c.fd, wire.data() + done, wire.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    std::lock_guard lock(mutex_);
    wireOut_.insert(wireOut_.end(), wire.begin(), wire.end());
    return true;
}

// False means the connection is over; a timeout returns true with `timedOut` set and `frame`
// untouched. The limit covers the wait for the first byte, after which the rest of the frame is
// read without one. A negative timeout waits without limit.
bool ProtocolPeer::readFrameWithin(Client& c, Frame& frame, int timeoutMs, bool& timedOut) {
    timedOut = false;
    pollfd p{c.fd.load(), POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    // An interrupted poll counts as a timeout, so the caller simply works out its waiting time
    // again.
    if (ready == 0 || (ready < 0 && errno == EINTR)) {
        timedOut = true;
        return true;
    }
    if (ready < 0) return false;
    return readFrame(c, frame);
}

// A normal frame has a two-byte length, high byte first, which holds up to 65535. A large one has
// three length bytes in the other order, each XORed with 0x80.
bool ProtocolPeer::sendFrame(Client& c, int8_t command, const Bytes& body, bool large) {
    const size_t head = large ? 4 : 3;
    Bytes frame(head + body.size());
    frame[0] = uint8_t(command);
    if (!large) {
        frame[1] = uint8_t(body.size() >> 8);
        frame[2] = uint8_t(body.size());
    } else {
        // A length of 70000 is 0x011170, so the bytes sent are f0 91 81.
        for (size_t i = 0; i < 3; ++i) frame[1 + i] = uint8_t((body.size() >> (8 * i)) ^ 0x80);
    }
    std::copy(body.begin(), body.end(), frame.begin() + long(head));
    return writeBytes(c, frame);
}

// Puts a frame to every active rule in script order, and several may answer the same frame.
// Conditions are tested first, then counting and keeping are done, then the reply is sent or
// queued. A new state takes effect after the last rule.
void ProtocolPeer::answer(Client& c, const Frame& frame, const EventSink& event) {
    // Every rule sees the state the frame came in, whatever the rules before it enter.
    const std::string state = c.state;
    std::string entered = state;
    // The counters this frame has moved, for the rules after the one that moved them.
    std::vector<std::string> counted;
    for (ActiveRule& active : c.rules) {
        const Step* rule = active.step;
        if (rule->command != frame.command) continue;
        if (!rule->when.empty() && rule->when != state) continue;
        if (!rule->ifValue.empty()) {
            const auto value = c.counters.find(rule->ifValue);
            // A value that was never kept or counted equals nothing, not even 0.
            if (value == c.counters.end() || value->second != rule->ifEquals) continue;
        }
        if (rule->body) {
            const Bytes& match = *rule->body;
            // The rule's bytes must open the frame's body. An empty match therefore fits every
            // body, unless `matchWhole` is set, when it fits just the empty one.
            const bool begins = frame.body.size() >= match.size() && std::equal(match.begin(), match.end(), frame.body.begin());
            if (!begins || (rule->matchWhole && frame.body.size() != match.size())) continue;
        }
        if (rule->drop) {
            // Drops at the first match; `matched` has to be reset by a change of state before it
            // can fire again.
            if (active.matched++ > 0) continue;
            if (event) event("dropped the client on " + std::to_string(frame.command));
            dropNow(c);
            // Later rules do not see this frame, and a state entered by an earlier one is not
            // taken up.
            return;
        }
        ++active.matched;
        // `matched` counts the frames that met the conditions above, this one included. "turn 2/3"
        // thus answers matches 2, 5 and 8: (5 - 1) % 3 is 1, which is 2 - 1.
        if (rule->turns > 0 && (active.matched - 1) % rule->turns != rule->turn - 1) continue;
        // The counter must have been moved by this very frame as well as stand at N; otherwise
        // each later frame would be answered while it stays there. The counting rule must
        // therefore stand before this one.
        if (!rule->atCounter.empty() &&
            (std::find(counted.begin(), counted.end(), rule->atCounter) == counted.end() ||
             c.counters[rule->atCounter] != rule->atValue)) {
            continue;
        }
        if (!rule->count.empty()) {
            const int64_t now = ++c.counters[rule->count];
            counted.push_back(rule->count);
            if (event) event("counted " + rule->count + " " + std::to_string(now));
        }
        // Shares the counters' map, so "if" can test kept values and counts alike. The byte is
        // signed, ff being -1. A body too short to hold it leaves the old value. "at" does not
        // react to a keep.
        if (!rule->keep.empty() && rule->keepOffset < frame.body.size()) {
            c.counters[rule->keep] = int8_t(frame.body[rule->keepOffset]);
            if (event) event("kept " + rule->keep + " " + std::to_string(c.counters[rule->keep]));
        }
        // If several rules name a state, the last one wins.
        if (!rule->enter.empty()) entered = rule->enter;
        if (rule->silent) continue;
        if (rule->laterMs > 0) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(rule->laterMs);
            // Keeps the list sorted by due time, with equal times in the order they were queued;
            // sendDueReplies() relies on the earliest standing first. The entry points at the rule
            // in the client's own script, which stays in place during the run.
            const auto at = std::upper_bound(c.later.begin(), c.later.end(), due,
                                             [](const auto& time, const LaterReply& r) { return time < r.due; });
            c.later.insert(at, LaterReply{due, rule});
            continue;
        }
        Bytes reply = rule->reply;
        if (rule->echoBody) reply.insert(reply.end(), frame.body.begin(), frame.body.end());
        if (!sendFrame(c, rule->replyCommand, reply, rule->replyLarge)) {
            fail(c, "could not answer " + std::to_string(frame.command));
            return;
        }
        if (event) event("answered " + std::to_string(frame.command) + " with " + std::to_string(rule->replyCommand) +
                         " [" + hexOf(reply) + "]");
    }
    // Entering a new state restarts turns and drops and discards the delayed replies, even those
    // queued by this frame. Counters and kept values survive. Naming the state the client is
    // already in changes nothing.
    if (entered != state) {
        c.state = entered;
        for (ActiveRule& active : c.rules) active.matched = 0;
        c.later.clear();
        if (event) event("entered " + entered);
    }
    // The script steps do not watch the clock, so until the script is over a delayed reply goes
    // out here, once some later frame has been handled.
    sendDueReplies(c, event);
}

// Sends from the front of the sorted list until a reply is not yet due, then removes those sent. A
// failed send empties the list and returns false.
bool ProtocolPeer::sendDueReplies(Client& c, const EventSink& event) {
    const auto now = std::chrono::steady_clock::now();
    size_t sent = 0;
    for (; sent < c.later.size() && c.later[sent].due <= now; ++sent) {
        const Step* rule = c.later[sent].rule;
        if (!sendFrame(c, rule->replyCommand, rule->reply, rule->replyLarge)) {
            c.later.clear();
            return false;
        }
        if (event) event("sent later " + std::to_string(rule->replyCommand) + " [" + hexOf(rule->reply) + "]");
    }
    c.later.erase(c.later.begin(), c.later.begin() + long(sent));
    return true;
}

// Runs one client's whole connection: the script first, then the loop that answers and sends timed
// messages. It ends when the client goes, a step closes, the client is dropped or stop() is
// called, and it closes the descriptor itself.
void ProtocolPeer::runOnce(Client& c, const EventSink& onEvent) {
    auto event = [&](const std::string& text) {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(text);
        }
        // Called without `mutex_`, so a sink may use events() or frames() without locking itself
        // out.
        if (onEvent) onEvent(text);
    };
    const int fd = c.fd;
    std::vector<const Step*> timers;
    bool closed = false;
    for (const Step& step : c.script) {
        if (stopping_ || c.dropped) break;
        switch (step.kind) {
            case Step::Kind::ExpectKeyRequest: {
                uint8_t head[3];
                if (!readBytes(c, head, 3)) {
                    fail(c, "client closed before the key request");
                    // Leaves the switch, not the loop: the steps that follow still run and may add
                    // errors of their own.
                    break;
                }
                // The head is read by hand because no key exists yet. It is recorded as a frame,
                // so frames() counts the key request too.
                Frame frame{int8_t(head[0]), {}, c.index};
                {
                    std::lock_guard lock(mutex_);
                    frames_.push_back(frame);
                    changed_.notify_all();
                }
                if (head[0] != KEY_EXCHANGE || head[1] != 0 || head[2] != 0) {
                    fail(c, "key request was " + hexOf({head[0], head[1], head[2]}));
                }
                event("received key request " + hexOf({head[0], head[1], head[2]}));
                break;
            }
            case Step::Kind::SendKey: {
                Bytes body;
                Bytes key;
                if (step.keyBody) {
                    body = *step.keyBody;
                    // The count is taken as a signed byte. One of 0 or less, or larger than the
                    // bytes after it, gives no key, and the traffic then stays plain. 02 0a 0b
                    // gives the key 0a 0b.
                    const int8_t n = body.empty() ? 0 : int8_t(body[0]);
                    if (n > 0 && body.size() > size_t(n)) key.assign(body.begin() + 1, body.begin() + 1 + n);
                } else {
                    key = step.key;
                    body.push_back(uint8_t(key.size()));
                    body.insert(body.end(), key.begin(), key.end());
                    appendText(body, step.secondHost);
                    appendInt(body, step.secondPort, 4);
                    body.push_back(step.secondEnabled);
                }
                Bytes frame(3 + body.size());
                frame[0] = KEY_EXCHANGE;
                frame[1] = uint8_t(body.size() >> 8);
                frame[2] = uint8_t(body.size());
                std::copy(body.begin(), body.end(), frame.begin() + 3);
                writeBytes(c, frame);  // in plain: no key yet
                // Set after the key message has left, because the client cannot decode anything
                // until it has read it. Both directions start at the key's first byte.
                c.key = chainKey(key);
                c.inIndex = c.outIndex = 0;
                event("sent key " + hexOf(key));
                break;
            }
            case Step::Kind::Expect: {
                // Takes exactly the next frame. A wrong one is reported but still used up and
                // answered, so the script goes on with the frame after it.
                Frame frame;
                if (!readFrame(c, frame)) {
                    fail(c, "client closed before request " + std::to_string(step.command));
                    break;
                }
                event("received " + std::to_string(frame.command) + " [" + bodyOf(frame.command, frame.body) + "]");
                if (frame.command != step.command || (step.body && frame.body != *step.body)) {
                    fail(c, "expected " + std::to_string(step.command) + (step.body ? " [" + bodyOf(step.command, *step.body) + "]" : "") +
                         ", received " + std::to_string(frame.command) + " [" + bodyOf(frame.command, frame.body) + "]");
                }
                answer(c, frame, event);
                break;
            }
            case Step::Kind::Await: {
                Frame frame;
                bool found = false;
                // There is no time limit here: it reads until the match comes or the socket is
                // shut. The matching frame is also put to the rules before the next step runs.
                while (!stopping_ && readFrame(c, frame)) {
                    event("received " + std::to_string(frame.command) + " [" + bodyOf(frame.command, frame.body) + "]");
                    answer(c, frame, event);
                    if (frame.command == step.command && (!step.body || frame.body == *step.body)) {
                        found = true;
                        break;
                    }
                }
                if (!found) fail(c, "client closed while awaiting request " + std::to_string(step.command));
                break;
            }
            case Step::Kind::Send:
            case Step::Kind::SendLarge: {
                if (!sendFrame(c, step.command, *step.body, step.kind == Step::Kind::SendLarge)) {
                    fail(c, "could not send " + std::to_string(step.command));
                }
                event("sent " + std::to_string(step.command) + " [" + hexOf(*step.body) + "]");
                break;
            }
            case Step::Kind::Rule:
                // The pointer stays valid because the client's script is not changed while it
                // runs.
                c.rules.push_back(ActiveRule{&step});
                break;
            case Step::Kind::Every:
                timers.push_back(&step);
                break;
            case Step::Kind::Wait: {
                std::unique_lock lock(mutex_);
                // Nothing is read meanwhile; frames the client sends wait in the socket for the
                // next step that reads. The condition lets stop() end the wait early.
                changed_.wait_for(lock, std::chrono::milliseconds(step.millis), [&] { return bool(stopping_); });
                break;
            }
            case Step::Kind::SendRaw:
                if (!writeBytes(c, *step.body)) fail(c, "could not send raw bytes");
                event("sent raw [" + hexOf(*step.body) + "]");
                break;
            case Step::Kind::Hold: {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return released_ || stopping_; });
                // Cleared so that the next hold needs a release of its own.
                released_ = false;
                break;
            }
            case Step::Kind::Close:
                ::shutdown(fd, SHUT_RDWR);
                // Also skips the answering loop below; nothing more is read from this client.
                closed = true;
                event("closed");
                break;
        }
        if (closed) break;
    }
    {
        std::lock_guard lock(mutex_);
        // Set after a failed or cut-short script too, so waitForScript() tells that the script is
        // over, and errors() whether it went well.
        scriptDone_ = true;
        changed_.notify_all();
    }
    // Whatever else the client sends is recorded (and answered by the rules) until it goes,
    // while the timers send their messages.
    using SteadyClock = std::chrono::steady_clock;
    // Runs parallel to `timers`: due[i] is the next turn of timers[i].
    std::vector<SteadyClock::time_point> due;
    // Without a "from" time the first message comes one full period after the script's end; "from
    // 0" sends it at once.
    for (const Step* timer : timers)
        due.push_back(SteadyClock::now() +
                      std::chrono::milliseconds(timer->firstMillis >= 0 ? timer->firstMillis : timer->millis));
    while (!closed && !stopping_ && !c.dropped) {
        int waitMs = -1;
        // Shortens the waiting time to the nearest deadline. At least 1 ms is used, because a part
        // of a millisecond rounds down to 0 and the loop would spin.
        auto until = [&](SteadyClock::time_point when, SteadyClock::time_point now) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - now).count();
            const int ms = int(std::max<int64_t>(left, 1));
            waitMs = waitMs < 0 ? ms : std::min(waitMs, ms);
        };
        if (!sendDueReplies(c, event)) break;
        const auto now = SteadyClock::now();
        if (!c.later.empty()) until(c.later.front().due, now);
        for (size_t i = 0; i < timers.size(); ++i) {
            if (due[i] <= now) {
                // A timer of another state than the client's lets its turn pass unsent.
                const bool inState = timers[i]->when.empty() || timers[i]->when == c.state;
                // A message that cannot be sent means the connection is gone, so the outer loop is
                // left as well.
                if (inState && !sendFrame(c, timers[i]->replyCommand, timers[i]->reply, timers[i]->replyLarge)) {
                    closed = true;
                    break;
                }
                // Counted from now, not from the missed time: a 1000 ms timer reached 2500 ms late
                // sends one message, not a burst, and comes again 1000 ms later.
                due[i] = now + std::chrono::milliseconds(std::max(1, timers[i]->millis));
            }
            until(due[i], now);
        }
        if (closed) break;
        Frame frame;
        bool timedOut = false;
        // With no timers and no delayed replies `waitMs` is still -1, so this sleeps until the
        // client sends something or the socket is shut.
        if (!readFrameWithin(c, frame, waitMs, timedOut)) break;
        if (timedOut) continue;
        event("received " + std::to_string(frame.command) + " [" + bodyOf(frame.command, frame.body) + "]");
        answer(c, frame, event);
    }
    {
        std::lock_guard lock(mutex_);
        // Shared by all clients and not cleared here, so the first to leave satisfies
        // waitForClientClose().
        clientClosed_ = true;
        // Frees the place that acceptLoop() checks against MAX_CLIENTS, without waiting for this
        // thread to be joined.
        --liveClients_;
        changed_.notify_all();
    }
    // Under the list's lock: stop() and dropClient() never shut a descriptor closed here
    // (and perhaps reused).
    std::lock_guard lock(clientsMutex_);
    c.fd = -1;
    ::close(fd);
}

// Returns false when the time runs out. The flag is shared, so with several clients the first
// finished script is enough.
bool ProtocolPeer::waitForScript(int timeoutMs) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return scriptDone_; });
}

// Counts the frames of all clients together since the peer was made, key requests included.
bool ProtocolPeer::waitForFrames(size_t count, int timeoutMs) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return frames_.size() >= count; });
}

bool ProtocolPeer::waitForClientClose(int timeoutMs) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return clientClosed_; });
}

// Returns a copy, so the caller can go through it while clients keep adding frames.
std::vector<ProtocolPeer::Frame> ProtocolPeer::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

// The bytes as received, still encoded once a key is set. Several clients share this record, in
// the order their reads completed.
ProtocolPeer::Bytes ProtocolPeer::wireIn() const {
    std::lock_guard lock(mutex_);
    return wireIn_;
}

ProtocolPeer::Bytes ProtocolPeer::wireOut() const {
    std::lock_guard lock(mutex_);
    return wireOut_;
}

std::vector<std::string> ProtocolPeer::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

// Adds up the memory held by the recordings, by capacity and not by size, since that is what
// vectors and strings keep allocated.
size_t ProtocolPeer::recordedBytes() const {
    // A string's own buffer holds short texts inside the object; longer ones take
    // capacity + 1 bytes of heap.
    const auto textBytes = [](const std::vector<std::string>& texts) {
        size_t bytes = texts.capacity() * sizeof(std::string);
        for (const auto& t : texts) {
            // An empty string's capacity is the size of its built-in buffer, so a larger one shows
            // that the text has its own heap block.
            if (t.capacity() > std::string().capacity()) bytes += t.capacity() + 1;
        }
        return bytes;
    };
    std::lock_guard lock(mutex_);
    size_t bytes = frames_.capacity() * sizeof(Frame) + wireIn_.capacity() + wireOut_.capacity();
    for (const auto& f : frames_) bytes += f.body.capacity();
    return bytes + textBytes(events_) + textBytes(errors_);
}

std::vector<std::string> ProtocolPeer::errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

// Reads one step per line and appends it to `steps`. The first bad line stops the reading with a
// message that names it, while the steps of the lines before stay in `steps`.
bool ProtocolPeer::parseScript(const std::string& text, std::vector<Step>& steps, std::string& error,
                               const std::string& fileFolder) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A '#' starts a comment wherever it stands, even inside a "utf:" text.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) tokens.push_back(word);
        if (tokens.empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::string& verb = tokens[0];
        auto commandAt = [&](size_t i, int8_t& command) {
            if (tokens.size() <= i) return false;
            char* end = nullptr;
            const long value = std::strtol(tokens[i].c_str(), &end, 10);
            // Signed and unsigned spellings of a command byte are both accepted: 229 and -27 give
            // the same command.
            if (*end != '\0' || value < -128 || value > 255) return false;
            command = int8_t(uint8_t(value));
            return true;
        };
        auto bodyFrom = [&](size_t first, Bytes& body) {
            for (size_t i = first; i < tokens.size(); ++i) {
                if (!parseField(tokens[i], body, error, fileFolder)) {
                    error = where + error;
                    return false;
                }
            }
            return true;
        };
        Step step;
        if (verb == "expect-key") {
            step.kind = Step::Kind::ExpectKeyRequest;
        } else if (verb == "key") {
            // key <hex bytes...> [host H] [port N] [second 0|1]
            step.kind = Step::Kind::SendKey;
            for (size_t i = 1; i < tokens.size(); ++i) {
                // A keyword that ends the line has no value, so it falls through to parseField()
                // and is refused as a bad field.
                if ((tokens[i] == "host" || tokens[i] == "port" || tokens[i] == "second") && i + 1 < tokens.size()) {
                    // `i` now stands on the value, which is why the keyword is looked up at i - 1.
                    const std::string& value = tokens[++i];
                    if (tokens[i - 1] == "host") step.secondHost = value;
                    if (tokens[i - 1] == "port") step.secondPort = int32_t(std::strtol(value.c_str(), nullptr, 10));
                    if (tokens[i - 1] == "second") step.secondEnabled = uint8_t(std::strtol(value.c_str(), nullptr, 10));
                } else if (!parseField(tokens[i], step.key, error)) {
                    error = where + error;
                    return false;
                }
            }
        } else if (verb == "expect") {
            step.kind = Step::Kind::Expect;
            if (!commandAt(1, step.command)) {
                error = where + "expect needs a command";
                return false;
            }
            // Leaving the body out, like "*", accepts whatever body comes. "-" sets an empty one,
            // which the frame must then match.
            if (tokens.size() > 2 && tokens[2] != "*") {
                Bytes body;
                if (!bodyFrom(2, body)) return false;
                step.body = body;
            }
        } else if (verb == "send" || verb == "send-large") {
            step.kind = verb == "send" ? Step::Kind::Send : Step::Kind::SendLarge;
            if (!commandAt(1, step.command)) {
                error = where + verb + " needs a command";
                return false;
            }
            Bytes body;
            if (!bodyFrom(2, body)) return false;
            // Set even when no fields follow, because runOnce() uses the body of a send step
            // without testing for it.
            step.body = body;
        } else if (verb == "await") {
            step.kind = Step::Kind::Await;
            if (!commandAt(1, step.command)) {
                error = where + "await needs a command";
                return false;
            }
            if (tokens.size() > 2 && tokens[2] != "*") {
                Bytes body;
                if (!bodyFrom(2, body)) return false;
                step.body = body;
            }
        } else if (verb == "on" || verb == "every") {
            // on <command> send|send-large <reply command> [fields]
            // every <millis> send|send-large <command> [fields]
            step.kind = verb == "on" ? Step::Kind::Rule : Step::Kind::Every;
            if (verb == "on" && !commandAt(1, step.command)) {
                error = where + "on needs a command";
                return false;
            }
            if (verb == "every") {
                char* end = nullptr;
                const long millis = tokens.size() > 1 ? std::strtol(tokens[1].c_str(), &end, 10) : -1;
                // The count of tokens is tested first: without a second token `end` is still null
                // and must not be read.
                if (tokens.size() < 2 || *end != '\0' || millis < 1 || millis > 3600000) {
                    error = where + "every needs a period in milliseconds";
                    return false;
                }
                step.millis = int32_t(millis);
            }
            // A rule may name the start of the bodies it answers; "$" after it asks for the
            // whole body: "on -38 $ send ..." answers only an empty one. "turn K/M" answers
            // only the K-th of each M such frames; "later MS" sends the reply MS afterwards;
            // "when S" answers only in state S and "enter S" goes to state S; "count C" adds
            // one to counter C (such a rule may have no "send"), "at C=N" answers only the
            // frame that brought counter C to N. "keep K@N" sets value K of the connection to
            // byte N of the body (signed), "if K=V" answers only while value K is V.
            size_t verbAt = 2;
            // "every P from F send ..." sends first F ms after the script has run.
            if (verb == "every" && tokens.size() > 3 && tokens[2] == "from") {
                char* end = nullptr;
                const long first = std::strtol(tokens[3].c_str(), &end, 10);
                if (*end != '\0' || first < 0 || first > 3600000) {
                    error = where + "from needs milliseconds";
                    return false;
                }
                step.firstMillis = int32_t(first);
                verbAt = 4;
            }
            // "every ... when S send ...": the timer sends only while the peer is in state S
            // (a world message about a map reaches only a client on that map).
            if (verb == "every" && tokens.size() > verbAt + 1 && tokens[verbAt] == "when") {
                step.when = tokens[verbAt + 1];
                verbAt += 2;
            }
            // The first "send" or "send-large" divides the line: options and match bytes before
            // it, the reply after it. Those two words therefore cannot serve as a state or counter
            // name.
            if (verb == "on") {
                while (verbAt < tokens.size() && tokens[verbAt] != "send" && tokens[verbAt] != "send-large") ++verbAt;
                // A counting rule may answer nothing: its fields then run to the line's end.
                const bool noSend = verbAt >= tokens.size();
                Bytes match;
                bool matching = false;
                for (size_t i = 2; i < verbAt && (verbAt < tokens.size() || noSend); ++i) {
                    const std::string& t = tokens[i];
                    if (t == "$") {
                        step.matchWhole = true;
                        matching = true;
                    } else if (t == "when" || t == "enter") {
                        // Stops an option at the end of its part from taking "send" as its name.
                        if (i + 1 >= verbAt) {
                            error = where + t + " needs a state name";
                            return false;
                        }
                        (t == "when" ? step.when : step.enter) = tokens[++i];
                    } else if (t == "count") {
                        if (i + 1 >= verbAt) {
                            error = where + "count needs a counter name";
                            return false;
                        }
                        step.count = tokens[++i];
                    } else if (t == "keep" || t == "if") {
                        // A missing value becomes an empty text, which the check below refuses
                        // with the same message as a malformed one.
                        const std::string value = i + 1 < verbAt ? tokens[++i] : "";
                        const size_t sign = value.find(t == "keep" ? '@' : '=');
                        char* end = nullptr;
                        const long long n =
                            sign == std::string::npos ? -1 : std::strtoll(value.c_str() + sign + 1, &end, 10);
                        // The tests for a missing sign come before the look at `end`, which is
                        // null in that case. "keep a@2" gives the name "a" and offset 2; "if a=-1"
                        // is accepted because kept bytes are signed.
                        if (sign == 0 || sign == std::string::npos || sign + 1 == value.size() || *end != '\0' ||
                            (t == "keep" && n < 0)) {
                            error = where + (t == "keep" ? "keep needs K@N with N >= 0" : "if needs K=V");
                            return false;
                        }
                        if (t == "keep") {
                            step.keep = value.substr(0, sign);
                            step.keepOffset = size_t(n);
                        } else {
                            step.ifValue = value.substr(0, sign);
                            step.ifEquals = n;
                        }
                    } else if (t == "at") {
                        const std::string value = i + 1 < verbAt ? tokens[++i] : "";
                        const size_t equals = value.find('=');
                        char* end = nullptr;
                        const long long n =
                            equals == std::string::npos ? -1 : std::strtoll(value.c_str() + equals + 1, &end, 10);
                        // "C=" without a number reads as 0 and is refused by the lower limit.
                        // Counts begin at 1, so 0 could not be reached.
                        if (equals == 0 || equals == std::string::npos || *end != '\0' || n < 1) {
                            error = where + "at needs C=N with N >= 1";
                            return false;
                        }
                        step.atCounter = value.substr(0, equals);
                        step.atValue = n;
                    } else if (t == "turn" || t == "later") {
                        char* end = nullptr;
                        const std::string value = i + 1 < verbAt ? tokens[++i] : "";
                        const long first = std::strtol(value.c_str(), &end, 10);
                        if (t == "later") {
                            if (value.empty() || *end != '\0' || first < 1 || first > 3600000) {
                                error = where + "later needs milliseconds";
                                return false;
                            }
                            step.laterMs = int32_t(first);
                            // Goes on with the next option of this line, not with the next line.
                            continue;
                        }
                        // For "2/3" the first read stops at the slash and the second gives 3.
                        // Without a slash `of` is 0, which the check below refuses.
                        const long of = *end == '/' ? std::strtol(end + 1, &end, 10) : 0;
                        if (value.empty() || *end != '\0' || of < 1 || of > 1000000 || first < 1 || first > of) {
                            error = where + "turn needs K/M with 1 <= K <= M";
                            return false;
                        }
                        step.turn = int32_t(first);
                        step.turns = int32_t(of);
                    } else if (!parseField(t, match, error)) {
                        error = where + error;
                        return false;
                    } else {
                        matching = true;
                    }
                }
                // Left unset when the line names no bytes, so the rule takes every body. "$" alone
                // sets an empty match that must be the whole body.
                if (matching) step.body = match;
                // A rule without a reply must count or keep something. Others fall through to the
                // check below, which refuses them for lack of a "send".
                if (noSend && (!step.count.empty() || !step.keep.empty())) {
                    step.silent = true;
                    steps.push_back(std::move(step));
                    // The step has been moved away already, so the shared push at the end of the
                    // loop must be skipped.
                    continue;
                }
            }
            if (tokens.size() < verbAt + 2 || (tokens[verbAt] != "send" && tokens[verbAt] != "send-large") ||
                !commandAt(verbAt + 1, step.replyCommand)) {
                error = where + verb + " needs 'send <command>' after it";
                return false;
            }
            step.replyLarge = tokens[verbAt] == "send-large";
            // "echo" as a rule's last field sends the frame's body after the fields.
            if (verb == "on" && tokens.back() == "echo" && tokens.size() > verbAt + 2) {
                // A delayed reply remembers its rule and not the frame, so there would be no body
                // left to echo.
                if (step.laterMs > 0) {
                    error = where + "echo cannot be sent later";
                    return false;
                }
                step.echoBody = true;
                // Removed so that bodyFrom() does not try to read it as a field.
                tokens.pop_back();
            }
            if (!bodyFrom(verbAt + 2, step.reply)) return false;
        } else if (verb == "wait") {
            step.kind = Step::Kind::Wait;
            char* end = nullptr;
            const long millis = tokens.size() > 1 ? std::strtol(tokens[1].c_str(), &end, 10) : -1;
            // Zero is accepted here, unlike for a timer's period; the upper limit is one hour.
            if (tokens.size() < 2 || *end != '\0' || millis < 0 || millis > 3600000) {
                error = where + "wait needs milliseconds";
                return false;
            }
            step.millis = int32_t(millis);
        } else if (verb == "raw") {
            step.kind = Step::Kind::SendRaw;
            Bytes body;
            // Fields start right after the verb, since raw bytes carry no command of their own.
            if (!bodyFrom(1, body)) return false;
            step.body = body;
        } else if (verb == "close") {
            step.kind = Step::Kind::Close;
        } else {
            error = where + "unknown step '" + verb + "'";
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace rpg::test

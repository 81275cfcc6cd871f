/*
 * Lets a network test watch a session whose callbacks may come from other threads. The listener
 * stores callbacks as short strings and messages behind one mutex, while pumpUntil drains the
 * sessions on the calling thread until a condition on those records holds. The remaining helpers
 * build messages to send and byte sequences to compare.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/Message.h"
#include "net/MessageListener.h"
#include "net/Session.h"
#include "net/ThreadReaper.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"

namespace rpg::test {

// Records what a session reports, from whichever thread reports it.
class RecordingListener final : public MessageListener {
public:
    void onMessage(const MessagePtr& message) override {
        // Both lists grow under one lock, so a reader never finds a message without its event.
        // Calling add() from here would lock the non-recursive mutex_ twice.
        std::lock_guard lock(mutex_);
        messages_.push_back(message);
        events_.push_back("message " + std::to_string(message->command));
    }
    void onConnectionFail(bool main) override { add(std::string("fail ") + (main ? "main" : "aux")); }
    void onDisconnected(bool main) override { add(std::string("lost ") + (main ? "main" : "aux")); }
    void onConnectOK(bool main) override { add(std::string("ok ") + (main ? "main" : "aux")); }

    // Returns a copy, so a test can walk it while callbacks keep adding events.
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<MessagePtr> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    bool has(const std::string& event) const {
        std::lock_guard lock(mutex_);
        for (const auto& e : events_) {
            if (e == event) return true;
        }
        return false;
    }
    size_t messageCount() const {
        std::lock_guard lock(mutex_);
        return messages_.size();
    }

private:
    void add(const std::string& event) {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<MessagePtr> messages_;
};

// Runs the main thread's share (the drain and the reaper) until the condition holds or
// five real seconds pass. `step` runs every round (a test may move the virtual clock).
inline bool pumpUntil(const std::vector<Session*>& sessions, const std::function<bool()>& done,
                      const std::function<void()>& step = nullptr) {
    // The limit is on the steady clock, so a step that moves the virtual clock does not shorten
    // the wait.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5 * test::LOAD_FACTOR);
    while (std::chrono::steady_clock::now() < limit) {
        for (Session* s : sessions) s->pollReceived();
        ThreadReaper::reap();
        if (done()) return true;
        // Runs only after a failed check, so the round that succeeds does not step again.
        if (step) step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The condition may have come true during the last step or sleep, so it is asked once more.
    return done();
}

inline MessagePtr request(int command, std::initializer_list<int> body = {}) {
    auto message = std::make_shared<Message>(command);
    for (int b : body) message->getWriter().writeByte(b);
    return message;
}

// A received message's body, as bytes to compare.
inline ByteArray bodyOf(const MessagePtr& message) {
    const std::span<const int8_t> body = message->getReader().body();
    return ByteArray(body.begin(), body.end());
}

inline ProtocolPeer::Bytes wire(std::initializer_list<int> values) {
    ProtocolPeer::Bytes out;
    // The cast keeps the low eight bits: -1 becomes 0xFF.
    for (int v : values) out.push_back(uint8_t(v));
    return out;
}

}  // namespace rpg::test

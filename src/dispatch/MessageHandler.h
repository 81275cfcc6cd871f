#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "net/MessageListener.h"

namespace rpg {

// Which connection events a session has reported since the canvas last took them.
struct ConnectionEvents {
    bool connected = false;
    bool failed = false;
    bool lost = false;

    bool any() const { return connected || failed || lost; }
    static ConnectionEvents all() { return {true, true, true}; }
};

// The server message dispatcher, the listener of both sessions. The connection-event flags
// are written by the session threads and read and cleared by the canvas tick, hence atomic.
// TODO(dispatch-login): the three stages and the command table of onMessage.
class MessageHandler : public MessageListener {
public:
    static std::shared_ptr<MessageHandler> getInstance();

    void onMessage(const MessagePtr& message) override;
    void onConnectionFail(bool isMainSession) override;
    void onDisconnected(bool isMainSession) override;
    void onConnectOK(bool isMainSession) override;

    // Connection events kept per session, so that two sessions reporting within one tick
    // never get each other's handling (one shared flag and one sessionIndex would let the
    // later report steal the earlier one's session).
    //
    // How the canvas tick uses them: once per tick, for the game session and then for the
    // aux session, `auto ev = takeConnectionEvents(isMain)` and act on ev.connected, ev.lost
    // and ev.failed for that session. An event that must wait for a later tick (connected
    // while the server list is busy) is left pending: peek with pendingConnectionEvents and
    // take only the others, e.g. takeConnectionEvents(true, {false, true, true}).
    //
    // A raise with no session behind it (SystemUtil::raise*Flag: the splash screen, the
    // canvas's own "as if the game session had been lost" actions) is the game session's;
    // raise through those or raiseConnectionEvents, never by writing a flag below, which the
    // canvas no longer acts on. Taking an event clears the shared flag of its kind once
    // neither session has that kind pending, so the flags still tell whether anything waits.
    static ConnectionEvents takeConnectionEvents(bool mainSession,
                                                 ConnectionEvents which = ConnectionEvents::all());
    static ConnectionEvents pendingConnectionEvents(bool mainSession);
    // Records an event for one session and raises the shared flag of its kind. Any thread.
    static void raiseConnectionEvents(bool mainSession, ConnectionEvents events);

    static std::atomic<bool> connectedFlag;
    static std::atomic<bool> connectFailedFlag;
    static std::atomic<bool> disconnectedFlag;
    // Which session reported last: non-zero the game session, zero the aux session.
    static std::atomic<int32_t> sessionIndex;
    // While set, the sessions' per-frame drain leaves received messages queued. Main thread.
    static bool messagesHeld;

    static void resetStatics();

private:
    static std::shared_ptr<MessageHandler> instance;
    // Bits 0..2 the game session's connected/failed/lost, bits 3..5 the aux session's: one
    // word, so a take and a report never interleave half-way.
    static std::atomic<uint32_t> sessionEvents;
};

}  // namespace rpg

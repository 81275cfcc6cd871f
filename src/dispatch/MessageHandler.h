#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "dispatch/MessageTable.h"
#include "net/Fwd.h"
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
// A message passes three stages in order: the pre-stage (ExtraMessageHandler), the main
// switch and the post stage, each looking its command up in the one dispatch table
// (MessageTable). A failure in the main or post stage drops the message with an error log
// line naming its command, the fault and the offset; the connection stays up.
class MessageHandler : public MessageListener {
public:
    // The data-pack command, never written to the debug log.
    static constexpr int8_t DATA_PACK = -74;
    // Store keys of the data pack: its version (decimal text) and the prefix of each chunk's
    // key (then the zoom in decimal and the chunk's file name).
    static constexpr const char* DATA_VERSION_KEY = "dataVersion";
    static constexpr const char* DATA_CHUNK_PREFIX = "pack";
    static constexpr const char* ZOOM_KEY = "zoom";
    // Shown with the quit action when the game data cannot be loaded: a failed download, or
    // the connection lost while one runs.
    static constexpr const char* LOAD_FAILED_TEXT = "The game data could not be loaded. Please restart the game.";
    // Shown with the quit action when the store holds no game data yet.
    static constexpr const char* NO_DATA_TEXT = "The game data is missing. Please restart the game to download it.";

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
    // A data-pack download runs (set by its first chunk, cleared when it ends).
    static bool dataDownloadActive;
    // A chunk of the running download failed: its version must not be stored.
    static bool dataPackIncomplete;
    // While set, the sessions' per-frame drain leaves received messages queued. Main thread.
    static bool messagesHeld;

    // Test seam: told each stage a message reaches, just before that stage's handler runs.
    static std::function<void(Stage, int8_t)> stageObserver;

    // --- map entry ---
    // A map info whose header has been read while its grid is fetched from the server; null
    // otherwise. The grid reply runs the rest of it.
    static MessagePtr keptMapMessage;

    static void resetStatics();

    // The error line of a message that failed to read: its command, the kind of fault and
    // the offset it was read to. Windows that catch their own failures report through it.
    static void reportDropped(Message& message, const char* kind, const char* what);

private:

    static std::shared_ptr<MessageHandler> instance;
    // Bits 0..2 the game session's connected/failed/lost, bits 3..5 the aux session's: one
    // word, so a take and a report never interleave half-way.
    static std::atomic<uint32_t> sessionEvents;
};

}  // namespace rpg

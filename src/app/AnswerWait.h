#pragma once

#include <cstdint>

namespace rpg {

// The waits for a server's answer that nothing else would end, each with a limit:
// - the login: from the login (or the guest account) asked for to the login's answer;
// - the character list: from the login's answer, through its game data, to the list;
// - the map entry: from the chosen (or created) character to its map;
// - the data pack: from the download asked for to its last chunk.
// Which wait runs follows from what the client shows (the wait screen over an entry screen,
// the download's progress), so it needs no bookkeeping where requests go out but one: the
// login's answer says so itself, since with the game data already stored the answer and the
// list's request both go by within one tick, before an update could see the data awaited.
// Each step of the answer that comes (a game-data block, a chunk, the map's info) starts the
// clock again: a long answer that keeps coming is no silent server.
class AnswerWait {
public:
    enum class Kind { None, Login, CharacterList, MapEntry, DataPack };

    static constexpr int64_t LOGIN_WAIT_MS = 15000;
    static constexpr int64_t CHARACTER_LIST_WAIT_MS = 15000;
    static constexpr int64_t MAP_ENTRY_WAIT_MS = 15000;
    static constexpr int64_t DATA_PACK_WAIT_MS = 20000;

    // Once a canvas tick, with the time of the tick: the wait that ran out now (it is then
    // over, and a new one starts only when the client waits again), else None.
    static Kind update(int64_t now);
    // The wait running since the last update.
    static Kind current() { return kind_; }
    // The login was accepted: the client now waits for its character list.
    static void loginAnswered() { listAwaited_ = true; }
    static int64_t limitOf(Kind kind);
    static const char* nameOf(Kind kind);
    static void resetStatics();

private:
    static Kind observe();
    // A value that changes with every step of the wait's answer.
    static int64_t progressOf(Kind kind);

    static Kind kind_;
    static int64_t since_;
    static int64_t progress_;
    // The wait that ran out, until the client stops waiting.
    static bool expired_;
    // Set by the login's answer, until the client no longer waits for a login or its list.
    static bool listAwaited_;
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Routine.h"

namespace rpg {

class AutoLoginRoutine;

// The automatic login with a saved account, after the saved-accounts screen has made the
// account's server the chosen one and started connecting. The fields keep their values
// after a routine has ended; the password is held in memory only.
class AutoLogin {
public:
    // Given to the connection the saved-accounts screen started, and to a server switch.
    static constexpr int64_t CONNECT_WAIT_MS = 2000;
    static constexpr int64_t SWITCH_WAIT_MS = 500;

    // Empty: the login screen's fields. A serverIndex of -1: the chosen server.
    static std::string user;
    static std::string password;
    static int32_t serverIndex;

    // Starts a new routine in its first step. One still running is ended first, so that a
    // second start sends one login request, not two.
    static std::shared_ptr<AutoLoginRoutine> startAutoLogin();
    // The running routine's id (0 for none).
    static RoutineRunner::Id running;

    static void resetStatics();
};

// One automatic login: it gives the connection two seconds, makes sure an entry screen is
// current, switches the server when another is asked for, then sends the login request.
class AutoLoginRoutine : public std::enable_shared_from_this<AutoLoginRoutine> {
public:
    // 1 to 4 while it runs, 0 once it has ended.
    int32_t step = 1;
    // The wait it is in, in ms (0 when not waiting).
    int64_t waitingMs = 0;

    Routine run();
};

}  // namespace rpg

#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace rpg {

// Owns every session thread. A thread never joins itself or another: when its body ends it
// marks itself finished, and the main thread joins the finished ones each frame (reap) and
// all of them at quit (reapAll, after the sessions have shut their sockets).
class ThreadReaper {
public:
    // Starts a named thread; a fault that escapes the body is logged, never fatal.
    static void spawn(const std::string& name, std::function<void()> body);
    static void reap();
    static void reapAll();
    // Threads started and not yet joined.
    static size_t liveCount();
};

}  // namespace rpg

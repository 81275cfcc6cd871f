#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rpg {

// Work that waits and goes on, on the main thread: one C++20 coroutine that the runner
// resumes between frames (after the frame's ticks, before its repaint), so its steps never
// overlap a tick. Waits are on the host clock's monotonic time: real time, which the game's
// time scale does not stretch; on the tests' virtual clock they move with it.
//
//   Routine Thing::run() {
//       auto self = shared_from_this();  // the object lives as long as its routine
//       co_await waitMs(2000);
//       co_await nextTick();
//   }
//   RoutineRunner::start(thing->run());
//
// A body's fault is logged and ends that routine only. A routine that is stopped, or still
// waiting when the statics are reset, is destroyed where it waits: its locals (the held
// object included) go with it.
class Routine {
public:
    struct promise_type {
        // Monotonic ms at which a waitMs is over; -1 when not waiting on time.
        int64_t wakeAt = -1;
        // The runner's tick count at a nextTick; -1 when not waiting on a tick.
        int64_t wakeAfterTick = -1;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // The runner runs the first step, under its guard.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The runner destroys the frame once the body is done.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_{};
};

// co_await waitMs(n): resumes at the first routine pass at least n ms later.
struct WaitMs {
    int64_t millis;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// co_await nextTick(): resumes at the first routine pass after another fixed tick has run.
struct NextTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitMs waitMs(int64_t millis) { return WaitMs{millis}; }
inline NextTick nextTick() { return NextTick{}; }

// The routines of the run. Main notes every fixed tick and runs the due routines once a
// frame; everything here is main-thread only.
class RoutineRunner {
public:
    using Id = uint64_t;

    // Takes the routine and runs its first step now. Its id, which names it until it ends.
    static Id start(Routine routine);
    // Ends the routine where it waits. One that stops itself ends when its step returns.
    static void stop(Id id);
    static bool isRunning(Id id);
    static size_t runningCount();

    static void noteTick();
    // Resumes, once, every routine whose wait is over, in the order they were started.
    static void runDue();

    static int64_t ticks() { return tickCount; }
    static void resetStatics();

private:
    struct Entry {
        Id id;
        Routine routine;
        bool stopAsked = false;
    };
    static Entry* find(Id id);
    static void resume(Id id);
    static bool due(const Routine::promise_type& promise);

    static std::vector<Entry> entries;
    // The routines whose step is running now, innermost last.
    static std::vector<Id> running;
    static Id nextId;
    static int64_t tickCount;
};

}  // namespace rpg

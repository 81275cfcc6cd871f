#pragma once

#include <atomic>
#include <cstdint>

namespace rpg::platform {

// The one source of time. Sessions, timers and the host loop all read the current clock,
// so a test that installs a VirtualClock controls every timing rule of the client.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t currentTimeMillis() const = 0;
    // Milliseconds on a clock that never goes back; its origin is arbitrary.
    virtual int64_t monotonicMillis() const = 0;
    // Whether the host should sleep to pace frames (false on a virtual clock).
    virtual bool isRealTime() const { return true; }

    static Clock& current();
    // Installs a clock; nullptr puts the system clock back. The caller keeps it alive.
    static void setCurrent(Clock* clock);
};

// Wall time taken once at start, advanced by the steady clock, so the game's timers never
// jump when the system time is changed.
class SystemClock final : public Clock {
public:
    SystemClock();
    int64_t currentTimeMillis() const override;
    int64_t monotonicMillis() const override;

private:
    int64_t wallAtStart_;
    int64_t steadyAtStart_;
};

// Time that moves only when told to; readable from any thread.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(int64_t wallStartMillis = 1767225600000LL);  // 2026-01-01 UTC
    int64_t currentTimeMillis() const override;
    int64_t monotonicMillis() const override;
    bool isRealTime() const override { return false; }
    void advance(int64_t millis);

private:
    int64_t wallStart_;
    std::atomic<int64_t> elapsed_{0};
};

}  // namespace rpg::platform

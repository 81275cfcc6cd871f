/*
 * Gives time in milliseconds through one replaceable process-wide clock, either real or advanced
 * by hand. In both, wall time is a fixed start plus elapsed time.
 */
#include "platform/Clock.h"

#include <chrono>

namespace rpg::platform {

namespace {
std::atomic<Clock*> installedClock{nullptr};

int64_t steadyNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock& Clock::current() {
    // Acquire pairs with the release in setCurrent, so a thread that sees the pointer also sees
    // the clock's finished construction.
    Clock* clock = installedClock.load(std::memory_order_acquire);
    if (clock != nullptr) {
        return *clock;
    }
    static SystemClock systemClock;
    return systemClock;
}

void Clock::setCurrent(Clock* clock) { installedClock.store(clock, std::memory_order_release); }

SystemClock::SystemClock()
    : wallAtStart_(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count()),
      steadyAtStart_(steadyNowMillis()) {}

// Later changes to the system date do not show here: with a wall start of 1000 and a steady start
// of 200, a steady reading of 250 gives 1050.
int64_t SystemClock::currentTimeMillis() const { return wallAtStart_ + (steadyNowMillis() - steadyAtStart_); }

int64_t SystemClock::monotonicMillis() const { return steadyNowMillis(); }

VirtualClock::VirtualClock(int64_t wallStartMillis) : wallStart_(wallStartMillis) {}

int64_t VirtualClock::currentTimeMillis() const { return wallStart_ + elapsed_.load(); }

int64_t VirtualClock::monotonicMillis() const { return elapsed_.load(); }

void VirtualClock::advance(int64_t millis) { elapsed_.fetch_add(millis); }

}  // namespace rpg::platform

#pragma once

#include <time.h>

#include <chrono>

namespace rpg::bench {

// The clock behind the benches' ratios: this thread's processor time, since on a loaded
// machine wall time counts the waits for a core as well.
struct ThreadClock {
    using time_point = std::chrono::nanoseconds;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
};

}  // namespace rpg::bench

#pragma once

#include <cstdint>

namespace rpg::bench {

// The heap allocations made through operator new by this program since it started (the
// bench binary replaces the global operator new to count them; every thread counts).
int64_t allocationCount();

// The allocations `work` makes.
template <class Work>
int64_t allocationsOf(Work&& work) {
    const int64_t before = allocationCount();
    work();
    return allocationCount() - before;
}

}  // namespace rpg::bench

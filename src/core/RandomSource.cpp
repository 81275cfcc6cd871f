/*
 * Every draw advances the one engine, so a fixed seed repeats a run only when the same calls come
 * in the same order.
 */
#include "core/RandomSource.h"

#include <limits>

#include "core/Fault.h"

namespace rpg {

RandomSource::RandomSource() { reseedFromPlatform(); }

void RandomSource::setSeed(uint64_t seed) { engine_.seed(seed); }

void RandomSource::reseedFromPlatform() {
    std::random_device device;
    // Each call of the device gives 32 bits, so two fill the 64-bit seed.
    const uint64_t seed = (uint64_t(device()) << 32) ^ uint64_t(device());
    engine_.seed(seed);
}

int32_t RandomSource::nextInt(int32_t bound) {
    // A bound of 0 would ask for 0 to -1, a range the distribution does not allow.
    if (bound <= 0) throwFault(FaultKind::Arithmetic, "random bound must be positive");
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(engine_);
}

int32_t RandomSource::nextInt() {
    return std::uniform_int_distribution<int32_t>(0, std::numeric_limits<int32_t>::max() - 1)(engine_);
}

int64_t RandomSource::nextLong(int64_t bound) {
    if (bound <= 0) throwFault(FaultKind::Arithmetic, "random bound must be positive");
    return std::uniform_int_distribution<int64_t>(0, bound - 1)(engine_);
}

}  // namespace rpg

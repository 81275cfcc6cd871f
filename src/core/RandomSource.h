#pragma once

#include <cstdint>
#include <random>

namespace rpg {

// The client's one pseudo-random generator (GameMath::random). It starts from a seed the
// platform chooses; tests fix the seed so that a run repeats. Drawn from on the main thread
// only, where all game logic runs.
class RandomSource {
public:
    RandomSource();

    void setSeed(uint64_t seed);
    // Back to a seed chosen by the platform.
    void reseedFromPlatform();

    // 0 .. bound-1; a bound of 0 or below is an Arithmetic fault.
    int32_t nextInt(int32_t bound);
    // 0 .. 2^31-2.
    int32_t nextInt();
    // 0 .. bound-1 for spans that do not fit an int; a bound of 0 or below is an
    // Arithmetic fault.
    int64_t nextLong(int64_t bound);

private:
    std::mt19937_64 engine_;
};

}  // namespace rpg

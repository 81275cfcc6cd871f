#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/RandomSource.h"

namespace rpg {

// Integer trigonometry in whole degrees (y points down the screen, so 90 is straight
// down) through tables scaled by 1024, integer square root and distances, the client's
// random numbers, a text splitter and a few empty hooks.
class GameMath {
public:
    static constexpr int32_t TABLE_SIZE = 91;

    // round(sin(i degrees) * 1024) for i = 0..90.
    static const std::array<int16_t, TABLE_SIZE> SIN_TABLE;
    // COS_TABLE[i] = SIN_TABLE[90 - i]; TAN_TABLE[i] = SIN_TABLE[i] * 1024 / COS_TABLE[i],
    // with the largest int at 90.
    static std::array<int16_t, TABLE_SIZE> COS_TABLE;
    static std::array<int32_t, TABLE_SIZE> TAN_TABLE;
    static RandomSource random;

    // Builds COS_TABLE and TAN_TABLE from SIN_TABLE. The tables start out built, so calling
    // it again (the canvas and the game screen do) changes nothing.
    static void initTables();

    // One step into 0..359: -360..719 comes out right, anything further stays outside.
    static int32_t normalizeAngle(int32_t a);
    // Both take angles from -360 to 719; further out they read outside the table, which
    // is an IndexOutOfRange fault.
    static int32_t sin(int32_t degrees);
    static int32_t cos(int32_t degrees);
    // The first i with TAN_TABLE[i] >= v, else 0.
    static int32_t atanIndex(int32_t v);
    // The direction of (dx, dy) in whole degrees, 0..360 (360 for a small upward-right
    // step, 270 for no step at all).
    static int32_t angle(int32_t dx, int32_t dy);
    static int32_t abs(int32_t a);
    // Newton steps from (a + 1) / 2, stopping as soon as two steps differ by at most 1, so
    // some squares come out one low (16 gives 3). 0 for a <= 0.
    static int32_t sqrt(int32_t a);
    static int32_t distance(int32_t dx, int32_t dy);
    static int32_t distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Edges included.
    static bool inRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py);

    // The random helpers never fail: a bound that leaves no value gives the value named.
    // 0..n-1; 0 when n <= 0.
    static int32_t randomBelow(int32_t n);
    // a..b-1; a when b <= a.
    static int32_t randomRange(int32_t a, int32_t b);
    // a + c with c in 0..b-a-1 (c = 0 when b <= a), then negated or not at random.
    static int32_t randomSigned(int32_t a, int32_t b);
    // A value in 1..|n|-1 (any positive int for n = 0); 1 when |n| is 1, where no such
    // value exists.
    static int32_t randomNonZero(int32_t n);

    // Every piece between occurrences of the separator, empty pieces kept; a text without
    // the separator is one piece. An empty separator finds nothing to split at.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // Every occurrence replaced, left to right; an empty `from` occurs nowhere.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    // Empty hooks: nothing is plugged in.
    static void tick() {}
    static void noteText(const std::string&) {}
    static std::string identity(const std::string& text) { return text; }

    static void resetStatics();
};

}  // namespace rpg

/*
 * Provides integer trigonometry, roots, distances, random draws and text helpers for code that
 * works without floating point. One sine table is the source: the cosine table is its mirror and
 * the tangent table their quotient. sin and cos fold an angle into the first quadrant and look it
 * up, while angle goes the other way, searching the tangent table through atanIndex. The random
 * helpers share one generator, which resetStatics reseeds after rebuilding the tables.
 */
#include "core/GameMath.h"

#include <limits>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"

namespace rpg {

namespace {

constexpr std::array<int16_t, GameMath::TABLE_SIZE> SIN_VALUES = {
    0,   18,  36,  54,  71,  89,  107, 125, 143, 160, 178, 195, 213, 230, 248,  265,  282,  299,  316,
    333, 350, 367, 384, 400, 416, 433, 449, 465, 481, 496, 512, 527, 543, 558,  573,  587,  602,  616,
    630, 644, 658, 672, 685, 698, 711, 724, 737, 749, 761, 773, 784, 796, 807,  818,  828,  839,  849,
    859, 868, 878, 887, 896, 904, 912, 920, 928, 935, 943, 949, 956, 962, 968,  974,  979,  984,  989,
    994, 998, 1002, 1005, 1008, 1011, 1014, 1016, 1018, 1020, 1022, 1023, 1023, 1024, 1024};

// Uses cos(i) = sin(90 - i): entry 60 is SIN_VALUES[30], which is 512.
constexpr std::array<int16_t, GameMath::TABLE_SIZE> cosValues() {
    std::array<int16_t, GameMath::TABLE_SIZE> table{};
    for (int32_t i = 0; i < GameMath::TABLE_SIZE; ++i) table[size_t(i)] = SIN_VALUES[size_t(90 - i)];
    return table;
}

constexpr std::array<int32_t, GameMath::TABLE_SIZE> tanValues() {
    std::array<int32_t, GameMath::TABLE_SIZE> table{};
    const auto cosTable = cosValues();
    // Stops before 90, where the cosine is 0 and the division would fail. Entry 45 is 724 * 1024 /
    // 724 = 1024, a tangent of 1 in table scale.
    for (int32_t i = 0; i < GameMath::TABLE_SIZE - 1; ++i)
        table[size_t(i)] = SIN_VALUES[size_t(i)] * 1024 / cosTable[size_t(i)];
    table[GameMath::TABLE_SIZE - 1] = std::numeric_limits<int32_t>::max();
    return table;
}

StaticReset gameMathReset(StartupRank::Utilities, &GameMath::resetStatics);

}  // namespace

const std::array<int16_t, GameMath::TABLE_SIZE> GameMath::SIN_TABLE = SIN_VALUES;
std::array<int16_t, GameMath::TABLE_SIZE> GameMath::COS_TABLE = cosValues();
std::array<int32_t, GameMath::TABLE_SIZE> GameMath::TAN_TABLE = tanValues();
RandomSource GameMath::random;

void GameMath::initTables() {
    COS_TABLE = cosValues();
    TAN_TABLE = tanValues();
}

void GameMath::resetStatics() {
    initTables();
    random.reseedFromPlatform();
}

int32_t GameMath::normalizeAngle(int32_t a) {
    if (a >= 360) return a - 360;
    if (a < 0) return a + 360;
    return a;
}

// Each quadrant mirrors the first one with its own sign: 200 gives -SIN_TABLE[20] = -350, and -30
// becomes 330 and gives -SIN_TABLE[30] = -512.
int32_t GameMath::sin(int32_t degrees) {
    const int32_t b = normalizeAngle(degrees);
    if (b < 90) return at(SIN_TABLE, b);
    if (b < 180) return at(SIN_TABLE, 180 - b);
    if (b < 270) return -at(SIN_TABLE, b - 180);
    return -at(SIN_TABLE, 360 - b);
}

int32_t GameMath::cos(int32_t degrees) {
    const int32_t b = normalizeAngle(degrees);
    if (b < 90) return at(COS_TABLE, b);
    if (b < 180) return -at(COS_TABLE, 180 - b);
    if (b < 270) return -at(COS_TABLE, b - 180);
    return at(COS_TABLE, 360 - b);
}

// A tangent between two entries takes the higher degree. The largest int at index 90 catches
// whatever exceeds the entry for 89, and a v of 0 or less gives 0.
int32_t GameMath::atanIndex(int32_t v) {
    for (int32_t i = 0; i < TABLE_SIZE; ++i) {
        if (TAN_TABLE[size_t(i)] >= v) return i;
    }
    return 0;
}

int32_t GameMath::angle(int32_t dx, int32_t dy) {
    // Handled first because the slope below divides by dx.
    if (dx == 0) return dy >= 1 ? 90 : 270;
    // dy * 1024 wraps for huge steps as it always did; idiv keeps INT_MIN / -1 defined.
    const int32_t c = atanIndex(abs(idiv(dy * 1024, dx)));
    // The table knows just 0..90, so the signs choose the quadrant: (-10, 10) has slope size 1024,
    // index 45, and gives 180 - 45 = 135.
    if (dx >= 0 && dy >= 0) return c;
    if (dx < 0 && dy >= 0) return 180 - c;
    if (dx < 0) return 180 + c;
    return 360 - c;
}

// Negating as unsigned avoids signed overflow; the smallest int comes back unchanged.
int32_t GameMath::abs(int32_t a) { return a < 0 ? int32_t(0u - uint32_t(a)) : a; }

int32_t GameMath::sqrt(int32_t a) {
    if (a <= 0) return 0;
    // In 64 bits: the same steps as in 32 for every a below the largest int, where the
    // first step (a + 1) / 2 would wrap and give a negative root.
    const int64_t value = a;
    int64_t b = (value + 1) / 2;
    int64_t r = 0;
    // For 16 the values run 8, 5, 3, 3 and the loop ends with 3. The test for 0 keeps the division
    // defined.
    while (true) {
        const int64_t twice = 2 * b;
        r = twice == 0 ? b / 2 : value / twice + b / 2;
        const int64_t previous = b;
        b = r;
        if (previous - r <= 1 && r - previous <= 1) break;
    }
    return int32_t(r);
}

// The sum of squares must fit in 32 bits; 32767 in both directions still does.
int32_t GameMath::distance(int32_t dx, int32_t dy) { return sqrt(dx * dx + dy * dy); }

int32_t GameMath::distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool GameMath::inRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py) {
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

int32_t GameMath::randomBelow(int32_t n) {
    if (n <= 0) return 0;
    return random.nextInt(n);
}

int32_t GameMath::randomRange(int32_t a, int32_t b) {
    // The span in 64 bits, so a range wider than the largest int still draws from a..b-1.
    const int64_t span = int64_t(b) - int64_t(a);
    if (span <= 0) return a;
    return int32_t(int64_t(a) + random.nextLong(span));
}

int32_t GameMath::randomSigned(int32_t a, int32_t b) {
    const int64_t span = int64_t(b) - int64_t(a);
    // Draws the size first and the sign separately: for 3 and 6 the size is 3, 4 or 5.
    const int32_t c = span <= 0 ? 0 : int32_t(random.nextLong(span));
    const int32_t value = a + c;
    return randomBelow(2) == 1 ? value : -value;
}

int32_t GameMath::randomNonZero(int32_t n) {
    // With |n| = 1 every draw mod n is 0: no non-zero value exists, so 1 stands in.
    if (n == 1 || n == -1) return 1;
    int32_t r = 0;
    // Draws again while the remainder is 0: with n = 3 a draw of 9 is rejected and 7 gives 1. For
    // n = 0 the remainder is skipped.
    while (r == 0) {
        r = random.nextInt();
        if (n != 0) r = imod(r, n);
    }
    return r;
}

std::vector<std::string> GameMath::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string GameMath::replace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        out.append(text, start, found - start);
        out += to;
        // The search goes on behind the match in the source text, so inserted text is not searched
        // again: replacing "a" by "aa" in "aa" ends with "aaaa".
        start = found + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

}  // namespace rpg

/*
 * Checks 32-bit and 64-bit integer helpers at the edges where plain C++ would be undefined or
 * platform-dependent: text parsing, division, shifts, narrowing and float conversion. Overflow in
 * arithmetic is expected to wrap, float conversion to saturate, and only unreadable text or a zero
 * divisor to raise a Fault. Larger groups run from tables of inputs and expected results, while
 * faults go through one shared helper that checks the kind raised. The cases hold no shared state,
 * so their order is free.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "core/IntOps.h"

namespace rpg {
namespace {

constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();
constexpr int64_t LONG_MIN64 = std::numeric_limits<int64_t>::min();
constexpr int64_t LONG_MAX64 = std::numeric_limits<int64_t>::max();

// Runs f and passes only when it throws a Fault of the given kind. A normal return is recorded as
// a failure without stopping the test, so later rows of a table still run. Only Fault is caught
// here; another exception type escapes to the test framework.
template <class F>
void expectFault(FaultKind kind, F&& f, const std::string& what) {
    try {
        f();
        ADD_FAILURE() << "no fault: " << what;
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), kind) << what;
    }
}

TEST(IntOpsTest, ParseIntTakesAnOptionalSignAndFailsOnOverflowOrOtherText) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // The two rows on either side of each limit fix the exact range: 2147483648 fails although
    // -2147483648 is accepted, since the negative side reaches one further. An empty optional
    // means the text must be refused, which differs from a parsed 0.
    const std::vector<Case> cases = {
        {"0", 0},
        {"-0", 0},
        {"+5", 5},
        {"007", 7},
        {"2147483647", INT_MAX32},
        {"2147483648", std::nullopt},
        {"-2147483648", INT_MIN32},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tryParseInt(c.text), c.expected) << '"' << c.text << '"';
        // Both parsers must agree on each text: where tryParseInt gives a value parseInt returns
        // the same one, and where it gives nothing parseInt throws NumberFormat.
        if (c.expected) {
            EXPECT_EQ(parseInt(c.text), *c.expected) << '"' << c.text << '"';
        } else {
            expectFault(FaultKind::NumberFormat, [&] { parseInt(c.text); }, c.text);
        }
    }
}

TEST(IntOpsTest, ParseLongCoversTheWholeSixtyFourBitRange) {
    EXPECT_EQ(parseLong("9223372036854775807"), LONG_MAX64);
    EXPECT_EQ(parseLong("-9223372036854775808"), LONG_MIN64);
    EXPECT_EQ(parseLong("2147483648"), 2147483648LL);
    EXPECT_EQ(parseLong("+12"), 12);
    for (const char* bad : {"9223372036854775808", "-9223372036854775809", "", "-", "1e3", " 5"}) {
        expectFault(FaultKind::NumberFormat, [&] { parseLong(bad); }, bad);
    }
}

TEST(IntOpsTest, DivisionByZeroIsAFaultAndMinByMinusOneWraps) {
    EXPECT_EQ(idiv(7, 2), 3);
    // Division truncates toward zero, so -7 / 2 is -3 and the remainder takes the dividend's sign:
    // -3 * 2 + -1 = -7.
    EXPECT_EQ(idiv(-7, 2), -3);
    EXPECT_EQ(imod(-7, 2), -1);
    EXPECT_EQ(imod(7, -2), 1);
    // The true quotient, 2147483648, does not fit in 32 bits, and the plain C++ operation is
    // undefined. The wrapped result is the minimum itself, with remainder 0.
    EXPECT_EQ(idiv(INT_MIN32, -1), INT_MIN32);
    EXPECT_EQ(imod(INT_MIN32, -1), 0);
    EXPECT_EQ(ldiv64(LONG_MIN64, -1), LONG_MIN64);
    EXPECT_EQ(lmod64(LONG_MIN64, -1), 0);
    expectFault(FaultKind::Arithmetic, [] { idiv(1, 0); }, "idiv");
    expectFault(FaultKind::Arithmetic, [] { imod(1, 0); }, "imod");
    expectFault(FaultKind::Arithmetic, [] { ldiv64(1, 0); }, "ldiv64");
    expectFault(FaultKind::Arithmetic, [] { lmod64(1, 0); }, "lmod64");
}

TEST(IntOpsTest, ShiftCountsAreMasked) {
    struct Case {
        int32_t value;
        int32_t count;
        int32_t left;
        int32_t right;
        int32_t unsignedRight;
    };
    // Only the low five bits of the count matter. For {-8, 33}, 33 & 31 = 1, so the signed shift
    // gives -4, while the unsigned one moves 0xFFFFFFF8 to 0x7FFFFFFC.
    const std::vector<Case> cases = {
        {1, 0, 1, 1, 1},
        {1, 31, INT_MIN32, 0, 0},
        {1, 32, 1, 1, 1},
        {1, 33, 2, 0, 0},
        {-8, 1, -16, -4, 0x7FFFFFFC},
        {-8, 33, -16, -4, 0x7FFFFFFC},
        {-1, 31, INT_MIN32, -1, 1},
        {-1, -1, INT_MIN32, -1, 1},   // -1 & 31 = 31
        {16, -28, 256, 1, 1},         // -28 & 31 = 4
        {INT_MAX32, 1, -2, 0x3FFFFFFF, 0x3FFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shl(c.value, c.count), c.left) << c.value << " << " << c.count;
        EXPECT_EQ(shr(c.value, c.count), c.right) << c.value << " >> " << c.count;
        EXPECT_EQ(ushr(c.value, c.count), c.unsignedRight) << c.value << " >>> " << c.count;
    }
    // Here six bits of the count are kept: 65 & 63 = 1, and -1 & 63 = 63.
    EXPECT_EQ(shl64(1, 65), 2);
    EXPECT_EQ(shl64(1, 63), LONG_MIN64);
    EXPECT_EQ(shr64(-1, -1), -1);
    EXPECT_EQ(ushr64(-1, 63), 1);
    EXPECT_EQ(ushr64(-1, -1), 1);
}

TEST(IntOpsTest, NarrowingWraps) {
    EXPECT_EQ(toByte(127), 127);
    EXPECT_EQ(toByte(128), -128);
    EXPECT_EQ(toByte(255), -1);
    EXPECT_EQ(toByte(256), 0);
    EXPECT_EQ(toByte(-129), 127);
    EXPECT_EQ(toShort(32767), 32767);
    EXPECT_EQ(toShort(32768), -32768);
    EXPECT_EQ(toShort(65535), -1);
    EXPECT_EQ(toShort(-32769), 32767);
    EXPECT_EQ(toInt(2147483648LL), INT_MIN32);
    // Only the low 32 bits survive, so the bit above them is dropped and 5 remains.
    EXPECT_EQ(toInt(0x1'0000'0005LL), 5);
    EXPECT_EQ(toInt(-1), -1);
    // toChar gives an unsigned 16-bit value, so -1 becomes 0xFFFF, unlike toShort, which keeps the
    // sign.
    EXPECT_EQ(toChar(-1), 0xFFFF);
    EXPECT_EQ(toChar(0x10041), 0x41);
}

TEST(IntOpsTest, FloatToIntTruncatesSaturatesAndMapsNanToZero) {
    struct Case {
        double value;
        int32_t expected;
    };
    // The fraction is dropped before the range matters: 2147483646.9 still gives 2147483646, while
    // values beyond either limit, infinities included, stop at that limit.
    const std::vector<Case> cases = {
        {0.0, 0},
        {2.7, 2},
        {-2.7, -2},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.5, INT_MAX32},
        {1e20, INT_MAX32},
        {-1e20, INT_MIN32},
        {-2147483648.9, INT_MIN32},
        {std::numeric_limits<double>::infinity(), INT_MAX32},
        {-std::numeric_limits<double>::infinity(), INT_MIN32},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(f2i(c.value), c.expected) << c.value;
    EXPECT_EQ(f2i(float(1e20f)), INT_MAX32);
    EXPECT_EQ(f2l(1e30), LONG_MAX64);
    EXPECT_EQ(f2l(-1e30), LONG_MIN64);
    EXPECT_EQ(f2l(std::nan("")), 0);
    EXPECT_EQ(f2l(-3.9), -3);
}

}  // namespace
}  // namespace rpg

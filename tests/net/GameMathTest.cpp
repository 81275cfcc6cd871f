/*
 * Pins down the integer results of the shared game arithmetic, from degree tables and roots to
 * random draws, split texts and short amounts. The trigonometric helpers work in whole degrees and
 * units of 1/1024, so expected values are cut or rounded integers, and even the odd-looking ones
 * are part of the contract. The random helpers share one static generator, so a seed repeats its
 * draws only if the calls keep their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "model/AmountText.h"
#include "store/FormatUtil.h"
#include "store/SystemUtil.h"
#include "core/GameMath.h"
#include "core/IntMath.h"
#include "net/Log.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

constexpr int32_t INT_MAX_ = std::numeric_limits<int32_t>::max();
constexpr int32_t INT_MIN_ = std::numeric_limits<int32_t>::min();

class GameMathTest : public test::RpgTest {};

TEST_F(GameMathTest, TablesHoldTheRoundedSinesAndTheirQuotients) {
    for (int32_t i = 0; i <= 90; ++i) {
        const double exact = std::sin(i * M_PI / 180.0) * 1024.0;
        // Adding 0.5 before the floor rounds to nearest: the sine of 1 degree times 1024 is 17.87
        // and is stored as 18.
        EXPECT_EQ(GameMath::SIN_TABLE[size_t(i)], int32_t(std::floor(exact + 0.5))) << i;
        EXPECT_EQ(GameMath::COS_TABLE[size_t(i)], GameMath::SIN_TABLE[size_t(90 - i)]) << i;
    }
    EXPECT_EQ(GameMath::SIN_TABLE[1], 18);
    EXPECT_EQ(GameMath::SIN_TABLE[90], 1024);
    EXPECT_EQ(GameMath::TAN_TABLE[0], 0);
    EXPECT_EQ(GameMath::TAN_TABLE[45], 724 * 1024 / 724);
    // Tangents are truncated quotients of the rounded entries, here 1048576 / 18 = 58254. At 90
    // degrees the cosine is 0, so the largest int stands in for the quotient.
    EXPECT_EQ(GameMath::TAN_TABLE[89], 1024 * 1024 / 18);
    EXPECT_EQ(GameMath::TAN_TABLE[90], INT_MAX_);
    // Building the tables again, as the canvas and the game screen do, changes nothing.
    const auto cosBefore = GameMath::COS_TABLE;
    const auto tanBefore = GameMath::TAN_TABLE;
    GameMath::initTables();
    EXPECT_EQ(GameMath::COS_TABLE, cosBefore);
    EXPECT_EQ(GameMath::TAN_TABLE, tanBefore);
}

TEST_F(GameMathTest, SineAndCosineOverTheQuadrantsAndOneStepOutside) {
    const struct {
        int32_t degrees, sin, cos;
    } rows[] = {
        {0, 0, 1024},      {30, 512, 887},     {45, 724, 724},     {60, 887, 512},     {89, 1024, 18},
        {90, 1024, 0},     {120, 887, -512},   {180, 0, -1024},    {210, -512, -887},  {270, -1024, 0},
        {300, -887, 512},  {359, -18, 1024},   {360, 0, 1024},     {450, 1024, 0},     {719, -18, 1024},
        {-90, -1024, 0},   {-30, -512, 887},   {-360, 0, 1024},    {-1, -18, 1024},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(GameMath::sin(r.degrees), r.sin) << r.degrees;
        EXPECT_EQ(GameMath::cos(r.degrees), r.cos) << r.degrees;
    }
}

// Only one turn is added or taken away, so 721 is still 361 and -361 still -1 afterwards.
// normalizeAngle hands such values back, and sin and cos must throw instead of indexing a table
// with them.
TEST_F(GameMathTest, AnglesOutsideTheOneStepRangeAreAFaultNotAWildRead) {
    for (int32_t degrees : {721, 1000, -361, INT_MIN_, INT_MAX_}) {
        EXPECT_THROW(GameMath::sin(degrees), Fault) << degrees;
        EXPECT_THROW(GameMath::cos(degrees), Fault) << degrees;
    }
    const struct {
        int32_t in, out;
    } steps[] = {{0, 0}, {359, 359}, {360, 0}, {719, 359}, {-1, 359}, {-360, 0}, {720, 360}, {-361, -1}};
    for (const auto& s : steps) EXPECT_EQ(GameMath::normalizeAngle(s.in), s.out) << s.in;
}

// With y growing downwards, positive dy lies towards 90 degrees. The magnitude of dy * 1024 / dx
// is matched to the first degree whose tangent is at least as large: for (10, -1) it is 102, above
// the 89 of 5 degrees and below the 107 of 6, giving 360 - 6 = 354. So (1000, -1), with quotient
// 1, already takes degree 1. A zero step yields 270.
TEST_F(GameMathTest, AngleOfASteps) {
    const struct {
        int32_t dx, dy, angle;
    } rows[] = {
        {0, 5, 90},     {0, 1, 90},      {0, 0, 270},    {0, -5, 270},     {-10, 0, 180},  {10, 0, 0},
        {10, 10, 45},   {-10, 10, 135},  {-10, -10, 225}, {10, -10, 315},  {10, -1, 354},
        // A step up too small for one degree is 360, not 0.
        {2000, -1, 360}, {1000, -1, 359}, {100, 173, 60}, {173, 100, 30},
        // Steps whose quotient wraps or cannot be formed still give a direction.
        {-1, INT_MIN_ / 1024, 180}, {1, INT_MAX_, 45},
    };
    // In the last row INT_MAX * 1024 wraps to -1024, whose magnitude is the tangent entry of 45
    // degrees.
    for (const auto& r : rows) EXPECT_EQ(GameMath::angle(r.dx, r.dy), r.angle) << r.dx << "," << r.dy;
    EXPECT_EQ(GameMath::atanIndex(INT_MAX_), 90);
    EXPECT_EQ(GameMath::atanIndex(0), 0);
    EXPECT_EQ(GameMath::atanIndex(1024), 45);
}

// The root can fall one short even for a perfect square: 1 gives 0, 16 gives 3 and 1 << 30 gives
// 32767. Zero and negative input give 0.
TEST_F(GameMathTest, SquareRootStopsAtTheFirstCloseStep) {
    const struct {
        int32_t a, root;
    } rows[] = {
        {INT_MIN_, 0}, {-4, 0}, {0, 0},    {1, 0},     {2, 1},     {3, 1},        {4, 2},
        {9, 3},        // the early stop keeps 16 at 3 and 25 at 5, and callers rely on it
        {16, 3},       {25, 5}, {100, 10}, {10000, 100}, {1 << 30, 32767}, {INT_MAX_ - 1, 46340},
        // The first step (a + 1) / 2 no longer wraps into a negative root.
        {INT_MAX_, 46340},
    };
    for (const auto& r : rows) EXPECT_EQ(GameMath::sqrt(r.a), r.root) << r.a;
}

// Both overloads must agree, and the root's early stop shows through: a straight step of 4 squares
// to 16 and measures 3.
TEST_F(GameMathTest, DistancesThroughTheSquareRoot) {
    const struct {
        int32_t x1, y1, x2, y2, distance;
    } rows[] = {
        {0, 0, 3, 4, 5}, {3, 4, 0, 0, 5}, {10, 10, 10, 10, 0}, {0, 0, 0, 4, 3}, {-6, 0, 6, 0, 12}, {0, 0, 1, 1, 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(GameMath::distance(r.x1, r.y1, r.x2, r.y2), r.distance);
        EXPECT_EQ(GameMath::distance(r.x2 - r.x1, r.y2 - r.y1), r.distance);
    }
}

// The arguments are x, y, width and height. The far edges 10 + 30 = 40 and 20 + 40 = 60 are
// inside, so a width of 30 covers 31 columns.
TEST_F(GameMathTest, InRectIncludesEveryEdge) {
    const struct {
        int32_t px, py;
        bool in;
    } rows[] = {{10, 20, true}, {40, 20, true}, {40, 60, true}, {10, 60, true}, {25, 40, true},
                {9, 20, false}, {41, 30, false}, {20, 19, false}, {20, 61, false}};
    for (const auto& r : rows) EXPECT_EQ(GameMath::inRect(10, 20, 30, 40, r.px, r.py), r.in) << r.px << "," << r.py;
}

TEST_F(GameMathTest, RandomHelpersStayInTheirRanges) {
    GameMath::random.setSeed(7);
    std::set<int32_t> below, range, nonZero, nonZeroAny;
    std::set<int32_t> signedValues;
    // Upper bounds are exclusive: randomRange(-2, 3) stops at 2, and randomSigned(2, 4) gives a
    // magnitude of 2 or 3 with either sign. Comparing whole sets shows both that nothing falls
    // outside and that no value is unreachable.
    for (int i = 0; i < 3000; ++i) {
        below.insert(GameMath::randomBelow(5));
        range.insert(GameMath::randomRange(-2, 3));
        signedValues.insert(GameMath::randomSigned(2, 4));
        nonZero.insert(GameMath::randomNonZero(4));
        // A bound of 0 means no bound: any positive int may come back, hence the check below for
        // almost 3000 different values.
        const int32_t any = GameMath::randomNonZero(0);
        ASSERT_GT(any, 0);
        nonZeroAny.insert(any);
    }
    EXPECT_EQ(below, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(range, (std::set<int32_t>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(signedValues, (std::set<int32_t>{-3, -2, 2, 3}));
    EXPECT_EQ(nonZero, (std::set<int32_t>{1, 2, 3}));
    EXPECT_GT(nonZeroAny.size(), 2900u);
    EXPECT_EQ(GameMath::randomRange(6, 6), 6);
    // A range wider than the largest int still draws inside it.
    for (int i = 0; i < 100; ++i) EXPECT_LT(GameMath::randomRange(INT_MIN_, INT_MAX_), INT_MAX_);
}

// Bounds that leave nothing to draw must not throw: randomBelow falls back to 0, randomRange to
// its lower bound, and randomSigned keeps the lower magnitude and varies only the sign.
TEST_F(GameMathTest, RandomHelpersWhoseBoundsLeaveNoValueGiveADefinedOne) {
    for (int i = 0; i < 20; ++i) {
        // Every draw mod 1 is 0: no non-zero value exists, and 1 stands in for one.
        EXPECT_EQ(GameMath::randomNonZero(1), 1);
        EXPECT_EQ(GameMath::randomNonZero(-1), 1);
        EXPECT_EQ(GameMath::randomBelow(0), 0);
        EXPECT_EQ(GameMath::randomBelow(-3), 0);
        EXPECT_EQ(GameMath::randomBelow(INT_MIN_), 0);
        EXPECT_EQ(GameMath::randomRange(5, 2), 5);
        const int32_t s = GameMath::randomSigned(5, 5);
        EXPECT_TRUE(s == 5 || s == -5) << s;
        const int32_t t = GameMath::randomSigned(4, -10);
        EXPECT_TRUE(t == 4 || t == -4) << t;
    }
    for (int i = 0; i < 200; ++i) {
        const int32_t r = GameMath::randomNonZero(-3);
        EXPECT_TRUE(r == 1 || r == 2) << r;
    }
}

TEST_F(GameMathTest, OneSeedRepeatsTheWholeClientsDraws) {
    // Three helpers are interleaved, so the sequence repeats only if FormatUtil draws from the
    // same seeded generator as GameMath.
    auto draws = [] {
        std::vector<int32_t> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(GameMath::randomBelow(1000));
            out.push_back(FormatUtil::randomInt(1000));
            out.push_back(GameMath::randomNonZero(7));
        }
        return out;
    };
    GameMath::random.setSeed(12345);
    const auto first = draws();
    GameMath::random.setSeed(12345);
    EXPECT_EQ(draws(), first);
    GameMath::random.setSeed(54321);
    EXPECT_NE(draws(), first);
    EXPECT_THROW(GameMath::random.nextInt(0), Fault);
}

// A text with n separators yields n + 1 pieces, so the empty text still yields one empty piece.
TEST_F(GameMathTest, SplitKeepsLeadingAndRepeatedEmptyPieces) {
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        const char* separator;
        V pieces;
    } rows[] = {
        {"", ",", V{""}},
        {",", ",", V{"", ""}},
        {",a,,b", ",", V{"", "a", "", "b"}},
        {"a,", ",", V{"a", ""}},
        // The search goes on after each found separator, so "aaa" holds one "aa".
        {"aaa", "aa", V{"", "a"}},
        {"x|y", ",", V{"x|y"}},
    };
    for (const auto& r : rows) EXPECT_EQ(GameMath::split(r.text, r.separator), r.pieces) << r.text;
}

TEST_F(GameMathTest, ReplaceEveryOccurrence) {
    EXPECT_EQ(GameMath::replace("a-b-c", "-", "+"), "a+b+c");
    // Replaced text is not searched again, or the result would shrink to a single "a".
    EXPECT_EQ(GameMath::replace("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(GameMath::replace("abc", "x", "y"), "abc");
    EXPECT_EQ(GameMath::replace("abc", "", "y"), "abc");
}

// Decimals are cut, not rounded, and trailing zeros are dropped. shortAmount keeps one decimal and
// starts at a million; shortAmountFine keeps two and starts at 10000. So 1099999 is 10 tenths, 1M,
// in the first and 109 hundredths, 1.09M, in the second.
TEST_F(GameMathTest, ShortAmountTexts) {
    UiText::billionSuffix = "B";
    UiText::millionSuffix = "M";
    const struct {
        int64_t n;
        const char* shortText;
        const char* fineText;
    } rows[] = {
        {-5, "-5", "-5"},
        {0, "0", "0"},
        {1500, "1500", "1500"},
        {9999, "9999", "9999"},
        {10000, "10000", "10k"},
        {10050, "10050", "10.05k"},
        {15500, "15500", "15.5k"},
        {15090, "15090", "15.09k"},
        {15009, "15009", "15k"},
        {999999, "999999", "999.99k"},
        {1000000, "1M", "1M"},
        {1099999, "1M", "1.09M"},
        {1500000, "1.5M", "1.5M"},
        {1050000, "1M", "1.05M"},
        {1009999, "1M", "1M"},
        {12345678, "12.3M", "12.34M"},
        {999999999, "999.9M", "999.99M"},
        {1000000000, "1B", "1B"},
        {1100000000, "1.1B", "1.1B"},
        {1099999999, "1B", "1.09B"},
        {1010000000, "1B", "1.01B"},
        {1009999999, "1B", "1B"},
        {25000000000LL, "25B", "25B"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(AmountText::shortAmount(r.n), r.shortText) << r.n;
        EXPECT_EQ(AmountText::shortAmountFine(r.n), r.fineText) << r.n;
    }
    // The suffixes follow the interface language.
    UiText::millionSuffix = " Mio.";
    EXPECT_EQ(AmountText::shortAmount(2000000), "2 Mio.");
}

TEST_F(GameMathTest, DebugLinesOnlyInTestModeAndTheHooksDoNothing) {
    {
        Log::Capture capture;
        SystemUtil::testMode = false;
        Log::info("quiet line");
        Log::error("quiet error");
        EXPECT_TRUE(capture.lines().empty());
        SystemUtil::testMode = true;
        Log::info("loud line");
        Log::error("loud error");
        EXPECT_TRUE(capture.contains("loud line"));
        EXPECT_TRUE(capture.contains("loud error"));
    }
    GameMath::tick();
    GameMath::noteText("x");
    EXPECT_EQ(GameMath::identity("same"), "same");
}

// Exponents of 0 or less give 1, and products wrap to 32 bits: 2 to the 31st is INT_MIN, one more
// doubling is 0, and 3 to the 21st is 10460353203 - 2 * 4294967296 = 1870418611.
TEST_F(GameMathTest, IntegerPowerAndAbs) {
    const struct {
        int32_t a, b, power;
    } rows[] = {{3, 0, 1}, {3, -2, 1}, {2, 10, 1024}, {-2, 3, -8}, {0, 5, 0}, {2, 31, INT_MIN_}, {2, 32, 0},
                {3, 21, int32_t(uint32_t(10460353203ULL))}, {1, INT_MAX_, 1}, {-1, INT_MAX_, -1}};
    for (const auto& r : rows) EXPECT_EQ(IntMath::power(r.a, r.b), r.power) << r.a << "^" << r.b;
    EXPECT_EQ(IntMath::abs(-7), 7);
    // INT_MIN has no positive counterpart in 32 bits, so abs returns it unchanged and callers
    // cannot count on a result of 0 or more.
    EXPECT_EQ(IntMath::abs(INT_MIN_), INT_MIN_);
    EXPECT_EQ(GameMath::abs(INT_MIN_), INT_MIN_);
    EXPECT_EQ(GameMath::abs(-1), 1);
}

}  // namespace
}  // namespace rpg

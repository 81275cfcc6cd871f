/*
 * Table-driven checks of text formatters and length-prefixed block readers. Most tests loop over
 * rows of input and expected result, streaming something from the row into the failure message so
 * a broken row can be told apart. Time-dependent tests move the fixture's virtual clock instead of
 * waiting, and those advances add up within a test. The block tests build bodies with a length
 * prefix that may disagree with the bytes after it, and check the reader's position as well as the
 * result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "core/Fault.h"
#include "store/FormatUtil.h"
#include "store/SystemUtil.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"

namespace rpg {
namespace {

class FormatUtilTest : public test::RpgTest {};

// The unit of value depends on the test: a plain number for the short and thousands formats,
// seconds for the date and duration formats.
struct NumberCase {
    int64_t value;
    const char* expected;
};

// Digits are cut, never rounded: 999999 stays "999.99k" instead of rolling over to "1m", and
// 1005000 is 1.005m, which loses its 5 and then its zeros. Nothing larger than b exists, so the
// int64 maximum keeps ten digits before the point. The minimum has no positive int64 counterpart,
// so negating it first would overflow.
TEST_F(FormatUtilTest, ShortNumberTruncatesToTwoDecimalsAndDropsTrailingZeros) {
    const std::vector<NumberCase> cases = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1k"},
        {1001, "1k"},
        {1010, "1.01k"},
        {1234, "1.23k"},
        {1500, "1.5k"},
        {1999, "1.99k"},
        {-2500, "-2.5k"},
        {999999, "999.99k"},
        {1000000, "1m"},
        {1005000, "1m"},
        {1050000, "1.05m"},
        {12345678, "12.34m"},
        {999999999, "999.99m"},
        {1000000000, "1b"},
        {1230000000, "1.23b"},
        {-1500000000, "-1.5b"},
        {std::numeric_limits<int64_t>::max(), "9223372036.85b"},
        {std::numeric_limits<int64_t>::min(), "-9223372036.85b"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemUtil::formatShortNumber(c.value), c.expected) << c.value;
}

// One row holds the three renderings of the same instant: both flags off, then only the last flag
// on, then only the first one on.
struct RemainingCase {
    int64_t durationSeconds;
    int64_t elapsedMs;  // how far the clock moves after the start
    const char* full;
    const char* compact;
    const char* secondsOnly;
};

// Milliseconds left are cut to whole seconds before formatting: 60 s less 1 ms reads "59", and 120
// s less 59500 ms leaves 60.5 s, which reads "1m00".
TEST_F(FormatUtilTest, RemainingTimeOnTheVirtualClock) {
    const std::vector<RemainingCase> cases = {
        // Less than a second left, or none: nothing at all.
        {1, 1, "", "", ""},
        {0, 0, "", "", ""},
        {5, 10000, "", "", ""},
        // Seconds only.
        {1, 0, "01", "1s", "1"},
        {10, 0, "10", "10s", "10"},
        {60, 1, "59", "59s", "59"},
        // Minutes and seconds; a single-digit second count follows the padded unit.
        {60, 0, "1m00", "1m", "60"},
        {65, 0, "1m05", "1m", "65"},
        {70, 0, "1m10", "1m", "70"},
        {3599, 0, "59m59", "59m", "3599"},
        // Hours and minutes.
        {3600, 0, "1h", "1h", "3600"},
        {3600 + 5 * 60 + 30, 0, "1h05m", "1h", "3930"},
        {3600 + 10 * 60, 0, "1h10m", "1h", "4200"},
        {23 * 3600 + 59 * 60 + 59, 0, "23h59m", "23h", "86399"},
        // Days and hours; whole days read as the compact form.
        {86400, 0, "1d", "1d", "86400"},
        {86400 + 3 * 3600 + 59, 0, "1d03h", "1d", "97259"},
        {2 * 86400 + 12 * 3600 + 1234, 0, "2d12h", "2d", "217234"},
        // The clock has moved: what is left counts, not the duration.
        {120, 59500, "1m00", "1m", "60"},
    };
    for (const auto& c : cases) {
        // Taken afresh for each row, since the clock still carries the advances of the rows before
        // it.
        const int64_t start = SystemUtil::currentTimeMillis();
        clock().advance(c.elapsedMs);
        EXPECT_EQ(SystemUtil::formatRemainingTime(start, c.durationSeconds, false, false), c.full)
            << c.durationSeconds << " s after " << c.elapsedMs << " ms";
        EXPECT_EQ(SystemUtil::formatRemainingTime(start, c.durationSeconds, false, true), c.compact)
            << c.durationSeconds << " s after " << c.elapsedMs << " ms";
        EXPECT_EQ(SystemUtil::formatRemainingTime(start, c.durationSeconds, true, false), c.secondsOnly)
            << c.durationSeconds << " s after " << c.elapsedMs << " ms";
    }
}

TEST_F(FormatUtilTest, ClockTimeIsServerTimeSevenHoursAheadOfUtc) {
    EXPECT_EQ(FormatUtil::formatClockTime(0), "7h0m");
    // The virtual clock starts at 2026-01-01 00:00 UTC.
    const int64_t midnight = SystemUtil::currentTimeMillis();
    EXPECT_EQ(FormatUtil::formatClockTime(midnight), "7h0m");
    // 09:05:59.999 UTC becomes 16h5m: seconds and milliseconds are dropped, and the minute is not
    // padded.
    clock().advance((9 * 3600 + 5 * 60 + 59) * 1000LL + 999);
    EXPECT_EQ(FormatUtil::formatClockTime(SystemUtil::currentTimeMillis()), "16h5m");
    // 17:05 UTC is five past midnight the next day on the server.
    clock().advance((8 * 3600) * 1000LL);
    EXPECT_EQ(FormatUtil::formatClockTime(SystemUtil::currentTimeMillis()), "0h5m");
    // Before 1970 the hour still falls in 0..23.
    EXPECT_EQ(FormatUtil::formatClockTime(-8 * 3600 * 1000LL), "23h0m");
}

// Input is in seconds, and no seven-hour offset applies, unlike the clock time. The rows cover the
// last second of a year, the leap days of 2000 and 2024, the March after a February without one in
// 2100, and times before 1970.
TEST_F(FormatUtilTest, DateTimeIsUtcWithoutLeadingZeros) {
    const std::vector<NumberCase> cases = {
        {0, "1/1/1970 0h"},
        {1767225600, "1/1/2026 0h"},
        {1767222000 + 3599, "31/12/2025 23h"},
        {951829200, "29/2/2000 13h"},
        {1709164800, "29/2/2024 0h"},
        {4107560400, "1/3/2100 5h"},
        {-3600, "31/12/1969 23h"},
        {-2208988800, "1/1/1900 0h"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtil::formatDateTime(c.value), c.expected) << c.value;
    // The clock counts milliseconds, hence the division.
    EXPECT_EQ(FormatUtil::formatDateTime(SystemUtil::currentTimeMillis() / 1000), "1/1/2026 0h");
}

// The boundaries lie one step later than the units suggest. 60 still reads "00:60" and the minute
// count starts at 61; minutes run on to "60:59" at 3659; hours start at 3660 and last through
// 89999, so a full day is "24h0'"; days start at 90000, which is 25 hours.
TEST_F(FormatUtilTest, MinutesSecondsAcrossItsFourRanges) {
    const std::vector<NumberCase> cases = {
        {0, "00:00"},
        {9, "00:09"},
        {10, "00:10"},
        {59, "00:59"},
        {60, "00:60"},
        {61, "01:01"},
        {69, "01:09"},
        {70, "01:10"},
        {599, "09:59"},
        {600, "10:00"},
        {3599, "59:59"},
        {3600, "60:00"},
        {3659, "60:59"},
        {3660, "1h1'"},
        {7199, "1h59'"},
        {86400, "24h0'"},
        {89999, "24h59'"},
        {90000, "1d1h"},
        {172800 + 23 * 3600, "2d23h"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtil::formatMinutesSeconds(c.value), c.expected) << c.value;
}

// Minutes are cut, so 119 gives 1, but zero is also shown as 1. From 3660 on, the rows match those
// of formatMinutesSeconds.
TEST_F(FormatUtilTest, DurationShortCountsWholeMinutesThenHours) {
    const std::vector<NumberCase> cases = {
        {0, "1'"},
        {60, "1'"},
        {61, "1'"},
        {119, "1'"},
        {120, "2'"},
        {3659, "60'"},
        {3660, "1h1'"},
        {86400, "24h0'"},
        {90000, "1d1h"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtil::formatDurationShort(c.value), c.expected) << c.value;
}

// Each group after the first is padded to three digits, or 1000005 would lose its zeros. Negative
// values down to -999 print as they are, while -1000 and the minimum are expected to give empty
// text.
TEST_F(FormatUtilTest, ThousandsGroupsWithLeadingZeros) {
    const std::vector<NumberCase> cases = {
        {-1000, ""},
        {std::numeric_limits<int64_t>::min(), ""},
        {-999, "-999"},
        {-5, "-5"},
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1001, "1,001"},
        {1010, "1,010"},
        {1100, "1,100"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1000005, "1,000,005"},
        {1234567, "1,234,567"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtil::formatThousands(c.value), c.expected) << c.value;
}

// The search runs left to right and resumes after each match, so "aaa" with "aa" replaced gives
// "b" plus the leftover "a". Replacement text is not searched again; otherwise turning "." into
// ".." would never end.
TEST_F(FormatUtilTest, ReplaceAllReplacesEveryOccurrenceOnce) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"aXbXc", "X", "--", "a--b--c"},
        {"aaa", "aa", "b", "ba"},
        {"abab", "ab", "", ""},
        {"a.b", ".", "..", "a..b"},
        {"none here", "x", "y", "none here"},
        {"", "a", "b", ""},
        {"h\xC3\xA9llo", "\xC3\xA9", "e", "hello"},
        // An empty pattern occurs nowhere: the text comes back as it was.
        {"abc", "", "x", "abc"},
        {"", "", "x", ""},
    };
    for (const auto& c : cases) {
        // Quotes around the three texts keep empty ones visible in a failure message.
        EXPECT_EQ(FormatUtil::replaceAll(c.text, c.from, c.to), c.expected)
            << '"' << c.text << "\" \"" << c.from << "\" \"" << c.to << '"';
    }
}

TEST_F(FormatUtilTest, RandomIntStaysInRangeAndReachesEveryValue) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(FormatUtil::randomInt(1), 0);
    std::set<int32_t> seen;
    // With even draws, the chance of missing a given value of ten in 2000 tries is 0.9 to the
    // power 2000, practically zero, so the check for ten distinct values does not fail by bad
    // luck.
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = FormatUtil::randomInt(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
    const int32_t big = FormatUtil::randomInt(std::numeric_limits<int32_t>::max());
    EXPECT_GE(big, 0);
    EXPECT_LT(big, std::numeric_limits<int32_t>::max());
}

TEST_F(FormatUtilTest, RandomIntOfNoRangeIsAFault) {
    for (int32_t n : {0, -1, std::numeric_limits<int32_t>::min()}) {
        try {
            FormatUtil::randomInt(n);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining values still run.
            ADD_FAILURE() << "no fault for " << n;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Arithmetic) << n;
        }
    }
}

// A body of a big-endian 32-bit length followed by the given bytes.
ByteArray sized(int32_t length, ByteArray rest) {
    // The unsigned cast makes the shifts plain bit moves for negative lengths too: -1 becomes four
    // 0xFF bytes, and 3 becomes 0, 0, 0, 3.
    const uint32_t u = uint32_t(length);
    ByteArray body = {int8_t(u >> 24), int8_t(u >> 16), int8_t(u >> 8), int8_t(u)};
    body.insert(body.end(), rest.begin(), rest.end());
    return body;
}

struct BlockCase {
    const char* name;
    ByteArray body;
    // No value means the read failed, which differs from a present but empty array: a length of
    // zero succeeds in readSizedBytes and fails in readMessageBlock.
    std::optional<ByteArray> expected;
    // Counted from the start of the body, so it includes the four length bytes: reading three
    // bytes ends at 7.
    int32_t positionAfter;
};

// A failed read still moves the reader. A length of 5 with two bytes left consumes both and stops
// at 6, a negative length stops right after the prefix, and a prefix cut to three bytes leaves the
// position at 4.
TEST_F(FormatUtilTest, ReadSizedBytesTakesExactlyTheCountedBytes) {
    SystemUtil::testMode = true;
    const std::vector<BlockCase> cases = {
        {"three of four", sized(3, {1, 2, 3, 4}), ByteArray{1, 2, 3}, 7},
        {"empty", sized(0, {9}), ByteArray{}, 4},
        {"one", sized(1, {-7}), ByteArray{-7}, 5},
        {"all that is left", sized(2, {5, 6}), ByteArray{5, 6}, 6},
        // Failures: nothing comes back and the debug log says so.
        {"past the end", sized(5, {1, 2}), std::nullopt, 6},
        {"huge", sized(std::numeric_limits<int32_t>::max(), {1}), std::nullopt, 5},
        {"negative", sized(-1, {1}), std::nullopt, 4},
        {"short length", ByteArray{0, 0, 1}, std::nullopt, 4},
    };
    for (const auto& c : cases) {
        // Created inside the loop so that each row counts only its own log lines.
        Log::Capture log;
        MessageReader reader(c.body);
        EXPECT_EQ(FormatUtil::readSizedBytes(reader), c.expected) << c.name;
        EXPECT_EQ(reader.position(), c.positionAfter) << c.name;
        EXPECT_EQ(log.count("sized bytes could not be read"), c.expected ? 0u : 1u) << c.name;
    }
}

// Test mode is not switched on here, so the same kind of failure returns no value but leaves no
// line.
TEST_F(FormatUtilTest, ReadSizedBytesLogsOnlyInTestMode) {
    Log::Capture log;
    MessageReader reader(sized(9, {1}));
    EXPECT_EQ(FormatUtil::readSizedBytes(reader), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

// Lengths of one or less are refused after the prefix, leaving the position at 4 and the payload
// unread. Test mode is on to show that these failures stay silent even then, unlike those of
// readSizedBytes.
TEST_F(FormatUtilTest, ReadMessageBlockNeedsMoreThanOneByte) {
    SystemUtil::testMode = true;
    const std::vector<BlockCase> cases = {
        {"two", sized(2, {1, 2, 3}), ByteArray{1, 2}, 6},
        {"length one leaves its byte", sized(1, {42}), std::nullopt, 4},
        {"length zero", sized(0, {42}), std::nullopt, 4},
        {"negative", sized(-5, {42}), std::nullopt, 4},
        {"past the end", sized(4, {1, 2, 3}), std::nullopt, 7},
        {"huge", sized(std::numeric_limits<int32_t>::max(), {1, 2}), std::nullopt, 6},
        {"short length", ByteArray{0, 0}, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        Log::Capture log;
        Message message(-31, c.body);
        EXPECT_EQ(FormatUtil::readMessageBlock(message), c.expected) << c.name;
        EXPECT_EQ(message.getReader().position(), c.positionAfter) << c.name;
        EXPECT_TRUE(log.lines().empty()) << c.name;
    }
    // The byte after a length of one is still there for the next read.
    Message message(-31, sized(1, {42}));
    EXPECT_EQ(FormatUtil::readMessageBlock(message), std::nullopt);
    // getReader() must hand back the reader that the block read used, already past the prefix; a
    // fresh one would return the first length byte, 0.
    EXPECT_EQ(message.getReader().readByte(), 42);
    // A message built to send has no body to read.
    Message outgoing(-31);
    EXPECT_EQ(FormatUtil::readMessageBlock(outgoing), std::nullopt);
}

}  // namespace
}  // namespace rpg

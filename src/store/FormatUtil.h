#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/LocalStore.h"
#include "net/Fwd.h"

namespace rpg {

// The texts of numbers, durations, clock times and dates shown to the player, and a few
// small helpers. Every text is built from our own digits and the fixed unit texts below,
// never from the locale, so it reads the same on every machine.
class FormatUtil {
public:
    // The fixed unit texts, all in one place. They do not change with the language, so
    // they are not part of the interface text table. The million suffix is the minute
    // unit, and the date separator is the store's path separator: one text each, used
    // twice.
    static constexpr const char* MINUTE_UNIT = "m";
    static constexpr const char* THOUSAND_SUFFIX = "k";
    static constexpr const char* MILLION_SUFFIX = MINUTE_UNIT;
    static constexpr const char* BILLION_SUFFIX = "b";
    static constexpr const char* MINUS_SIGN = "-";
    static constexpr const char* DECIMAL_SEPARATOR = ".";
    static constexpr const char* DAY_UNIT = "d";
    static constexpr const char* HOUR_UNIT = "h";
    static constexpr const char* SECOND_UNIT = "s";
    // A unit followed by a zero, written before a number of one digit so the number
    // reads as two digits ("1h05m").
    static constexpr const char* DAY_UNIT_PADDED = "d0";
    static constexpr const char* HOUR_UNIT_PADDED = "h0";
    static constexpr const char* MINUTE_UNIT_PADDED = "m0";
    // The minute unit of the hour-and-minute form of formatMinutesSeconds and
    // formatDurationShort, and the unit of formatDurationShort's minute counts.
    static constexpr const char* SHORT_MINUTE_UNIT = "'";
    static constexpr const char* MINUTE_COUNT_UNIT = "'";
    // The leading zero of two-digit fields.
    static constexpr const char* LEADING_ZERO = "0";
    static constexpr const char* MINUTES_SECONDS_SEPARATOR = ":";
    // Dates share the one-character separator of the store's paths.
    static constexpr const char* DATE_SEPARATOR = LocalStore::PATH_SEPARATOR;
    static constexpr const char* DATE_HOUR_SEPARATOR = " ";
    // formatThousands writes a group as one of these followed by the group's significant
    // digits: the separator alone for three of them, with one or two zeros for two or
    // one, and with three zeros (and no digits) for a group of 0.
    static constexpr const char* GROUP_SEPARATOR = ",";
    static constexpr const char* GROUP_SEPARATOR_0 = ",0";
    static constexpr const char* GROUP_SEPARATOR_00 = ",00";
    static constexpr const char* GROUP_SEPARATOR_000 = ",000";

    // A 32-bit length and then that many bytes. Any failure (a short body, a negative
    // length) writes a line to the debug log and gives nothing; a length larger than what
    // is left is refused before anything is allocated for it.
    static std::optional<ByteArray> readSizedBytes(MessageReader& reader);
    // A 32-bit length and then that many bytes, from the message's body. A length of 0 or
    // 1 gives nothing and leaves the bytes after it unread; so does any failure.
    static std::optional<ByteArray> readMessageBlock(Message& message);

    // Every occurrence of `from` replaced by `to`, left to right, never rescanning what was
    // put in. An empty `from` occurs nowhere, so the text comes back unchanged.
    static std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);

    // The hour and minute of `millis` (ms since 1970 UTC) in the game's server time,
    // seven hours ahead of UTC: "7h5m".
    static std::string formatClockTime(int64_t millis);
    // Day, month, year and hour of `seconds` since 1970 UTC: "1/1/2026 0h".
    static std::string formatDateTime(int64_t seconds);
    // A count of seconds as "mm:ss" up to 3659, then as hours and minutes, then days and
    // hours.
    static std::string formatMinutesSeconds(int64_t seconds);
    // A count of seconds as whole minutes (at least 1) up to 3659, then as
    // formatMinutesSeconds.
    static std::string formatDurationShort(int64_t seconds);
    // Digits in groups of three; below -999 the empty text.
    static std::string formatThousands(int64_t value);

    // A uniformly chosen integer in [0, n) from the client's one generator; n of 0 or below
    // is an Arithmetic fault.
    static int32_t randomInt(int32_t n);
};

}  // namespace rpg

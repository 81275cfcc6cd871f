/*
 * Turns numbers, durations and times into fixed-form texts and reads length-prefixed bytes out of
 * message bodies. The two readers share readCounted and turn its faults into an absent result. The
 * time texts rest on floorDiv and floorMod, so moments before 1970 fall on the right day and hour.
 * formatDurationShort handles short spans itself and passes longer ones to formatMinutesSeconds.
 */
#include "store/FormatUtil.h"

#include "core/Fault.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"

namespace rpg {

namespace {

constexpr int64_t SERVER_ZONE_SECONDS = 7 * 3600;

// Rounds towards minus infinity, where C++ division rounds towards zero. For -1 and 86400, q is 0
// with remainder -1, so the result is -1, the day before the epoch; floorMod then gives 86399, its
// last second.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

std::string padded(int64_t value) {
    return value < 10 ? FormatUtil::LEADING_ZERO + std::to_string(value) : std::to_string(value);
}

struct CivilDate {
    int64_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};

// The proleptic Gregorian date of a count of days since 1970-01-01, by the era arithmetic
// (400-year cycles of 146097 days), so no time zone or locale enters.
CivilDate civilFromDays(int64_t days) {
    // Moves day 0 to 1 March of year 0, so the leap day ends each counted year. Day 0 becomes
    // 719468: era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthIndex 10, which gives 1
    // January, and the year 369 + 1600 + 1 = 1970.
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0 is March
    const int32_t day = int32_t(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int32_t month = int32_t(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// `length` bytes from the reader. The length comes from the server, so it is checked
// against what the body holds before anything is allocated; a length that runs past the
// end leaves the reader at the end, as reading byte by byte would, and is a fault.
ByteArray readCounted(MessageReader& reader, int32_t length) {
    if (length < 0) throwFault(FaultKind::IndexOutOfRange, "negative byte count");
    if (length > reader.available()) {
        ByteArray rest(static_cast<size_t>(reader.available()));
        reader.readFully(rest);
        throwFault(FaultKind::EndOfBody, "byte count past the end of the body");
    }
    ByteArray bytes(static_cast<size_t>(length));
    reader.readFully(bytes);
    return bytes;
}

}  // namespace

std::optional<ByteArray> FormatUtil::readSizedBytes(MessageReader& reader) {
    try {
        return readCounted(reader, reader.readInt());
    } catch (const Fault&) {
        Log::error("sized bytes could not be read");
        return std::nullopt;
    }
}

std::optional<ByteArray> FormatUtil::readMessageBlock(Message& message) {
    try {
        MessageReader& reader = message.getReader();
        const int32_t length = reader.readInt();
        // Negative lengths leave here too, before readCounted could fault on them.
        if (length <= 1) return std::nullopt;
        return readCounted(reader, length);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

std::string FormatUtil::replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    return GameMath::replace(text, from, to);
}

std::string FormatUtil::formatClockTime(int64_t millis) {
    // The zone is added before the day is cut, so late UTC hours wrap past midnight. For -1 ms the
    // second is -1, then 25199, giving "6h59m".
    const int64_t secondOfDay = floorMod(floorDiv(millis, 1000) + SERVER_ZONE_SECONDS, 86400);
    return std::to_string(secondOfDay / 3600) + HOUR_UNIT + std::to_string(secondOfDay % 3600 / 60) + MINUTE_UNIT;
}

std::string FormatUtil::formatDateTime(int64_t seconds) {
    // Day and hour both come from UTC seconds; the zone offset of formatClockTime is not applied
    // here.
    const CivilDate date = civilFromDays(floorDiv(seconds, 86400));
    const int64_t hour = floorMod(seconds, 86400) / 3600;
    return std::to_string(date.day) + DATE_SEPARATOR + std::to_string(date.month) + DATE_SEPARATOR +
           std::to_string(date.year) + DATE_HOUR_SEPARATOR + std::to_string(hour) + HOUR_UNIT;
}

std::string FormatUtil::formatMinutesSeconds(int64_t s) {
    if (s <= 60) return std::string(LEADING_ZERO) + "0" + MINUTES_SECONDS_SEPARATOR + padded(s);
    // Minutes may pass 59 here: 3659 gives "60:59", while 3660 takes the next form, "1h1'".
    if (s <= 3659) return padded(s / 60) + MINUTES_SECONDS_SEPARATOR + padded(s % 60);
    // Hours run on through the first hour of the second day: 86400 gives "24h0'", and 90000 is the
    // first value in days, "1d1h".
    if (s < 90000) return std::to_string(s / 3600) + HOUR_UNIT + std::to_string(s / 60 % 60) + SHORT_MINUTE_UNIT;
    return std::to_string(s / 86400) + DAY_UNIT + std::to_string(s / 3600 % 24) + HOUR_UNIT;
}

std::string FormatUtil::formatDurationShort(int64_t s) {
    // Up to a minute, zero and negative counts included, reads as 1; above that the seconds are
    // dropped, so 119 is still 1.
    if (s <= 60) return std::string("1") + MINUTE_COUNT_UNIT;
    if (s <= 3659) return std::to_string(s / 60) + MINUTE_COUNT_UNIT;
    return formatMinutesSeconds(s);
}

std::string FormatUtil::formatThousands(int64_t value) {
    if (value < -999) return "";
    if (value < 1000) return std::to_string(value);
    std::string groups;
    // Takes groups from the right and puts each in front of the earlier ones. For 1005000 the
    // first group is 0 (",000"), the next is 5 (",005"), and the 1 left over gives "1,005,000".
    while (value >= 1000) {
        const int64_t group = value % 1000;
        value /= 1000;
        std::string text;
        if (group == 0) {
            text = GROUP_SEPARATOR_000;
        } else if (group < 10) {
            text = GROUP_SEPARATOR_00 + std::to_string(group);
        } else if (group < 100) {
            text = GROUP_SEPARATOR_0 + std::to_string(group);
        } else {
            text = GROUP_SEPARATOR + std::to_string(group);
        }
        groups.insert(0, text);
    }
    return std::to_string(value) + groups;
}

int32_t FormatUtil::randomInt(int32_t n) {
    if (n <= 0) throwFault(FaultKind::Arithmetic, "random bound must be positive");
    return GameMath::random.nextInt(n);
}

}  // namespace rpg

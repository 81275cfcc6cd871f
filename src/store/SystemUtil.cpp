/*
 * Holds process-wide client state and turns numbers and time spans into short display texts.
 * Everything is static, so a changed field is seen by all callers until resetStatics puts the
 * start values back. The remaining-time text is measured against currentTimeMillis, which asks the
 * platform clock. The three connection raisers go through one installable callback, and the
 * formatters take their units, suffixes and signs from FormatUtil.
 */
#include "store/SystemUtil.h"

#include "store/FormatUtil.h"
#include "core/StaticReset.h"
#include "platform/Clock.h"

namespace rpg {

bool SystemUtil::testMode = false;
int32_t SystemUtil::clientType = 4;
OptText SystemUtil::infoText1;
OptText SystemUtil::infoText2;
int8_t SystemUtil::infoByte1 = 0;
int8_t SystemUtil::infoByte2 = 5;
OptText SystemUtil::clientText;
std::function<void(bool, bool, bool)> SystemUtil::raiseGameSessionEvents;

namespace {
StaticReset systemUtilReset(StartupRank::Utilities, &SystemUtil::resetStatics);
}

// The values here repeat the initialisers above, so a changed default has to be changed in both
// places. Clearing the callback silences the raisers until it is installed again.
void SystemUtil::resetStatics() {
    testMode = false;
    clientType = 4;
    infoText1.reset();
    infoText2.reset();
    infoByte1 = 0;
    infoByte2 = 5;
    clientText.reset();
    raiseGameSessionEvents = nullptr;
}

// The current clock is looked up on every call, not kept, so a clock swapped in later takes effect
// at once.
int64_t SystemUtil::currentTimeMillis() { return platform::Clock::current().currentTimeMillis(); }

std::string SystemUtil::formatShortNumber(int64_t value) {
    // The magnitude as unsigned, so the most negative value has one too.
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    // The digits are kept as text because the fraction is cut out of them below, which avoids
    // floating point and its rounding. Values under 1000 are returned whole.
    const std::string digits = std::to_string(magnitude);
    const char* sign = value < 0 ? FormatUtil::MINUS_SIGN : "";
    if (magnitude < 1000) return sign + digits;
    const char* suffix = FormatUtil::THOUSAND_SUFFIX;
    uint64_t whole = magnitude / 1000;
    // The largest unit is tested first. Past 999999999 the whole part simply grows, as there is no
    // larger suffix.
    if (magnitude > 999999999) {
        suffix = FormatUtil::BILLION_SUFFIX;
        whole = magnitude / 1000000000;
    } else if (magnitude > 999999) {
        suffix = FormatUtil::MILLION_SUFFIX;
        whole = magnitude / 1000000;
    }
    // The two digits after the whole part, truncated, never rounded.
    const std::string wholeDigits = std::to_string(whole);
    // The whole part is a prefix of the digits with at least three more behind it, so two
    // characters are always there. For 1234567 the whole part is 1 and the fraction "23"; 999999
    // gives 999 and "99", not a rounded million.
    const std::string fraction = digits.substr(wholeDigits.size(), 2);
    std::string out = sign + wholeDigits;
    if (fraction == "00") return out + suffix;
    out += FormatUtil::DECIMAL_SEPARATOR;
    // A trailing zero is dropped but a leading one must stay: 1500 has fraction "50" and shows 5,
    // while 1050 has "05" and shows both digits.
    out += fraction[1] == '0' ? fraction.substr(0, 1) : fraction;
    return out + suffix;
}

std::string SystemUtil::formatRemainingTime(int64_t startMillis, int64_t durationSeconds, bool secondsOnly,
                                            bool compact) {
    const int64_t left = startMillis + durationSeconds * 1000 - currentTimeMillis();
    // Less than one full second left, or an end already past, gives an empty text, so the code
    // below can count on at least one second.
    if (left < 1000) return "";
    if (secondsOnly) return std::to_string(left / 1000);
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    // At most the two largest units are filled and the rest stay 0, which the choices below rely
    // on. With 90000000 ms left, days is 1 and hours is 90000 % 86400 / 3600 = 1; leftover minutes
    // are dropped.
    if (left >= 86400000) {
        days = left / 86400000;
        hours = left / 1000 % 86400 / 3600;
    } else if (left >= 3600000) {
        hours = left / 3600000;
        minutes = left / 1000 % 3600 / 60;
    } else if (left >= 60000) {
        minutes = left / 60000;
        seconds = left / 1000 % 60;
    } else {
        seconds = left / 1000;
    }
    using F = FormatUtil;
    if (!compact) {
        // The padded unit text is picked when the number after it has a single digit. The same
        // choice is made for minutes and seconds below.
        if (days > 0 && hours > 0) {
            return std::to_string(days) + (hours < 10 ? F::DAY_UNIT_PADDED : F::DAY_UNIT) + std::to_string(hours) +
                   F::HOUR_UNIT;
        }
        if (days == 0 && hours > 0) {
            if (minutes == 0) return std::to_string(hours) + F::HOUR_UNIT;
            return std::to_string(hours) + (minutes < 10 ? F::HOUR_UNIT_PADDED : F::HOUR_UNIT) +
                   std::to_string(minutes) + F::MINUTE_UNIT;
        }
        // Unlike full hours, full minutes keep their second number: 120000 ms gives 2 and 0,
        // joined by the padded unit.
        if (days == 0 && minutes > 0) {
            return std::to_string(minutes) + (seconds > 9 ? F::MINUTE_UNIT : F::MINUTE_UNIT_PADDED) +
                   std::to_string(seconds);
        }
        if (days == 0) return seconds < 10 ? F::LEADING_ZERO + std::to_string(seconds) : std::to_string(seconds);
        // Whole days: the same text as the compact form.
    }
    // Only the largest unit is shown, rounded down: 90000000 ms reads as 1 day in the compact
    // form.
    if (days > 0) return std::to_string(days) + F::DAY_UNIT;
    if (hours > 0) return std::to_string(hours) + F::HOUR_UNIT;
    if (minutes > 0) return std::to_string(minutes) + F::MINUTE_UNIT;
    return std::to_string(seconds) + F::SECOND_UNIT;
}

void SystemUtil::freeMemory() {}

// A raise with no session behind it stands for the game session.
void SystemUtil::raiseConnectedFlag() {
    // Each raiser sets exactly one flag, in the order connected, connect failed, disconnected. The
    // test matters because calling an empty std::function throws.
    if (raiseGameSessionEvents) raiseGameSessionEvents(true, false, false);
}
void SystemUtil::raiseConnectFailedFlag() {
    if (raiseGameSessionEvents) raiseGameSessionEvents(false, true, false);
}
void SystemUtil::raiseDisconnectedFlag() {
    if (raiseGameSessionEvents) raiseGameSessionEvents(false, false, true);
}
void SystemUtil::resetMessageByte() { infoByte1 = 0; }

void SystemUtil::storeHook(int32_t) {}
void SystemUtil::action999Hook() {}
void SystemUtil::logHook(const std::string&) {}
void SystemUtil::infoHook() {}
void SystemUtil::exitHook() {}
void SystemUtil::connectionHook() {}

}  // namespace rpg

/*
 * Both integer widths are read by one digit loop in int64_t, which is given the limits and reports
 * bad text as an empty optional; parseInt and parseLong turn that into a NumberFormat fault.
 */
#include "core/IntOps.h"

#include <string>

namespace rpg {

namespace {
std::optional<int64_t> parseBounded(std::string_view text, int64_t min, int64_t max) {
    if (text.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulate negatively so the most negative value fits.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        int digit = c - '0';
        // Refuses a digit that would pass min. With the int32_t limits and value at -214748364, an
        // 8 is tested against -214748364 and goes in, while a 9 is tested against -214748363 and
        // is refused.
        if (value < (min + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // Must come before the negation: 9223372036854775808 would wrap back to the minimum and
        // pass the range check below.
        if (value < -max) return std::nullopt;
        value = -value;
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> tryParseInt(std::string_view text) {
    auto v = parseBounded(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!v) return std::nullopt;
    return int32_t(*v);
}

int32_t parseInt(std::string_view text) {
    auto v = tryParseInt(text);
    if (!v) throw Fault(FaultKind::NumberFormat, "not a number: \"" + std::string(text.substr(0, 40)) + "\"");
    return *v;
}

int64_t parseLong(std::string_view text) {
    auto v = parseBounded(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!v) throw Fault(FaultKind::NumberFormat, "not a number: \"" + std::string(text.substr(0, 40)) + "\"");
    return *v;
}

}  // namespace rpg

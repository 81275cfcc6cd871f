#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/Fault.h"

// Integer operations with the semantics the game logic was written for: division by zero
// is a fault, INT_MIN / -1 wraps, shift counts are masked, narrowing wraps, and a float
// turned into an integer truncates and saturates (NaN gives 0). The whole build uses
// -fwrapv, so plain +, - and * on int32_t wrap as well.
namespace rpg {

inline int32_t idiv(int32_t a, int32_t b) {
    if (b == 0) throwFault(FaultKind::Arithmetic, "division by zero");
    if (a == std::numeric_limits<int32_t>::min() && b == -1) return a;
    return a / b;
}

inline int32_t imod(int32_t a, int32_t b) {
    if (b == 0) throwFault(FaultKind::Arithmetic, "division by zero");
    if (b == -1) return 0;
    return a % b;
}

inline int64_t ldiv64(int64_t a, int64_t b) {
    if (b == 0) throwFault(FaultKind::Arithmetic, "division by zero");
    if (a == std::numeric_limits<int64_t>::min() && b == -1) return a;
    return a / b;
}

inline int64_t lmod64(int64_t a, int64_t b) {
    if (b == 0) throwFault(FaultKind::Arithmetic, "division by zero");
    if (b == -1) return 0;
    return a % b;
}

inline int32_t shl(int32_t a, int32_t count) { return int32_t(uint32_t(a) << (count & 31)); }
inline int32_t shr(int32_t a, int32_t count) { return a >> (count & 31); }
inline int32_t ushr(int32_t a, int32_t count) { return int32_t(uint32_t(a) >> (count & 31)); }
inline int64_t shl64(int64_t a, int32_t count) { return int64_t(uint64_t(a) << (count & 63)); }
inline int64_t shr64(int64_t a, int32_t count) { return a >> (count & 63); }
inline int64_t ushr64(int64_t a, int32_t count) { return int64_t(uint64_t(a) >> (count & 63)); }

inline int32_t toInt(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }
inline int8_t toByte(int64_t v) { return int8_t(uint8_t(uint64_t(v))); }
inline int16_t toShort(int64_t v) { return int16_t(uint16_t(uint64_t(v))); }
inline uint16_t toChar(int64_t v) { return uint16_t(uint64_t(v)); }

// float or double to int: truncates toward zero, saturates, NaN gives 0.
inline int32_t f2i(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

inline int64_t f2l(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

// Decimal text to int: an optional sign and at least one digit, nothing else; overflow and
// any other text are a NumberFormat fault.
int32_t parseInt(std::string_view text);
int64_t parseLong(std::string_view text);
std::optional<int32_t> tryParseInt(std::string_view text);

}  // namespace rpg

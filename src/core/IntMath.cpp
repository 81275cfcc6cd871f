#include "core/IntMath.h"

namespace rpg {

int32_t IntMath::power(int32_t a, int32_t b) {
    // Squaring gives the same wrapped product as b multiplications (arithmetic mod 2^32
    // is associative) without walking a huge b one step at a time.
    uint32_t result = 1;
    uint32_t base = uint32_t(a);
    for (uint32_t exponent = b > 0 ? uint32_t(b) : 0u; exponent != 0; exponent >>= 1) {
        if (exponent & 1u) result *= base;
        base *= base;
    }
    return int32_t(result);
}

int32_t IntMath::abs(int32_t a) { return a < 0 ? int32_t(0u - uint32_t(a)) : a; }

}  // namespace rpg

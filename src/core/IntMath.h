#pragma once

#include <cstdint>

namespace rpg {

class IntMath {
public:
    // a multiplied b times, wrapping as int arithmetic does; 1 when b <= 0.
    static int32_t power(int32_t a, int32_t b);
    // The largest negative int stays itself, as in int arithmetic.
    static int32_t abs(int32_t a);
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <vector>

#include "core/Fwd.h"

namespace rpg {

// The program works in signed bytes; files and the engine speak unsigned ones. Both
// conversions keep every 8-bit pattern (200 becomes -56 and back).
class ByteArrays {
public:
    static ByteArray toSigned(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> toUnsigned(const ByteArray& bytes);
};

}  // namespace rpg

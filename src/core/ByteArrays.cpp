/*
 * Copies a byte vector into a new one of equal length, casting each element, so -1 and 255 turn
 * into each other.
 */
#include "core/ByteArrays.h"

namespace rpg {

ByteArray ByteArrays::toSigned(const std::vector<uint8_t>& bytes) {
    ByteArray out(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = int8_t(bytes[i]);
    return out;
}

std::vector<uint8_t> ByteArrays::toUnsigned(const ByteArray& bytes) {
    std::vector<uint8_t> out(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = uint8_t(bytes[i]);
    return out;
}

}  // namespace rpg

#include "net/StreamCipher.h"

namespace rpg {

ByteArray StreamCipher::chainKey(const ByteArray& received) {
    ByteArray key = received;
    for (size_t i = 0; i + 1 < key.size(); ++i) key[i + 1] = int8_t(key[i + 1] ^ key[i]);
    return key;
}

}  // namespace rpg

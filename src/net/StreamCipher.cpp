#include "net/StreamCipher.h"

#include <algorithm>
#include <cstring>

namespace rpg {

ByteArray StreamCipher::chainKey(const ByteArray& received) {
    ByteArray key = received;
    for (size_t i = 0; i + 1 < key.size(); ++i) key[i + 1] = int8_t(key[i + 1] ^ key[i]);
    return key;
}

void StreamCipher::setKey(std::shared_ptr<const ByteArray> key) {
    key_ = std::move(key);
    index_ = 0;
    period_ = key_ ? key_->size() : 0;
    stream_.clear();
    if (period_ == 0) return;
    stream_.resize(period_ + BLOCK);
    for (size_t i = 0; i < stream_.size(); ++i) stream_[i] = uint8_t((*key_)[i % period_]);
}

namespace {

// 32 bytes at a time through the compiler's vector type: plain SSE2 pairs on a baseline
// x86-64, one AVX2 register where the target has it.
using Lane = uint8_t __attribute__((vector_size(32)));

void xorRun(const uint8_t* from, uint8_t* to, const uint8_t* key, size_t count) {
    size_t i = 0;
    for (; i + sizeof(Lane) <= count; i += sizeof(Lane)) {
        Lane a;
        Lane k;
        std::memcpy(&a, from + i, sizeof(Lane));
        std::memcpy(&k, key + i, sizeof(Lane));
        a ^= k;
        std::memcpy(to + i, &a, sizeof(Lane));
    }
    for (; i < count; ++i) to[i] = uint8_t(from[i] ^ key[i]);
}

}  // namespace

void StreamCipher::applyCopy(const uint8_t* from, uint8_t* to, size_t count) {
    if (count == 0) return;
    const uint8_t* stream = stream_.data();
    const size_t period = period_;
    size_t index = index_;
    while (count > 0) {
        const size_t take = std::min(count, BLOCK);
        xorRun(from, to, stream + index, take);
        index = (index + take) % period;
        from += take;
        to += take;
        count -= take;
    }
    index_ = index;
}

}  // namespace rpg

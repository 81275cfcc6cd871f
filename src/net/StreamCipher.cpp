#include "net/StreamCipher.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
    std::memcpy(stream_.data(), key_->data(), period_);
    // Doubling the stretch already laid: a few copies instead of a division a byte.
    for (size_t laid = period_; laid < stream_.size();) {
        const size_t take = std::min(laid, stream_.size() - laid);
        std::memcpy(stream_.data() + laid, stream_.data(), take);
        laid += take;
    }
}

namespace {

// 16 bytes at a time (SSE2, which every x86-64 has), the tail byte by byte.
void xorRunBase(const uint8_t* from, uint8_t* to, const uint8_t* key, size_t count) {
    size_t i = 0;
#if defined(__x86_64__)
    for (; i + 32 <= count; i += 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 16));
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + i));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + i + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_xor_si128(a, k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 16), _mm_xor_si128(b, l));
    }
#endif
    for (; i < count; ++i) to[i] = uint8_t(from[i] ^ key[i]);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// 64 bytes a step in two AVX2 registers, where the processor has them.
__attribute__((target("avx2"))) void xorRunAvx2(const uint8_t* from, uint8_t* to, const uint8_t* key, size_t count) {
    size_t i = 0;
    for (; i + 64 <= count; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 32));
        const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(key + i));
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(key + i + 32));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_xor_si256(a, k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 32), _mm256_xor_si256(b, l));
    }
    xorRunBase(from + i, to + i, key + i, count - i);
}
#endif

using XorRun = void (*)(const uint8_t*, uint8_t*, const uint8_t*, size_t);

// The widest the processor runs, chosen once.
XorRun pickXorRun() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx2")) return &xorRunAvx2;
#endif
    return &xorRunBase;
}

}  // namespace

void StreamCipher::appendCopy(const uint8_t* from, size_t count, ByteArray& out) {
    if (out.capacity() - out.size() < count) out.reserve(std::max(out.size() + count, 2 * out.capacity()));
    if (period_ == 0) {
        out.insert(out.end(), reinterpret_cast<const int8_t*>(from), reinterpret_cast<const int8_t*>(from + count));
        return;
    }
    // A block of room at a time, deciphered into while the fill that made it is still in
    // the first cache. A vector cannot grow without that fill; the copy into it the string
    // instructions would do instead costs more.
    static const XorRun xorRun = pickXorRun();
    const uint8_t* stream = stream_.data();
    size_t index = index_;
    while (count > 0) {
        const size_t take = std::min(count, BLOCK);
        const size_t at = out.size();
        out.resize(at + take);
        xorRun(from, reinterpret_cast<uint8_t*>(out.data()) + at, stream + index, take);
        index = (index + take) % period_;
        from += take;
        count -= take;
    }
    index_ = index;
}

void StreamCipher::applyCopy(const uint8_t* from, uint8_t* to, size_t count) {
    if (count == 0) return;
    static const XorRun xorRun = pickXorRun();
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

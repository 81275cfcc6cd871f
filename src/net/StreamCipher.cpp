#include "net/StreamCipher.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>

namespace rpg {

ByteArray StreamCipher::chainKey(const ByteArray& received) {
    ByteArray key = received;
    for (size_t i = 0; i + 1 < key.size(); ++i) key[i + 1] = int8_t(key[i + 1] ^ key[i]);
    return key;
}

namespace {
constexpr size_t VECTOR_ALIGN = 32;
// The bytes a step of the aligned loop takes: enough vectors that the loop's own counting
// does not hold back the stores.
constexpr size_t STEP = 128;
}  // namespace

void StreamCipher::AlignedFree::operator()(uint8_t* bytes) const {
    ::operator delete[](bytes, std::align_val_t(VECTOR_ALIGN));
}

void StreamCipher::setKey(std::shared_ptr<const ByteArray> key) {
    key_ = std::move(key);
    index_ = 0;
    period_ = key_ ? key_->size() : 0;
    stream_.clear();
    aligned_.reset();
    alignedAt_.clear();
    positionAt_.clear();
    layout_ = Layout{};
    if (period_ == 0) return;
    stream_.resize(LEAD + period_ + TRAIL);
    const auto* bytes = reinterpret_cast<const uint8_t*>(key_->data());
    auto keyAt = [&](size_t position) { return bytes[position % period_]; };
    // The stretch before position 0 ends with the key's last byte.
    for (size_t i = 0; i < LEAD; ++i) stream_[i] = keyAt(period_ - (LEAD - i) % period_);
    for (size_t i = 0; i < period_ + TRAIL; ++i) stream_[LEAD + i] = keyAt(i);
    layout_.key = stream_.data() + LEAD;
    layout_.period = period_;
    layout_.step64 = 64 % period_;
    if (period_ > ALIGNED_KEY_MAX) return;
    // A position p lands on a 32-byte boundary of copy r at offsets j with j + r = p modulo
    // the period and j = 0 modulo 32: with gcd(period, 32) copies, every p has one such j
    // below a common multiple of the period and 32.
    const size_t copies = std::gcd(period_, VECTOR_ALIGN);
    const size_t common = std::lcm(period_, VECTOR_ALIGN);
    const size_t wrap = common * ((STEP + common - 1) / common);
    const size_t copyLength = wrap + STEP;
    aligned_.reset(new (std::align_val_t(VECTOR_ALIGN)) uint8_t[copies * copyLength]);
    alignedAt_.assign(period_, 0);
    for (size_t r = 0; r < copies; ++r) {
        // Each copy is the stretch from position r on, which `stream_` holds for 64 bytes.
        uint8_t* copy = aligned_.get() + r * copyLength;
        std::memcpy(copy, layout_.key + r, period_);
        for (size_t laid = period_; laid < copyLength;) {
            const size_t take = std::min(laid, copyLength - laid);
            std::memcpy(copy + laid, copy, take);
            laid += take;
        }
        for (size_t j = 0; j < wrap; j += VECTOR_ALIGN) alignedAt_[(j + r) % period_] = uint32_t(j);
    }
    layout_.aligned = aligned_.get();
    positionAt_.resize(wrap / VECTOR_ALIGN);
    for (size_t j = 0; j < wrap; j += VECTOR_ALIGN) positionAt_[j / VECTOR_ALIGN] = uint32_t(j % period_);
    layout_.alignedAt = alignedAt_.data();
    layout_.positionAt = positionAt_.data();
    layout_.copyMask = copies - 1;
    layout_.copyLength = copyLength;
    layout_.wrap = wrap;
}

namespace {

using V8 = uint64_t;
#if defined(__GNUC__) || defined(__clang__)
typedef uint8_t V16 __attribute__((vector_size(16)));
typedef uint8_t V32 __attribute__((vector_size(32)));
#define RPG_INLINE [[gnu::always_inline]] inline
#else
#define RPG_INLINE inline
#endif

// `from` XOR the key bytes at `key`, a vector of V of each read unaligned. (Vectors pass
// by reference: a vector by value would change the ABI across the AVX2 boundary.)
template <class V>
RPG_INLINE void loadXor(V& out, const uint8_t* from, const uint8_t* key) {
    V k;
    std::memcpy(&out, from, sizeof out);
    std::memcpy(&k, key, sizeof k);
    out ^= k;
}

template <class V>
RPG_INLINE void store(uint8_t* at, const V& v) {
    std::memcpy(at, &v, sizeof v);
}

// One vector of `from` XOR the key bytes at `key`, stored at `to`; none of them aligned.
template <class V>
RPG_INLINE void xorVector(const uint8_t* from, const uint8_t* key, uint8_t* to) {
    V a;
    loadXor(a, from, key);
    store(to, a);
}

// A run of sizeof(T) to 2 sizeof(T) bytes as two pieces of T that overlap: both are read
// before either is written, so the run may be in place.
template <class T>
RPG_INLINE void xorPair(const uint8_t* from, uint8_t* to, size_t count, const uint8_t* key) {
    const size_t last = count - sizeof(T);
    T a, b;
    loadXor(a, from, key);
    loadXor(b, from + last, key + last);
    store(to, a);
    store(to + last, b);
}

// A run shorter than a vector of V; `key` holds the key bytes of the whole run.
template <class V>
RPG_INLINE void xorFew(const uint8_t* from, uint8_t* to, size_t count, const uint8_t* key) {
#if defined(__GNUC__) || defined(__clang__)
    if constexpr (sizeof(V) > 16) {
        if (count >= 16) return xorPair<V16>(from, to, count, key);
    }
#endif
    if constexpr (sizeof(V) > 8) {
        if (count >= 8) return xorPair<uint64_t>(from, to, count, key);
    }
    if (count >= 4) return xorPair<uint32_t>(from, to, count, key);
    for (size_t i = 0; i < count; ++i) to[i] = uint8_t(from[i] ^ key[i]);
}

// The position `by` bytes on from `at` (both within a period), within one period again.
RPG_INLINE size_t advance(size_t at, size_t by, size_t period) {
    at += by;
    if (at >= period) {
        at -= period;
        if (at >= period) at %= period;
    }
    return at;
}

// The run in vectors of V from position `at`; returns the position after it. `to` is
// `from` itself (in place) or does not overlap it.
//
// A long run stores on vector boundaries of `to` (a store across a cache line costs two)
// and reads its key on 32-byte boundaries where the key is laid out for it, 128 bytes a
// step. Its first and last vectors are unaligned and overlap the ones beside them: they
// are read and enciphered before the loop and stored after it, so that a byte in place is
// never read after it was written, and the overlapping bytes get the same values twice.
template <class V>
RPG_INLINE size_t xorKernel(const uint8_t* from, uint8_t* to, size_t count, const StreamCipher::Layout& layout,
                            size_t at) {
    constexpr size_t W = sizeof(V);
    static_assert(64 % W == 0 && W <= StreamCipher::LEAD && STEP <= StreamCipher::TRAIL);
    const uint8_t* const key = layout.key;
    const size_t period = layout.period;
    // The key stretch past the period holds the key bytes of any run up to 2 vectors.
    if (count < W) {
        xorFew<V>(from, to, count, key + at);
        return advance(at, count, period);
    }
    if (count <= 2 * W) {
        xorPair<V>(from, to, count, key + at);
        return advance(at, count, period);
    }
    // The last vector's key is known only after the loop; its bytes are read before it.
    V head, tail;
    loadXor(head, from, key + at);
    std::memcpy(&tail, from + count - W, W);
    size_t i = W - (reinterpret_cast<uintptr_t>(to) & (W - 1));
    size_t k = advance(at, i, period);
    if (layout.aligned != nullptr && i + STEP <= count) {
        const size_t r = k & layout.copyMask;
        const uint8_t* const copy = layout.aligned + r * layout.copyLength;
        const size_t wrap = layout.wrap;
        size_t j = layout.alignedAt[k];
        const size_t steps = (count - i) / STEP;
        const uint8_t* a = from + i;
        uint8_t* b = to + i;
        const auto oneStep = [&] {
            for (size_t v = 0; v < STEP; v += W) xorVector<V>(a + v, copy + j + v, b + v);
            a += STEP;
            b += STEP;
            j += STEP;
            if (j >= wrap) j -= wrap;
        };
        // Two steps a round, which halves what the loop's own counting costs.
        for (size_t n = 0; n + 2 <= steps; n += 2) {
            oneStep();
            oneStep();
        }
        if (steps % 2 != 0) oneStep();
        i += steps * STEP;
        k = r + layout.positionAt[j / 32];
        if (k >= period) k -= period;
    } else {
        for (; i + 64 <= count; i += 64) {
            for (size_t v = 0; v < 64; v += W) xorVector<V>(from + i + v, key + k + v, to + i + v);
            k += layout.step64;
            if (k >= period) k -= period;
        }
    }
    // Under 128 bytes left: the whole vectors among them; the last vector covers the rest
    // (its key may start up to a vector before position k, which the lead stretch holds).
    const size_t rest = count - i;
    for (size_t v = 0; v + W <= rest; v += W) xorVector<V>(from + i + v, key + k + v, to + i + v);
    V tailKey;
    std::memcpy(&tailKey, key + (ptrdiff_t(k + rest) - ptrdiff_t(W)), W);
    tail ^= tailKey;
    store(to, head);
    store(to + count - W, tail);
    return advance(k, rest, period);
}

using XorRun = size_t (*)(const uint8_t*, uint8_t*, size_t, const StreamCipher::Layout&, size_t);

size_t xorRunBase(const uint8_t* from, uint8_t* to, size_t count, const StreamCipher::Layout& layout, size_t at) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // 16 bytes at a time (SSE2, which every x86-64 has).
    return xorKernel<V16>(from, to, count, layout, at);
#else
    return xorKernel<V8>(from, to, count, layout, at);
#endif
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// 32 bytes at a time, where the processor has AVX2.
__attribute__((target("avx2"))) size_t xorRunAvx2(const uint8_t* from, uint8_t* to, size_t count,
                                                  const StreamCipher::Layout& layout, size_t at) {
    return xorKernel<V32>(from, to, count, layout, at);
}
#endif

// The widest the processor runs, chosen once.
XorRun pickXorRun() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx2")) return &xorRunAvx2;
#endif
    return &xorRunBase;
}

}  // namespace

void StreamCipher::applyCopy(const uint8_t* from, uint8_t* to, size_t count) {
    if (count == 0 || period_ == 0) {
        if (count > 0 && from != to) std::memcpy(to, from, count);
        return;
    }
    static const XorRun xorRun = pickXorRun();
    index_ = xorRun(from, to, count, layout_, index_);
}

}  // namespace rpg

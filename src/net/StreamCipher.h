#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/Fwd.h"

namespace rpg {

// The repeating-key XOR of the wire, one direction: every byte that crosses advances the
// position by one, across frame boundaries. Enciphering and deciphering are the same step.
// The key is kept laid out past both ends of one period, so that a vector of key bytes can
// be read at any position a run needs without wrapping.
class StreamCipher {
public:
    // The key as the server sends it becomes the working key: each byte XOR the already
    // combined byte before it.
    static ByteArray chainKey(const ByteArray& received);

    // A new key starts at its first byte: a key exchange on a running connection starts
    // the stream afresh, and the old position may lie past a shorter new key.
    void setKey(std::shared_ptr<const ByteArray> key);
    bool hasKey() const { return period_ > 0; }
    const std::shared_ptr<const ByteArray>& key() const { return key_; }

    uint8_t step(uint8_t byte) {
        const uint8_t k = stream_[LEAD + index_];
        if (++index_ == period_) index_ = 0;
        return uint8_t(byte ^ k);
    }
    void apply(uint8_t* bytes, size_t count) { applyCopy(bytes, bytes, count); }
    // Writes `count` bytes of `from`, enciphered, to `to`, which is `from` itself or does
    // not overlap it.
    void applyCopy(const uint8_t* from, uint8_t* to, size_t count);
    int32_t index() const { return int32_t(index_); }

    // Key bytes laid before position 0 and after the period's last byte.
    static constexpr size_t LEAD = 32;
    static constexpr size_t TRAIL = 128;
    // The longest key laid out for aligned reads as well.
    static constexpr size_t ALIGNED_KEY_MAX = 128;

    // Where a run finds its key bytes.
    struct Layout {
        const uint8_t* key;  // the key byte at position 0, readable from LEAD before to TRAIL past the period
        size_t period;
        size_t step64;  // how far the position moves in 64 bytes, within one period
        // The key laid out again in copies starting on 32-byte boundaries: copy (p mod
        // copies) holds the key bytes from position p at the 32-byte boundary alignedAt[p]
        // of it, and the 128 after them; `aligned` is null for a longer key.
        const uint8_t* aligned;
        const uint32_t* alignedAt;
        // positionAt[j / 32]: j modulo the period, so that copy r at offset j holds the key
        // byte at position r + positionAt[j / 32] (less a period when that is past it).
        const uint32_t* positionAt;
        size_t copyMask;    // copies - 1
        size_t copyLength;  // wrap + 128
        size_t wrap;        // a common multiple of the period and 32, at least 128
    };

private:
    struct AlignedFree {
        void operator()(uint8_t* bytes) const;
    };

    std::shared_ptr<const ByteArray> key_;
    // stream_[LEAD + p] is the key byte at position p, for p from -LEAD to period + TRAIL.
    std::vector<uint8_t> stream_;
    size_t period_ = 0;
    size_t index_ = 0;
    std::unique_ptr<uint8_t[], AlignedFree> aligned_;
    std::vector<uint32_t> alignedAt_;
    std::vector<uint32_t> positionAt_;
    Layout layout_{};
};

}  // namespace rpg

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/Fwd.h"

namespace rpg {

// The repeating-key XOR of the wire, one direction: every byte that crosses advances the
// position by one, across frame boundaries. Enciphering and deciphering are the same step.
// The key is kept repeated out to a block past its own length, so that any run of bytes
// XORs against one contiguous stretch of it, a vector at a time.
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
        const uint8_t k = stream_[index_];
        if (++index_ == period_) index_ = 0;
        return uint8_t(byte ^ k);
    }
    void apply(uint8_t* bytes, size_t count) { applyCopy(bytes, bytes, count); }
    // Writes `count` bytes of `from`, enciphered, to `to` (which may be `from`).
    void applyCopy(const uint8_t* from, uint8_t* to, size_t count);
    // Appends `count` bytes of `from`, enciphered, to `out`, with no zero fill of the room
    // first. Without a key the bytes go in as they are.
    void appendCopy(const uint8_t* from, size_t count, ByteArray& out);
    int32_t index() const { return int32_t(index_); }

private:
    static constexpr size_t BLOCK = 4096;

    std::shared_ptr<const ByteArray> key_;
    std::vector<uint8_t> stream_;
    size_t period_ = 0;
    size_t index_ = 0;
};

}  // namespace rpg

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "net/Fwd.h"

namespace rpg {

// The repeating-key XOR of the wire, one direction: every byte that crosses advances the
// position by one, across frame boundaries. Enciphering and deciphering are the same step.
class StreamCipher {
public:
    // The key as the server sends it becomes the working key: each byte XOR the already
    // combined byte before it.
    static ByteArray chainKey(const ByteArray& received);

    void setKey(std::shared_ptr<const ByteArray> key) { key_ = std::move(key); }
    bool hasKey() const { return key_ && !key_->empty(); }

    uint8_t step(uint8_t byte) {
        const int8_t k = (*key_)[size_t(index_)];
        ++index_;
        if (index_ >= int32_t(key_->size())) index_ %= int32_t(key_->size());
        return uint8_t(byte ^ uint8_t(k));
    }
    void apply(uint8_t* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) bytes[i] = step(bytes[i]);
    }
    int32_t index() const { return index_; }

private:
    std::shared_ptr<const ByteArray> key_;
    int32_t index_ = 0;
};

}  // namespace rpg

#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "net/Fwd.h"

namespace rpg {

class BodyPool;

// The bytes of a received message's body. A body the decoder makes is room it writes the
// frame's bytes into as they arrive, not zeroed first; a body of the middle sizes is lent
// by the body pool and goes back to it when the body goes, on whatever thread that is.
class MessageBody {
public:
    MessageBody() = default;
    // A copy of bytes in hand (a stored block, a kept message, a test's bytes).
    explicit MessageBody(std::span<const int8_t> bytes);
    MessageBody(MessageBody&& other) noexcept;
    MessageBody& operator=(MessageBody&& other) noexcept;
    MessageBody(const MessageBody&) = delete;
    MessageBody& operator=(const MessageBody&) = delete;
    ~MessageBody() { release(); }

    // `length` bytes of room, not zeroed, from the heap.
    static MessageBody unfilled(size_t length);

    const int8_t* data() const { return data_; }
    int8_t* data() { return data_; }
    size_t size() const { return size_; }
    const int8_t& operator[](size_t index) const { return data_[index]; }
    std::span<const int8_t> bytes() const { return {data_, size_}; }
    // Longer by room at the end, not zeroed; the bytes already there stay.
    void growTo(size_t length);

private:
    friend class BodyPool;
    void release() noexcept;

    int8_t* block_ = nullptr;  // the storage (new[]), from the heap or lent by pool_
    int8_t* data_ = nullptr;   // where the body starts in it
    size_t size_ = 0;
    BodyPool* pool_ = nullptr;
    int32_t sizeClass_ = -1;
};

// Body storage kept for reuse: a frame of a few kilobytes then costs no allocation and
// lands in storage still in the cache. Bodies return from any thread; a few blocks of each
// size class are kept (lock-free slots), the rest are freed. One pool serves every
// decoder and lives as long as the process, so that a body may outlive its decoder.
class BodyPool {
public:
    // Smaller bodies come from the heap, whose own per-thread cache serves them well.
    static constexpr size_t SMALLEST = 1024;
    // Size classes of 4, 8, 16, 32 and 64 KB: a normal frame's body at most.
    static constexpr size_t CLASS_BASE = 4096;
    static constexpr size_t CLASSES = 5;
    static constexpr size_t SLOTS = 4;
    // Room past a block's class size, so that its body can start where it lines up.
    static constexpr size_t ALIGN = 32;

    static BodyPool& shared();

    BodyPool(const BodyPool&) = delete;
    BodyPool& operator=(const BodyPool&) = delete;

    // Room for `length` bytes, not zeroed. A pooled body starts at the same offset from a
    // 32-byte boundary as `alignWith` (when given), so that a copy from there into it
    // reads and writes whole vectors.
    MessageBody take(size_t length, const void* alignWith = nullptr);
    // Blocks held for reuse now.
    size_t idle() const;

private:
    friend class MessageBody;
    BodyPool() = default;
    ~BodyPool() = default;
    // Keeps the block for reuse or frees it.
    void giveBack(int8_t* block, int32_t sizeClass) noexcept;

    std::array<std::array<std::atomic<int8_t*>, SLOTS>, CLASSES> slots_{};
};

}  // namespace rpg

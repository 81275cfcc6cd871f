/*
 * Holds the bytes of a message body in one owned block and recycles mid-sized blocks through
 * lock-free slots. A body taken from the pool remembers the pool and its size class, so destroying
 * or overwriting it hands the block back there, while other blocks are deleted. Slots pass blocks
 * between threads by atomic operations alone; a single body has no such protection.
 */
#include "net/MessageBody.h"

#include <cstring>
#include <utility>

namespace rpg {

MessageBody::MessageBody(std::span<const int8_t> bytes) : MessageBody(unfilled(bytes.size())) {
    if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
}

MessageBody::MessageBody(MessageBody&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      pool_(std::exchange(other.pool_, nullptr)),
      sizeClass_(std::exchange(other.sizeClass_, -1)) {}

MessageBody& MessageBody::operator=(MessageBody&& other) noexcept {
    if (this != &other) {
        release();
        block_ = std::exchange(other.block_, nullptr);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        pool_ = std::exchange(other.pool_, nullptr);
        sizeClass_ = std::exchange(other.sizeClass_, -1);
    }
    return *this;
}

void MessageBody::release() noexcept {
    if (block_ == nullptr) return;
    if (pool_ != nullptr) {
        // The block's own address goes back, not data_, which may be shifted into it.
        pool_->giveBack(block_, sizeClass_);
    } else {
        delete[] block_;
    }
    block_ = nullptr;
    data_ = nullptr;
    size_ = 0;
    pool_ = nullptr;
    sizeClass_ = -1;
}

MessageBody MessageBody::unfilled(size_t length) {
    MessageBody body;
    if (length == 0) return body;
    body.block_ = new int8_t[length];  // default-initialised: not zeroed
    body.data_ = body.block_;
    body.size_ = length;
    return body;
}

void MessageBody::growTo(size_t length) {
    if (length <= size_) return;
    // The new block comes from the heap even when the old one was pooled; pointers taken from
    // data() no longer hold afterwards.
    MessageBody longer = unfilled(length);
    if (size_ > 0) std::memcpy(longer.data_, data_, size_);
    *this = std::move(longer);
}

BodyPool& BodyPool::shared() {
    // Never destroyed: bodies may still go back to it while the process ends.
    static BodyPool* const pool = new BodyPool();
    return *pool;
}

MessageBody BodyPool::take(size_t length, const void* alignWith) {
    if (length < SMALLEST) return MessageBody::unfilled(length);
    // Picks the smallest class that fits: 5000 bytes gives class 1 (8192), while more than 65536
    // runs out of classes and uses the heap.
    int32_t sizeClass = 0;
    while (size_t(sizeClass) < CLASSES && (CLASS_BASE << sizeClass) < length) ++sizeClass;
    if (size_t(sizeClass) == CLASSES) return MessageBody::unfilled(length);
    MessageBody body;
    for (auto& slot : slots_[size_t(sizeClass)]) {
        if (slot.load(std::memory_order_relaxed) == nullptr) continue;
        // Another thread may have emptied the slot since the load, so only a non-null result here
        // is ours. Acquire pairs with the release in giveBack().
        if (int8_t* block = slot.exchange(nullptr, std::memory_order_acquire)) {
            body.block_ = block;
            break;
        }
    }
    // Sized for the class, not for `length`, so that the block fits any later body of its class.
    if (body.block_ == nullptr) body.block_ = new int8_t[(CLASS_BASE << sizeClass) + ALIGN];
    body.pool_ = this;
    body.sizeClass_ = sizeClass;
    const auto block = reinterpret_cast<uintptr_t>(body.block_);
    // With a block at address 16 and alignWith at 7, the shift is (7 - 16) & 31 = 23, and 39 lies
    // 7 past a 32-byte boundary. At most 31, it stays within the ALIGN spare bytes.
    const size_t shift = alignWith == nullptr ? 0 : (reinterpret_cast<uintptr_t>(alignWith) - block) & (ALIGN - 1);
    body.data_ = body.block_ + shift;
    body.size_ = length;
    return body;
}

void BodyPool::giveBack(int8_t* block, int32_t sizeClass) noexcept {
    bool kept = false;
    for (auto& slot : slots_[size_t(sizeClass)]) {
        // Set anew for each slot, since a failed exchange overwrites it with the slot's value.
        int8_t* empty = nullptr;
        if (slot.load(std::memory_order_relaxed) == nullptr &&
            slot.compare_exchange_strong(empty, block, std::memory_order_release, std::memory_order_relaxed)) {
            kept = true;
            break;
        }
    }
    if (!kept) delete[] block;
}

size_t BodyPool::idle() const {
    size_t count = 0;
    for (const auto& sizeClass : slots_) {
        for (const auto& slot : sizeClass) count += slot.load(std::memory_order_relaxed) != nullptr;
    }
    return count;
}

}  // namespace rpg

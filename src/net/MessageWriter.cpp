/*
 * Builds a request body in one buffer whose first HEAD_ROOM bytes stay free for the frame's head.
 * A write reserves its full size through ensureRoom() first, because put() stores without checking
 * for room. position_ counts body bytes only, so buffer accesses add HEAD_ROOM to it. An overlong
 * text sets failure_ instead of throwing, so whoever sends the request has to look at failure().
 */
#include "net/MessageWriter.h"

#include <algorithm>

#include "core/Fault.h"
#include "net/Log.h"

namespace rpg {

MessageWriter::MessageWriter() : buffer_(HEAD_ROOM + FIRST_STORAGE) {}

void MessageWriter::ensureRoom(int32_t count) {
    // Has to come first: close() leaves the buffer empty, and subtracting HEAD_ROOM from its size
    // below would wrap around.
    if (closed_) throwFault(FaultKind::NullAccess, "write after close");
    const int64_t needed = int64_t(position_) + count;
    if (needed > capacity_) {
        // At position 2048 one more byte gives 1 + 2048 + 1024 = 3073. Storage grows separately,
        // from 48 to 96 on the 49th byte. The 64-bit sum lets the limit be tested before
        // narrowing.
        const int64_t grown = int64_t(count) + capacity_ + 1024;
        if (grown > INT32_MAX) throwFault(FaultKind::IndexOutOfRange, "request body too large");
        capacity_ = int32_t(grown);
    }
    // The storage follows what is written, doubling, and never passes the capacity.
    const size_t stored = buffer_.size() - HEAD_ROOM;
    if (size_t(needed) > stored) {
        const size_t storage = std::min(std::max(size_t(needed), stored * 2), size_t(capacity_));
        buffer_.resize(HEAD_ROOM + storage);
    }
}

void MessageWriter::writeByte(int32_t value) {
    ensureRoom(1);
    put(uint8_t(value));
}

void MessageWriter::writeBoolean(bool value) { writeByte(value ? 1 : 0); }

void MessageWriter::writeShort(int32_t value) {
    ensureRoom(2);
    put(uint8_t(value >> 8));
    put(uint8_t(value));
}

void MessageWriter::writeChar(int32_t character) {
    ensureRoom(2);
    put(0);
    put(uint8_t(character));
}

void MessageWriter::writeInt(int32_t value) {
    ensureRoom(4);
    for (int shift = 24; shift >= 0; shift -= 8) put(uint8_t(uint32_t(value) >> shift));
}

void MessageWriter::writeUTF(const std::string& text) {
    if (text.size() > size_t(MAX_LENGTH)) {
        // Its low 16 bits would tell the server a shorter text and the rest of the body
        // would be read as other fields; the request is refused instead.
        failure_ = "text of " + std::to_string(text.size()) + " bytes";
        Log::reportError("request text too long for its length field: " + failure_);
        return;
    }
    // Room for the count and the text together, so a fault here leaves neither of them half
    // written.
    ensureRoom(2 + int32_t(text.size()));
    put(uint8_t(text.size() >> 8));
    put(uint8_t(text.size()));
    for (char c : text) put(uint8_t(c));
}

void MessageWriter::write(const ByteArray& bytes) { write(&bytes, 0, int32_t(bytes.size())); }

void MessageWriter::write(const ByteArray* bytes, int32_t offset, int32_t count) {
    if (bytes == nullptr) return;
    if (offset < 0 || count < 0 || int64_t(offset) + count > int64_t(bytes->size())) {
        throwIndexFault(int64_t(offset) + count, bytes->size());
    }
    // Growing may move the storage, so the destination iterator is taken only afterwards.
    ensureRoom(count);
    std::copy_n(bytes->begin() + offset, count, buffer_.begin() + long(HEAD_ROOM) + position_);
    position_ += count;
}

std::optional<ByteArray> MessageWriter::toByteArray() const {
    if (position_ == 0) return std::nullopt;
    const auto body = buffer_.begin() + long(HEAD_ROOM);
    return ByteArray(body, body + position_);
}

void MessageWriter::close() {
    buffer_.clear();
    // clear() alone would keep the allocation.
    buffer_.shrink_to_fit();
    closed_ = true;
}

}  // namespace rpg

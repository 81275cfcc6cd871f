#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/Fwd.h"

namespace rpg {

// Big-endian writer of a request body. The capacity starts at 2048 bytes and, when a write
// would not fit, becomes (bytes added + capacity + 1024). The storage behind it starts small
// and grows with what is written, up to the capacity: most requests are a few bytes, and
// each would otherwise allocate and clear 2 KB. It keeps a few bytes of head room before the
// body, where the frame's head is laid when the request is sent from this buffer itself.
class MessageWriter {
public:
    static constexpr int32_t INITIAL_CAPACITY = 2048;
    // The bytes before the body, room for a frame's head (command and 2-byte length) that
    // keeps the body on the allocation's own alignment.
    static constexpr size_t HEAD_ROOM = 16;
    // The storage a new writer has for its body.
    static constexpr size_t FIRST_STORAGE = 48;
    // The most a 16-bit length can say, for a text and for a whole body.
    static constexpr int32_t MAX_LENGTH = 65535;

    MessageWriter();

    void writeByte(int32_t value);
    void writeBoolean(bool value);
    void writeShort(int32_t value);
    // 0x00, then the low 8 bits of the character code.
    void writeChar(int32_t character);
    void writeInt(int32_t value);
    // The UTF-8 byte count as 2 bytes, then the bytes. A text longer than a 16-bit count can
    // say is not written: the writer is marked failed and the request is never sent.
    void writeUTF(const std::string& text);
    void write(const ByteArray& bytes);
    void write(const ByteArray* bytes, int32_t offset, int32_t count);

    // A copy of what was written, absent when nothing was.
    std::optional<ByteArray> toByteArray() const;
    // What was written, in place (empty once closed): framing reads it without a copy.
    std::span<const int8_t> written() const {
        if (buffer_.empty()) return {};
        return {buffer_.data() + HEAD_ROOM, std::min(size_t(position_), buffer_.size() - HEAD_ROOM)};
    }
    // The last `head` bytes of the head room (at most HEAD_ROOM) and what was written after
    // them, for a frame to be laid out in place (empty once closed).
    std::span<int8_t> withRoomBefore(size_t head) {
        if (buffer_.empty() || head > HEAD_ROOM) return {};
        return {buffer_.data() + (HEAD_ROOM - head), head + std::min(size_t(position_), buffer_.size() - HEAD_ROOM)};
    }
    void close();

    int32_t position() const { return position_; }
    int32_t capacity() const { return capacity_; }
    // Why this body must not be sent (empty when it may).
    const std::string& failure() const { return failure_; }

private:
    void ensureRoom(int32_t count);
    void put(uint8_t byte) { buffer_[HEAD_ROOM + size_t(position_++)] = int8_t(byte); }

    ByteArray buffer_;
    int32_t position_ = 0;
    int32_t capacity_ = INITIAL_CAPACITY;
    bool closed_ = false;
    std::string failure_;
};

}  // namespace rpg

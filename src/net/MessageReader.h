#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "net/Fwd.h"
#include "net/MessageBody.h"

namespace rpg {

// Big-endian reader over a received body. Reading past the end is a Fault: a single byte
// at the end is EndOfBody (the position then rests at the body's length); a wider value
// that runs off the end is IndexOutOfRange, with the position already past the byte that
// failed. The dispatcher catches either per message.
class MessageReader {
public:
    explicit MessageReader(ByteArray body);
    explicit MessageReader(MessageBody&& body);

    int8_t readByte();
    int32_t readUnsignedByte();
    // True for 1..127; 0 and 128..255 are false.
    bool readBoolean();
    int16_t readShort();
    int32_t readUnsignedShort();
    int32_t readInt();
    int64_t readLong();
    // A signed 16-bit byte count, then that many bytes of UTF-8.
    std::string readUTF();

    int32_t available() const;
    void mark(int32_t limit);
    void reset();
    // Fills the whole array byte by byte; returns its length.
    int32_t readFully(ByteArray& array);
    int32_t readFully(ByteArray* array);
    // Fills the array only when that many bytes are left; otherwise reads nothing.
    void readFullyIfAvailable(ByteArray& array);
    // `count` bytes into the array from `offset`; nothing when the array is absent.
    void read(ByteArray* array, int32_t offset, int32_t count);
    void close();

    int32_t position() const { return position_; }
    std::span<const int8_t> body() const { return body_.bytes(); }

    // Server text to UTF-8, tolerant of the forms some servers send: C0 80 for U+0000, a
    // supplementary character as two 3-byte surrogates. Anything malformed becomes U+FFFD.
    static std::string decodeText(const int8_t* bytes, size_t count);

private:
    // The byte at `position_` for a multi-byte read; advances first, as the wider reads do.
    uint32_t nextWideByte();

    MessageBody body_;
    int32_t position_ = 0;
    int32_t markPosition_ = 0;
};

}  // namespace rpg

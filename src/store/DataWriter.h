#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/Fwd.h"
#include "net/MessageWriter.h"

namespace rpg {

// A big-endian writer of stored values, on the message codec, so stored records and
// request bodies encode numbers and texts alike.
class DataWriter {
public:
    DataWriter();

    // The low 8 bits.
    void writeByte(int32_t value);
    // The low 16 bits, big-endian.
    void writeShort(int32_t value);
    // The UTF-8 byte count as 16 bits, then the bytes. A text longer than the count can say
    // is a fault and nothing of it is written, so a record is never stored with a length
    // that disagrees with its bytes.
    void writeUTF(const std::string& text);
    // A copy of what was written; absent when nothing was.
    std::optional<ByteArray> toByteArray() const;
    // Drops the buffer; any later write is a NullAccess fault.
    void close();

private:
    MessageWriter& writer();

    std::optional<MessageWriter> writer_;
};

}  // namespace rpg

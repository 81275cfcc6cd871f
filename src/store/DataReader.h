#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/Fwd.h"
#include "net/MessageReader.h"

namespace rpg {

// A big-endian reader over stored or packaged bytes, on the message codec: reading past the
// end is the codec's Fault.
class DataReader {
public:
    explicit DataReader(ByteArray bytes);

    // A reader over the packaged resource of that full name ("res/..."); null when it is
    // missing or cannot be read. Never throws.
    static std::unique_ptr<DataReader> open(const std::string& name);

    int8_t readByte();
    int32_t readUnsignedByte();
    // One byte as 0..255, like readUnsignedByte.
    int32_t read();
    int16_t readShort();
    std::string readUTF();
    // Fills the whole array.
    void readFully(ByteArray& array);
    int32_t available() const;
    // Drops the buffer; any later read is a NullAccess fault.
    void close();

private:
    MessageReader& reader();
    const MessageReader& reader() const;

    std::optional<MessageReader> reader_;
};

}  // namespace rpg

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "core/Object.h"
#include "net/Fwd.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"

namespace rpg {

// One exchange with a server: a signed command byte and a body. A message built to send
// carries a writer; a received one carries a reader over its body.
class Message final : public Object {
public:
    // A message to send. Only the low 8 bits of the command are kept (201 becomes -55).
    explicit Message(int32_t command);
    // A received message.
    Message(int32_t command, ByteArray body);
    Message(int32_t command, MessageBody&& body);

    int8_t command;

    // The reader of a received message; a NullAccess fault on a message built to send.
    MessageReader& getReader();
    // The writer of a message built to send; a NullAccess fault on a received one.
    MessageWriter& getWriter();
    bool hasReader() const { return reader_.has_value(); }
    bool hasWriter() const { return writer_ != nullptr; }
    // What was written, absent when nothing was (or for a received message).
    std::optional<ByteArray> getData() const;
    // The same bytes in place, empty when nothing was written.
    std::span<const int8_t> writtenBody() const {
        return writer_ ? writer_->written() : std::span<const int8_t>();
    }
    void cleanup() {}

    // The widths of the fields that follow the server generation: 32-bit ints in place of
    // the 64-bit ones, of the 16- and 8-bit ones, or both.
    struct FieldWidths {
        bool intLongFields = false;
        bool intSmallFields = false;
    };
    // What the game knows of the server's generation; the shell installs it at start-up.
    // While nothing is installed every field keeps its full width.
    static std::function<FieldWidths()> fieldWidths;
    static void resetStatics();

    // Fields whose width follows the server generation (see fieldWidths).
    int64_t readLongOrInt();
    int32_t readUShortOrInt();
    int32_t readUByteOrInt();

private:
    // Held inline: a received message costs one allocation besides its body.
    std::optional<MessageReader> reader_;
    std::unique_ptr<MessageWriter> writer_;
};

}  // namespace rpg

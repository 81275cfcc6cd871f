/*
 * Backs a message with either a writer or a reader, chosen by the constructor, and faults when the
 * other one is asked for. The width-dependent reads consult the installed fieldWidths on each call
 * and then take their bytes from the reader.
 */
#include "net/Message.h"

#include "core/Fault.h"
#include "core/StaticReset.h"

namespace rpg {

namespace {
StaticReset messageReset(StartupRank::Network, &Message::resetStatics);

Message::FieldWidths widths() { return Message::fieldWidths ? Message::fieldWidths() : Message::FieldWidths{}; }
}  // namespace

std::function<Message::FieldWidths()> Message::fieldWidths;

void Message::resetStatics() { fieldWidths = nullptr; }

Message::Message(int32_t cmd) : command(int8_t(uint8_t(cmd))), writer_(std::make_unique<MessageWriter>()) {}

Message::Message(int32_t cmd, ByteArray body)
    : command(int8_t(uint8_t(cmd))), reader_(std::in_place, std::move(body)) {}

Message::Message(int32_t cmd, MessageBody&& body)
    : command(int8_t(uint8_t(cmd))), reader_(std::in_place, std::move(body)) {}

MessageReader& Message::getReader() {
    // The reader is an optional rather than a pointer, so the null fault is raised by hand.
    if (!reader_) throwFault(FaultKind::NullAccess, "null reference");
    return *reader_;
}

MessageWriter& Message::getWriter() { return deref(writer_); }

std::optional<ByteArray> Message::getData() const {
    if (!writer_) return std::nullopt;
    return writer_->toByteArray();
}

int64_t Message::readLongOrInt() {
    // The choice decides whether 4 or 8 bytes are consumed; a wrong width would misplace every
    // later field of the body.
    return widths().intLongFields ? getReader().readInt() : getReader().readLong();
}

int32_t Message::readUShortOrInt() {
    return widths().intSmallFields ? getReader().readInt() : getReader().readUnsignedShort();
}

int32_t Message::readUByteOrInt() {
    return widths().intSmallFields ? getReader().readInt() : getReader().readUnsignedByte();
}

}  // namespace rpg

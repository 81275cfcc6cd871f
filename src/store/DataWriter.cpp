/*
 * Collects a record's bytes in a MessageWriter held by an optional, where an empty optional means
 * closed. Writes reach it through writer(), which faults after close(); toByteArray() then gives
 * nothing instead.
 */
#include "store/DataWriter.h"

#include "core/Fault.h"

namespace rpg {

// std::in_place builds the MessageWriter at once; a default optional would start out closed.
DataWriter::DataWriter() : writer_(std::in_place) {}

MessageWriter& DataWriter::writer() {
    if (!writer_) throwFault(FaultKind::NullAccess, "writer closed");
    return *writer_;
}

void DataWriter::writeByte(int32_t value) { writer().writeByte(value); }

void DataWriter::writeShort(int32_t value) { writer().writeShort(value); }

void DataWriter::writeUTF(const std::string& text) {
    MessageWriter& out = writer();
    if (text.size() > size_t(MessageWriter::MAX_LENGTH)) {
        throwFault(FaultKind::IndexOutOfRange, "text too long for its length field");
    }
    out.writeUTF(text);
}

std::optional<ByteArray> DataWriter::toByteArray() const {
    if (!writer_) return std::nullopt;
    return writer_->toByteArray();
}

void DataWriter::close() { writer_.reset(); }

}  // namespace rpg

/*
 * Reads a named resource through a MessageReader held in an optional. open loads the bytes and
 * gives null on failure, the read methods all go through reader(), and close empties the optional,
 * after which reads and available throw a NullAccess fault.
 */
#include "store/DataReader.h"

#include "core/ByteArrays.h"
#include "core/Fault.h"
#include "platform/Files.h"

namespace rpg {

DataReader::DataReader(ByteArray bytes) : reader_(std::in_place, std::move(bytes)) {}

std::unique_ptr<DataReader> DataReader::open(const std::string& name) {
    try {
        auto bytes = platform::Files::resource(name);
        if (!bytes) return nullptr;
        return std::make_unique<DataReader>(ByteArrays::toSigned(*bytes));
    } catch (const std::exception&) {
        // A resource that cannot be read is as good as a missing one to every caller.
        return nullptr;
    }
}

// Tests on each call, because dereferencing an empty optional would be undefined behaviour instead
// of a fault that can be caught.
MessageReader& DataReader::reader() {
    if (!reader_) throwFault(FaultKind::NullAccess, "reader closed");
    return *reader_;
}

const MessageReader& DataReader::reader() const {
    if (!reader_) throwFault(FaultKind::NullAccess, "reader closed");
    return *reader_;
}

int8_t DataReader::readByte() { return reader().readByte(); }
int32_t DataReader::readUnsignedByte() { return reader().readUnsignedByte(); }
int32_t DataReader::read() { return reader().readUnsignedByte(); }
int16_t DataReader::readShort() { return reader().readShort(); }
std::string DataReader::readUTF() { return reader().readUTF(); }

void DataReader::readFully(ByteArray& array) { reader().readFully(array); }

int32_t DataReader::available() const { return reader().available(); }

// Destroys the MessageReader at once, without waiting for this object's end; a second close has no
// effect.
void DataReader::close() { reader_.reset(); }

}  // namespace rpg

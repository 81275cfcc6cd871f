/*
 * Decodes big-endian numbers and text from a body it owns, moving one cursor forward through it.
 * Single bytes go through readByte(), which checks the bounds itself; wider numbers are assembled
 * from nextWideByte(), which advances before its access; text is measured against the bytes left
 * and then decoded in one go. The byte and wide paths fail with different faults and leave the
 * cursor in different places, so one cannot simply replace the other.
 */
#include "net/MessageReader.h"

#include "core/Fault.h"

namespace rpg {

namespace {
constexpr const char* END_OF_DATA = "end of message data";

// Expects a code point of at most 0x10FFFF, as decodeText() passes. For example, 0x20AC takes
// three bytes: E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

constexpr uint32_t REPLACEMENT = 0xFFFD;
}  // namespace

MessageReader::MessageReader(ByteArray body) : body_(body) {}

MessageReader::MessageReader(MessageBody&& body) : body_(std::move(body)) {}

int8_t MessageReader::readByte() {
    if (position_ < 0 || size_t(position_) >= body_.size()) {
        // A failed wide read can leave the position beyond the end; this pulls it back to the
        // length, so available() is 0 again.
        position_ = int32_t(body_.size());
        throwFault(FaultKind::EndOfBody, END_OF_DATA);
    }
    return body_[size_t(position_++)];
}

int32_t MessageReader::readUnsignedByte() { return uint8_t(readByte()); }

bool MessageReader::readBoolean() { return readByte() > 0; }

uint32_t MessageReader::nextWideByte() {
    // Advancing before the access matters on failure: with one byte left in a 5-byte body,
    // readShort() faults at index 5 and leaves the position at 6.
    const int32_t index = position_++;
    return uint8_t(at(body_, index));
}

int16_t MessageReader::readShort() {
    // Two statements fix the order of the reads; the operands of a single expression could be
    // evaluated in either order. FF FE gives 0xFFFE, which is -2.
    const uint32_t high = nextWideByte();
    const uint32_t low = nextWideByte();
    return int16_t(uint16_t((high << 8) | low));
}

int32_t MessageReader::readUnsignedShort() { return uint16_t(readShort()); }

int32_t MessageReader::readInt() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | nextWideByte();
    return int32_t(value);
}

int64_t MessageReader::readLong() {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | nextWideByte();
    return int64_t(value);
}

std::string MessageReader::readUTF() {
    const int32_t length = readShort();
    if (length < 0) throwFault(FaultKind::IndexOutOfRange, "negative text length");
    // After a failed wide read available() can be negative, so even a zero length ends here.
    if (length > available()) {
        // Reading byte by byte would stop at the end of the body in the same state.
        position_ = int32_t(body_.size());
        throwFault(FaultKind::EndOfBody, END_OF_DATA);
    }
    std::string text = decodeText(body_.data() + position_, size_t(length));
    position_ += length;
    return text;
}

int32_t MessageReader::available() const { return int32_t(body_.size()) - position_; }

// The limit is ignored: a mark holds however far reading goes on. Without one, reset() returns to
// the start.
void MessageReader::mark(int32_t) { markPosition_ = position_; }

void MessageReader::reset() { position_ = markPosition_; }

int32_t MessageReader::readFully(ByteArray& array) {
    for (auto& byte : array) byte = readByte();
    return int32_t(array.size());
}

int32_t MessageReader::readFully(ByteArray* array) { return array == nullptr ? 0 : readFully(*array); }

void MessageReader::readFullyIfAvailable(ByteArray& array) {
    if (available() < int32_t(array.size())) return;
    readFully(array);
}

void MessageReader::read(ByteArray* array, int32_t offset, int32_t count) {
    if (array == nullptr) return;
    for (int32_t i = 0; i < count; ++i) {
        // Read before the array index is checked, so a bad offset still consumes a byte of the
        // body.
        const int8_t byte = readByte();
        at(*array, int64_t(offset) + i) = byte;
    }
}

void MessageReader::close() {
    body_ = MessageBody();
    position_ = 0;
    markPosition_ = 0;
}

std::string MessageReader::decodeText(const int8_t* bytes, size_t count) {
    const auto* b = reinterpret_cast<const uint8_t*>(bytes);
    std::string out;
    // Only a starting size: a stray byte becomes the three bytes of U+FFFD, so the result can be
    // longer than the input.
    out.reserve(count);
    size_t i = 0;
    auto continuation = [&](size_t k) { return k < count && (b[k] & 0xC0) == 0x80; };
    // A 3-byte sequence at k (possibly a surrogate); 0xFFFFFFFF when there is none.
    auto threeByte = [&](size_t k) -> uint32_t {
        if (k >= count || (b[k] & 0xF0) != 0xE0 || !continuation(k + 1) || !continuation(k + 2)) return 0xFFFFFFFF;
        return (uint32_t(b[k] & 0x0F) << 12) | (uint32_t(b[k + 1] & 0x3F) << 6) | uint32_t(b[k + 2] & 0x3F);
    };
    while (i < count) {
        const uint8_t c = b[i];
        if (c < 0x80) {
            out += char(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && continuation(i + 1)) {
            const uint32_t cp = (uint32_t(c & 0x1F) << 6) | uint32_t(b[i + 1] & 0x3F);
            // C0 80 is U+0000; any other overlong form is malformed.
            appendUtf8(out, (cp >= 0x80 || (c == 0xC0 && b[i + 1] == 0x80)) ? cp : REPLACEMENT);
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
            const uint32_t cp = threeByte(i);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // ED A0 BD ED B8 80 is the pair D83D, DE00 and becomes U+1F600. When no low half
                // follows, one U+FFFD stands for the first three bytes and the next ones are
                // decoded afresh.
                const uint32_t low = threeByte(i + 3);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    appendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                    i += 6;
                    continue;
                }
                appendUtf8(out, REPLACEMENT);
            } else if ((cp >= 0xDC00 && cp <= 0xDFFF) || cp < 0x800) {
                appendUtf8(out, REPLACEMENT);
            } else {
                appendUtf8(out, cp);
            }
            i += 3;
        } else if ((c & 0xF8) == 0xF0 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
            const uint32_t cp = (uint32_t(c & 0x07) << 18) | (uint32_t(b[i + 1] & 0x3F) << 12) |
                                (uint32_t(b[i + 2] & 0x3F) << 6) | uint32_t(b[i + 3] & 0x3F);
            appendUtf8(out, (cp >= 0x10000 && cp <= 0x10FFFF) ? cp : REPLACEMENT);
            i += 4;
        } else {
            appendUtf8(out, REPLACEMENT);
            // Skipping a single byte lets decoding pick up again at the next well-formed sequence
            // after a stray or cut-off one.
            ++i;
        }
    }
    return out;
}

}  // namespace rpg

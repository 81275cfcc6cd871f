#include "net/FrameCodec.h"

#include <algorithm>
#include <cstring>

#include "net/Message.h"
#include "net/StreamCipher.h"

namespace rpg {

size_t FrameCodec::frameSize(const Message& message) {
    const size_t length = message.writtenBody().size();
    return length > MAX_NORMAL_LENGTH ? 0 : 3 + length;
}

void FrameCodec::encodeInto(const Message& message, StreamCipher* cipher, uint8_t* frame) {
    const std::span<const int8_t> body = message.writtenBody();
    const size_t length = body.size();
    const uint8_t head[3] = {uint8_t(message.command), uint8_t(length >> 8), uint8_t(length)};
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    if (cipher != nullptr && cipher->hasKey()) {
        cipher->applyCopy(head, frame, 3);
        cipher->applyCopy(bytes, frame + 3, length);
    } else {
        std::memcpy(frame, head, 3);
        if (length > 0) std::memcpy(frame + 3, bytes, length);
    }
}

bool FrameCodec::encode(const Message& message, StreamCipher* cipher, std::vector<uint8_t>& out) {
    const size_t size = frameSize(message);
    if (size == 0) return false;
    const size_t first = out.size();
    out.resize(first + size);
    encodeInto(message, cipher, out.data() + first);
    return true;
}

FrameCodec::Decoder::Decoder(Source source, size_t bufferSize)
    : source_(std::move(source)), buffer_(new uint8_t[bufferSize]), size_(bufferSize) {}

bool FrameCodec::Decoder::refill() {
    if (start_ != end_) return true;
    const long n = source_(buffer_.get(), size_);
    if (n <= 0) return false;
    start_ = 0;
    end_ = size_t(n);
    return true;
}

bool FrameCodec::Decoder::readExact(uint8_t* out, size_t count, StreamCipher* cipher) {
    while (count > 0) {
        if (!refill()) return false;
        const size_t take = std::min(count, end_ - start_);
        if (cipher != nullptr) {
            cipher->applyCopy(buffer_.get() + start_, out, take);
        } else {
            std::memcpy(out, buffer_.get() + start_, take);
        }
        start_ += take;
        out += take;
        count -= take;
    }
    return true;
}

MessagePtr FrameCodec::Decoder::next(StreamCipher* cipher, const LargeSet& isLarge, int64_t* largeLength) {
    StreamCipher* const keyed = cipher != nullptr && cipher->hasKey() ? cipher : nullptr;
    uint8_t head[3];
    if (!readExact(head, 1, keyed)) return nullptr;
    const int8_t command = int8_t(head[0]);
    size_t length = 0;
    if (isLarge(command)) {
        if (!readExact(head, 3, keyed)) return nullptr;
        length = size_t(head[0] ^ 0x80) | (size_t(head[1] ^ 0x80) << 8) | (size_t(head[2] ^ 0x80) << 16);
        if (largeLength != nullptr) *largeLength = int64_t(length);
    } else {
        if (!readExact(head, 2, keyed)) return nullptr;
        length = (size_t(head[0]) << 8) | size_t(head[1]);
    }
    // The length is the server's word: the body grows only as its bytes arrive. Each byte
    // is deciphered once, as it is copied out of the buffer into the body.
    ByteArray body;
    if (length > 0) body.reserve(std::min(length, size_));
    while (body.size() < length) {
        if (!refill()) return nullptr;
        const size_t take = std::min(length - body.size(), end_ - start_);
        const uint8_t* from = buffer_.get() + start_;
        if (keyed != nullptr) {
            keyed->appendCopy(from, take, body);
        } else {
            body.insert(body.end(), reinterpret_cast<const int8_t*>(from), reinterpret_cast<const int8_t*>(from + take));
        }
        start_ += take;
    }
    lastLength_ = int32_t(length);
    return std::make_shared<Message>(command, std::move(body));
}

}  // namespace rpg

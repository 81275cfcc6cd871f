#include "net/FrameCodec.h"

#include <algorithm>
#include <cstring>

#include "net/Message.h"
#include "net/StreamCipher.h"

namespace rpg {

bool FrameCodec::encode(const Message& message, StreamCipher* cipher, std::vector<uint8_t>& out) {
    const std::optional<ByteArray> body = message.getData();
    const size_t length = body ? body->size() : 0;
    if (length > MAX_NORMAL_LENGTH) return false;
    const size_t first = out.size();
    out.resize(first + 3 + length);
    uint8_t* frame = out.data() + first;
    frame[0] = uint8_t(message.command);
    frame[1] = uint8_t(length >> 8);
    frame[2] = uint8_t(length);
    if (length > 0) std::memcpy(frame + 3, body->data(), length);
    if (cipher != nullptr && cipher->hasKey()) cipher->apply(frame, 3 + length);
    return true;
}

FrameCodec::Decoder::Decoder(Source source, size_t bufferSize)
    : source_(std::move(source)), buffer_(new uint8_t[bufferSize]), size_(bufferSize) {}

bool FrameCodec::Decoder::readExact(uint8_t* out, size_t count) {
    while (count > 0) {
        if (start_ == end_) {
            const long n = source_(buffer_.get(), size_);
            if (n <= 0) return false;
            start_ = 0;
            end_ = size_t(n);
        }
        const size_t take = std::min(count, end_ - start_);
        std::memcpy(out, buffer_.get() + start_, take);
        start_ += take;
        out += take;
        count -= take;
    }
    return true;
}

MessagePtr FrameCodec::Decoder::next(StreamCipher* cipher, const LargeSet& isLarge, int64_t* largeLength) {
    const bool keyed = cipher != nullptr && cipher->hasKey();
    auto decipher = [&](uint8_t byte) { return keyed ? cipher->step(byte) : byte; };
    uint8_t head[3];
    if (!readExact(head, 1)) return nullptr;
    const int8_t command = int8_t(decipher(head[0]));
    size_t length = 0;
    if (isLarge(command)) {
        if (!readExact(head, 3)) return nullptr;
        for (uint8_t& b : head) b = decipher(b);
        length = size_t(head[0] ^ 0x80) | (size_t(head[1] ^ 0x80) << 8) | (size_t(head[2] ^ 0x80) << 16);
        if (largeLength != nullptr) *largeLength = int64_t(length);
    } else {
        if (!readExact(head, 2)) return nullptr;
        const uint8_t high = decipher(head[0]);
        length = (size_t(high) << 8) | size_t(decipher(head[1]));
    }
    // The length is the server's word: the body grows only as its bytes arrive.
    ByteArray body;
    constexpr size_t CHUNK = 64 * 1024;
    while (body.size() < length) {
        const size_t done = body.size();
        const size_t take = std::min(CHUNK, length - done);
        body.resize(done + take);
        if (!readExact(reinterpret_cast<uint8_t*>(body.data()) + done, take)) return nullptr;
    }
    if (keyed) cipher->apply(reinterpret_cast<uint8_t*>(body.data()), body.size());
    lastLength_ = int32_t(length);
    return std::make_shared<Message>(command, std::move(body));
}

}  // namespace rpg

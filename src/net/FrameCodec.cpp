/*
 * Turns messages into wire frames and a byte stream back into messages. Sending either copies head
 * and body into a caller's buffer, enciphering on the way, or builds the frame around the body
 * where it already lies. Receiving goes through the Decoder, which refills one buffer from its
 * source and deciphers bytes as they leave it. Both directions run the cipher over head and then
 * body, so frames must be handled whole and in stream order.
 */
#include "net/FrameCodec.h"

#include <algorithm>
#include <cstring>

#include "net/Message.h"
#include "net/StreamCipher.h"

namespace rpg {

size_t FrameCodec::frameSize(const Message& message) {
    const size_t length = message.writtenBody().size();
    // Zero can stand for "too long" because even an empty body makes a frame of 3 bytes.
    return length > MAX_NORMAL_LENGTH ? 0 : 3 + length;
}

void FrameCodec::encodeInto(const Message& message, StreamCipher* cipher, uint8_t* frame) {
    const std::span<const int8_t> body = message.writtenBody();
    const size_t length = body.size();
    // A body of 300 bytes gives the length bytes 1 and 44.
    const uint8_t head[3] = {uint8_t(message.command), uint8_t(length >> 8), uint8_t(length)};
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    if (cipher != nullptr && cipher->hasKey()) {
        for (size_t i = 0; i < 3; ++i) frame[i] = cipher->step(head[i]);
        cipher->applyCopy(bytes, frame + 3, length);
    } else {
        std::memcpy(frame, head, 3);
        if (length > 0) std::memcpy(frame + 3, bytes, length);
    }
}

std::span<const uint8_t> FrameCodec::encodeInPlace(Message& message, StreamCipher* cipher) {
    // Both refusals come before the writer is asked for head room, which leaves a refused message
    // unchanged.
    if (!message.hasWriter() || frameSize(message) == 0) return {};
    const std::span<int8_t> room = message.getWriter().withRoomBefore(3);
    if (room.empty()) return {};
    auto* const frame = reinterpret_cast<uint8_t*>(room.data());
    // The room spans the 3 head bytes as well as the body, so they are taken off for the length
    // field.
    const size_t length = room.size() - 3;
    frame[0] = uint8_t(message.command);
    frame[1] = uint8_t(length >> 8);
    frame[2] = uint8_t(length);
    if (cipher != nullptr && cipher->hasKey()) cipher->apply(frame, room.size());
    return {frame, room.size()};
}

uint8_t* FrameCodec::frameAt(const Message& message, uint8_t* buffer) {
    const auto body = reinterpret_cast<uintptr_t>(message.writtenBody().data());
    // With the body at offset 8 from a 32-byte boundary and the buffer on one, the frame starts at
    // 5 and its body at 8. The mask keeps the shift at 31 or less, within FRAME_SLACK, even when
    // the subtraction wraps.
    return buffer + ((body - 3 - reinterpret_cast<uintptr_t>(buffer)) & (FRAME_SLACK - 1));
}

bool FrameCodec::encode(const Message& message, StreamCipher* cipher, std::vector<uint8_t>& out) {
    const size_t size = frameSize(message);
    if (size == 0) return false;
    const size_t first = out.size();
    out.resize(first + size);
    // The resize may move the vector's storage, so the address is taken only now.
    encodeInto(message, cipher, out.data() + first);
    return true;
}

FrameCodec::Decoder::Decoder(Source source, size_t bufferSize)
    : source_(std::move(source)), buffer_(new uint8_t[bufferSize + BodyPool::ALIGN]), size_(bufferSize) {}

bool FrameCodec::Decoder::refill(const void* alignWith) {
    if (start_ != end_) return true;
    const size_t shift = alignWith == nullptr ? 0
                                              : (reinterpret_cast<uintptr_t>(alignWith) -
                                                 reinterpret_cast<uintptr_t>(buffer_.get())) &
                                                    (BodyPool::ALIGN - 1);
    const long n = source_(buffer_.get() + shift, size_);
    // The positions stay equal on failure, so the buffer still counts as spent.
    if (n <= 0) return false;
    start_ = shift;
    end_ = shift + size_t(n);
    return true;
}

bool FrameCodec::Decoder::readExact(uint8_t* out, size_t count, StreamCipher* cipher) {
    while (count > 0) {
        if (!refill(out)) return false;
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
    // nextByte and readExact use any cipher they are given, so one without a key is turned into
    // null here, once for the whole frame.
    StreamCipher* const keyed = cipher != nullptr && cipher->hasKey() ? cipher : nullptr;
    // The head byte by byte: its bytes stay in registers.
    const int first = nextByte(keyed);
    if (first < 0) return nullptr;
    const int8_t command = int8_t(first);
    size_t length = 0;
    if (isLarge(command)) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int byte = nextByte(keyed);
            if (byte < 0) return nullptr;
            // A length of 70000 (hex 011170) arrives as the bytes F0, 91, 81.
            length |= size_t(byte ^ 0x80) << shift;
        }
        if (largeLength != nullptr) *largeLength = int64_t(length);
    } else {
        const int high = nextByte(keyed);
        // A failed first read skips the second, and the one test on low then covers both.
        const int low = high < 0 ? -1 : nextByte(keyed);
        if (low < 0) return nullptr;
        length = (size_t(high) << 8) | size_t(low);
    }
    // The length is the server's word: a normal frame's body (64 KB at most) is made at
    // once, a large frame's grows only as its bytes arrive. Each byte is deciphered once,
    // as it is copied out of the buffer into the body.
    MessageBody body = length <= MAX_NORMAL_LENGTH
                           ? BodyPool::shared().take(length, start_ != end_ ? buffer_.get() + start_ : nullptr)
                           : MessageBody::unfilled(std::min(length, size_));
    for (size_t filled = 0; filled < length;) {
        // With a 64 KB buffer, a 200000-byte body grows from 65536 to 131072 and then to 200000.
        if (filled == body.size()) body.growTo(std::min(length, 2 * filled));
        const size_t part = body.size() - filled;
        // A stream that ends inside a body yields no message; the part already read is dropped.
        if (!readExact(reinterpret_cast<uint8_t*>(body.data()) + filled, part, keyed)) return nullptr;
        filled += part;
    }
    lastLength_ = int32_t(length);
    return std::make_shared<Message>(command, std::move(body));
}

}  // namespace rpg

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "net/Fwd.h"
#include "net/MessageBody.h"
#include "net/StreamCipher.h"

namespace rpg {

// The frame format. To the server: the command, a 2-byte length (high byte first), the
// body. From the server the same, except that a few commands carry a 3-byte length, lowest
// byte first, each byte XOR 0x80. Once a key is set every byte travels enciphered.
class FrameCodec {
public:
    static constexpr size_t MAX_NORMAL_LENGTH = 65535;
    // Room a send buffer keeps past frameSize, for frameAt to place the frame in.
    static constexpr size_t FRAME_SLACK = 32;

    // Appends one frame for the message; false (nothing appended) when the body is longer
    // than its length field can say.
    static bool encode(const Message& message, StreamCipher* cipher, std::vector<uint8_t>& out);
    // The bytes the message's frame takes; 0 when the body is longer than its length field
    // can say.
    static size_t frameSize(const Message& message);
    // Writes the frame, enciphered when the cipher has a key, into `frame`, which has room
    // for frameSize bytes. The body is read where the writer holds it.
    static void encodeInto(const Message& message, StreamCipher* cipher, uint8_t* frame);
    // Lays the frame out in the message's own buffer: the head in the writer's head room,
    // then all of it enciphered where it lies when the cipher has a key. Returns the frame's
    // bytes, to be sent from there; the message is spent (its written bytes are now the
    // frame's), so only a message nobody else holds may be sent this way. Empty, and the
    // message unchanged, when it has no writer's buffer (a received message, a closed
    // writer) or its body is longer than its length field can say.
    static std::span<const uint8_t> encodeInPlace(Message& message, StreamCipher* cipher);
    // Where in a buffer of frameSize + FRAME_SLACK bytes the message's frame goes so that
    // its body lies at the same offset from a 32-byte boundary as the writer's bytes: the
    // copy then reads and writes whole vectors.
    static uint8_t* frameAt(const Message& message, uint8_t* buffer);

    // Reads frames from a byte source (a socket, or memory in benchmarks), buffering what
    // the source hands over so that small frames cost no call each.
    class Decoder {
    public:
        // Fills up to n bytes; returns how many, 0 or less at the end of the stream.
        using Source = std::function<long(uint8_t* into, size_t n)>;
        using LargeSet = std::function<bool(int8_t command)>;

        explicit Decoder(Source source, size_t bufferSize = 64 * 1024);
        // The next message, or none when the stream ended or failed. `largeLength` is set
        // to the length of a large frame (for the aux session's log), else left alone.
        MessagePtr next(StreamCipher* cipher, const LargeSet& isLarge, int64_t* largeLength = nullptr);
        // Bytes the last frame took on the wire's account (length + 5, as the traffic counts).
        int32_t lastLength() const { return lastLength_; }

    private:
        // Reads more from the source once the buffer is spent, at the offset from a 32-byte
        // boundary that `alignWith` has (where the bytes are going); false when the stream
        // ended.
        bool refill(const void* alignWith);
        // The next byte, deciphered when a cipher is given; -1 when the stream ended.
        int nextByte(StreamCipher* cipher) {
            if (start_ == end_ && !refill(nullptr)) return -1;
            const uint8_t byte = buffer_[start_++];
            return cipher != nullptr ? cipher->step(byte) : byte;
        }
        // Copies the next bytes out of the buffer, deciphering them on the way when a
        // cipher is given.
        bool readExact(uint8_t* out, size_t count, StreamCipher* cipher);

        Source source_;
        std::unique_ptr<uint8_t[]> buffer_;
        size_t size_;
        size_t start_ = 0;
        size_t end_ = 0;
        int32_t lastLength_ = 0;
    };
};

}  // namespace rpg

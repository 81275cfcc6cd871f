#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "SessionTestSupport.h"
#include "net/FrameCodec.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "net/StreamCipher.h"

namespace rpg {
namespace {

std::shared_ptr<const ByteArray> key() { return std::make_shared<const ByteArray>(ByteArray{0x5A, 0x13, 0x77, -64, 9}); }

ByteArray bodyOf(size_t size) {
    ByteArray body(size);
    for (size_t i = 0; i < size; ++i) body[i] = int8_t(i * 31 + size);
    return body;
}

// The decoder's source over bytes in memory, handing over at most `piece` bytes a read.
FrameCodec::Decoder::Source memorySource(const std::vector<uint8_t>& wire, size_t& offset,
                                         size_t piece = std::numeric_limits<size_t>::max()) {
    return [&wire, &offset, piece](uint8_t* into, size_t n) -> long {
        const size_t take = std::min({n, piece, wire.size() - offset});
        std::memcpy(into, wire.data() + offset, take);
        offset += take;
        return long(take);
    };
}

// Frames as a server sends them, enciphered with the position running on: a normal frame
// of each body size, and a large one (command 66, 3-byte length) longer than a normal frame
// can be. Before a key exchange the same frames travel plain.
std::vector<uint8_t> serverStream(const std::vector<size_t>& sizes, size_t largeSize, bool enciphered = true) {
    std::vector<uint8_t> plain;
    for (size_t size : sizes) {
        plain.push_back(uint8_t(20 + plain.size() % 7));
        plain.push_back(uint8_t(size >> 8));
        plain.push_back(uint8_t(size));
        const ByteArray body = bodyOf(size);
        plain.insert(plain.end(), body.begin(), body.end());
    }
    plain.push_back(66);
    for (int shift : {0, 8, 16}) plain.push_back(uint8_t((largeSize >> shift) ^ 0x80));
    const ByteArray large = bodyOf(largeSize);
    plain.insert(plain.end(), large.begin(), large.end());
    if (enciphered) {
        StreamCipher cipher;
        cipher.setKey(key());
        cipher.apply(plain.data(), plain.size());
    }
    return plain;
}

// However the source hands the bytes over (one at a time, in pieces that straddle the
// decoder's buffer, or all at once), every frame comes out whole and deciphered, or as it
// came when no key is set.
TEST(FrameCodecTest, FramesDecodeTheSameHoweverTheBytesArrive) {
    // Pooled sizes among them: a body made in storage a longer one had must be exactly its
    // own bytes.
    const std::vector<size_t> sizes = {0, 1, 255, 256, 257, 1000, 4097, 8192, 3000, 1024, 65535};
    const size_t largeSize = 70000;
    for (const bool keyed : {true, false}) {
        for (const size_t piece : {size_t(1), size_t(3), size_t(200), size_t(256), size_t(5000), size_t(1) << 20}) {
            SCOPED_TRACE(keyed ? "enciphered" : "plain");
            const std::vector<uint8_t> wire = serverStream(sizes, largeSize, keyed);
            size_t offset = 0;
            FrameCodec::Decoder decoder(memorySource(wire, offset, piece), 256);
            StreamCipher cipher;
            if (keyed) cipher.setKey(key());
            const auto isLarge = [](int8_t command) { return command == 66; };
            for (size_t size : sizes) {
                const MessagePtr m = decoder.next(&cipher, isLarge);
                ASSERT_TRUE(m) << "piece " << piece << ", body " << size;
                EXPECT_EQ(test::bodyOf(m), bodyOf(size)) << "piece " << piece << ", body " << size;
                EXPECT_EQ(decoder.lastLength(), int32_t(size));
            }
            int64_t largeLength = -1;
            const MessagePtr large = decoder.next(&cipher, isLarge, &largeLength);
            ASSERT_TRUE(large) << "piece " << piece;
            EXPECT_EQ(large->command, 66);
            EXPECT_EQ(largeLength, int64_t(largeSize));
            EXPECT_EQ(test::bodyOf(large), bodyOf(largeSize)) << "piece " << piece;
            EXPECT_FALSE(decoder.next(&cipher, isLarge)) << "the stream has ended";
        }
    }
}

TEST(FrameCodecTest, AFrameCutShortEndsTheStreamWithoutAMessage) {
    const std::vector<uint8_t> whole = serverStream({10}, 100000);
    // Cut inside the large frame's body, which claims more than ever arrives.
    const std::vector<uint8_t> wire(whole.begin(), whole.end() - 50000);
    size_t offset = 0;
    FrameCodec::Decoder decoder(memorySource(wire, offset));
    StreamCipher cipher;
    cipher.setKey(key());
    const auto isLarge = [](int8_t command) { return command == 66; };
    ASSERT_TRUE(decoder.next(&cipher, isLarge));
    EXPECT_FALSE(decoder.next(&cipher, isLarge));
}

// Bodies of a few kilobytes come from the body pool and go back to it when their message
// goes, from whichever thread that is and after their decoder is gone; the pool keeps a
// few blocks of each size class and frees the rest.
TEST(FrameCodecTest, BodiesGoBackToThePoolFromAnyThreadAndOutliveTheirDecoder) {
    BodyPool& pool = BodyPool::shared();
    // Whatever earlier decoders left in the 8 KB class is taken out of the way first.
    std::vector<MessageBody> drained;
    for (size_t i = 0; i < BodyPool::SLOTS; ++i) drained.push_back(pool.take(5000));
    const size_t before = pool.idle();
    constexpr size_t FRAMES = BodyPool::SLOTS + 3;
    const std::vector<size_t> sizes(FRAMES, 5000);
    const std::vector<uint8_t> wire = serverStream(sizes, 0);
    size_t offset = 0;
    auto decoder = std::make_unique<FrameCodec::Decoder>(memorySource(wire, offset));
    StreamCipher cipher;
    cipher.setKey(key());
    const auto isLarge = [](int8_t command) { return command == 66; };
    std::vector<MessagePtr> held;
    for (size_t i = 0; i < FRAMES; ++i) held.push_back(decoder->next(&cipher, isLarge));
    for (const MessagePtr& m : held) {
        ASSERT_TRUE(m);
        EXPECT_EQ(test::bodyOf(m), bodyOf(5000));
    }
    EXPECT_EQ(pool.idle(), before);
    // Two go back here and wait for reuse.
    held.pop_back();
    held.pop_back();
    EXPECT_EQ(pool.idle(), before + 2);
    const MessagePtr large = decoder->next(&cipher, isLarge);
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->getReader().body().empty());
    EXPECT_EQ(pool.idle(), before + 2) << "an empty body takes no storage";
    decoder.reset();
    std::thread([moved = std::move(held)]() mutable { moved.clear(); }).join();
    EXPECT_EQ(pool.idle(), before + BodyPool::SLOTS) << "the pool keeps a few of a size, no more";
    EXPECT_EQ(test::bodyOf(large), ByteArray());
}

// A key exchange may name a key of any length up to 127: every length reads its key on the
// same positions whether the run is long (laid out for aligned reads) or byte by byte.
TEST(FrameCodecTest, EveryKeyLengthDecodesAFrameAsItsBytewiseCipher) {
    for (size_t length = 1; length <= 130; ++length) {
        ByteArray bytes(length);
        for (size_t i = 0; i < length; ++i) bytes[i] = int8_t(i * 71 + length);
        const auto k = std::make_shared<const ByteArray>(bytes);
        std::vector<uint8_t> plain = {20, 0x12, 0x34};
        const ByteArray body = bodyOf(0x1234);
        plain.insert(plain.end(), body.begin(), body.end());
        std::vector<uint8_t> wire = plain;
        for (size_t i = 0; i < wire.size(); ++i) wire[i] ^= uint8_t(bytes[i % length]);
        size_t offset = 0;
        FrameCodec::Decoder decoder(memorySource(wire, offset));
        StreamCipher cipher;
        cipher.setKey(k);
        const MessagePtr m = decoder.next(&cipher, [](int8_t) { return false; });
        ASSERT_TRUE(m) << "key of " << length;
        EXPECT_EQ(test::bodyOf(m), body) << "key of " << length;
        EXPECT_EQ(size_t(cipher.index()), wire.size() % length);
    }
}

// A request nobody else holds is framed in its writer's own buffer and sent from there: its
// bytes are the bytewise cipher of head and body, as the frame made in a separate buffer
// is, for keys that are laid out for aligned reads and one that is not, with the position
// running on from frame to frame. A body too long for its length field leaves the message
// and the cipher as they were, and a run that long still enciphers in place bytewise.
TEST(FrameCodecTest, AFrameLaidInTheWritersBufferIsTheBytewiseCipherOfItsHeadAndBody) {
    constexpr size_t TOO_LONG = FrameCodec::MAX_NORMAL_LENGTH + 2;  // 64 KB + 1
    const std::vector<size_t> sizes = {0, 1, 31, 32, 33, 4096, FrameCodec::MAX_NORMAL_LENGTH, TOO_LONG, 5};
    for (const size_t keyLength : {size_t(1), size_t(2), size_t(8), size_t(61), size_t(255)}) {
        ByteArray keyBytes(keyLength);
        for (size_t i = 0; i < keyLength; ++i) keyBytes[i] = int8_t(i * 83 + keyLength);
        const auto k = std::make_shared<const ByteArray>(keyBytes);
        const auto reference = [&](std::vector<uint8_t> bytes, size_t start) {
            for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= uint8_t(keyBytes[(start + i) % keyLength]);
            return bytes;
        };
        StreamCipher inPlace, separate;
        inPlace.setKey(k);
        separate.setKey(k);
        size_t position = 0;
        for (const size_t size : sizes) {
            SCOPED_TRACE("key " + std::to_string(keyLength) + ", body " + std::to_string(size));
            const ByteArray body = bodyOf(size);
            Message message(-77);
            message.getWriter().write(body);
            if (size > FrameCodec::MAX_NORMAL_LENGTH) {
                EXPECT_TRUE(FrameCodec::encodeInPlace(message, &inPlace).empty());
                EXPECT_EQ(message.getData(), body);
                EXPECT_EQ(size_t(inPlace.index()), position % keyLength);
                std::vector<uint8_t> run(body.begin(), body.end());
                const std::vector<uint8_t> expected = reference(run, position);
                std::vector<uint8_t> copied(size);
                separate.applyCopy(run.data(), copied.data(), size);
                inPlace.apply(run.data(), size);
                EXPECT_EQ(run, expected);
                EXPECT_EQ(copied, expected);
                position += size;
                continue;
            }
            std::vector<uint8_t> plain = {uint8_t(0xB3), uint8_t(size >> 8), uint8_t(size)};
            plain.insert(plain.end(), body.begin(), body.end());
            const std::vector<uint8_t> expected = reference(plain, position);
            std::vector<uint8_t> made(FrameCodec::frameSize(message));
            FrameCodec::encodeInto(message, &separate, made.data());
            EXPECT_EQ(made, expected);
            const std::span<const uint8_t> frame = FrameCodec::encodeInPlace(message, &inPlace);
            ASSERT_EQ(frame.size(), expected.size());
            EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.end()), expected);
            position += expected.size();
            EXPECT_EQ(size_t(inPlace.index()), position % keyLength);
            EXPECT_EQ(separate.index(), inPlace.index());
        }
    }
    // Without a key the frame is laid out plain, and a message without a writer's buffer has
    // no room for one.
    Message plain(9);
    plain.getWriter().writeShort(0x1234);
    const std::span<const uint8_t> frame = FrameCodec::encodeInPlace(plain, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.end()), (std::vector<uint8_t>{9, 0, 2, 0x12, 0x34}));
    Message received(9, ByteArray{1, 2});
    EXPECT_TRUE(FrameCodec::encodeInPlace(received, nullptr).empty());
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/StreamCipher.h"

namespace rpg {
namespace {

// The cipher, byte by byte as the wire defines it: key[position], position wrapping.
std::vector<uint8_t> reference(const ByteArray& key, size_t start, const std::vector<uint8_t>& plain) {
    std::vector<uint8_t> out = plain;
    for (size_t i = 0; i < out.size(); ++i) out[i] ^= uint8_t(key[(start + i) % key.size()]);
    return out;
}

TEST(StreamCipherTest, RunsOfAnyLengthMatchTheBytewiseCipherAcrossWrapsAndCalls) {
    // Key lengths from 1 to the longest a key exchange can name, and a longer one that is not
    // laid out for aligned reads; runs shorter than a vector, around the 64-byte step and
    // longer; sources and destinations at every kind of offset from a vector boundary (a
    // frame's body starts 3 bytes into it).
    for (const size_t keyLength :
         {size_t(1), size_t(3), size_t(32), size_t(61), size_t(64), size_t(127), size_t(255)}) {
        ByteArray key(keyLength);
        for (size_t i = 0; i < keyLength; ++i) key[i] = int8_t(i * 37 + 11);
        StreamCipher cipher;
        cipher.setKey(std::make_shared<const ByteArray>(key));
        size_t position = 0;
        for (const size_t run : {0, 1, 15, 16, 31, 33, 63, 64, 65, 95, 127, 128, 129, 4095, 4097, 12345}) {
            for (const size_t toOffset : {0, 1, 3, 31}) {
                const size_t fromOffset = (toOffset * 5) % 32;
                std::vector<uint8_t> plain(fromOffset + run);
                for (size_t i = 0; i < plain.size(); ++i) plain[i] = uint8_t(i * 13 + run);
                const std::vector<uint8_t> runPlain(plain.begin() + long(fromOffset), plain.end());
                std::vector<uint8_t> copied(toOffset + run + 1, 0xEE);
                cipher.applyCopy(plain.data() + fromOffset, copied.data() + toOffset, run);
                SCOPED_TRACE("key " + std::to_string(keyLength) + ", run " + std::to_string(run) + ", offset " +
                             std::to_string(toOffset));
                EXPECT_EQ(std::vector<uint8_t>(copied.begin() + long(toOffset), copied.end() - 1),
                          reference(key, position, runPlain));
                EXPECT_TRUE(std::all_of(copied.begin(), copied.begin() + long(toOffset), [](uint8_t b) { return b == 0xEE; }))
                    << "wrote before the run";
                EXPECT_EQ(copied.back(), 0xEE) << "wrote past the run";
                position += run;
                EXPECT_EQ(size_t(cipher.index()), position % keyLength);
                // In place, and one byte at a time, go on from the same position.
                std::vector<uint8_t> inPlace = plain;
                cipher.apply(inPlace.data() + fromOffset, run);
                EXPECT_EQ(std::vector<uint8_t>(inPlace.begin() + long(fromOffset), inPlace.end()),
                          reference(key, position, runPlain));
                position += run;
                if (run > 0) {
                    EXPECT_EQ(cipher.step(plain[0]), uint8_t(plain[0] ^ uint8_t(key[position % keyLength])));
                    ++position;
                }
            }
        }
    }
}

TEST(StreamCipherTest, ANewKeyStartsAtItsFirstByte) {
    StreamCipher cipher;
    cipher.setKey(std::make_shared<const ByteArray>(ByteArray{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<uint8_t> bytes(6, 0);
    cipher.apply(bytes.data(), bytes.size());
    ASSERT_EQ(cipher.index(), 6);
    cipher.setKey(std::make_shared<const ByteArray>(ByteArray{0x10, 0x20}));
    EXPECT_EQ(cipher.index(), 0);
    EXPECT_EQ(cipher.step(0), 0x10);
    EXPECT_EQ(cipher.step(0), 0x20);
    EXPECT_EQ(cipher.step(0), 0x10);
    cipher.setKey(nullptr);
    EXPECT_FALSE(cipher.hasKey());
}

}  // namespace
}  // namespace rpg

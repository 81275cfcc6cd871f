#include <gtest/gtest.h>

#include <memory>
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
    // Key lengths from 1 to the longest a key exchange can name; runs shorter than a vector,
    // around one, and longer than the repeated stretch the cipher keeps.
    for (const size_t keyLength : {size_t(1), size_t(3), size_t(32), size_t(127)}) {
        ByteArray key(keyLength);
        for (size_t i = 0; i < keyLength; ++i) key[i] = int8_t(i * 37 + 11);
        StreamCipher cipher;
        cipher.setKey(std::make_shared<const ByteArray>(key));
        size_t position = 0;
        for (const size_t run : {size_t(0), size_t(1), size_t(31), size_t(33), size_t(4095), size_t(4097), size_t(12345)}) {
            std::vector<uint8_t> plain(run);
            for (size_t i = 0; i < run; ++i) plain[i] = uint8_t(i * 13 + run);
            std::vector<uint8_t> copied(run + 1, 0xEE);
            cipher.applyCopy(plain.data(), copied.data(), run);
            EXPECT_EQ(std::vector<uint8_t>(copied.begin(), copied.end() - 1), reference(key, position, plain))
                << "key " << keyLength << ", run " << run;
            EXPECT_EQ(copied.back(), 0xEE) << "wrote past the run";
            position += run;
            EXPECT_EQ(size_t(cipher.index()), position % keyLength);
            // In place, and one byte at a time, go on from the same position.
            std::vector<uint8_t> inPlace = plain;
            cipher.apply(inPlace.data(), run);
            EXPECT_EQ(inPlace, reference(key, position, plain)) << "key " << keyLength << ", run " << run;
            position += run;
            // Appended to what a body already holds, the bytes before it untouched.
            ByteArray body{7, 8};
            cipher.appendCopy(plain.data(), run, body);
            ASSERT_EQ(body.size(), run + 2);
            EXPECT_EQ(body[0], 7);
            EXPECT_EQ(body[1], 8);
            EXPECT_EQ(std::vector<uint8_t>(body.begin() + 2, body.end()), reference(key, position, plain))
                << "key " << keyLength << ", run " << run;
            position += run;
            if (run > 0) {
                EXPECT_EQ(cipher.step(plain[0]), uint8_t(plain[0] ^ uint8_t(key[position % keyLength])));
                ++position;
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

/*
 * Pins down the byte format of message bodies in both directions. A Message built from a command
 * alone offers a writer, and one built with a body offers a reader; numbers are big-endian, and
 * texts follow a two-byte count of their bytes. Nothing in a body marks a field's type, so reads
 * must repeat the order and widths of the writes, and two static flags of AssistController change
 * some of those widths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "assist/AssistController.h"
#include "net/Log.h"
#include "net/Message.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class MessageCodecTest : public test::RpgTest {};

// Lets the tables below spell bytes as 0 to 255 although ByteArray holds signed ones: 0xFE passes
// through uint8_t and is stored as -2.
ByteArray bytes(std::initializer_list<int> values) {
    ByteArray out;
    for (int v : values) out.push_back(int8_t(uint8_t(v)));
    return out;
}

// A command is one signed byte, so 201, which is 0xC9, becomes -55. Both constructors must cut
// alike.
TEST_F(MessageCodecTest, CommandKeepsTheLow8Bits) {
    struct Case { int32_t given; int8_t kept; };
    for (const Case c : {Case{201, -55}, Case{-27, -27}, Case{0x1FF, -1}, Case{128, -128}, Case{66, 66}}) {
        EXPECT_EQ(Message(c.given).command, c.kept) << c.given;
        EXPECT_EQ(Message(c.given, ByteArray{}).command, c.kept) << c.given;
    }
}

// Values wider than their field lose the high bits silently, as 0x12345 written as a short leaves
// 23 45. writeChar takes two bytes but fills just the low one, so 0x4E2D goes out as 00 2D.
TEST_F(MessageCodecTest, WritesAreBigEndianAndExact) {
    struct Case {
        const char* name;
        std::function<void(MessageWriter&)> write;
        ByteArray expected;
    };
    const std::vector<Case> cases = {
        {"byte of an int keeps low 8 bits", [](MessageWriter& w) { w.writeByte(0x1FE); }, bytes({0xFE})},
        {"negative byte", [](MessageWriter& w) { w.writeByte(-1); }, bytes({0xFF})},
        {"booleans", [](MessageWriter& w) { w.writeBoolean(true); w.writeBoolean(false); }, bytes({1, 0})},
        {"short", [](MessageWriter& w) { w.writeShort(0x12345); }, bytes({0x23, 0x45})},
        {"negative short", [](MessageWriter& w) { w.writeShort(-2); }, bytes({0xFF, 0xFE})},
        {"char below 256", [](MessageWriter& w) { w.writeChar('A'); }, bytes({0x00, 0x41})},
        {"char above 255 keeps low 8 bits", [](MessageWriter& w) { w.writeChar(0x4E2D); }, bytes({0x00, 0x2D})},
        {"int", [](MessageWriter& w) { w.writeInt(0x01020304); }, bytes({1, 2, 3, 4})},
        {"negative int", [](MessageWriter& w) { w.writeInt(-2); }, bytes({0xFF, 0xFF, 0xFF, 0xFE})},
        {"empty text", [](MessageWriter& w) { w.writeUTF(""); }, bytes({0, 0})},
        {"text counts bytes, not characters", [](MessageWriter& w) { w.writeUTF("h\xC3\xA9"); },
         bytes({0, 3, 'h', 0xC3, 0xA9})},
        {"raw bytes", [](MessageWriter& w) { w.write(bytes({9, 8, 7})); }, bytes({9, 8, 7})},
        {"slice of bytes", [](MessageWriter& w) { ByteArray b = bytes({9, 8, 7, 6}); w.write(&b, 1, 2); },
         bytes({8, 7})},
        {"absent array writes nothing", [](MessageWriter& w) { w.write(nullptr, 0, 5); w.writeByte(1); },
         bytes({1})},
    };
    for (const Case& c : cases) {
        Message message(1);
        c.write(message.getWriter());
        auto data = message.getData();
        ASSERT_TRUE(data) << c.name;
        EXPECT_EQ(*data, c.expected) << c.name;
    }
}

TEST_F(MessageCodecTest, NothingWrittenMeansNoData) {
    Message message(-27);
    EXPECT_FALSE(message.getData());
    // getData reports what was written, so a message built with a body has nothing to give either.
    EXPECT_FALSE(Message(5, bytes({1})).getData());
}

TEST_F(MessageCodecTest, SliceOutsideTheArrayIsAFault) {
    Message message(1);
    ByteArray b = bytes({1, 2});
    // Offset 1 plus length 2 passes the end of a two-byte array. The fault must come before a byte
    // is stored, which is why the message still has no data.
    EXPECT_THROW(message.getWriter().write(&b, 1, 2), Fault);
    EXPECT_FALSE(message.getData());
}

// Storage starts at 2048 bytes and grows when a write does not fit, by the bytes needed plus 1024:
// 2048 + 1 + 1024 = 3073, then 3073 + 1 + 1024 = 4098. Filling it exactly does not grow it.
TEST_F(MessageCodecTest, GrowthKeepsEveryByte) {
    MessageWriter writer;
    EXPECT_EQ(writer.capacity(), 2048);
    for (int i = 0; i < 2048; ++i) writer.writeByte(i);
    EXPECT_EQ(writer.capacity(), 2048);
    writer.writeByte(2048);
    EXPECT_EQ(writer.capacity(), 3073);
    for (int i = 2049; i < 3073; ++i) writer.writeByte(i);
    EXPECT_EQ(writer.capacity(), 3073);
    writer.writeByte(3073);
    EXPECT_EQ(writer.capacity(), 4098);
    auto data = writer.toByteArray();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 3074u);
    for (int i = 0; i < 3074; ++i) ASSERT_EQ((*data)[size_t(i)], int8_t(uint8_t(i))) << i;
}

// Writes of every width, each landing across the end of the storage a writer has so far,
// keep every byte in order, and the capacity follows its own rule all along.
TEST_F(MessageCodecTest, WritesAcrossTheStorageAsItGrowsKeepEveryByte) {
    MessageWriter writer;
    std::vector<int8_t> expected;
    // Builds the expected bytes apart from the writer, keeping the low 8 bits of each int, so a
    // wrong split in the writer cannot hide in the expectation.
    const auto put = [&](std::initializer_list<int> bytes) {
        for (int b : bytes) expected.push_back(int8_t(uint8_t(b)));
    };
    for (int round = 0; expected.size() < 2200; ++round) {
        writer.writeByte(round);
        put({round});
        writer.writeShort(0x1234 + round);
        put({(0x1234 + round) >> 8, 0x1234 + round});
        writer.writeInt(0x0A0B0C00 + round);
        put({0x0A, 0x0B, 0x0C, round});
        // Texts of 0 to 54 bytes and slices of 1 to 53 change the size of a round, so fields do
        // not keep one fixed alignment to the storage limit.
        const std::string text(size_t(round % 7) * 9, char('a' + round % 26));
        writer.writeUTF(text);
        put({int(text.size()) >> 8, int(text.size())});
        for (char c : text) put({c});
        const ByteArray slice(size_t(round % 5) * 13 + 1, int8_t(round));
        writer.write(slice);
        expected.insert(expected.end(), slice.begin(), slice.end());
        ASSERT_EQ(writer.position(), int32_t(expected.size()));
        if (expected.size() <= 2048) {
            EXPECT_EQ(writer.capacity(), 2048);
        }
    }
    EXPECT_GT(writer.capacity(), 2048);
    const auto written = writer.written();
    EXPECT_EQ(std::vector<int8_t>(written.begin(), written.end()), expected);
    EXPECT_EQ(writer.toByteArray(), expected);
}

// The spare byte is not credited: only 3 bytes are lacking, yet the capacity grows by 4 + 1024, to
// 3076 and not 3075.
TEST_F(MessageCodecTest, AWideWriteGrowsByItsOwnSize) {
    MessageWriter writer;
    writer.write(ByteArray(2047, 1));
    writer.writeInt(7);  // needs 4 with 1 left: 4 + 2048 + 1024
    EXPECT_EQ(writer.capacity(), 3076);
    EXPECT_EQ(writer.position(), 2051);
}

// The count field holds at most 65535. A longer text must be refused as a whole, count included,
// so the position stays at 1 and failure() holds a message. The longest allowed text takes 65535 +
// 2 = 65537 bytes.
TEST_F(MessageCodecTest, ATextTooLongForItsCountIsRefusedAndLogged) {
    Log::Capture log;
    Message message(44);
    message.getWriter().writeByte(1);
    message.getWriter().writeUTF(std::string(65536, 'x'));
    EXPECT_FALSE(message.getWriter().failure().empty());
    EXPECT_EQ(message.getWriter().position(), 1);
    EXPECT_EQ(log.count("too long"), 1u);
    Message fits(44);
    fits.getWriter().writeUTF(std::string(65535, 'x'));
    EXPECT_TRUE(fits.getWriter().failure().empty());
    EXPECT_EQ(fits.getWriter().position(), 65537);
}

// Results are widened to int64_t so that signed and unsigned reads can be told apart: 0xFE is -2
// or 254. A boolean is true only for a byte that is positive as a signed number, so 0x7F is true
// but 0x80 and 0xFF are false.
TEST_F(MessageCodecTest, ReadsAreBigEndian) {
    struct Case {
        const char* name;
        ByteArray body;
        std::function<int64_t(MessageReader&)> read;
        int64_t expected;
        int32_t positionAfter;
    };
    const std::vector<Case> cases = {
        {"byte", bytes({0xFE}), [](MessageReader& r) { return r.readByte(); }, -2, 1},
        {"unsigned byte", bytes({0xFE}), [](MessageReader& r) { return r.readUnsignedByte(); }, 254, 1},
        {"boolean 0x00", bytes({0x00}), [](MessageReader& r) { return r.readBoolean(); }, 0, 1},
        {"boolean 0x01", bytes({0x01}), [](MessageReader& r) { return r.readBoolean(); }, 1, 1},
        {"boolean 0x7F", bytes({0x7F}), [](MessageReader& r) { return r.readBoolean(); }, 1, 1},
        {"boolean 0x80", bytes({0x80}), [](MessageReader& r) { return r.readBoolean(); }, 0, 1},
        {"boolean 0xFF", bytes({0xFF}), [](MessageReader& r) { return r.readBoolean(); }, 0, 1},
        {"short", bytes({0xFF, 0xFE}), [](MessageReader& r) { return r.readShort(); }, -2, 2},
        {"unsigned short", bytes({0xFF, 0xFE}), [](MessageReader& r) { return r.readUnsignedShort(); }, 65534, 2},
        {"int", bytes({0x80, 0, 0, 1}), [](MessageReader& r) { return r.readInt(); }, int64_t(INT32_MIN) + 1, 4},
        {"long", bytes({0, 0, 0, 1, 0, 0, 0, 2}), [](MessageReader& r) { return r.readLong(); },
         (int64_t(1) << 32) + 2, 8},
        {"negative long", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](MessageReader& r) { return r.readLong(); }, -1, 8},
    };
    for (const Case& c : cases) {
        MessageReader reader(c.body);
        EXPECT_EQ(c.read(reader), c.expected) << c.name;
        EXPECT_EQ(reader.position(), c.positionAfter) << c.name;
        EXPECT_EQ(reader.available(), int32_t(c.body.size()) - c.positionAfter) << c.name;
    }
}

// A set flag means a four-byte int; a clear one selects the field's other width of 1, 2 or 8
// bytes. The body is 7 and 9 as two ints, so the eight-byte read gives 7 * 2^32 + 9. Consuming a
// wrong width would shift the fields that follow.
TEST_F(MessageCodecTest, WidthFlagsChooseTheFieldSize) {
    struct Case {
        const char* name;
        bool intLong;
        bool intSmall;
        std::function<int64_t(Message&)> read;
        int64_t expected;
        int32_t consumed;
    };
    const ByteArray body = bytes({0, 0, 0, 7, 0, 0, 0, 9});
    const std::vector<Case> cases = {
        {"ubyte or int, small set", true, true, [](Message& m) { return m.readUByteOrInt(); }, 7, 4},
        {"ubyte or int, small clear", true, false, [](Message& m) { return m.readUByteOrInt(); }, 0, 1},
        {"ushort or int, small set", true, true, [](Message& m) { return m.readUShortOrInt(); }, 7, 4},
        {"ushort or int, small clear", true, false, [](Message& m) { return m.readUShortOrInt(); }, 0, 2},
        {"long or int, long set", true, true, [](Message& m) { return m.readLongOrInt(); }, 7, 4},
        {"long or int, long clear", false, true, [](Message& m) { return m.readLongOrInt(); },
         (int64_t(7) << 32) + 9, 8},
    };
    for (const Case& c : cases) {
        // The flags are static, so a case sets both instead of inheriting the pair of the case
        // before.
        AssistController::intLongFields = c.intLong;
        AssistController::intSmallFields = c.intSmall;
        Message message(1, body);
        EXPECT_EQ(c.read(message), c.expected) << c.name;
        EXPECT_EQ(message.getReader().position(), c.consumed) << c.name;
    }
}

TEST_F(MessageCodecTest, WidthFlagsAreSetFromStart) {
    EXPECT_TRUE(AssistController::intLongFields);
    EXPECT_TRUE(AssistController::intSmallFields);
    Message message(1, bytes({0, 0, 1, 0}));
    // 256 proves the four-byte form: a one-byte read would return 0 and leave three bytes.
    EXPECT_EQ(message.readUByteOrInt(), 256);
    EXPECT_EQ(message.getReader().available(), 0);
}

// The reader takes C0 80 for NUL and a surrogate pair as two three-byte sequences, but also plain
// four-byte UTF-8: the pair D83D DE00 and F0 9F 98 80 give the same character. Malformed pieces
// turn into U+FFFD, which is EF BF BD, instead of a fault.
TEST_F(MessageCodecTest, TextsDecode) {
    struct Case {
        const char* name;
        ByteArray body;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"empty", bytes({0, 0}), ""},
        {"ascii", bytes({0, 2, 'o', 'k'}), "ok"},
        {"two-byte", bytes({0, 2, 0xC3, 0xA9}), "\xC3\xA9"},
        {"C0 80 is a NUL", bytes({0, 3, 'a', 0xC0, 0x80}), std::string("a\0", 2)},
        {"surrogate pair in 3-byte form", bytes({0, 6, 0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}), "\xF0\x9F\x98\x80"},
        {"four-byte form", bytes({0, 4, 0xF0, 0x9F, 0x98, 0x80}), "\xF0\x9F\x98\x80"},
        {"lone surrogate", bytes({0, 3, 0xED, 0xA0, 0xBD}), "\xEF\xBF\xBD"},
        {"stray continuation", bytes({0, 2, 0x80, 'x'}), "\xEF\xBF\xBDx"},
        {"cut sequence", bytes({0, 2, 'x', 0xE4}), "x\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        MessageReader reader(c.body);
        EXPECT_EQ(reader.readUTF(), c.expected) << c.name;
        // Replaced bytes count as consumed, so a following field would still start in the right
        // place.
        EXPECT_EQ(reader.available(), 0) << c.name;
    }
}

// The kind of fault depends on the read. Single bytes and readFully report EndOfBody; wider
// numbers move the position ahead of the byte they fetch and report IndexOutOfRange, so an int
// with two bytes left fails at position 3. A text count of FF FF is taken as negative and fails
// right after the count, while a count that is too long first uses up the bytes that are there.
TEST_F(MessageCodecTest, ReadingPastTheEndFailsAsDescribed) {
    struct Case {
        const char* name;
        ByteArray body;
        std::function<void(MessageReader&)> read;
        FaultKind kind;
        int32_t positionAfter;
    };
    const std::vector<Case> cases = {
        {"byte at the end", bytes({}), [](MessageReader& r) { r.readByte(); }, FaultKind::EndOfBody, 0},
        {"boolean at the end", bytes({}), [](MessageReader& r) { r.readBoolean(); }, FaultKind::EndOfBody, 0},
        {"short with one byte left", bytes({1}), [](MessageReader& r) { r.readShort(); },
         FaultKind::IndexOutOfRange, 2},
        {"int with two bytes left", bytes({1, 2}), [](MessageReader& r) { r.readInt(); },
         FaultKind::IndexOutOfRange, 3},
        {"long with none left", bytes({}), [](MessageReader& r) { r.readLong(); }, FaultKind::IndexOutOfRange, 1},
        {"negative text length", bytes({0xFF, 0xFF}), [](MessageReader& r) { r.readUTF(); },
         FaultKind::IndexOutOfRange, 2},
        {"text longer than the body", bytes({0, 5, 'a'}), [](MessageReader& r) { r.readUTF(); },
         FaultKind::EndOfBody, 3},
        {"readFully past the end", bytes({1}), [](MessageReader& r) { ByteArray a(2); r.readFully(a); },
         FaultKind::EndOfBody, 1},
    };
    for (const Case& c : cases) {
        MessageReader reader(c.body);
        try {
            c.read(reader);
            // Reached only when the read returned normally. The try block is written out because
            // the kind of the fault is compared too.
            ADD_FAILURE() << c.name << ": no fault";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.name;
        }
        EXPECT_EQ(reader.position(), c.positionAfter) << c.name;
    }
}

TEST_F(MessageCodecTest, BulkReadsMarkAndReset) {
    MessageReader reader(bytes({1, 2, 3, 4, 5}));
    reader.mark(0);
    ByteArray two(2);
    EXPECT_EQ(reader.readFully(two), 2);
    EXPECT_EQ(two, bytes({1, 2}));
    EXPECT_EQ(reader.readFully(nullptr), 0);
    ByteArray four(4, 0);
    reader.readFullyIfAvailable(four);  // three left: nothing read
    EXPECT_EQ(reader.position(), 2);
    EXPECT_EQ(four, ByteArray(4, 0));
    ByteArray into(4, 0);
    // Offset 1 and length 2 apply to the target array, so the bytes 3 and 4 land in its middle and
    // the ends stay 0.
    reader.read(&into, 1, 2);
    EXPECT_EQ(into, bytes({0, 3, 4, 0}));
    // A null target does not skip input: the position stays where it was.
    reader.read(nullptr, 0, 3);
    EXPECT_EQ(reader.position(), 4);
    reader.reset();
    EXPECT_EQ(reader.position(), 0);
    EXPECT_EQ(reader.readByte(), 1);
    // Closing gives up the four unread bytes, so nothing is available and a read faults.
    reader.close();
    EXPECT_EQ(reader.available(), 0);
    EXPECT_THROW(reader.readByte(), Fault);
}

TEST_F(MessageCodecTest, ReaderAndWriterBelongToTheirKindOfMessage) {
    Message sent(1);
    // An empty body still makes this a received message: the constructor decides, not the length.
    Message received(1, bytes({}));
    EXPECT_THROW(sent.getReader(), Fault);
    EXPECT_THROW(received.getWriter(), Fault);
}

// Negative numbers and a two-byte character would expose a lost sign or a text count taken in
// characters.
TEST_F(MessageCodecTest, WhatIsWrittenReadsBack) {
    Message out(3);
    MessageWriter& w = out.getWriter();
    w.writeByte(-7);
    w.writeShort(-300);
    w.writeInt(123456789);
    w.writeUTF("n\xC3\xA4me");
    w.writeBoolean(true);
    Message in(3, *out.getData());
    MessageReader& r = in.getReader();
    EXPECT_EQ(r.readByte(), -7);
    EXPECT_EQ(r.readShort(), -300);
    EXPECT_EQ(r.readInt(), 123456789);
    EXPECT_EQ(r.readUTF(), "n\xC3\xA4me");
    EXPECT_TRUE(r.readBoolean());
    EXPECT_EQ(r.available(), 0);
}

}  // namespace
}  // namespace rpg

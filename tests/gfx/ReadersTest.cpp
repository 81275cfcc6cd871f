// The readers and the splitter the drawing layer loads its resources through.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "store/DataReader.h"
#include "core/Fault.h"
#include "core/GameMath.h"
#include "app/ResourceLoader.h"

namespace rpg {
namespace {

class ReadersTest : public test::GfxTest {};

// The bytes are consumed in order: 0xFF as a signed byte is -1, 01 02 is 0x0102, 0xC8 through
// read() is unsigned 200, and 0, 2 is the length in front of "hi". After close even available()
// faults, with kind NullAccess.
TEST_F(ReadersTest, DataReaderReadsBigEndianAndFaultsPastTheEndOrAfterClose) {
    DataReader reader(ByteArray{int8_t(0xFF), 0x01, 0x02, int8_t(0xC8), 0, 2, 'h', 'i'});
    EXPECT_EQ(reader.readByte(), -1);
    EXPECT_EQ(reader.readShort(), 0x0102);
    EXPECT_EQ(reader.read(), 200);
    EXPECT_EQ(reader.readUTF(), "hi");
    EXPECT_EQ(reader.available(), 0);
    EXPECT_THROW(reader.readByte(), Fault);
    reader.close();
    try {
        reader.available();
        FAIL() << "a closed reader read";
    } catch (const Fault& f) {
        EXPECT_EQ(f.kind(), FaultKind::NullAccess);
    }
}

// The loader adds the "res/" prefix itself, so callers pass the path without it. A missing file or
// a path that climbs out yields an empty pointer, not a fault.
TEST_F(ReadersTest, PackagedResourcesOpenUnderTheResourcePrefixOnly) {
    writeAsset("res/data/table.dat", {0, 7});
    auto reader = ResourceLoader::open("data/table.dat");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readShort(), 7);
    EXPECT_FALSE(ResourceLoader::open("data/none.dat"));
    EXPECT_FALSE(DataReader::open("../outside"));
}

TEST_F(ReadersTest, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(GameMath::split("res/zoom2/bg/sky", "/"), (V{"res", "zoom2", "bg", "sky"}));
    // A trailing separator produces a final empty piece, so the result has one piece more than
    // there are separators.
    EXPECT_EQ(GameMath::split("a//b/", "/"), (V{"a", "", "b", ""}));
    EXPECT_EQ(GameMath::split("plain", "/"), (V{"plain"}));
    EXPECT_EQ(GameMath::split("a--b", "--"), (V{"a", "b"}));
    // An empty separator would match everywhere forever; the text stays one piece.
    EXPECT_EQ(GameMath::split("abc", ""), (V{"abc"}));
}

}  // namespace
}  // namespace rpg

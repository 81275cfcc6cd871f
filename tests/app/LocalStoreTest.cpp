#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/LocalStore.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class LocalStoreTest : public test::RpgTest {};

TEST_F(LocalStoreTest, OneByteIntegersKeepTheirLowEightBitsSigned) {
    const std::pair<int, int> cases[] = {{300, 44}, {200, -56}, {127, 127}, {-128, -128}, {0, 0}, {-1, -1}};
    for (auto [written, read] : cases) {
        LocalStore::writeInt("k", written);
        EXPECT_EQ(LocalStore::readInt("k"), read) << written;
    }
    EXPECT_EQ(LocalStore::readInt("missing"), -1);
}

TEST_F(LocalStoreTest, AnEmptyTextIsATwoByteFileThatReadsBackEmpty) {
    LocalStore::writeString("t", "");
    auto bytes = LocalStore::readBytes("t");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (ByteArray{0, 0}));
    EXPECT_EQ(LocalStore::readString("t"), std::optional<std::string>(""));
    EXPECT_EQ(LocalStore::readString("nothing"), std::nullopt);
}

TEST_F(LocalStoreTest, KeysNeverLeaveTheStoreFolderAndStayApart) {
    const std::vector<std::string> keys = {"../escape", "a/b", "a%2Fb", ".hidden", "", "x y", "ok_key-1.v2", "%"};
    std::set<std::string> names;
    for (const auto& key : keys) {
        const std::string name = LocalStore::fileNameOf(key);
        EXPECT_EQ(name.find('/'), std::string::npos) << key;
        EXPECT_NE(name.front(), '.') << key;
        names.insert(name);
        LocalStore::writeString(key, "v:" + key);
    }
    EXPECT_EQ(names.size(), keys.size());
    for (const auto& key : keys) EXPECT_EQ(LocalStore::readString(key), "v:" + key) << key;
    EXPECT_EQ(LocalStore::fileNameOf("ok_key-1.v2"), "ok_key-1.v2");
    // Nothing was written outside the store folder.
    EXPECT_FALSE(std::filesystem::exists(LocalStore::getDataPath().parent_path() / "escape"));
}

TEST_F(LocalStoreTest, DeleteAllEmptiesTheStoreAndMissingKeysAreQuiet) {
    LocalStore::deleteKey("never");
    LocalStore::writeInt("a", 1);
    LocalStore::writeInt("b", 2);
    LocalStore::deleteAll();
    EXPECT_EQ(LocalStore::readInt("a"), -1);
    EXPECT_EQ(LocalStore::readInt("b"), -1);
    LocalStore::deleteAll();
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/Files.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class FilesTest : public test::RpgTest {};

TEST_F(FilesTest, ResourceNamesThatCouldLeaveTheAssetsFolderAreRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"images/logo.png", true}, {"fonts/a_b-c.1.bin", true}, {"x", true},
        {"../secret", false},      {"images/../../x", false},   {"/etc/passwd", false},
        {"images//x", false},      {"images/", false},          {"", false},
        {"a\\b", false},           {"a b", false},              {"./x", false},
    };
    for (auto [name, safe] : cases) EXPECT_EQ(platform::Files::isSafeResourceName(name), safe) << name;
    EXPECT_FALSE(platform::Files::resource("../CMakeLists.txt"));
}

TEST_F(FilesTest, AnAtomicWriteReplacesTheFileAndIsPrivate) {
    const auto path = dataDir() / "value";
    ASSERT_TRUE(platform::Files::writeFileAtomic(path, {1, 2, 3}));
    ASSERT_TRUE(platform::Files::writeFileAtomic(path, {4}));
    EXPECT_EQ(platform::Files::readFile(path), (platform::Bytes{4}));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / ".value.tmp"));
}

TEST_F(FilesTest, TheDataFolderIsTheOneGivenAndPreferencesLiveUnderIt) {
    EXPECT_EQ(platform::Files::dataDir(), dataDir() / "data");
    EXPECT_EQ(platform::Files::configDir(), dataDir() / "data" / "config");
    EXPECT_TRUE(std::filesystem::is_directory(platform::Files::configDir()));
}

}  // namespace
}  // namespace rpg

/*
 * Checks the platform layer's file handling against real files in the fixture's folder: which
 * resource names are accepted, how an atomic write leaves the disk, where data and preferences
 * live, and what is logged when a write fails. The last test swaps the process-wide log sink for
 * one that collects warnings and takes it out again itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/PlatformLog.h"
#include "platform/Preferences.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class FilesTest : public test::RpgTest {};

TEST_F(FilesTest, ResourceNamesThatCouldLeaveTheAssetsFolderAreRefused) {
    // Dots inside a name pass, as in "a_b-c.1.bin", while "." or ".." as a whole path segment does
    // not.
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
    // The second content is shorter, so bytes left from {1, 2, 3} would show in the read below.
    ASSERT_TRUE(platform::Files::writeFileAtomic(path, {4}));
    EXPECT_EQ(platform::Files::readFile(path), (platform::Bytes{4}));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits: 0100600 becomes 0600, read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / ".value.tmp"));
}

TEST_F(FilesTest, TheDataFolderIsTheOneGivenAndPreferencesLiveUnderIt) {
    // The fixture's dataDir() is the parent folder; the client's own is "data" inside it.
    EXPECT_EQ(platform::Files::dataDir(), dataDir() / "data");
    EXPECT_EQ(platform::Files::configDir(), dataDir() / "data" / "config");
    EXPECT_TRUE(std::filesystem::is_directory(platform::Files::configDir()));
}

TEST_F(FilesTest, AFailedWriteOfTheDeviceIdOrThePreferencesIsLoggedByTheFilesNameNotItsValue) {
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Warning) warnings.push_back(text);
    });
    // A folder where each file should be: the writes cannot replace it.
    std::filesystem::create_directories(platform::Files::dataDir() / "device-id");
    std::filesystem::create_directories(platform::Files::configDir() / "preferences.json");
    // The id is asked for before the preference is set, which fixes the order of the two warnings.
    const std::string id = platform::Device::deviceId();
    platform::Preferences::setInt("a-setting", 424242);
    // The sink refers to the local vector, so it goes before an ASSERT can leave the test.
    platform::setLogSink(nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find((platform::Files::dataDir() / "device-id").string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find((platform::Files::configDir() / "preferences.json").string()), std::string::npos)
        << warnings[1];
    for (const std::string& w : warnings) {
        // An empty id would be found at position 0, so this also needs deviceId() to return one
        // despite the failed write.
        EXPECT_EQ(w.find(id), std::string::npos) << w;
        EXPECT_EQ(w.find("424242"), std::string::npos) << w;
    }
}

}  // namespace
}  // namespace rpg

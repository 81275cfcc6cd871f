#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "store/LocalStore.h"
#include "store/SecretStore.h"
#include "store/SystemUtil.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

class SecretStoreTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        UiText::loadTextSetA();
    }
};

std::string asText(const ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(SecretStoreTest, AValueIsSealedWithAFreshNonceAndReadsBack) {
    SecretStore::writeText("loginPassword", "hunter2-hunter2");
    const auto first = LocalStore::readBytes("loginPassword");
    ASSERT_TRUE(first);
    EXPECT_TRUE(SecretStore::isSealed(*first));
    EXPECT_EQ(asText(*first).find("hunter2"), std::string::npos);
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("hunter2-hunter2"));
    SecretStore::writeText("loginPassword", "hunter2-hunter2");
    EXPECT_NE(LocalStore::readBytes("loginPassword"), first) << "a new nonce for every write";
    // The key outlives the process: a fresh start opens what the last one sealed.
    SecretStore::resetStatics();
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("hunter2-hunter2"));
}

TEST_F(SecretStoreTest, AnOlderPlainValueIsReadAndSealedOnTheNextWrite) {
    LocalStore::writeString("loginPassword", "old-plain");
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("old-plain"));
    SecretStore::writeText("loginPassword", *SecretStore::readText("loginPassword"));
    const auto bytes = LocalStore::readBytes("loginPassword");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(SecretStore::isSealed(*bytes));
    EXPECT_EQ(asText(*bytes).find("old-plain"), std::string::npos);
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("old-plain"));
}

TEST_F(SecretStoreTest, ValuesThatCannotBeOpenedReadAsNoneWithoutTheirBytesInTheLog) {
    SecretStore::writeText("guestKey1", "g-secret");
    ByteArray sealed = *LocalStore::readBytes("guestKey1");
    Log::Capture capture;
    // Another key file: the old value opens no more.
    std::filesystem::remove(platform::Files::dataDir() / SecretStore::KEY_FILE_NAME);
    SecretStore::resetStatics();
    EXPECT_EQ(SecretStore::readText("guestKey1"), std::nullopt);
    // Damaged and cut-off boxes.
    SecretStore::writeText("guestKey1", "g-secret");
    ByteArray damaged = *LocalStore::readBytes("guestKey1");
    damaged.back() = int8_t(damaged.back() ^ 1);
    LocalStore::writeBytes("guestKey1", damaged);
    EXPECT_EQ(SecretStore::readText("guestKey1"), std::nullopt);
    LocalStore::writeBytes("guestKey1", ByteArray(sealed.begin(), sealed.begin() + 5));
    EXPECT_EQ(SecretStore::readText("guestKey1"), std::nullopt);
    EXPECT_FALSE(capture.contains("g-secret"));
}

TEST_F(SecretStoreTest, AnEmptyValueHoldsNoSecretAndADamagedKeyFileIsReplaced) {
    SecretStore::writeText("loginPassword", "");
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText(""));
    EXPECT_EQ(LocalStore::readString("loginPassword"), OptText(""));
    platform::Files::writeFileAtomic(platform::Files::dataDir() / SecretStore::KEY_FILE_NAME, {1, 2, 3});
    SecretStore::resetStatics();
    SecretStore::writeText("loginPassword", "pw");
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("pw"));
    EXPECT_EQ(std::filesystem::file_size(platform::Files::dataDir() / SecretStore::KEY_FILE_NAME), 32u);
}

// A damaged key (the wrong length) is moved aside, never deleted, before a new one is made,
// and the player is told.
TEST_F(SecretStoreTest, ADamagedKeyIsKeptAsideAndThePlayerTold) {
    const auto keyFile = platform::Files::dataDir() / SecretStore::KEY_FILE_NAME;
    ASSERT_TRUE(platform::Files::writeFileAtomic(keyFile, {1, 2, 3}));
    Log::Capture log;
    SecretStore::writeText("loginPassword", "pw");
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("pw"));
    EXPECT_EQ(platform::Files::readFile(keyFile.string() + SecretStore::DAMAGED_SEPARATOR + "1"),
              platform::Bytes({1, 2, 3}));
    EXPECT_EQ(SecretStore::takeNotice(), UiText::secretKeyReplacedText);
    EXPECT_TRUE(SecretStore::takeNotice().empty()) << "told once";
    EXPECT_TRUE(log.contains("was damaged; kept aside"));
}

// A key that is there but cannot be read (its mode, its owner, a read error; here a folder
// in its place, which root cannot read either) was replaced by a new one, and every sealed
// value was lost. It is left alone: nothing is opened or sealed until the next start.
TEST_F(SecretStoreTest, AKeyThatCannotBeReadIsNeverReplaced) {
    SecretStore::writeText("loginPassword", "hunter2-hunter2");
    const auto sealed = LocalStore::readBytes("loginPassword");
    const auto keyFile = platform::Files::dataDir() / SecretStore::KEY_FILE_NAME;
    const auto keyBytes = platform::Files::readFile(keyFile);
    ASSERT_TRUE(keyBytes);
    const auto keptKey = platform::Files::dataDir() / "key-while-unreadable";
    std::filesystem::rename(keyFile, keptKey);
    std::filesystem::create_directory(keyFile);
    SecretStore::resetStatics();
    const bool testMode = std::exchange(SystemUtil::testMode, false);
    Log::Capture log;
    EXPECT_EQ(SecretStore::readText("loginPassword"), std::nullopt);
    SecretStore::writeText("loginPassword", "new-password");
    SystemUtil::testMode = testMode;
    EXPECT_TRUE(std::filesystem::is_directory(keyFile)) << "not replaced";
    EXPECT_EQ(LocalStore::readBytes("loginPassword"), sealed) << "nothing sealed over the old value";
    EXPECT_TRUE(SecretStore::seal("x").empty());
    EXPECT_EQ(SecretStore::takeNotice(), UiText::secretKeyUnreadableText);
    EXPECT_TRUE(SecretStore::takeNotice().empty()) << "told once";
    EXPECT_EQ(log.count("cannot be read"), 1u) << "logged once, in any log mode";
    // Mended before the next start: the old password opens again.
    std::filesystem::remove(keyFile);
    std::filesystem::rename(keptKey, keyFile);
    SecretStore::resetStatics();
    EXPECT_EQ(SecretStore::readText("loginPassword"), OptText("hunter2-hunter2"));
}

}  // namespace
}  // namespace rpg

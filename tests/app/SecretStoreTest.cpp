#include <gtest/gtest.h>

#include <filesystem>

#include "app/LocalStore.h"
#include "app/SecretStore.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using SecretStoreTest = test::RpgTest;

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

}  // namespace
}  // namespace rpg

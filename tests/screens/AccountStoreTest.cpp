/*
 * Drives the saved-account list through its store and checks it from both ends: accounts go in
 * through AccountStore::save or as raw text and bytes through LocalStore, and come out as loaded
 * accounts, as stored JSON or as the bytes on disk. Passwords must stay out of the file and the
 * log, and a list that cannot be read must survive until a copy of it exists. The key and the
 * unreadable-list notice live in static state, so tests that stand for a later start reset it
 * first. Failing writes are staged by putting a folder where a temporary file belongs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "store/LocalStore.h"
#include "store/SecretStore.h"
#include "store/SystemUtil.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "screens/Account.h"
#include "screens/AccountStore.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using Json = nlohmann::json;

class AccountStoreTest : public test::RpgTest {
protected:
    // The texts are loaded because a test below compares the notice about an unreadable list with
    // its UiText entry.
    void SetUp() override {
        RpgTest::SetUp();
        UiText::loadTextSetA();
    }
    // All accounts made here share one server, whose text comes out as "Alpha,host-a,5000,0;0;0";
    // only id, user and password vary.
    static AccountPtr account(int32_t id, const std::string& user, const std::string& password) {
        return std::make_shared<Account>(id, user, password, Account::serverTextOf("Alpha", "host-a", 5000));
    }
    // Fills a fresh vector on each call, so what a test sees comes from the store and not from the
    // objects it saved.
    static std::vector<AccountPtr> loaded() {
        std::vector<AccountPtr> accounts;
        AccountStore::load(accounts);
        return accounts;
    }
    // Reads past AccountStore, so the password member is seen as stored, seal included.
    // Json::parse throws on text that is not JSON, so call this only after a save that succeeded.
    static Json storedJson() { return Json::parse(LocalStore::readString(AccountStore::ACCOUNTS_KEY).value_or("")); }
    // The bytes of the accounts' store file.
    static std::string storeFileBytes() {
        // Binary mode keeps the bytes as they are on disk, so a search for a password covers the
        // real content.
        std::ifstream in(storeFile(), std::ios::binary);
        EXPECT_TRUE(in.good());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::filesystem::path storeFile() {
        return LocalStore::getDataPath() / LocalStore::fileNameOf(AccountStore::ACCOUNTS_KEY);
    }
    // The mask keeps the nine read, write and execute bits and drops set-id and sticky bits, so a
    // result can be compared by == with owner read plus owner write, which is 0600.
    static std::filesystem::perms modeOf(const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    }
    // A key file of another user: the sealed values of this one no longer open.
    static void replaceKeyFile() {
        std::filesystem::remove(platform::Files::dataDir() / SecretStore::KEY_FILE_NAME);
        // Removing the file is not enough: the key already in memory would go on opening the old
        // values.
        SecretStore::resetStatics();
    }
};

TEST_F(AccountStoreTest, ASaveSealsEachPasswordInAPrivateFileAndReadsBack) {
    // Capturing starts before the save, so the check at the end covers the log lines of both the
    // save and the load.
    Log::Capture log;
    ASSERT_EQ(AccountStore::save({account(0, "ann", "Pass-Word-1"), account(4, "bo", "second secret")}),
              AccountStore::SaveResult::Saved);
    const Json stored = storedJson();
    ASSERT_TRUE(stored.is_array());
    ASSERT_EQ(stored.size(), 2u);
    // The id 4 at index 1 shows that ids are stored as given and not renumbered by position.
    EXPECT_EQ(stored[1][AccountStore::ID_MEMBER], 4);
    EXPECT_EQ(stored[1][AccountStore::USER_MEMBER], "bo");
    EXPECT_EQ(stored[1][AccountStore::SERVER_MEMBER], "Alpha,host-a,5000,0;0;0");
    for (const auto& element : stored) {
        const std::string member = element[AccountStore::PASSWORD_MEMBER];
        // rfind with start position 0 can match only at the very beginning, so this is a "starts
        // with" test.
        EXPECT_EQ(member.rfind(AccountStore::SEALED_PREFIX, 0), 0u) << member;
        EXPECT_EQ(member.find("Pass-Word-1"), std::string::npos);
        EXPECT_EQ(member.find("secret"), std::string::npos);
    }
    const std::string file = storeFileBytes();
    EXPECT_EQ(file.find("Pass-Word-1"), std::string::npos);
    EXPECT_EQ(file.find("second secret"), std::string::npos);
    EXPECT_EQ(modeOf(storeFile()), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(modeOf(platform::Files::dataDir() / SecretStore::KEY_FILE_NAME),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A later run (the key read from its file) opens them.
    SecretStore::resetStatics();
    const auto accounts = loaded();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0]->user, "ann");
    EXPECT_EQ(accounts[0]->openPassword(), "Pass-Word-1");
    EXPECT_EQ(accounts[1]->openPassword(), "second secret");
    // Neither a password nor its sealed form may reach the log, hence the search for the prefix as
    // well.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("Pass-Word-1"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(AccountStore::SEALED_PREFIX), std::string::npos) << line.text;
    }
}

TEST_F(AccountStoreTest, ASealThatDoesNotOpenLoadsEmptyAndIsWrittenBackUnchangedUntilEdited) {
    ASSERT_EQ(AccountStore::save({account(0, "ann", "old-key-secret"), account(1, "bo", "x")}),
              AccountStore::SaveResult::Saved);
    // Kept as the reference: the same text must still be in the store after a save made under a
    // different key.
    const std::string sealedUnderOldKey = storedJson()[0][AccountStore::PASSWORD_MEMBER];
    replaceKeyFile();
    Log::Capture log;
    auto accounts = loaded();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0]->openPassword(), "");
    // The extra account makes the next save a mixed one: an old seal to carry through and a new
    // password to seal under the present key.
    accounts.push_back(account(2, "cy", "new"));
    ASSERT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
    // Sealing the empty password that the load yielded would destroy the old value for good, so
    // the save has to pass the stored seal through untouched.
    EXPECT_EQ(storedJson()[0][AccountStore::PASSWORD_MEMBER], sealedUnderOldKey);
    EXPECT_EQ(loaded()[2]->openPassword(), "new");
    // Edited, the account holds what was typed, sealed under the key of now.
    accounts[0]->setPassword("typed again");
    ASSERT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
    // setPassword ends the carrying through: from here the old seal is gone and the typed text
    // takes its place.
    EXPECT_NE(storedJson()[0][AccountStore::PASSWORD_MEMBER], sealedUnderOldKey);
    EXPECT_EQ(loaded()[0]->openPassword(), "typed again");
    EXPECT_FALSE(log.contains(sealedUnderOldKey));
    EXPECT_FALSE(log.contains("old-key-secret"));
}

TEST_F(AccountStoreTest, APlainPasswordIsReadAsItIsAndSealedAtTheNextSave) {
    // Plain: no prefix, or a prefix before something that is not a sealed value.
    const std::string plainWithPrefix = std::string(AccountStore::SEALED_PREFIX) + "aGVsbG8=";
    const Json older = Json::array({Json{{"id", 0}, {"user", "ann"}, {"password", "plain-one"}, {"ipServer", "A,h,1,0;0;0"}},
                                    Json{{"id", 1}, {"user", "bo"}, {"password", plainWithPrefix}, {"ipServer", "A,h,1,0;0;0"}}});
    // Written directly, because AccountStore::save would seal the passwords before they reached
    // the file.
    LocalStore::writeString(AccountStore::ACCOUNTS_KEY, older.dump());
    auto accounts = loaded();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0]->openPassword(), "plain-one");
    // The prefix alone does not make a sealed value. When what follows is not one, the whole text,
    // prefix included, is the password.
    EXPECT_EQ(accounts[1]->openPassword(), plainWithPrefix);
    ASSERT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
    const std::string file = storeFileBytes();
    EXPECT_EQ(file.find("plain-one"), std::string::npos);
    // The part after the prefix must be gone too, which shows that the whole text was sealed and
    // not taken for a seal already made.
    EXPECT_EQ(file.find("aGVsbG8="), std::string::npos);
    const auto again = loaded();
    EXPECT_EQ(again[0]->openPassword(), "plain-one");
    EXPECT_EQ(again[1]->openPassword(), plainWithPrefix);
}

// The load stops at the first bad element instead of skipping it. In "[good,7,good]" one account
// is kept although the third element is well formed. Text that does not parse as a whole yields
// none, even with a good element at its start.
TEST_F(AccountStoreTest, ABadTextEndsTheLoadKeepingTheAccountsReadBeforeIt) {
    const std::string good = R"({"id":3,"user":"ann","password":"p","ipServer":"A,h,1,0;0;0"})";
    // The number is how many accounts the load still returns. The id 4294967296 is 2 to the power
    // of 32: cut to 32 bits it would pass as 0, so it must be refused by range and not narrowed.
    const struct {
        const char* name;
        std::string text;
        size_t kept;
    } cases[] = {
        {"not JSON", "[" + good + ",", 0},
        {"not an array", good, 0},
        {"an element that is no object", "[" + good + ",7," + good + "]", 1},
        {"an element without an id", "[" + good + R"(,{"user":"bo","password":"p","ipServer":"s"},)" + good + "]", 1},
        {"an id that is text", "[" + good + "," + good + R"(,{"id":"4","user":"bo","password":"p","ipServer":"s"}])", 2},
        {"an id that is a fraction", R"([{"id":1.5,"user":"bo","password":"p","ipServer":"s"}])", 0},
        {"an id past 32 bits", "[" + good + R"(,{"id":4294967296,"user":"bo","password":"p","ipServer":"s"}])", 1},
        {"a user that is a number", "[" + good + R"(,{"id":4,"user":5,"password":"p","ipServer":"s"}])", 1},
        {"a password that is null", "[" + good + R"(,{"id":4,"user":"bo","password":null,"ipServer":"s"}])", 1},
        {"no server", "[" + good + R"(,{"id":4,"user":"bo","password":"p"}])", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock().advance(1000);  // past the error log's rate limit
        LocalStore::writeString(AccountStore::ACCOUNTS_KEY, c.text);
        Log::Capture log;
        const auto accounts = loaded();
        EXPECT_EQ(accounts.size(), c.kept);
        // Bad elements that name a user say "bo" or 5, so any other name than "ann" would mean
        // that part of a bad element got through.
        for (const auto& a : accounts) EXPECT_EQ(a->user, "ann");
        EXPECT_TRUE(log.contains("saved accounts:"));
        // The log reports the trouble but must not quote the stored text, which holds the password
        // "p".
        EXPECT_FALSE(log.contains("\"p\""));
    }
    LocalStore::deleteKey(AccountStore::ACCOUNTS_KEY);
    EXPECT_TRUE(loaded().empty()) << "a missing value reads as the empty list";
}

TEST_F(AccountStoreTest, AListPastTheStoresLimitIsRefusedAndTheOldTextStays) {
    std::vector<AccountPtr> accounts{account(0, "ann", "p")};
    ASSERT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
    const OptText before = LocalStore::readString(AccountStore::ACCOUNTS_KEY);
    // One long name: the JSON text then passes the store's text limit.
    accounts.push_back(account(1, std::string(AccountStore::MAX_TEXT_BYTES, 'n'), "p"));
    // The name alone uses up MAX_TEXT_BYTES, so the JSON around it takes the text past the limit.
    // The refusal comes before anything is written, which the next line checks.
    EXPECT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::TooLong);
    EXPECT_EQ(LocalStore::readString(AccountStore::ACCOUNTS_KEY), before);
    // The same list object, with the name cut to 1000 characters, saves at once: a refusal leaves
    // no state that blocks later saves.
    accounts.back()->user = std::string(1000, 'n');
    EXPECT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
    EXPECT_EQ(loaded().size(), 2u);
}

// From about 150 accounts with long names the text passed 32,767 bytes: it was written, read
// back as no list at the next start, and the next save wrote the short list over it.
TEST_F(AccountStoreTest, AListTheStoreCouldNotReadBackIsRefused) {
    std::vector<AccountPtr> accounts;
    // Each name has 7 + 120 = 127 characters, so the names alone take 19,050 bytes and the other
    // members bring the rest. The letter repeats after 26 accounts, so accounts 0 and 26 share a
    // name and differ by id only.
    for (int32_t i = 0; i < 150; ++i) accounts.push_back(account(i, "player-" + std::string(120, 'a' + i % 26), "pw"));
    EXPECT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::TooLong);
    // With nothing stored before, a refused save must not leave a partial list or an empty key
    // behind.
    EXPECT_FALSE(LocalStore::exists(AccountStore::ACCOUNTS_KEY));
    accounts.resize(60);
    ASSERT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
    // All 60 come back although some names repeat, so accounts are not merged by user name.
    EXPECT_EQ(loaded().size(), 60u);
    // Being too long is told by the save result alone; the notice is for a stored list that could
    // not be read.
    EXPECT_TRUE(AccountStore::takeNotice().empty());
}

// A text of 32,768 bytes or more, as an earlier build wrote it: the list reads as empty, but
// the file is copied aside before a save replaces it, and the player is told once.
TEST_F(AccountStoreTest, AStoredListThatCannotBeReadIsKeptAsideBeforeASave) {
    // Spaces between the brackets keep this valid JSON, an empty array of 40,002 bytes, so its
    // length is the only thing wrong with it.
    const std::string big = "[" + std::string(40000, ' ') + "]";
    // The stored text begins with its length in two bytes, high byte first. 40,002 is 0x9C42, so
    // the bytes are 0x9C and 0x42.
    ByteArray raw{int8_t(big.size() >> 8), int8_t(big.size() & 0xFF)};
    raw.insert(raw.end(), big.begin(), big.end());
    // The second case announces 50 bytes and has one. The third has a correct length of 3, so it
    // reads as text and fails only as JSON.
    for (const auto& [name, bytes] : {std::pair<const char*, ByteArray>{"over the text limit", raw},
                                      {"cut short", ByteArray{0, 50, '['}},
                                      {"not a list", ByteArray{0, 3, 'a', 'b', 'c'}}}) {
        SCOPED_TRACE(name);
        // The notice and the unreadable flag are static and would otherwise carry over from the
        // case before.
        AccountStore::resetStatics();
        // Copies from the case before would take the number 1, and the checks below expect this
        // case's copy under that number.
        for (int n = 1; n <= 3; ++n) {
            LocalStore::deleteKey(AccountStore::ACCOUNTS_KEY + std::string(".kept-") + std::to_string(n));
        }
        ASSERT_TRUE(LocalStore::writeBytes(AccountStore::ACCOUNTS_KEY, bytes));
        clock().advance(1000);
        EXPECT_TRUE(loaded().empty());
        const std::string kept = AccountStore::ACCOUNTS_KEY + std::string(LocalStore::KEPT_ASIDE_SEPARATOR) + "1";
        // The copy is compared as raw bytes, length included, so nothing is lost even where the
        // text itself cannot be read.
        EXPECT_EQ(LocalStore::readBytes(kept), bytes);
        // takeNotice also clears the notice, which is why the second call below can show that no
        // new one was raised.
        EXPECT_FALSE(AccountStore::takeNotice().empty());
        // The same damaged file at the next start is neither copied again nor told again.
        EXPECT_TRUE(loaded().empty());
        EXPECT_FALSE(LocalStore::exists(AccountStore::ACCOUNTS_KEY + std::string(".kept-2")));
        EXPECT_TRUE(AccountStore::takeNotice().empty());
        ASSERT_EQ(AccountStore::save({account(0, "ann", "p")}), AccountStore::SaveResult::Saved);
        EXPECT_EQ(loaded().size(), 1u);
        EXPECT_EQ(LocalStore::readBytes(kept), bytes);
    }
}

// When the copy cannot be made (a full disk), nothing is saved over the unreadable list.
TEST_F(AccountStoreTest, WithoutACopyAsideNoSaveReplacesAnUnreadableList) {
    // The length 9 matches the nine characters after it, so the store returns the text and only
    // the JSON is incomplete.
    const ByteArray damaged{0, 9, '[', '{', '"', 'i', 'd', '"', ':', '1', ','};
    ASSERT_TRUE(LocalStore::writeBytes(AccountStore::ACCOUNTS_KEY, damaged));
    // A folder where the copy's temporary file goes: every write of the copy fails.
    const auto blocker = LocalStore::getDataPath() / ("." + LocalStore::fileNameOf(AccountStore::ACCOUNTS_KEY) +
                                                      LocalStore::KEPT_ASIDE_SEPARATOR + "1.tmp");
    std::filesystem::create_directories(blocker);
    Log::Capture log;
    EXPECT_TRUE(loaded().empty());
    EXPECT_TRUE(AccountStore::storedUnreadable);
    EXPECT_EQ(AccountStore::takeNotice(), UiText::accountsUnreadableText);
    // The save tries the copy again, fails again and gives up before touching the list.
    EXPECT_EQ(AccountStore::save({account(0, "ann", "p")}), AccountStore::SaveResult::Failed);
    EXPECT_EQ(LocalStore::readBytes(AccountStore::ACCOUNTS_KEY), damaged);
    EXPECT_TRUE(log.contains("could not be kept aside"));
    // Space again: the next save keeps the old list aside first.
    std::filesystem::remove(blocker);
    clock().advance(1000);
    // No load comes between: the flag left by the first one is enough to make this save take the
    // copy before it writes.
    ASSERT_EQ(AccountStore::save({account(0, "ann", "p")}), AccountStore::SaveResult::Saved);
    EXPECT_EQ(LocalStore::readBytes(AccountStore::ACCOUNTS_KEY + std::string(".kept-1")), damaged);
    EXPECT_FALSE(AccountStore::storedUnreadable);
}

// A full disk: the save reports Failed, logged whatever the log mode, and the old list stays.
TEST_F(AccountStoreTest, AFailedWriteIsReportedAndLogged) {
    ASSERT_EQ(AccountStore::save({account(0, "ann", "p")}), AccountStore::SaveResult::Saved);
    const auto before = LocalStore::readBytes(AccountStore::ACCOUNTS_KEY);
    // This folder blocks the temporary file of the list itself, where the test above blocks that
    // of the copy.
    const auto blocker =
        LocalStore::getDataPath() / ("." + LocalStore::fileNameOf(AccountStore::ACCOUNTS_KEY) + ".tmp");
    std::filesystem::create_directories(blocker);
    // The old mode is restored below. Only a non-fatal check stands in between, so a failure there
    // cannot skip the restoring.
    const bool testMode = std::exchange(SystemUtil::testMode, false);
    Log::Capture log;
    EXPECT_EQ(AccountStore::save({account(0, "ann", "p"), account(1, "bo", "q")}), AccountStore::SaveResult::Failed);
    SystemUtil::testMode = testMode;
    EXPECT_TRUE(log.contains("store write failed: savedAccounts"));
    EXPECT_EQ(LocalStore::readBytes(AccountStore::ACCOUNTS_KEY), before);
    std::filesystem::remove(blocker);
}

// Only the first comma ends the name, so a colon or space inside it stays; a text without a comma
// is the name as a whole.
TEST_F(AccountStoreTest, TheServerNameIsTheTextBeforeTheFirstFieldSeparator) {
    EXPECT_EQ(Account::serverNameOf("Alpha,host-a,5000,0;0;0"), "Alpha");
    EXPECT_EQ(Account::serverNameOf("Alpha: one,host,1,0;0;0"), "Alpha: one");
    EXPECT_EQ(Account::serverNameOf("no separator"), "no separator");
    EXPECT_EQ(Account::serverNameOf(""), "");
}

}  // namespace
}  // namespace rpg

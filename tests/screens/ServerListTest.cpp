/*
 * Checks the life of the server list: parsing its text, saving it as a binary record, loading that
 * record back, and choosing and applying a server. parseServerList() ends by storing the record
 * and making a choice, so a single call can change the server arrays, the stored index, the
 * interface language and the Midlet address. A usable stored index wins, then the list's default,
 * then a random server of the list's language. Bad text must leave the state as it was, while a
 * bad record gives way to the packaged text.
 */
#include <gtest/gtest.h>

#include <set>

#include "EntryScreensSupport.h"
#include "core/Fault.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "store/SystemUtil.h"
#include "platform/Files.h"
#include "screens/LoginScreen.h"
#include "screens/ScreenAssets.h"

namespace rpg {
namespace {

using test::listText;

class ServerListTest : public test::EntryScreensTest {
protected:
    // A row is name, host, port and language, then optionally group and highlight. After the rows
    // come the language line and the default index, where -1 means no default. Alpha leaves out
    // the optional fields and Beta sets both.
    static std::string workedExample() {
        return listText({{"Alpha", "host-a", "5000", "0"}, {"Beta", "host-b", "5001", "1", "1", "1"}}, "0", "-1");
    }
    // Servers of languages 0, 0, 1, 1, 1, the language line 1, no default.
    static std::string fiveServers(const std::string& defaultIndex = "-1") {
        return listText({{"A0", "127.0.0.1", "1", "0"},
                         {"A1", "127.0.0.1", "1", "0"},
                         {"B0", "127.0.0.1", "1", "1"},
                         {"B1", "127.0.0.1", "1", "1"},
                         {"B2", "127.0.0.1", "1", "1"}},
                        "1", defaultIndex);
    }
    // Gives an empty array when nothing is stored, so check for that before indexing into it.
    static ByteArray record() { return LocalStore::readBytes(StartMenuScreen::SERVER_LIST_KEY).value_or(ByteArray{}); }
};

TEST_F(ServerListTest, TheWorkedExample) {
    StartMenuScreen::parseServerList(workedExample());
    EXPECT_EQ(StartMenuScreen::serverNames, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(StartMenuScreen::serverHosts, (std::vector<std::string>{"host-a", "host-b"}));
    EXPECT_EQ(StartMenuScreen::serverPorts, (std::vector<int16_t>{5000, 5001}));
    EXPECT_EQ(StartMenuScreen::serverLanguages, (std::vector<int8_t>{0, 1}));
    EXPECT_EQ(StartMenuScreen::serverGroups, (std::vector<int8_t>{0, 1}));
    EXPECT_EQ(StartMenuScreen::serverHighlights, (std::vector<int8_t>{0, 1}));
    // One server each for languages 0 and 1, none for 2. Parsing counts in three slots, one for
    // each language code it accepts.
    EXPECT_EQ(StartMenuScreen::languageCounts, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(StartMenuScreen::defaultServerIndex, -1);
    EXPECT_EQ(UiText::language, 0);
    ASSERT_TRUE(StartMenuScreen::fallbackTried.has_value());
    EXPECT_FALSE((*StartMenuScreen::fallbackTried)[0]);
    // Saved, then the first-start choice: the only server of language 0.
    ASSERT_FALSE(record().empty());
    // The record starts with the list's language line.
    EXPECT_EQ(record()[0], 0);
    // There is no default, so the language decides: Alpha is the one server with language 0, which
    // makes the random choice predictable.
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 0);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 0);
    EXPECT_EQ(LoginScreen::serverName, "Alpha");
}

TEST_F(ServerListTest, TheRecordHasItsLayoutAndLoadsBackAsItWasWritten) {
    StartMenuScreen::parseServerList(listText({{"Zürich", "h", "300", "2", "1", "1"}}, "2", "0"));
    // Language 2, one server, then each string behind a two-byte length. The length counts bytes,
    // so the six letters of the name take 7. Port 300 is 1 * 256 + 44, high byte first. Language,
    // group and highlight follow, and the default index 0 closes the record.
    const ByteArray expected{2, 1, 0, 7, 'Z', int8_t(0xC3), int8_t(0xBC), 'r', 'i', 'c', 'h', 0, 1, 'h',
                             1, 44, 2, 1, 1, 0};
    EXPECT_EQ(record(), expected);

    // Ports 32767 and -2 exercise the signed 16-bit storage, and the last row relies on defaults
    // for its missing fields.
    StartMenuScreen::parseServerList(listText({{"Nord", "n.example", "32767", "1", "0", "1"},
                                               {"Süd", "s.example", "-2", "2", "1", "0"},
                                               {"Ost", "o.example", "7", "0"}},
                                              "1", "2"));
    // Copies, because the load overwrites the static arrays they are compared with.
    const auto names = StartMenuScreen::serverNames;
    const auto hosts = StartMenuScreen::serverHosts;
    const auto ports = StartMenuScreen::serverPorts;
    const auto languages = StartMenuScreen::serverLanguages;
    const auto groups = StartMenuScreen::serverGroups;
    const auto highlights = StartMenuScreen::serverHighlights;
    StartMenuScreen::serverNames.clear();
    StartMenuScreen::serverHosts.clear();
    UiText::setLanguage(0);
    // Without a stored index the load has to choose again, which lets the record's default index
    // show its effect.
    LocalStore::deleteKey(StartMenuScreen::SERVER_INDEX_KEY);
    StartMenuScreen::loadServerList();
    EXPECT_EQ(StartMenuScreen::serverNames, names);
    EXPECT_EQ(StartMenuScreen::serverHosts, hosts);
    EXPECT_EQ(StartMenuScreen::serverPorts, ports);
    EXPECT_EQ(StartMenuScreen::serverLanguages, languages);
    EXPECT_EQ(StartMenuScreen::serverGroups, groups);
    EXPECT_EQ(StartMenuScreen::serverHighlights, highlights);
    EXPECT_EQ(StartMenuScreen::defaultServerIndex, 2);
    // A load counts languages in eight slots.
    EXPECT_EQ(StartMenuScreen::languageCounts, (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0}));
    // The default index chose server 2, whose language is then in use.
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 2);
    EXPECT_EQ(UiText::language, 0);
}

TEST_F(ServerListTest, TheFirstStartPicksAServerOfTheLanguageAndTheNextStartKeepsIt) {
    std::set<int32_t> seen;
    for (int run = 0; run < 30; ++run) {
        // Forgetting the index makes every run a first start. Otherwise the second run would just
        // keep the first one's choice.
        LocalStore::deleteKey(StartMenuScreen::SERVER_INDEX_KEY);
        StartMenuScreen::parseServerList(fiveServers());
        seen.insert(StartMenuScreen::chosenServerIndex);
        EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), StartMenuScreen::chosenServerIndex);
    }
    // All three servers of language 1 must turn up, and no other. If the draws are even, 30 runs
    // miss one of them about once in 64,000 times.
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
    const int32_t stored = LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY);
    // No load can pick -7, so the check below proves that the index was read back from the store
    // and not merely left alone.
    StartMenuScreen::chosenServerIndex = -7;
    StartMenuScreen::loadServerList();
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, stored);
}

TEST_F(ServerListTest, AStoredIndexOutsideTheListIsChosenAgain) {
    const std::string threeWithDefault1 =
        listText({{"A", "127.0.0.1", "1", "0"}, {"B", "127.0.0.1", "2", "0"}, {"C", "127.0.0.1", "3", "1"}}, "0", "1");
    struct Case {
        int32_t stored;
        const char* why;
    };
    for (const Case& c : {Case{5, "beyond the list"}, Case{3, "one past the end"}, Case{-5, "negative (a byte of 251)"}}) {
        // Valid indexes are 0 to 2. Each bad one is replaced by the default 1, and the replacement
        // is stored so that the next start finds a usable value.
        LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, c.stored);
        StartMenuScreen::parseServerList(threeWithDefault1);
        EXPECT_EQ(StartMenuScreen::chosenServerIndex, 1) << c.why;
        EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 1) << c.why;
    }
    // Without a default: a random server of the current language (language 0: A or B).
    for (int run = 0; run < 10; ++run) {
        LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, 5);
        StartMenuScreen::parseServerList(
            listText({{"A", "127.0.0.1", "1", "0"}, {"B", "127.0.0.1", "2", "0"}, {"C", "127.0.0.1", "3", "1"}}, "0",
                     "-1"));
        // C has language 1 and the list's language is 0, so index 2 must never come up.
        EXPECT_TRUE(StartMenuScreen::chosenServerIndex == 0 || StartMenuScreen::chosenServerIndex == 1);
    }
}

TEST_F(ServerListTest, ADefaultIndexOutsideTheListCountsAsNone) {
    for (int run = 0; run < 10; ++run) {
        LocalStore::deleteKey(StartMenuScreen::SERVER_INDEX_KEY);
        // Five servers end at index 4, so a default of 9 is ignored and the random choice among
        // languages equal to 1 applies, giving 2 to 4.
        StartMenuScreen::parseServerList(fiveServers("9"));
        const int32_t chosen = StartMenuScreen::chosenServerIndex;
        EXPECT_TRUE(chosen >= 2 && chosen <= 4) << chosen;
    }
}

TEST_F(ServerListTest, TheChoiceConnectsToTheChosenEntryUnlessOverridden) {
    // An override would hide the entry's own host and port, so it is cleared first.
    StartMenuScreen::serverOverride.reset();
    StartMenuScreen::parseServerList(listText({{"A", "127.0.0.1", "1", "0"}, {"B", "127.0.0.1", "2", "2"}}, "0", "1"));
    EXPECT_EQ(Midlet::host, "127.0.0.1");
    EXPECT_EQ(Midlet::port, 2);
    // Server B brings its language 2 with it, although the list's language line says 0.
    EXPECT_EQ(UiText::language, 2);
    EXPECT_EQ(UiText::playLabel, "Spielen");
    StartMenuScreen::serverOverride = std::make_pair(std::string("localhost"), 9);
    // The override has to be applied by a new choice. It replaces the address of the entry, not
    // the list.
    StartMenuScreen::applyServerChoice();
    EXPECT_EQ(Midlet::host, "localhost");
    EXPECT_EQ(Midlet::port, 9);
}

TEST_F(ServerListTest, FieldsFiveAndSixDefaultToZero) {
    // A missing or unreadable field counts as 0 without rejecting the row. "Odd" keeps group 1 and
    // loses just the highlight "x". In "Wide" the group 300 does not fit a byte and becomes 0, the
    // highlight 1 is kept, and the seventh field is ignored.
    StartMenuScreen::parseServerList(listText(
        {{"Four", "h", "1", "0"}, {"Odd", "h", "1", "0", "1", "x"}, {"Wide", "h", "1", "0", "300", "1", "extra"}}, "0",
        "0"));
    EXPECT_EQ(StartMenuScreen::serverGroups, (std::vector<int8_t>{0, 1, 0}));
    EXPECT_EQ(StartMenuScreen::serverHighlights, (std::vector<int8_t>{0, 0, 1}));
}

TEST_F(ServerListTest, AMalformedTextChangesNothing) {
    StartMenuScreen::parseServerList(workedExample());
    // Neither the language 2 nor the raised flag is what parsing the worked example leaves behind,
    // so a parse that reset them before it failed would be noticed.
    UiText::setLanguage(2);
    (*StartMenuScreen::fallbackTried)[0] = true;
    const ByteArray before = record();
    const std::string line = StartMenuScreen::LINE_SEPARATOR;
    struct Case {
        std::string text;
        const char* why;
    };
    // Unlike group and highlight, the fields up to the language are strict, and so are the two
    // closing lines. One bad value rejects the whole text. The last case is otherwise valid and
    // fails on the doubled separator alone.
    const Case cases[] = {
        {"-1", "fewer than two pieces"},
        {"", "nothing at all"},
        {listText({{"A", "h", "1"}}, "0", "0"), "a server with three fields"},
        {listText({{"A", "h", "40000", "0"}}, "0", "0"), "a port above 32767"},
        {listText({{"A", "h", "port", "0"}}, "0", "0"), "a port that is no number"},
        {listText({{"A", "h", " 1", "0"}}, "0", "0"), "a port with a space"},
        {listText({{"A", "h", "1", "3"}}, "0", "0"), "a language code above 2"},
        {listText({{"A", "h", "1", "-1"}}, "0", "0"), "a negative language code"},
        {listText({{"A", "h", "1", "0"}}, "zero", "0"), "a language line that is no number"},
        {listText({{"A", "h", "1", "0"}}, "0", "200"), "a default index beyond a byte"},
        {"A,h,1,0" + line + line + "B,h,1,0" + line + "0" + line + "0", "an empty piece between two servers"},
    };
    for (const Case& c : cases) {
        // The text has to be checked in full before any static is assigned or the record written;
        // a fault halfway would otherwise leave arrays of different servers side by side.
        EXPECT_THROW(StartMenuScreen::parseServerList(c.text), Fault) << c.why;
        EXPECT_EQ(StartMenuScreen::serverNames, (std::vector<std::string>{"Alpha", "Beta"})) << c.why;
        EXPECT_EQ(StartMenuScreen::serverLanguages, (std::vector<int8_t>{0, 1})) << c.why;
        EXPECT_EQ(StartMenuScreen::languageCounts, (std::vector<int32_t>{1, 1, 0})) << c.why;
        EXPECT_EQ(UiText::language, 2) << c.why;
        ASSERT_TRUE(StartMenuScreen::fallbackTried.has_value());
        EXPECT_TRUE((*StartMenuScreen::fallbackTried)[0]) << c.why;
        EXPECT_EQ(record(), before) << c.why;
    }
}

// A damaged record left the start menu with blank captions (its first byte had set a
// language) and no server. It counts as no record: the packaged list is loaded.
TEST_F(ServerListTest, ADamagedRecordIsTakenAsNoneAndNeverSetsTheLanguage) {
    // The text that a load falls back on when the record cannot be used.
    StartMenuScreen::serverListText = workedExample();
    struct Case {
        ByteArray bytes;
        const char* why;
    };
    // These bytes follow the record layout: language, count, entries, default. A count byte of 200
    // reads as -56. The fourth record is complete, but its server language 9 lies outside the
    // eight slots a load counts in, so having enough bytes is not sufficient.
    const Case cases[] = {
        {ByteArray{2}, "only the language byte"},
        {ByteArray{2, 1, 0, 1, 'A'}, "cut inside the first entry"},
        {ByteArray{2, int8_t(200)}, "a count above 127 reads negative"},
        {ByteArray{2, 1, 0, 1, 'A', 0, 1, 'h', 0, 1, 9, 0, 0, 0}, "a language code outside the counts"},
        {ByteArray{9, 1, 0, 1, 'A', 0, 1, 'h', 0, 1}, "a language no text set has, then cut"},
    };
    for (const Case& c : cases) {
        clock().advance(1000);
        // The records begin with 2 or 9, so a language taken from one before it is found damaged
        // would differ from this 0.
        UiText::setLanguage(0);
        StartMenuScreen::serverNames.clear();
        Midlet::host = "unchanged";
        LocalStore::writeBytes(StartMenuScreen::SERVER_LIST_KEY, c.bytes);
        StartMenuScreen::loadServerList();
        EXPECT_EQ(UiText::language, 0) << c.why;
        EXPECT_EQ(StartMenuScreen::serverNames, (std::vector<std::string>{"Alpha", "Beta"})) << c.why;
        // The fallback text has no default, and Alpha is its one server of language 0.
        EXPECT_EQ(StartMenuScreen::chosenServerIndex, 0) << c.why;
        EXPECT_NE(Midlet::host, "unchanged") << c.why << ": a server is chosen and connected";
        // Storing the good list overwrites the damaged record, whose first byte was not 0.
        EXPECT_EQ(record()[0], 0) << c.why << ": the packaged list is stored in its place";
    }
}

TEST_F(ServerListTest, WithoutARecordTheLoadParsesTheListText) {
    StartMenuScreen::serverListText = workedExample();
    // No record at all takes the same way as a damaged one: the text is parsed, and parsing stores
    // a new record.
    LocalStore::deleteKey(StartMenuScreen::SERVER_LIST_KEY);
    StartMenuScreen::loadServerList();
    EXPECT_EQ(StartMenuScreen::serverNames, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_TRUE(StartMenuScreen::fallbackTried.has_value());
    EXPECT_FALSE(record().empty());
}

TEST_F(ServerListTest, InTestModeTheDefaultIsRaisedByFive) {
    SystemUtil::testMode = true;
    // Six servers, so that the raised default of 4 is still a valid index.
    std::vector<std::vector<std::string>> six;
    for (int i = 0; i < 6; ++i) six.push_back({"S" + std::to_string(i), "127.0.0.1", "1", "0"});
    StartMenuScreen::parseServerList(listText(six, "0", "-1"));
    // The raise applies even to -1, which otherwise means no default: -1 + 5 = 4. The record ends
    // with the raised value, not the one in the text.
    EXPECT_EQ(StartMenuScreen::defaultServerIndex, 4);
    EXPECT_EQ(record().back(), 4);
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 4);
    // The flag is static and would shift the defaults of later parses.
    SystemUtil::testMode = false;
}

TEST_F(ServerListTest, TheBuiltInListHasOneLocalServerPerLanguage) {
    ASSERT_FALSE(StartMenuScreen::serverListText.empty());
    StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
    // Stops here if the count is wrong, because the loop below indexes three entries.
    ASSERT_EQ(StartMenuScreen::serverCount(), 3);
    EXPECT_EQ(StartMenuScreen::serverLanguages, (std::vector<int8_t>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(StartMenuScreen::serverHosts[size_t(i)], Midlet::DEFAULT_HOST);
        EXPECT_EQ(StartMenuScreen::serverPorts[size_t(i)], Midlet::DEFAULT_PORT);
    }
    // The parser refuses larger ports too, so the built-in list could not even be read with one.
    static_assert(Midlet::DEFAULT_PORT <= 32767, "the stored record keeps ports as signed 16-bit");
    // A fresh install connects to the local peer.
    StartMenuScreen::serverOverride.reset();
    // A placeholder host, so that the check below shows the address was really applied and not
    // left from the parse.
    Midlet::host = "elsewhere";
    ASSERT_TRUE(StartMenuScreen::applyServerAddress(StartMenuScreen::chosenServerIndex));
    EXPECT_EQ(Midlet::host, Midlet::DEFAULT_HOST);
    EXPECT_EQ(Midlet::port, Midlet::DEFAULT_PORT);
}

}  // namespace
}  // namespace rpg

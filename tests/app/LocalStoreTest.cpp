#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/ByteArrays.h"
#include "store/DataReader.h"
#include "store/DataWriter.h"
#include "core/Fault.h"
#include "store/FormatUtil.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;

class LocalStoreTest : public test::RpgTest {
protected:
    // Every file the test left anywhere under its data folder.
    std::vector<fs::path> allFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    // A file laid in the store folder directly, as an earlier build would have written it.
    void layFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::create_directories(LocalStore::getDataPath());
        std::ofstream file(LocalStore::getDataPath() / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    static ByteArray bigValue() { return ByteArray(64 * 1024, 7); }

    // In a child process: a write of the key that the file size limit kills halfway.
    static void writeUntilKilled(const std::string& key);
};

// Files may grow to `limit` bytes while it lives; past it a write fails (or, with the
// signal at its default, the process is killed mid-write).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit next = old_;
        next.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &next);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

void LocalStoreTest::writeUntilKilled(const std::string& key) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    FileSizeLimit limit(1024);
    LocalStore::writeBytes(key, bigValue());
    std::exit(0);
}

TEST_F(LocalStoreTest, OneByteIntegersKeepTheirLowEightBitsSigned) {
    const std::pair<int, int> cases[] = {{300, 44}, {200, -56}, {127, 127}, {-128, -128}, {0, 0}, {-1, -1}, {255, -1}};
    for (auto [written, read] : cases) {
        LocalStore::writeInt("k", written);
        EXPECT_EQ(LocalStore::readBytes("k")->size(), 1u) << written;
        EXPECT_EQ(LocalStore::readInt("k"), read) << written;
    }
    EXPECT_EQ(LocalStore::readInt("missing"), -1);
    // Never written by writeInt, an empty file reads as missing.
    LocalStore::writeBytes("empty", {});
    EXPECT_EQ(LocalStore::readInt("empty"), -1);
    EXPECT_EQ(LocalStore::readBytes("empty"), ByteArray{});
}

TEST_F(LocalStoreTest, AnEmptyTextIsATwoByteFileThatReadsBackEmpty) {
    LocalStore::writeString("t", "");
    EXPECT_EQ(fs::file_size(LocalStore::getDataPath() / "t"), 2u);
    EXPECT_EQ(LocalStore::readBytes("t"), (ByteArray{0, 0}));
    EXPECT_EQ(LocalStore::readString("t"), OptText(""));
    EXPECT_EQ(LocalStore::readString("nothing"), std::nullopt);
}

TEST_F(LocalStoreTest, TextsAreACountThenUtf8) {
    LocalStore::writeString("t", "h\xC3\xA9");
    EXPECT_EQ(LocalStore::readBytes("t"), (ByteArray{0, 3, 'h', int8_t(0xC3), int8_t(0xA9)}));
    EXPECT_EQ(LocalStore::readString("t"), OptText("h\xC3\xA9"));
    LocalStore::writeLastServer("example.org:1234");
    EXPECT_EQ(LocalStore::readString(LocalStore::LAST_SERVER_KEY), OptText("example.org:1234"));
}

TEST_F(LocalStoreTest, TextsThatDoNotFitTheirLengthReadAsMissing) {
    SystemUtil::testMode = true;
    Log::Capture log;
    const ByteArray cases[] = {
        {0},                     // no room for the count
        {0, 5, 'a', 'b'},        // shorter than its count
        {int8_t(0x80), 0, 'a'},  // a count of 32768 reads back negative
    };
    for (const ByteArray& bytes : cases) {
        LocalStore::writeBytes("t", bytes);
        EXPECT_EQ(LocalStore::readString("t"), std::nullopt) << bytes.size();
    }
    EXPECT_EQ(log.count("store text unreadable: t"), 3u);

    // A text of 32768 bytes or more would be written and never read back: it is refused
    // and the old text stays; the longest that reads back is taken.
    LocalStore::writeString("t", "old");
    for (const size_t size : {size_t(32768), size_t(40000), size_t(70000)}) {
        clock().advance(1000);  // past the error log's rate limit
        EXPECT_FALSE(LocalStore::writeString("t", std::string(size, 'x'))) << size;
        EXPECT_EQ(LocalStore::readString("t"), OptText("old")) << size;
    }
    EXPECT_EQ(log.count("store text too long: t"), 3u);
    EXPECT_TRUE(LocalStore::writeString("t", std::string(LocalStore::MAX_TEXT_BYTES, 'x')));
    EXPECT_EQ(LocalStore::readString("t")->size(), LocalStore::MAX_TEXT_BYTES);
}

TEST_F(LocalStoreTest, KeysNeverLeaveTheStoreFolderAndStayApart) {
    const std::vector<std::string> keys = {"../x",  "../../x", "/etc/x", "a/../../x", "a/b", "a%2Fb", ".hidden",
                                           ".",     "..",      "",       "x y",       "%",   "%25",   "\xC3\xA9",
                                           "ok_key-1.v2"};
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
    // Every file lies directly in the store folder, one a key, and nothing else was made.
    const std::vector<fs::path> files = allFiles();
    EXPECT_EQ(files.size(), keys.size());
    for (const fs::path& file : files) EXPECT_EQ(file.parent_path(), LocalStore::getDataPath()) << file;
    for (const auto& key : keys) LocalStore::deleteKey(key);
    EXPECT_TRUE(allFiles().empty());
}

TEST_F(LocalStoreTest, OrdinaryKeysKeepTheirFileNamesSoOlderStoresStillRead) {
    for (const std::string key : {"lastServer", "12345", "img2sea", "skill_layout-7.v2", "Zoom"}) {
        EXPECT_EQ(LocalStore::fileNameOf(key), key);
    }
    layFile("lastServer", {0, 3, 'a', ':', '1'});
    layFile("zoom", {2});
    layFile("12345", {1, 200, 3});
    EXPECT_EQ(LocalStore::readString("lastServer"), OptText("a:1"));
    EXPECT_EQ(LocalStore::readInt("zoom"), 2);
    EXPECT_EQ(LocalStore::readBytes("12345"), (ByteArray{1, -56, 3}));
    // Keys are case-sensitive, as the file system is.
    EXPECT_EQ(LocalStore::readInt("Zoom"), -1);
}

TEST_F(LocalStoreTest, AWriteThatFailsMidwayLeavesTheOldValue) {
    SystemUtil::testMode = true;
    Log::Capture log;
    LocalStore::writeString("k", "old");
    {
        // The new value runs into the size limit halfway through its temporary file.
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        FileSizeLimit limit(1024);
        LocalStore::writeBytes("k", bigValue());
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(LocalStore::readString("k"), OptText("old"));
    EXPECT_TRUE(log.contains("store write failed: k"));
    // The half-written temporary file is gone.
    EXPECT_EQ(allFiles(), std::vector<fs::path>{LocalStore::getDataPath() / "k"});
}

TEST_F(LocalStoreTest, AWriteCutOffBeforeTheRenameLeavesTheOldValue) {
    // A forked child shares this test's store folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    LocalStore::writeString("k", "old");
    // The process dies inside the write of the temporary file, before any rename.
    EXPECT_EXIT(writeUntilKilled("k"), testing::KilledBySignal(SIGXFSZ), "");
    // The half-written temporary file is still there, beside the untouched old value.
    EXPECT_EQ(allFiles().size(), 2u);
    EXPECT_EQ(LocalStore::readString("k"), OptText("old"));
    // What the crash left behind is no key's file, and the next write goes through.
    LocalStore::writeString("k", "new");
    EXPECT_EQ(LocalStore::readString("k"), OptText("new"));
    LocalStore::deleteAll();
    EXPECT_TRUE(allFiles().empty());
}

TEST_F(LocalStoreTest, DeleteAllEmptiesTheStoreAndMissingKeysAreQuiet) {
    SystemUtil::testMode = true;
    Log::Capture log;
    LocalStore::deleteKey("never");
    LocalStore::deleteAll();
    LocalStore::writeInt("a", 1);
    LocalStore::writeInt("b", 2);
    LocalStore::deleteAll();
    EXPECT_EQ(LocalStore::readInt("a"), -1);
    EXPECT_EQ(LocalStore::readInt("b"), -1);
    EXPECT_EQ(log.count("store cleared"), 2u);
    // Nothing else is logged: a missing key is no failure.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(LocalStoreTest, DatesShareTheStorePathSeparator) {
    EXPECT_STREQ(FormatUtil::DATE_SEPARATOR, LocalStore::PATH_SEPARATOR);
    EXPECT_EQ(std::string(LocalStore::PATH_SEPARATOR).size(), 1u);
}

TEST(ByteArraysTest, EveryBitPatternSurvivesBothWays) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(i);
    const ByteArray signedBytes = ByteArrays::toSigned(all);
    EXPECT_EQ(signedBytes[200], -56);
    EXPECT_EQ(signedBytes[127], 127);
    EXPECT_EQ(signedBytes[128], -128);
    EXPECT_EQ(ByteArrays::toUnsigned(signedBytes), all);
}

TEST(DataCodecTest, WriterAndReaderAgreeBigEndian) {
    DataWriter writer;
    EXPECT_EQ(writer.toByteArray(), std::nullopt);
    writer.writeByte(0x1FF);
    writer.writeShort(0x12345);
    writer.writeUTF("ab");
    const ByteArray bytes = *writer.toByteArray();
    EXPECT_EQ(bytes, (ByteArray{-1, 0x23, 0x45, 0, 2, 'a', 'b'}));
    writer.close();
    EXPECT_THROW(writer.writeByte(1), Fault);

    DataReader reader(bytes);
    EXPECT_EQ(reader.available(), 7);
    EXPECT_EQ(reader.readByte(), -1);
    EXPECT_EQ(reader.readShort(), 0x2345);
    EXPECT_EQ(reader.readUTF(), "ab");
    EXPECT_THROW(reader.readByte(), Fault);

    DataReader bytesReader(ByteArray{-56, -56, 1, 2, 3});
    EXPECT_EQ(bytesReader.readUnsignedByte(), 200);
    EXPECT_EQ(bytesReader.read(), 200);
    ByteArray three(3);
    bytesReader.readFully(three);
    EXPECT_EQ(three, (ByteArray{1, 2, 3}));
    ByteArray more(1);
    EXPECT_THROW(bytesReader.readFully(more), Fault);
    bytesReader.close();
    EXPECT_THROW(bytesReader.available(), Fault);
}

TEST(DataCodecTest, ATextTooLongForItsCountIsRefusedWhole) {
    DataWriter writer;
    writer.writeByte(1);
    EXPECT_THROW(writer.writeUTF(std::string(65536, 'x')), Fault);
    EXPECT_EQ(writer.toByteArray(), (ByteArray{1}));
    writer.writeUTF(std::string(65535, 'x'));
    EXPECT_EQ(writer.toByteArray()->size(), 1u + 2 + 65535);
}

TEST_F(LocalStoreTest, PackagedResourcesOpenAsReadersAndMissingOnesAsNull) {
    auto assets = std::make_unique<test::TempDir>();
    fs::create_directories(assets->path() / "res/data");
    {
        std::ofstream file(assets->path() / "res/data/table.dat", std::ios::binary);
        file.write("\x00\x02hi\xC8", 5);
    }
    platform::FilesConfig config;
    config.dataDir = dataDir() / "data";
    config.assetsDir = assets->path();
    std::string error;
    ASSERT_TRUE(platform::Files::configure(config, error)) << error;

    auto reader = DataReader::open("res/data/table.dat");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readUTF(), "hi");
    EXPECT_EQ(reader->readByte(), -56);
    EXPECT_EQ(reader->available(), 0);
    EXPECT_EQ(DataReader::open("res/data/none.dat"), nullptr);
    EXPECT_EQ(DataReader::open("../outside"), nullptr);
}

}  // namespace
}  // namespace rpg

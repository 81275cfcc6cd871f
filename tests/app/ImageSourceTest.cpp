#include <gtest/gtest.h>

#include <vector>

#include "app/ImageSource.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

struct SentRequest {
    int8_t command;
    ByteArray body;
};

// Every request handed on is kept, so a test reads the exact bytes that would go out.
class ImageSourceTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        RequestService::setSink([this](const Message& message) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
    }

    static void serverSends(const std::vector<std::pair<std::string, int32_t>>& entries) {
        ImageSource::serverList = ObjectVector<ImageSourcePtr>();
        for (const auto& [id, version] : entries) {
            ImageSource::serverList.addElement(std::make_shared<ImageSource>(id, version));
        }
    }

    // What the handler of the server's image-source list does once it has replaced it.
    static void handleServerList() {
        ImageSource::loadStoredList();
        ImageSource::saveList();
    }

    static std::vector<std::pair<std::string, int32_t>> stored() {
        std::vector<std::pair<std::string, int32_t>> out;
        for (const auto& entry : ImageSource::storedList) out.emplace_back(entry->ID, entry->version);
        return out;
    }

    std::vector<SentRequest> sent;
};

// The count as 16 bits, then each identifier as a text and its version as one signed byte.
const ByteArray TWO_ENTRIES = {0, 2, 0, 2, 'a', 'b', 5, 0, 2, int8_t(0xC3), int8_t(0xA9), -1};

TEST_F(ImageSourceTest, TheServerListIsKeptAsCountThenIdentifierAndVersion) {
    serverSends({{"ab", 5}, {"\xC3\xA9", -1}});
    ImageSource::saveList();
    EXPECT_EQ(LocalStore::readBytes(ImageSource::STORE_KEY), TWO_ENTRIES);

    serverSends({});
    ImageSource::saveList();
    EXPECT_EQ(LocalStore::readBytes(ImageSource::STORE_KEY), (ByteArray{0, 0}));
}

TEST_F(ImageSourceTest, TheKeptListReadsBackAndTheRequestAsksForNoNames) {
    LocalStore::writeBytes(ImageSource::STORE_KEY, TWO_ENTRIES);
    ImageSource::storedList.addElement(std::make_shared<ImageSource>("stale", 1));
    ImageSource::loadStoredList();
    EXPECT_EQ(stored(), (std::vector<std::pair<std::string, int32_t>>{{"ab", 5}, {"\xC3\xA9", -1}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -111);
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0}));
}

TEST_F(ImageSourceTest, WithNothingKeptTheRequestStillGoesAndTheNewListIsKept) {
    ImageSource::storedList.addElement(std::make_shared<ImageSource>("earlier", 3));
    serverSends({{"ab", 5}, {"\xC3\xA9", -1}});
    handleServerList();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -111);
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0}));
    // With no record the stored list is left as it was.
    EXPECT_EQ(stored(), (std::vector<std::pair<std::string, int32_t>>{{"earlier", 3}}));
    EXPECT_EQ(LocalStore::readBytes(ImageSource::STORE_KEY), TWO_ENTRIES);
    // No auxiliary connection carried it.
    EXPECT_TRUE(RequestService::auxSessionBypassed);
}

TEST_F(ImageSourceTest, ADamagedRecordKeepsTheEntriesBeforeTheDamage) {
    SystemUtil::testMode = true;
    Log::Capture log;
    const std::vector<std::pair<ByteArray, size_t>> cases = {
        // Says three entries, holds one and a half.
        {{0, 3, 0, 1, 'a', 7, 0, 9, 'b'}, 1},
        // Cut inside the count.
        {{0}, 0},
        // A negative count reads no entry.
        {{-1, -1, 0, 1, 'a', 7}, 0},
        // The second entry lacks its version.
        {{0, 2, 0, 1, 'a', 7, 0, 1, 'b'}, 1},
    };
    for (const auto& [record, kept] : cases) {
        sent.clear();
        LocalStore::writeBytes(ImageSource::STORE_KEY, record);
        ImageSource::loadStoredList();
        EXPECT_EQ(size_t(ImageSource::storedList.size()), kept) << record.size();
        if (kept > 0) {
            EXPECT_EQ(stored()[0], (std::pair<std::string, int32_t>{"a", 7}));
        }
        EXPECT_EQ(sent.size(), 1u);
    }
    EXPECT_TRUE(log.contains("image sources: server 0, stored 1"));
}

TEST_F(ImageSourceTest, RequestImageSourcesWritesTheCountThenEachName) {
    ObjectVector<OptText> names;
    RequestService::getInstance().requestImageSources(names);
    names.addElement(OptText("ab"));
    names.addElement(OptText(""));
    RequestService::getInstance().requestImageSources(names);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0}));
    EXPECT_EQ(sent[1].command, -111);
    EXPECT_EQ(sent[1].body, (ByteArray{0, 2, 0, 2, 'a', 'b', 0, 0}));

    // A name that is not there, or too long for its count, stops the request: nothing half
    // written goes out.
    names.addElement(std::nullopt);
    RequestService::getInstance().requestImageSources(names);
    ObjectVector<OptText> tooLong;
    tooLong.addElement(std::string(70000, 'x'));
    RequestService::getInstance().requestImageSources(tooLong);
    EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
}  // namespace rpg

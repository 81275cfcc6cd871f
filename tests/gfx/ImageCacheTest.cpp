/*
 * Checks how pictures are looked up, requested, stored, aged out and replaced in the image cache,
 * along with the hash map and record tables, and how packaged data is opened. A look-up goes from
 * the cached entry to a stored copy and then to a server request, which the fixture's sink records
 * in `sent` in place of a network. The cache, the tick time and the zoom are static state, so a
 * test sets the time or zoom before the call that reads it. Ages are checked by moving
 * `GameCanvas::tickTime` by hand, never by waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ByteArrays.h"
#include "store/DataReader.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/ItemTemplate.h"
#include "model/Skill.h"
#include "core/HashMap.h"
#include "gfx/ImageCache.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "app/ResourceLoader.h"
#include "model/SkillTable.h"
#include "model/TemplateTableById.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

struct Sent {
    int8_t command;
    ByteArray body;
};

// Every request the cache hands on is kept, so a test reads the bytes that would go out.
class ImageCacheTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        RequestService::setSink([this](const Message& message) {
            // A message that carries no data is recorded with an empty body, so the entry still
            // counts as one request.
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
    }

    // A stored copy as the cache reads it back: the kind, then the encoded image.
    static void storeCopy(const std::string& name, int8_t kind, int32_t width) {
        // The braces make an array of one element, the kind byte; the image bytes are appended
        // after it.
        ByteArray bytes{kind};
        // The height is fixed at 2, so a test recognises its copy by the width it chose.
        const ByteArray png = ByteArrays::toSigned(platform::encodePng(platform::PixelBuffer(width, 2)));
        bytes.insert(bytes.end(), png.begin(), png.end());
        // The key depends on the zoom at the moment of storing, so a test sets
        // `CanvasGraphics::zoom` before it calls this.
        LocalStore::writeBytes(ImageCache::storedKey(name), bytes);
    }

    // Request 66 for a name: its UTF text, a 2-byte length and the bytes.
    static ByteArray cachedImageBody(const std::string& name) {
        // The length goes high byte first and counts bytes, not characters: "sky" gives 0, 3, 's',
        // 'k', 'y'.
        ByteArray body{int8_t(name.size() >> 8), int8_t(name.size() & 0xff)};
        for (char c : name) body.push_back(int8_t(c));
        return body;
    }

    platform::RecordingRenderer renderer;
    std::vector<Sent> sent;
};

// The second put under "a" must overwrite the first, and removing a key that was never put must do
// nothing.
TEST_F(ImageCacheTest, HashMapPutReplacesAndKeepsOneEntry) {
    HashMap<std::string, std::shared_ptr<BoxedInt>> map;
    map.put("a", std::make_shared<BoxedInt>(1));
    map.put("a", std::make_shared<BoxedInt>(2));
    map.put("b", std::make_shared<BoxedInt>(3));
    EXPECT_EQ(map.count(), 2);
    EXPECT_EQ(map.get("a")->value, 2);
    EXPECT_EQ(map.get("missing"), nullptr);
    EXPECT_TRUE(map.containsKey("b"));
    map.remove("b");
    map.remove("never there");
    EXPECT_FALSE(map.containsKey("b"));
    int32_t walked = 0;
    for (const auto& [key, value] : map.getEnumerator()) walked += value->value + int32_t(key.size());
    // The walk meets just "a": its value 2 plus its key length 1. A leftover first entry for "a"
    // would add 2 more.
    EXPECT_EQ(walked, 3);
    map.clear();
    EXPECT_EQ(map.count(), 0);
}

// The tables take the key from the record itself, so ids must be set before `add`. A negative id
// is as valid as a large one, a second record with the same id replaces the first, and a null
// record throws because it has no id to read.
TEST_F(ImageCacheTest, TablesKeyRecordsByTheirOwnIds) {
    auto sword = std::make_shared<ItemTemplate>();
    sword->templateId = -2;
    auto shield = std::make_shared<ItemTemplate>();
    shield->templateId = 300;
    auto newerSword = std::make_shared<ItemTemplate>();
    newerSword->templateId = -2;
    TemplateTableById::add(sword);
    TemplateTableById::add(shield);
    TemplateTableById::add(newerSword);
    EXPECT_EQ(TemplateTableById::templates.count(), 2);
    EXPECT_EQ(TemplateTableById::get(-2), newerSword);
    EXPECT_EQ(TemplateTableById::get(300), shield);
    EXPECT_EQ(TemplateTableById::get(1), nullptr);
    EXPECT_THROW(TemplateTableById::add(nullptr), Fault);

    auto skill = std::make_shared<Skill>();
    skill->id = 7;
    SkillTable::add(skill);
    EXPECT_EQ(SkillTable::get(7), skill);
    EXPECT_EQ(SkillTable::get(8), nullptr);
    EXPECT_THROW(SkillTable::add(nullptr), Fault);
}

TEST_F(ImageCacheTest, AMissingImageIsAskedForAtTheFirstLookUpAndThenEvery200th) {
    // Each row counts look-ups from a fresh entry. Look-up 1 asks, 2 to 200 stay silent, 201 asks
    // again, 202 to 400 stay silent and 401 asks a third time. The rows sit on both sides of each
    // step, so a count off by one fails.
    const struct {
        int32_t lookUps;
        size_t requests;
    } rows[] = {{1, 1}, {2, 1}, {200, 1}, {201, 2}, {400, 2}, {401, 3}};
    for (const auto& r : rows) {
        // Dropping the entry also drops its countdown; without this a row would go on from where
        // the previous one stopped.
        ImageCache::images.clear();
        sent.clear();
        for (int32_t i = 0; i < r.lookUps; ++i) {
            auto entry = ImageCache::getImage("sky", ImageCache::images);
            // A missing picture still yields an entry, which holds the countdown between requests;
            // callers must test `image`, not the entry.
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->image, nullptr);
        }
        EXPECT_EQ(sent.size(), r.requests) << r.lookUps << " look-ups";
        EXPECT_EQ(ImageCache::images.count(), 1);
    }
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].command, 66);
    EXPECT_EQ(sent[0].body, cachedImageBody("sky"));
}

TEST_F(ImageCacheTest, AnImageThatArrivesStopsTheRequests) {
    ImageCache::getImage("tree", ImageCache::images);
    ASSERT_EQ(sent.size(), 1u);
    ImageCache::putImage("tree", Image::createImage(4, 4), 3);
    // 500 look-ups span two further request points of a missing image, so a countdown that kept
    // running after the arrival would show up in `sent`.
    for (int i = 0; i < 500; ++i) ImageCache::getImage("tree", ImageCache::images);
    EXPECT_EQ(sent.size(), 1u);
    auto entry = ImageCache::getImage("tree", ImageCache::images);
    EXPECT_EQ(entry->kind, 3);
    ASSERT_NE(entry->image, nullptr);
    EXPECT_EQ(entry->image->width(), 4);
}

TEST_F(ImageCacheTest, AFreshEntryHoldsTheStartValuesAndEachLookUpStampsIt) {
    // Moves the clock off its start, so that `createdAt` is compared with a time the test chose.
    clock().advance(5000);
    const int64_t now = SystemUtil::currentTimeMillis();
    GameCanvas::tickTime = 90'500;
    // A null image still makes an entry. Its use stamp comes from `tickTime` in whole seconds,
    // 90'500 ms giving 90, while `createdAt` comes from the system clock in milliseconds.
    ImageCache::putImage("rock", nullptr, 2);
    auto entry = ImageCache::images.get("rock");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->lastUseSeconds, 90) << "a picture counts as used when it arrives";
    EXPECT_EQ(entry->retryCountdown, 0);
    EXPECT_EQ(entry->createdAt, now);
    // Seconds are cut, not rounded: 125'999 ms must give 125, not 126.
    GameCanvas::tickTime = 125'999;
    EXPECT_EQ(ImageCache::getImage("rock", ImageCache::images), entry);
    EXPECT_EQ(entry->lastUseSeconds, 125);
}

TEST_F(ImageCacheTest, AStoredCopyIsTakenBeforeAskingTheServer) {
    CanvasGraphics::zoom = 2;
    storeCopy("moon", 5, 6);
    auto entry = ImageCache::getImage("moon", ImageCache::images);
    ASSERT_NE(entry->image, nullptr);
    EXPECT_EQ(entry->image->width(), 6);
    EXPECT_EQ(entry->kind, 5);
    EXPECT_TRUE(sent.empty());
    // The copy of another zoom is not the one asked for.
    CanvasGraphics::zoom = 3;
    ImageCache::getImage("moon", ImageCache::images);
    EXPECT_TRUE(sent.empty()) << "the entry is cached already";
    // With the entry gone, the look-up must go to the store again, where nothing lies under the
    // key for zoom 3, so it ends in a request.
    ImageCache::images.clear();
    EXPECT_EQ(ImageCache::getImage("moon", ImageCache::images)->image, nullptr);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ImageCacheTest, StoredCopiesThatCannotBeReadGiveNothing) {
    LocalStore::writeBytes(ImageCache::storedKey("empty"), ByteArray{});
    {
        // The capture covers this one read, so the key it finds in the log can come from nothing
        // else.
        Log::Capture capture;
        EXPECT_EQ(ImageCache::loadStoredImage("empty"), nullptr);
        EXPECT_TRUE(capture.contains(ImageCache::storedKey("empty")));
    }
    EXPECT_EQ(ImageCache::loadStoredImage("never stored"), nullptr);
    // The kind alone, with no image after it, is an entry without image: it is asked for.
    LocalStore::writeBytes(ImageCache::storedKey("kindOnly"), ByteArray{4});
    auto entry = ImageCache::getImage("kindOnly", ImageCache::images);
    EXPECT_EQ(entry->image, nullptr);
    EXPECT_EQ(entry->kind, 4);
    EXPECT_EQ(sent.size(), 1u);
}

// Ten minutes are 600 seconds, and the purge runs at second 1000. An entry used at 400 is exactly
// 600 old and stays; one used at 399 is 601 old and goes.
TEST_F(ImageCacheTest, ThePurgeDropsWhatWentUnusedForLongerThanTheMinutes) {
    const struct {
        const char* name;
        int64_t usedAt;  // seconds
    } entries[] = {{"now", 1000}, {"600 ago", 400}, {"601 ago", 399}, {"long ago", 0}};
    for (const auto& e : entries) {
        GameCanvas::tickTime = e.usedAt * 1000;
        ImageCache::putImage(e.name, Image::createImage(1, 1), 1);
        ImageCache::getImage(e.name, ImageCache::images);
    }
    // The extra 999 ms must not age anything: the time still counts as second 1000.
    GameCanvas::tickTime = 1000 * 1000 + 999;
    ImageCache::checkDelHash(ImageCache::images, 10, false);
    EXPECT_TRUE(ImageCache::images.containsKey("now"));
    EXPECT_TRUE(ImageCache::images.containsKey("600 ago"));
    EXPECT_FALSE(ImageCache::images.containsKey("601 ago"));
    EXPECT_FALSE(ImageCache::images.containsKey("long ago"));
    // With the last argument true the age no longer matters, so even the entry used this very
    // second is dropped.
    ImageCache::checkDelHash(ImageCache::images, 10, true);
    EXPECT_EQ(ImageCache::images.count(), 0);
}

// The server sends some pictures ahead of their first use (a skill's strips when the
// character is chosen): the purge counts their ten minutes from their arrival, so the first
// use finds them and asks for nothing.
TEST_F(ImageCacheTest, APictureSentAheadOfItsUseLivesTheTenMinutesFromItsArrival) {
    // This many milliseconds do not fit in 32 bits, though the 2'000'000'000 seconds they make do,
    // so the division has to come before any narrowing.
    GameCanvas::tickTime = 2'000'000'000'000;
    ImageCache::putImage("ahead", Image::createImage(1, 1), 1);
    const struct {
        int64_t afterSeconds;
        bool kept;
    } purges[] = {{20, true}, {600, true}, {601, false}};
    // The purges run one after another on the same entry. Had the purge at 600 s renewed the
    // stamp, the entry would be only 1 s old at 601 and would wrongly stay.
    for (const auto& p : purges) {
        GameCanvas::tickTime = 2'000'000'000'000 + p.afterSeconds * 1000;
        ImageCache::checkDelHash(ImageCache::images, 10, false);
        EXPECT_EQ(ImageCache::images.containsKey("ahead"), p.kept) << p.afterSeconds << " s after its arrival";
    }
    // The last purge removed the entry, so it arrives anew at the starting time before its first
    // use is tried.
    GameCanvas::tickTime = 2'000'000'000'000;
    ImageCache::putImage("ahead", Image::createImage(1, 1), 1);
    GameCanvas::tickTime += 20'000;
    ImageCache::checkDelHash(ImageCache::images, 10, false);
    ASSERT_NE(ImageCache::getImage("ahead", ImageCache::images)->image, nullptr);
    EXPECT_TRUE(sent.empty()) << "its first use asked the server again";
}

// A server sending new names without end: at the bound each new picture takes the place of
// the one unused longest; a known name is replaced in place.
TEST_F(ImageCacheTest, AtItsBoundANewPictureTakesThePlaceOfTheOneUnusedLongest) {
    for (int32_t i = 0; i < ImageCache::MAX_CACHED_IMAGES; ++i) {
        // Each picture gets its own second, p0 at 10, p1 at 11 and so on, so there is no tie over
        // which was unused longest.
        GameCanvas::tickTime = (int64_t(i) + 10) * 1000;
        ImageCache::putImage("p" + std::to_string(i), Image::createImage(1, 1), 1);
        ImageCache::getImage("p" + std::to_string(i), ImageCache::images);
    }
    GameCanvas::tickTime = 5'000'000;
    ImageCache::getImage("p0", ImageCache::images);  // now the most recently used
    // Replacing a known name at the bound must push nothing out, which is why p1, by now the
    // oldest, is checked right after it.
    ImageCache::putImage("p3", Image::createImage(2, 2), 1);
    EXPECT_EQ(ImageCache::images.count(), ImageCache::MAX_CACHED_IMAGES);
    EXPECT_TRUE(ImageCache::images.containsKey("p1"));
    ImageCache::putImage("new", Image::createImage(1, 1), 1);
    EXPECT_EQ(ImageCache::images.count(), ImageCache::MAX_CACHED_IMAGES);
    EXPECT_TRUE(ImageCache::images.containsKey("new"));
    EXPECT_TRUE(ImageCache::images.containsKey("p0"));
    EXPECT_FALSE(ImageCache::images.containsKey("p1")) << "used longest ago";
}

TEST_F(ImageCacheTest, ResourceLoaderOpensPackagedDataOnly) {
    // The font metrics are packaged data under the resource folder.
    auto reader = ResourceLoader::open("font/z3/plain.json");
    ASSERT_NE(reader, nullptr);
    // The metrics are JSON text, so a reader placed at the start gives the opening brace, as a
    // signed byte.
    EXPECT_EQ(reader->readByte(), int8_t('{'));
    // No packaged data sits under this name, and a path out of the resources is refused.
    EXPECT_EQ(ResourceLoader::open("no such resource"), nullptr);
    EXPECT_EQ(ResourceLoader::open("../../etc/passwd"), nullptr);
}

}  // namespace
}  // namespace rpg

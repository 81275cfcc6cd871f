/*
 * Checks where a small image comes from when it is drawn: a region of an atlas, the id's own
 * picture, a stored copy, or a placeholder while the server is asked. The tests write a region
 * table or image bytes to LocalStore, let the store load them, and then look at two records. One
 * is the textures the recording renderer saw, the other the messages the fixture's observer
 * collected. An empty message list thus proves that the picture was found locally.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/DataWriter.h"
#include "store/LocalStore.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using G = CanvasGraphics;

class SmallImageStoreTest : public test::RecordingTest {
protected:
    void SetUp() override {
        test::RecordingTest::SetUp();
        // The observer captures this fixture, so TearDown has to take it out again before the
        // fixture is destroyed.
        RequestService::setObserver([this](const Message& message, bool) {
            sent.push_back(message.command);
            // A message may have no body, so bodies can be shorter than sent and the two must not
            // be matched by index.
            if (auto data = message.getData()) bodies.push_back(*data);
        });
        SmallImageStore::createPlaceholder();
    }
    void TearDown() override {
        // Cleared before the base teardown, so nothing sent from there on reaches the vectors of
        // this fixture.
        RequestService::setObserver(nullptr);
        test::RecordingTest::TearDown();
    }
    struct RecordedDraw {
        platform::TextureId texture;
        platform::RectI source;
    };
    static ImagePtr solid(int w, int h) { return Image::createRGBImage(std::vector<int32_t>(size_t(w * h), 0xFF0000), w, h, false); }
    // A stored region table of the given entries.
    static void storeTable(const std::vector<SmallImageRegion>& entries) {
        // The layout is a two-byte entry count, then nine bytes per entry: one for the atlas
        // number and two each for x, y, width and height, high byte first. An x of 256 is written
        // as 1, 0.
        ByteArray bytes;
        bytes.push_back(int8_t(entries.size() >> 8));
        bytes.push_back(int8_t(entries.size()));
        for (const auto& e : entries) {
            bytes.push_back(int8_t(e.atlas));
            for (int32_t v : {e.x, e.y, e.width, e.height}) {
                bytes.push_back(int8_t(v >> 8));
                bytes.push_back(int8_t(v));
            }
        }
        LocalStore::writeBytes(SmallImageStore::ATLAS_TABLE_KEY, bytes);
    }
    std::vector<RecordedDraw> texturesDrawn() {
        std::vector<RecordedDraw> out;
        for (const auto& call : renderer.draws())
            if (call.op == platform::RecordedCall::Op::DrawTexture) out.push_back({call.texture, call.source});
        return out;
    }
    std::vector<int8_t> sent;
    std::vector<ByteArray> bodies;
};

TEST_F(SmallImageStoreTest, AnAtlasEntryWinsOverTheIdsOwnPicture) {
    ImagePtr atlas = solid(64, 64);
    ImagePtr own = solid(8, 8);
    SmallImageStore::atlasImages.emplace();
    (*SmallImageStore::atlasImages)[2] = atlas;
    // An entry's position in the table is the image id. Entry 0 is only filler, which puts the
    // region in atlas 2 at 10, 12 under id 1.
    storeTable({{0, 0, 0, 1, 1}, {2, 10, 12, 6, 7}});
    SmallImageStore::reload();
    ASSERT_TRUE(SmallImageStore::atlasTable);
    SmallImageStore::setImage(1, own);

    SmallImageStore::drawSmallImage(*g, 1, 20, 30, G::TRANS_NONE, G::TOP | G::LEFT);
    const auto draws = texturesDrawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, atlas->texture());
    // The table holds unzoomed units while the recorded source is in texture pixels, hence the
    // factor: at zoom 2, x 10 would become 20.
    EXPECT_EQ(draws[0].source.x, 10 * G::zoom);
    EXPECT_EQ(draws[0].source.y, 12 * G::zoom);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SmallImageStoreTest, AnEntryBeyond255OrWithoutItsAtlasImage) {
    ImagePtr own = solid(8, 8);
    SmallImageStore::atlasImages.emplace();
    (*SmallImageStore::atlasImages)[0] = solid(64, 64);
    // Entry 0 too far out to be an atlas placement; entry 1 in atlas 3, which is missing.
    storeTable({{0, 256, 0, 4, 4}, {3, 0, 0, 4, 4}});
    SmallImageStore::reload();
    SmallImageStore::setImage(0, own);
    SmallImageStore::setImage(1, own);

    // Atlas 0 is present, so it is the x of 256 alone that sends this draw to the id's own
    // picture.
    SmallImageStore::drawSmallImage(*g, 0, 0, 0, G::TRANS_NONE, 0);
    ASSERT_EQ(texturesDrawn().size(), 1u);
    EXPECT_EQ(texturesDrawn()[0].texture, own->texture());
    // This entry is in range, so the plain draw settles on the atlas, finds no image there and
    // draws nothing; the count stays at 1.
    SmallImageStore::drawSmallImage(*g, 1, 0, 0, G::TRANS_NONE, 0);
    EXPECT_EQ(texturesDrawn().size(), 1u);
    // The frame draw falls through to the id's own picture.
    SmallImageStore::drawSmallImageFrame(*g, 1, 0, 0, 0, 4, 4, G::TRANS_NONE, 0);
    EXPECT_EQ(texturesDrawn().size(), 2u);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SmallImageStoreTest, AMissingIdIsAskedForOnceAndShowsThePlaceholderUntilItArrives) {
    G::zoom = 1;
    // SetUp made the placeholder before the zoom was changed, so it is made anew for zoom 1.
    SmallImageStore::createPlaceholder();
    // The first draw files the placeholder under the id and sends the request; the four after it
    // find that entry and send nothing.
    for (int i = 0; i < 5; ++i) SmallImageStore::drawSmallImage(*g, 4242, 0, 0, G::TRANS_NONE, 0);
    ASSERT_EQ(sent, std::vector<int8_t>{RequestService::SMALL_IMAGE});
    ASSERT_EQ(bodies.size(), 1u);
    // The id as a 32-bit value ends the body.
    ASSERT_GE(bodies[0].size(), 4u);
    // 4242 is 0x1092, high byte first: 0, 0, 0x10, 0x92. The cast is needed because 0x92 does not
    // fit a signed byte in a braced list.
    EXPECT_EQ(ByteArray(bodies[0].end() - 4, bodies[0].end()), (ByteArray{0, 0, 0x10, int8_t(0x92)}));
    ASSERT_TRUE(SmallImageStore::images.get(4242));
    EXPECT_EQ(SmallImageStore::images.get(4242)->smallImage, SmallImageStore::placeholder);

    // With the atlas images loaded, at zoom 1 the placeholder's frame draws nothing.
    SmallImageStore::atlasImages.emplace();
    const size_t before = texturesDrawn().size();
    SmallImageStore::drawSmallImageFrame(*g, 4242, 0, 0, 0, 4, 4, G::TRANS_NONE, 0);
    EXPECT_EQ(texturesDrawn().size(), before);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SmallImageStoreTest, AStoredCopyIsUsedUnlessItsLengthFailsTheCheck) {
    // The list gives the expected length modulo 127 for each id, so ids 0 and 1 expect 0 and 5.
    SmallImageStore::setIdCount({0, 5});
    // 254 bytes: 254 mod 127 = 0 matches id 0's check, so its copy is used and nothing is
    // asked; id 1's check (5) fails, so id 1 is asked for.
    LocalStore::writeBytes(SmallImageStore::cacheKey(0), ByteArray(254, 1));
    LocalStore::writeBytes(SmallImageStore::cacheKey(1), ByteArray(254, 1));
    SmallImageStore::loadSmallImage(0);
    SmallImageStore::loadSmallImage(1);
    EXPECT_EQ(sent, std::vector<int8_t>{RequestService::SMALL_IMAGE});
    EXPECT_NE(SmallImageStore::images.get(0)->smallImage, SmallImageStore::placeholder);
    EXPECT_EQ(SmallImageStore::images.get(1)->smallImage, SmallImageStore::placeholder);
    // The arriving bytes replace the placeholder and are stored under the id's key as they came.
    // Their length of 3 does not match the 5 set above, yet they are kept.
    SmallImageStore::receiveImage(1, ByteArray{1, 2, 3});
    ASSERT_TRUE(SmallImageStore::images.get(1));
    EXPECT_NE(SmallImageStore::images.get(1)->smallImage, SmallImageStore::placeholder);
    EXPECT_EQ(LocalStore::readBytes(SmallImageStore::cacheKey(1)), (ByteArray{1, 2, 3}));
}

TEST_F(SmallImageStoreTest, AShortTableKeepsTheEntriesRead) {
    // The count says 3, but after entry 0 (atlas 1, x 5, y 6, width 7, height 8) the data breaks
    // off inside entry 1, after its atlas and half of its x. The table keeps its announced size,
    // and entry 2 stays zero.
    ByteArray bytes{0, 3, 1, 0, 5, 0, 6, 0, 7, 0, 8, 2, 0};
    LocalStore::writeBytes(SmallImageStore::ATLAS_TABLE_KEY, bytes);
    SmallImageStore::reload();
    ASSERT_TRUE(SmallImageStore::atlasTable);
    ASSERT_EQ(SmallImageStore::atlasTable->size(), 3u);
    EXPECT_EQ((*SmallImageStore::atlasTable)[0].height, 8);
    EXPECT_EQ((*SmallImageStore::atlasTable)[2].width, 0);
}

}  // namespace
}  // namespace rpg

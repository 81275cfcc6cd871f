/*
 * Plays the data pack conversation, command -74, into the dispatcher and checks what it leaves in
 * the local store, on the start menu and among the sent requests. The first byte of a body picks
 * the step: 0 carries the server's data version, 1 announces how many chunks follow, 2 brings one
 * chunk and 3 ends the download with its version. A failed chunk keeps that final version from
 * being stored, so several tests send 1, 2 and 3 in that order and then look at the stored
 * version.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "ui/MessageDialog.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "DispatchTestSupport.h"
#include "gfx/Image.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"
#include "support/CanvasRecording.h"

namespace rpg {
namespace {

class DataPackTest : public test::DispatchTest {
protected:
    void pack(const test::Body& body) { handle(test::received(-74, body)); }
    // The length field is taken from the bytes given, so this helper makes well-formed chunks
    // only. A test that needs a wrong length has to build its own body.
    void chunk(const std::string& name, std::initializer_list<int> bytes) {
        test::Body body;
        body.byte(2).utf(name).i32(int32_t(bytes.size())).raw(bytes);
        pack(body);
    }
    // Takes the bare file name: a chunk sent as data/x1/items.bin is looked up as items.bin. The
    // zoom is part of the key, so a chunk stored at one zoom is not found at another.
    static std::string chunkKey(const std::string& file) {
        return MessageHandler::DATA_CHUNK_PREFIX + std::to_string(CanvasGraphics::zoom) + file;
    }
    OptText storedVersion() const { return LocalStore::readString(MessageHandler::DATA_VERSION_KEY); }
    // Reduces each recorded data pack request to the first byte of its body, in the order sent. A
    // request with an empty body would throw here.
    std::vector<int> dataPackRequests() const {
        std::vector<int> kinds;
        for (const auto& s : sentWith(RequestService::DATA_PACK)) kinds.push_back(s.body.at(0));
        return kinds;
    }
};

TEST_F(DataPackTest, VersionCheckTellsCurrentFromOutOfDate) {
    struct Case {
        std::optional<std::string> stored;
        bool current;
    };
    // The server's version is 7 throughout. An absent, empty, non-numeric or different stored
    // version counts as out of date, so just the last row is current.
    const Case cases[] = {{std::nullopt, false}, {"", false}, {"-1", false}, {"x7", false}, {"6", false}, {"7", true}};
    for (const Case& c : cases) {
        if (c.stored) {
            LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, *c.stored);
        } else {
            LocalStore::deleteKey(MessageHandler::DATA_VERSION_KEY);
        }
        // Starts from the opposite of the expected result, so the check below passes only if the
        // message itself wrote the flag.
        StartMenuScreen::dataReady = !c.current;
        pack(test::Body().byte(0).i32(7));
        EXPECT_EQ(StartMenuScreen::dataReady, c.current) << c.stored.value_or("(none)");
        EXPECT_EQ(StartMenuScreen::menuMode, c.current) << c.stored.value_or("(none)");
        EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    }
}

TEST_F(DataPackTest, ADownloadStoresItsChunksThenItsVersion) {
    pack(test::Body().byte(1).i16(2));
    EXPECT_EQ(StartMenuScreen::downloadTotal, 2);
    chunk("data/x1/items.bin", {1, 2, 3});
    EXPECT_TRUE(MessageHandler::dataDownloadActive);
    // One of the two announced chunks is in: 1 of 2 is 50 percent.
    EXPECT_EQ(StartMenuScreen::downloadPercent, 50);
    // An empty chunk still counts towards the percentage and is stored as an empty value, which
    // differs from a missing one.
    chunk("maps.bin", {});
    EXPECT_EQ(StartMenuScreen::downloadPercent, 100);
    EXPECT_EQ(LocalStore::readBytes(chunkKey("items.bin")), std::optional<ByteArray>(ByteArray{1, 2, 3}));
    EXPECT_EQ(LocalStore::readBytes(chunkKey("maps.bin")), std::optional<ByteArray>(ByteArray{}));
    pack(test::Body().byte(3).i32(42));
    EXPECT_FALSE(MessageHandler::dataDownloadActive);
    EXPECT_EQ(storedVersion(), std::optional<std::string>("42"));
    // One request of kind 2 and one of kind 3 cover the whole download; there is none per chunk.
    EXPECT_EQ(dataPackRequests(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(StartMenuScreen::dataReady);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
}

// Both ways of reaching current data make the small-image store again, so it reads the
// region table that came with the data.
TEST_F(DataPackTest, CurrentDataAndAFinishedDownloadReloadTheSmallImageStore) {
    // One table entry: atlas 2, then x 10, y 20, width 30 and height 40.
    const ByteArray table = test::Body().i16(1).byte(2).i16(10).i16(20).i16(30).i16(40).bytes();
    for (int subCode : {0, 3}) {
        SCOPED_TRACE(subCode);
        LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
        LocalStore::writeBytes(SmallImageStore::ATLAS_TABLE_KEY, table);
        // Both are emptied first, so finding them filled afterwards proves that this message made
        // them again.
        SmallImageStore::instance.reset();
        SmallImageStore::atlasTable.reset();
        pack(test::Body().byte(subCode).i32(7));
        ASSERT_TRUE(SmallImageStore::instance);
        ASSERT_TRUE(SmallImageStore::atlasTable);
        ASSERT_EQ(SmallImageStore::atlasTable->size(), 1u);
        const SmallImageRegion& region = SmallImageStore::atlasTable->front();
        EXPECT_EQ(region.atlas, 2);
        EXPECT_EQ(region.height, 40);
    }
}

// Current data loads the atlas images: an id the table places in an atlas is drawn as its
// region of that atlas image.
TEST_F(DataPackTest, CurrentDataLoadsTheAtlasImagesAndAnEntryDrawsFromItsAtlas) {
    const int32_t zoom = CanvasGraphics::zoom;
    // The region ends at 10 + 30 = 40 across and 20 + 40 = 60 down, so a picture of 64 by 64,
    // scaled by the zoom, contains it.
    const platform::PixelBuffer picture(64 * zoom, 64 * zoom, 0x30A050FF);
    const std::vector<uint8_t> png = platform::encodePng(picture);
    LocalStore::writeBytes(Image::storedImageKey(zoom, "atlas2"), ByteArray(png.begin(), png.end()));
    LocalStore::writeBytes(SmallImageStore::ATLAS_TABLE_KEY,
                           test::Body().i16(1).byte(2).i16(10).i16(20).i16(30).i16(40).bytes());
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
    SmallImageStore::atlasImages.reset();
    pack(test::Body().byte(0).i32(7));
    ASSERT_TRUE(SmallImageStore::atlasImages);
    const ImagePtr atlas = (*SmallImageStore::atlasImages)[2];
    ASSERT_TRUE(atlas);

    platform::RecordingRenderer recording;
    platform::Renderer* engine = CanvasGraphics::renderer();
    // The recorder is a local object behind a global pointer, so the engine's renderer must be put
    // back before the test ends. The graphics object lives in its own block and is gone before
    // that swap.
    CanvasGraphics::setRenderer(&recording);
    {
        CanvasGraphics g;
        SmallImageStore::drawSmallImage(g, 0, 5, 6, CanvasGraphics::TRANS_NONE, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    }
    CanvasGraphics::setRenderer(engine);
    const std::vector<platform::RecordedCall> draws = test::drawsOf(recording.calls(), atlas);
    ASSERT_EQ(draws.size(), 1u);
    // The table holds unscaled numbers and the source rectangle is in image pixels: at zoom 2 the
    // entry would be cut from 20, 40 with size 60 by 80.
    EXPECT_EQ(draws[0].source, (platform::RectI{10 * zoom, 20 * zoom, 30 * zoom, 40 * zoom}));
}

// Without an announced total there is nothing to take a percentage of, so it stays at 0 while the
// chunk is kept.
TEST_F(DataPackTest, AChunkBeforeTheAnnouncementCountsZeroPercentAndIsStored) {
    chunk("a.bin", {9});
    EXPECT_EQ(StartMenuScreen::downloadPercent, 0);
    EXPECT_EQ(LocalStore::readBytes(chunkKey("a.bin")), std::optional<ByteArray>(ByteArray{9}));
}

TEST_F(DataPackTest, ADownloadWithNoChunksIsComplete) {
    pack(test::Body().byte(1).i16(0));
    pack(test::Body().byte(3).i32(5));
    EXPECT_EQ(storedVersion(), std::optional<std::string>("5"));
}

TEST_F(DataPackTest, AShortChunkKeepsTheVersionOutAndShowsTheLoadFailure) {
    pack(test::Body().byte(1).i16(2));
    test::Body shortChunk;
    // The length says 10 bytes but the body holds 2.
    shortChunk.byte(2).utf("b.bin").i32(10).raw({1, 2});
    pack(shortChunk);
    auto open = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->centreCommand->actionId, 8885);
    // A good chunk after the bad one does not make up for it: the end message stores no version
    // and sends no request of kind 3.
    chunk("c.bin", {3});
    pack(test::Body().byte(3).i32(6));
    EXPECT_FALSE(storedVersion().has_value());
    EXPECT_EQ(dataPackRequests(), (std::vector<int>{2}));
    EXPECT_NE(GameCanvas::currentDialog, nullptr);
}

TEST_F(DataPackTest, AChunkTheStoreCannotWriteKeepsTheVersionOut) {
    pack(test::Body().byte(1).i16(1));
    // A folder where the chunk's file should go: the write cannot replace it.
    std::filesystem::create_directories((LocalStore::getDataPath() / LocalStore::fileNameOf(chunkKey("d.bin"))) / "busy");
    chunk("d.bin", {4});
    pack(test::Body().byte(3).i32(8));
    EXPECT_FALSE(storedVersion().has_value());
    // The next download starts clean.
    std::filesystem::remove_all((LocalStore::getDataPath() / LocalStore::fileNameOf(chunkKey("d.bin"))));
    // A new announcement clears the earlier failure, so the same chunk and end message now get the
    // version stored.
    pack(test::Body().byte(1).i16(1));
    chunk("d.bin", {4});
    pack(test::Body().byte(3).i32(8));
    EXPECT_EQ(storedVersion(), std::optional<std::string>("8"));
}

// The block covers the announcement as well as the chunk: the total stays 0, nothing is stored and
// no request goes out.
TEST_F(DataPackTest, IgnoredWhileDataPacksAreBlocked) {
    StartMenuScreen::ignoreDataPacks = true;
    pack(test::Body().byte(1).i16(3));
    chunk("e.bin", {1});
    EXPECT_EQ(StartMenuScreen::downloadTotal, 0);
    EXPECT_FALSE(LocalStore::readBytes(chunkKey("e.bin")).has_value());
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace rpg

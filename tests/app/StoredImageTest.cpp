#include <gtest/gtest.h>

#include <filesystem>

#include "core/ByteArrays.h"
#include "store/LocalStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// Images the server sent and the store keeps, one copy a zoom: the loader of per-zoom art
// takes the copy of the current zoom and no other.
class StoredImageTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
    }

    // A stored copy of `width` texture pixels, as the dispatcher keeps one for `zoom`.
    static void storeImage(int32_t zoom, const std::string& fileName, int32_t width) {
        const auto png = platform::encodePng(platform::PixelBuffer(width, 2));
        LocalStore::writeBytes(Image::storedImageKey(zoom, fileName), ByteArrays::toSigned(png));
    }

    static int32_t widthAt(int32_t zoom, const std::string& name) {
        CanvasGraphics::zoom = zoom;
        ImagePtr image = Image::loadZoomImage(name);
        return image ? image->width() : -1;
    }

    platform::RecordingRenderer renderer;
};

TEST_F(StoredImageTest, OnlyTheCopyOfTheCurrentZoomIsTaken) {
    storeImage(1, "sea", 5);
    storeImage(2, "sea", 10);
    storeImage(3, "lake", 15);
    const struct {
        int32_t zoom;
        const char* name;
        int32_t width;  // -1: no image
    } cases[] = {
        {1, "/srv/sea.png", 5}, {2, "/srv/sea.png", 10}, {3, "/srv/sea.png", -1}, {4, "/srv/sea.png", -1},
        {3, "/srv/lake.png", 15}, {2, "/srv/lake.png", -1}, {1, "/srv/lake", -1},
        // Only the file name picks the stored copy; its folders do not.
        {2, "/other/deep/sea.png", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(widthAt(c.zoom, c.name), c.width) << c.zoom << " " << c.name;
}

TEST_F(StoredImageTest, TheKeyHoldsTheZoomNumberAndIsAnOrdinaryFileName) {
    EXPECT_NE(Image::storedImageKey(1, "sea"), Image::storedImageKey(2, "sea"));
    for (int32_t zoom = 1; zoom <= 4; ++zoom) {
        const std::string key = Image::storedImageKey(zoom, "sea");
        EXPECT_NE(key.find(std::to_string(zoom)), std::string::npos) << key;
        EXPECT_EQ(LocalStore::fileNameOf(key), key);
    }
    storeImage(2, "sea", 4);
    EXPECT_TRUE(std::filesystem::exists(LocalStore::getDataPath() / Image::storedImageKey(2, "sea")));
}

}  // namespace
}  // namespace rpg

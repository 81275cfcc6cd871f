#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/EntityTestSupport.h"
#include "store/LocalStore.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "model/MapBackgroundObject.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using BO = MapBackgroundObject;

class MapBackgroundObjectTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        CanvasGraphics::zoom = 2;
        TileMap::mapId = 3;
        TileMap::tileSetId = 1;
        TileMap::pixelWidth = 960;
        TileMap::pixelHeight = 240;
    }

    // A w x h image (texture pixels) of one grey, cached as the plain image of the id.
    ImagePtr plain(int32_t id, int32_t w = 16, int32_t h = 16) {
        ImagePtr image = Image::createImage(w, h);
        platform::PixelBuffer p(image->texture() ? renderer.textureWidth(image->texture()) : w,
                                image->texture() ? renderer.textureHeight(image->texture()) : h, 0x808080FF);
        renderer.writePixels(image->texture(), p);
        BO::backgroundImageCache[BO::plainKey(id)] = image;
        return image;
    }

    static std::shared_ptr<BO> object(int16_t imageId, int8_t layer, int32_t x = 48, int32_t y = 72) {
        auto o = std::make_shared<BO>();
        o->imageId = imageId;
        o->layer = layer;
        o->x = x;
        o->y = y;
        TileMap::backgroundObjects.addElement(o);
        return o;
    }

    uint32_t firstPixel(const ImagePtr& image) const { return renderer.readPixels(image->texture()).at(0, 0); }
};

TEST_F(MapBackgroundObjectTest, TintedImagesAreKeptPerTileSetInMemoryAndInTheStore) {
    plain(40);
    const auto o = object(40, 1);
    o->prepareTint();
    const std::string set1 = BO::tintedKey(40, 1, 1);
    ASSERT_TRUE(BO::backgroundImageCache.count(set1));
    ASSERT_TRUE(LocalStore::readBytes(BO::storedTintKey(2, 40, 1, 1)).has_value());
    const uint32_t tintedOn1 = firstPixel(BO::backgroundImageCache[set1]);
    EXPECT_NE(tintedOn1, 0x808080FFu) << "moved toward the tile set's colour";

    // The same image on another tile set gets a tint of its own, never the first one.
    TileMap::tileSetId = 3;
    o->prepareTint();
    const std::string set3 = BO::tintedKey(40, 1, 3);
    ASSERT_TRUE(BO::backgroundImageCache.count(set3));
    EXPECT_NE(firstPixel(BO::backgroundImageCache[set3]), tintedOn1);
    EXPECT_TRUE(LocalStore::readBytes(BO::storedTintKey(2, 40, 1, 3)).has_value());

    // A later run loads the stored PNG instead of blending again: a stored picture of
    // another colour shows that it is the one used.
    BO::backgroundImageCache.clear();
    plain(40);
    platform::PixelBuffer marker(16, 16, 0x112233FF);
    LocalStore::writeBytes(BO::storedTintKey(2, 40, 1, 3), ByteArrays::toSigned(platform::encodePng(marker)));
    o->prepareTint();
    EXPECT_EQ(firstPixel(BO::backgroundImageCache[set3]), 0x112233FFu);
}

TEST_F(MapBackgroundObjectTest, WhatIsNeverTinted) {
    plain(40);
    plain(80);
    const std::vector<std::shared_ptr<BO>> untinted = {object(40, 2), object(40, 4), object(80, 1)};
    for (const auto& o : untinted) o->prepareTint();
    // Tile set 8 has no tint: its layer-1 image is stored unblended.
    TileMap::tileSetId = 8;
    object(40, 3)->prepareTint();
    EXPECT_EQ(firstPixel(BO::backgroundImageCache[BO::tintedKey(40, 3, 8)]), 0x808080FFu);
    // At zoom 1 and on bottom-exit maps nothing is tinted.
    BO::backgroundImageCache.erase(BO::tintedKey(40, 3, 8));
    CanvasGraphics::zoom = 1;
    object(40, 1)->prepareTint();
    CanvasGraphics::zoom = 2;
    TileMap::mapId = 45;
    object(40, 1)->prepareTint();
    EXPECT_EQ(BO::backgroundImageCache.size(), 2u) << "only the two plain images";
}

TEST_F(MapBackgroundObjectTest, APlaceholderWaitsForItsImageThenIsRetinted) {
    plain(41, 1, 1);
    const auto o = object(41, 3);
    TileMap::tileSetId = 6;
    o->prepareTint();
    EXPECT_FALSE(BO::backgroundImageCache.count(BO::tintedKey(41, 3, 6)));
    const ImagePtr arrived = plain(41);
    BO::retintImage(41, arrived);
    ASSERT_TRUE(BO::backgroundImageCache.count(BO::tintedKey(41, 3, 6)));
    EXPECT_NE(firstPixel(BO::backgroundImageCache[BO::tintedKey(41, 3, 6)]), 0x808080FFu);
}

TEST_F(MapBackgroundObjectTest, EvictionDropsThePlainImageAndEveryTintOfItOnly) {
    plain(40);
    plain(140);
    BO::backgroundImageCache[BO::tintedKey(40, 1, 1)] = Image::createImage(2, 2);
    BO::backgroundImageCache[BO::tintedKey(40, 3, 5)] = Image::createImage(2, 2);
    BO::backgroundImageCache[BO::tintedKey(140, 1, 1)] = Image::createImage(2, 2);
    BO::evictImage(BO::plainKey(40));
    std::vector<std::string> left;
    for (const auto& [key, image] : BO::backgroundImageCache) left.push_back(key);
    EXPECT_EQ(left, (std::vector<std::string>{"140", BO::tintedKey(140, 1, 1)}));
}

// Images the server sends for no map of the session pile up to the bound; past it, every
// image the current map does not show goes with its tints, and the map's own stay.
TEST_F(MapBackgroundObjectTest, TheCacheKeepsTheMapsImagesAndAtMostItsBoundOfOthers) {
    plain(7);
    BO::backgroundImageCache[BO::tintedKey(7, 1, 1)] = Image::createImage(2, 2);
    BO::mapImageKeys = {BO::plainKey(7)};
    BO::loadedImageKeys = {BO::plainKey(7), BO::plainKey(1000)};
    for (int32_t id = 1000; BO::backgroundImageCache.size() < BO::MAX_BACKGROUND_IMAGES; ++id) {
        BO::backgroundImageCache[BO::plainKey(id)] = Image::createImage(1, 1);
    }
    BO::trimImages();
    EXPECT_EQ(BO::backgroundImageCache.size(), BO::MAX_BACKGROUND_IMAGES) << "nothing goes within the bound";

    BO::backgroundImageCache[BO::plainKey(5000)] = Image::createImage(1, 1);
    BO::trimImages();
    std::vector<std::string> left;
    for (const auto& [key, image] : BO::backgroundImageCache) left.push_back(key);
    EXPECT_EQ(left, (std::vector<std::string>{"7", BO::tintedKey(7, 1, 1)}));
    EXPECT_EQ(BO::loadedImageKeys, std::vector<std::string>{"7"});
}

TEST_F(MapBackgroundObjectTest, TheObjectDrawsWithParallaxWaterAndTheDarkMapMirror) {
    CanvasGraphics::zoom = 1;
    const ImagePtr image = plain(30, 20, 10);
    names[image->texture()] = "obj";
    auto drawOf = [&](const std::shared_ptr<BO>& o) {
        renderer.clear();
        o->paintBackgroundObject(*g);
        return drawn();
    };
    const auto near = object(30, 2, 48, 72);
    near->offsetX = 2;
    near->offsetY = -3;
    EXPECT_EQ(drawOf(near), (std::vector<std::string>{"obj " + box(50, 69, 20, 10)}));

    // Layer 4 moves at half the camera's speed: -40 / 2 + 100 to the right of its place.
    GameScreen::cameraX = 40;
    const auto far = object(30, 4, 48, 72);
    EXPECT_EQ(drawOf(far), (std::vector<std::string>{"obj " + box(48 + 80, 72, 20, 10)}));
    GameScreen::cameraX = 0;

    // Off the camera: not drawn; image 96 never.
    EXPECT_TRUE(drawOf(object(30, 2, 500, 72)).empty());
    BO::backgroundImageCache[BO::plainKey(96)] = image;
    EXPECT_TRUE(drawOf(object(96, 2)).empty());

    // The event image shows until the frame has counted 110 events.
    BO::backgroundImageCache[BO::plainKey(279)] = image;
    const auto eventObject = object(279, 2);
    for (const auto& [events, shown] : {std::pair{0, true}, std::pair{109, true}, std::pair{110, false}}) {
        GameScreen::frameEvents = events;
        EXPECT_EQ(drawOf(eventObject).size(), shown ? 1u : 0u) << events << " events";
    }
    GameScreen::frameEvents = 0;

    // Image 11 has water on top of it, two frames clipped to its top.
    BO::backgroundImageCache[BO::plainKey(11)] = image;
    TileMap::waterImage = picture(24, 48, "water");
    EXPECT_EQ(drawOf(object(11, 2, 48, 72)), (std::vector<std::string>{"obj " + box(48, 72, 20, 10),
                                                                      "water " + box(48, 96, 24, 14),
                                                                      "water " + box(72, 96, 24, 14)}));

    // On a dark-background map an image of 138 or above is mirrored across the map, its
    // right edge at the mirrored point; the camera at the far end sees only the copy.
    TileMap::mapId = 52;
    GameScreen::cameraX = 600;
    g->translate(-600, 0);
    BO::backgroundImageCache[BO::plainKey(150)] = image;
    BO::backgroundImageCache[BO::plainKey(156)] = image;
    EXPECT_EQ(drawOf(object(150, 2, 48, 72)), (std::vector<std::string>{"obj " + box(960 - 48 - 600, 72, -20, 10)}));
    EXPECT_TRUE(drawOf(object(156, 2, 48, 72)).empty()) << "156 is not mirrored";
    g->translate(600, 0);
    GameScreen::cameraX = 0;

    // Hidden while the map is changing.
    Character::waitingForMap = true;
    EXPECT_TRUE(drawOf(near).empty());
}

}  // namespace
}  // namespace rpg

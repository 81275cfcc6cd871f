/*
 * Checks how images are loaded, scaled, built from bytes or pixel arrays, cut up and freed, by
 * reading sizes and pixels back from the renderer. A typical test sets CanvasGraphics::zoom,
 * writes a numbered picture to the package folder or the store, calls an Image factory and
 * inspects the resulting texture. The zoom is static and read while loading, so it has to be set
 * before the factory call. In a numbered picture the top byte of a pixel is its column and the
 * next byte its row, so a pixel read back tells where it came from.
 */
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "core/Fault.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "gfx/GfxAssets.h"
#include "gfx/Image.h"
#include "net/Log.h"

namespace rpg {
namespace {

class ImageTest : public test::GfxTest {
protected:
    static ByteArray signedBytes(const std::vector<uint8_t>& bytes) { return ByteArray(bytes.begin(), bytes.end()); }

    // A PNG signature and header asking for w x h pixels, with no pixel data after it.
    static ByteArray pngHeaderOnly(uint32_t w, uint32_t h) {
        // The eight signature bytes, then the header chunk's length of 13 and its type.
        std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        for (uint32_t v : {w, h}) {
            // PNG integers are big-endian: 4096 (0x1000) goes out as 00 00 10 00.
            for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
        }
        // Bit depth 8, colour type 6 (RGBA), three zero method bytes, then four bytes in the place
        // of the chunk's checksum.
        for (uint8_t v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(v);
        return signedBytes(b);
    }
};

// The order of the division shows at zoom 3: 30 / 4 * 3 is 21, while multiplying first would give
// 22.
TEST_F(ImageTest, ZoomIndependentArtIsDrawnAtZoomFourAndScaledDown) {
    writePng("res/x4/ui/bar.png", numbered(30, 8));
    struct Case {
        int zoom;
        int width, height;
    };
    // Integer division by 4 first: 30 pixels become 7, 14, 21 and stay 30 at zoom 4.
    for (const Case& c : {Case{1, 7, 2}, Case{2, 14, 4}, Case{3, 21, 6}, Case{4, 30, 8}}) {
        CanvasGraphics::zoom = c.zoom;
        ImagePtr image = Image::loadImage("/ui/bar.png");
        ASSERT_TRUE(image) << c.zoom;
        EXPECT_EQ(image->width(), c.width) << c.zoom;
        EXPECT_EQ(image->height(), c.height) << c.zoom;
        EXPECT_EQ(renderer.textureWidth(image->texture()), c.width);
    }
    // At zoom 1 each 4 x 4 block becomes the one pixel under its centre.
    writePng("res/x4/ui/blocks.png", numbered(8, 4));
    CanvasGraphics::zoom = 1;
    // The name works with or without its extension.
    ImagePtr small = Image::loadImage("/ui/blocks");
    platform::PixelBuffer pixels = renderer.readPixels(small->texture());
    ASSERT_EQ(pixels.width, 2);
    // The centre of the first block is column 2, row 2, and that of the second is column 6, row 2.
    EXPECT_EQ(pixels.at(0, 0), 0x020200FFu);
    EXPECT_EQ(pixels.at(1, 0), 0x060200FFu);
    // A missing file gives null here, whereas createImage with a name throws.
    EXPECT_EQ(Image::loadImage("/ui/missing.png"), nullptr);
}

// At zoom 1 a side of 3 would become 3 / 4 = 0, so the picture keeps its own size instead of
// vanishing.
TEST_F(ImageTest, ArtTooSmallToScaleStaysUnscaled) {
    writePng("res/x4/ui/dot.png", numbered(3, 3));
    CanvasGraphics::zoom = 1;
    ImagePtr image = Image::loadImage("/ui/dot");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 3);
}

// createImage takes texture pixels; the logical size divides by the zoom and drops the remainder,
// so 15 x 9 reads as 7 x 4 at zoom 2.
TEST_F(ImageTest, LogicalSizeIsTheTextureSizeOverZoom) {
    CanvasGraphics::zoom = 2;
    ImagePtr image = Image::createImage(15, 9);
    EXPECT_EQ(image->getWidth(), 7);
    EXPECT_EQ(image->getHeight(), 4);
    EXPECT_EQ(CanvasGraphics::getImageWidth(image), 7);
}

// Art made for one zoom is used at its own size, with no scaling. The store key joins the prefix,
// the zoom and the bare name, so "/bg/sea.png" is found as "2sea", while the lake stored for zoom
// 3 stays invisible at zoom 2.
TEST_F(ImageTest, ZoomArtComesFromThePackageOrFromTheStoreForTheSameZoomOnly) {
    CanvasGraphics::zoom = 2;
    writePng("res/zoom2/bg/sky.png", numbered(6, 4));
    ImagePtr packaged = Image::loadZoomImage("/bg/sky.png");
    ASSERT_TRUE(packaged);
    EXPECT_EQ(packaged->width(), 6);

    const ByteArray stored = signedBytes(platform::encodePng(numbered(5, 3)));
    LocalStore::writeBytes(Image::storedImageKey(2, "sea"), stored);
    LocalStore::writeBytes(Image::storedImageKey(3, "lake"), stored);
    ImagePtr fromStore = Image::loadZoomImage("/bg/sea.png");
    ASSERT_TRUE(fromStore);
    EXPECT_EQ(fromStore->width(), 5);
    EXPECT_EQ(Image::loadZoomImage("/bg/lake.png"), nullptr);
    EXPECT_EQ(Image::storedImageKey(2, "sea"), std::string(GfxAssets::STORED_IMAGE_KEY_PREFIX) + "2sea");
}

// Undecodable bytes give a non-null image of size 0 x 0 that callers can draw without a check; an
// empty array gives null instead. Each failed decode logs one message, hence the count of 4.
TEST_F(ImageTest, BytesThatDoNotDecodeGiveTheEmptyImage) {
    SystemUtil::testMode = true;
    Log::Capture log;
    const ByteArray cases[] = {signedBytes({1, 2, 3, 4, 5}),
                               // A real header on a picture of 4096 x 4097: over the cap.
                               pngHeaderOnly(4096, 4097), pngHeaderOnly(0x7FFFFFFF, 0x7FFFFFFF),
                               // A PNG cut short after its header.
                               pngHeaderOnly(4, 4)};
    for (const ByteArray& bytes : cases) {
        ImagePtr image = Image::createImage(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 0);
        EXPECT_EQ(image->height(), 0);
        CanvasGraphics g;
        renderer.clear();
        g.drawImage(image, 0, 0, 20);
        EXPECT_TRUE(renderer.draws().empty());
    }
    EXPECT_EQ(log.count("do not decode"), 4u);
    EXPECT_EQ(Image::createImage(ByteArray{}), nullptr);
    EXPECT_TRUE(log.contains("empty"));
}

// Offset and length select the encoded picture behind five bytes of padding. A range that does not
// fit gives null: offset 5 plus length 10 ends at 15, one past an array of 14. Negative offsets
// and lengths are refused too.
TEST_F(ImageTest, ARangeOfBytesMustLieInsideTheArray) {
    const ByteArray png = signedBytes(platform::encodePng(numbered(2, 2)));
    ByteArray padded(5, 0);
    padded.insert(padded.end(), png.begin(), png.end());
    ImagePtr image = Image::createImage(padded, 5, int32_t(png.size()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(Image::createImage(ByteArray(14, 0), 5, 10), nullptr);
    EXPECT_EQ(Image::createImage(png, -1, 2), nullptr);
    EXPECT_EQ(Image::createImage(png, 0, -1), nullptr);
}

TEST_F(ImageTest, MissingPackagedImagesRaiseWithTheirName) {
    try {
        Image::createImage("res/nothing/here");
        // Reached only if nothing was thrown; an exception of another type also fails the test.
        FAIL() << "no error raised";
    } catch (const ImageLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("res/nothing/here"), std::string::npos);
    }
    // Names that would leave the assets folder are never looked up.
    EXPECT_THROW(Image::createImage("../../etc/passwd"), ImageLoadError);
}

// The rectangle covers columns 10 to 12 and rows 1 to 2. Mirroring reverses the columns to 12, 11,
// 10 but leaves the rows in order, so the second row still comes from source row 2.
TEST_F(ImageTest, SubImagesCopyTheirRectangleAndMirrorColumnsWithTransformTwo) {
    ImagePtr source = Image::createImage(16, 4);
    renderer.writePixels(source->texture(), numbered(16, 4));
    ImagePtr mirrored = Image::createSubImage(source, 10, 1, 3, 2, CanvasGraphics::TRANS_MIRROR);
    platform::PixelBuffer pixels = renderer.readPixels(mirrored->texture());
    ASSERT_EQ(pixels.width, 3);
    EXPECT_EQ(pixels.at(0, 0) >> 24, 12u);
    EXPECT_EQ(pixels.at(1, 0) >> 24, 11u);
    EXPECT_EQ(pixels.at(2, 0) >> 24, 10u);
    EXPECT_EQ((pixels.at(0, 1) >> 16) & 0xFF, 2u);
    // Transform 5 copies the columns unmirrored.
    ImagePtr plain = Image::createSubImage(source, 10, 1, 3, 2, 5);
    EXPECT_EQ(renderer.readPixels(plain->texture()).at(0, 0) >> 24, 10u);
    // Columns 14 to 16 reach past the last column, 15.
    EXPECT_THROW(Image::createSubImage(source, 14, 0, 3, 1, 0), Fault);
}

TEST_F(ImageTest, RgbArraysRunBottomUpAndReadBackTheSameWay) {
    // Two rows: the array's first row is the picture's bottom row.
    const std::vector<int32_t> rgb = {0x000001, 0x000002, 0x000003, 0x0A0000, 0x0B0000, 0x0C0000};
    ImagePtr image = Image::createRGBImage(rgb, 3, 2, false);
    platform::PixelBuffer pixels = renderer.readPixels(image->texture());
    EXPECT_EQ(pixels.at(0, 1), platform::packRgba(CanvasGraphics::rgbToColor(0x000001)));
    // The last array element, index 5, lands in the right column of the top row.
    EXPECT_EQ(pixels.at(2, 0), platform::packRgba(CanvasGraphics::rgbToColor(0x0C0000)));

    // Gives the two rows of column 1 different colours, so the reads below show which row came
    // first.
    renderer.writePixels(image->texture(), [] {
        platform::PixelBuffer p(3, 2);
        p.set(1, 0, 0x112233FF);
        p.set(1, 1, 0x445566FF);
        return p;
    }());
    std::vector<int32_t> one(1);
    image->getRGB(one, 0, 3, 1, 0, 1, 1);  // one pixel: (x, y) counted from the top
    EXPECT_EQ(one[0], 0x112233);
    std::vector<int32_t> column(2);
    image->getRGB(column, 0, 1, 1, 1, 1, 2);  // bottom row first
    EXPECT_EQ(column, (std::vector<int32_t>{0x445566, 0x112233}));
    // The rectangle extends upwards from y: starting at y 1 a height of 2 covers rows 1 and 0, but
    // from y 0 it would need row -1.
    EXPECT_THROW(image->getRGB(column, 0, 1, 1, 0, 1, 2), Fault);
    // Two values cannot fill 3 x 2 pixels.
    EXPECT_THROW(Image::createRGBImage({1, 2}, 3, 2, false), Fault);
}

TEST_F(ImageTest, PngRoundTripKeepsEveryPixel) {
    platform::PixelBuffer pixels = numbered(7, 5);
    // A fully transparent pixel must keep its colour too, which premultiplied alpha would lose.
    pixels.set(3, 3, 0x12345600);
    auto decoded = platform::decodeImage(platform::encodePng(pixels).data(), platform::encodePng(pixels).size(), 100);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, pixels.pixels);
    const auto png = platform::encodePng(pixels);
    // The last argument caps the pixel count: 7 x 5 is 35, one more than 34.
    EXPECT_FALSE(platform::decodeImage(png.data(), png.size(), 34));
}

TEST_F(ImageTest, ExtensionsAreStrippedEverywhereInTheName) {
    EXPECT_EQ(Image::stripExtension("res/x4/a.png"), "res/x4/a");
    EXPECT_EQ(Image::stripExtension("a.png.png"), "a");
    EXPECT_EQ(Image::stripExtension("plain"), "plain");
}

TEST_F(ImageTest, TexturesGoWithTheirImageAndOutliveNoRenderer) {
    // Compared as a difference, so textures already alive do not matter.
    const size_t before = renderer.liveTextures();
    {
        ImagePtr image = Image::createImage(4, 4);
        EXPECT_EQ(renderer.liveTextures(), before + 1);
    }
    EXPECT_EQ(renderer.liveTextures(), before);
    // Declared outside the inner scope so that the image outlives the renderer that made its
    // texture.
    ImagePtr survivor;
    {
        platform::RecordingRenderer shortLived;
        CanvasGraphics::setRenderer(&shortLived);
        survivor = Image::createImage(2, 2);
        // The fixture's renderer is put back before shortLived is destroyed at the end of the
        // scope, so the static pointer never dangles.
        CanvasGraphics::setRenderer(&renderer);
    }
    survivor.reset();  // its renderer is gone: nothing to free, nothing touched
}

}  // namespace
}  // namespace rpg

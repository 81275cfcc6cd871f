/*
 * Turns resource files, encoded bytes and raw pixels into textures, and cuts, scales and reads
 * them back. The creating functions get a pixel buffer, make a default image and pass the buffer
 * to adopt, which swaps the texture. Sub-images, scaling and getRGB go the other way and read
 * pixels back from the renderer. An image keeps a raw renderer pointer beside a weak life token,
 * and the token has to be checked before the pointer is used. Of the two loaders at the end, one
 * scales zoom 4 art and the other falls back to the local store.
 */
#include "gfx/Image.h"

#include <algorithm>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GfxAssets.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "gfx/CanvasState.h"

namespace rpg {

namespace {
uint32_t rgbToPixel(int32_t rgb) {
    const platform::Rgba c = CanvasGraphics::rgbToColor(rgb);
    return platform::packRgba(c);
}
}  // namespace

// Width and height stay 0 although the texture is 1 x 1, so an image that never received pixels
// reports no size.
Image::Image() : renderer_(CanvasGraphics::renderer()) {
    if (renderer_ != nullptr) {
        rendererLife_ = renderer_->lifeToken();
        texture_ = renderer_->createTexture(1, 1);
    }
}

// An expired token means the renderer is gone, so its pointer must not be followed and there is
// nobody to hand the texture back to.
Image::~Image() {
    if (texture_ != 0 && !rendererLife_.expired()) renderer_->destroyTexture(texture_);
}

// Destroys the old texture first, so a caller deriving the new one from the old must finish
// reading it before this call. The image owns the passed texture from then on.
void Image::replaceTexture(platform::TextureId texture) {
    if (texture_ != 0 && !rendererLife_.expired()) renderer_->destroyTexture(texture_);
    texture_ = texture;
    if (renderer_ != nullptr && !rendererLife_.expired() && texture != 0) {
        width_ = renderer_->textureWidth(texture);
        height_ = renderer_->textureHeight(texture);
    }
}

void Image::adopt(const platform::PixelBuffer& pixels) {
    if (renderer_ != nullptr && !rendererLife_.expired()) {
        replaceTexture(renderer_->createTexture(pixels));
    }
    // Taken from the buffer as well, so that the size is right even when there was no live
    // renderer to make a texture.
    width_ = pixels.width;
    height_ = pixels.height;
}

ImagePtr Image::createImage(const std::string& resourceName) {
    auto bytes = platform::Files::resource(resourceName + GfxAssets::IMAGE_EXTENSION);
    std::optional<platform::PixelBuffer> pixels;
    if (bytes) pixels = platform::decodeImage(bytes->data(), bytes->size(), MAX_DECODE_PIXELS);
    // A missing file and one that does not decode end in the same exception, which loadZoomImage
    // takes as its cue to try the store.
    if (!pixels) throw ImageLoadError("image not found: " + resourceName);
    auto image = std::make_shared<Image>();
    image->adopt(*pixels);
    return image;
}

ImagePtr Image::createImage(const ByteArray& bytes) { return createImage(bytes, MAX_DECODE_PIXELS); }

ImagePtr Image::createImage(const ByteArray& bytes, int64_t maxPixels) {
    if (bytes.empty()) {
        Log::error("image bytes are empty");
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    // The caller's bound can only tighten the class limit: 100 stays 100, while anything above
    // 4096 x 4096 is cut to that.
    auto pixels = platform::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                        std::min(maxPixels, MAX_DECODE_PIXELS));
    if (!pixels) {
        Log::error("image bytes do not decode (" + std::to_string(bytes.size()) + " bytes)");
        return image;
    }
    image->adopt(*pixels);
    return image;
}

ImagePtr Image::createImage(const ByteArray& bytes, int32_t offset, int32_t length) {
    // The sum is taken in 64 bits, so offset 1 with length 2147483647 cannot wrap round and pass.
    // A length of 0 can pass here and then gets null from the check for empty bytes.
    if (offset < 0 || length < 0 || int64_t(bytes.size()) < int64_t(offset) + length) return nullptr;
    return createImage(ByteArray(bytes.begin() + offset, bytes.begin() + offset + length));
}

ImagePtr Image::createImage(const platform::PixelBuffer& pixels) {
    auto image = std::make_shared<Image>();
    image->adopt(pixels);
    return image;
}

ImagePtr Image::createImage(int32_t width, int32_t height) {
    auto image = std::make_shared<Image>();
    image->adopt(platform::PixelBuffer(std::max(0, width), std::max(0, height)));
    return image;
}

ImagePtr Image::createRGBImage(const std::vector<int32_t>& rgb, int32_t width, int32_t height, bool) {
    platform::PixelBuffer pixels(std::max(0, width), std::max(0, height));
    for (int32_t row = 0; row < pixels.height; ++row) {
        // The engine's rows run bottom-up: entry 0 is the bottom-left pixel.
        const int32_t y = pixels.height - 1 - row;
        for (int32_t x = 0; x < pixels.width; ++x) {
            // In a 3 x 2 image, entry 4 is row 1, column 1, and lands at y = 2 - 1 - 1 = 0, the
            // top row.
            pixels.set(x, y, rgbToPixel(at(rgb, int64_t(row) * pixels.width + x)));
        }
    }
    auto image = std::make_shared<Image>();
    image->adopt(pixels);
    return image;
}

ImagePtr Image::createSubImage(const ImagePtr& source, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t transform) {
    const Image& from = deref(source);
    platform::Renderer* renderer = from.renderer_;
    if (renderer == nullptr || from.rendererLife_.expired()) throwFault(FaultKind::NullAccess, "image without texture");
    const platform::PixelBuffer pixels = renderer->readPixels(from.texture_);
    if (w < 0 || h < 0 || x < 0 || y < 0 || int64_t(x) + w > pixels.width || int64_t(y) + h > pixels.height) {
        throwFault(FaultKind::IndexOutOfRange, "sub-image outside its source");
    }
    platform::PixelBuffer copy(w, h);
    for (int32_t row = 0; row < h; ++row) {
        for (int32_t column = 0; column < w; ++column) {
            // With x = 10 and w = 4, mirroring reads source columns 13, 12, 11, 10 for target
            // columns 0 to 3.
            const int32_t sourceColumn = transform == CanvasGraphics::TRANS_MIRROR ? x + w - 1 - column : x + column;
            copy.set(column, row, pixels.at(sourceColumn, y + row));
        }
    }
    auto image = std::make_shared<Image>();
    image->adopt(copy);
    return image;
}

void Image::setPointFilter(const ImagePtr&) {}

int32_t Image::getWidth() const { return idiv(width_, CanvasGraphics::zoom); }

int32_t Image::getHeight() const { return idiv(height_, CanvasGraphics::zoom); }

// Writes w * h entries from index 0 with no gaps between rows, in the order createRGBImage takes;
// the offset and scan length arguments are ignored.
void Image::getRGB(std::vector<int32_t>& out, int32_t, int32_t, int32_t x, int32_t y, int32_t w, int32_t h) const {
    if (renderer_ == nullptr || rendererLife_.expired()) throwFault(FaultKind::NullAccess, "image without texture");
    const platform::PixelBuffer pixels = renderer_->readPixels(texture_);
    // The block's bottom row is row y counted from the top; the engine reads rows upward.
    if (w < 0 || h < 0 || x < 0 || int64_t(x) + w > pixels.width || y >= pixels.height || int64_t(y) - h + 1 < 0) {
        throwFault(FaultKind::IndexOutOfRange, "pixel block outside the image");
    }
    int64_t index = 0;
    // With y = 5 and h = 3 this reads image rows 5, 4 and 3; the check above makes sure that the
    // last of them, y - h + 1, is not negative.
    for (int32_t row = 0; row < h; ++row) {
        for (int32_t column = 0; column < w; ++column) {
            at(out, index++) = CanvasGraphics::colorToRgb(platform::unpackRgba(pixels.at(x + column, y - row)));
        }
    }
}

// --- the canvas's loaders --------------------------------------------------------------

std::string Image::stripExtension(const std::string& name) {
    const std::string extension = GfxAssets::IMAGE_EXTENSION;
    std::string out = name;
    // Removes the extension wherever it occurs, not just at the end: "a.pngb.png" becomes "ab".
    for (size_t at = out.find(extension); at != std::string::npos; at = out.find(extension, at)) {
        out.erase(at, extension.size());
    }
    return out;
}

bool Image::isHighZoom() { return CanvasGraphics::zoom > 1; }

std::string Image::storedImageKey(int32_t zoom, const std::string& fileName) {
    return GfxAssets::STORED_IMAGE_KEY_PREFIX + std::to_string(zoom) + fileName;
}

platform::TextureId Image::scaleTexture(platform::TextureId texture, int32_t width, int32_t height) {
    platform::Renderer* renderer = CanvasGraphics::renderer();
    // A target of no pixels cannot be made.
    if (renderer == nullptr || width <= 0 || height <= 0) throw ImageLoadError("cannot scale to an empty texture");
    return renderer->createTexture(platform::scaleNearest(renderer->readPixels(texture), width, height));
}

// Dividing before multiplying keeps the result a whole multiple of the zoom: 30 pixels at zoom 2
// give 30 / 4 * 2 = 14. A side under 4 pixels gives 0, which scaleTexture refuses by throwing
// before the old texture is touched.
void Image::scaleFromZoom4(Image& image) {
    const int32_t width = image.width_ / 4 * CanvasGraphics::zoom;
    const int32_t height = image.height_ / 4 * CanvasGraphics::zoom;
    image.replaceTexture(scaleTexture(image.texture_, width, height));
}

ImagePtr Image::loadImage(const std::string& name) {
    ImagePtr image;
    try {
        image = createImage(stripExtension(CanvasState::resourceFolder + GfxAssets::ZOOM4_FOLDER + name));
    } catch (const ImageLoadError&) {
        return nullptr;
    }
    if (CanvasGraphics::zoom != 4) {
        try {
            scaleFromZoom4(*image);
        } catch (const ImageLoadError&) {
            // The unscaled image is better than none.
        }
    }
    return image;
}

ImagePtr Image::loadZoomImage(const std::string& name) {
    const std::string path =
        stripExtension(CanvasState::resourceFolder + GfxAssets::ZOOM_FOLDER + std::to_string(CanvasGraphics::zoom) + name);
    try {
        return createImage(path);
    } catch (const ImageLoadError& first) {
        try {
            const std::vector<std::string> pieces = GameMath::split(path, GfxAssets::PATH_SEPARATOR);
            const std::string& fileName = pieces.back();
            // Only the last piece of the path goes into the key, so "/ui/frame.png" at zoom 2 is
            // looked up as "img2frame", and equal file names in different folders share one stored
            // image.
            auto bytes = LocalStore::readBytes(storedImageKey(CanvasGraphics::zoom, fileName));
            if (!bytes) return nullptr;
            // Stored bytes that do not decode come back as an empty image, not as null.
            return createImage(*bytes, 0, int32_t(bytes->size()));
        } catch (const std::exception&) {
            // Logs the packaged file's failure, not the exception just caught from the store.
            Log::error(std::string("zoom image failed: ") + first.what());
            return nullptr;
        }
    }
}

}  // namespace rpg

#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Object.h"
#include "gfx/Fwd.h"
#include "net/Fwd.h"
#include "platform/Renderer.h"

namespace rpg {

// A packaged image that is not there (or does not decode).
class ImageLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One engine texture and its size in texture pixels. Images are drawn for the current zoom,
// so the logical size is the texture size divided by `zoom`. Every texture samples nearest,
// so scaled pixel art stays sharp.
class Image : public Object {
public:
    // Encoded images asking for more pixels than this are refused before decoding, as bytes
    // that do not decode are: a server-sent header cannot make the client allocate at will.
    static constexpr int64_t MAX_DECODE_PIXELS = int64_t(4096) * 4096;

    // A 1x1 texture and a size of 0 by 0: drawing it draws nothing.
    Image();
    ~Image() override;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // The packaged image of that name (without extension); ImageLoadError when missing.
    static ImagePtr createImage(const std::string& resourceName);
    // Encoded bytes: null (with an error logged) when empty; an empty image when the bytes
    // do not decode or ask for too many pixels.
    static ImagePtr createImage(const ByteArray& bytes);
    // The same with a bound of its own, below MAX_DECODE_PIXELS, for pictures of a known use.
    static ImagePtr createImage(const ByteArray& bytes, int64_t maxPixels);
    // Bytes offset .. offset+length-1; null when the array is too short for them.
    static ImagePtr createImage(const ByteArray& bytes, int32_t offset, int32_t length);
    // A blank w x h image.
    static ImagePtr createImage(int32_t width, int32_t height);
    // The decoded pixels as an image (a picture the caller decoded and checked itself).
    static ImagePtr createImage(const platform::PixelBuffer& pixels);
    // From 0xRRGGBB entries; entry 0 is the bottom-left pixel and rows run upward.
    static ImagePtr createRGBImage(const std::vector<int32_t>& rgb, int32_t width, int32_t height, bool ignored);
    // A copy of the source rectangle (texture pixels, top-down); transform 2 mirrors the
    // columns, any other copies as is.
    static ImagePtr createSubImage(const ImagePtr& source, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t transform);
    // Every texture made here already samples nearest; the call stays for its callers.
    static void setPointFilter(const ImagePtr& image);

    int32_t getWidth() const;
    int32_t getHeight() const;
    // The w x h block whose bottom row is row y (top-down), rows upward, as 0xRRGGBB.
    void getRGB(std::vector<int32_t>& out, int32_t offset, int32_t scanLength, int32_t x, int32_t y, int32_t w,
                int32_t h) const;

    platform::TextureId texture() const { return texture_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

    // The canvas's two loaders (GameCanvas forwards to these). Names carry a leading
    // separator, e.g. "/ui/frame.png".
    // Art drawn once at zoom 4 and scaled down for the current zoom; null when missing.
    static ImagePtr loadImage(const std::string& name);
    // Art drawn for each zoom, packaged or stored from the server; null when neither has it.
    static ImagePtr loadZoomImage(const std::string& name);
    static std::string stripExtension(const std::string& name);
    static void scaleFromZoom4(Image& image);
    static platform::TextureId scaleTexture(platform::TextureId texture, int32_t width, int32_t height);
    static bool isHighZoom();
    // The store key of a server-sent image for one zoom.
    static std::string storedImageKey(int32_t zoom, const std::string& fileName);

private:
    void adopt(const platform::PixelBuffer& pixels);
    void replaceTexture(platform::TextureId texture);

    platform::Renderer* renderer_ = nullptr;
    std::weak_ptr<const void> rendererLife_;
    platform::TextureId texture_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace rpg

/*
 * Decodes PNG and JPEG data into pixel buffers and encodes buffers as PNG, in memory or to a file.
 * Both decoders first parse the header by hand, so the format and the claimed size are checked
 * before SDL_image is called. decodeImage() takes PNG alone and limits the pixel count;
 * decodePicture() also takes JPEG and limits each side. Failures come back as an empty optional,
 * an empty vector or false.
 */
#include "platform/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/SdlPixels.h"

#include <cstring>
#include <fstream>

namespace rpg::platform {

namespace {
// Width and height of a PNG from its header, when the data is a PNG.
std::optional<std::pair<uint32_t, uint32_t>> pngHeaderSize(const uint8_t* data, size_t size) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height.
    if (size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // PNG stores numbers with the high byte first: 00 00 01 40 is 320.
    auto be32 = [&](size_t at) {
        return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
    };
    return std::make_pair(be32(16), be32(20));
}

// Width and height of a JPEG from its first frame header, when the data is a JPEG.
std::optional<std::pair<uint32_t, uint32_t>> jpegHeaderSize(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    // Walks from segment to segment; each needs a marker and a length, 4 bytes, in range. A
    // segment reaching past the data ends the loop with no size.
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return std::nullopt;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;  // a fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // no length follows these
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image end or data before any frame
        const size_t length = size_t(data[at + 2]) << 8 | data[at + 3];
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Length, one byte of precision, height and width take 7 bytes, which with the 2 of
            // the marker gives the 9 needed here.
            if (length < 7 || at + 9 > size) return std::nullopt;
            // Height comes before width in a JPEG frame, so the pair is swapped on return. Bytes
            // 01 E0 give a height of 480.
            const uint32_t height = uint32_t(data[at + 5]) << 8 | data[at + 6];
            const uint32_t width = uint32_t(data[at + 7]) << 8 | data[at + 8];
            return std::make_pair(width, height);
        }
        at += 2 + length;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::pair<uint32_t, uint32_t>> encodedPictureSize(const uint8_t* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    if (auto png = pngHeaderSize(data, size)) return png;
    return jpegHeaderSize(data, size);
}

std::optional<PixelBuffer> decodePicture(const uint8_t* data, size_t size, uint32_t maxSide) {
    // SDL takes the length as an int, so longer data is refused before the cast below.
    if (data == nullptr || size == 0 || size > size_t(INT32_MAX)) return std::nullopt;
    const bool png = pngHeaderSize(data, size).has_value();
    const auto header = encodedPictureSize(data, size);
    if (!header || header->first == 0 || header->second == 0 || header->first > maxSide || header->second > maxSide) {
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (rw == nullptr) return std::nullopt;
    // The loader is chosen by the header already parsed, so no other format SDL_image knows is
    // tried. It leaves the stream open, hence the close after it.
    SDL_Surface* loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) return std::nullopt;
    // The decoder's size must be the header's: what was checked is what is kept.
    if (uint32_t(loaded->w) != header->first || uint32_t(loaded->h) != header->second) {
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    PixelBuffer out = takeSurfacePixels(loaded);
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<PixelBuffer> decodeImage(const uint8_t* data, size_t size, int64_t maxPixels) {
    if (data == nullptr || size == 0) return std::nullopt;
    auto header = pngHeaderSize(data, size);
    // Only PNG is packaged or sent; anything else does not decode.
    if (!header) return std::nullopt;
    if (header->first == 0 || header->second == 0 || int64_t(header->first) * int64_t(header->second) > maxPixels) {
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (rw == nullptr) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) return std::nullopt;
    PixelBuffer out = takeSurfacePixels(loaded);
    if (out.empty()) return std::nullopt;
    return out;
}

std::vector<uint8_t> encodePng(const PixelBuffer& pixels) {
    std::vector<uint8_t> out;
    if (pixels.empty()) return out;
    // The surface borrows the caller's pixels instead of copying them, so the buffer must outlive
    // it. Each pixel is a 32-bit value with red in the top byte and alpha in the lowest:
    // 0xFF0000FF is opaque red.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.pixels.data()), pixels.width,
                                                              pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) return out;
    // Grow a memory buffer through a write-only RWops.
    struct Sink {
        std::vector<uint8_t>* bytes;
    } sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    rw->hidden.unknown.data1 = &sink;
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(ptr);
        // Bytes are only ever appended to out; seek below moves nothing and just reports the
        // current size.
        s->bytes->insert(s->bytes->end(), p, p + size * num);
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return Sint64(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes->size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 { return Sint64(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes->size()); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Frees the stream alone; the bytes stay in out.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // The final 1 makes SDL_image close the stream, so it must not be closed or used again here.
    int result = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    // Drops a partly written image, so an empty result means failure to callers.
    if (result != 0) out.clear();
    return out;
}

bool writePngFile(const std::string& path, const PixelBuffer& pixels) {
    // Encoding comes before opening, because opening truncates: a failed encode leaves an existing
    // file as it was.
    std::vector<uint8_t> bytes = encodePng(pixels);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

}  // namespace rpg::platform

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
    if (size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    auto be32 = [&](size_t at) {
        return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
    };
    return std::make_pair(be32(16), be32(20));
}
}  // namespace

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
        s->bytes->insert(s->bytes->end(), p, p + size * num);
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return Sint64(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes->size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 { return Sint64(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes->size()); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    int result = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (result != 0) out.clear();
    return out;
}

bool writePngFile(const std::string& path, const PixelBuffer& pixels) {
    std::vector<uint8_t> bytes = encodePng(pixels);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

}  // namespace rpg::platform

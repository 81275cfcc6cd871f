/*
 * Converts a surface to 32-bit RGBA words and copies them row by row into a tightly packed buffer.
 */
#include "platform/SdlPixels.h"

#include <cstring>

namespace rpg::platform {

PixelBuffer takeSurfacePixels(SDL_Surface* surface) {
    if (surface == nullptr) return PixelBuffer();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    // Freed before the check below, so a failed conversion does not leak it.
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return PixelBuffer();
    PixelBuffer out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch counts bytes and may exceed width * 4; copying by row drops that padding.
        std::memcpy(&out.pixels[size_t(y) * size_t(rgba->w)], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace rpg::platform

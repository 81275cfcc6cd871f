#pragma once

#include <SDL.h>

#include "platform/Renderer.h"

namespace rpg::platform {

// The pixels of an SDL surface of any format, as our RGBA buffer; the surface is freed.
// Empty when the surface is null or cannot be converted.
PixelBuffer takeSurfacePixels(SDL_Surface* surface);

}  // namespace rpg::platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace rpg::platform {

// Images in and out. Decoding reads the size from the header first and refuses a picture
// of more than `maxPixels` pixels before any pixel memory is taken.
std::optional<PixelBuffer> decodeImage(const uint8_t* data, size_t size, int64_t maxPixels);
std::vector<uint8_t> encodePng(const PixelBuffer& pixels);
bool writePngFile(const std::string& path, const PixelBuffer& pixels);

}  // namespace rpg::platform

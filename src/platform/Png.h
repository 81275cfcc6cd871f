#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Renderer.h"

namespace rpg::platform {

// Images in and out. Decoding reads the size from the header first and refuses a picture
// of more than `maxPixels` pixels before any pixel memory is taken.
std::optional<PixelBuffer> decodeImage(const uint8_t* data, size_t size, int64_t maxPixels);
// The width and height an encoded PNG or JPEG gives in its header, read without decoding;
// none for anything else or a header cut short.
std::optional<std::pair<uint32_t, uint32_t>> encodedPictureSize(const uint8_t* data, size_t size);
// A picture the player chose, PNG or JPEG. Refused before decoding when its header asks for
// more than `maxSide` pixels on either side.
std::optional<PixelBuffer> decodePicture(const uint8_t* data, size_t size, uint32_t maxSide);
std::vector<uint8_t> encodePng(const PixelBuffer& pixels);
bool writePngFile(const std::string& path, const PixelBuffer& pixels);

}  // namespace rpg::platform

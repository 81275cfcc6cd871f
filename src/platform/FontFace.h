#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Renderer.h"

struct _TTF_Font;

namespace rpg::platform {

// One TrueType face at one pixel size: measures and rasterises UTF-8 text. Rendered text is
// white with the glyph coverage in alpha, so one raster serves every colour as a tint.
class FontFace {
public:
    // Nothing when the bytes are not a font the engine can read.
    static std::unique_ptr<FontFace> open(std::vector<uint8_t> ttf, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    std::optional<PointF> measure(const std::string& text) const;
    // An empty buffer for a text with nothing to draw.
    PixelBuffer render(const std::string& text) const;
    // The line height (ascent plus descent) in pixels.
    int height() const;
    int pixelSize() const { return pixelSize_; }

private:
    FontFace() = default;

    std::vector<uint8_t> bytes_;  // the face reads from these for its whole life
    _TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
};

}  // namespace rpg::platform

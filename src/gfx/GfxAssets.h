#pragma once

#include <array>
#include <cstdint>
#include <string>

// Names of the drawing layer's packaged resources, shared by the client and by the font
// generator that makes them (tools/fontgen), so the two can never disagree.
namespace rpg::GfxAssets {

// Image names carry their own leading separator ("/font/strip1"); the loaders put a folder
// in front: CanvasState::resourceFolder + ZOOM4_FOLDER + name for art drawn once at zoom 4, CanvasState::resourceFolder +
// ZOOM_FOLDER + zoom + name for art drawn for each zoom. Packaged files end in
// IMAGE_EXTENSION, which names may carry and the loaders drop.
inline constexpr const char* IMAGE_EXTENSION = ".png";
inline constexpr const char* ZOOM4_FOLDER = "x4";
inline constexpr const char* ZOOM_FOLDER = "zoom";
inline constexpr const char* PATH_SEPARATOR = "/";
// Stored images: key = prefix + zoom + file name (without folders or extension).
inline constexpr const char* STORED_IMAGE_KEY_PREFIX = "img";

// Engine fonts: ENGINE_FONT_PREFIX + zoom + PATH_SEPARATOR + one of the three names. Each
// is a descriptor {"file": <TTF resource>, "size": <pixels>}.
inline constexpr const char* ENGINE_FONT_PREFIX = "res/font/z";
inline constexpr std::array<const char*, 3> ENGINE_FONT_NAMES = {"plain.json", "bold.json", "heavy.json"};
// The small bold font of the numbers written on the HUD's HP and MP bars (same folders).
inline constexpr const char* BAR_NUMBER_FONT_NAME = "numbers.json";
inline constexpr const char* FONT_FILE_FOLDER = "res/font/";

// Bitmap fonts (zoom 1): 24 strip images, drawn at zoom 4 (each glyph pixel is a 4 x 4
// block), and four glyph tables, read through the packaged-resource reader (under CanvasState::resourceFolder).
inline std::string stripImageName(int index) { return "/font/strip" + std::to_string(index); }
inline std::string metricsName(int index) { return "font/metrics" + std::to_string(index) + ".dat"; }
inline constexpr int STRIP_COUNT = 24;
inline constexpr int METRICS_COUNT = 4;

// The two character sets of the bitmap fonts, in glyph order. The first covers Latin text
// (ASCII, Latin-1 and Latin Extended-A), the second the number fonts.
inline std::u32string charset1() {
    std::u32string set;
    for (char32_t c = 0x20; c <= 0x7E; ++c) set += c;
    for (char32_t c = 0xA0; c <= 0xFF; ++c) set += c;
    for (char32_t c = 0x100; c <= 0x17F; ++c) set += c;
    return set;
}
inline std::u32string charset2() { return U" 0123456789+-*/:%.,!?()ABCDEFGHIJKLMNOPQRSTUVWXYZ"; }

// The text colours of the style codes 0..30 (0xRRGGBB).
inline constexpr std::array<int32_t, 31> STYLE_COLORS = {
    0x000000, 0xFF0000, 0x637DFF, 0xFFFFFF, 0xFFAA00, 0x532905, 0x005325, 0x00CC00, 0x70B474, 0xFFEACC, 0x000000,
    0x00FFFF, 0x005325, 0xFFFF00, 0x555555, 0xFF7777, 0x0080FF, 0x84C729, 0xEFEBEF, 0x7A1125, 0xFFDF2F, 0xE44A55,
    0x3EF0E3, 0x474747, 0xF59C38, 0xFF0000, 0xFFAA00, 0x00CC00, 0xFFFFFF, 0x637DFF, 0xF59C38};

}  // namespace rpg::GfxAssets

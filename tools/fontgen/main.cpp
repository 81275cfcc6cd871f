// Makes the drawing layer's font assets from the free DejaVu faces: the engine font
// descriptors (and the TTF files they name) for zooms 1 to 4, and for zoom 1 the four glyph
// tables and the 24 glyph strips, one strip per text style in that style's colour, drawn at
// zoom 4 (each glyph pixel a 4 x 4 block) as the zoom-independent image loader expects.
//
// usage: fontgen <folder of the DejaVu TTF files> <assets folder of the build>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/GfxAssets.h"
#include "platform/FontFace.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace fs = std::filesystem;
using rpg::platform::FontFace;
using rpg::platform::PixelBuffer;

namespace {

constexpr int STRIP_ROW_WIDTH = 256;  // zoom-1 pixels; glyphs wrap to a new row past this

struct EngineFont {
    const char* name;
    const char* file;
    int sizePerZoom;
};
// In the order of GfxAssets::ENGINE_FONT_NAMES, then the bar numbers' font.
const EngineFont ENGINE_FONTS[4] = {{"plain.json", "DejaVuSans.ttf", 11},
                                    {"bold.json", "DejaVuSans-Bold.ttf", 11},
                                    {"heavy.json", "DejaVuSans-Bold.ttf", 13},
                                    {rpg::GfxAssets::BAR_NUMBER_FONT_NAME, "DejaVuSans-Bold.ttf", 7}};

struct BitmapTable {
    const char* file;
    int size;
    bool secondSet;
};
// Glyph tables 1 to 4: bold text, plain text, condensed text, bold numbers.
const BitmapTable TABLES[4] = {
    {"DejaVuSans-Bold.ttf", 11, false}, {"DejaVuSans.ttf", 11, false}, {"DejaVuSansCondensed.ttf", 10, false},
    {"DejaVuSans-Bold.ttf", 12, true}};

// The table each strip image is laid out by (strip k draws style k).
int tableOfStrip(int strip) { return strip <= 9 ? 1 : strip <= 18 ? 2 : strip == 19 ? 3 : 4; }

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::vector<uint8_t> readAll(const fs::path& path) {
    auto bytes = rpg::platform::Files::readFile(path);
    if (!bytes) {
        std::fprintf(stderr, "fontgen: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return *bytes;
}

void writeAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

struct Glyph {
    int x, y, w, h;
};

struct Layout {
    std::vector<Glyph> glyphs;
    std::vector<PixelBuffer> coverage;  // white glyph rasters
    int width = 0;
    int height = 0;
};

Layout layOut(const FontFace& face, const std::u32string& charset) {
    Layout layout;
    const int lineHeight = face.height();
    int x = 0, y = 0;
    for (char32_t c : charset) {
        const std::string text = utf8(c);
        const auto size = face.measure(text);
        const int w = size ? int(size->x) : 0;
        if (x + w > STRIP_ROW_WIDTH) {
            x = 0;
            y += lineHeight;
        }
        layout.glyphs.push_back({x, y, w, lineHeight});
        layout.coverage.push_back(face.render(text));
        x += w;
        layout.width = std::max(layout.width, x);
    }
    layout.height = y + lineHeight;
    return layout;
}

std::vector<uint8_t> tableBytes(const Layout& layout) {
    std::vector<uint8_t> out;
    auto put16 = [&](int v) {
        out.push_back(uint8_t((v >> 8) & 0xFF));
        out.push_back(uint8_t(v & 0xFF));
    };
    put16(int(layout.glyphs.size()));
    for (const Glyph& g : layout.glyphs) {
        put16(g.x);
        put16(g.y);
        put16(g.w);
        put16(g.h);
    }
    return out;
}

PixelBuffer strip(const Layout& layout, int32_t rgb) {
    PixelBuffer pixels(layout.width, layout.height, 0);
    const uint32_t colour = uint32_t(rgb & 0xFFFFFF) << 8;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const Glyph& g = layout.glyphs[i];
        const PixelBuffer& raster = layout.coverage[i];
        for (int y = 0; y < std::min(g.h, raster.height); ++y) {
            for (int x = 0; x < std::min(g.w, raster.width); ++x) {
                const uint32_t alpha = raster.at(x, y) & 0xFF;
                if (alpha != 0) pixels.set(g.x + x, g.y + y, colour | alpha);
            }
        }
    }
    return rpg::platform::scaleNearest(pixels, pixels.width * 4, pixels.height * 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontgen <DejaVu font folder> <assets folder>\n");
        return 2;
    }
    const fs::path fontDir = argv[1];
    const fs::path out = argv[2];

    // The TTF files, and the engine font descriptors that name them.
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf"}) {
        writeAll(out / rpg::GfxAssets::FONT_FILE_FOLDER / file, readAll(fontDir / file));
    }
    for (int zoom = 1; zoom <= 4; ++zoom) {
        for (const EngineFont& font : ENGINE_FONTS) {
            const std::string json = std::string("{\"file\": \"") + rpg::GfxAssets::FONT_FILE_FOLDER + font.file +
                                     "\", \"size\": " + std::to_string(font.sizePerZoom * zoom) + "}\n";
            writeAll(out / (rpg::GfxAssets::ENGINE_FONT_PREFIX + std::to_string(zoom) +
                            rpg::GfxAssets::PATH_SEPARATOR + font.name),
                     std::vector<uint8_t>(json.begin(), json.end()));
        }
    }

    // The glyph tables and their strips.
    Layout layouts[4];
    for (int t = 0; t < rpg::GfxAssets::METRICS_COUNT; ++t) {
        auto face = FontFace::open(readAll(fontDir / TABLES[t].file), TABLES[t].size);
        if (!face) {
            std::fprintf(stderr, "fontgen: cannot open %s\n", TABLES[t].file);
            return 1;
        }
        layouts[t] = layOut(*face, TABLES[t].secondSet ? rpg::GfxAssets::charset2() : rpg::GfxAssets::charset1());
        writeAll(out / "res" / rpg::GfxAssets::metricsName(t + 1), tableBytes(layouts[t]));
    }
    for (int k = 1; k <= rpg::GfxAssets::STRIP_COUNT; ++k) {
        const Layout& layout = layouts[tableOfStrip(k) - 1];
        const std::vector<uint8_t> png = rpg::platform::encodePng(strip(layout, rpg::GfxAssets::STYLE_COLORS[size_t(k)]));
        if (png.empty()) {
            std::fprintf(stderr, "fontgen: cannot encode strip %d\n", k);
            return 1;
        }
        writeAll(out / ("res/" + std::string(rpg::GfxAssets::ZOOM4_FOLDER) + rpg::GfxAssets::stripImageName(k) +
                        rpg::GfxAssets::IMAGE_EXTENSION),
                 png);
    }
    return 0;
}

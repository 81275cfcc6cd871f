// The tile sets (one look per set over the shared legend of DataAssets), their animated and
// water strips, the ground shadow, and the tile grids of the demo maps.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../Art.h"
#include "data/DataAssets.h"

namespace artgen {
namespace {

namespace da = rpg::DataAssets;
namespace tile = rpg::DataAssets::tile;

constexpr int T = 24;  // logical tile size
// The grass's depth, and where a plank's board lies: both hold the line 7 to 12 pixels below
// the cell's top where the world paints the feet of characters, monsters and items.
constexpr int SURFACE = 16;
constexpr int PLANK_TOP = 5;
// A brick wall's top course, seen from above, as deep as the lowest of those feet.
constexpr int BRICK_TOP = 13;

struct Palette {
    uint32_t grass, grassLight, earth, earthDark, stone, stoneLight, stoneDark, wood, woodDark, brick, mortar, leaf,
        petal;
};

Palette paletteOf(int set) {
    switch (set) {
        case 2:  // a cave: cold stone, moss
            return {0x4E8C5A, 0x7DB878, 0x5B4A3C, 0x3E3128, 0x6C7A8C, 0x98A6B8, 0x444E5C,
                    0x8A6A48, 0x5E4530, 0x7A4A4A, 0x3A3030, 0x3F7A4E, 0xC8A0F0};
        case 3:  // a shore: dry grass, sand
            return {0x9CB84A, 0xC8DC78, 0xC8A870, 0x9C7E4E, 0x9C9488, 0xC4BCB0, 0x6C665C,
                    0x9C7444, 0x6E5030, 0xB06A48, 0x705040, 0x6E9A3A, 0xFFD040};
        default:  // a meadow
            return {0x4CA83C, 0x8AD860, 0x8A5A34, 0x643E22, 0x8C8C8C, 0xB8B8B8, 0x5C5C5C,
                    0xA87844, 0x70502C, 0xA44A3A, 0x5A3A30, 0x2E8A3A, 0xF06080};
    }
}

// Draws in logical pixels at zoom z, offset by (ox, oy) drawn pixels.
struct Pen {
    PixelBuffer& p;
    int z, ox, oy;
    void rect(int x, int y, int w, int h, uint32_t rgb, uint32_t alpha = 255) const {
        fill(p, ox + x * z, oy + y * z, w * z, h * z, rgba(rgb, alpha));
    }
    void dot(int x, int y, uint32_t rgb) const { rect(x, y, 1, 1, rgb); }
};

// Deterministic speckles.
uint32_t hash(int a, int b, int c) {
    uint32_t h = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u ^ uint32_t(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

void speckle(const Pen& pen, int y0, int y1, uint32_t rgb, int seed) {
    for (int y = y0; y < y1; y += 3) {
        for (int x = 0; x < T; x += 3) {
            const uint32_t h = hash(x, y, seed);
            if (h % 5 == 0) pen.dot(x + int(h >> 8) % 2, y + int(h >> 12) % 2, rgb);
        }
    }
}

void bevel(const Pen& pen, uint32_t face, uint32_t light, uint32_t dark) {
    pen.rect(0, 0, T, T, face);
    pen.rect(0, 0, T, 2, light);
    pen.rect(0, 0, 2, T, light);
    pen.rect(0, T - 2, T, 2, dark);
    pen.rect(T - 2, 0, 2, T, dark);
}

void drawTile(const Pen& pen, int set, int id) {
    const Palette c = paletteOf(set);
    switch (id) {
        // A walkable top is a surface seen a little from above, as deep as the world lowers
        // whoever stands on it (at most 12 pixels below the cell's top), so feet land on it.
        case tile::GRASS:
            pen.rect(0, 0, T, T, c.earth);
            speckle(pen, SURFACE + 2, T, c.earthDark, set);
            pen.rect(0, 0, T, SURFACE, c.grass);
            pen.rect(0, 0, T, 2, c.grassLight);
            for (int x = 1; x < T; x += 4) pen.rect(x, SURFACE, 2, 2 + int(hash(x, set, 1) % 2), c.grass);
            break;
        case tile::EARTH:
            pen.rect(0, 0, T, T, c.earth);
            speckle(pen, 0, T, c.earthDark, set + 7);
            break;
        case tile::STONE:
            // The lit top face over the block's front; the dark right edge parts the blocks.
            bevel(pen, c.stone, c.stoneLight, c.stoneDark);
            pen.rect(0, 0, T - 2, SURFACE, c.stoneLight);
            pen.rect(0, SURFACE, T - 2, 1, c.stoneDark);
            pen.rect(6, 5, 5, 1, c.stone);
            pen.rect(14, 11, 4, 1, c.stone);
            pen.rect(7, SURFACE + 3, 6, 1, c.stoneDark);
            break;
        case tile::PLANK:
            pen.rect(0, PLANK_TOP, T, 8, c.wood);
            pen.rect(0, PLANK_TOP, T, 1, c.stoneLight);
            pen.rect(0, PLANK_TOP + 7, T, 1, c.woodDark);
            pen.rect(11, PLANK_TOP + 1, 1, 6, c.woodDark);
            pen.rect(2, PLANK_TOP + 8, 2, 4, c.woodDark);
            pen.rect(T - 4, PLANK_TOP + 8, 2, 4, c.woodDark);
            break;
        case tile::BRICK:
            // The top course seen from above, then two courses of the wall's face.
            pen.rect(0, 0, T, T, c.mortar);
            pen.rect(0, 0, T, BRICK_TOP - 1, c.brick);
            pen.rect(11, 0, 1, 3, c.mortar);
            pen.rect(7, 6, 1, 3, c.mortar);
            pen.rect(19, 6, 1, 3, c.mortar);
            for (int row = 0; row < 2; ++row) {
                const int shift = row % 2 == 0 ? 0 : 6;
                for (int x = -shift; x < T; x += 12) {
                    const int x0 = std::max(0, x + 1), x1 = std::min(T, x + 12);
                    pen.rect(x0, BRICK_TOP + row * 6, x1 - x0, 5, c.brick);
                }
            }
            break;
        case tile::CEILING:
            bevel(pen, c.stoneDark, c.stone, 0x202020);
            for (int x = 2; x < T; x += 6) pen.rect(x, T - 4, 2, 4, c.stone);
            break;
        case tile::WATER:
            pen.rect(0, 0, T, T, 0x2060C0, 150);
            break;
        case tile::BUSH:
            for (int y = 0; y < T; ++y) {
                for (int x = 0; x < T; ++x) {
                    const float dx = float(x) - 11.5f, dy = float(y) - 17.0f;
                    if (dx * dx / 130.0f + dy * dy / 60.0f <= 1.0f) {
                        pen.dot(x, y, (hash(x, y, set) % 7 == 0) ? c.grassLight : c.leaf);
                    }
                }
            }
            break;
        case tile::FLOWER:
            pen.rect(11, 12, 2, 12, c.leaf);
            pen.rect(8, 16, 3, 2, c.leaf);
            pen.rect(9, 6, 6, 6, c.petal);
            pen.rect(11, 8, 2, 2, 0xFFF080);
            break;
        case tile::TUFT:
            for (int x = 4; x < 20; x += 3) pen.rect(x, T - 5 - int(hash(x, set, 3) % 4), 1, 8, c.grassLight);
            break;
        case tile::MARKER:
            for (int i = 2; i < T - 2; ++i) {
                pen.dot(i, i, 0xFF0000);
                pen.dot(T - 1 - i, i, 0xFF0000);
            }
            break;
        case tile::LAVA:
            pen.rect(0, 0, T, T, 0xD04010);
            break;
        case tile::CRYSTAL:
            pen.rect(8, 4, 8, 20, 0x60C0F0);
            break;
        default: break;
    }
}

PixelBuffer single(int set, int id) {
    PixelBuffer p(T * 4, T * 4, 0);
    drawTile(Pen{p, 4, 0, 0}, set, id);
    return p;
}

PixelBuffer strip(int set, int z) {
    PixelBuffer p(T * z, T * z * da::TILE_IMAGE_COUNT, 0);
    for (int id = 1; id <= tile::COUNT; ++id) drawTile(Pen{p, z, 0, (id - 1) * T * z}, set, id);
    return p;
}

// Four frames: lava with bubbles that rise and burst (A), a crystal whose glint runs down (B).
PixelBuffer animated(bool second, int z) {
    PixelBuffer p(T * z, T * 4 * z, 0);
    for (int f = 0; f < 4; ++f) {
        const Pen pen{p, z, 0, f * T * z};
        if (!second) {
            pen.rect(0, 0, T, T, 0xC83A10);
            pen.rect(0, 0, T, 4, 0xFF8A20);
            for (int b = 0; b < 3; ++b) {
                const int bx = 3 + b * 8, by = 18 - ((f + b) % 4) * 4;
                pen.rect(bx, by, 3, 3, 0xFFC040);
            }
        } else {
            pen.rect(0, 0, T, T, 0x203048);
            pen.rect(7, 3, 10, 21, 0x4AA0E0);
            pen.rect(9, 1, 6, 2, 0x4AA0E0);
            pen.rect(9, 3 + f * 5, 6, 3, 0xE0F8FF);
        }
    }
    return p;
}

// Two frames of water, drawn 12 pixels above its cell: a wavy surface over a clear body.
PixelBuffer water(uint32_t body, uint32_t crest, int z) {
    PixelBuffer p(T * z, T * 2 * z, 0);
    for (int f = 0; f < 2; ++f) {
        const Pen pen{p, z, 0, f * T * z};
        pen.rect(0, 12, T, 12, body, 140);
        for (int x = 0; x < T; ++x) {
            const int wave = int(std::lround(1.5 * std::sin((x + f * 6) * 3.14159 / 6.0)));
            pen.rect(x, 10 + wave, 1, 2, crest, 230);
            pen.rect(x, 12 + wave, 1, 2, body, 200);
        }
    }
    return p;
}

PixelBuffer shadow() {
    PixelBuffer p(20 * 4, 6 * 4, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float dx = (float(x) + 0.5f - 40.0f) / 40.0f, dy = (float(y) + 0.5f - 12.0f) / 12.0f;
            const float d = dx * dx + dy * dy;
            if (d <= 1.0f) p.set(x, y, rgba(0x000000, uint32_t(110 * (1.0f - d * 0.6f))));
        }
    }
    return p;
}

PixelBuffer topDecoration() {
    PixelBuffer p(48 * 4, 16 * 4, 0);
    const Pen pen{p, 4, 0, 0};
    pen.rect(0, 0, 48, 5, 0x3C2A1C);
    for (int x = 2; x < 48; x += 8) {
        pen.rect(x, 5, 3, 6 + int(hash(x, 0, 9) % 5), 0x2E7A30);
        pen.rect(x + 1, 11, 2, 2, 0x4CA83C);
    }
    return p;
}

// --- grids -------------------------------------------------------------------------------

struct Grid {
    int w, h;
    std::vector<uint8_t> cells;
    Grid(int w, int h) : w(w), h(h), cells(size_t(w * h), 0) {}
    void set(int x, int y, int id) {
        if (x >= 0 && x < w && y >= 0 && y < h) cells[size_t(x + y * w)] = uint8_t(id);
    }
    void row(int y, int x0, int x1, int id) {
        for (int x = x0; x < x1; ++x) set(x, y, id);
    }
    void block(int x0, int y0, int x1, int y1, int id) {
        for (int y = y0; y < y1; ++y) row(y, x0, x1, id);
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out = {uint8_t(w), uint8_t(h)};
        out.insert(out.end(), cells.begin(), cells.end());
        return out;
    }
};

// Flat grass with flowers, bushes and tufts along it.
Grid meadow() {
    Grid g(60, 16);
    g.row(12, 0, 60, tile::GRASS);
    g.block(0, 13, 60, 16, tile::EARTH);
    for (int x = 3; x < 57; x += 7) g.set(x, 11, tile::FLOWER);
    for (int x = 6; x < 57; x += 11) g.set(x, 11, tile::BUSH);
    for (int x = 9; x < 57; x += 13) g.set(x, 11, tile::TUFT);
    return g;
}

// Ground with stone walls at both ends, three steps of planks, a brick wall to climb, a
// stone ceiling over a low passage, a lava pit and two crystals.
Grid platforms() {
    Grid g(50, 20);
    g.row(16, 0, 50, tile::GRASS);
    g.block(0, 17, 50, 20, tile::EARTH);
    g.block(0, 0, 2, 16, tile::STONE);
    g.block(48, 0, 50, 16, tile::STONE);
    g.row(13, 5, 10, tile::PLANK);
    g.row(10, 11, 16, tile::PLANK);
    g.row(7, 5, 10, tile::PLANK);
    g.block(22, 11, 24, 16, tile::BRICK);
    g.row(12, 26, 34, tile::CEILING);
    g.row(16, 38, 42, tile::LAVA);
    g.block(38, 17, 42, 20, tile::STONE);
    g.set(44, 15, tile::CRYSTAL);
    g.set(19, 15, tile::CRYSTAL);
    g.set(3, 15, tile::MARKER);
    g.set(30, 15, tile::TUFT);
    return g;
}

// Two grassy banks and a pond between them, with a plank bridge over part of it.
Grid pond() {
    Grid g(50, 16);
    g.row(10, 0, 16, tile::GRASS);
    g.row(10, 34, 50, tile::GRASS);
    g.block(0, 11, 16, 16, tile::EARTH);
    g.block(34, 11, 50, 16, tile::EARTH);
    g.block(16, 11, 34, 14, tile::WATER);
    g.row(14, 16, 34, tile::GRASS);
    g.row(15, 16, 34, tile::EARTH);
    g.row(8, 20, 28, tile::PLANK);
    for (int x = 3; x < 14; x += 5) g.set(x, 9, tile::FLOWER);
    g.set(40, 9, tile::BUSH);
    g.set(45, 9, tile::FLOWER);
    return g;
}

// The character-creation preview: a grass floor under the figure's foot point (168, 395)
// with flowers and a bush beside it.
Grid preview(int variant) {
    Grid g(24, 20);
    g.row(17, 0, 24, tile::GRASS);
    g.block(0, 18, 24, 20, tile::EARTH);
    for (int x = 2 + variant; x < 22; x += 5) g.set(x, 16, tile::FLOWER);
    g.set(11 + variant, 16, tile::BUSH);
    return g;
}

std::string withoutExtension(std::string name) {
    const std::string ext = da::IMAGE_EXTENSION;
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
        name.resize(name.size() - ext.size());
    }
    return name;
}

const bool registered = [] {
    for (int set : da::DEMO_TILE_SETS) {
        for (int id = 1; id <= tile::COUNT; ++id) {
            Register(zoom4(da::singleTileName(set, id)), [=] { return single(set, id); });
        }
        for (int z = 2; z <= 4; ++z) {
            Register(perZoom(z, withoutExtension(da::stripName(set))), [=] { return strip(set, z); });
        }
    }
    for (int z = 1; z <= 4; ++z) {
        Register(perZoom(z, da::ANIMATED_A), [=] { return animated(false, z); });
        Register(perZoom(z, da::ANIMATED_B), [=] { return animated(true, z); });
        Register(perZoom(z, da::WATER), [=] { return water(0x2A78D8, 0xD8F0FF, z); });
        Register(perZoom(z, da::WATER_SET5), [=] { return water(0x2AA890, 0xD8FFF0, z); });
        Register(perZoom(z, da::WATER_SET8), [=] { return water(0x6A4AB0, 0xF0E0FF, z); });
    }
    Register(zoom4(da::SHADOW), shadow);
    Register(zoom4(da::TOP_DECORATION), topDecoration);
    RegisterData("res/" + da::gridName(da::MEADOW_MAP), [] { return meadow().bytes(); });
    RegisterData("res/" + da::gridName(da::PLATFORM_MAP), [] { return platforms().bytes(); });
    RegisterData("res/" + da::gridName(da::WATER_MAP), [] { return pond().bytes(); });
    for (int i = 0; i < 3; ++i) {
        RegisterData("res/" + da::gridName(da::PREVIEW_MAPS[size_t(i)]), [=] { return preview(i).bytes(); });
    }
    return true;
}();

}  // namespace
}  // namespace artgen

// The map backgrounds: for each kind a set of side-view layers (sky, far mountains, hills,
// the near ground), a neutral stand-in layer, the kind's decorations, and a few shared
// pictures. Background art is drawn for each zoom, so every picture is drawn four times at
// its own resolution from the same logical shapes.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../Art.h"
#include "gfx/BackgroundAssets.h"

namespace artgen {
namespace {

namespace bg = rpg::BackgroundAssets;

constexpr float PI = 3.14159265f;
// The client tiles each layer sideways at its own width, so a layer is as wide as a wide
// screen's view (1920 px at zoom 2): its sun, clouds and hills show once, not as a pattern.
// Shapes are laid out per span of 256 px, the scale the scenery is drawn at.
constexpr int LAYER_WIDTH = 1024;
constexpr int SPAN = 256;
constexpr int SPANS = LAYER_WIDTH / SPAN;

uint32_t opaque(uint32_t rgb) { return rgba(rgb); }
// A clear pixel that still carries a colour: the colour the picture continues with, which
// the client reads from its top row.
uint32_t clearOf(uint32_t rgb) { return rgba(rgb, 0); }

uint32_t mix(uint32_t a, uint32_t b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const float ca = float((a >> shift) & 0xFF), cb = float((b >> shift) & 0xFF);
        out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}
uint32_t darker(uint32_t rgb, float t) { return mix(rgb, 0x000000, t); }
uint32_t lighter(uint32_t rgb, float t) { return mix(rgb, 0xFFFFFF, t); }

// Deterministic numbers for the scenery.
struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
};

// A picture drawn in logical coordinates at zoom z: each shape is tested at the centre of
// every screen pixel it may cover.
class Pic {
public:
    Pic(int w, int h, int z, uint32_t clear) : w(w), h(h), z(z), p(w * z, h * z, clear) {}

    template <class Inside>
    void shape(float x0, float y0, float x1, float y1, uint32_t colour, Inside inside) {
        const int px0 = std::max(0, int(std::floor(x0 * float(z)))), py0 = std::max(0, int(std::floor(y0 * float(z))));
        const int px1 = std::min(p.width, int(std::ceil(x1 * float(z)))),
                  py1 = std::min(p.height, int(std::ceil(y1 * float(z))));
        for (int py = py0; py < py1; ++py) {
            const float ly = (float(py) + 0.5f) / float(z);
            for (int px = px0; px < px1; ++px) {
                const float lx = (float(px) + 0.5f) / float(z);
                if (inside(lx, ly)) p.set(px, py, colour);
            }
        }
    }

    void rect(float x, float y, float rw, float rh, uint32_t rgb) {
        shape(x, y, x + rw, y + rh, opaque(rgb), [](float, float) { return true; });
    }
    void ellipse(float cx, float cy, float rx, float ry, uint32_t rgb) {
        shape(cx - rx, cy - ry, cx + rx, cy + ry, opaque(rgb), [=](float x, float y) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        });
    }
    void disc(float cx, float cy, float r, uint32_t rgb) { ellipse(cx, cy, r, r, rgb); }
    void triangle(float ax, float ay, float bx, float by, float cx, float cy, uint32_t rgb) {
        auto side = [](float x1, float y1, float x2, float y2, float x, float y) {
            return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
        };
        shape(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}),
              opaque(rgb), [=](float x, float y) {
                  const float d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y),
                              d3 = side(cx, cy, ax, ay, x, y);
                  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
              });
    }
    // Rows from y0 to y1 blend from top to bottom.
    void bands(float y0, float y1, uint32_t top, uint32_t bottom) {
        const int py0 = std::max(0, int(y0 * float(z))), py1 = std::min(p.height, int(y1 * float(z)));
        for (int py = py0; py < py1; ++py) {
            const float t = py1 - py0 > 1 ? float(py - py0) / float(py1 - py0 - 1) : 0.0f;
            const uint32_t c = opaque(mix(top, bottom, t));
            for (int px = 0; px < p.width; ++px) p.set(px, py, c);
        }
    }
    // Everything below the line top(x) is ground: `upper` at the ridge blending to `lower`
    // at the bottom of the picture.
    void ridge(const std::function<float(float)>& top, uint32_t upper, uint32_t lower) {
        for (int px = 0; px < p.width; ++px) {
            const float lx = (float(px) + 0.5f) / float(z);
            const float t0 = top(lx);
            for (int py = std::max(0, int(t0 * float(z))); py < p.height; ++py) {
                const float ly = (float(py) + 0.5f) / float(z);
                if (ly < t0) continue;
                const float t = (ly - t0) / std::max(1.0f, float(h) - t0);
                p.set(px, py, opaque(mix(upper, lower, t)));
            }
        }
    }
    // Draws a shape at x and once a tile width to either side, so tiled copies join.
    void wrapped(float x, const std::function<void(float)>& draw) {
        draw(x);
        draw(x - float(w));
        draw(x + float(w));
    }

    int w, h, z;
    PixelBuffer p;
};

// A ridge line that repeats every tile width: a sum of waves with whole periods over the
// layer. `periods` counts per span; each wave is put a little off that count over the whole
// layer, so the spans differ and the line meets itself only at the layer's edges.
std::function<float(float)> waves(float base, std::vector<std::array<float, 3>> parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const float detune = i % 2 == 0 ? 1.0f : -1.0f;
        parts[i][1] = std::max(1.0f, std::round(parts[i][1] * float(SPANS)) + detune);
    }
    return [=](float x) {
        float y = base;
        for (const auto& [amplitude, periods, phase] : parts) {
            y += amplitude * std::sin(2 * PI * periods * x / float(LAYER_WIDTH) + phase);
        }
        return y;
    };
}

// A ridge line as `waves`, kept within `limit` pixels of the picture's top when a limit is
// given: some kinds paint no band behind a layer, so the layer in front must start solid.
std::function<float(float)> ridgeLine(float base, std::vector<std::array<float, 3>> parts, int limit) {
    if (limit <= 0) return waves(base, parts);
    float total = 0;
    for (const auto& part : parts) total += std::fabs(part[0]);
    const float scale = total > 0 ? std::min(1.0f, float(limit) * 0.45f / total) : 1.0f;
    for (auto& part : parts) part[0] *= scale;
    return waves(float(limit) - total * scale, parts);
}

// --- scenery pieces -------------------------------------------------------------------

void roundTree(Pic& pic, float x, float ground, float size, uint32_t leaves, uint32_t trunk) {
    pic.rect(x - size * 0.12f, ground - size * 0.9f, size * 0.24f, size * 0.9f, trunk);
    pic.disc(x, ground - size, size * 0.55f, leaves);
    pic.disc(x - size * 0.35f, ground - size * 0.75f, size * 0.4f, leaves);
    pic.disc(x + size * 0.35f, ground - size * 0.75f, size * 0.4f, leaves);
    pic.disc(x - size * 0.15f, ground - size * 1.2f, size * 0.25f, lighter(leaves, 0.2f));
}

void pine(Pic& pic, float x, float ground, float size, uint32_t leaves, uint32_t trunk) {
    pic.rect(x - size * 0.08f, ground - size * 0.3f, size * 0.16f, size * 0.3f, trunk);
    for (int tier = 0; tier < 3; ++tier) {
        const float bottom = ground - size * (0.2f + 0.28f * float(tier));
        const float half = size * (0.42f - 0.1f * float(tier));
        pic.triangle(x - half, bottom, x + half, bottom, x, bottom - size * 0.45f,
                     tier == 2 ? lighter(leaves, 0.1f) : leaves);
    }
}

void palm(Pic& pic, float x, float ground, float size, uint32_t leaves, uint32_t trunk) {
    for (int i = 0; i < 8; ++i) {
        const float t = float(i) / 8.0f;
        pic.disc(x + size * 0.15f * t * t, ground - size * t, size * 0.07f, trunk);
    }
    const float tx = x + size * 0.15f, ty = ground - size;
    for (int leaf = 0; leaf < 5; ++leaf) {
        const float angle = PI * (0.1f + 0.2f * float(leaf));
        pic.ellipse(tx + std::cos(angle) * size * 0.3f, ty - std::sin(angle) * size * 0.12f + size * 0.05f, size * 0.3f,
                    size * 0.07f, leaves);
    }
}

void bush(Pic& pic, float x, float ground, float size, uint32_t colour) {
    if (size < 1.5f) return;
    pic.ellipse(x, ground, size * 1.4f, size, colour);
    pic.disc(x - size * 0.6f, ground - size * 0.3f, size * 0.7f, lighter(colour, 0.15f));
}

void cloud(Pic& pic, float x, float y, float size, uint32_t colour) {
    pic.ellipse(x, y, size, size * 0.35f, colour);
    pic.disc(x - size * 0.35f, y - size * 0.15f, size * 0.35f, colour);
    pic.disc(x + size * 0.2f, y - size * 0.25f, size * 0.45f, colour);
}

void rock(Pic& pic, float x, float ground, float size, uint32_t colour) {
    pic.ellipse(x, ground, size, size * 0.6f, colour);
    pic.ellipse(x - size * 0.3f, ground - size * 0.2f, size * 0.4f, size * 0.3f, lighter(colour, 0.25f));
}

void cactus(Pic& pic, float x, float ground, float size, uint32_t colour) {
    pic.rect(x - size * 0.1f, ground - size, size * 0.2f, size, colour);
    pic.disc(x, ground - size, size * 0.1f, colour);
    pic.rect(x - size * 0.35f, ground - size * 0.6f, size * 0.25f, size * 0.12f, colour);
    pic.rect(x - size * 0.35f, ground - size * 0.85f, size * 0.12f, size * 0.3f, colour);
    pic.rect(x + size * 0.1f, ground - size * 0.45f, size * 0.25f, size * 0.12f, colour);
    pic.rect(x + size * 0.23f, ground - size * 0.7f, size * 0.12f, size * 0.3f, colour);
}

void house(Pic& pic, float x, float ground, float size, uint32_t wall, uint32_t roof) {
    pic.rect(x - size * 0.4f, ground - size * 0.6f, size * 0.8f, size * 0.6f, wall);
    pic.triangle(x - size * 0.55f, ground - size * 0.6f, x + size * 0.55f, ground - size * 0.6f, x,
                 ground - size * 1.05f, roof);
    pic.rect(x - size * 0.1f, ground - size * 0.3f, size * 0.2f, size * 0.3f, darker(wall, 0.5f));
    pic.rect(x + size * 0.18f, ground - size * 0.48f, size * 0.14f, size * 0.12f, 0xFFF3A0);
}

void tower(Pic& pic, float x, float ground, float size, uint32_t stone, uint32_t roof) {
    pic.rect(x - size * 0.2f, ground - size, size * 0.4f, size, stone);
    for (int i = 0; i < 3; ++i)
        pic.rect(x - size * 0.2f + size * 0.15f * float(i), ground - size * 1.08f, size * 0.1f, size * 0.08f, stone);
    pic.triangle(x - size * 0.26f, ground - size * 1.08f, x + size * 0.26f, ground - size * 1.08f, x,
                 ground - size * 1.45f, roof);
    pic.rect(x - size * 0.05f, ground - size * 0.75f, size * 0.1f, size * 0.14f, 0xFFE08A);
}

void crystal(Pic& pic, float x, float ground, float size, uint32_t colour) {
    pic.triangle(x - size * 0.2f, ground, x + size * 0.2f, ground, x, ground - size, colour);
    pic.triangle(x - size * 0.45f, ground, x - size * 0.1f, ground, x - size * 0.3f, ground - size * 0.6f,
                 lighter(colour, 0.3f));
    pic.triangle(x + size * 0.1f, ground, x + size * 0.45f, ground, x + size * 0.28f, ground - size * 0.5f,
                 darker(colour, 0.2f));
}

// --- the kinds ------------------------------------------------------------------------

enum class Look { Meadow, Forest, Pines, Desert, Snow, Night, Cave, Beach, Sunset, Clouds };

struct Kind {
    int layers;
    Look look;
    uint32_t skyTop, skyBottom;
    // Body colours from the nearest layer to the farthest hills; the last layer is the sky.
    std::array<uint32_t, 4> bodies;
    // Logical heights, nearest first.
    std::array<int, 5> heights;
    // The deepest a layer's ridge may dip below its top (0: as it likes).
    std::array<int, 4> shallow{};
};

Kind plainKindArt(int kind);

Kind kindArt(int kind) {
    Kind k = plainKindArt(kind);
    // Where a kind paints no band behind a layer, the layer in front starts solid near its
    // top, so nothing shows through.
    switch (kind) {
        case 5: k.shallow = {10, 15, 50, 0}; break;
        case 6: k.shallow = {45, 10, 0, 0}; break;
        case 7: k.shallow = {15, 20, 0, 0}; break;
        case 9: k.shallow = {22, 50, 0, 0}; break;
        // The ground sits low in these kinds; its lip is kept high.
        case 2:
        case 19: k.shallow = {40, 0, 0, 0}; break;
        case 1: k.shallow = {35, 40, 0, 0}; break;
        default: break;
    }
    return k;
}

Kind plainKindArt(int kind) {
    switch (kind) {
        case 0: return {4, Look::Meadow, 0x1E8FE8, 0xB8E4FF, {0x4FA53A, 0x3E8F4E, 0x6E9FB8, 0}, {110, 90, 80, 150, 0}};
        case 1: return {4, Look::Beach, 0x1D92B6, 0xA6E2F0, {0xD9C28A, 0x2F7FA8, 0x5E8FA0, 0}, {100, 80, 70, 150, 0}};
        case 2:
            return {
                5, Look::Meadow, 0x00A9E0, 0xC8F0FF, {0x5DB83A, 0x479C45, 0x5E9E7A, 0x87AFC8}, {150, 60, 50, 60, 150}};
        case 3: return {3, Look::Desert, 0xF0B850, 0xF8F0A8, {0xE0A850, 0xC98A40, 0, 0}, {110, 90, 150, 0, 0}};
        case 4: return {4, Look::Meadow, 0x18B878, 0xC8F5D8, {0x6BBF3A, 0x4E9E3E, 0x7FA88C, 0}, {100, 90, 80, 150, 0}};
        case 5: return {4, Look::Beach, 0x31C8F7, 0xD0F6FF, {0xF0DDA0, 0x2BA6D8, 0x7FB6C8, 0}, {90, 70, 60, 150, 0}};
        case 6:
            return {
                5, Look::Forest, 0x369493, 0xA8D8C8, {0x2F5E3A, 0x3A6E48, 0x4C7F62, 0x6E9E8E}, {150, 40, 40, 40, 150}};
        case 7: return {4, Look::Forest, 0x6ACEAD, 0xD8F8E8, {0x4E9A45, 0x3E7F4A, 0x6E9E86, 0}, {100, 90, 80, 150, 0}};
        case 8: return {4, Look::Desert, 0xDEB06B, 0xF8E2B0, {0xC88A4A, 0xB0703E, 0xC89A78, 0}, {100, 80, 90, 150, 0}};
        case 9: return {4, Look::Pines, 0x82A7B8, 0xD8E8EE, {0x5E7A5A, 0x6E7E84, 0x8E9AA6, 0}, {100, 90, 90, 150, 0}};
        case 10: return {2, Look::Sunset, 0xF48B8C, 0xFFD8A8, {0x7A4A6A, 0, 0, 0}, {100, 150, 0, 0, 0}};
        case 11: return {3, Look::Night, 0x101010, 0x30305A, {0x1E2A3A, 0x2A3850, 0, 0}, {100, 90, 150, 0, 0}};
        case 12: return {3, Look::Snow, 0x8BCAFF, 0xDBFFFF, {0xDBFFFF, 0xC8EEFA, 0xB8DDF0, 0}, {90, 80, 70, 0, 0}};
        case 13: return {2, Look::Clouds, 0xE8F8F8, 0xFFFFFF, {0xE8F8F8, 0xFFFFFF, 0, 0}, {80, 60, 0, 0, 0}};
        case 14: return {4, Look::Meadow, 0x18D89C, 0xD0F8E0, {0x58B040, 0x3F9A4A, 0x70A890, 0}, {110, 90, 80, 150, 0}};
        case 15: return {2, Look::Night, 0x282848, 0x484878, {0x1A1A30, 0x2A2A48, 0, 0}, {100, 80, 0, 0, 0}};
        case 16: return {4, Look::Cave, 0x3E3E3E, 0x6A4A3A, {0x4A3A34, 0x5A4A42, 0x6A5A52, 0}, {110, 90, 80, 150, 0}};
        case 17: return {4, Look::Pines, 0xE89A50, 0xFFE0A0, {0x9A6A3A, 0xB07A3A, 0xC09A70, 0}, {110, 90, 80, 150, 0}};
        case 18: return {4, Look::Night, 0x5A3A8A, 0xC08AC8, {0x3A2A5A, 0x4A3A6A, 0x6A5A8A, 0}, {110, 90, 80, 150, 0}};
        default:
            return {
                5, Look::Pines, 0x4A90D8, 0xD8ECFF, {0x4E8A4A, 0x3E7A5A, 0x5E8A7A, 0x8AA8B8}, {150, 60, 50, 60, 150}};
    }
}

uint32_t leafColour(const Kind& k, uint32_t body) {
    switch (k.look) {
        case Look::Desert: return 0x4E8A3A;
        case Look::Snow: return 0x3E7A6A;
        case Look::Night: return darker(body, 0.3f);
        case Look::Cave: return 0x8A5AC8;
        default: return darker(body, 0.25f);
    }
}

// The farthest layer: the sky, blending down to the horizon, with the far range at its foot.
PixelBuffer drawSky(int kindNumber, const Kind& k, int z) {
    const int h = k.heights[size_t(k.layers - 1)];
    Pic pic(LAYER_WIDTH, h, z, 0);
    pic.bands(0, float(h), k.skyTop, k.skyBottom);
    Dice dice(uint32_t(kindNumber) * 31 + 7);
    if (k.look == Look::Night || k.look == Look::Cave) {
        for (int i = 0; i < 40 * SPANS; ++i) {
            pic.rect(dice.next() * float(LAYER_WIDTH), dice.next() * float(h) * 0.6f, 1, 1, 0xFFFFE8);
        }
        if (k.look == Look::Night) {
            pic.disc(190, 30, 12, 0xFFF6D0);
            pic.disc(196, 26, 11, k.skyTop);
        }
    } else if (k.look == Look::Sunset) {
        pic.disc(170, float(h) * 0.62f, 26, 0xFFF0B0);
    } else {
        if (k.look != Look::Clouds) pic.disc(200, 28, 12, 0xFFF8C8);
        // Clouds in loose groups: some spans hold more, some fewer.
        for (int i = 0; i < 4 * SPANS; ++i) {
            const float x = 30 + 60 * float(i) + dice.next() * 40, y = 18 + dice.next() * float(h) * 0.3f;
            const float size = 14 + dice.next() * 8;
            if (dice.next() < 0.3f) continue;
            pic.wrapped(x, [&](float cx) { cloud(pic, cx, y, size, lighter(k.skyBottom, 0.6f)); });
        }
    }
    // Five-layer kinds have their range on the next layer; the band below this one is sky.
    if (k.layers == 5) return pic.p;
    // The distant range, in the colour the band below it continues.
    const uint32_t far = mix(k.skyBottom, k.layers > 2 ? k.bodies[size_t(k.layers - 2)] : k.bodies[0], 0.45f);
    const float foot = float(h) * 0.62f;
    if (k.look == Look::Clouds) {
        pic.ridge(waves(foot + 20, {{6, 3, 0.5f}, {3, 7, 1.1f}}), 0xFFFFFF, 0xF4FCFC);
    } else if (k.look == Look::Desert) {
        pic.ridge(waves(foot + 10, {{8, 2, 0.3f}, {4, 5, 2.0f}}), far, mix(far, 0xFFFFFF, 0.1f));
    } else {
        pic.ridge(waves(foot, {{14, 2, 0.2f}, {8, 5, 1.3f}, {3, 11, 0.4f}}), far, mix(far, k.skyBottom, 0.2f));
        if (k.look == Look::Snow || k.look == Look::Pines) {
            // Snow on the peaks.
            auto line = waves(foot, {{14, 2, 0.2f}, {8, 5, 1.3f}, {3, 11, 0.4f}});
            auto capped = [&](float x) { return line(x); };
            for (int px = 0; px < pic.p.width; ++px) {
                const float lx = (float(px) + 0.5f) / float(z);
                const float top = capped(lx);
                if (top > foot - 8) continue;
                for (int py = int(top * float(z)); py < int((top + 4) * float(z)) && py < pic.p.height; ++py) {
                    if (py >= 0) pic.p.set(px, py, opaque(0xF4FAFF));
                }
            }
        }
    }
    return pic.p;
}

// The layers between the sky and the ground: hills, dunes or rock, with their trees.
PixelBuffer drawHills(int kindNumber, const Kind& k, int index, int z) {
    const int h = k.heights[size_t(index)];
    const uint32_t body = k.bodies[size_t(index)];
    const uint32_t behind = index + 1 < k.layers - 1 ? k.bodies[size_t(index + 1)] : k.skyBottom;
    Pic pic(LAYER_WIDTH, h, z, clearOf(behind));
    Dice dice(uint32_t(kindNumber) * 97 + uint32_t(index) * 13 + 1);
    const float base = float(h) * 0.45f;
    const float phase = float(index) * 1.7f + float(kindNumber) * 0.3f;
    const int limit = k.shallow[size_t(index)];
    std::function<float(float)> top;
    switch (k.look) {
        case Look::Desert: top = ridgeLine(base + 10, {{10, 2, phase}, {4, 3, phase * 2}}, limit); break;
        case Look::Cave:
            top = ridgeLine(base, {{12, 3, phase}, {6, 7, phase + 1}, {4, 13, phase * 0.5f}}, limit);
            break;
        case Look::Beach:
            // The sea is flat; the shore in front of it rolls gently.
            top = index == 1 ? ridgeLine(base + 14, {{1, 8, phase}}, limit)
                             : ridgeLine(base, {{9, 2, phase}, {4, 5, phase + 2}}, limit);
            break;
        default: top = ridgeLine(base, {{12, 2, phase}, {6, 4, phase + 1.2f}, {2, 9, phase * 0.7f}}, limit); break;
    }
    // A ridge close to the top leaves no room for trees: bushes sit on it instead.
    const bool roomy = top(0) > 26 || limit == 0;
    pic.ridge(top, lighter(body, 0.12f), body);
    if (k.look == Look::Beach && index == 1) {
        // Wave crests on the water.
        for (int i = 0; i < 10 * SPANS; ++i) {
            const float x = dice.next() * float(LAYER_WIDTH), y = base + 22 + dice.next() * (float(h) - base - 30);
            pic.wrapped(x, [&](float cx) { pic.rect(cx, y, 10, 1.5f, lighter(body, 0.35f)); });
        }
        return pic.p;
    }
    const uint32_t leaves = leafColour(k, body);
    const uint32_t trunk = darker(body, 0.55f);
    const int count = (k.look == Look::Desert ? 2 : (k.look == Look::Clouds ? 0 : 6)) * SPANS;
    for (int i = 0; i < count; ++i) {
        const float x = (float(i) + 0.3f + dice.next() * 0.4f) * float(LAYER_WIDTH) / float(count);
        const float ground = top(x) + 3;
        // No taller than the picture leaves room for above the ridge.
        const float size = std::min(10 + dice.next() * 6 - float(index) * 1.5f, ground / 2.6f);
        if (!roomy) {
            pic.wrapped(x, [&](float cx) { bush(pic, cx, ground, std::min(size * 0.5f, top(x) + 2), leaves); });
            continue;
        }
        pic.wrapped(x, [&](float cx) {
            switch (k.look) {
                case Look::Desert:
                    kindNumber == 8 ? cactus(pic, cx, ground, size * 1.6f, 0x3E7A3A)
                                    : rock(pic, cx, ground, size * 0.8f, darker(body, 0.2f));
                    break;
                case Look::Pines:
                case Look::Snow:
                case Look::Forest: pine(pic, cx, ground, size * 2, leaves, trunk); break;
                case Look::Cave: crystal(pic, cx, ground, size * 1.3f, leaves); break;
                case Look::Beach: palm(pic, cx, ground, size * 2, 0x3E9A4A, 0x8A6A3A); break;
                default: roundTree(pic, cx, ground, size, leaves, trunk); break;
            }
        });
    }
    return pic.p;
}

// The nearest layer: the ground the map stands on, grass or sand or stone with a lip.
PixelBuffer drawGround(int kindNumber, const Kind& k, int z) {
    const int h = k.heights[0];
    const uint32_t body = k.bodies[0];
    const uint32_t behind = k.layers > 2 ? k.bodies[1] : k.skyBottom;
    Pic pic(LAYER_WIDTH, h, z, clearOf(behind));
    Dice dice(uint32_t(kindNumber) * 53 + 3);
    const float base = float(h) * 0.5f;
    const int limit = k.shallow[0];
    auto top = ridgeLine(base, {{6, 2, float(kindNumber)}, {3, 5, 1.0f + float(kindNumber)}, {1.5f, 16, 0.3f}}, limit);
    const bool roomy = limit == 0 || top(0) > 30;
    const uint32_t soil = k.look == Look::Snow || k.look == Look::Clouds ? k.bodies[0] : darker(body, 0.35f);
    pic.ridge(top, lighter(body, 0.1f), soil);
    const uint32_t leaves = leafColour(k, body);
    if (k.look == Look::Clouds) return pic.p;
    for (int i = 0; roomy && i < 3 * SPANS; ++i) {
        const float x = (float(i) + 0.2f + dice.next() * 0.6f) * float(LAYER_WIDTH) / float(3 * SPANS);
        const float ground = top(x) + 4;
        // One size for the tree and its copies a layer's width to either side.
        const float size = std::min(18 + dice.next() * 6, ground / 1.6f);
        pic.wrapped(x, [&](float cx) {
            switch (k.look) {
                case Look::Meadow:
                    roundTree(pic, cx, ground, size, leaves, darker(body, 0.6f));
                    break;
                case Look::Forest:
                case Look::Pines:
                    pine(pic, cx, ground, std::min(40.0f, ground / 1.25f), leaves, darker(body, 0.6f));
                    break;
                case Look::Beach: palm(pic, cx, ground, std::min(36.0f, ground / 1.3f), 0x3E9A4A, 0x8A6A3A); break;
                case Look::Desert: rock(pic, cx, ground, 8, darker(body, 0.2f)); break;
                default: rock(pic, cx, ground, 7, lighter(body, 0.15f)); break;
            }
        });
    }
    // Flowers or pebbles along the lip.
    for (int i = 0; i < 24 * SPANS; ++i) {
        const float x = dice.next() * float(LAYER_WIDTH);
        const uint32_t speck = k.look == Look::Meadow ? (i % 2 ? 0xFFF07A : 0xFF8AB0) : lighter(body, 0.3f);
        pic.rect(x, top(x) + 3 + dice.next() * 6, 2, 2, speck);
    }
    return pic.p;
}

// Kind 13's second layer is also drawn as a cloud bank beside its first.
PixelBuffer drawCloudBank(int z) {
    Pic pic(LAYER_WIDTH, 60, z, clearOf(0xE8F8F8));
    for (int i = 0; i < 5 * SPANS; ++i) {
        const float x = 26 + 50 * float(i) + float(i % 3) * 6;
        pic.wrapped(x, [&](float cx) { cloud(pic, cx, 36 - float(i % 2) * 8, 20 - float(i % 4), i % 2 ? 0xFFFFFF : 0xF4FCFC); });
    }
    return pic.p;
}

// Kind 1's backdrop: the sky meeting the sea at the horizon, with islands on it. The kind
// fills above it with its top colour and below it with its bottom colour.
PixelBuffer drawHorizon(const Kind& k, int z) {
    const int h = k.heights[2];
    Pic pic(LAYER_WIDTH, h, z, 0);
    const float horizon = float(h) * 0.6f;
    pic.bands(0, horizon, k.skyTop, k.skyBottom);
    pic.bands(horizon, float(h), lighter(k.bodies[1], 0.2f), k.bodies[1]);
    for (int span = 0; span < SPANS; ++span) {
        const float at = float(SPAN * span);
        cloud(pic, at + 60 + float(span * 17 % 40), 14 + float(span % 2) * 6, 16 - float(span % 3) * 2, 0xFFFFFF);
        cloud(pic, at + 190 - float(span * 23 % 50), 22, 12, 0xF4FCFF);
    }
    pic.disc(120, horizon - 12, 9, 0xFFF8C8);
    pic.rect(0, horizon, float(LAYER_WIDTH), float(h) - horizon, lighter(k.bodies[1], 0.15f));
    pic.bands(horizon, float(h), lighter(k.bodies[1], 0.2f), k.bodies[1]);
    pic.ellipse(40, horizon, 26, 8, k.bodies[2]);
    pic.ellipse(200, horizon, 18, 5, lighter(k.bodies[2], 0.15f));
    palm(pic, 36, horizon - 5, 14, darker(k.bodies[2], 0.3f), darker(k.bodies[2], 0.4f));
    pic.ellipse(610, horizon, 34, 9, k.bodies[2]);
    palm(pic, 600, horizon - 6, 16, darker(k.bodies[2], 0.3f), darker(k.bodies[2], 0.4f));
    palm(pic, 620, horizon - 5, 12, darker(k.bodies[2], 0.3f), darker(k.bodies[2], 0.4f));
    pic.ellipse(860, horizon, 14, 4, lighter(k.bodies[2], 0.15f));
    return pic.p;
}

// Kind 13's ground: islands floating over a sea of cloud that fades into the fill below.
PixelBuffer drawCloudWorld(int z) {
    Pic pic(LAYER_WIDTH, 80, z, clearOf(0xE8F8F8));
    for (int i = 0; i < 2 * SPANS; ++i) {
        const float x = 60 + 128 * float(i) + float(i * 37 % 50), y = 22 + 8 * float(i % 2) + float(i % 3) * 3;
        pic.wrapped(x, [&](float cx) {
            pic.triangle(cx - 26, y, cx + 26, y, cx + 4, y + 26, 0x9A7A5A);
            pic.ellipse(cx, y, 28, 6, 0x6ABF4A);
            roundTree(pic, cx - 8, y - 2, 12, 0x3E9A3E, 0x6A4A2A);
            if (i % 3 == 1) house(pic, cx + 12, y - 1, 16, 0xF8F0E0, 0x4A7AC8);
        });
    }
    pic.ridge(waves(54, {{4, 4, 0.3f}, {2, 11, 1.0f}}), 0xC8E0EC, 0xE8F8F8);
    for (int i = 0; i < 9 * SPANS; ++i) {
        const float x = 14 + 28 * float(i) + float(i % 4) * 3;
        pic.wrapped(x, [&](float cx) { cloud(pic, cx, 58 + float(i % 3) * 3, 12, i % 2 ? 0xFFFFFF : 0xF0FAFC); });
    }
    return pic.p;
}

PixelBuffer drawLayer(int kind, int index, int z) {
    const Kind k = kindArt(kind);
    if (kind == 13) return index == 0 ? drawCloudWorld(z) : drawCloudBank(z);
    if (kind == 1 && index == 2) return drawHorizon(k, z);
    // Kind 12 paints its own sky; its farthest layer is one more ridge of snow.
    if (index == k.layers - 1 && kind != 12) return drawSky(kind, k, z);
    if (index == 0) return drawGround(kind, k, z);
    return drawHills(kind, k, index, z);
}

// Stands in for a layer a variant lacks: a low grey-green ridge, the same for every kind.
PixelBuffer drawFallback(int z) {
    Pic pic(LAYER_WIDTH, 60, z, 0);
    pic.ridge(waves(24, {{6, 2, 0.4f}, {3, 5, 1.0f}}), 0x8A9A8A, 0x6A7A6A);
    return pic.p;
}

PixelBuffer drawDecoration(int kind, bool second, int z) {
    const Kind k = kindArt(kind);
    const uint32_t leaves = leafColour(k, k.bodies[0]);
    switch (kind) {
        case 2: {  // a windmill on its hill
            Pic pic(60, 80, z, 0);
            pic.triangle(22, 80, 38, 80, 30, 24, 0xE8E0D0);
            pic.disc(30, 26, 4, 0x8A5A3A);
            pic.rect(28, 6, 4, 40, 0xC0A080);
            pic.rect(10, 24, 40, 4, 0xC0A080);
            return pic.p;
        }
        case 4: {
            Pic pic(50, 50, z, 0);
            house(pic, 25, 50, 40, 0xF0E0C0, 0xC04A3A);
            return pic.p;
        }
        case 5: {
            Pic pic(60, 70, z, 0);
            if (second)
                cloud(pic, 30, 40, 22, 0xFFFFFF);
            else
                palm(pic, 24, 70, 60, 0x3E9A4A, 0x8A6A3A);
            return pic.p;
        }
        case 6:
        case 7: {
            Pic pic(50, 70, z, 0);
            if (second)
                roundTree(pic, 25, 70, 24, lighter(leaves, 0.1f), 0x4A3A2A);
            else
                pine(pic, 25, 70, 64, leaves, 0x4A3A2A);
            return pic.p;
        }
        case 8: {
            Pic pic(50, 60, z, 0);
            if (second)
                rock(pic, 25, 52, 18, 0xB07A4A);
            else
                cactus(pic, 25, 60, 50, 0x3E7A3A);
            return pic.p;
        }
        case 9: {
            Pic pic(50, 80, z, 0);
            if (second)
                pine(pic, 25, 80, 56, 0x3E5E4A, 0x3A2A2A);
            else
                tower(pic, 25, 80, 50, 0x9AA0A8, 0x5A4A8A);
            return pic.p;
        }
        case 10: {  // birds against the sunset
            Pic pic(40, 20, z, 0);
            for (int i = 0; i < 3; ++i) {
                const float x = 6 + 12 * float(i), y = 8 + 4 * float(i % 2);
                pic.triangle(x - 5, y, x, y + 2, x, y + 3, 0x5A3A4A);
                pic.triangle(x + 5, y, x, y + 2, x, y + 3, 0x5A3A4A);
            }
            (void)second;
            return pic.p;
        }
        case 11: {
            Pic pic(40, 70, z, 0);
            if (second)
                tower(pic, 20, 70, 46, 0x3A4050, 0x20243A);
            else {
                pic.disc(20, 20, 14, 0xFFF6D0);
                pic.disc(26, 16, 12, 0x101010);
            }
            return pic.p;
        }
        case bg::PROP_FIRST: {
            Pic pic(30, 40, z, 0);
            crystal(pic, 15, 40, 36, 0x9A6AE0);
            return pic.p;
        }
        case bg::PROP_SECOND: {
            Pic pic(30, 30, z, 0);
            rock(pic, 15, 24, 12, 0x6A5A52);
            return pic.p;
        }
        default: {  // the generic decoration: a tree for most kinds
            Pic pic(40, 50, z, 0);
            if (k.look == Look::Night || k.look == Look::Cave)
                tower(pic, 20, 50, 34, darker(k.bodies[0], 0.1f), 0x20243A);
            else if (k.look == Look::Clouds)
                cloud(pic, 20, 30, 16, 0xFFFFFF);
            else if (k.look == Look::Desert || k.look == Look::Beach)
                palm(pic, 18, 50, 44, 0x3E9A4A, 0x8A6A3A);
            else
                roundTree(pic, 20, 50, 24, leaves, 0x5A3A2A);
            return pic.p;
        }
    }
}

// Kind 0 on map 1: a waterfall tumbling down a cliff face, repeated down the map from the
// top of the picture: the cliff's rough, strata-lined rock runs past the top of the screen,
// so the fall reads as coming from a height out of view rather than out of the sky, and
// 64 rows a copy lay six copies on the meadow's 384 rows, down behind the hills. The rock's
// edges and the water's streaks repeat every 64 rows, so the copies join without a seam.
PixelBuffer drawColumn(int z) {
    constexpr int W = 56, H = 64;
    constexpr float TWO_PI = 6.2831853f;
    Pic pic(W, H, z, 0);
    for (int y = 0; y < H; ++y) {
        const float t = TWO_PI * float(y) / float(H);
        const float left = 2.5f + 2.0f * std::sin(t) + 1.0f * std::sin(3 * t + 1.0f);
        const float right = 2.5f + 2.0f * std::cos(2 * t) + 1.0f * std::sin(t + 2.0f);
        const bool stratum = y % 16 == 5 || y % 16 == 11;
        pic.rect(left, float(y), float(W) - left - right, 1, stratum ? 0x55555E : 0x6E6E78);
        pic.rect(left, float(y), 2, 1, 0x4A4A52);
        pic.rect(float(W) - right - 2, float(y), 2, 1, 0x4A4A52);
    }
    // The fall: a wide sheet, paler at its middle, with a foam line along each side.
    pic.rect(17, 0, 22, float(H), 0x4FB4E8);
    pic.rect(21, 0, 14, float(H), 0x7ACCF2);
    pic.rect(17, 0, 1, float(H), 0xD8F2FF);
    pic.rect(38, 0, 1, float(H), 0xD8F2FF);
    for (int i = 0; i < 7; ++i) pic.rect(19 + 3 * float(i), float(i * 23 % H), 1.5f, 14, 0xE8F8FF);
    for (int i = 0; i < 7; ++i) pic.rect(19 + 3 * float(i), float((i * 23 + 40) % H), 1.5f, 6, 0xE8F8FF);
    return pic.p;
}

// The one picture of the low-graphics background: a hill line over its ground colour.
PixelBuffer drawSimple(int z) {
    Pic pic(LAYER_WIDTH, 80, z, 0);
    pic.ridge(waves(30, {{10, 2, 0.5f}, {5, 5, 1.0f}}), 0x5FAE82, 0x4D9677);
    return pic.p;
}

PixelBuffer drawAnimatedTile(bool second, int z) {
    Pic pic(24, 24, z, 0);
    pic.bands(0, 24, second ? 0x2EA0C8 : 0x3A8FD8, second ? 0x1A6A98 : 0x1E5FA8);
    for (int i = 0; i < 3; ++i) pic.rect(3 + 7 * float(i), 6 + 6 * float(i % 2), 5, 1.5f, 0xD0F0FF);
    return pic.p;
}

PixelBuffer drawSpecial(int which, int z) {
    // A set shared by every kind: a festival field with lanterns, hills and a dusk sky.
    static const Kind special{
        4, Look::Meadow, 0x3A2A6A, 0xF0A878, {0x5A8A3A, 0x4A6A5A, 0x6A6A8A, 0}, {100, 100, 80, 150, 0}};
    if (which == 0) {
        PixelBuffer p = drawGround(40, special, z);
        Pic lanterns(LAYER_WIDTH, 100, z, 0);
        lanterns.p = p;
        for (int i = 0; i < 4 * SPANS; ++i) lanterns.disc(30 + 64 * float(i), 20, 4, 0xFF6A3A);
        return lanterns.p;
    }
    if (which == 1) return drawHills(40, special, 2, z);
    return drawSky(40, special, z);
}

struct Recipes {
    Recipes() {
        for (int z = 1; z <= 4; ++z) {
            for (int kind = 0; kind <= 19; ++kind) {
                const Kind k = kindArt(kind);
                for (int index = 0; index < k.layers; ++index) {
                    Register(perZoom(z, bg::layerName(kind, index, 0)), [=] { return drawLayer(kind, index, z); });
                }
                Register(perZoom(z, bg::fallbackName(kind)), [=] { return drawFallback(z); });
            }
            for (int kind : {2, 4}) {
                Register(perZoom(z, bg::decorAName(kind, 0)), [=] { return drawDecoration(kind, false, z); });
            }
            for (int kind : {5, 6, 7, 8, 9, 10, 11}) {
                Register(perZoom(z, bg::decorAName(kind, 0)), [=] { return drawDecoration(kind, false, z); });
                Register(perZoom(z, bg::decorBName(kind, 0)), [=] { return drawDecoration(kind, true, z); });
            }
            // The generic decoration of the kinds without their own, and of kind 8 on the
            // maps from 90.
            for (int kind : {1, 3, 8, 13, 14, 15, 17, 18}) {
                Register(perZoom(z, bg::decorName(kind, 0)),
                         [=] { return drawDecoration(kind == 8 ? 17 : kind, false, z); });
            }
            for (int prop : {bg::PROP_FIRST, bg::PROP_SECOND}) {
                Register(perZoom(z, bg::decorName(prop, 0)), [=] { return drawDecoration(prop, false, z); });
            }
            Register(perZoom(z, bg::SPECIAL_NEAR), [=] { return drawSpecial(0, z); });
            Register(perZoom(z, bg::SPECIAL_MID), [=] { return drawSpecial(1, z); });
            Register(perZoom(z, bg::SPECIAL_FAR), [=] { return drawSpecial(2, z); });
            Register(perZoom(z, bg::COLUMN), [=] { return drawColumn(z); });
            Register(perZoom(z, bg::SIMPLE), [=] { return drawSimple(z); });
            Register(perZoom(z, bg::ANIMATED_TILE_A), [=] { return drawAnimatedTile(false, z); });
            Register(perZoom(z, bg::ANIMATED_TILE_B), [=] { return drawAnimatedTile(true, z); });
        }
    }
};

Recipes all;

}  // namespace
}  // namespace artgen

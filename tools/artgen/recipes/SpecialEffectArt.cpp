// The special skill effects' own art: the 29 built-in strips (auras, bursts, the beam's caps
// and body, the volley's shots and hits, the vortex's mark and drop, the result banners,
// sparkle pops and motes), the transport vehicles with the capsule's pad, and the water's
// sparkles; and the special skills' own strips that the demo server sends. Sizes are logical
// pixels, drawn at zoom 4 (the served strips at each zoom); each strip's frames stack downwards.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../Art.h"
#include "fx/FxAssets.h"

namespace artgen {
namespace {

// Texture pixels per logical pixel: 4 for the packaged art, the client's zoom for the
// strips the server sends, which the client draws as they come.
int S = 4;
constexpr float PI = 3.14159265f;

uint32_t blend(uint32_t under, uint32_t rgb, float alpha) {
    const float ua = float(under & 0xFF) / 255.0f;
    const float oa = alpha + ua * (1 - alpha);
    if (oa <= 0) return 0;
    auto ch = [&](int shift) {
        const float a = float((rgb >> (shift - 8)) & 0xFF), b = float((under >> shift) & 0xFF);
        return uint32_t(std::clamp((a * alpha + b * ua * (1 - alpha)) / oa, 0.0f, 255.0f));
    };
    return (ch(24) << 24) | (ch(16) << 16) | (ch(8) << 8) | uint32_t(oa * 255.0f);
}

// A soft disc in logical pixels, blended over what is there.
void glow(PixelBuffer& p, float cx, float cy, float r, uint32_t rgb, float alpha, float softness = 0.35f) {
    if (r <= 0) return;
    const int x0 = std::max(0, int((cx - r) * S)), x1 = std::min(p.width, int((cx + r) * S) + 1);
    const int y0 = std::max(0, int((cy - r) * S)), y1 = std::min(p.height, int((cy + r) * S) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = (float(x) + 0.5f) / S - cx, dy = (float(y) + 0.5f) / S - cy;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d > 1) continue;
            const float edge = d < 1 - softness ? 1.0f : (1 - d) / softness;
            p.set(x, y, blend(p.at(x, y), rgb, alpha * edge));
        }
    }
}

// A ring between two radii.
void ring(PixelBuffer& p, float cx, float cy, float r, float width, uint32_t rgb, float alpha, float squash = 1.0f) {
    const int x0 = std::max(0, int((cx - r - width) * S)), x1 = std::min(p.width, int((cx + r + width) * S) + 1);
    const int y0 = std::max(0, int((cy - (r + width) * squash) * S));
    const int y1 = std::min(p.height, int((cy + (r + width) * squash) * S) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = (float(x) + 0.5f) / S - cx, dy = ((float(y) + 0.5f) / S - cy) / squash;
            const float off = std::fabs(std::sqrt(dx * dx + dy * dy) - r) / width;
            if (off > 1) continue;
            p.set(x, y, blend(p.at(x, y), rgb, alpha * (1 - off)));
        }
    }
}

void band(PixelBuffer& p, float x, float y, float w, float h, uint32_t rgb, float alpha) {
    for (int yy = std::max(0, int(y * S)); yy < std::min(p.height, int((y + h) * S)); ++yy) {
        const float t = std::fabs(((float(yy) + 0.5f) / S - (y + h / 2)) / (h / 2));
        for (int xx = std::max(0, int(x * S)); xx < std::min(p.width, int((x + w) * S)); ++xx)
            p.set(xx, yy, blend(p.at(xx, yy), rgb, alpha * std::max(0.0f, 1 - t * t)));
    }
}

// The colour family of a skill group: 24 gold fire, 25 green wind, 26 blue water.
uint32_t tone(int id, int shade) {
    static const uint32_t gold[3] = {0xFFF2A0, 0xF8B048, 0xE05A20};
    static const uint32_t green[3] = {0xE8FFC0, 0x9CE05A, 0x4E8A1E};
    static const uint32_t blue[3] = {0xE0F6FF, 0x6CCBFF, 0x2464C8};
    const bool isGreen = id == 14 || id == 15 || (id >= 16 && id <= 20);
    const bool isBlue = id >= 21;
    const int i = shade < 0 ? 0 : shade > 2 ? 2 : shade;
    return (isBlue ? blue : isGreen ? green : gold)[i];
}

// Frame k of n of strip `id`, in a cell of w x h at (0, top).
void drawCell(PixelBuffer& p, int id, int k, int n, float w, float h, float top) {
    const float t = n > 1 ? float(k) / float(n - 1) : 0.0f;
    const float cx = w / 2, cy = top + h / 2;
    const float m = std::min(w, h) / 2;
    switch (id) {
        case 4:
        case 5:
        case 6: {  // result banners: a ribbon with a glint running along it
            const uint32_t colours[3] = {0xE8B830, 0xB8C4D0, 0xC0783C};
            const uint32_t c = colours[id - 4];
            band(p, 2, top + h * 0.2f, w - 4, h * 0.6f, c, 1.0f);
            band(p, 6, top + h * 0.32f, w - 12, h * 0.36f, 0xFFFFFF, 0.35f);
            glow(p, 8 + (w - 16) * (float(k) + 0.5f) / float(n), cy, h * 0.22f, 0xFFFFFF, 0.9f);
            break;
        }
        case 7:  // a sparkle pop: a star that grows and fades
        case 8: {
            const float r = m * (0.3f + 0.7f * std::sin(PI * (t * 0.8f + 0.1f)));
            glow(p, cx, cy, r, 0xFFF6C8, 0.8f * (1 - 0.5f * t));
            for (int a = 0; a < 4; ++a) {
                const float ang = PI / 2 * float(a) + PI / 4 * float(k % 2);
                for (int s = 1; s <= 6; ++s)
                    glow(p, cx + std::cos(ang) * r * float(s) / 5, cy + std::sin(ang) * r * float(s) / 5,
                         std::max(0.4f, r * 0.15f * (1 - float(s) / 7)), 0xFFFFFF, 0.9f);
            }
            break;
        }
        case 9:
        case 14:
        case 21: {  // auras under the caster: rings rising from the feet
            for (int i = 0; i < 3; ++i) {
                const float phase = std::fmod(t + float(i) / 3, 1.0f);
                ring(p, cx, top + h - 6 - phase * (h * 0.6f), m * (0.5f + 0.4f * phase), 2.0f, tone(id, i % 3),
                     0.9f * (1 - phase), 0.3f);
            }
            glow(p, cx, top + h - 6, m * 0.7f, tone(id, 1), 0.35f);
            break;
        }
        case 10:
        case 15:
        case 22:
        case 19:
        case 20:
        case 28: {  // bursts and hits: a flash that opens into a ring of sparks
            glow(p, cx, cy, m * (0.3f + 0.5f * t), tone(id, 0), 0.9f * (1 - t * 0.7f));
            ring(p, cx, cy, m * (0.3f + 0.6f * t), std::max(1.0f, m * 0.12f), tone(id, 1), 1 - t * 0.6f);
            for (int a = 0; a < 8; ++a) {
                const float ang = 2 * PI * float(a) / 8 + t;
                glow(p, cx + std::cos(ang) * m * (0.4f + 0.5f * t), cy + std::sin(ang) * m * (0.4f + 0.5f * t),
                     std::max(0.6f, m * 0.1f), tone(id, 2), 0.8f);
            }
            break;
        }
        case 11:
        case 12:
        case 13: {  // the beam: a start cap, the body and an end cap
            const float wobble = 0.8f + 0.2f * std::sin(2 * PI * t);
            if (id == 12) {
                band(p, 0, cy - h * 0.3f * wobble, w, h * 0.6f * wobble, tone(id, 2), 0.9f);
                band(p, 0, cy - h * 0.15f, w, h * 0.3f, tone(id, 0), 1.0f);
            } else {
                glow(p, cx, cy, m * 0.9f * wobble, tone(id, 1), 0.9f);
                glow(p, cx, cy, m * 0.5f, tone(id, 0), 1.0f);
                band(p, id == 11 ? cx : 0, cy - h * 0.15f, w / 2, h * 0.3f, tone(id, 0), 1.0f);
            }
            break;
        }
        case 16:  // the volley's muzzle flash
            glow(p, w * 0.3f, cy, m * (1 - t * 0.6f), tone(id, 0), 0.9f);
            band(p, w * 0.3f, cy - h * 0.12f, w * 0.7f * (1 - t * 0.5f), h * 0.24f, tone(id, 1), 0.9f);
            break;
        case 17:
        case 18: {  // shots in flight: a leaf-shaped dart with a trail
            glow(p, cx, cy, m * (id == 18 ? 0.55f : 0.4f), tone(id, 0), 1.0f);
            for (int s = 1; s <= 5; ++s)
                glow(p, cx - m * 0.18f * float(s), cy + std::sin(float(s + k)) * 1.5f, m * 0.3f * (1 - float(s) / 6),
                     tone(id, 1), 0.7f);
            break;
        }
        case 23: {  // the vortex's swirl
            for (int i = 0; i < 12; ++i) {
                const float ang = 2 * PI * float(i) / 12 + t * PI;
                const float r = m * (0.25f + 0.6f * float(i) / 12);
                glow(p, cx + std::cos(ang) * r, cy + std::sin(ang) * r * 0.6f, m * 0.12f, tone(id, i % 3), 0.8f);
            }
            ring(p, cx, cy, m * 0.8f, 2.5f, tone(id, 1), 0.7f, 0.6f);
            break;
        }
        case 24: {  // the dropping water column
            band(p, w * 0.2f, top + 2, w * 0.6f, h - 4, tone(id, 1), 0.8f);
            band(p, w * 0.35f, top + 2, w * 0.3f, h - 4, tone(id, 0), 0.9f);
            glow(p, cx, top + h - 8, m * (0.4f + 0.3f * t), tone(id, 2), 0.8f);
            break;
        }
        case 25:
        case 26:
        case 27:  // the mark at the cast point
            ring(p, cx, top + h - 8, m * (0.4f + 0.4f * t), 2.0f, tone(id, id - 25), 0.9f, 0.4f);
            glow(p, cx, top + h - 8, m * 0.3f, tone(id, 0), 0.6f);
            break;
        default:  // the spare strips: a plain pulsing glow
            glow(p, cx, cy, m * (0.4f + 0.5f * t), tone(id, 1), 0.8f);
            break;
    }
}

PixelBuffer effectStrip(int id) {
    const rpg::FxAssets::EffectStripSize size = rpg::FxAssets::EFFECT_STRIP_SIZES[id];
    PixelBuffer p(std::max(1, size.width) * S, std::max(1, size.height) * S, 0);
    if (size.width == 0 || size.frames <= 0) return p;
    const float fh = float(size.height / size.frames);
    for (int k = 0; k < size.frames; ++k) drawCell(p, id, k, size.frames, float(size.width), fh, fh * float(k));
    return p;
}

// The colours of a skill's own strips: the built-in family pushed further, the beam's gold
// towards a crimson flame, the volley's green towards teal, the vortex's blue towards violet.
uint32_t skillTint(int group, uint32_t rgba) {
    const float r = float(rgba >> 24), g = float((rgba >> 16) & 0xFF), b = float((rgba >> 8) & 0xFF);
    float nr = r, ng = g, nb = b;
    if (group == 24) {
        ng = g * 0.55f;
        nb = b * 0.4f + r * 0.1f;
    } else if (group == 25) {
        nr = r * 0.3f;
        nb = b + g * 0.6f;
    } else {
        nr = r + b * 0.5f;
        ng = g * 0.5f;
    }
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f)); };
    return (byte(nr) << 24) | (byte(ng) << 16) | (byte(nb) << 8) | (rgba & 0xFF);
}

// Strip `index` of a special skill group at a level, for one zoom: the shape and frames of
// the built-in strip it stands in for, in the skill's own colours, with white twinkles that
// move from frame to frame over what the frame shows (more of them at higher levels).
PixelBuffer servedStrip(int group, int level, int index, int zoom) {
    const int saved = S;
    S = zoom;
    const int id = rpg::FxAssets::specialStripBuiltIn(group, index);
    PixelBuffer p = effectStrip(id);
    for (uint32_t& px : p.pixels) px = skillTint(group, px);
    const rpg::FxAssets::EffectStripSize size = rpg::FxAssets::EFFECT_STRIP_SIZES[id];
    const float fw = float(size.width), fh = float(size.height / std::max(1, size.frames));
    uint32_t seed = uint32_t(group * 131 + index * 17 + level * 7);
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    const int twinkles = 5 + 3 * std::max(0, level);
    for (int k = 0; k < size.frames; ++k) {
        for (int t = 0; t < twinkles; ++t) {
            const float x = fw * (0.1f + 0.8f * next()), y = fh * (float(k) + 0.1f + 0.8f * next());
            const int px = int(x * float(S)), py = int(y * float(S));
            if (px < 0 || py < 0 || px >= p.width || py >= p.height || (p.at(px, py) & 0xFF) < 40) continue;
            const float r = std::max(0.6f, std::min(fw, fh) * 0.05f * (0.6f + next()));
            glow(p, x, y, r, 0xFFFFFF, 0.9f, 0.6f);
        }
    }
    S = saved;
    return p;
}

struct ServedStrips {
    ServedStrips() {
        static std::vector<Register> strips;
        for (int g = 0; g < rpg::FxAssets::SPECIAL_GROUPS; ++g) {
            const int group = rpg::FxAssets::FIRST_SPECIAL_GROUP + g;
            const int level = rpg::FxAssets::DEMO_SPECIAL_LEVEL;
            for (int index = 0; index < rpg::FxAssets::SPECIAL_STRIP_COUNTS[g]; ++index) {
                for (int zoom = 1; zoom <= 4; ++zoom) {
                    strips.emplace_back(
                        rpg::FxAssets::servedImagePath(zoom, rpg::FxAssets::specialStripName(group, level, index)),
                        [=] { return servedStrip(group, level, index, zoom); });
                }
            }
        }
    }
} servedStrips;

struct EffectStrips {
    EffectStrips() {
        static std::vector<Register> strips;
        for (int id = 0; id < rpg::FxAssets::EFFECT_STRIPS; ++id) {
            if (id == 3) continue;  // the empty strip
            strips.emplace_back(zoom4(rpg::FxAssets::effectStripName(id)), [id] { return effectStrip(id); });
        }
    }
} effectStrips;

// The small vehicles face left: a cloud, a leaf and a carpet, each with room for a head.
PixelBuffer smallVehicle(int number) {
    PixelBuffer p(48 * S, 40 * S, 0);
    if (number == 1) {
        for (int i = 0; i < 5; ++i) glow(p, 8 + 8 * float(i), 30 - (i % 2) * 3, 9, 0xF4F8FF, 1.0f, 0.2f);
        glow(p, 24, 34, 14, 0xC8D8F0, 0.6f);
    } else if (number == 2) {
        band(p, 2, 26, 44, 10, 0x6CB83C, 1.0f);
        band(p, 4, 29, 40, 3, 0xB8E88C, 1.0f);
        glow(p, 44, 31, 3, 0x3E7A20, 1.0f);
    } else {
        band(p, 2, 28, 44, 8, 0xA03040, 1.0f);
        band(p, 2, 30, 44, 3, 0xF0C040, 1.0f);
        for (int i = 0; i < 5; ++i) glow(p, 4 + 10 * float(i), 37, 1.2f, 0xF0C040, 1.0f);
    }
    return p;
}

// The capsule: a rounded pod with a porthole; opened, its door swings aside.
PixelBuffer capsule(bool open) {
    const int w = open ? 62 : 44;
    PixelBuffer p(w * S, 60 * S, 0);
    const float cx = open ? 33 : 22;
    glow(p, cx, 26, 20, 0xD8DEE8, 1.0f, 0.08f);
    band(p, cx - 20, 26, 40, 30, 0xD8DEE8, 1.0f);
    fill(p, int((cx - 20) * S), 44 * S, 40 * S, 14 * S, rgba(0xB8C0CC));
    fill(p, int((cx - 20) * S), 52 * S, 40 * S, 3 * S, rgba(0x707888));
    if (open) {
        fill(p, int((cx - 10) * S), 18 * S, 20 * S, 36 * S, rgba(0x303844));
        fill(p, 2 * S, 16 * S, 8 * S, 38 * S, rgba(0xC8D0DC));
        frame(p, 2 * S, 16 * S, 8 * S, 38 * S, S, rgba(0x8890A0));
    } else {
        glow(p, cx, 22, 8, 0x8890A0, 1.0f, 0.1f);
        glow(p, cx, 22, 6, 0x7CC8F8, 1.0f, 0.1f);
        glow(p, cx - 2, 20, 2, 0xFFFFFF, 0.8f);
        fill(p, int((cx - 10) * S), 32 * S, 20 * S, S, rgba(0x8890A0));
    }
    return p;
}

PixelBuffer pad() {
    PixelBuffer p(70 * S, 12 * S, 0);
    ring(p, 35, 6, 28, 3, 0x5A6070, 1.0f, 0.18f);
    glow(p, 35, 6, 26, 0x9098A8, 0.6f);
    return p;
}

PixelBuffer sparkle(int size, uint32_t rgb) {
    PixelBuffer p(size * S, size * S, 0);
    glow(p, float(size) / 2, float(size) / 2, float(size) / 2, rgb, 1.0f, 0.5f);
    return p;
}

Register vehicle1(zoom4(rpg::FxAssets::smallVehicleName(1)), [] { return smallVehicle(1); });
Register vehicle2(zoom4(rpg::FxAssets::smallVehicleName(2)), [] { return smallVehicle(2); });
Register vehicle3(zoom4(rpg::FxAssets::smallVehicleName(3)), [] { return smallVehicle(3); });
Register capsuleClosed(zoom4(rpg::FxAssets::CAPSULE_CLOSED_IMAGE), [] { return capsule(false); });
Register capsuleOpen(zoom4(rpg::FxAssets::CAPSULE_OPEN_IMAGE), [] { return capsule(true); });
Register capsulePad(zoom4(rpg::FxAssets::CAPSULE_PAD_IMAGE), pad);
Register surfaceSparkle(zoom4(rpg::FxAssets::SURFACE_SPARKLE_IMAGE), [] { return sparkle(3, 0xFFFFFF); });
Register deepSparkle(zoom4(rpg::FxAssets::DEEP_SPARKLE_IMAGE), [] { return sparkle(2, 0xE0F4FF); });

}  // namespace
}  // namespace artgen

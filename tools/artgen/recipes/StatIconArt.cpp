// The side panel's packaged small images: the skills tab's stat icons (a heart for health, a
// drop for mana, a sword for damage, a shield for armour, a star for critical), 20 x 20
// logical pixels, the clan emblems, 16 x 16 banners, and the coin beside a clan member's row
// value; dark outlines, drawn at zoom 4.
#include <algorithm>
#include <cmath>
#include <string>

#include "../Art.h"
#include "fx/FxAssets.h"
#include "panel/PanelAssets.h"

namespace artgen {
namespace {

namespace pa = rpg::PanelAssets;

constexpr int S = 4;  // drawn at zoom 4
constexpr int SIZE = 20;
constexpr uint32_t OUTLINE = 0x2B2118;

void box(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) { fill(p, x * S, y * S, w * S, h * S, rgba(colour)); }

// Fills every logical pixel whose centre lies inside the shape, then rings it one pixel wide
// in the outline colour, so each icon reads as one solid piece on the slot's dark face.
template <class Inside>
void outlined(PixelBuffer& p, Inside inside, uint32_t colour, int size = SIZE) {
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size && inside(float(x) + 0.5f, float(y) + 0.5f); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (in(x, y)) {
                box(p, x, y, 1, 1, colour);
            } else if (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1)) {
                box(p, x, y, 1, 1, OUTLINE);
            }
        }
    }
}

PixelBuffer heart() {
    PixelBuffer p(SIZE * S, SIZE * S, 0);
    outlined(p, [](float x, float y) {
        const float lx = x - 6.5f, rx = x - 13.5f, dy = y - 7.5f;
        const bool lobes = lx * lx + dy * dy <= 16.0f || rx * rx + dy * dy <= 16.0f;
        // The point: below the lobes' centres the sides close in to x = 10 at y = 17.
        const bool point = y >= 7.5f && y <= 17.0f && std::fabs(x - 10.0f) <= (17.0f - y) * 0.9f;
        return lobes || point;
    }, 0xD8343A);
    box(p, 5, 5, 2, 2, 0xF6A0A0);  // the shine
    return p;
}

PixelBuffer drop() {
    PixelBuffer p(SIZE * S, SIZE * S, 0);
    outlined(p, [](float x, float y) {
        const float dx = x - 10.0f, dy = y - 12.5f;
        if (dx * dx + dy * dy <= 25.0f) return true;
        // The tip narrows from the round belly up to y = 2.
        return y >= 2.0f && y <= 12.5f && std::fabs(dx) <= (y - 2.0f) * 0.48f;
    }, 0x3A7AE0);
    box(p, 7, 11, 2, 3, 0xA8D0FF);
    return p;
}

// Paints the shape's pixels in a colour, with no outline: a part recoloured inside a whole.
template <class Inside>
void recolour(PixelBuffer& p, Inside shape, uint32_t colour) {
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            if (shape(float(x) + 0.5f, float(y) + 0.5f)) box(p, x, y, 1, 1, colour);
        }
    }
}

PixelBuffer sword() {
    PixelBuffer p(SIZE * S, SIZE * S, 0);
    // The blade runs up to the top right along x + y = 20; the guard crosses it at (6, 14).
    auto across = [](float x, float y) { return std::fabs(x + y - 20.0f) * 0.7071f; };
    auto blade = [=](float x, float y) { return across(x, y) <= 1.3f && x >= 6.5f && y >= 1.5f; };
    auto guard = [=](float x, float y) { return std::fabs(x - y + 8.0f) * 0.7071f <= 1.0f && across(x, y) <= 3.6f; };
    auto grip = [=](float x, float y) { return across(x, y) <= 0.9f && x >= 2.0f && x < 6.5f; };
    outlined(p, [=](float x, float y) { return blade(x, y) || guard(x, y) || grip(x, y); }, 0xD0D6E0);
    recolour(p, guard, 0xE0B040);
    recolour(p, grip, 0x8A5A2E);
    return p;
}

PixelBuffer shield() {
    PixelBuffer p(SIZE * S, SIZE * S, 0);
    outlined(p, [](float x, float y) {
        const float dx = std::fabs(x - 10.0f);
        if (y < 2.0f || y > 18.5f) return false;
        if (y <= 10.0f) return dx <= 7.5f;
        // The lower half narrows to a rounded point.
        return dx <= 7.5f * std::sqrt(std::max(0.0f, 1.0f - (y - 10.0f) * (y - 10.0f) / 72.0f));
    }, 0x9AA4B4);
    box(p, 9, 4, 2, 12, 0x3A5AA8);
    box(p, 5, 8, 10, 2, 0x3A5AA8);
    box(p, 4, 3, 2, 1, 0xE8ECF4);
    return p;
}

PixelBuffer star() {
    PixelBuffer p(SIZE * S, SIZE * S, 0);
    constexpr float PI = 3.14159265f;
    outlined(p, [=](float x, float y) {
        // A five-pointed star: the radius swings between the points and the notches.
        const float dx = x - 10.0f, dy = y - 10.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        float a = std::atan2(dx, -dy);
        if (a < 0) a += 2 * PI;
        const float sector = 2 * PI / 5;
        const float t = std::fabs(std::fmod(a, sector) - sector / 2) / (sector / 2);  // 0 at a notch, 1 at a point
        return r <= 3.8f + 4.9f * t;
    }, 0xF8C830);
    box(p, 9, 8, 2, 2, 0xFFF0A0);
    return p;
}

// A clan banner: a pole on the left, a cloth with a swallowtail and the emblem's sign on it.
PixelBuffer emblem(int which) {
    constexpr int E = 16;
    PixelBuffer p(E * S, E * S, 0);
    const uint32_t cloths[pa::CLAN_EMBLEMS] = {0x3E9A4A, 0x7A7A86, 0x3A6AC8, 0xC83A32};
    const uint32_t cloth = cloths[which % pa::CLAN_EMBLEMS];
    box(p, 1, 0, 3, 16, OUTLINE);
    box(p, 2, 1, 1, 15, 0xC8A060);
    box(p, 1, 0, 3, 1, 0xE0B040);
    // The cloth, its lower edge cut in a V.
    outlined(p, [](float x, float y) {
        return x >= 4 && x < 14 && y >= 2 && y < 13 && !(y >= 10 && std::fabs(x - 9.0f) < y - 9.0f);
    }, cloth, E);
    const uint32_t sign = 0xF4F0E0;
    switch (which % pa::CLAN_EMBLEMS) {
        case 0:  // a leaf
            box(p, 8, 3, 2, 1, sign);
            box(p, 7, 4, 4, 3, sign);
            box(p, 8, 7, 2, 1, sign);
            box(p, 8, 8, 1, 2, sign);
            break;
        case 1:  // a pick
            box(p, 6, 4, 7, 1, sign);
            box(p, 5, 5, 2, 1, sign);
            box(p, 12, 5, 2, 1, sign);
            box(p, 9, 5, 1, 5, 0xC8A060);
            break;
        case 2:  // a wave
            box(p, 5, 6, 2, 1, sign);
            box(p, 7, 5, 2, 1, sign);
            box(p, 9, 6, 2, 1, sign);
            box(p, 11, 5, 2, 1, sign);
            box(p, 5, 8, 8, 1, sign);
            break;
        default:  // a flame
            box(p, 8, 3, 1, 2, 0xFFD84A);
            box(p, 7, 5, 3, 2, 0xFFD84A);
            box(p, 6, 7, 5, 2, 0xFFD84A);
            box(p, 8, 7, 1, 2, sign);
            break;
    }
    return p;
}

// The mark beside a clan member's row value: a small gold coin, 10 x 10, with a raised rim.
PixelBuffer valueMark() {
    constexpr int M = 10;
    PixelBuffer p(M * S, M * S, 0);
    outlined(p, [](float x, float y) {
        const float dx = x - 5.0f, dy = y - 5.0f;
        return dx * dx + dy * dy <= 16.0f;
    }, 0xE8B830, M);
    recolour(p, [](float x, float y) {
        const float dx = x - 5.0f, dy = y - 5.0f;
        return dx * dx + dy * dy <= 4.5f;
    }, 0xF8DC70);
    box(p, 3, 3, 1, 1, 0xFFF4C0);  // the glint
    return p;
}

struct Registrar {
    Registrar() {
        PixelBuffer (*const draws[pa::STAT_ICON_COUNT])() = {heart, drop, sword, shield, star};
        for (int i = 0; i < pa::STAT_ICON_COUNT; ++i) {
            Register(zoom4(rpg::FxAssets::smallImageName(pa::STAT_ICONS[i])), draws[i]);
        }
        for (int i = 0; i < pa::CLAN_EMBLEMS; ++i) {
            Register(zoom4(rpg::FxAssets::smallImageName(pa::CLAN_EMBLEM_BASE + i)), [i] { return emblem(i); });
        }
        Register(zoom4(rpg::FxAssets::smallImageName(pa::CLAN_MEMBER_VALUE_ICON)), valueMark);
    }
};
Registrar registrar;

}  // namespace
}  // namespace artgen

// Placeholder character pictures: flat pixel figures for the packaged body-part sets (heads,
// bodies with a weapon in hand, legs), the closed eyes, and the dead-pose and invisibility
// markers. Sizes are logical pixels, drawn at zoom 4 and facing right.
#include <string>

#include "../Art.h"
#include "fx/FxAssets.h"
#include "model/BodyPart.h"
#include "model/ModelAssets.h"

namespace artgen {
namespace {

namespace ma = rpg::ModelAssets;

constexpr int S = 4;  // drawn at zoom 4

constexpr uint32_t SKIN = 0xF2C9A0;
constexpr uint32_t SKIN_SHADE = 0xD9A47A;
constexpr uint32_t OUTLINE = 0x2B2118;
constexpr uint32_t EYE = 0x1A1A2E;
constexpr uint32_t BOOT = 0x4A3020;
constexpr uint32_t STEEL = 0xC8CED8;
constexpr uint32_t HILT = 0x8A6A2A;

struct Outfit {
    uint32_t hair, shirt, shirtShade, trousers;
};
constexpr Outfit outfits[ma::PLACEHOLDER_SETS] = {
    {0x5A3A1E, 0x3C6FD1, 0x2A4E98, 0x3B3B52},
    {0x1E1E24, 0xC8443A, 0x8E2C25, 0x4E3A2A},
    {0xE0C060, 0x3E9A4E, 0x2A6B36, 0x5A5040},
};

void box(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) { fill(p, x * S, y * S, w * S, h * S, rgba(colour)); }

// 22 x 18: a round face looking right under a cap of hair; picture 1 turns a little more.
PixelBuffer head(const Outfit& o, int picture) {
    PixelBuffer p(22 * S, 18 * S, 0);
    disc(p, 11.0f * S, 10.0f * S, 8.0f * S, rgba(OUTLINE));
    disc(p, 11.0f * S, 10.0f * S, 7.0f * S, rgba(SKIN));
    box(p, 4, 2, 14, 4, o.hair);
    box(p, 3, 4, 4, 7, o.hair);
    box(p, 4, 15, 14, 1, SKIN_SHADE);
    const int turn = picture == 1 ? 1 : 0;
    box(p, 12 + turn, 9, 2, 2, EYE);
    box(p, 16 + turn, 9, 2, 2, EYE);
    box(p, 15 + turn, 13, 3, 1, SKIN_SHADE);
    return p;
}

// 22 x 12: a shirt with a belt, the near arm forward and a short sword in hand.
PixelBuffer body(const Outfit& o, int picture) {
    PixelBuffer p(22 * S, 12 * S, 0);
    box(p, 3, 0, 12, 11, OUTLINE);
    box(p, 4, 0, 10, 10, o.shirt);
    box(p, 4, 7, 10, 2, o.shirtShade);
    box(p, 4, 9, 10, 1, BOOT);
    const int lift = picture % 3;  // the arm swings a little from picture to picture
    box(p, 12, 2 + lift, 5, 3, o.shirtShade);
    box(p, 16, 2 + lift, 2, 3, SKIN);
    box(p, 17, 1 + lift, 1, 5, HILT);
    box(p, 18, 0, 3, 2 + lift, STEEL);
    box(p, 18, 2 + lift, 1, 1, HILT);
    return p;
}

// 16 x 10: two legs with boots; odd pictures stride.
PixelBuffer legs(const Outfit& o, int picture) {
    PixelBuffer p(16 * S, 10 * S, 0);
    const bool stride = picture % 2 == 1;
    const int apart[2] = {stride ? 1 : 4, stride ? 11 : 9};
    for (int x : apart) {
        box(p, x, 0, 4, 8, o.trousers);
        box(p, x, 7, 4, 3, BOOT);
        box(p, x + (x < 8 ? -1 : 1), 9, 4, 1, BOOT);
    }
    return p;
}

PixelBuffer blink(bool second) {
    PixelBuffer p(8 * S, 3 * S, 0);
    box(p, 0, 0, 8, 3, SKIN);
    box(p, 1, 1, 2, 1, EYE);
    box(p, second ? 4 : 5, 1, 2, 1, EYE);
    return p;
}

// A small grave marker over the fallen.
PixelBuffer deadMarker() {
    PixelBuffer p(10 * S, 12 * S, 0);
    box(p, 3, 0, 4, 12, OUTLINE);
    box(p, 0, 3, 10, 4, OUTLINE);
    box(p, 4, 1, 2, 10, 0xE8E4D8);
    box(p, 1, 4, 8, 2, 0xE8E4D8);
    return p;
}

// The fallen body lying on the ground.
PixelBuffer deadBody() {
    PixelBuffer p(26 * S, 8 * S, 0);
    box(p, 0, 2, 26, 6, OUTLINE);
    box(p, 1, 3, 16, 4, 0x8A8FA0);
    box(p, 17, 3, 8, 4, 0xB0A89A);
    return p;
}

// The invisible own character: a faint ring, brighter on its blink.
PixelBuffer invisible(bool bright) {
    PixelBuffer p(12 * S, 12 * S, 0);
    disc(p, 6.0f * S, 6.0f * S, 6.0f * S, rgba(0x9FD8FF, bright ? 220 : 140));
    disc(p, 6.0f * S, 6.0f * S, 4.0f * S, 0);
    return p;
}

std::string small(int32_t id) { return zoom4(rpg::FxAssets::smallImageName(id)); }

// The placeholder icons, 16 x 16 with an outline.
PixelBuffer icon(int32_t kind) {
    PixelBuffer p(16 * S, 16 * S, 0);
    switch (kind) {
        case ma::ICON_TUNIC:
            box(p, 1, 2, 14, 6, OUTLINE);
            box(p, 4, 2, 8, 13, OUTLINE);
            box(p, 2, 3, 12, 4, 0x3F6FC8);
            box(p, 5, 3, 6, 11, 0x3F6FC8);
            box(p, 7, 3, 2, 2, OUTLINE);
            break;
        case ma::ICON_TROUSERS:
            box(p, 3, 1, 10, 14, OUTLINE);
            box(p, 4, 2, 8, 4, 0x6B4A2E);
            box(p, 4, 6, 3, 8, 0x6B4A2E);
            box(p, 9, 6, 3, 8, 0x6B4A2E);
            break;
        case ma::ICON_POTION:
            box(p, 6, 1, 4, 5, OUTLINE);
            box(p, 7, 2, 2, 3, 0xC8D8E0);
            disc(p, 8.0f * S, 10.0f * S, 5.5f * S, rgba(OUTLINE));
            disc(p, 8.0f * S, 10.0f * S, 4.5f * S, rgba(0xD23A3A));
            box(p, 6, 8, 2, 2, 0xF29A9A);
            break;
        case ma::ICON_HERB:
            box(p, 7, 6, 2, 9, 0x3A6B2A);
            disc(p, 5.0f * S, 6.0f * S, 3.5f * S, rgba(0x4FA83A));
            disc(p, 11.0f * S, 6.0f * S, 3.5f * S, rgba(0x4FA83A));
            disc(p, 8.0f * S, 3.5f * S, 3.0f * S, rgba(0x6CC44F));
            break;
        case ma::ICON_CAP:
            disc(p, 8.0f * S, 9.0f * S, 6.5f * S, rgba(OUTLINE));
            disc(p, 8.0f * S, 9.0f * S, 5.5f * S, rgba(0x9A6A3A));
            fill(p, 0, 9 * S, 16 * S, 7 * S, 0);
            box(p, 1, 9, 14, 3, OUTLINE);
            box(p, 2, 10, 12, 1, 0x7A4A22);
            box(p, 7, 3, 2, 2, 0xC89A5A);
            break;
        default:  // the blade
            for (int i = 0; i < 10; ++i) box(p, 3 + i, 11 - i, 2, 2, 0xC8CED8);
            box(p, 2, 11, 4, 2, 0x8A5A2E);
            box(p, 3, 12, 2, 3, 0x8A5A2E);
            break;
    }
    return p;
}

struct Registrar {
    Registrar() {
        for (int set = 0; set < ma::PLACEHOLDER_SETS; ++set) {
            const Outfit o = outfits[set];
            const int stride = set * ma::PLACEHOLDER_SET_STRIDE;
            for (int i = 0; i < rpg::BodyPart::imageCount(rpg::BodyPart::KIND_HEAD); ++i)
                Register(small(ma::PLACEHOLDER_HEAD_BASE + stride + i), [o, i] { return head(o, i); });
            for (int i = 0; i < rpg::BodyPart::imageCount(rpg::BodyPart::KIND_BODY); ++i)
                Register(small(ma::PLACEHOLDER_BODY_BASE + stride + i), [o, i] { return body(o, i); });
            for (int i = 0; i < rpg::BodyPart::imageCount(rpg::BodyPart::KIND_LEGS); ++i)
                Register(small(ma::PLACEHOLDER_LEG_BASE + stride + i), [o, i] { return legs(o, i); });
        }
        Register(zoom4(ma::BLINK_A), [] { return blink(false); });
        Register(zoom4(ma::BLINK_B), [] { return blink(true); });
        for (int32_t kind = 0; kind < ma::PLACEHOLDER_ICONS; ++kind) {
            Register(small(ma::PLACEHOLDER_ICON_BASE + kind), [kind] { return icon(kind); });
        }
        // The potion of the phone's potion slot.
        Register(small(542), [] { return icon(ma::ICON_POTION); });
        Register(small(79), deadMarker);
        Register(small(834), deadBody);
        Register(small(1195), [] { return invisible(false); });
        Register(small(1196), [] { return invisible(true); });
    }
};
Registrar registrar;

}  // namespace
}  // namespace artgen

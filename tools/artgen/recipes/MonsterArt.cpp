// Placeholder monster sprites: a round blob in four poses (stand, step, strike, hurt) for a
// few templates, each as a packed sheet (4 pieces, 16 frames) beside its image, and the
// arrow strip. Sizes are logical pixels, drawn at zoom 4 and facing right.
#include <cstdint>
#include <string>
#include <vector>

#include "../Art.h"
#include "model/ModelAssets.h"

namespace artgen {
namespace {

namespace ma = rpg::ModelAssets;

constexpr int S = 4;
constexpr int POSE_W = 24;
constexpr int POSE_H = 20;
constexpr int POSES = 4;
constexpr int FRAMES = 16;
constexpr int TEMPLATES = 4;

constexpr uint32_t BODIES[TEMPLATES] = {0x6BBF59, 0xD9614C, 0x5B8BD9, 0xB48AD6};
constexpr uint32_t OUTLINE = 0x22221E;

PixelBuffer sheet(uint32_t body) {
    PixelBuffer p(POSE_W * POSES * S, POSE_H * S, 0);
    for (int pose = 0; pose < POSES; ++pose) {
        const float cx = float(pose * POSE_W + POSE_W / 2) * S;
        const float lift = pose == 1 ? 2.0f : 0.0f;
        const float cy = (POSE_H - 8 - lift) * S;
        disc(p, cx, cy, 8.5f * S, rgba(OUTLINE));
        disc(p, cx, cy, 7.5f * S, rgba(pose == 3 ? 0xF0F0F0 : body));
        // An eye looking right; the strike pose leans forward.
        const float eye = pose == 2 ? 4.0f : 3.0f;
        disc(p, cx + eye * S, cy - 2.0f * S, 1.5f * S, rgba(OUTLINE));
    }
    return p;
}

void putShort(std::vector<uint8_t>& b, int v) {
    b.push_back(uint8_t((v >> 8) & 0xFF));
    b.push_back(uint8_t(v & 0xFF));
}

// Pieces, then frames (frame n shows pose n mod 4, feet at the point), no play sequence.
std::vector<uint8_t> sheetData() {
    std::vector<uint8_t> b;
    b.push_back(POSES);
    for (int pose = 0; pose < POSES; ++pose) {
        b.insert(b.end(), {uint8_t(pose), uint8_t(pose * POSE_W), 0, uint8_t(POSE_W), uint8_t(POSE_H)});
    }
    putShort(b, FRAMES);
    for (int f = 0; f < FRAMES; ++f) {
        b.push_back(1);
        putShort(b, -POSE_W / 2);
        putShort(b, -POSE_H);
        b.push_back(uint8_t(f % POSES));
    }
    putShort(b, 0);
    return b;
}

// Ten arrow pieces of 9 x 6, stacked.
PixelBuffer arrows() {
    PixelBuffer p(9 * S, 60 * S, 0);
    for (int i = 0; i < 10; ++i) {
        for (int row = 0; row < 5; ++row) {
            fill(p, (4 - row) * S, (i * 6 + row) * S, (1 + 2 * row) * S, S, rgba(i < 5 ? 0xE0C040 : 0xE06040));
        }
    }
    return p;
}

struct Recipes {
    Recipes() {
        for (int t = 0; t < TEMPLATES; ++t) {
            const uint32_t body = BODIES[t];
            Register(zoom4(ma::monsterSpriteImageName(t)), [body] { return sheet(body); });
            RegisterData("res/" + ma::monsterSpriteDataName(t), [] { return sheetData(); });
        }
        Register(zoom4(ma::MONSTER_ARROW_IMAGE), [] { return arrows(); });
    }
} recipes;

}  // namespace
}  // namespace artgen

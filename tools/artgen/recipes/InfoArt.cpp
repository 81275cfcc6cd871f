// The info bubble's tail: a white wedge with a dark rim, hanging from the bubble's bottom
// edge toward the speaker. Its top row is white so that it opens into the bubble.
#include "../Art.h"
#include "fx/FxAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;  // drawn at zoom 4

PixelBuffer tail() {
    PixelBuffer p(9 * S, 8 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        const int row = y / S;
        // The wedge narrows from 9 px at the top to 1 px at the bottom, its left edge upright.
        const int right = (9 - row) * S - 1;
        for (int x = 0; x <= right; ++x) {
            const bool rim = x < S || x > right - S || y >= p.height - S;
            p.set(x, y, rgba(rim && row > 0 ? 0x000000 : 0xFFFFFF));
        }
        if (row == 0) {
            for (int x = 0; x < S; ++x) p.set(x, y, rgba(0x000000));
            for (int x = right - S + 1; x <= right; ++x) p.set(x, y, rgba(0x000000));
        }
    }
    return p;
}

Register tailPiece(zoom4(rpg::FxAssets::INFO_TAIL), [] { return tail(); });

}  // namespace
}  // namespace artgen

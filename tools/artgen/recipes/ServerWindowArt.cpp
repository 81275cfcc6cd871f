// The pictures of the windows the server drives over the world: the feature window's close
// cross. Plain shapes, drawn once at zoom 4.
#include <cmath>

#include "../Art.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

constexpr int S = 4;

// A red round button with a white cross, 22 x 22.
PixelBuffer featureClose() {
    PixelBuffer p(22 * S, 22 * S, 0);
    disc(p, 11.0f * S, 11.0f * S, 10.5f * S, rgba(0x6A1A12));
    disc(p, 11.0f * S, 11.0f * S, 9.0f * S, rgba(0xD0402A));
    for (int i = 0; i <= 40; ++i) {
        const float t = 6.0f + 10.0f * float(i) / 40.0f;
        disc(p, t * S, t * S, 1.3f * S, rgba(0xFFFFFF));
        disc(p, t * S, (22.0f - t) * S, 1.3f * S, rgba(0xFFFFFF));
    }
    return p;
}

Register closeArt(zoom4(rpg::ScreensAssets::FEATURE_CLOSE_ICON), featureClose);

}  // namespace
}  // namespace artgen

// The world map's pictures: the three regions' maps (250 x 220, drawn for each zoom and
// once at zoom 4), each with a mark on every point of the region's table and roads between
// neighbouring points; the cursor's hand, the task flag and the wide button that opens the
// map from the tasks tab.
#include <algorithm>
#include <cmath>
#include <string>

#include "../Art.h"
#include "model/ModelAssets.h"
#include "panel/PanelAssets.h"
#include "panel/WorldMapTables.h"
#include "screens/ScreensAssets.h"

namespace artgen {
namespace {

namespace pa = rpg::PanelAssets;
namespace wt = rpg::WorldMapTables;

constexpr int S = 4;
constexpr int MAP_W = 250, MAP_H = 220;

float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len = dx * dx + dy * dy;
    const float t = len > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len, 0.0f, 1.0f) : 0.0f;
    const float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

uint32_t blend(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int shift) {
        const float x = float((a >> shift) & 0xFF), y = float((b >> shift) & 0xFF);
        return uint32_t(x + (y - x) * t) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// A region at a zoom: sea, land around every point of its table, a road from each point to
// its nearest neighbour, and a town mark on each point.
PixelBuffer worldMap(int region, int zoom) {
    PixelBuffer p(MAP_W * zoom, MAP_H * zoom, 0);
    const uint32_t lands[] = {0x7DB85A, 0xD2BC7C, 0x9CC4CF};
    const uint32_t hills[] = {0x5A9442, 0xB09A5C, 0x78A4B4};
    const int n = wt::POINTS[size_t(region)];
    const auto& xs = wt::X[size_t(region)];
    const auto& ys = wt::Y[size_t(region)];
    // Each point's nearest neighbour, joined by a road.
    int nearest[16] = {};
    for (int i = 0; i < n; ++i) {
        float best = 1e9f;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const float d = std::hypot(float(xs[size_t(i)] - xs[size_t(j)]), float(ys[size_t(i)] - ys[size_t(j)]));
            if (d < best) {
                best = d;
                nearest[i] = j;
            }
        }
    }
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / float(zoom), ly = (float(y) + 0.5f) / float(zoom);
            // Land is the union of wobbly discs round the points; the sea shades with depth.
            float land = 1e9f;
            for (int i = 0; i < n; ++i) {
                const float dx = lx - float(xs[size_t(i)]), dy = ly - float(ys[size_t(i)]);
                const float r = 30.0f + 6.0f * std::sin(float(i + region) * 1.7f + std::atan2(dy, dx) * 3.0f);
                land = std::min(land, std::sqrt(dx * dx + dy * dy) - r);
            }
            uint32_t colour;
            if (land > 0) {
                colour = blend(0x3A78B0, 0x1E4A7A, std::min(1.0f, land / 40.0f));
                if (land < 2.5f) colour = 0xE8DDB0;  // the shore
            } else {
                const float shade = 0.5f + 0.5f * std::sin(lx * 0.21f + float(region)) * std::cos(ly * 0.17f);
                colour = blend(lands[region], hills[region], shade * std::min(1.0f, -land / 25.0f));
            }
            for (int i = 0; i < n; ++i) {
                const int j = nearest[i];
                const float d = segmentDistance(lx, ly, float(xs[size_t(i)]), float(ys[size_t(i)]), float(xs[size_t(j)]),
                                                float(ys[size_t(j)]));
                if (d < 1.1f) colour = 0x8A6A3A;
            }
            for (int i = 0; i < n; ++i) {
                const float d = std::hypot(lx - float(xs[size_t(i)]), ly - float(ys[size_t(i)]));
                if (d < 2.2f) {
                    colour = 0xFFF4D0;
                } else if (d < 3.6f) {
                    colour = 0x5A2A10;
                }
            }
            p.set(x, y, rgba(colour));
        }
    }
    return p;
}

// The hand of the cursor: a pointing arrow whose tip is the top-right corner, 15 x 16.
PixelBuffer pointer() {
    PixelBuffer p(15 * S, 16 * S, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S, ly = (float(y) + 0.5f) / S;
            // The head: a triangle from the tip down-left; the shaft runs on from it.
            const float tipX = 14.6f, tipY = 0.4f;
            const float along = ((tipX - lx) + (ly - tipY)) / 1.414f;  // distance along the pointing axis
            const float across = std::abs((tipX - lx) - (ly - tipY)) / 1.414f;
            const bool head = along >= 0 && along <= 8.5f && across <= along * 0.62f;
            const bool shaft = along > 6.0f && along <= 16.5f && across <= 1.9f;
            const bool headRim = along >= -0.9f && along <= 9.4f && across <= along * 0.62f + 1.0f;
            const bool shaftRim = along > 6.0f && along <= 17.4f && across <= 2.9f;
            if (head || shaft) {
                p.set(x, y, rgba(along < 3.0f ? 0xFFFFFF : 0xFFD9A8));
            } else if (headRim || shaftRim) {
                p.set(x, y, rgba(0x4A2A10));
            }
        }
    }
    return p;
}

// The task flag: a red pennant on a pole, 12 x 14.
PixelBuffer taskFlag() {
    PixelBuffer p(12 * S, 14 * S, 0);
    fill(p, 2 * S, 1 * S, S, 12 * S, rgba(0x3A2A1A));
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S - 3.0f, ly = (float(y) + 0.5f) / S - 1.0f;
            if (lx < 0 || ly < 0 || ly > 7.0f) continue;
            const float reach = 8.5f * (1.0f - std::abs(ly - 3.5f) / 3.5f * 0.6f);
            if (lx <= reach) p.set(x, y, rgba(lx > reach - 0.9f || ly < 0.8f || ly > 6.2f ? 0x8A0A0A : 0xE8302A));
        }
    }
    fill(p, 1 * S, 12 * S, 3 * S, 2 * S, rgba(0x3A2A1A));
    return p;
}

// A wide rounded button, 88 x 22: raised, or pressed in. Wide enough that the longest
// caption drawn on it ("World map" at either zoom) keeps clear of both rims.
constexpr float WIDE_BUTTON_WIDTH = 88.0f;
PixelBuffer wideButton(bool pressed) {
    PixelBuffer p(int(WIDE_BUTTON_WIDTH) * S, 22 * S, 0);
    const float r = 6.0f;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float lx = (float(x) + 0.5f) / S, ly = (float(y) + 0.5f) / S;
            const float cx = std::clamp(lx, r, WIDE_BUTTON_WIDTH - r), cy = std::clamp(ly, r, 22.0f - r);
            const float d = std::hypot(lx - cx, ly - cy);
            if (d > r) continue;
            const float t = ly / 22.0f;
            uint32_t colour = pressed ? blend(0xB8762A, 0xE8A84A, t) : blend(0xFFD27A, 0xC8842A, t);
            if (d > r - 1.0f) colour = 0x5A3410;
            p.set(x, y, rgba(colour));
        }
    }
    return p;
}

Register pointerArt(zoom4(pa::POINTER), pointer);
Register flagArt(zoom4(rpg::ModelAssets::MAP_ITEM_TASK_MARK), taskFlag);
Register wideArt(zoom4(rpg::ScreensAssets::WIDE_BUTTON), [] { return wideButton(false); });
Register widePressedArt(zoom4(rpg::ScreensAssets::WIDE_BUTTON_PRESSED), [] { return wideButton(true); });

struct RegisterRegions {
    RegisterRegions() {
        for (int region = 0; region < 3; ++region) {
            const std::string name = std::string(pa::WORLD_MAP_PREFIX) + std::to_string(region) + pa::WORLD_MAP_SUFFIX;
            recipes().push_back({zoom4(name), [region] { return worldMap(region, S); }});
            for (int zoom = 1; zoom <= 4; ++zoom) {
                recipes().push_back({perZoom(zoom, name), [region, zoom] { return worldMap(region, zoom); }});
            }
        }
    }
} regions;

}  // namespace
}  // namespace artgen

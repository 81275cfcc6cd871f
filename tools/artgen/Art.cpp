/*
 * Keeps the lists of registered images and data resources, and the pixel helpers for drawing them.
 * Registering only stores a path and a callback; drawing waits until the generator walks the
 * lists. Both `frame` and `gradient` paint through `fill`, which does their clipping.
 */
#include "Art.h"

#include <algorithm>

namespace artgen {

std::vector<Recipe>& recipes() {
    // Built on the first call, so registrations made by static objects in other source files find
    // it ready, whatever order those files initialise in.
    static std::vector<Recipe> all;
    return all;
}

Register::Register(std::string path, std::function<PixelBuffer()> draw) {
    recipes().push_back({std::move(path), std::move(draw)});
}

std::vector<DataRecipe>& dataRecipes() {
    static std::vector<DataRecipe> all;
    return all;
}

RegisterData::RegisterData(std::string path, std::function<std::vector<uint8_t>()> make) {
    dataRecipes().push_back({std::move(path), std::move(make)});
}

std::string zoom4(const std::string& name) { return "res/x4" + name + ".png"; }
std::string perZoom(int zoom, const std::string& name) { return "res/zoom" + std::to_string(zoom) + name + ".png"; }

void fill(PixelBuffer& p, int x, int y, int w, int h, uint32_t colour) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // The end comes from the unclipped x: x = -3, w = 5 paints columns 0 and 1.
    const int x1 = std::min(p.width, x + w), y1 = std::min(p.height, y + h);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) p.set(xx, yy, colour);
    }
}

void frame(PixelBuffer& p, int x, int y, int w, int h, int t, uint32_t colour) {
    fill(p, x, y, w, t, colour);
    fill(p, x, y + h - t, w, t, colour);
    fill(p, x, y, t, h, colour);
    fill(p, x + w - t, y, t, h, colour);
}

void gradient(PixelBuffer& p, int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
    auto channel = [](uint32_t c, int shift) { return int((c >> shift) & 0xFF); };
    for (int row = 0; row < h; ++row) {
        // A single row takes `top` and avoids dividing by zero; otherwise the last row is exactly
        // `bottom`.
        const float t = h > 1 ? float(row) / float(h - 1) : 0.0f;
        uint32_t c = 0;
        for (int shift : {24, 16, 8, 0}) {
            int v = int(float(channel(top, shift)) * (1 - t) + float(channel(bottom, shift)) * t + 0.5f);
            c |= uint32_t(std::clamp(v, 0, 255)) << shift;
        }
        fill(p, x, y + row, w, 1, c);
    }
}

void disc(PixelBuffer& p, float cx, float cy, float r, uint32_t colour) {
    for (int yy = 0; yy < p.height; ++yy) {
        for (int xx = 0; xx < p.width; ++xx) {
            // Distance is measured from the pixel's centre.
            const float dx = float(xx) + 0.5f - cx, dy = float(yy) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) p.set(xx, yy, colour);
        }
    }
}

}  // namespace artgen

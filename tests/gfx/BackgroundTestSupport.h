#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "gfx/BackgroundAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg::test {

// Drawing tests of the background, popups and buttons: the draw list is read back as short
// lines ("fill #RRGGBB x y w h" for plain fills, "NAME x y w h" for named pictures), so a
// paint is asserted as the list of what it draws.
class BackgroundDrawTest : public GfxTest {
protected:
    static uint32_t rgbaOf(uint32_t rgb) { return rgb << 8 | 0xFF; }

    // The colour a fill of rgb leaves in its colour texture (the context divides by 256).
    static std::string shown(uint32_t rgb, float alpha = 1.0f) {
        const uint32_t c = platform::packRgba(CanvasGraphics::rgbToColor(int32_t(rgb), alpha));
        char text[16];
        std::snprintf(text, sizeof text, "#%06X", c >> 8);
        std::string out = text;
        if (alpha < 1.0f) out += "/" + std::to_string(c & 0xFF);
        return out;
    }
    static std::string fill(uint32_t rgb, int x, int y, int w, int h) {
        return "fill " + shown(rgb) + " " + box(x, y, w, h);
    }
    static std::string box(int x, int y, int w, int h) {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h);
    }

    // A picture of w x h (zoom-1 pixels), all `body`, its top row `top` and its bottom row
    // `bottom`, packaged for each zoom under the name.
    void writePicture(const std::string& name, int w, int h, uint32_t top, uint32_t bottom, uint32_t body = 0x808080) {
        for (int zoom = 1; zoom <= 2; ++zoom) {
            platform::PixelBuffer p(w * zoom, h * zoom, rgbaOf(body));
            for (int x = 0; x < p.width; ++x) {
                for (int z = 0; z < zoom; ++z) {
                    p.set(x, z, rgbaOf(top));
                    p.set(x, p.height - 1 - z, rgbaOf(bottom));
                }
            }
            writePng("res/zoom" + std::to_string(zoom) + name + ".png", p);
        }
    }

    void name(const ImagePtr& image, const std::string& label) {
        if (image) names[image->texture()] = label;
    }

    // The draws since the last clear, as lines.
    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const auto& call : renderer.draws()) {
            if (call.op != platform::RecordedCall::Op::DrawTexture) continue;
            const std::string where = box(int(call.rect.x), int(call.rect.y), int(call.rect.w), int(call.rect.h));
            auto named = names.find(call.texture);
            if (named != names.end()) {
                std::string line = named->second + " " + where;
                if (call.flip != 0) line += " flip " + std::to_string(call.flip);
                out.push_back(line);
                continue;
            }
            const platform::PixelBuffer pixels = renderer.readPixels(call.texture);
            if (pixels.width == 1 && pixels.height == 1) {
                char text[16];
                const uint32_t c = pixels.at(0, 0);
                std::snprintf(text, sizeof text, "#%06X", c >> 8);
                std::string colour = text;
                if ((c & 0xFF) != 0xFF) colour += "/" + std::to_string(c & 0xFF);
                out.push_back("fill " + colour + " " + where);
            } else {
                out.push_back("texture" + std::to_string(call.texture) + " " + where);
            }
        }
        return out;
    }

    std::map<platform::TextureId, std::string> names;
};

}  // namespace rpg::test

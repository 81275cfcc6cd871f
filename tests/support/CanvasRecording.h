#pragma once

#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "platform/RecordingRenderer.h"

namespace rpg::test {

// One paint of the running client's canvas, recorded as the engine calls it makes; the
// client's own renderer is back in place afterwards.
inline std::vector<platform::RecordedCall> recordCanvasPaint(GameCanvas& canvas) {
    platform::Renderer* engine = CanvasGraphics::renderer();
    platform::RecordingRenderer recording;
    CanvasGraphics::setRenderer(&recording);
    {
        CanvasGraphics g;
        canvas.paint(g);
    }
    CanvasGraphics::setRenderer(engine);
    return recording.calls();
}

// The draws of one image among recorded calls.
inline std::vector<platform::RecordedCall> drawsOf(const std::vector<platform::RecordedCall>& calls,
                                                   const ImagePtr& image) {
    std::vector<platform::RecordedCall> out;
    for (const platform::RecordedCall& call : calls) {
        if (image && call.op == platform::RecordedCall::Op::DrawTexture && call.texture == image->texture()) {
            out.push_back(call);
        }
    }
    return out;
}

// The engine text labels of one text among recorded calls.
inline std::vector<platform::RecordedCall> textsOf(const std::vector<platform::RecordedCall>& calls,
                                                   const std::string& text) {
    std::vector<platform::RecordedCall> out;
    for (const platform::RecordedCall& call : calls) {
        if (call.op == platform::RecordedCall::Op::DrawText && call.text == text) out.push_back(call);
    }
    return out;
}

// Whether a plain fill covers exactly this rectangle of the screen.
inline bool fillsRect(const std::vector<platform::RecordedCall>& calls, const platform::RectF& rect) {
    for (const platform::RecordedCall& call : calls) {
        if (call.op == platform::RecordedCall::Op::DrawTexture && call.source == platform::RectI{0, 0, 1, 1} &&
            call.rect == rect) {
            return true;
        }
    }
    return false;
}

// Whether a plain fill of this colour (0xRRGGBB) covers exactly this rectangle; `renderer`
// holds the fills' colour textures. A channel may come back one step lower: the drawing
// context divides colour bytes by 256.
inline bool fillsRectWith(const platform::RecordingRenderer& renderer, const platform::RectF& rect, uint32_t rgb) {
    for (const platform::RecordedCall& call : renderer.calls()) {
        if (call.op != platform::RecordedCall::Op::DrawTexture || !(call.rect == rect)) continue;
        const platform::PixelBuffer pixel = renderer.readPixels(call.texture);
        if (pixel.width != 1 || pixel.height != 1) continue;
        bool near = true;
        for (int shift : {8, 16, 24}) {
            const int got = int(pixel.pixels[0] >> shift & 0xFF), want = int(rgb >> (shift - 8) & 0xFF);
            near = near && got <= want && want - got <= 1;
        }
        if (near) return true;
    }
    return false;
}

}  // namespace rpg::test

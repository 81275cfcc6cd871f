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

}  // namespace rpg::test

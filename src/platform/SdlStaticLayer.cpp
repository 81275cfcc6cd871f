#include <SDL.h>

#include <cstring>

#include "platform/SdlRenderer.h"

namespace rpg::platform {

namespace {
// The most draws a static layer holds: a background of a few tiled pictures and bands takes
// some dozens. Past it the layer is drawn as it comes.
constexpr size_t MAX_LAYER_OPS = 4096;
}  // namespace

void SdlRenderer::beginStaticLayer() {
    spillLayer();
    layer_.open = true;
    layer_.ops.clear();
    // Its pixels are the same for the same draws only when they start from the same output:
    // the frame's clear, nothing drawn before, no clip, on the surface itself.
    layer_.recording = staticLayers_ && frameOpen() && clearPending_ && clips_.empty() && run_.layers.empty() &&
                       transform_.isIdentity() && !onTarget_ && drawsOnSurface();
}

bool SdlRenderer::holdForLayer(LayerOp op) {
    if (!layer_.recording) return false;
    if (layer_.ops.size() >= MAX_LAYER_OPS) {
        spillLayer();
        return false;
    }
    layer_.ops.push_back(op);
    return true;
}

void SdlRenderer::replayLayer() {
    const DrawTransform saved = transform_;
    for (const LayerOp& op : layer_.ops) {
        transform_ = op.transform;
        switch (op.kind) {
            case LayerOp::Draw: drawTexture(op.texture, op.source, op.rect, op.flip, op.angle, op.centre, op.colour); break;
            case LayerOp::Fill: fillRect(op.rect, op.colour); break;
            case LayerOp::RoundFill: fillRoundRect(op.rect, op.radius, op.colour); break;
            case LayerOp::Push: pushClip(op.source); break;
            case LayerOp::Pop: popClip(); break;
        }
    }
    transform_ = saved;
}

void SdlRenderer::spillLayer() {
    if (!layer_.recording) return;
    layer_.recording = false;
    replayLayer();
    // An unfinished list is no frame's layer.
    layer_.last.clear();
}

void SdlRenderer::dropLayer() {
    layer_.recording = false;
    layer_.ops.clear();
    layer_.last.clear();
    layer_.kept.clear();
    layer_.pixels.clear();
    layer_.pixels.shrink_to_fit();
    layer_.width = layer_.height = 0;
}

void SdlRenderer::endStaticLayer() {
    if (!layer_.open) return;
    layer_.open = false;
    if (!layer_.recording) return;
    layer_.recording = false;
    int depth = 0;
    bool balanced = true;
    for (const LayerOp& op : layer_.ops) {
        if (op.kind == LayerOp::Push) ++depth;
        if (op.kind == LayerOp::Pop && --depth < 0) balanced = false;
    }
    if (!balanced || depth != 0) {
        replayLayer();
        layer_.last.clear();
        return;
    }
    const int w = surface_->w, h = surface_->h;
    const size_t rowBytes = size_t(w) * 4;
    auto* const rows = static_cast<uint8_t*>(surface_->pixels);
    if (!layer_.ops.empty() && layer_.width == w && layer_.height == h && layer_.ops == layer_.kept) {
        SDL_RenderFlush(renderer_);
        for (int y = 0; y < h; ++y) {
            std::memcpy(rows + size_t(y) * size_t(surface_->pitch), layer_.pixels.data() + size_t(y) * size_t(w),
                        rowBytes);
        }
        clearPending_ = false;  // the kept pixels hold the clear too
        ++layer_.hits;
        return;
    }
    replayLayer();
    ++layer_.draws;
    if (!layer_.ops.empty() && layer_.ops == layer_.last) {
        flushRun();
        settleClear();  // a layer that drew nothing visible still stands on the cleared frame
        SDL_RenderFlush(renderer_);
        layer_.pixels.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            std::memcpy(layer_.pixels.data() + size_t(y) * size_t(w), rows + size_t(y) * size_t(surface_->pitch),
                        rowBytes);
        }
        layer_.width = w;
        layer_.height = h;
        layer_.kept = layer_.ops;
    }
    layer_.last.swap(layer_.ops);
}

}  // namespace rpg::platform

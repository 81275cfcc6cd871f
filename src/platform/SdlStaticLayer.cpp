#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/SdlRenderer.h"

namespace rpg::platform {

namespace {
// The most draws a static layer holds: a background of a few tiled pictures and bands takes
// some dozens. Past it the layer is drawn as it comes.
constexpr size_t MAX_LAYER_OPS = 4096;
// The most pieces a draw's box is cut into while the opaque draws over it are taken off: past
// it the draw counts as seen.
constexpr size_t MAX_UNCOVERED_PIECES = 64;

bool whole(float v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e6f; }

using pixelbox::intersect;
using pixelbox::reach;

// `r` without `cut`, as at most four rectangles appended to `out`.
void subtract(const RectI& r, const RectI& cut, std::vector<RectI>& out) {
    const RectI c = intersect(r, cut);
    if (c.w <= 0 || c.h <= 0) {
        out.push_back(r);
        return;
    }
    if (c.y > r.y) out.push_back({r.x, r.y, r.w, c.y - r.y});
    if (c.y + c.h < r.y + r.h) out.push_back({r.x, c.y + c.h, r.w, r.y + r.h - c.y - c.h});
    if (c.x > r.x) out.push_back({r.x, c.y, c.x - r.x, c.h});
    if (c.x + c.w < r.x + r.w) out.push_back({c.x + c.w, c.y, r.x + r.w - c.x - c.w, c.h});
}

// Whether the clips pushed among the first `to` draws are all taken off again among them.
template <class Ops>
bool balanced(const Ops& ops, size_t to) {
    using Op = typename Ops::value_type;
    int depth = 0;
    for (size_t i = 0; i < std::min(to, ops.size()); ++i) {
        if (ops[i].kind == Op::Push) ++depth;
        if (ops[i].kind == Op::Pop && --depth < 0) return false;
    }
    return depth == 0;
}

template <class Ops>
bool hasClips(const Ops& ops) {
    using Op = typename Ops::value_type;
    return std::any_of(ops.begin(), ops.end(), [](const Op& op) { return op.kind == Op::Push || op.kind == Op::Pop; });
}
}  // namespace

void SdlRenderer::beginStaticLayer() {
    spillLayer();
    layer_.open = true;
    layer_.ops.clear();
    layer_.mark = NO_MARK;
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

void SdlRenderer::markStaticLayer() {
    if (layer_.recording) layer_.mark = layer_.ops.size();
}

void SdlRenderer::replayLayer(size_t from, size_t to) {
    const DrawTransform saved = transform_;
    to = std::min(to, layer_.ops.size());
    for (size_t i = from; i < to; ++i) {
        const LayerOp& op = layer_.ops[i];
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
    layer_.lastCovers.clear();
}

void PlacedPixels::place(size_t count, const void* beside) {
    constexpr uintptr_t PAGE = 4096;
    // A page's worth of room more, to start anywhere in the page.
    if (room_.size() != count + PAGE / 4) room_.assign(count + PAGE / 4, 0);
    const uintptr_t base = reinterpret_cast<uintptr_t>(room_.data());
    const uintptr_t skew = (reinterpret_cast<uintptr_t>(beside) + PAGE / 2 - base) % PAGE;
    start_ = room_.data() + skew / 4;
}

void PlacedPixels::release() {
    room_.clear();
    room_.shrink_to_fit();
    start_ = nullptr;
}

void SdlRenderer::dropLayer() {
    layer_.recording = false;
    layer_.ops.clear();
    layer_.last.clear();
    layer_.kept.clear();
    layer_.keptHidden.clear();
    layer_.covers.clear();
    layer_.lastCovers.clear();
    layer_.keptCovers.clear();
    layer_.mark = layer_.lastMark = layer_.keptMark = NO_MARK;
    layer_.keptWhole = true;
    touched_.valid = false;
    layer_.pixels.release();
    layer_.width = layer_.height = 0;
}

RectI SdlRenderer::opaqueCover(const LayerOp& op) {
    // Only draws on whole pixels, unturned and unmoved, whose every pixel gets an opaque
    // colour: those cover exactly their rectangle.
    if (!op.transform.isIdentity() || op.angle != 0) return {};
    const RectF r = upright(op.rect);
    if (!whole(r.x) || !whole(r.y) || !whole(r.w) || !whole(r.h) || r.w <= 0 || r.h <= 0) return {};
    if (op.kind == LayerOp::Fill) {
        if (op.rect.w <= 0 || op.rect.h <= 0 || channelByte(op.colour.a) != 255) return {};
    } else if (op.kind == LayerOp::Draw) {
        if (channelByte(op.colour.a) != 255 || op.source.w <= 0 || op.source.h <= 0) return {};
        const auto it = textures_.find(op.texture);
        if (it == textures_.end() || it->second.version != op.version || it->second.pixels.empty()) return {};
        // A source reaching past the picture is cut, and its copy with it.
        const PixelBuffer& p = it->second.pixels;
        const RectI& s = op.source;
        if (s.x < 0 || s.y < 0 || s.x > p.width - s.w || s.y > p.height - s.h || !isOpaque(it->second, s)) return {};
    } else {
        return {};
    }
    return {int(r.x), int(r.y), int(r.w), int(r.h)};
}

void SdlRenderer::opaqueCovers(const std::vector<LayerOp>& ops, std::vector<RectI>& covers) {
    if (covers.size() == ops.size()) return;
    covers.clear();
    covers.reserve(ops.size());
    for (const LayerOp& op : ops) covers.push_back(opaqueCover(op));
}

bool SdlRenderer::hiddenInLayer(const std::vector<LayerOp>& ops, std::vector<RectI>& covers, size_t i) {
    opaqueCovers(ops, covers);
    const LayerOp& op = ops[i];
    // A rounded fill's outline is left out: what it reaches is not told here.
    if (op.kind != LayerOp::Draw && op.kind != LayerOp::Fill) return false;
    if (!op.transform.isIdentity() || op.angle != 0) return false;
    // The box its pixels can reach, within the output.
    const std::optional<RectI> reached = reach(op.rect, 0, {});
    if (!reached) return false;
    const RectI box = intersect(*reached, {0, 0, surface_->w, surface_->h});
    std::vector<RectI> open, next;
    if (box.w > 0 && box.h > 0) open.push_back(box);
    for (size_t j = i + 1; j < ops.size() && !open.empty(); ++j) {
        const RectI& cover = covers[j];
        if (cover.w <= 0) continue;
        next.clear();
        for (const RectI& piece : open) subtract(piece, cover, next);
        if (next.size() > MAX_UNCOVERED_PIECES) return false;
        open.swap(next);
    }
    return open.empty();
}

bool SdlRenderer::sameLayerPixels(const std::vector<LayerOp>& a, std::vector<RectI>& coversA,
                                  const std::vector<LayerOp>& b, std::vector<RectI>& coversB,
                                  std::vector<int8_t>* hiddenB) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;
    // A clip makes what a draw covers hang on the draws around it: such lists are the same
    // only when equal.
    if (hasClips(a) || hasClips(b)) return false;
    if (coversA.size() != a.size() && coversB.size() == b.size()) {
        coversA.resize(a.size());
        for (size_t i = 0; i < a.size(); ++i) coversA[i] = a[i] == b[i] ? coversB[i] : opaqueCover(a[i]);
    }
    if (hiddenB != nullptr && hiddenB->size() != b.size()) hiddenB->assign(b.size(), -1);
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (!hiddenInLayer(a, coversA, i)) return false;
        if (hiddenB == nullptr) {
            if (!hiddenInLayer(b, coversB, i)) return false;
            continue;
        }
        int8_t& hidden = (*hiddenB)[i];
        if (hidden < 0) hidden = hiddenInLayer(b, coversB, i) ? 1 : 0;
        if (hidden == 0) return false;
    }
    return true;
}

void SdlRenderer::keepLayerPixels(bool whole) {
    flushRun();
    settleClear();  // a layer that drew nothing visible still stands on the cleared frame
    SDL_RenderFlush(renderer_);
    const int w = surface_->w, h = surface_->h;
    const size_t rowBytes = size_t(w) * 4;
    const auto* const rows = static_cast<const uint8_t*>(surface_->pixels);
    layer_.pixels.place(size_t(w) * size_t(h), surface_->pixels);
    for (int y = 0; y < h; ++y) {
        std::memcpy(layer_.pixels.data() + size_t(y) * size_t(w), rows + size_t(y) * size_t(surface_->pitch), rowBytes);
    }
    layer_.width = w;
    layer_.height = h;
    layer_.kept = layer_.ops;
    layer_.keptHidden.clear();
    // What covers what in the kept draws is told by the pictures as they were drawn, now.
    layer_.keptCovers.clear();
    if (layer_.covers.size() == layer_.ops.size()) layer_.keptCovers = layer_.covers;
    layer_.keptMark = layer_.mark;
    layer_.keptWhole = whole;
    untouched();
}

void SdlRenderer::untouched() {
    Touched& t = touched_;
    const int columns = (surface_->w + Touched::CELL - 1) / Touched::CELL;
    const int rows = (surface_->h + Touched::CELL - 1) / Touched::CELL;
    t.columns = columns;
    t.rows = rows;
    t.cells.assign(size_t(columns) * size_t(rows), 0);
    t.valid = true;
}

void SdlRenderer::touch(const RectI& box) {
    Touched& t = touched_;
    if (!t.valid) return;
    if (surface_ == nullptr || t.columns != (surface_->w + Touched::CELL - 1) / Touched::CELL ||
        t.rows != (surface_->h + Touched::CELL - 1) / Touched::CELL) {
        t.valid = false;
        return;
    }
    const RectI r = intersect(box, {0, 0, surface_->w, surface_->h});
    if (r.w <= 0 || r.h <= 0) return;
    const int c0 = r.x / Touched::CELL, c1 = (r.x + r.w - 1) / Touched::CELL;
    for (int row = r.y / Touched::CELL; row <= (r.y + r.h - 1) / Touched::CELL; ++row) {
        std::fill_n(t.cells.begin() + std::ptrdiff_t(row * t.columns + c0), c1 - c0 + 1, uint8_t(1));
    }
}

void SdlRenderer::touchAll() { touched_.valid = false; }

void SdlRenderer::endStaticLayer() {
    if (!layer_.open) return;
    layer_.open = false;
    if (!layer_.recording) return;
    layer_.recording = false;
    if (!balanced(layer_.ops, SIZE_MAX)) {
        replayLayer();
        layer_.last.clear();
        layer_.lastCovers.clear();
        return;
    }
    // A mark inside a clip cannot stand for where the layer's draws may be cut.
    if (layer_.mark != NO_MARK && !balanced(layer_.ops, layer_.mark)) layer_.mark = NO_MARK;
    const size_t mark = layer_.mark;
    const int w = surface_->w, h = surface_->h;
    auto* const rows = static_cast<uint8_t*>(surface_->pixels);
    const auto showKept = [&] {
        SDL_RenderFlush(renderer_);
        const auto copyRows = [&](int top, int bottom, int left, int right) {
            layer_.copiedPixels += uint64_t(bottom - top) * uint64_t(right - left);
            for (int y = top; y < bottom; ++y) {
                std::memcpy(rows + size_t(y) * size_t(surface_->pitch) + size_t(left) * 4,
                            layer_.pixels.data() + size_t(y) * size_t(w) + size_t(left), size_t(right - left) * 4);
            }
        };
        Touched& t = touched_;
        if (t.valid) {
            // Only where something was drawn since the surface last held these pixels.
            constexpr int CELL = Touched::CELL;
            for (int row = 0; row < t.rows; ++row) {
                const uint8_t* const cells = t.cells.data() + size_t(row) * size_t(t.columns);
                for (int column = 0; column < t.columns;) {
                    if (cells[column] == 0) {
                        ++column;
                        continue;
                    }
                    const int first = column;
                    while (column < t.columns && cells[column] != 0) ++column;
                    copyRows(row * CELL, std::min(h, (row + 1) * CELL), first * CELL, std::min(w, column * CELL));
                }
            }
        } else {
            copyRows(0, h, 0, w);
        }
        untouched();
        clearPending_ = false;  // the kept pixels hold the clear too
        ++layer_.hits;
    };
    const auto endFrameOfLayer = [&] {
        layer_.last.swap(layer_.ops);
        layer_.lastCovers.swap(layer_.covers);
        layer_.lastMark = mark;
    };
    // Told only when needed, once a frame.
    layer_.covers.clear();
    const bool keptFits = !layer_.ops.empty() && layer_.width == w && layer_.height == h;
    const auto samePrefix = [&](const std::vector<LayerOp>& other, size_t otherMark) {
        return mark != NO_MARK && mark > 0 && otherMark == mark && other.size() >= mark &&
               std::equal(layer_.ops.begin(), layer_.ops.begin() + std::ptrdiff_t(mark), other.begin());
    };
    if (keptFits && layer_.keptWhole &&
        sameLayerPixels(layer_.ops, layer_.covers, layer_.kept, layer_.keptCovers, &layer_.keptHidden)) {
        showKept();
        endFrameOfLayer();
        return;
    }
    if (keptFits && !layer_.keptWhole && samePrefix(layer_.kept, layer_.keptMark)) {
        showKept();
        ++layer_.partHits;
        replayLayer(mark);
        // The rest came the same twice: the whole layer is kept from now on.
        if (sameLayerPixels(layer_.ops, layer_.covers, layer_.last, layer_.lastCovers)) keepLayerPixels(true);
        endFrameOfLayer();
        return;
    }
    ++layer_.draws;
    const bool wholeAgain = !layer_.ops.empty() && sameLayerPixels(layer_.ops, layer_.covers, layer_.last, layer_.lastCovers);
    if (!wholeAgain && samePrefix(layer_.last, layer_.lastMark)) {
        replayLayer(0, mark);
        keepLayerPixels(false);
        replayLayer(mark);
    } else {
        replayLayer();
        if (wholeAgain) keepLayerPixels(true);
    }
    endFrameOfLayer();
}

}  // namespace rpg::platform

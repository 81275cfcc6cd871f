#include "platform/SdlRenderer.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

#include "platform/FontFace.h"
#include "platform/Files.h"

namespace rpg::platform {

namespace pixelbox {

std::optional<RectI> reachTurned(const RectF& rect, float degrees, PointF pivot) {
    const auto [x, y, w, h] = upright(rect);
    const double turn = double(degrees) * 3.14159265358979323846 / 180.0;
    double left = pivot.x, right = pivot.x, top = pivot.y, bottom = pivot.y;
    for (const double a : {turn, -turn}) {
        const double c = std::cos(a), s = std::sin(a);
        for (const PointF p : {PointF{x, y}, PointF{x + w, y}, PointF{x, y + h}, PointF{x + w, y + h}}) {
            const double dx = double(p.x) - pivot.x, dy = double(p.y) - pivot.y;
            const double px = pivot.x + dx * c - dy * s, py = pivot.y + dx * s + dy * c;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    return boxWithin(left, top, right, bottom, 5);
}

}  // namespace pixelbox

namespace {
using pixelbox::intersect;
using pixelbox::reach;

Uint8 channel(float v) { return channelByte(v); }

bool plainBlendIsSdls();

// One to three pixels: the first, the middle and the last, some of them the same.
inline void copyOneToThree(const uint32_t* s, uint32_t* d, int n) {
    d[0] = s[0];
    d[n >> 1] = s[n >> 1];
    d[n - 1] = s[n - 1];
}

// A short row of pixels copied: a label's strokes and a figure's rows are runs of a few
// pixels, where a call to the library's copy costs more than the copy. The source is never
// the surface itself.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void copyPixels(const uint32_t* s, uint32_t* d, int n) {
    if (n > 32) {
        std::memcpy(d, s, size_t(n) * 4);
        return;
    }
#if defined(__SSE2__)
    // Four at a time, each four starting at a multiple of four or, past the run's end, at its
    // last four: those overlap the ones before with the same pixels. A fixed four or eight
    // of them, with no loop: the counts change from run to run, and a loop's end on them is
    // mispredicted more often than not.
    if (n >= 4) {
        const int last = n - 4;
        const auto four = [&](int at) {
            const int p = std::min(at, last);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + p), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p)));
        };
        four(0);
        four(4);
        four(8);
        four(12);
        if (n > 16) {
            four(16);
            four(20);
            four(24);
            four(28);
        }
        return;
    }
    if (n > 0) copyOneToThree(s, d, n);
#else
    for (int i = 0; i < n; ++i) {
        d[i] = s[i];
#if defined(__GNUC__)
        // Kept a loop: a call of the library's copy for a few pixels costs more.
        __asm__("" ::: "memory");
#endif
    }
#endif
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = createTexture(PixelBuffer(1, 1, 0xFFFFFFFFu));
}

SdlRenderer::~SdlRenderer() {
    run_ = Run{};
    dropDeviceTextures();
    labels_.clear();
    lastLabel_ = nullptr;
    labelPixels_ = 0;
    fonts_.clear();
}

void SdlRenderer::dropDeviceTextures() {
    if (frameTarget_ != nullptr) {
        SDL_DestroyTexture(frameTarget_);
        frameTarget_ = nullptr;
    }
    onTarget_ = false;
    targetStale_ = false;
    for (auto& [id, texture] : textures_) {
        for (auto& row : texture.devices) {
            for (Device& d : row) {
                if (d.texture != nullptr) SDL_DestroyTexture(d.texture);
                d = Device{};
            }
        }
    }
}

void SdlRenderer::resetDevice(SDL_Renderer* renderer, SDL_Surface* surface) {
    spillLayer();
    dropLayer();
    flushRun();
    dropDeviceTextures();
    renderer_ = renderer;
    surface_ = surface;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clips_.clear();
}

int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::setFrameFit(const std::optional<FrameFit>& fit) {
    spillLayer();
    dropLayer();
    flushRun();
    // Only a new frame size needs a new target; a new area is where the same one is shown.
    const bool sameFrame = fit && fit_ && fit->frameWidth == fit_->frameWidth && fit->frameHeight == fit_->frameHeight;
    if (frameTarget_ != nullptr && !sameFrame) {
        if (onTarget_) {
            targetStale_ = true;  // the open frame still draws into it
        } else {
            SDL_DestroyTexture(frameTarget_);
            frameTarget_ = nullptr;
        }
    }
    fit_ = fit;
}

void SdlRenderer::beginFrame() {
    spillLayer();
    layer_.open = false;
    flushRun();
    if (fit_ && frameTarget_ == nullptr) {
        // ARGB8888 is a layout every SDL back end holds natively: another would make SDL
        // keep a converted texture behind ours, and the target it binds would not be ours.
        frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         fit_->frameWidth, fit_->frameHeight);
        if (frameTarget_ != nullptr) {
            SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(frameTarget_, SDL_ScaleModeLinear);
        }
    }
    // Without a target (a device that has none) the frame is drawn unscaled. Whether the
    // frame went to the target is kept here rather than asked of SDL afterwards, which
    // answers with its own texture where it converts ours.
    onTarget_ = frameTarget_ != nullptr && SDL_SetRenderTarget(renderer_, frameTarget_) == 0;
    if (onTarget_) shownArea_ = fit_->area;
    frameOpen_ = true;
    ++frame_;
    if (frame_ % LABEL_IDLE_FRAMES == 0) {
        dropIdleLabels();
        dropIdleTurns();
    }
    clips_.clear();
    transform_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipStale_ = false;
    clearPending_ = true;
}

void SdlRenderer::skipClearUnder(const RectF& rect) {
    // An opaque fill of the whole output as the frame's first draw sets every pixel the clear
    // would: the clear is left out.
    if (!clearPending_ || !fastPaths_ || !run_.layers.empty() || !transform_.isIdentity() || clippedAway()) return;
    const int w = outputWidth(), h = outputHeight();
    const RectI clip = clips_.empty() ? RectI{0, 0, w, h} : clips_.back().visible;
    const PointF o = origin();
    const float x = rect.x + o.x, y = rect.y + o.y;
    if (x == std::floor(x) && y == std::floor(y) && rect.w == std::floor(rect.w) && rect.h == std::floor(rect.h) &&
        x <= 0 && y <= 0 && x + rect.w >= float(w) && y + rect.h >= float(h) && clip == RectI{0, 0, w, h}) {
        clearPending_ = false;
    }
}

void SdlRenderer::settleClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    // The clip of the frame's first draw is in force already; the clear covers everything.
    syncClip();
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) {
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    touchAll();
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::endFrame() {
    spillLayer();
    layer_.open = false;
    flushRun();
    frameOpen_ = false;
    if (onTarget_) {
        onTarget_ = false;
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipStale_ = true;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect area{shownArea_.x, shownArea_.y, shownArea_.w, shownArea_.h};
        SDL_RenderCopy(renderer_, frameTarget_, nullptr, &area);
        touchAll();
    }
    SDL_RenderPresent(renderer_);
    if (present_) present_();
    if (targetStale_) {
        targetStale_ = false;
        SDL_DestroyTexture(frameTarget_);
        frameTarget_ = nullptr;
    }
}

void SdlRenderer::devicesLost() {
    spillLayer();
    dropLayer();
    if (onTarget_) SDL_SetRenderTarget(renderer_, nullptr);
    dropDeviceTextures();
}

TextureId SdlRenderer::createTexture(int width, int height) {
    return createTexture(PixelBuffer(std::max(0, width), std::max(0, height)));
}

TextureId SdlRenderer::createTexture(const PixelBuffer& pixels) {
    TextureId id = nextId_++;
    textures_[id].pixels = pixels;
    return id;
}

void SdlRenderer::destroyTexture(TextureId texture) {
    spillLayer();
    flushRun();
    auto it = textures_.find(texture);
    if (it == textures_.end() || texture == white_) return;
    dropPlates(it->second);
    for (auto& row : it->second.devices) {
        for (Device& d : row) {
            if (d.texture != nullptr) SDL_DestroyTexture(d.texture);
        }
    }
    dropTinted(it->second);
    textures_.erase(it);
}

void SdlRenderer::markDirty(Texture& texture) {
    for (auto& row : texture.devices) {
        for (Device& d : row) d.dirty = true;
    }
    for (auto& row : texture.plain) {
        for (Texture::Plain& copy : row) copy = Texture::Plain{};
    }
    texture.opaqueKnown = false;
    texture.opaqueRegions.clear();
    ++texture.version;
}

void SdlRenderer::dropTinted(Texture& texture) {
    for (const Tinted& t : texture.tinted) tintedPixels_ -= int64_t(t.argb.size());
    texture.tinted.clear();
}

bool SdlRenderer::isOpaque(Texture& texture, const RectI& r) {
    if (isOpaque(texture)) return true;
    const PixelBuffer& p = texture.pixels;
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > p.width || r.y + r.h > p.height || r.w > 0xFFFF ||
        r.h > 0xFFFF || r.x > 0xFFFF || r.y > 0xFFFF) {
        return false;
    }
    const uint64_t key = uint64_t(r.x) | uint64_t(r.y) << 16 | uint64_t(r.w) << 32 | uint64_t(r.h) << 48;
    for (const auto& [known, opaque] : texture.opaqueRegions) {
        if (known == key) return opaque;
    }
    bool opaque = true;
    for (int y = r.y; y < r.y + r.h && opaque; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if ((p.at(x, y) & 0xFFu) != 0xFFu) {
                opaque = false;
                break;
            }
        }
    }
    if (texture.opaqueRegions.size() < MAX_OPAQUE_REGIONS) texture.opaqueRegions.emplace_back(key, opaque);
    return opaque;
}

bool SdlRenderer::isOpaque(Texture& texture) {
    if (!texture.opaqueKnown) {
        const auto& p = texture.pixels.pixels;
        texture.opaque = std::all_of(p.begin(), p.end(), [](uint32_t rgba) { return (rgba & 0xFFu) == 0xFFu; });
        texture.opaqueKnown = true;
    }
    return texture.opaque;
}

int SdlRenderer::textureWidth(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0 : it->second.pixels.width;
}

int SdlRenderer::textureHeight(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0 : it->second.pixels.height;
}

PixelBuffer SdlRenderer::readPixels(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? PixelBuffer() : it->second.pixels;
}

void SdlRenderer::writePixels(TextureId texture, const PixelBuffer& pixels) {
    spillLayer();
    flushRun();
    auto it = textures_.find(texture);
    if (it == textures_.end() || pixels.width != it->second.pixels.width || pixels.height != it->second.pixels.height) {
        return;
    }
    it->second.pixels = pixels;
    markDirty(it->second);
    dropTinted(it->second);
    dropPlates(it->second);
}

void SdlRenderer::setPixel(TextureId texture, int x, int y, uint32_t rgba) {
    spillLayer();
    flushRun();
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    PixelBuffer& p = it->second.pixels;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    p.set(x, y, rgba);
    markDirty(it->second);
    dropTinted(it->second);
    dropPlates(it->second);
}

SDL_Texture* SdlRenderer::createDevice(int width, int height) {
    // Nearest filtering: the art is pixel art scaled by whole zoom factors.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Texture* device =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (device != nullptr) SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    return device;
}

void SdlRenderer::updateDevice(SDL_Texture* device, const uint32_t* rgba, size_t count, int width) {
    // Kept as RGBA words, uploaded as ARGB ones: the layout of the screen, whose blits the
    // software renderer does on its fast paths.
    std::vector<uint32_t>& argb = uploadScratch_;
    argb.resize(count);
    std::transform(rgba, rgba + count, argb.begin(), [](uint32_t p) { return (p >> 8) | (p << 24); });
    SDL_UpdateTexture(device, nullptr, argb.data(), width * 4);
}

std::vector<uint32_t> SdlRenderer::variantPixels(const PixelBuffer& p, int zoom, bool mirrored) {
    const int w = p.width * zoom, h = p.height * zoom;
    std::vector<uint32_t> out(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = &p.pixels[size_t(y / zoom) * size_t(p.width)];
        uint32_t* to = &out[size_t(y) * size_t(w)];
        if (mirrored) {
            for (int x = 0; x < w; ++x) to[x] = from[p.width - 1 - x / zoom];
        } else if (zoom == 1) {
            std::copy(from, from + w, to);
        } else {
            for (int x = 0; x < w; ++x) to[x] = from[x / zoom];
        }
    }
    return out;
}

SDL_Texture* SdlRenderer::deviceFor(Texture& texture, int zoom, bool mirrored) {
    const PixelBuffer& p = texture.pixels;
    if (p.empty()) return nullptr;
    if (zoom > 1 && int64_t(p.width) * p.height * zoom * zoom > MAX_ZOOMED_PIXELS) return nullptr;
    Device& d = texture.devices[zoom > 1 ? 1 : 0][mirrored ? 1 : 0];
    if (d.texture == nullptr || d.zoom != zoom) {
        if (d.texture != nullptr) SDL_DestroyTexture(d.texture);
        d = Device{};
        d.texture = createDevice(p.width * zoom, p.height * zoom);
        if (d.texture == nullptr) return nullptr;
        d.zoom = zoom;
    }
    if (d.dirty) {
        if (zoom == 1 && !mirrored) {
            updateDevice(d.texture, p.pixels.data(), p.pixels.size(), p.width);
        } else {
            const std::vector<uint32_t> variant = variantPixels(p, zoom, mirrored);
            updateDevice(d.texture, variant.data(), variant.size(), p.width * zoom);
        }
        d.dirty = false;
    }
    return d.texture;
}

PointF SdlRenderer::origin() const {
    if (clips_.empty()) return {0, 0};
    return {float(clips_.back().absolute.x), float(clips_.back().absolute.y)};
}

bool SdlRenderer::clippedAway() const {
    return !clips_.empty() && (clips_.back().visible.w <= 0 || clips_.back().visible.h <= 0);
}

void SdlRenderer::applyClip() {
    // Most draws are made here into the surface, within clips_: SDL is told of a new clip only
    // when one of its own draws comes (a list's rows push and pop a clip for every text).
    clipStale_ = true;
}

void SdlRenderer::syncClip() {
    if (!clipStale_) return;
    clipStale_ = false;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const RectI& v = clips_.back().visible;
    SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::pushClip(const RectI& group) {
    if (layer_.recording && holdForLayer({.kind = LayerOp::Push, .source = group, .transform = transform_})) return;
    PointF o = origin();
    RectI absolute{group.x + int(o.x), group.y + int(o.y), group.w, group.h};
    RectI visible = clips_.empty() ? absolute : intersect(absolute, clips_.back().visible);
    if (visible.w < 0) visible.w = 0;
    if (visible.h < 0) visible.h = 0;
    clips_.push_back({absolute, visible});
    applyClip();
}

void SdlRenderer::popClip() {
    if (layer_.recording && holdForLayer({.kind = LayerOp::Pop, .transform = transform_})) return;
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::drawTexture(TextureId id, const RectI& source, const RectF& destination, int flip, float angle,
                              PointF centre, Rgba tint) {
    if (layer_.recording) {
        const auto held = textures_.find(id);
        if (holdForLayer({.kind = LayerOp::Draw, .texture = id,
                          .version = held == textures_.end() ? 0 : held->second.version, .source = source,
                          .rect = destination, .flip = flip, .angle = angle, .centre = centre, .colour = tint,
                          .transform = transform_})) {
            return;
        }
    }
    auto it = textures_.find(id);
    if (it == textures_.end() || clippedAway()) {
        flushRun();
        return;
    }
    Texture& texture = it->second;
    const uint32_t tintBytes = packRgba(tint);
    const bool untinted = tintBytes == 0xFFFFFFFFu;
    // One opaque texel stretched untinted and unturned over a rectangle is a fill of its
    // colour: the same pixels, without a blend for each.
    const PixelBuffer& texels = texture.pixels;
    if (texels.width == 1 && texels.height == 1 && source.x == 0 && source.y == 0 && source.w == 1 &&
        source.h == 1 && angle == 0 && transform_.isIdentity() && (texels.pixels[0] & 0xFFu) == 0xFFu && untinted) {
        skipClearUnder(destination);
        flushRun();
        fillOpaque(destination, texels.pixels[0]);
        return;
    }
    flushRun();
    if (texels.empty()) return;

    RectF dst = destination;
    if (dst.w < 0) {
        dst.x += dst.w;
        dst.w = -dst.w;
        flip ^= FLIP_HORIZONTAL;
    }
    if (dst.h < 0) {
        dst.y += dst.h;
        dst.h = -dst.h;
        flip ^= FLIP_VERTICAL;
    }
    PointF o = origin();
    dst.x += o.x;
    dst.y += o.y;
    if (!transform_.isIdentity()) {
        PointF c = transform_.apply({dst.x + centre.x, dst.y + centre.y});
        dst.x = c.x - centre.x;
        dst.y = c.y - centre.y;
        angle += transform_.angle;
    }

    // An unturned draw wholly outside the clip leaves every pixel as it was (a list's rows
    // below the screen); a pixel's margin keeps SDL's own rounding of the edges out of it.
    if (angle == 0 && drawsOnSurface()) {
        const RectI clip = surfaceClip();
        if (dst.x >= float(clip.x + clip.w + 1) || dst.y >= float(clip.y + clip.h + 1) ||
            dst.x + dst.w <= float(clip.x - 1) || dst.y + dst.h <= float(clip.y - 1)) {
            return;
        }
    }
    // Whatever path it takes below, this is where it can draw.
    if (touched_.valid) touchReach(reach(dst, angle, {dst.x + centre.x, dst.y + centre.y}));
    // A draw at exactly a whole zoom, unturned and on whole pixels, copies the enlarged
    // texture one to one: the same pixels the stretch would give, without the stretch.
    SDL_Rect src{source.x, source.y, source.w, source.h};
    // Untinted copies that SDL would blit unscaled are blended here as SDL would, from a copy
    // of the texels kept in the surface's layout: SDL's way queues, validates and maps each.
    const bool plainOnSurface = untinted && angle == 0 && drawsOnSurface() && plainBlendIsSdls();
    int zoom = 1;
    const int z = source.w > 0 ? int(dst.w) / source.w : 0;
    if (z >= 2 && z <= MAX_ZOOM && angle == 0 && dst.w == float(source.w * z) && dst.h == float(source.h * z) &&
        dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y) && source.x >= 0 && source.y >= 0 &&
        source.x + source.w <= texels.width && source.y + source.h <= texels.height &&
        int64_t(texels.width) * texels.height * z * z <= MAX_ZOOMED_PIXELS &&
        (plainOnSurface || deviceFor(texture, z, false) != nullptr)) {
        zoom = z;
        src = {source.x * z, source.y * z, source.w * z, source.h * z};
    }
    // The software renderer copies whole pixels: positions and sizes are cut to integers.
    const bool unscaled = int(dst.w) == src.w && int(dst.h) == src.h;
    const bool inside = src.x >= 0 && src.y >= 0 && src.x + src.w <= texels.width * zoom &&
                        src.y + src.h <= texels.height * zoom;
    // Mirrored unscaled draws copy the mirrored texture, whose columns run the other way.
    const bool mirrored = fastPaths_ && angle == 0 && flip == FLIP_HORIZONTAL && unscaled && inside;
    if (mirrored) {
        src.x = texels.width * zoom - src.x - src.w;
        flip = FLIP_NONE;
    }
    // SDL blends tinted copies, and stretched ones tinted or not, with the arithmetic that
    // drawTinted follows; plain unstretched copies with another, which only SDL does.
    const bool stretchedTexel = texels.width == 1 && texels.height == 1 && !unscaled;
    if ((tintBytes != 0xFFFFFFFFu || stretchedTexel) && angle == 0 && flip == FLIP_NONE && inside && drawsOnSurface() &&
        drawTinted(texture, {src.x, src.y, src.w, src.h}, zoom, mirrored, dst, tintBytes)) {
        return;
    }
    if (plainOnSurface && !stretchedTexel && unscaled && flip == FLIP_NONE && inside &&
        drawPlain(texture, {src.x, src.y, src.w, src.h}, zoom, mirrored, dst)) {
        return;
    }
    // An opaque texture copied one to one at full alpha replaces what is under it, as its
    // blend would: copied without one, the software renderer moves whole rows.
    const int blend = fastPaths_ && unscaled && (tintBytes & 0xFFu) == 0xFFu && isOpaque(texture, source) ? 0 : 1;
    const int sdlFlip =
        ((flip & FLIP_HORIZONTAL) ? SDL_FLIP_HORIZONTAL : 0) | ((flip & FLIP_VERTICAL) ? SDL_FLIP_VERTICAL : 0);
    if (angle != 0 && drawsOnSurface()) {
        drawTurned(texture, id, {src.x, src.y, src.w, src.h}, zoom, mirrored, dst, angle, centre, sdlFlip, tintBytes,
                   blend);
        return;
    }
    SDL_Texture* const device = sdlDevice(texture, zoom, mirrored, tintBytes, blend);
    if (device == nullptr) return;
    SDL_FRect df{dst.x, dst.y, dst.w, dst.h};
    SDL_FPoint c{centre.x, centre.y};
    if (angle == 0 && sdlFlip == 0) {
        // The plain copy: the software renderer blits the texture's own surface, where the
        // turning copy makes a surface of it for every draw.
        SDL_RenderCopyF(renderer_, device, &src, &df);
    } else {
        SDL_RenderCopyExF(renderer_, device, &src, &df, angle, &c, SDL_RendererFlip(sdlFlip));
    }
}

SDL_Texture* SdlRenderer::sdlDevice(Texture& texture, int zoom, bool mirrored, uint32_t tint, int blend) {
    SDL_Texture* const device = deviceFor(texture, zoom, mirrored);
    if (device == nullptr) return nullptr;
    Device& d = texture.devices[zoom > 1 ? 1 : 0][mirrored ? 1 : 0];
    if (d.blend != blend) {
        SDL_SetTextureBlendMode(device, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        d.blend = blend;
    }
    SDL_SetTextureColorMod(device, Uint8(tint >> 24), Uint8(tint >> 16), Uint8(tint >> 8));
    SDL_SetTextureAlphaMod(device, Uint8(tint));
    syncClip();
    return device;
}

bool SdlRenderer::Turn::sameDraw(const Turn& o) const {
    return texture == o.texture && version == o.version && tint == o.tint && flip == o.flip && blend == o.blend &&
           angle == o.angle && source == o.source && clip == o.clip && std::equal(destination, destination + 4, o.destination) &&
           std::equal(centre, centre + 2, o.centre);
}

void SdlRenderer::drawTurned(Texture& texture, TextureId id, const RectI& source, int zoom, bool mirrored,
                             const RectF& dst, float angle, PointF centre, int sdlFlip, uint32_t tint, int blend) {
    Turn draw;
    draw.texture = id;
    draw.version = texture.version;
    draw.tint = tint;
    draw.flip = sdlFlip;
    draw.blend = blend;
    draw.angle = angle;
    draw.source = source;
    draw.clip = surfaceClip();
    draw.destination[0] = dst.x;
    draw.destination[1] = dst.y;
    draw.destination[2] = dst.w;
    draw.destination[3] = dst.h;
    draw.centre[0] = centre.x;
    draw.centre[1] = centre.y;
    const auto same = [&](const Turn& t) { return t.sameDraw(draw); };
    const auto next = turns_.begin() + std::ptrdiff_t(std::min(nextTurn_, turns_.size()));
    auto known = std::find_if(next, turns_.end(), same);
    if (known == turns_.end()) {
        known = std::find_if(turns_.begin(), next, same);
        if (known == next) known = turns_.end();
    }
    nextTurn_ = known == turns_.end() ? turns_.size() + 1 : size_t(known - turns_.begin()) + 1;
    if (known != turns_.end() && known->constant) {
        // The same over any pixels: its colours copied where they fall, in the box the draw
        // made (its place follows from the draw alone).
        SDL_RenderFlush(renderer_);
        drawConstantTurn(*known);
        return;
    }
    SDL_Texture* const device = sdlDevice(texture, zoom, mirrored, tint, blend);
    if (device == nullptr) return;
    const SDL_Rect src{source.x, source.y, source.w, source.h};
    const SDL_FRect df{dst.x, dst.y, dst.w, dst.h};
    const SDL_FPoint c{centre.x, centre.y};
    const auto sdlDraw = [&] { SDL_RenderCopyExF(renderer_, device, &src, &df, angle, &c, SDL_RendererFlip(sdlFlip)); };
    // The box the turned rectangle can touch: its corners turned about the centre, and a
    // margin of four pixels for SDL's rounding of the turned surface's size and place.
    const double radians = double(angle) * 3.14159265358979323846 / 180.0;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double px = double(dst.x) + double(centre.x), py = double(dst.y) + double(centre.y);
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    for (const auto& [cx, cy] : {std::pair{dst.x, dst.y}, std::pair{dst.x + dst.w, dst.y},
                                 std::pair{dst.x, dst.y + dst.h}, std::pair{dst.x + dst.w, dst.y + dst.h}}) {
        const double x = px + (double(cx) - px) * cosine - (double(cy) - py) * sine;
        const double y = py + (double(cx) - px) * sine + (double(cy) - py) * cosine;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    constexpr double MARGIN = 4;
    if (!(left > -1e6 && top > -1e6 && right < 1e6 && bottom < 1e6)) {
        sdlDraw();
        return;
    }
    const int bx = int(std::floor(left - MARGIN)), by = int(std::floor(top - MARGIN));
    draw.box = intersect({bx, by, int(std::ceil(right + MARGIN)) - bx, int(std::ceil(bottom + MARGIN)) - by}, draw.clip);
    const RectI& box = draw.box;
    const int64_t boxPixels = int64_t(box.w) * box.h;
    if (box.w <= 0 || box.h <= 0 || boxPixels > MAX_TURN_BOX_PIXELS) {
        sdlDraw();
        return;
    }
    SDL_RenderFlush(renderer_);
    uint8_t* const pixels = static_cast<uint8_t*>(surface_->pixels);
    const auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(surface_->pitch)) + box.x;
    };
    const auto save = [&](std::vector<uint32_t>& into) {
        into.resize(size_t(boxPixels));
        for (int y = 0; y < box.h; ++y) std::copy(row(box.y + y), row(box.y + y) + box.w, into.data() + size_t(y) * size_t(box.w));
    };
    if (known != turns_.end() && !known->constant && !known->tried && known->box == box) {
        // Met a second time, the draw is likely to stay: whether it is the same over any
        // pixels is worth three of SDL's draws once (a new draw each frame, a line to a
        // figure that walks, is not tried).
        known->tried = true;
        turnBytes_ -= known->bytes();
        learnTurn(*known, sdlDraw);
        if (known->constant) {
            known->under = {};
            known->result = {};
            known->misses = 0;
            known->restUntil = 0;
            turnBytes_ += known->bytes();
            return;
        }
        turnBytes_ += known->bytes();
    }
    if (known != turns_.end() && frame_ < known->restUntil) {
        known->lastUsedFrame = frame_;
        sdlDraw();
        return;
    }
    if (known != turns_.end() && known->box == box) {
        bool same = true;
        for (int y = 0; y < box.h && same; ++y) {
            same = std::equal(row(box.y + y), row(box.y + y) + box.w, known->under.data() + size_t(y) * size_t(box.w));
        }
        if (same) {
            for (int y = 0; y < box.h; ++y) {
                const uint32_t* from = known->result.data() + size_t(y) * size_t(box.w);
                std::copy(from, from + box.w, row(box.y + y));
            }
            known->lastUsedFrame = frame_;
            known->misses = 0;
            return;
        }
    }
    // A memo of the pixels met that keeps missing (what lies under it moves) rests a while.
    Turn* memo = nullptr;
    if (known != turns_.end()) {
        known->lastUsedFrame = frame_;
        if (++known->misses >= MEMO_MISSES) {
            known->restUntil = frame_ + MEMO_REST_FRAMES;
            known->misses = MEMO_MISSES - 1;
            sdlDraw();
            return;
        }
        turnBytes_ -= known->bytes();
        known->box = box;
        memo = &*known;
    } else if (turns_.size() < MAX_TURNS && turnBytes_ + size_t(boxPixels) * 8 <= MAX_TURN_BYTES) {
        turns_.push_back(std::move(draw));
        memo = &turns_.back();
    }
    if (memo == nullptr) {
        sdlDraw();
        return;
    }
    save(memo->under);
    sdlDraw();
    SDL_RenderFlush(renderer_);
    save(memo->result);
    memo->lastUsedFrame = frame_;
    turnBytes_ += memo->bytes();
}

void SdlRenderer::learnTurn(Turn& turn, const std::function<void()>& sdlDraw) {
    // The draw is made over pixels of transparent black and over pixels of opaque white.
    // SDL blends a copy pixel by pixel, each channel growing with what lay under it: a pixel
    // left black and white alike was not touched, one that came out the same over both got
    // a colour whatever lay under it, and only any other depends on what it meets. A draw
    // of none of those (an opaque line, turned) is then the same over any pixels: a memo of
    // its colours, copied at each draw, holds wherever it lies.
    const RectI& box = turn.box;
    uint8_t* const pixels = static_cast<uint8_t*>(surface_->pixels);
    const auto row = [&](int y) {
        return reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(surface_->pitch)) + box.x;
    };
    const size_t boxPixels = size_t(box.w) * size_t(box.h);
    std::vector<uint32_t> under(boxPixels), overBlack(boxPixels), overWhite(boxPixels);
    const auto save = [&](std::vector<uint32_t>& into) {
        for (int y = 0; y < box.h; ++y) std::copy(row(box.y + y), row(box.y + y) + box.w, into.data() + size_t(y) * size_t(box.w));
    };
    const auto drawOver = [&](uint32_t colour, std::vector<uint32_t>& into) {
        for (int y = 0; y < box.h; ++y) std::fill(row(box.y + y), row(box.y + y) + box.w, colour);
        sdlDraw();
        SDL_RenderFlush(renderer_);
        save(into);
    };
    save(under);
    drawOver(0x00000000u, overBlack);
    drawOver(0xFFFFFFFFu, overWhite);
    for (int y = 0; y < box.h; ++y) {
        std::copy(under.data() + size_t(y) * size_t(box.w), under.data() + size_t(y + 1) * size_t(box.w), row(box.y + y));
    }
    turn.constant = true;
    for (size_t i = 0; i < boxPixels && turn.constant; ++i) {
        const bool untouched = overBlack[i] == 0x00000000u && overWhite[i] == 0xFFFFFFFFu;
        turn.constant = untouched || overBlack[i] == overWhite[i];
    }
    if (!turn.constant) return;
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            const size_t i = size_t(y) * size_t(box.w) + size_t(x);
            if (overBlack[i] == 0x00000000u && overWhite[i] == 0xFFFFFFFFu) continue;
            Plate::Span* last = turn.spans.empty() ? nullptr : &turn.spans.back();
            if (last == nullptr || last->y != y || last->x + last->length != x) {
                turn.spans.push_back({uint16_t(x), uint16_t(y), 0});
                last = &turn.spans.back();
            }
            ++last->length;
            turn.values.push_back(overBlack[i]);
        }
    }
    // Drawn from the memo, with the SDL draw's result.
    drawConstantTurn(turn);
}

void SdlRenderer::drawConstantTurn(Turn& turn) {
    uint8_t* const pixels = static_cast<uint8_t*>(surface_->pixels);
    const uint32_t* from = turn.values.data();
    for (const Plate::Span& span : turn.spans) {
        copyPixels(from,
                   reinterpret_cast<uint32_t*>(pixels + size_t(turn.box.y + span.y) * size_t(surface_->pitch)) +
                       turn.box.x + span.x,
                   span.length);
        from += span.length;
    }
    turn.lastUsedFrame = frame_;
}

void SdlRenderer::dropIdleTurns() {
    const auto idle = [&](const Turn& t) { return frame_ - t.lastUsedFrame > LABEL_IDLE_FRAMES; };
    for (const Turn& t : turns_) {
        if (idle(t)) turnBytes_ -= t.bytes();
    }
    turns_.erase(std::remove_if(turns_.begin(), turns_.end(), idle), turns_.end());
}

bool SdlRenderer::drawsOnSurface() const {
    return fastPaths_ && surface_ != nullptr && surface_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           !SDL_MUSTLOCK(surface_) && !onTarget_;
}

RectI SdlRenderer::surfaceClip() const {
    const RectI whole{0, 0, surface_->w, surface_->h};
    return clips_.empty() ? whole : intersect(clips_.back().visible, whole);
}

namespace {
// A texel (0xRRGGBBAA) tinted by 0xRRGGBBAA bytes as SDL's software blitter does it for a
// blended copy: each channel times the tint's / 255, alpha likewise, then the colour times
// alpha / 255 (all divisions truncating). Returned as premultiplied 0xAARRGGBB.
uint32_t tintTexel(uint32_t rgba, uint32_t tint) {
    uint32_t r = (rgba >> 24) * (tint >> 24) / 255;
    uint32_t g = ((rgba >> 16) & 0xFFu) * ((tint >> 16) & 0xFFu) / 255;
    uint32_t b = ((rgba >> 8) & 0xFFu) * ((tint >> 8) & 0xFFu) / 255;
    const uint32_t a = (rgba & 0xFFu) * (tint & 0xFFu) / 255;
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    return a << 24 | r << 16 | g << 8 | b;
}

// The blitter's blend of a premultiplied texel over a surface pixel, both 0xAARRGGBB:
// each channel is the texel's plus (255 - alpha) times the pixel's / 255, truncated. The
// four channels are worked in the 16-bit lanes of one 64-bit word: a lane's product is at
// most 255 * 255, and for such x, x / 255 is (x + 1 + (x >> 8)) >> 8 exactly, with no carry
// into the next lane.
inline uint64_t spreadLanes(uint32_t p) {
    uint64_t v = p;
    v = (v | v << 16) & 0x0000FFFF0000FFFFull;
    return (v | v << 8) & 0x00FF00FF00FF00FFull;
}
inline uint32_t packLanes(uint64_t v) {
    v = (v | v >> 8) & 0x0000FFFF0000FFFFull;
    return uint32_t(v | v >> 16);
}
// The blend on spread lanes: `s` spread, the pixel spread.
inline uint64_t blendLanes(uint64_t s, uint64_t d) {
    constexpr uint64_t LOW = 0x00FF00FF00FF00FFull, ONES = 0x0001000100010001ull;
    const uint64_t x = d * (255 - (s >> 48));
    return (((x + ONES + ((x >> 8) & LOW)) >> 8) & LOW) + s;
}
inline uint32_t blendOver(uint32_t s, uint32_t d) { return packLanes(blendLanes(spreadLanes(s), spreadLanes(d))); }
// The blitter's blend of an untinted texel over a surface pixel, both 0xAARRGGBB and the
// texel not premultiplied: each colour channel is the texel's times its alpha / 256 plus the
// pixel's times (255 - alpha) / 256, each product truncated on its own; alpha likewise with
// 255 for the texel's channel. Worked in 16-bit lanes as blendLanes.
inline uint32_t blendPlain(uint32_t s, uint32_t d) {
    constexpr uint64_t LOW = 0x00FF00FF00FF00FFull;
    const uint64_t a = s >> 24;
    const uint64_t from = spreadLanes(s | 0xFF000000u) * a, under = spreadLanes(d) * (255 - a);
    return packLanes(((from >> 8) & LOW) + ((under >> 8) & LOW));
}
// Rows of blends, four pixels at a time where the processor has SSE2 (every x86-64 does),
// with the arithmetic of blendLanes and blendPlain exactly: each product of a channel and an
// alpha fits a 16-bit lane. For such a product x (at most 255 * 255), (x + 1 + (x >> 8)) >> 8
// equals (x * 0x8081) >> 23, one multiply keeping the high half and one shift.
#if defined(__SSE2__)
inline __m128i divide255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7); }
// Each pixel's alpha (the top byte of its 32 bits) in all four of its 16-bit lanes, for the
// two low pixels and the two high ones.
inline void alphaLanes(__m128i s, __m128i& low, __m128i& high) {
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    low = _mm_unpacklo_epi32(a, a);
    high = _mm_unpackhi_epi32(a, a);
}
#endif

#if defined(__SSE2__)
// A row of blends four pixels at a time, `four(i, under)` giving pixels i .. i + 3 blended over
// `under`; `one(i)` blends pixel i alone, for rows shorter than four. The last four are worked
// out first, from the pixels as they were, and stored last: where the count is no multiple of
// four they overlap the fours before with the same results, and no pixel is left for a loop of
// its own. The texels are never the surface's own pixels.
template <typename Four, typename One>
inline void blendFours(uint32_t* d, int n, const Four& four, const One& one) {
    if (n < 4) {
        for (int i = 0; i < n; ++i) one(i);
        return;
    }
    const auto at = [d](int i) { return reinterpret_cast<__m128i*>(d + i); };
    const __m128i last = four(n - 4, _mm_loadu_si128(at(n - 4)));
    for (int i = 0; i + 4 < n; i += 4) _mm_storeu_si128(at(i), four(i, _mm_loadu_si128(at(i))));
    _mm_storeu_si128(at(n - 4), last);
}
#endif

// Premultiplied texels of any alpha over pixels: s + d * (255 - alpha) / 255, which leaves the
// pixel where alpha is 0 (a premultiplied texel is then 0) and replaces it where it is 255.
void blendPremultipliedRow(const uint32_t* s, uint32_t* d, int n) {
    const auto one = [&](int i) {
        const uint32_t a = s[i] >> 24;
        if (a != 0) d[i] = a == 255 ? s[i] : blendOver(s[i], d[i]);
    };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    blendFours(d, n, [&](int i, __m128i under) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i aLow, aHigh;
        alphaLanes(from, aLow, aHigh);
        const __m128i low = _mm_add_epi16(
            _mm_unpacklo_epi8(from, zero),
            divide255(_mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(full, aLow))));
        const __m128i high = _mm_add_epi16(
            _mm_unpackhi_epi8(from, zero),
            divide255(_mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), _mm_sub_epi16(full, aHigh))));
        return _mm_packus_epi16(low, high);
    }, one);
#else
    for (int i = 0; i < n; ++i) one(i);
#endif
}

#if defined(__SSE2__) && defined(__GNUC__)
#define RPG_AVX2_ROWS 1
// Where the processor has AVX2 the longer rows are blended eight pixels at a time, with the
// same arithmetic in each 16-bit lane as the fours above: AVX2's unpacks and packs work within
// each half of the register, so the pixels keep their order. The build assumes SSE2 only.
bool hasAvx2() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}

// As blendFours, eight at a time, for rows of at least eight: `eight(i, under)` blends pixels
// i .. i + 7 over `under`.
template <typename Eight>
__attribute__((target("avx2"), always_inline)) inline void blendEights(uint32_t* d, int n, const Eight& eight) {
    const auto at = [d](int i) { return reinterpret_cast<__m256i*>(d + i); };
    const __m256i last = eight(n - 8, _mm256_loadu_si256(at(n - 8)));
    for (int i = 0; i + 8 < n; i += 8) _mm256_storeu_si256(at(i), eight(i, _mm256_loadu_si256(at(i))));
    _mm256_storeu_si256(at(n - 8), last);
}

// blendConstantRow's fours, eight at a time.
struct ConstantEight {
    __m256i from, keep;
    __attribute__((target("avx2"), always_inline)) __m256i operator()(int, __m256i under) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i low = _mm256_add_epi16(from, _mm256_mulhi_epu16(_mm256_unpacklo_epi8(under, zero), keep));
        const __m256i high = _mm256_add_epi16(from, _mm256_mulhi_epu16(_mm256_unpackhi_epi8(under, zero), keep));
        return _mm256_packus_epi16(low, high);
    }
};

__attribute__((target("avx2"))) void blendConstantRowAvx2(uint32_t s, uint32_t* d, int n) {
    const ConstantEight eight{_mm256_unpacklo_epi8(_mm256_set1_epi32(int(s)), _mm256_setzero_si256()),
                              _mm256_set1_epi16(short(uint16_t((255 - (s >> 24)) * 257 + 1)))};
    blendEights(d, n, eight);
}

// blendPlainRow's fours, eight at a time.
struct PlainEight {
    const uint32_t* t;
    __attribute__((target("avx2"), always_inline)) __m256i operator()(int i, __m256i under) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i terms = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
        __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(254), _mm256_srli_epi32(terms, 24));
        keep = _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16));
        const __m256i low =
            _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), _mm256_unpacklo_epi32(keep, keep)), 8);
        const __m256i high =
            _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), _mm256_unpackhi_epi32(keep, keep)), 8);
        return _mm256_add_epi8(_mm256_packus_epi16(low, high), terms);
    }
};

__attribute__((target("avx2"))) void blendPlainRowAvx2(const uint32_t* t, uint32_t* d, int n) {
    blendEights(d, n, PlainEight{t});
}

// As copyPixels, eight at a time from eight pixels on: half the stores.
__attribute__((target("avx2"), always_inline)) inline void copyPixelsAvx2(const uint32_t* s, uint32_t* d, int n) {
    if (n > 32) {
        std::memcpy(d, s, size_t(n) * 4);
        return;
    }
    if (n >= 8) {
        const int last = n - 8;
        const auto eight = [&](int at) __attribute__((target("avx2"), always_inline)) {
            const int p = std::min(at, last);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + p), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + p)));
        };
        eight(0);
        eight(8);
        if (n > 16) {
            eight(16);
            eight(24);
        }
        return;
    }
    if (n >= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 4), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 4)));
        return;
    }
    if (n > 0) copyOneToThree(s, d, n);
}
#endif

// One premultiplied colour over a row of pixels. Its alpha is not 0: such a colour leaves them.
void blendConstantRow(uint32_t s, uint32_t* d, int n) {
#if defined(RPG_AVX2_ROWS)
    if (n >= 8 && hasAvx2()) {
        blendConstantRowAvx2(s, d, n);
        return;
    }
#endif
    const auto one = [&](int i) { d[i] = blendOver(s, d[i]); };
#if defined(__SSE2__)
    // For a fixed k below 255 and every byte x, x * k / 255 (truncated) is the high half of
    // x * (k * 257 + 1): one multiply a channel.
    const __m128i zero = _mm_setzero_si128();
    const __m128i from = _mm_unpacklo_epi8(_mm_set1_epi32(int(s)), zero);
    const __m128i keep = _mm_set1_epi16(short(uint16_t((255 - (s >> 24)) * 257 + 1)));
    blendFours(d, n, [&](int, __m128i under) {
        const __m128i low = _mm_add_epi16(from, _mm_mulhi_epu16(_mm_unpacklo_epi8(under, zero), keep));
        const __m128i high = _mm_add_epi16(from, _mm_mulhi_epu16(_mm_unpackhi_epi8(under, zero), keep));
        return _mm_packus_epi16(low, high);
    }, one);
#else
    for (int i = 0; i < n; ++i) one(i);
#endif
}

// The texel's half of blendPlain, which does not depend on the pixel: its channels times its
// alpha / 256, and 255 times its alpha / 256 in the alpha byte. For an alpha a strictly
// between 0 and 255 that byte is a - 1, so the texel's alpha stays known from it.
inline uint32_t plainTerm(uint32_t s) {
    constexpr uint64_t LOW = 0x00FF00FF00FF00FFull;
    return packLanes(((spreadLanes(s | 0xFF000000u) * (s >> 24)) >> 8) & LOW);
}
// blendPlain of a texel given as its plainTerm `t`: the pixel's channels times (255 - alpha)
// / 256 added. The two halves sum to at most 255 * 255 / 256 a channel, so no byte carries.
inline uint32_t blendPlainTerm(uint32_t t, uint32_t d) {
    constexpr uint64_t LOW = 0x00FF00FF00FF00FFull;
    return t + packLanes(((spreadLanes(d) * (254 - (t >> 24))) >> 8) & LOW);
}

// Texels given as their plainTerm, every one of an alpha strictly between 0 and 255, over
// pixels (blendPlain).
void blendPlainRow(const uint32_t* t, uint32_t* d, int n) {
#if defined(RPG_AVX2_ROWS)
    if (n >= 8 && hasAvx2()) {
        blendPlainRowAvx2(t, d, n);
        return;
    }
#endif
    const auto one = [&](int i) { d[i] = blendPlainTerm(t[i], d[i]); };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), keepBase = _mm_set1_epi32(254);
    blendFours(d, n, [&](int i, __m128i under) {
        const __m128i terms = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        // 255 - alpha in the four 16-bit lanes of each pixel.
        __m128i keep = _mm_sub_epi32(keepBase, _mm_srli_epi32(terms, 24));
        keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
        const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi32(keep, keep)), 8);
        const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi32(keep, keep)), 8);
        return _mm_add_epi8(_mm_packus_epi16(low, high), terms);
    }, one);
#else
    for (int i = 0; i < n; ++i) one(i);
#endif
}

#if defined(RPG_AVX2_ROWS)
// drawPlain's loop over a window's places (`Place` is Texture::Plain::Place), eight pixels at
// a time where it can.
template <typename Place>
__attribute__((target("avx2"))) void drawPlacesAvx2(const Place* p, const Place* end, const uint32_t* texels,
                                                    uint32_t* pixels, int32_t firstPixel) {
    for (; p != end; ++p) {
        const int length = int(p->lengthKind >> 1);
        uint32_t* const to = pixels + (p->pixel - firstPixel);
        if ((p->lengthKind & 1) == 0) {
            copyPixelsAvx2(texels + p->texel, to, length);
        } else if (length >= 8) {
            blendEights(to, length, PlainEight{texels + p->texel});
        } else {
            blendPlainRow(texels + p->texel, to, length);
        }
    }
}
#endif

// SDL picks its blitter for untinted copies by what the processor offers, and not every one
// rounds as blendPlain: it is used only where it gives SDL's result, tried once on a sample
// of every alpha against many colours.
bool plainBlendIsSdls() {
    static const bool same = [] {
        constexpr int W = 256, H = 16;
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        bool ok = from != nullptr && to != nullptr && !SDL_MUSTLOCK(from) && !SDL_MUSTLOCK(to) &&
                  from->pitch == W * 4 && to->pitch == W * 4;
        std::vector<uint32_t> under(size_t(W) * H);
        if (ok) {
            auto* s = static_cast<uint32_t*>(from->pixels);
            auto* d = static_cast<uint32_t*>(to->pixels);
            uint32_t seed = 0x2468ACE1u;
            for (size_t i = 0; i < under.size(); ++i) {
                seed = seed * 1664525u + 1013904223u;
                s[i] = uint32_t(i % W) << 24 | (seed >> 8 & 0xFFFFFFu);
                seed = seed * 1664525u + 1013904223u;
                d[i] = under[i] = seed;
            }
            ok = SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND) == 0 && SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
            for (size_t i = 0; ok && i < under.size(); ++i) {
                const uint32_t a = s[i] >> 24;
                const uint32_t want = a == 0 ? under[i] : a == 255 ? s[i] : blendPlain(s[i], under[i]);
                ok = d[i] == want;
            }
        }
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        return ok;
    }();
    return same;
}
// The entries one kind of cache keeps on each texture (its tinted copies, its plates): those
// unused longest go until a quarter of the cache's bound is free again. `sizeOf` is asked of
// each entry as it goes.
template <typename Textures, typename Texture, typename Entry, typename Total, typename SizeOf>
void trimOldest(Textures& textures, std::vector<Entry> Texture::*entries, Total& total, Total bound, SizeOf sizeOf) {
    std::vector<std::pair<uint64_t, Texture*>> byAge;
    for (auto& [id, texture] : textures) {
        for (const Entry& e : texture.*entries) byAge.emplace_back(e.lastUsedFrame, &texture);
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, texture] : byAge) {
        if (total <= bound / 4 * 3) break;
        auto& list = texture->*entries;
        auto oldest = std::min_element(list.begin(), list.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsedFrame < b.lastUsedFrame; });
        if (oldest == list.end()) continue;
        total -= Total(sizeOf(*oldest));
        list.erase(oldest);
    }
}

}  // namespace

const SdlRenderer::Tinted* SdlRenderer::tintedFor(Texture& texture, int zoom, bool mirrored, uint32_t tint) {
    for (Tinted& t : texture.tinted) {
        if (t.zoom == zoom && t.mirrored == mirrored && t.tint == tint) {
            t.lastUsedFrame = frame_;
            return &t;
        }
    }
    const int64_t size = int64_t(texture.pixels.width) * texture.pixels.height * zoom * zoom;
    if (size > MAX_TINTED_PIXELS / 4) return nullptr;  // too large to keep; SDL tints it each draw
    if (tintedPixels_ + size > MAX_TINTED_PIXELS) trimTinted();
    Tinted t;
    t.zoom = zoom;
    t.mirrored = mirrored;
    t.tint = tint;
    t.width = texture.pixels.width * zoom;
    t.argb = variantPixels(texture.pixels, zoom, mirrored);
    for (uint32_t& p : t.argb) p = tintTexel(p, tint);
    t.lastUsedFrame = frame_;
    tintedPixels_ += size;
    texture.tinted.push_back(std::move(t));
    return &texture.tinted.back();
}

void SdlRenderer::trimTinted() {
    trimOldest(textures_, &Texture::tinted, tintedPixels_, MAX_TINTED_PIXELS,
               [](const Tinted& t) { return int64_t(t.argb.size()); });
}

bool SdlRenderer::drawTinted(Texture& texture, const RectI& src, int zoom, bool mirrored, const RectF& dst,
                             uint32_t tint) {
    const RectI at{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    const PixelBuffer& texels = texture.pixels;
    if (texels.width == 1 && texels.height == 1 && zoom == 1 && src.w == 1 && src.h == 1) {
        // One texel stretched: a blend of one colour. Only where the rectangle lies wholly in
        // the clip, as the stretch's own clipping is not mirrored here.
        const RectI clip = surfaceClip();
        if (at.w <= 0 || at.h <= 0 || at.x < clip.x || at.y < clip.y || at.x + at.w > clip.x + clip.w ||
            at.y + at.h > clip.y + clip.h) {
            return false;
        }
        const uint32_t s = tintTexel(texels.pixels[0], tint);
        if ((s >> 24) == 0) return true;
        SDL_RenderFlush(renderer_);
        for (int y = at.y; y < at.y + at.h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch));
            if ((s >> 24) == 255) {
                std::fill(row + at.x, row + at.x + at.w, s);
            } else {
                blendConstantRow(s, row + at.x, at.w);
            }
        }
        return true;
    }
    if (at.w != src.w || at.h != src.h) return false;
    const Tinted* tinted = tintedFor(texture, zoom, mirrored, tint);
    if (tinted == nullptr) return false;
    blendRows(tinted->argb.data(), tinted->width, src, at.x, at.y);
    return true;
}

void SdlRenderer::blendRows(const uint32_t* argb, int pitch, RectI source, int x, int y) {
    // Clipped as SDL clips a copy: the destination cut to the clip, the source by as much.
    const RectI clip = surfaceClip();
    RectI to = intersect({x, y, source.w, source.h}, clip);
    if (to.w <= 0 || to.h <= 0) return;
    const int sx = source.x + (to.x - x), sy = source.y + (to.y - y);
    SDL_RenderFlush(renderer_);
    for (int row = 0; row < to.h; ++row) {
        const uint32_t* from = argb + size_t(sy + row) * size_t(pitch) + size_t(sx);
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                                    size_t(to.y + row) * size_t(surface_->pitch)) +
                        to.x;
        blendPremultipliedRow(from, out, to.w);
    }
}

SdlRenderer::Texture::Plain& SdlRenderer::plainFor(Texture& texture, int zoom, bool mirrored) {
    Texture::Plain& copy = texture.plain[zoom > 1 ? 1 : 0][mirrored ? 1 : 0];
    if (copy.zoom == zoom) return copy;
    copy = Texture::Plain{};
    copy.argb = variantPixels(texture.pixels, zoom, mirrored);
    for (uint32_t& p : copy.argb) p = (p >> 8) | (p << 24);
    copy.zoom = zoom;
    const int w = texture.pixels.width * zoom, h = texture.pixels.height * zoom;
    const auto kind = [](uint32_t p) { return (p >> 24) == 0 ? 0u : (p >> 24) == 255 ? 1u : 2u; };
    copy.rowStarts.reserve(size_t(h) + 1);
    for (int y = 0; y < h; ++y) {
        copy.rowStarts.push_back(uint32_t(copy.runs.size()));
        uint32_t* const row = copy.argb.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w;) {
            const uint32_t k = kind(row[x]);
            int end = x + 1;
            while (end < w && kind(row[end]) == k) ++end;
            // Texels that leave the pixel as it is are no run at all; those that blend are
            // kept as their half of the blend.
            if (k != 0) copy.runs.push_back({uint32_t(x), uint32_t(end - x) << 1 | (k - 1)});
            if (k == 2) std::transform(row + x, row + end, row + x, plainTerm);
            x = end;
        }
    }
    copy.rowStarts.push_back(uint32_t(copy.runs.size()));
    return copy;
}

const SdlRenderer::Texture::Plain::Window* SdlRenderer::windowOf(Texture::Plain& copy, int pitch, int x, int width,
                                                                  int stride) {
    for (const Texture::Plain::Window& w : copy.windows) {
        if (w.x == x && w.width == width && w.stride == stride) return &w;
    }
    // The output's rows changed length (a resized window): the places made for the old one go.
    if (!copy.windows.empty() && copy.windows.front().stride != stride) copy.windows.clear();
    if (copy.windows.size() >= MAX_PLAIN_WINDOWS) return nullptr;
    Texture::Plain::Window w{x, width, stride, {}, {}};
    const int end = x + width;
    for (size_t y = 0; y + 1 < copy.rowStarts.size(); ++y) {
        w.starts.push_back(uint32_t(w.places.size()));
        for (uint32_t k = copy.rowStarts[y]; k < copy.rowStarts[y + 1]; ++k) {
            const Texture::Plain::Run& r = copy.runs[k];
            const int a = std::max(int(r.x), x), b = std::min(int(r.x + (r.lengthKind >> 1)), end);
            if (a >= b) continue;
            w.places.push_back({uint32_t(y) * uint32_t(pitch) + uint32_t(a), int32_t(y) * stride + (a - x),
                                uint32_t(b - a) << 1 | (r.lengthKind & 1)});
        }
    }
    w.starts.push_back(uint32_t(w.places.size()));
    copy.windows.push_back(std::move(w));
    return &copy.windows.back();
}

bool SdlRenderer::drawPlain(Texture& texture, const RectI& src, int zoom, bool mirrored, const RectF& dst) {
    // Placed and clipped as SDL places and clips a copy (see drawTinted and blendRows).
    const RectI at{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (at.w != src.w || at.h != src.h || src.w <= 0 || src.h <= 0) return false;
    const RectI to = intersect(at, surfaceClip());
    if (to.w <= 0 || to.h <= 0) return true;
    Texture::Plain& copy = plainFor(texture, zoom, mirrored);
    const int pitch = texture.pixels.width * zoom;
    const int sx = src.x + (to.x - at.x), sy = src.y + (to.y - at.y), sxEnd = sx + to.w;
    SDL_RenderFlush(renderer_);
    // Indexed by the texture's column: texture column sx lands on surface column to.x.
    const uint32_t* from = copy.argb.data() + size_t(sy) * size_t(pitch);
    auto* out = reinterpret_cast<uint8_t*>(surface_->pixels) + size_t(to.y) * size_t(surface_->pitch) + size_t(to.x) * 4;
    const size_t outPitch = size_t(surface_->pitch);
    const Texture::Plain::Run* const allRuns = copy.runs.data();
    const uint32_t* starts = copy.rowStarts.data() + sy;
    // Not cut at the sides by the clip: the window of the columns drawn places their runs.
    const int stride = int(outPitch / 4);  // the surface's pixels are four bytes
    const Texture::Plain::Window* const window =
        to.x == at.x && to.w == at.w ? windowOf(copy, pitch, sx, to.w, stride) : nullptr;
    if (window != nullptr) {
        const uint32_t* const texels = copy.argb.data();
        uint32_t* const pixels = reinterpret_cast<uint32_t*>(out);
        const int32_t firstPixel = int32_t(sy) * stride;
        const Texture::Plain::Place* const begin = window->places.data() + window->starts[size_t(sy)];
        const Texture::Plain::Place* const end = window->places.data() + window->starts[size_t(sy + to.h)];
#if defined(RPG_AVX2_ROWS)
        if (hasAvx2()) {
            drawPlacesAvx2(begin, end, texels, pixels, firstPixel);
            return true;
        }
#endif
        for (const Texture::Plain::Place* p = begin; p != end; ++p) {
            const int length = int(p->lengthKind >> 1);
            if ((p->lengthKind & 1) == 0) {
                copyPixels(texels + p->texel, pixels + (p->pixel - firstPixel), length);
            } else {
                blendPlainRow(texels + p->texel, pixels + (p->pixel - firstPixel), length);
            }
        }
        return true;
    }
    for (int row = 0; row < to.h; ++row, from += pitch, out += outPitch, ++starts) {
        uint32_t* const to32 = reinterpret_cast<uint32_t*>(out) - sx;
        const Texture::Plain::Run* const runs = allRuns + starts[0];
        const Texture::Plain::Run* const runsEnd = allRuns + starts[1];
        // The row's runs, cut to the columns drawn.
        for (const Texture::Plain::Run* r = runs; r != runsEnd; ++r) {
            const int x = int(r->x);
            if (x >= sxEnd) break;
            const int a = std::max(x, sx), b = std::min(x + int(r->lengthKind >> 1), sxEnd);
            if (a >= b) continue;
            if ((r->lengthKind & 1) == 0) {
                copyPixels(from + a, to32 + a, b - a);
            } else {
                blendPlainRow(from + a, to32 + a, b - a);
            }
        }
    }
    return true;
}

bool SdlRenderer::fillOnSurface(float x, float y, float w, float h, uint32_t rgba) {
    // On whole pixels only, at least one wide and high: elsewhere SDL's own rounding counts.
    if (!drawsOnSurface() || x != std::floor(x) || y != std::floor(y) || w != std::floor(w) || h != std::floor(h) ||
        w < 1 || h < 1 || std::abs(x) > 1e6f || std::abs(y) > 1e6f || w > 1e6f || h > 1e6f) {
        return false;
    }
    const RectI to = intersect({int(x), int(y), int(w), int(h)}, surfaceClip());
    if (to.w <= 0 || to.h <= 0) return true;
    const uint32_t argb = 0xFF000000u | rgba >> 8;
    SDL_RenderFlush(renderer_);
    for (int row = 0; row < to.h; ++row) {
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                                    size_t(to.y + row) * size_t(surface_->pitch)) +
                        to.x;
        std::fill(out, out + to.w, argb);
    }
    return true;
}

void SdlRenderer::fillRect(const RectF& rect, Rgba colour) {
    if (layer_.recording &&
        holdForLayer({.kind = LayerOp::Fill, .rect = rect, .colour = colour, .transform = transform_})) {
        return;
    }
    if (rect.w <= 0 || rect.h <= 0) return;
    if (channel(colour.a) == 255) skipClearUnder(rect);
    flushRun();
    if (channel(colour.a) != 255 || !transform_.isIdentity()) {
        // Translucent or turned: the white texture stretched, tinted and blended.
        drawTexture(white_, {0, 0, 1, 1}, rect, FLIP_NONE, 0, {0, 0}, colour);
        return;
    }
    if (clippedAway()) return;
    fillOpaque(rect, packRgba(colour));
}

void SdlRenderer::fillOpaque(const RectF& rect, uint32_t rgba) {
    // A plain fill with blending off, which the software renderer does as a row fill. A
    // rectangle of negative extent covers the same pixels as its mirror.
    const PointF o = origin();
    const RectF u = upright({rect.x + o.x, rect.y + o.y, rect.w, rect.h});
    SDL_FRect r{u.x, u.y, u.w, u.h};
    if (touched_.valid) touchReach(reach(u, 0, {}));
    if (fillOnSurface(r.x, r.y, r.w, r.h, rgba)) return;
    syncClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), 255);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // what the shape fills blend with
}

void SdlRenderer::fillRoundRect(const RectF& rect, float radius, Rgba colour) {
    if (layer_.recording && holdForLayer({.kind = LayerOp::RoundFill, .rect = rect, .radius = radius,
                                          .colour = colour, .transform = transform_})) {
        return;
    }
    flushRun();
    if (clippedAway() || rect.w <= 0 || rect.h <= 0) return;
    float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    if (r <= 0) {
        fillRect(rect, colour);
        return;
    }
    PointF o = origin();
    float x0 = rect.x + o.x, y0 = rect.y + o.y;
    // Outline: the four corner arcs, each from a centre inset by the radius.
    const int steps = 8;
    std::vector<SDL_FPoint> outline;
    const PointF centres[4] = {{x0 + rect.w - r, y0 + r}, {x0 + rect.w - r, y0 + rect.h - r}, {x0 + r, y0 + rect.h - r},
                               {x0 + r, y0 + r}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * corner;
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.0f * i / steps) * 3.14159265f / 180.0f;
            PointF p{centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)};
            if (!transform_.isIdentity()) p = transform_.apply(p);
            outline.push_back({p.x, p.y});
        }
    }
    SDL_Color c{channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
    PointF mid = transform_.apply({x0 + rect.w / 2, y0 + rect.h / 2});
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{mid.x, mid.y}, c, {0, 0}});
    for (const auto& p : outline) vertices.push_back({p, c, {0, 0}});
    std::vector<int> indices;
    int n = int(outline.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    // SDL's geometry is rounded its own way: a turned one anywhere, else its rectangle and more.
    touchReach(transform_.isIdentity() ? reach({x0 - 1, y0 - 1, rect.w + 2, rect.h + 2}, 0, {}) : std::nullopt);
    syncClip();
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

FontId SdlRenderer::openFont(const std::string& resourceName) {
    auto known = fontsByName_.find(resourceName);
    if (known != fontsByName_.end()) return known->second;
    FontId id = 0;
    // A missing or broken font is remembered as 0 so it is not read again every draw.
    if (auto descriptor = Files::resource(resourceName)) {
        nlohmann::json json = nlohmann::json::parse(descriptor->begin(), descriptor->end(), nullptr, false);
        if (json.is_object() && json["file"].is_string() && json["size"].is_number_integer()) {
            if (auto ttf = Files::resource(json["file"].get<std::string>())) {
                if (auto face = FontFace::open(std::move(*ttf), json["size"].get<int>())) {
                    id = nextFont_++;
                    fonts_[id] = std::move(face);
                }
            }
        }
    }
    fontsByName_[resourceName] = id;
    return id;
}

std::optional<PointF> SdlRenderer::measureText(const std::string& text, const TextStyle& style) {
    auto it = fonts_.find(style.font);
    if (it == fonts_.end()) return std::nullopt;
    return it->second->measure(text);
}

// Labels unused for a while go; the run being gathered may name one, so it is drawn first.
void SdlRenderer::dropIdleLabels() {
    flushRun();
    lastLabel_ = nullptr;
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastUsedFrame > LABEL_IDLE_FRAMES) {
            destroyTexture(it->second.texture);
            labelPixels_ -= int64_t(it->second.width) * it->second.height;
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::trimLabels(int64_t pixels) {
    auto full = [&] { return labels_.size() >= MAX_CACHED_LABELS || labelPixels_ + pixels > MAX_CACHED_LABEL_PIXELS; };
    if (!full()) return true;
    dropIdleLabels();
    if (!full()) return true;
    // Then those not drawn in this frame or the last, oldest first. The labels of the last
    // two frames stay: a screen drawing more text than the cache holds would otherwise push
    // out each label before its next use, and render all of its text every frame.
    std::vector<std::pair<uint64_t, std::string>> byAge;
    for (const auto& [key, entry] : labels_) {
        if (entry.lastUsedFrame + 1 < frame_) byAge.emplace_back(entry.lastUsedFrame, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (!full()) break;
        auto it = labels_.find(key);
        destroyTexture(it->second.texture);
        labelPixels_ -= int64_t(it->second.width) * it->second.height;
        labels_.erase(it);
    }
    return !full();
}

const SdlRenderer::Label* SdlRenderer::label(FontId font, const std::string& text) {
    // The copies of an outlined text ask for one label nine times in a row.
    if (lastLabel_ != nullptr && lastLabelFont_ == font && lastLabelText_ == text) {
        lastLabel_->lastUsedFrame = frame_;
        return lastLabel_;
    }
    // The key is built in a string kept for it, which has room from earlier lookups.
    std::string& key = labelKey_;
    key.clear();
    key += std::to_string(font);
    key += '\0';
    key += text;
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        auto face = fonts_.find(font);
        if (face == fonts_.end()) return nullptr;
        Label entry;
        PixelBuffer pixels = face->second->render(text);
        if (!trimLabels(int64_t(pixels.width) * pixels.height)) {
            // No room without pushing out a label in use: this one is drawn and let go (it
            // stays while its copies are asked for in a row, as an outline's are).
            flushRun();
            if (transient_.texture != 0) destroyTexture(transient_.texture);
            transient_ = Label{};
            if (!pixels.empty()) {
                transient_.texture = createTexture(pixels);
                transient_.width = pixels.width;
                transient_.height = pixels.height;
            }
            transient_.lastUsedFrame = frame_;
            lastLabel_ = &transient_;
            lastLabelFont_ = font;
            lastLabelText_ = text;
            return &transient_;
        }
        if (!pixels.empty()) {
            entry.texture = createTexture(pixels);
            entry.width = pixels.width;
            entry.height = pixels.height;
            labelPixels_ += int64_t(pixels.width) * pixels.height;
        }
        it = labels_.emplace(key, entry).first;
    }
    it->second.lastUsedFrame = frame_;
    lastLabel_ = &it->second;
    lastLabelFont_ = font;
    lastLabelText_ = text;
    return &it->second;
}

void SdlRenderer::drawText(const std::string& text, const RectF& rect, const TextStyle& style) {
    spillLayer();
    if (clippedAway()) return;
    const Label* entry = label(style.font, text);
    if (entry == nullptr || entry->texture == 0) return;
    float x = rect.x;
    if (style.align == TextAlign::Centre) x = rect.x + std::floor((rect.w - float(entry->width)) / 2);
    if (style.align == TextAlign::Right) x = rect.x + rect.w - float(entry->width);
    const float w = float(entry->width), h = float(entry->height);
    // A tinted label on whole pixels of the surface joins the run of its copies.
    const PointF o = origin();
    const float ax = x + o.x, ay = rect.y + o.y;
    const uint32_t tint = packRgba(style.colour);
    if (tint != 0xFFFFFFFFu && transform_.isIdentity() && ax == std::floor(ax) && ay == std::floor(ay) &&
        std::abs(ax) < 1e6f && std::abs(ay) < 1e6f && drawsOnSurface() &&
        int64_t(entry->width) * entry->height <= MAX_TINTED_PIXELS / 4 && entry->width < 30000 &&
        entry->height < 30000) {
        joinRun(entry->texture, int(ax), int(ay), tint);
        return;
    }
    drawTexture(entry->texture, {0, 0, entry->width, entry->height}, {x, rect.y, w, h}, FLIP_NONE, 0, {w / 2, h / 2},
                style.colour);
}

bool SdlRenderer::joinRun(TextureId texture, int x, int y, uint32_t tint) {
    const RectI clip = surfaceClip();
    if (!run_.layers.empty() &&
        (run_.texture != texture || !(run_.clip == clip) || run_.layers.size() >= MAX_RUN_LABELS)) {
        flushRun();
    }
    if (run_.layers.empty()) {
        run_.texture = texture;
        run_.x = x;
        run_.y = y;
        run_.clip = clip;
    }
    run_.layers.push_back({x - run_.x, y - run_.y, tint});
    return true;
}

void SdlRenderer::flushRun() {
    settleClear();
    if (run_.layers.empty()) return;
    // The run drawn from here is taken out first; the next one reuses the list of the one
    // before, which keeps the runs of a frame of names from allocating one each.
    std::swap(run_, flushed_);
    run_.layers.clear();
    const Run& run = flushed_;
    auto it = textures_.find(run.texture);
    if (it == textures_.end()) return;
    // A run wholly outside its clip draws nothing (a list's rows below the screen).
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const Layer& l : run.layers) {
        left = std::min(left, run.x + l.dx);
        top = std::min(top, run.y + l.dy);
        right = std::max(right, run.x + l.dx + it->second.pixels.width);
        bottom = std::max(bottom, run.y + l.dy + it->second.pixels.height);
    }
    if (right <= run.clip.x || bottom <= run.clip.y || left >= run.clip.x + run.clip.w ||
        top >= run.clip.y + run.clip.h) {
        return;
    }
    Plate* plate = plateFor(it->second, run.layers);
    if (plate == nullptr) return;
    SDL_RenderFlush(renderer_);
    const RectI& clip = run.clip;
    const int x0 = run.x + plate->left, y0 = run.y + plate->top;
    uint8_t* const pixels = static_cast<uint8_t*>(surface_->pixels);
    const auto row = [&](int y) { return reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(surface_->pitch)); };
    const RectI box = intersect({x0, y0, plate->right - plate->left, plate->bottom - plate->top}, clip);
    if (box.w <= 0 || box.h <= 0) return;
    touch(box);
    const bool whole = x0 >= clip.x && y0 >= clip.y && run.x + plate->right <= clip.x + clip.w &&
                       run.y + plate->bottom <= clip.y + clip.h;
    const int stride = surface_->pitch / 4;
    if (whole && stride <= 0xFFFF && surface_->pitch % 4 == 0) {
        drawWholePlate(*plate, row(y0) + x0, stride);
        return;
    }
    const uint32_t* v = plate->values.data();
    for (const Plate::Span& span : plate->spans) {
        const int py = y0 + span.y;
        int from = x0 + span.x, to = from + span.length;
        const uint32_t* colours = v;
        v += span.length;
        if (!whole) {
            if (py < clip.y || py >= clip.y + clip.h) continue;
            const int cut = std::max(0, clip.x - from);
            colours += cut;
            from += cut;
            to = std::min(to, clip.x + clip.w);
            if (to <= from) continue;
        }
        copyPixels(colours, row(py) + from, to - from);
    }
    const size_t blended = plate->blendAt.size();
    Plate::Memo& memo = memoFor(*plate);
    const bool memoised = memo.met.size() == blended;
    const uint64_t* b = plate->blendValues.data();
    for (size_t i = 0; i < blended; ++i) {
        const int px = x0 + (plate->blendAt[i] & 0xFFFF), py = y0 + (plate->blendAt[i] >> 16);
        const uint8_t n = plate->blendCounts[i];
        if (!whole && (px < clip.x || py < clip.y || px >= clip.x + clip.w || py >= clip.y + clip.h)) {
            b += n;
            continue;
        }
        uint32_t* p = row(py) + px;
        if (memoised && uint32_t(memo.met[i]) == *p) {
            *p = uint32_t(memo.met[i] >> 32);
            b += n;
            continue;
        }
        const uint32_t under = *p;
        uint64_t lanes = spreadLanes(under);
        for (uint8_t k = 0; k < n; ++k) lanes = blendLanes(*b++, lanes);
        *p = packLanes(lanes);
        if (memoised) memo.met[i] = uint64_t(*p) << 32 | under;
    }
}

SdlRenderer::Plate::Memo& SdlRenderer::memoFor(Plate& plate) {
    // A blended pixel's result follows from the pixel it meets alone: met again, it is taken
    // from the memo, wherever the plate lies now.
    Plate::Memo& memo = plate.memo;
    const size_t blended = plate.blendAt.size();
    if (memo.met.size() != blended && memoBytes_ + blended * 8 <= MAX_PLATE_MEMO_BYTES) {
        memoBytes_ -= memo.bytes();
        // Started as what each blend leaves over a transparent black pixel.
        memo.met.resize(blended);
        const uint64_t* start = plate.blendValues.data();
        for (size_t i = 0; i < blended; ++i) {
            uint64_t lanes = 0;
            for (uint8_t k = 0; k < plate.blendCounts[i]; ++k) lanes = blendLanes(*start++, lanes);
            memo.met[i] = uint64_t(packLanes(lanes)) << 32;
        }
        memoBytes_ += memo.bytes();
    }
    return memo;
}

void SdlRenderer::drawWholePlate(Plate& plate, uint32_t* origin, int stride) {
    if (plate.offsetsPitch != stride) {
        plateBytes_ -= plate.offsetBytes();
        plate.spanPlaces.resize(plate.spans.size());
        for (size_t k = 0; k < plate.spans.size(); ++k) {
            const Plate::Span& span = plate.spans[k];
            plate.spanPlaces[k] = {int32_t(span.y) * stride + int32_t(span.x), int32_t(span.length)};
        }
        plate.blendOffsets.resize(plate.blendAt.size());
        for (size_t i = 0; i < plate.blendAt.size(); ++i) {
            plate.blendOffsets[i] = (plate.blendAt[i] >> 16) * stride + (plate.blendAt[i] & 0xFFFF);
        }
        plate.offsetsPitch = stride;
        plateBytes_ += plate.offsetBytes();
    }
    const uint32_t* v = plate.values.data();
    for (const Plate::SpanPlace& place : plate.spanPlaces) {
        copyPixels(v, origin + place.offset, place.length);
        v += place.length;
    }
    const Plate::Memo& memo = memoFor(plate);
    const size_t blended = plate.blendAt.size();
    const int32_t* const offsets = plate.blendOffsets.data();
    // The pixels its memo holds first; those it does not are worked out after, each a pixel of
    // its own, so the order does not count.
    std::vector<uint32_t>& missed = missedScratch_;
    missed.clear();
    if (memo.met.size() == blended) {
        const uint64_t* const met = memo.met.data();
        for (size_t i = 0; i < blended; ++i) {
            uint32_t* const p = origin + offsets[i];
            const uint64_t m = met[i];
            if (uint32_t(m) == *p) {
                *p = uint32_t(m >> 32);
            } else {
                missed.push_back(uint32_t(i));
            }
        }
        if (missed.empty()) return;
    }
    const bool all = memo.met.size() != blended;
    uint64_t* const met = all ? nullptr : plate.memo.met.data();
    const uint64_t* b = plate.blendValues.data();
    size_t next = 0;
    for (size_t i = 0; i < blended; ++i) {
        const uint8_t n = plate.blendCounts[i];
        if (!all) {
            if (next == missed.size()) break;
            if (missed[next] != i) {
                b += n;
                continue;
            }
            ++next;
        }
        uint32_t* const p = origin + offsets[i];
        const uint32_t under = *p;
        uint64_t lanes = spreadLanes(under);
        for (uint8_t k = 0; k < n; ++k) lanes = blendLanes(*b++, lanes);
        *p = packLanes(lanes);
        if (met != nullptr) met[i] = uint64_t(*p) << 32 | under;
    }
}

SdlRenderer::Plate* SdlRenderer::plateFor(Texture& texture, const std::vector<Layer>& layers) {
    for (Plate& p : texture.plates) {
        if (p.layers == layers) {
            p.lastUsedFrame = frame_;
            return &p;
        }
    }
    const PixelBuffer& label = texture.pixels;
    Plate plate;
    plate.layers = layers;
    plate.left = plate.top = INT32_MAX;
    plate.right = plate.bottom = INT32_MIN;
    for (const Layer& l : layers) {
        plate.left = std::min(plate.left, l.dx);
        plate.top = std::min(plate.top, l.dy);
        plate.right = std::max(plate.right, l.dx + label.width);
        plate.bottom = std::max(plate.bottom, l.dy + label.height);
    }
    const int w = plate.right - plate.left, h = plate.bottom - plate.top;
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0x7FFF) return nullptr;
    // The label tinted once per colour of the run (an outlined text has two).
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tinted;
    std::vector<const uint32_t*> layerTexels;
    for (const Layer& l : layers) {
        auto known = std::find_if(tinted.begin(), tinted.end(), [&](const auto& t) { return t.first == l.tint; });
        if (known == tinted.end()) {
            std::vector<uint32_t> texels(label.pixels.size());
            std::transform(label.pixels.begin(), label.pixels.end(), texels.begin(),
                           [&](uint32_t p) { return tintTexel(p, l.tint); });
            tinted.emplace_back(l.tint, std::move(texels));
            known = tinted.end() - 1;
        }
        layerTexels.push_back(known->second.data());
    }
    std::vector<uint32_t> blends;
    for (int by = 0; by < h; ++by) {
        for (int bx = 0; bx < w; ++bx) {
            bool covered = false;  // some copy is opaque here: the pixel's colour is known
            uint32_t colour = 0;
            blends.clear();
            for (size_t k = 0; k < layers.size(); ++k) {
                const Layer& l = layers[k];
                const int tx = plate.left + bx - l.dx, ty = plate.top + by - l.dy;
                if (tx < 0 || ty < 0 || tx >= label.width || ty >= label.height) continue;
                const uint32_t s = layerTexels[k][size_t(ty) * size_t(label.width) + size_t(tx)];
                const uint32_t a = s >> 24;
                if (a == 0) continue;
                if (a == 255) {
                    covered = true;
                    colour = s;
                    blends.clear();
                } else if (covered) {
                    colour = blendOver(s, colour);
                } else {
                    blends.push_back(s);
                }
            }
            if (covered) {
                // Neighbouring colours of a row make one span.
                Plate::Span* last = plate.spans.empty() ? nullptr : &plate.spans.back();
                if (last == nullptr || last->y != by || last->x + last->length != bx) {
                    plate.spans.push_back({uint16_t(bx), uint16_t(by), 0});
                    last = &plate.spans.back();
                }
                ++last->length;
                plate.values.push_back(colour);
            } else if (!blends.empty()) {
                plate.blendAt.push_back(int32_t(by) << 16 | int32_t(bx));
                plate.blendCounts.push_back(uint8_t(blends.size()));
                for (const uint32_t blend : blends) plate.blendValues.push_back(spreadLanes(blend));
            }
        }
    }
    if (plateBytes_ + plate.bytes() > MAX_PLATE_BYTES) trimPlates();
    plate.lastUsedFrame = frame_;
    plateBytes_ += plate.bytes();
    texture.plates.push_back(std::move(plate));
    return &texture.plates.back();
}

void SdlRenderer::dropPlates(Texture& texture) {
    for (const Plate& p : texture.plates) {
        plateBytes_ -= p.bytes();
        memoBytes_ -= p.memo.bytes();
    }
    texture.plates.clear();
}

void SdlRenderer::trimPlates() {
    // A plate trimmed takes its memo with it.
    trimOldest(textures_, &Texture::plates, plateBytes_, MAX_PLATE_BYTES, [this](const Plate& p) {
        memoBytes_ -= p.memo.bytes();
        return p.bytes();
    });
}

PixelBuffer SdlRenderer::readScreen() const {
    const_cast<SdlRenderer*>(this)->spillLayer();
    // Labels still waiting in a run are part of what was drawn.
    const_cast<SdlRenderer*>(this)->flushRun();
    int w = outputWidth();
    int h = outputHeight();
    PixelBuffer out(w, h);
    SDL_Rect all{0, 0, w, h};
    SDL_Rect* saved = nullptr;
    SDL_Rect clip;
    const_cast<SdlRenderer*>(this)->syncClip();
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip);
        saved = &clip;
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA8888, out.pixels.data(), w * 4);
    if (saved != nullptr) SDL_RenderSetClipRect(renderer_, saved);
    return out;
}

}  // namespace rpg::platform

#include "platform/SdlRenderer.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "platform/FontFace.h"
#include "platform/Files.h"

namespace rpg::platform {

namespace {
Uint8 channel(float v) { return channelByte(v); }

RectI intersect(const RectI& a, const RectI& b) {
    int left = std::max(a.x, b.x);
    int top = std::max(a.y, b.y);
    int right = std::min(a.x + a.w, b.x + b.w);
    int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = createTexture(PixelBuffer(1, 1, 0xFFFFFFFFu));
}

SdlRenderer::~SdlRenderer() {
    dropDeviceTextures();
    labels_.clear();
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
        if (texture.device != nullptr) {
            SDL_DestroyTexture(texture.device);
            texture.device = nullptr;
        }
        if (texture.zoomed != nullptr) {
            SDL_DestroyTexture(texture.zoomed);
            texture.zoomed = nullptr;
        }
        texture.dirty = true;
        texture.zoomedDirty = true;
    }
}

void SdlRenderer::resetDevice(SDL_Renderer* renderer) {
    dropDeviceTextures();
    renderer_ = renderer;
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
    if (frame_ % LABEL_IDLE_FRAMES == 0) dropIdleLabels();
    clips_.clear();
    transform_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    frameOpen_ = false;
    if (onTarget_) {
        onTarget_ = false;
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect area{shownArea_.x, shownArea_.y, shownArea_.w, shownArea_.h};
        SDL_RenderCopy(renderer_, frameTarget_, nullptr, &area);
    }
    SDL_RenderPresent(renderer_);
    if (targetStale_) {
        targetStale_ = false;
        SDL_DestroyTexture(frameTarget_);
        frameTarget_ = nullptr;
    }
}

void SdlRenderer::devicesLost() {
    if (onTarget_) SDL_SetRenderTarget(renderer_, nullptr);
    dropDeviceTextures();
}

TextureId SdlRenderer::createTexture(int width, int height) {
    return createTexture(PixelBuffer(std::max(0, width), std::max(0, height)));
}

TextureId SdlRenderer::createTexture(const PixelBuffer& pixels) {
    TextureId id = nextId_++;
    textures_[id] = Texture{pixels, nullptr, true};
    return id;
}

void SdlRenderer::destroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || texture == white_) return;
    if (it->second.device != nullptr) SDL_DestroyTexture(it->second.device);
    if (it->second.zoomed != nullptr) SDL_DestroyTexture(it->second.zoomed);
    textures_.erase(it);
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
    auto it = textures_.find(texture);
    if (it == textures_.end() || pixels.width != it->second.pixels.width || pixels.height != it->second.pixels.height) {
        return;
    }
    it->second.pixels = pixels;
    it->second.dirty = true;
    it->second.zoomedDirty = true;
}

void SdlRenderer::setPixel(TextureId texture, int x, int y, uint32_t rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    PixelBuffer& p = it->second.pixels;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    p.set(x, y, rgba);
    it->second.dirty = true;
    it->second.zoomedDirty = true;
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

SDL_Texture* SdlRenderer::upload(Texture& texture) {
    if (texture.pixels.empty()) return nullptr;
    if (texture.device == nullptr) {
        texture.device = createDevice(texture.pixels.width, texture.pixels.height);
        if (texture.device == nullptr) return nullptr;
        texture.dirty = true;
    }
    if (texture.dirty) {
        updateDevice(texture.device, texture.pixels.pixels.data(), texture.pixels.pixels.size(), texture.pixels.width);
        texture.dirty = false;
    }
    return texture.device;
}

SDL_Texture* SdlRenderer::uploadZoomed(Texture& texture, int zoom) {
    const PixelBuffer& p = texture.pixels;
    if (p.empty() || int64_t(p.width) * p.height * zoom * zoom > MAX_ZOOMED_PIXELS) return nullptr;
    if (texture.zoomed == nullptr || texture.zoom != zoom) {
        if (texture.zoomed != nullptr) SDL_DestroyTexture(texture.zoomed);
        texture.zoomed = createDevice(p.width * zoom, p.height * zoom);
        texture.zoom = zoom;
        if (texture.zoomed == nullptr) return nullptr;
        texture.zoomedDirty = true;
    }
    if (texture.zoomedDirty) {
        const int w = p.width * zoom;
        std::vector<uint32_t> big(size_t(w) * size_t(p.height * zoom));
        for (int y = 0; y < p.height * zoom; ++y) {
            const uint32_t* from = &p.pixels[size_t(y / zoom) * size_t(p.width)];
            uint32_t* to = &big[size_t(y) * size_t(w)];
            for (int x = 0; x < w; ++x) to[x] = from[x / zoom];
        }
        updateDevice(texture.zoomed, big.data(), big.size(), w);
        texture.zoomedDirty = false;
    }
    return texture.zoomed;
}

PointF SdlRenderer::origin() const {
    if (clips_.empty()) return {0, 0};
    return {float(clips_.back().absolute.x), float(clips_.back().absolute.y)};
}

bool SdlRenderer::clippedAway() const {
    return !clips_.empty() && (clips_.back().visible.w <= 0 || clips_.back().visible.h <= 0);
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const RectI& v = clips_.back().visible;
    SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::pushClip(const RectI& group) {
    PointF o = origin();
    RectI absolute{group.x + int(o.x), group.y + int(o.y), group.w, group.h};
    RectI visible = clips_.empty() ? absolute : intersect(absolute, clips_.back().visible);
    if (visible.w < 0) visible.w = 0;
    if (visible.h < 0) visible.h = 0;
    clips_.push_back({absolute, visible});
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::drawTexture(TextureId id, const RectI& source, const RectF& destination, int flip, float angle,
                              PointF centre, Rgba tint) {
    if (clippedAway()) return;
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    // One opaque texel stretched untinted and unturned over a rectangle is a fill of its
    // colour: the same pixels, without a blend for each.
    const PixelBuffer& texels = it->second.pixels;
    if (texels.width == 1 && texels.height == 1 && source.x == 0 && source.y == 0 && source.w == 1 &&
        source.h == 1 && angle == 0 && transform_.isIdentity() && (texels.pixels[0] & 0xFFu) == 0xFFu &&
        channel(tint.r) == 255 &&
        channel(tint.g) == 255 && channel(tint.b) == 255 && channel(tint.a) == 255) {
        fillOpaque(destination, texels.pixels[0]);
        return;
    }
    SDL_Texture* device = upload(it->second);
    if (device == nullptr) return;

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

    // A draw at exactly a whole zoom, unturned and on whole pixels, copies the enlarged
    // texture one to one: the same pixels the stretch would give, without the stretch.
    SDL_Rect src{source.x, source.y, source.w, source.h};
    const int zoom = source.w > 0 ? int(dst.w) / source.w : 0;
    if (zoom >= 2 && zoom <= MAX_ZOOM && angle == 0 && dst.w == float(source.w * zoom) &&
        dst.h == float(source.h * zoom) && dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y) &&
        source.x >= 0 && source.y >= 0 && source.x + source.w <= it->second.pixels.width &&
        source.y + source.h <= it->second.pixels.height) {
        if (SDL_Texture* zoomed = uploadZoomed(it->second, zoom)) {
            device = zoomed;
            src = {source.x * zoom, source.y * zoom, source.w * zoom, source.h * zoom};
        }
    }
    SDL_SetTextureColorMod(device, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(device, channel(tint.a));
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_FPoint c{centre.x, centre.y};
    int sdlFlip = ((flip & FLIP_HORIZONTAL) ? SDL_FLIP_HORIZONTAL : 0) | ((flip & FLIP_VERTICAL) ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && sdlFlip == 0) {
        // The plain copy: the software renderer blits the texture's own surface, where the
        // turning copy makes a surface of it for every draw.
        SDL_RenderCopyF(renderer_, device, &src, &d);
    } else {
        SDL_RenderCopyExF(renderer_, device, &src, &d, angle, &c, SDL_RendererFlip(sdlFlip));
    }
}

void SdlRenderer::fillRect(const RectF& rect, Rgba colour) {
    if (rect.w <= 0 || rect.h <= 0) return;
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
    SDL_FRect r{rect.x + o.x, rect.y + o.y, rect.w, rect.h};
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), 255);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // what the shape fills blend with
}

void SdlRenderer::fillRoundRect(const RectF& rect, float radius, Rgba colour) {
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

void SdlRenderer::dropIdleLabels() {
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

void SdlRenderer::trimLabels(int64_t pixels) {
    auto full = [&] { return labels_.size() >= MAX_CACHED_LABELS || labelPixels_ + pixels > MAX_CACHED_LABEL_PIXELS; };
    if (!full()) return;
    dropIdleLabels();
    // Every label busy: a paint that draws this much distinct text rebuilds it.
    if (full()) {
        for (auto& [key, entry] : labels_) destroyTexture(entry.texture);
        labels_.clear();
        labelPixels_ = 0;
    }
}

const SdlRenderer::Label* SdlRenderer::label(FontId font, const std::string& text) {
    std::string key = std::to_string(font);
    key += '\0';
    key += text;
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        auto face = fonts_.find(font);
        if (face == fonts_.end()) return nullptr;
        Label entry;
        PixelBuffer pixels = face->second->render(text);
        trimLabels(int64_t(pixels.width) * pixels.height);
        if (!pixels.empty()) {
            entry.texture = createTexture(pixels);
            entry.width = pixels.width;
            entry.height = pixels.height;
            labelPixels_ += int64_t(pixels.width) * pixels.height;
        }
        it = labels_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsedFrame = frame_;
    return &it->second;
}

void SdlRenderer::drawText(const std::string& text, const RectF& rect, const TextStyle& style) {
    if (clippedAway()) return;
    const Label* entry = label(style.font, text);
    if (entry == nullptr || entry->texture == 0) return;
    float x = rect.x;
    if (style.align == TextAlign::Centre) x = rect.x + std::floor((rect.w - float(entry->width)) / 2);
    if (style.align == TextAlign::Right) x = rect.x + rect.w - float(entry->width);
    const float w = float(entry->width), h = float(entry->height);
    drawTexture(entry->texture, {0, 0, entry->width, entry->height}, {x, rect.y, w, h}, FLIP_NONE, 0, {w / 2, h / 2},
                style.colour);
}

PixelBuffer SdlRenderer::readScreen() const {
    int w = outputWidth();
    int h = outputHeight();
    PixelBuffer out(w, h);
    SDL_Rect all{0, 0, w, h};
    SDL_Rect* saved = nullptr;
    SDL_Rect clip;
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

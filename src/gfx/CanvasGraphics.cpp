/*
 * Turns drawing calls in logical pixels into screen-pixel calls on one shared platform::Renderer:
 * positions and sizes are multiplied by zoom, then the translation is added. Rectangles and lines
 * take a 1x1 texture of their colour from a static cache, stretch it over the target and release
 * it after the draw. They clip by pushing a clip group and drawing relative to its origin, while
 * image draws cut their source and destination rectangles by hand. setRenderer has to come first,
 * because the drawing methods draw nothing while there is no renderer. Translation, clip and
 * colour belong to one context; zoom, the renderer and the cache are shared.
 */
#include "gfx/CanvasGraphics.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "gfx/ScreenMetrics.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "gfx/Image.h"
#include "gfx/CanvasState.h"

namespace rpg {

int32_t CanvasGraphics::zoom = 1;
int32_t CanvasGraphics::keyboardOffsetY = 0;
std::unordered_map<std::string, platform::TextureId> CanvasGraphics::colorTextureCache;
const platform::Rgba CanvasGraphics::blendKeyColor{1, 1, 1, 0};

namespace {
// Not owned. The pointer can outlast the renderer it names, so clearColorCache asks engineLife
// before it goes through it.
platform::Renderer* engineRenderer = nullptr;
// Whether the renderer the cached textures belong to is still there to free them.
std::weak_ptr<const void> engineLife;
StaticReset graphicsReset(StartupRank::Graphics, &CanvasGraphics::resetStatics);

// The two prefixes keep fills and lines apart in the one cache: a fill's texture carries the
// colour's alpha, a line's is always opaque, so the same red, green and blue may need two
// textures.
constexpr const char* COLOR_KEY = "colorTexture";
constexpr const char* LINE_KEY = "lineTexture";
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// Takes the byte at the given shift (16 red, 8 green, 0 blue) and divides it by 256, so 0x80 gives
// exactly 0.5.
float component(int32_t rgb, int shift) { return float((rgb >> shift) & 0xFF) / 256.0f; }

// A colour component in a texture key: its float bits as eight hex digits, one fixed-width
// piece for each distinct value (and cheap: paints change colour many times a frame).
std::string text(float v) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    std::string out(8, '0');
    // The highest four bits come first: 1.0f has the bits 0x3f800000 and gives "3f800000". As each
    // piece is eight characters long, joined components need no separator to stay unambiguous.
    for (int i = 0; i < 8; ++i) out[size_t(i)] = DIGITS[(bits >> (28 - 4 * i)) & 0xF];
    return out;
}
}  // namespace

// The cache is emptied while engineRenderer still names the old renderer, because the cached ids
// belong to that one. Setting the same renderer again keeps the cache. A null renderer leaves an
// empty life token, which counts as expired.
void CanvasGraphics::setRenderer(platform::Renderer* renderer) {
    if (renderer != engineRenderer) clearColorCache();
    engineRenderer = renderer;
    engineLife = renderer != nullptr ? renderer->lifeToken() : std::weak_ptr<const void>();
}

platform::Renderer* CanvasGraphics::renderer() { return engineRenderer; }

// Textures are destroyed only while their renderer is alive; after that the ids mean nothing and
// the entries are simply dropped. The map is emptied in both cases, so no stale id can be found
// later.
void CanvasGraphics::clearColorCache() {
    if (engineRenderer != nullptr && !engineLife.expired()) {
        for (const auto& [key, texture] : colorTextureCache) engineRenderer->destroyTexture(texture);
    }
    colorTextureCache.clear();
}

// The cache goes first, since destroying its textures needs the renderer pointer and life token
// that are cleared at the end.
void CanvasGraphics::resetStatics() {
    clearColorCache();
    zoom = 1;
    keyboardOffsetY = 0;
    engineRenderer = nullptr;
    engineLife.reset();
}

CanvasGraphics::CanvasGraphics() = default;

platform::Rgba CanvasGraphics::rgbToColor(int32_t rgb, float alpha) {
    return {component(rgb, 16), component(rgb, 8), component(rgb, 0), alpha};
}

// --- state -----------------------------------------------------------------------------

void CanvasGraphics::beginFrame() {
    // The colour and its cached keys carry over from the previous frame; only the clip and the
    // translation start afresh. This state is reset even when there is no renderer.
    clipOn_ = false;
    translateOn_ = false;
    translateX_ = 0;
    translateY_ = 0;
    if (engineRenderer != nullptr) engineRenderer->beginFrame();
}

void CanvasGraphics::translate(int32_t dx, int32_t dy) {
    // Calls add up, and the sum is kept in screen pixels: at zoom 2, translate(5, 0) followed by
    // translate(-5, 0) goes to 10 and back to 0, which also switches translateOn_ off.
    translateX_ += dx * zoom;
    translateY_ += dy * zoom;
    translateOn_ = translateX_ != 0 || translateY_ != 0;
}

int32_t CanvasGraphics::getTranslateX() const { return idiv(translateX_, zoom); }

// The stored sum is divided back to logical pixels before the keyboard offset, which is logical
// already, is added. toScreen does not add that offset.
int32_t CanvasGraphics::getTranslateY() const { return idiv(translateY_, zoom) + keyboardOffsetY; }

void CanvasGraphics::setClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    clipX_ = x * zoom;
    clipY_ = y * zoom;
    clipWidth_ = w * zoom;
    clipHeight_ = h * zoom;
    // The translation is copied, so a later translate moves what is drawn but not the clip's
    // stored origin.
    clipTranslateX_ = translateX_;
    clipTranslateY_ = translateY_;
    clipOn_ = true;
}

void CanvasGraphics::setColor(int32_t rgb) { color_ = rgbToColor(rgb); }

void CanvasGraphics::setColorAlpha(int32_t rgb, float alpha) { color_ = rgbToColor(rgb, alpha); }

void CanvasGraphics::setColorRgb(const platform::Rgba& colour) {
    color_.r = colour.r;
    color_.g = colour.g;
    color_.b = colour.b;
}

// --- plain-colour textures -------------------------------------------------------------

void CanvasGraphics::cacheColorTexture(const std::string& key, platform::TextureId texture, ColourTexture& out) {
    // The limit is tested before the insert, so the map can reach 401 entries; the next new colour
    // then empties it and starts again from one.
    if (colorTextureCache.size() > COLOR_CACHE_LIMIT) clearColorCache();
    // Textures as large as the screen are never kept (a 1x1 texture always is, once the
    // canvas knows its size).
    const int64_t area = int64_t(engineRenderer->textureWidth(texture)) * engineRenderer->textureHeight(texture);
    // While the canvas size is still 0 the test fails even for a single pixel (1 < 0), so the
    // texture goes to the caller as owned and lives for one draw.
    if (area < int64_t(CanvasState::screenWidth) * CanvasState::screenHeight) {
        colorTextureCache[key] = texture;
        out.owned = false;
    } else {
        out.owned = true;
    }
}

// Finds or makes the 1x1 texture for a key. The caller must have checked that there is a renderer,
// and must pass the result to release after drawing.
CanvasGraphics::ColourTexture CanvasGraphics::colorTexture(const std::string& key, const platform::Rgba& pixel) {
    ColourTexture out;
    auto it = colorTextureCache.find(key);
    if (it != colorTextureCache.end()) {
        out.id = it->second;
        return out;
    }
    // The texture is made before the cache is touched. cacheColorTexture may empty the whole
    // cache, and the new texture survives that because it is not in the map yet.
    out.id = engineRenderer->createTexture(platform::PixelBuffer(1, 1, platform::packRgba(pixel)));
    cacheColorTexture(key, out.id, out);
    return out;
}

// A cached texture is left alone here, as later draws will find it again by its key.
void CanvasGraphics::release(const ColourTexture& texture) {
    if (texture.owned) engineRenderer->destroyTexture(texture.id);
}

void CanvasGraphics::drawTextureInClip(platform::TextureId texture, const platform::RectF& screenRect) {
    const platform::Rgba white{1, 1, 1, 1};
    const platform::PointF centre{screenRect.w / 2, screenRect.h / 2};
    // Inside a pushed clip, coordinates count from the clip's corner, so the origin is subtracted:
    // with the clip at 40, a rectangle at screen x 50 is drawn at 10. Each push is matched by a
    // pop before returning, and the white tint leaves the texture's colour as it is.
    if (clipOn_) {
        const int32_t ox = clipOriginX();
        const int32_t oy = clipOriginY();
        engineRenderer->pushClip({ox, oy, clipWidth_, clipHeight_});
        engineRenderer->drawTexture(texture, {0, 0, 1, 1},
                                    {screenRect.x - float(ox), screenRect.y - float(oy), screenRect.w, screenRect.h},
                                    platform::FLIP_NONE, 0, centre, white);
        engineRenderer->popClip();
    } else {
        engineRenderer->drawTexture(texture, {0, 0, 1, 1}, screenRect, platform::FLIP_NONE, 0, centre, white);
    }
}

// --- fills and lines -------------------------------------------------------------------

const std::string& CanvasGraphics::fillColorKey() const {
    // keyColor_ starts with components of -1, which differ from the initial colour, so the first
    // call builds the key. The members are mutable because this const method refreshes them.
    if (!(keyColor_ == color_)) {
        colorKey_ = std::string(COLOR_KEY) + "1" + "1" + text(color_.r) + text(color_.g) + text(color_.b) + text(color_.a);
        keyColor_ = color_;
    }
    return colorKey_;
}

void CanvasGraphics::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t W = w * zoom;
    const int32_t H = h * zoom;
    // A negative size draws nothing; a size of zero passes on to the renderer.
    if (W < 0 || H < 0 || engineRenderer == nullptr) return;
    const auto [sx, sy] = toScreen(x, y);
    // The reference is to this context's own colorKey_, not to a key inside the map, so it stays
    // valid if colorTexture empties the cache.
    const std::string& key = fillColorKey();
    ColourTexture texture = colorTexture(key, color_);
    drawTextureInClip(texture.id, {float(sx), float(sy), float(W), float(H)});
    release(texture);
}

void CanvasGraphics::fillRectAlpha(int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t) {
    // The alpha is fixed at one half and the last argument is not used. The colour set here stays
    // in force for later fills.
    setColorAlpha(rgb, 0.5f);
    fillRect(x, y, w, h);
}

void CanvasGraphics::dimRect(const ImagePtr&, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The image is not used. Half-transparent black remains the current colour afterwards.
    setColorAlpha(0x000000, 0.5f);
    fillRect(x, y, w, h);
}

void CanvasGraphics::drawRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Four strips one logical pixel thick. With w 10 and h 5 the right strip stands at x + 10 and
    // is 6 high, and the bottom one lies at y + 5 and is 11 wide, which closes the lower right
    // corner.
    fillRect(x, y, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w, y, 1, h + 1);
    fillRect(x, y + h, w + 1, 1);
}

void CanvasGraphics::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (engineRenderer == nullptr) return;
    // Screen pixels in double: server-set ends times the zoom overflow 32 bits.
    const double tx = translateOn_ ? translateX_ : 0, ty = translateOn_ ? translateY_ : 0;
    double ax = double(x1) * zoom + tx, ay = double(y1) * zoom + ty;
    double bx = double(x2) * zoom + tx, by = double(y2) * zoom + ty;
    // Only the part of the line that can show is drawn: the engine draws a turned line as
    // a texture the line's length long, and a line to a far-off point (a player the server
    // places anywhere) took gigabytes. A margin of a line's width keeps the pixels at the
    // edges as they were.
    const double margin = zoom + 1;
    // The bounds are the clip if it is on, otherwise the whole output. They are then widened by
    // reach, so the cut ends fall outside the visible area.
    double left = 0, top = 0, right = engineRenderer->outputWidth(), bottom = engineRenderer->outputHeight();
    if (clipOn_) {
        left = clipOriginX();
        top = clipOriginY();
        right = left + clipWidth_;
        bottom = top + clipHeight_;
    }
    const platform::DrawTransform turn = engineRenderer->transform();
    // Under a turn the screen is somewhere else in these coordinates: a bound that holds
    // it wherever the turn puts it.
    const double reach = turn.isIdentity() ? margin
                                           : margin + std::abs(double(turn.tx)) + std::abs(double(turn.ty)) +
                                                 engineRenderer->outputWidth() + engineRenderer->outputHeight();
    left -= reach;
    top -= reach;
    right += reach;
    bottom += reach;
    if (y1 == y2 || x1 == x2) {
        // Axis-aligned: a filled rectangle one logical pixel thick, cut to the bounds.
        double rx = std::min(ax, bx), ry = std::min(ay, by);
        double rw = y1 == y2 ? std::abs(bx - ax) : zoom, rh = y1 == y2 ? zoom : std::abs(by - ay);
        const double cx = std::max(rx, left), cy = std::max(ry, top);
        // The far end is cut first and the new start subtracted after. At zoom 2 the margin is 3,
        // so without a clip or a turn a line from -1000 to 100 starts at -3 and is 103 long. A
        // negative result means it lies wholly outside.
        rw = std::min(rx + rw, right) - cx;
        rh = std::min(ry + rh, bottom) - cy;
        if (rw < 0 || rh < 0) return;
        const std::string& key = fillColorKey();
        ColourTexture texture = colorTexture(key, color_);
        drawTextureInClip(texture.id, {float(cx), float(cy), float(rw), float(rh)});
        release(texture);
        return;
    }
    // Liang-Barsky: the part of the segment inside the bounds, as two line parameters.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    // One entry per edge, in the order left, right, top, bottom. A negative p means the line
    // enters across that edge and raises t0; a positive p means it leaves and lowers t1. With left
    // at -3, ax at -1003 and dx 2000, t is -1000 / -2000, so drawing starts halfway along. Once t0
    // passes t1, no part is inside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return;
    }
    // The end point is moved before the start, because both are measured from the original ax and
    // ay.
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax += t0 * dx;
    ay += t0 * dy;
    // Level and upright lines have returned above, so with a non-zero zoom dx is not 0 here. atan
    // covers only the right half of the circle, hence the added half turn: dx -10 and dy 10 give
    // -45, then 135 degrees.
    float angle = float(std::atan(dy / dx)) * DEGREES_PER_RADIAN;
    if (dx < 0) angle += 180.0f;
    const double length = std::hypot(bx - ax, by - ay);
    // Alpha is left out of the comparison since it is not part of the key; a fade of one colour
    // keeps using one line texture.
    if (lineKeyColor_.r != color_.r || lineKeyColor_.g != color_.g || lineKeyColor_.b != color_.b) {
        lineKey_ = std::string(LINE_KEY) + text(color_.r) + text(color_.g) + text(color_.b);
        lineKeyColor_ = color_;
    }
    ColourTexture texture = colorTexture(lineKey_, {color_.r, color_.g, color_.b, 1.0f});
    const platform::PointF start{float(ax), float(ay)};
    // The bar is drawn level from the start point while the renderer is turned about that point.
    // The opposite turn must follow, or everything drawn later would be slanted too.
    engineRenderer->rotateAbout(angle, start);
    drawTextureInClip(texture.id, {start.x, start.y, float(length), 1.0f});
    engineRenderer->rotateAbout(-angle, start);
    release(texture);
}

void CanvasGraphics::fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius) {
    if (engineRenderer == nullptr) return;
    const auto [sx, sy] = toScreen(x, y);
    // The colour texture is looked up as for fillRect, so both share one cache entry; the
    // engine fills the rounded shape itself.
    const std::string key = fillColorKey();
    ColourTexture texture = colorTexture(key, color_);
    // The radius is scaled like the sides: at zoom 2 a radius of 4 becomes 8 screen pixels.
    const float W = float(w * zoom), H = float(h * zoom), R = float(radius * zoom);
    if (clipOn_) {
        const int32_t ox = clipOriginX();
        const int32_t oy = clipOriginY();
        engineRenderer->pushClip({ox, oy, clipWidth_, clipHeight_});
        engineRenderer->fillRoundRect({float(sx - ox), float(sy - oy), W, H}, R, color_);
        engineRenderer->popClip();
    } else {
        engineRenderer->fillRoundRect({float(sx), float(sy), W, H}, R, color_);
    }
    release(texture);
}

// --- images ----------------------------------------------------------------------------

void CanvasGraphics::drawImage(const ImagePtr& image, int32_t x, int32_t y, int32_t anchor) {
    if (!image) return;
    // The image's size is passed on as logical pixels, which drawRegion multiplies by the zoom.
    drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), TRANS_NONE, x, y, anchor);
}

void CanvasGraphics::drawImage(const ImagePtr& image, float x, float y, int32_t anchor) {
    if (!image) return;
    drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), TRANS_NONE, x, y, anchor);
}

void CanvasGraphics::drawImageTopLeft(const ImagePtr& image, int32_t x, int32_t y) { drawImage(image, x, y, TOP | LEFT); }

void CanvasGraphics::drawRegion(const ImagePtr& image, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    if (!image) return;
    // Whole-number positions ask for truncated anchor offsets, so a centred region of odd size
    // still starts on a whole screen pixel.
    drawRegionScreen(*image, float(sx * zoom), float(sy * zoom), float(sw * zoom), float(sh * zoom), transform,
                     float(x * zoom), float(y * zoom), anchor, true);
}

void CanvasGraphics::drawRegion(const ImagePtr& image, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                int32_t transform, int32_t x, int32_t y, int32_t anchor, bool) {
    // The extra flag has no effect; it only selects this overload.
    drawRegion(image, sx, sy, sw, sh, transform, x, y, anchor);
}

void CanvasGraphics::drawRegion(const ImagePtr& image, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                int32_t transform, float x, float y, int32_t anchor) {
    if (!image) return;
    // The anchor offset is not truncated, so a slowly moving image keeps its fractional position.
    drawRegionScreen(*image, float(sx * zoom), float(sy * zoom), float(sw * zoom), float(sh * zoom), transform,
                     x * float(zoom), y * float(zoom), anchor, false);
}

void CanvasGraphics::drawImageStretched(const ImagePtr& image, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!image || engineRenderer == nullptr || w <= 0 || h <= 0) return;
    const auto [X, Y] = toScreen(x, y);
    const float W = float(w * zoom), H = float(h * zoom);
    // The texture in its own pixels, whatever the zoom it was made for.
    const float sourceW = float(image->width()), sourceH = float(image->height());
    float left = float(X), top = float(Y), right = left + W, bottom = top + H;
    if (clipOn_) {
        left = std::max(left, float(clipOriginX()));
        top = std::max(top, float(clipOriginY()));
        right = std::min(right, float(clipOriginX() + clipWidth_));
        bottom = std::min(bottom, float(clipOriginY() + clipHeight_));
    }
    if (right <= left || bottom <= top) return;
    // The part of the image that lands in the visible part of the rectangle.
    const float scaleX = sourceW / W, scaleY = sourceH / H;
    // Example: a texture 64 wide stretched over 128 has scale 0.5. If the clip hides the first 32
    // screen pixels, the source starts at 16 and is 48 wide, so the rest keeps its scale instead
    // of being squeezed.
    const platform::RectI source{f2i((left - float(X)) * scaleX), f2i((top - float(Y)) * scaleY),
                                 f2i((right - left) * scaleX), f2i((bottom - top) * scaleY)};
    const platform::RectF destination{left, top, right - left, bottom - top};
    engineRenderer->drawTexture(image->texture(), source, destination, platform::FLIP_NONE, 0,
                                {destination.w / 2, destination.h / 2}, {1, 1, 1, 1});
}

// The common end of the region draws. It expects everything but the anchor already in screen
// pixels, and applies the translation, the anchor, the clip and then the mirror or turn, in that
// order.
void CanvasGraphics::drawRegionScreen(const Image& image, float sx, float sy, float sw, float sh, int32_t transform,
                                      float x, float y, int32_t anchor, bool truncateAnchor) {
    if (engineRenderer == nullptr) return;
    if (translateOn_) {
        x += float(translateX_);
        y += float(translateY_);
    }
    // Anchors always use the region's own size, also for the quarter turns.
    float ox = ((anchor & HCENTER) != 0 ? -sw / 2 : 0.0f) - ((anchor & RIGHT) != 0 ? sw : 0.0f);
    // LEFT and TOP add no offset, so they behave the same as no anchor flag at all.
    float oy = ((anchor & VCENTER) != 0 ? -sh / 2 : 0.0f) - ((anchor & BOTTOM) != 0 ? sh : 0.0f);
    // Truncation goes toward zero: a region 25 wide centred on x gets -12.5, which becomes -12.
    if (truncateAnchor) {
        ox = std::trunc(ox);
        oy = std::trunc(oy);
    }
    const float X = x + ox;
    const float Y = y + oy;

    // The clip is intersected here, on the unturned rectangle, rather than by a group.
    float width = sw, height = sh, dx = 0, dy = 0;
    float clipLeft = 0, clipRight = 0;
    if (clipOn_) {
        clipLeft = float(clipOriginX());
        const float clipTop = float(clipOriginY());
        clipRight = clipLeft + float(clipWidth_);
        const float clipBottom = clipTop + float(clipHeight_);
        const float left = std::max(X, clipLeft);
        const float top = std::max(Y, clipTop);
        // The visible size is cut to whole pixels, so a sliver of 0.6 pixel counts as 0 and
        // nothing is drawn.
        const float w = std::max(-30000.0f, std::trunc(std::min(X + sw, clipRight) - left));
        const float h = std::max(-30000.0f, std::trunc(std::min(Y + sh, clipBottom) - top));
        if (w <= 0 || h <= 0) return;
        width = w;
        height = h;
        // How far into the region the visible part begins; added to source and destination alike.
        // A region at 10 with the clip starting at 30 gives dx 20.
        dx = left - X;
        dy = top - Y;
    }
    if (width == 0 || height == 0) return;

    // The mirror draws the source columns that land in the visible part once mirrored.
    auto mirrorShift = [&]() -> float {
        // Take a region 50 wide at x 10. If the clip cuts only its left 20, the result is -20,
        // which cancels dx, so the source starts at its first column. If the clip ends at 40 and
        // cuts only the right 20, the result is 20, because the mirrored left part shows the last
        // 30 columns.
        if (!clipOn_) return 0;
        if (clipLeft > X) return -dx;
        if (X + sw > clipRight) return (X + sw) - clipRight;
        return 0;
    };
    // F and M mirror across, N and S up and down: the destination starts at the far edge and its
    // size is negative. With width 30 it starts at X + 30 and is -30 wide.
    float F = 0, M = 1, N = 0, S = 1, L = 0;
    bool turned = false;
    float angle = 0;
    switch (transform) {
        case TRANS_MIRROR_ROT180: N = height; S = -1; break;
        case TRANS_ROT180: F = width; M = -1; N = height; S = -1; break;
        case TRANS_MIRROR: F = width; M = -1; L = mirrorShift(); break;
        case TRANS_MIRROR_ROT270: turned = true; angle = 270; F = width; M = -1; L = mirrorShift(); break;
        case TRANS_ROT90: turned = true; angle = 90; break;
        case TRANS_ROT270: turned = true; angle = 270; break;
        // A flip up and down equals a mirror plus a half turn; with the 270 degrees added that
        // makes 450, which is the same as 90.
        case TRANS_MIRROR_ROT90: turned = true; angle = 270; N = height; S = -1; break;
        default: break;
    }
    if (turned) {
        savedMatrix_ = engineRenderer->transform();
        regionSize_ = {sw, sh};
        regionPosition_ = {X, Y};
        // The pivot is the centre of the whole region, not of the clipped part, so a clipped piece
        // lands where it would in the full picture. A 40 x 20 region at (0, 0) turns about (20,
        // 10) and then covers x 10 to 30 and y -10 to 30.
        rotationPivot_ = {X + sw / 2, Y + sh / 2};
        engineRenderer->rotateAbout(angle, rotationPivot_);
    }
    const platform::RectI source{f2i(sx + dx + L), f2i(sy + dy), f2i(width), f2i(height)};
    const platform::RectF destination{X + dx + F, Y + dy + N, width * M, height * S};
    engineRenderer->drawTexture(image.texture(), source, destination, platform::FLIP_NONE, 0, {width / 2, height / 2},
                                {1, 1, 1, 1});
    // Puts back the exact saved transform, so a turn that was already in force before this draw is
    // kept.
    if (turned) engineRenderer->setTransform(savedMatrix_);
}

// --- text ------------------------------------------------------------------------------

void CanvasGraphics::drawStringStyled(const std::string& label, int32_t x, int32_t y, const platform::TextStyle& style) {
    if (engineRenderer == nullptr) return;
    const auto [sx, sy] = toScreen(x, y);
    const float width = ScreenMetrics::physicalWidth;
    // As with the fills, the label's position is given relative to the clip's corner once the clip
    // is pushed.
    if (clipOn_) {
        const int32_t ox = clipOriginX();
        const int32_t oy = clipOriginY();
        engineRenderer->pushClip({ox, oy, clipWidth_, clipHeight_});
        engineRenderer->drawText(label, {float(sx - ox), float(sy - oy), width, 100.0f}, style);
        engineRenderer->popClip();
    } else {
        engineRenderer->drawText(label, {float(sx), float(sy), width, 100.0f}, style);
    }
}

// --- static helpers --------------------------------------------------------------------

int32_t CanvasGraphics::getImageWidth(const ImagePtr& image) { return deref(image).getWidth(); }

int32_t CanvasGraphics::getImageHeight(const ImagePtr& image) { return deref(image).getHeight(); }

int32_t CanvasGraphics::colorToRgb(const platform::Rgba& c) {
    // Alpha is dropped. This does not exactly undo rgbToColor, which divides by 256 while this
    // multiplies by 255: 0xFF becomes 0.99609375, then about 254.004, and comes back as 0xFE.
    return ((f2i(c.r * 255.0f) & 0xFF) << 16 | (f2i(c.g * 255.0f) & 0xFF) << 8 | (f2i(c.b * 255.0f) & 0xFF)) & 0xFFFFFF;
}

int32_t CanvasGraphics::blendChannel(float t, int32_t a, int32_t b) {
    const float A = float(a & 0xFF) / 256.0f;
    const float B = float(b & 0xFF) / 256.0f;
    return f2i(std::clamp(A + (A + B * 255.0f) * t, 0.0f, 255.0f));
}

ImagePtr CanvasGraphics::blend(const ImagePtr& image, float level, int32_t rgb) {
    // Callers can get a null image back; drawImage and drawRegion accept one and draw nothing.
    if (!image || engineRenderer == nullptr) return nullptr;
    platform::PixelBuffer pixels = engineRenderer->readPixels(image->texture());
    const platform::Rgba target = rgbToColor(rgb);
    auto squared = [](float r, float g, float b, float a) { return r * r + g * g + b * b + a * a; };
    for (uint32_t& value : pixels.pixels) {
        platform::Rgba c = platform::unpackRgba(value);
        // Skips two colours within a distance of about 0.00001: all four components zero, and
        // blendKeyColor, which is white with alpha 0. Opaque black has alpha 1 and is therefore
        // blended.
        const bool blendable =
            squared(c.r, c.g, c.b, c.a) >= 1e-10f &&
            squared(c.r - blendKeyColor.r, c.g - blendKeyColor.g, c.b - blendKeyColor.b, c.a - blendKeyColor.a) >=
                1e-10f;
        if (!blendable) continue;
        // Moves each component by a share of its distance to the target: from 0.25 toward 0.5 at
        // level 0.5 gives 0.375. Level 0 keeps the colour, level 1 reaches the target, and alpha
        // is not touched.
        c.r = std::clamp(c.r + (target.r - c.r) * level, 0.0f, 255.0f);
        c.g = std::clamp(c.g + (target.g - c.g) * level, 0.0f, 255.0f);
        c.b = std::clamp(c.b + (target.b - c.b) * level, 0.0f, 255.0f);
        value = platform::packRgba(c);
    }
    // The result goes into a newly made image, so the source's texture is only read and can be
    // blended again at another level.
    ImagePtr out = Image::createImage(pixels.width, pixels.height);
    engineRenderer->writePixels(out->texture(), pixels);
    return out;
}

}  // namespace rpg

#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FrameFit.h"
#include "platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace rpg::platform {

class FontFace;

// Box arithmetic the renderer's files share.
namespace pixelbox {
// The box from `left` to `right` and `top` to `bottom`, out to whole pixels and `margin` more
// on every side; empty where it is not finite or lies past any output.
inline std::optional<RectI> boxWithin(double left, double top, double right, double bottom, double margin) {
    left = std::floor(left) - margin;
    top = std::floor(top) - margin;
    right = std::ceil(right) + margin;
    bottom = std::ceil(bottom) + margin;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom) ||
        std::abs(left) > 1e7 || std::abs(top) > 1e7 || std::abs(right) > 1e7 || std::abs(bottom) > 1e7) {
        return std::nullopt;
    }
    return RectI{int(left), int(top), int(right - left), int(bottom - top)};
}
std::optional<RectI> reachTurned(const RectF& rect, float degrees, PointF pivot);
// The pixels a rectangle of a draw can reach: a pixel wider on every side for the rounding of
// edges off whole pixels, and about `pivot` turned by `degrees` either way (with the margin
// of a turned copy's rounding). Empty for a rectangle no box can hold.
inline std::optional<RectI> reach(const RectF& rect, float degrees, PointF pivot) {
    if (degrees != 0) return reachTurned(rect, degrees, pivot);
    const auto [x, y, w, h] = upright(rect);
    return boxWithin(x, y, double(x) + w, double(y) + h, 1);
}
// The common part of two boxes; of no extent where they do not meet.
inline RectI intersect(const RectI& a, const RectI& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace pixelbox

// Pixels kept beside the output, row for row, placed half a page from the output's own in the
// low twelve bits of their addresses: a copy between the two then never loads from where it has
// just stored in those bits, which the processor takes for the same address and waits on. Left
// to where an allocation falls, the kept pixels lay 4 to 28 bytes before the output's in some
// runs (at every row alike when a row is a page long), and copying them back made a crowded
// frame a quarter slower.
class PlacedPixels {
public:
    PlacedPixels() = default;
    // A copy would point into the room it was copied from.
    PlacedPixels(const PlacedPixels&) = delete;
    PlacedPixels& operator=(const PlacedPixels&) = delete;
    PlacedPixels(PlacedPixels&&) = default;
    PlacedPixels& operator=(PlacedPixels&&) = default;

    uint32_t* data() { return start_; }
    const uint32_t* data() const { return start_; }
    // Room for `count` pixels, the first placed against `beside` (which is 4-byte aligned).
    void place(size_t count, const void* beside);
    void release();

private:
    std::vector<uint32_t> room_;
    uint32_t* start_ = nullptr;
};

// The renderer of real runs: an SDL renderer on a window, or the software renderer on a
// surface for headless runs; the drawing code is the same either way. Textures keep a copy
// of their pixels here so they can be read back and re-uploaded when the device changes.
class SdlRenderer final : public Renderer {
public:
    // `surface` is the memory surface a software renderer draws on, when there is one: tinted
    // copies are then blended straight into it (see drawTinted).
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Moves to another SDL renderer (a resized surface); textures upload again on use.
    void resetDevice(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    SDL_Renderer* device() const { return renderer_; }
    // With a fit, each frame is drawn off screen at the fit's frame size and shown scaled
    // into the fit's area of the output, on black; without one, straight on the output.
    void setFrameFit(const std::optional<FrameFit>& fit);
    // The device dropped what it held (its targets, or every texture): each is made again
    // on its next use from the pixels kept here.
    void devicesLost();
    // Called at the end of each frame, once everything is on the surface, by an owner that
    // shows the surface itself (in a window, scaled to fit).
    void setPresenter(std::function<void()> present) { present_ = std::move(present); }

    int outputWidth() const override;
    int outputHeight() const override;
    void beginFrame() override;
    void endFrame() override;
    TextureId createTexture(int width, int height) override;
    TextureId createTexture(const PixelBuffer& pixels) override;
    void destroyTexture(TextureId texture) override;
    int textureWidth(TextureId texture) const override;
    int textureHeight(TextureId texture) const override;
    PixelBuffer readPixels(TextureId texture) const override;
    void writePixels(TextureId texture, const PixelBuffer& pixels) override;
    void setPixel(TextureId texture, int x, int y, uint32_t rgba) override;
    void drawTexture(TextureId texture, const RectI& source, const RectF& destination, int flip, float angle,
                     PointF centre, Rgba tint) override;
    void fillRect(const RectF& rect, Rgba colour) override;
    void fillRoundRect(const RectF& rect, float radius, Rgba colour) override;
    void pushClip(const RectI& group) override;
    void popClip() override;
    DrawTransform transform() const override { return transform_; }
    void setTransform(const DrawTransform& transform) override { transform_ = transform; }
    void rotateAbout(float angle, PointF pivot) override { transform_ = transform_.rotatedAbout(angle, pivot); }
    FontId openFont(const std::string& resourceName) override;
    void drawText(const std::string& text, const RectF& rect, const TextStyle& style) override;
    std::optional<PointF> measureText(const std::string& text, const TextStyle& style) override;
    PixelBuffer readScreen() const override;
    void beginStaticLayer() override;
    void markStaticLayer() override;
    void endStaticLayer() override;

    // Off, every draw takes SDL's own paths (tinted and mirrored copies included), which the
    // faster ones here must match pixel for pixel; tests compare the two.
    void setFastPaths(bool on) { fastPaths_ = on; }
    // Off, a static layer is drawn every frame (tests compare the two).
    void setStaticLayers(bool on) { staticLayers_ = on; }
    // Frames whose static layer was shown from its kept pixels, and frames that drew it.
    uint64_t staticLayerHits() const { return layer_.hits; }
    uint64_t staticLayerDraws() const { return layer_.draws; }
    // Of the hits, those that showed only the layer's part before its mark.
    uint64_t staticLayerPartHits() const { return layer_.partHits; }
    // The pixels copied from kept layers, all told: only where the frames before drew over
    // them.
    uint64_t staticLayerCopiedPixels() const { return layer_.copiedPixels; }

    // Rendered labels kept for reuse (a label is rasterised once per font and text; on the
    // software surface its copies are drawn from a compiled plate, elsewhere tinted to their
    // colour at each draw).
    size_t cachedLabels() const { return labels_.size(); }
    // Tinted copies of pictures other than labels kept for reuse, in pixels. The game tints
    // few pictures at once (icons greyed, a figure flashing); 4 million pixels hold a
    // thousand 64 x 64 pictures in several tints. Past this bound the copies unused longest
    // go first.
    int64_t cachedTintedPixels() const { return tintedPixels_; }
    static constexpr int64_t MAX_TINTED_PIXELS = 4 * 1024 * 1024;
    // Label runs compiled into blends (see Plate), in bytes. A frame of 800 named characters
    // with their rows in the nearby list compiles about 17 MB; past this bound the plates
    // unused longest go first.
    size_t cachedPlateBytes() const { return plateBytes_; }
    static constexpr size_t MAX_PLATE_BYTES = size_t(32) * 1024 * 1024;
    // The plates' memos (see Plate::Memo), in bytes: past this bound no new one is kept, and
    // those plates are worked out at each draw. Eight hundred outlined names keep about 3 MB.
    size_t cachedPlateMemoBytes() const { return memoBytes_; }
    static constexpr size_t MAX_PLATE_MEMO_BYTES = size_t(16) * 1024 * 1024;
    // The memos of turned copies: past these bounds no new one is kept (those copies are
    // turned by SDL at each draw), and one unused for LABEL_IDLE_FRAMES frames goes. A box
    // larger than MAX_TURN_BOX_PIXELS (a long steep line) is never kept.
    size_t cachedTurns() const { return turns_.size(); }
    static constexpr size_t MAX_TURNS = 1024;
    // A turned copy's memo of the pixels it met that meets other pixels this many draws in a
    // row (what lies under it moves) is neither tried nor kept for this many frames, which
    // saves its copies. One of fixed colours (see learnTurn) never misses.
    static constexpr int MEMO_MISSES = 3;
    static constexpr uint64_t MEMO_REST_FRAMES = 50;
    static constexpr size_t MAX_TURN_BYTES = size_t(8) * 1024 * 1024;
    static constexpr int64_t MAX_TURN_BOX_PIXELS = 16 * 1024;
    // The most labels one run gathers: an outlined text is nine.
    static constexpr size_t MAX_RUN_LABELS = 16;
    int64_t cachedLabelPixels() const { return labelPixels_; }
    // The busiest screens draw a few hundred distinct texts a frame, a crowd of 800 named
    // characters with its nearby list about 1700. Past either bound the labels unused
    // longest go, but never one drawn in the last two frames: a label without room is
    // rendered for its draw and let go, so a frame of more text than the cache holds costs
    // rendering what does not fit, not all of it.
    static constexpr size_t MAX_CACHED_LABELS = 4096;
    // The labels' pixels together (each held twice where the device draws them: here and on
    // the device): 32 MB here, what 800 named characters with their nearby list need and
    // then some.
    static constexpr int64_t MAX_CACHED_LABEL_PIXELS = 8 * 1024 * 1024;
    // A label unused for this many frames goes, so that texts that change every second
    // (a clock, a count of seconds, the frame rate) do not pile up. Swept once per as
    // many frames.
    static constexpr uint64_t LABEL_IDLE_FRAMES = 120;
    // Enlarged copies are kept for zooms up to this, of textures up to this many pixels
    // once enlarged; others are stretched at each draw.
    static constexpr int MAX_ZOOM = 4;
    static constexpr int64_t MAX_ZOOMED_PIXELS = 4096 * 4096;
    // The windows of columns placed on each plain copy: the frames of a sheet drawn from it,
    // a walk's or an effect's six of them and more. Other columns are cut row by row.
    static constexpr size_t MAX_PLAIN_WINDOWS = 16;

private:
    // One copy of a texture's pixels on the device.
    struct Device {
        SDL_Texture* texture = nullptr;
        int zoom = 1;
        bool dirty = true;
        int blend = 1;  // the SDL blend mode set on it (1: blend)
    };
    // A texture's texels tinted as SDL's software blitter tints them (each channel times the
    // tint's, then times alpha), ready to blend onto the surface.
    struct Tinted {
        int zoom = 1;
        bool mirrored = false;
        uint32_t tint = 0;  // 0xRRGGBBAA bytes
        int width = 0;
        std::vector<uint32_t> argb;  // premultiplied, row by row
        uint64_t lastUsedFrame = 0;
    };
    // One label of a run, by its offset from the run's first and its tint (0xRRGGBBAA bytes).
    struct Layer {
        int dx = 0, dy = 0;
        uint32_t tint = 0;
        bool operator==(const Layer&) const = default;
    };
    // A run of copies of one label (an outlined text: the outline colour at eight offsets,
    // then the text's colour) compiled once into what it does to each pixel it covers: either
    // a colour the pixel gets whatever it held (some copy covers it opaquely), or the few
    // translucent blends that fall on it, in order. Drawing the run is then one pass over
    // those pixels with the same arithmetic as the copies one by one.
    struct Plate {
        std::vector<Layer> layers;
        // The covered box, from the first label's top left.
        int left = 0, top = 0, right = 0, bottom = 0;
        // Pixels of a known colour, as runs along the rows of the box; their colours in
        // `values` one span after another, premultiplied 0xAARRGGBB. Kept small: a frame of
        // names reads tens of thousands of them. A box is at most 0xFFFF wide and high.
        struct Span {
            uint16_t x = 0, y = 0, length = 0;
        };
        std::vector<Span> spans;
        std::vector<uint32_t> values;
        // The other pixels touched: y << 16 | x within the box, the count of blends that fall
        // on each, and those blends in order, each channel of a texel in a 16-bit lane.
        std::vector<int32_t> blendAt;
        std::vector<uint8_t> blendCounts;
        std::vector<uint64_t> blendValues;
        // Where each span (with its length, read together) and each blended pixel lies from
        // the box's top left on a surface of `offsetsPitch` pixels a row (the one drawn on
        // last): a plate drawn whole then needs no arithmetic of rows for each of its pixels.
        struct SpanPlace {
            int32_t offset = 0, length = 0;
        };
        std::vector<SpanPlace> spanPlaces;
        std::vector<int32_t> blendOffsets;
        int offsetsPitch = 0;
        size_t offsetBytes() const { return spanPlaces.size() * sizeof(SpanPlace) + blendOffsets.size() * 4; }
        uint64_t lastUsedFrame = 0;
        // Per blended pixel, the last pixel it met and what it left there: met again, the
        // result is the same and is copied rather than worked out again. A standing crowd's
        // names lie over the same ground frame after frame. The other pixels need no memo:
        // the spans' colours do not depend on what they cover.
        struct Memo {
            std::vector<uint64_t> met;  // the result << 32 | the pixel met
            size_t bytes() const { return met.size() * 8; }
        } memo;
        size_t bytes() const {
            return spans.size() * sizeof(Span) + values.size() * 4 + blendAt.size() * 5 + blendValues.size() * 8 +
                   layers.size() * sizeof(Layer) + offsetBytes();
        }
    };
    struct Texture {
        PixelBuffer pixels;
        std::vector<Plate> plates;
        // [zoomed][mirrored]: the pixels as stored, and enlarged `zoom` times for draws at
        // exactly that scale (the software renderer then copies them one to one instead of
        // stretching every draw); each also with its columns reversed, so a mirrored draw is
        // a plain copy rather than a turned one, which makes a surface for every draw. At most
        // these four copies of a texture, the enlarged ones within MAX_ZOOMED_PIXELS.
        Device devices[2][2];
        bool opaqueKnown = false;
        bool opaque = false;  // every texel's alpha is 255
        // Whether source rectangles drawn from it (packed x, y, w, h) are opaque: a strip of
        // tiles holds opaque ones and others.
        std::vector<std::pair<uint64_t, bool>> opaqueRegions;
        std::vector<Tinted> tinted;
        // [zoomed][mirrored] as the devices: the texels in the surface's layout (ARGB, not
        // premultiplied; those that blend as their half of the blend, which does not depend on
        // the pixel), for the plain copies the renderer blends into the surface itself.
        // A texture drawn only that way has no device copy at all.
        struct Plain {
            int zoom = 0;  // 0: not made, or out of date
            std::vector<uint32_t> argb;
            // Each row as the runs of texels that replace the pixel (alpha 255) or blend,
            // from column x: length << 1 | (1 for a blend); those of alpha 0, which leave the
            // pixel, are none. Row y's runs start at rowStarts[y].
            struct Run {
                uint32_t x = 0, lengthKind = 0;
            };
            std::vector<Run> runs;
            std::vector<uint32_t> rowStarts;
            // The runs within the columns [x, x + width) (the whole picture, or a frame of a
            // sheet of them side by side), cut to those columns and placed for an output
            // `stride` pixels a row: a draw of them then needs no loop over the rows and no
            // cut of each run. Each run's first texel is an index into argb, its first pixel
            // an offset from where column x of row 0 lands; row y's runs start at starts[y].
            struct Place {
                uint32_t texel = 0;
                int32_t pixel = 0;
                uint32_t lengthKind = 0;
            };
            struct Window {
                int x = 0, width = 0, stride = 0;
                std::vector<Place> places;
                std::vector<uint32_t> starts;
            };
            std::vector<Window> windows;  // at most MAX_PLAIN_WINDOWS
        };
        Plain plain[2][2];
        // Counts the changes of its pixels, for the memos of turned copies (see Turn).
        uint64_t version = 0;
    };
    // A turned copy's memo: the draw, the pixels it met in the box it can touch on the surface
    // (cut to the clip) and those it left. SDL turns a picture by making a turned surface of
    // it at every draw; drawn again over the same pixels, the memo's result is copied instead.
    // The nearby list's lines from the player to each character are such copies.
    struct Turn {
        TextureId texture = 0;
        uint64_t version = 0;
        uint32_t tint = 0;
        int flip = 0, blend = 0;
        float angle = 0;
        RectI source{}, clip{};
        float destination[4] = {}, centre[2] = {};
        RectI box{};
        std::vector<uint32_t> under, result;
        // A draw whose every pixel it touches gets a colour whatever lay there (see
        // learnTurn) keeps only those colours, as runs along the rows of the box.
        bool constant = false;
        bool tried = false;  // learnTurn has looked at it
        std::vector<Plate::Span> spans;
        std::vector<uint32_t> values;
        uint64_t lastUsedFrame = 0;
        int misses = 0;
        uint64_t restUntil = 0;
        bool sameDraw(const Turn& o) const;
        size_t bytes() const {
            return (under.size() + result.size() + values.size()) * 4 + spans.size() * sizeof(Plate::Span);
        }
    };
    struct ClipGroup {
        RectI absolute;  // the group's rectangle on the output
        RectI visible;   // intersected with every enclosing group
    };

    struct Label {
        TextureId texture = 0;  // 0 for a text with nothing to draw
        int width = 0;
        int height = 0;
        uint64_t lastUsedFrame = 0;
    };

    // An opaque fill of an 0xRRGGBBAA colour, untransformed.
    void fillOpaque(const RectF& rect, uint32_t rgba);
    // The device copy at `zoom` (1, or a whole zoom for the enlarged copy), mirrored or not;
    // null when it cannot be made.
    SDL_Texture* deviceFor(Texture& texture, int zoom, bool mirrored);
    SDL_Texture* createDevice(int width, int height);
    void updateDevice(SDL_Texture* device, const uint32_t* rgba, size_t count, int width);
    static void markDirty(Texture& texture);
    void dropTinted(Texture& texture);
    bool isOpaque(Texture& texture);
    bool isOpaque(Texture& texture, const RectI& region);
    // The regions of one texture whose opacity is kept: a strip of 100 tiles, the largest the
    // game draws from, and then some.
    static constexpr size_t MAX_OPAQUE_REGIONS = 128;
    // The frame's clear waits for its first draw: when that fills the whole output opaquely,
    // the clear is not needed.
    void settleClear();
    void skipClearUnder(const RectF& rect);
    bool clearPending_ = false;
    // The texels of `texture` enlarged and mirrored as the device copy would be, as RGBA.
    static std::vector<uint32_t> variantPixels(const PixelBuffer& pixels, int zoom, bool mirrored);
    const Tinted* tintedFor(Texture& texture, int zoom, bool mirrored, uint32_t tint);
    void trimTinted();
    // True when draws may go straight into the surface: a software renderer on a known
    // 32-bit ARGB surface, drawing on the surface itself.
    bool drawsOnSurface() const;
    // The output's visible rectangle for a draw: the innermost clip on the surface.
    RectI surfaceClip() const;
    // A tinted copy, unturned and unscaled (or at a whole zoom of its enlarged copy), blended
    // into the surface with the arithmetic of SDL's blitter; false when the draw is not one
    // of those, and SDL draws it.
    bool drawTinted(Texture& texture, const RectI& source, int zoom, bool mirrored, const RectF& destination,
                    uint32_t tint);
    void blendRows(const uint32_t* argb, int pitch, RectI source, int x, int y);
    // An untinted copy, unturned and unscaled (or at a whole zoom of its enlarged copy),
    // blended into the surface with the arithmetic of SDL's blitter for such copies, which
    // differs from that of tinted ones; false when SDL must draw it.
    bool drawPlain(Texture& texture, const RectI& source, int zoom, bool mirrored, const RectF& destination);
    Texture::Plain& plainFor(Texture& texture, int zoom, bool mirrored);
    // The window of `copy` (`pitch` texels a row) for columns [x, x + width) on an output
    // `stride` pixels a row, made when first asked; null past MAX_PLAIN_WINDOWS of them.
    static const Texture::Plain::Window* windowOf(Texture::Plain& copy, int pitch, int x, int width, int stride);
    // A turned copy through SDL, from its memo where it meets the same pixels again.
    void drawTurned(Texture& texture, TextureId id, const RectI& source, int zoom, bool mirrored,
                    const RectF& destination, float angle, PointF centre, int sdlFlip, uint32_t tint, int blend);
    // The texture's SDL copy at `zoom`, set to blend (or not), tinted and clipped for SDL to
    // draw it; null when it has none.
    SDL_Texture* sdlDevice(Texture& texture, int zoom, bool mirrored, uint32_t tint, int blend);
    void dropIdleTurns();
    // Tells whether a turned copy's draw is the same over any pixels, and keeps what it
    // leaves if so, drawing it; otherwise the pixels are left as they were, undrawn.
    void learnTurn(Turn& turn, const std::function<void()>& sdlDraw);
    // A turned copy that is the same over any pixels, drawn from its memo.
    void drawConstantTurn(Turn& turn);
    // An opaque fill on whole pixels, straight into the surface; false when SDL must fill it.
    bool fillOnSurface(float x, float y, float w, float h, uint32_t rgba);
    // Label copies wait in a run while they are of one label under one clip, and are drawn
    // as one plate at the next draw of anything else (or at any look at the output).
    bool joinRun(TextureId texture, int x, int y, uint32_t tint);
    void flushRun();
    Plate* plateFor(Texture& texture, const std::vector<Layer>& layers);
    // The plate's memo, made where there is room for it (else its size differs from the
    // plate's count of blended pixels).
    Plate::Memo& memoFor(Plate& plate);
    // A plate wholly inside its clip, drawn with its box's top left at `origin` on a surface
    // of `stride` pixels a row.
    void drawWholePlate(Plate& plate, uint32_t* origin, int stride);
    void dropPlates(Texture& texture);
    void trimPlates();
    const Label* label(FontId font, const std::string& text);
    // Makes room for a label of `pixels` pixels; false when there is none without pushing
    // out a label of the last two frames.
    bool trimLabels(int64_t pixels);
    void dropIdleLabels();
    // A static layer's draws, held until its end shows whether they are those of the pixels
    // kept: then the pixels are copied, else the draws are made. The pixels are kept once
    // the same draws came two frames in a row, so a layer that changes every frame (the
    // camera moving) costs no copy of the frame. One frame's pixels at most: 4 bytes a
    // pixel of the output. Two lists of draws count as the same when they differ only in
    // draws that later opaque ones of their own list cover whole (an animation behind the
    // tiles); and where the whole layer keeps changing, its part before the mark may be
    // what is kept, the rest drawn over it.
    struct LayerOp {
        enum Kind { Draw, Fill, RoundFill, Push, Pop } kind = Draw;
        TextureId texture = 0;
        uint64_t version = 0;  // the texture's pixels as they were
        RectI source{};
        RectF rect{};
        int flip = 0;
        float angle = 0, radius = 0;
        PointF centre{};
        Rgba colour{};
        DrawTransform transform{};
        bool operator==(const LayerOp&) const = default;
    };
    static constexpr size_t NO_MARK = SIZE_MAX;
    struct StaticLayer {
        bool open = false;       // between begin and end
        bool recording = false;  // draws are held in `ops`
        std::vector<LayerOp> ops, last, kept;  // this frame's, the last frame's, the pixels'
        // Their draws' opaque covers, where told (empty when not).
        std::vector<RectI> covers, lastCovers, keptCovers;
        // Of the kept draws, which are wholly covered by those after them (see hiddenInLayer):
        // 1 or 0 where told, -1 where not yet. A standing crowd's frames ask it of the same
        // few draws (those that move behind the tiles) frame after frame.
        std::vector<int8_t> keptHidden;
        // Where each list's mark fell (the count of its draws before it), or NO_MARK.
        size_t mark = NO_MARK, lastMark = NO_MARK, keptMark = NO_MARK;
        // The kept pixels are the output after all of `kept`, or only after its draws before
        // its mark.
        bool keptWhole = true;
        PlacedPixels pixels;  // the output after `kept` (see keptWhole), row after row
        int width = 0, height = 0;     // 0: nothing kept
        uint64_t hits = 0, draws = 0, partHits = 0, copiedPixels = 0;
    } layer_;
    bool staticLayers_ = true;
    // Where the output may differ from the kept pixels: the cells (CELL x CELL pixels) that
    // any draw touched since they were last the kept pixels (a copy of them in or out). A
    // layer shown again from what it kept needs copying only there; a standing crowd leaves
    // most of the output as the layer made it.
    struct Touched {
        static constexpr int CELL = 32;
        bool valid = false;  // the surface is the kept pixels outside the cells marked
        int columns = 0, rows = 0;
        std::vector<uint8_t> cells;
    } touched_;
    // Marks what `box` (surface pixels) meets; touchAll marks everything.
    void touch(const RectI& box);
    void touchAll();
    // Marks what a draw can reach: `box`, or everything where no box holds it.
    void touchReach(const std::optional<RectI>& box) { box ? touch(*box) : touchAll(); }
    // The surface is the kept pixels now: nothing is marked.
    void untouched();
    // True when the draw was held for the layer.
    bool holdForLayer(LayerOp op);
    // Draws what the layer holds and stops holding for this frame: something other than
    // the draws it keeps came (a text, a texture changed, a look at the output).
    void spillLayer();
    void replayLayer(size_t from = 0, size_t to = SIZE_MAX);
    // Whether the two lists make the same pixels: the same draws but for ones that later
    // opaque draws of their own list cover whole.
    // `coversA` and `coversB` are their opaqueCovers, told here when first needed; a draw of
    // `a` equal to the one of `b` in its place covers what that one does. `hiddenB`, where
    // given, keeps what is told of `b`'s draws (as keptHidden).
    bool sameLayerPixels(const std::vector<LayerOp>& a, std::vector<RectI>& coversA, const std::vector<LayerOp>& b,
                         std::vector<RectI>& coversB, std::vector<int8_t>* hiddenB = nullptr);
    // Whether the draw at `i` is wholly covered by the opaque draws after it in `ops`.
    bool hiddenInLayer(const std::vector<LayerOp>& ops, std::vector<RectI>& covers, size_t i);
    // Each draw's opaqueCover, unless `covers` holds them already.
    void opaqueCovers(const std::vector<LayerOp>& ops, std::vector<RectI>& covers);
    // The pixels an opaque draw sets whatever lay under them, when it is one, else empty.
    RectI opaqueCover(const LayerOp& op);
    void keepLayerPixels(bool whole);
    void dropLayer();
    // Marks SDL's clip as behind clips_; syncClip tells SDL, before a draw of its own.
    void applyClip();
    void syncClip();
    bool clipStale_ = false;
    bool clippedAway() const;
    PointF origin() const;
    void dropDeviceTextures();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;
    std::function<void()> present_;
    bool fastPaths_ = true;
    int64_t tintedPixels_ = 0;
    size_t plateBytes_ = 0;
    size_t memoBytes_ = 0;
    std::vector<Turn> turns_;
    // Where the next turned draw is looked for first: a frame's turned draws come in the
    // order of the frame before. No two memos are the same draw, so the order of the search
    // finds the same one.
    size_t nextTurn_ = 0;
    size_t turnBytes_ = 0;
    struct Run {
        TextureId texture = 0;
        int x = 0, y = 0;  // the first label's top left on the surface
        RectI clip;
        std::vector<Layer> layers;
    } run_, flushed_;
    std::optional<FrameFit> fit_;
    SDL_Texture* frameTarget_ = nullptr;
    bool onTarget_ = false;     // the open frame is drawn into frameTarget_
    bool targetStale_ = false;  // frameTarget_ goes after the open frame (the frame size changed)
    RectI shownArea_{};         // where the open frame shows in the window
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    TextureId white_ = 0;
    std::vector<ClipGroup> clips_;
    DrawTransform transform_{};
    std::unordered_map<std::string, FontId> fontsByName_;
    std::unordered_map<FontId, std::unique_ptr<FontFace>> fonts_;
    FontId nextFont_ = 1;
    std::unordered_map<std::string, Label> labels_;
    // The label asked for last, and its font and text.
    Label* lastLabel_ = nullptr;
    FontId lastLabelFont_ = 0;
    std::string lastLabelText_;
    std::string labelKey_;  // the key of the label looked up last
    int64_t labelPixels_ = 0;
    // The label drawn last when the cache had no room for it.
    Label transient_;
    uint64_t frame_ = 0;
    std::vector<uint32_t> uploadScratch_;  // a texture's pixels in the device's layout
    std::vector<uint32_t> missedScratch_;  // a plate's blended pixels its memo did not hold
};

}  // namespace rpg::platform

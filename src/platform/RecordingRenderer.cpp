/*
 * Records drawing requests as data, each stamped with the transform in force, and turns them into
 * text lines on demand. Textures, clip groups, the transform and fonts are modelled just far
 * enough to answer queries, while draws never touch pixels. A texture's content therefore changes
 * only through writePixels and setPixel. Clearing the record leaves that modelled state alone.
 */
#include "platform/RecordingRenderer.h"

#include <cstdio>

namespace rpg::platform {

namespace {
std::string num(float v) {
    char buffer[32];
    // %g drops trailing zeros and keeps six significant digits, so 10.0 prints as "10" and 0.5 as
    // "0.5".
    std::snprintf(buffer, sizeof buffer, "%g", double(v));
    return buffer;
}
}  // namespace

// Calls without a rectangle return at once; the draws leave the switch with a prefix and share the
// code after it, which adds the rectangle and then any optional parts. A mirrored, turned texture
// reads "drawTexture 3 src 0 0 16 16 dst 10 20 16 16 flip 1 angle 90 about 8 8". Fill colours and
// texture tints are not in the text, so fills that differ only in colour give equal lines; compare
// the colour field for those.
std::string RecordedCall::str() const {
    using O = Op;
    std::string s;
    switch (op) {
        case O::BeginFrame: return "beginFrame";
        case O::EndFrame: return "endFrame";
        case O::PopClip: return "popClip";
        case O::PushClip:
            return "pushClip " + std::to_string(clip.x) + " " + std::to_string(clip.y) + " " + std::to_string(clip.w) +
                   " " + std::to_string(clip.h);
        case O::SetTransform: return "setTransform " + num(transform.angle) + " " + num(transform.tx) + " " + num(transform.ty);
        case O::FillRect: s = "fillRect"; break;
        case O::FillRoundRect: s = "fillRoundRect"; break;
        case O::DrawText:
            s = "drawText '" + text + "' font " + std::to_string(style.font) + " align " +
                std::to_string(int(style.align)) + " colour " + num(style.colour.r) + " " + num(style.colour.g) + " " +
                num(style.colour.b) + " " + num(style.colour.a) + " in";
            break;
        case O::DrawTexture:
            s = "drawTexture " + std::to_string(texture) + " src " + std::to_string(source.x) + " " +
                std::to_string(source.y) + " " + std::to_string(source.w) + " " + std::to_string(source.h) + " dst";
            break;
    }
    s += " " + num(rect.x) + " " + num(rect.y) + " " + num(rect.w) + " " + num(rect.h);
    if (op == O::DrawTexture) {
        if (flip != 0) s += " flip " + std::to_string(flip);
        if (angle != 0) s += " angle " + num(angle) + " about " + num(centre.x) + " " + num(centre.y);
    }
    if (op == O::FillRoundRect) s += " r " + num(radius);
    // Appears only under a transform other than the identity, so plain draws keep short lines.
    if (!transform.isIdentity()) s += " under " + num(transform.angle) + " " + num(transform.tx) + " " + num(transform.ty);
    return s;
}

RecordingRenderer::RecordingRenderer(int width, int height) : width_(width), height_(height) {}

void RecordingRenderer::record(RecordedCall call) {
    // Overwrites whatever the caller put there, so transform_ must be up to date before record()
    // runs.
    call.transform = transform_;
    calls_.push_back(call);
}

void RecordingRenderer::beginFrame() {
    frameOpen_ = true;
    // Groups left open by the previous frame are dropped, and the reset comes before the record so
    // that BeginFrame carries the identity.
    clipStack_.clear();
    transform_ = {};
    record({.op = RecordedCall::Op::BeginFrame});
}

void RecordingRenderer::endFrame() {
    frameOpen_ = false;
    record({.op = RecordedCall::Op::EndFrame});
}

TextureId RecordingRenderer::createTexture(int width, int height) {
    // Negative sizes become 0, because PixelBuffer converts its extents to size_t and a negative
    // one would ask for a huge allocation.
    return createTexture(PixelBuffer(width < 0 ? 0 : width, height < 0 ? 0 : height));
}

TextureId RecordingRenderer::createTexture(const PixelBuffer& pixels) {
    // Ids only count up from 1, so a destroyed texture's id is not given out again and 0 stays
    // free to mean no texture.
    TextureId id = nextId_++;
    textures_[id] = pixels;
    return id;
}

void RecordingRenderer::destroyTexture(TextureId texture) { textures_.erase(texture); }

int RecordingRenderer::textureWidth(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0 : it->second.width;
}

int RecordingRenderer::textureHeight(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0 : it->second.height;
}

PixelBuffer RecordingRenderer::readPixels(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? PixelBuffer() : it->second;
}

void RecordingRenderer::writePixels(TextureId texture, const PixelBuffer& pixels) {
    auto it = textures_.find(texture);
    // A buffer of another size is ignored as a whole, so a texture keeps the extents it was
    // created with.
    if (it != textures_.end() && pixels.width == it->second.width && pixels.height == it->second.height) {
        it->second = pixels;
    }
}

void RecordingRenderer::setPixel(TextureId texture, int x, int y, uint32_t rgba) {
    auto it = textures_.find(texture);
    if (it != textures_.end() && x >= 0 && y >= 0 && x < it->second.width && y < it->second.height) {
        it->second.set(x, y, rgba);
    }
}

void RecordingRenderer::drawTexture(TextureId texture, const RectI& source, const RectF& destination, int flip,
                                    float angle, PointF centre, Rgba tint) {
    record({.op = RecordedCall::Op::DrawTexture,
            .texture = texture,
            .source = source,
            .rect = destination,
            .flip = flip,
            .angle = angle,
            .centre = centre,
            .colour = tint});
}

void RecordingRenderer::fillRect(const RectF& rect, Rgba colour) {
    record({.op = RecordedCall::Op::FillRect, .rect = rect, .colour = colour});
}

void RecordingRenderer::fillRoundRect(const RectF& rect, float radius, Rgba colour) {
    record({.op = RecordedCall::Op::FillRoundRect, .rect = rect, .colour = colour, .radius = radius});
}

void RecordingRenderer::pushClip(const RectI& group) {
    clipStack_.push_back(group);
    record({.op = RecordedCall::Op::PushClip, .clip = group});
}

void RecordingRenderer::popClip() {
    // A pop without an open group is still recorded, while the depth stays at 0.
    if (!clipStack_.empty()) clipStack_.pop_back();
    record({.op = RecordedCall::Op::PopClip});
}

void RecordingRenderer::setTransform(const DrawTransform& transform) {
    // Stored first, so the recorded call carries the new transform, which str() prints.
    transform_ = transform;
    record({.op = RecordedCall::Op::SetTransform});
}

void RecordingRenderer::rotateAbout(float angle, PointF pivot) {
    // Goes through setTransform, so the list shows a SetTransform with the combined result and not
    // the angle and pivot passed in.
    setTransform(transform_.rotatedAbout(angle, pivot));
}

FontId RecordingRenderer::openFont(const std::string& resourceName) {
    // Checked before the opened names: a font marked missing after it was opened gives 0 from then
    // on, yet its earlier id still measures.
    if (missingFonts_.count(resourceName) != 0) return 0;
    for (size_t i = 0; i < openedFonts_.size(); ++i) {
        // Ids are positions plus one: the first font opened is 1, and opening its name again
        // returns 1.
        if (openedFonts_[i] == resourceName) return FontId(i + 1);
    }
    openedFonts_.push_back(resourceName);
    return FontId(openedFonts_.size());
}

void RecordingRenderer::drawText(const std::string& text, const RectF& rect, const TextStyle& style) {
    record({.op = RecordedCall::Op::DrawText, .rect = rect, .text = text, .style = style});
}

std::optional<PointF> RecordingRenderer::measureText(const std::string& text, const TextStyle& style) {
    // Ids 1 to openedFonts_.size() are valid. A failed measure adds nothing to the code point
    // count.
    if (failMeasuring_ || style.font == 0 || style.font > openedFonts_.size()) return std::nullopt;
    size_t codePoints = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes look like 10xxxxxx and are skipped. "né" is three bytes, 6E C3
        // A9, but counts as two code points, 12 pixels wide at the default advance of 6.
        if ((c & 0xC0) != 0x80) ++codePoints;
    }
    measuredCodePoints_ += codePoints;
    // A width rule set by the test replaces only the width; the code points are counted either
    // way.
    return PointF{textWidth_ ? textWidth_(text) : float(codePoints) * advance_, lineHeight_};
}

std::vector<RecordedCall> RecordingRenderer::draws() const {
    std::vector<RecordedCall> out;
    for (const auto& call : calls_) {
        if (call.op == RecordedCall::Op::DrawTexture || call.op == RecordedCall::Op::FillRect ||
            call.op == RecordedCall::Op::FillRoundRect || call.op == RecordedCall::Op::DrawText) {
            out.push_back(call);
        }
    }
    return out;
}

std::vector<std::string> RecordingRenderer::lines() const {
    std::vector<std::string> out;
    for (const auto& call : calls_) out.push_back(call.str());
    return out;
}

}  // namespace rpg::platform

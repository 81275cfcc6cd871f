/*
 * Draws, measures and wraps text along two paths chosen at call time by CanvasGraphics::zoom: at 1
 * the glyph table and strip image of a bitmap font, otherwise an engine font reached through the
 * renderer. createFonts fills the shared slots, several of which hold the same font object, and
 * ofStyle maps a style code back to a slot. Bitmap drawing takes code points through glyphIndex
 * and stripRect, while engine drawing sets textColor_ first and drawEngineTextOnce reads it.
 * splitLines guesses line ends from the advances of advanceOf and, at engine zooms, confirms them
 * with stringWidth.
 */
#include "gfx/GameFont.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "store/DataReader.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GfxAssets.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "gfx/CanvasState.h"

namespace rpg {

int32_t GameFont::textYOffset = 2;
const std::array<int32_t, 31> GameFont::styleColors = GfxAssets::STYLE_COLORS;

GameFontPtr GameFont::font00, GameFont::font01, GameFont::font02, GameFont::font03, GameFont::font04,
    GameFont::font05, GameFont::font06, GameFont::font07, GameFont::font08, GameFont::font09, GameFont::font10,
    GameFont::font11, GameFont::font12, GameFont::font13, GameFont::font14, GameFont::font15, GameFont::font16,
    GameFont::font17, GameFont::font18, GameFont::font19, GameFont::font20, GameFont::font21, GameFont::font22,
    GameFont::font23, GameFont::font24, GameFont::font25, GameFont::font26, GameFont::font27, GameFont::font28,
    GameFont::font29, GameFont::font30, GameFont::font31, GameFont::font32, GameFont::font33, GameFont::font34,
    GameFont::font35, GameFont::font36, GameFont::font37, GameFont::font38, GameFont::font39, GameFont::font40,
    GameFont::font41, GameFont::font42;

namespace {
StaticReset fontReset(StartupRank::Graphics, &GameFont::resetStatics);

// Measured for the fallback width and the engine line height.
constexpr const char* WIDTH_SAMPLE = "x";
constexpr const char* HEIGHT_SAMPLE = "Ag";
constexpr int32_t FALLBACK_HEIGHT = 20;

// Bright text colours and outline colours of the styles 25..31.
const platform::Rgba BRIGHT_COLORS[7] = {{1, 0, 0, 1},          {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 0, 1},
                                         {1, 1, 1, 1},          {0, 0.61328125f, 0.828125f, 1},    {1, 0, 0, 1},
                                         {0, 0, 0, 1}};
// One entry fewer than BRIGHT_COLORS: style 31 has no outline colour here, so callers must keep it
// away from this table.
const int32_t OUTLINE_COLORS[6] = {0x5C0000, 0x6D6401, 0x001E00, 0x000000, 0x002430, 0x5C0000};

std::u32string decode(const std::string& text) { return Utf8::decode(text); }

// Both from and count are in code points, not bytes, so a cut cannot fall inside a multi-byte
// character.
std::string encode(const std::u32string& text, size_t from, size_t count) { return Utf8::encodeRange(text, from, count); }

// The first k in [from, end) for which `overflows(k)` holds, else end, for a test that
// never stops holding once it holds, when `guess` is most likely the answer: a right guess
// costs two tests; from a wrong one the search steps away doubling its step, then halves.
template <typename Overflows>
size_t checkedOverflow(size_t from, size_t end, size_t guess, Overflows overflows) {
    size_t low = from, high = end;  // the answer lies in [low, high]
    auto probe = [&](size_t k) {
        if (overflows(k)) {
            high = k;
        } else {
            low = k + 1;
        }
    };
    // With the range 0 to 10, a guess of 5 and a true answer of 7, probe(5) fails and low becomes
    // 6. The upward steps try 6 and then 8, which holds, and the halving tries 7 and returns it.
    // Had 5 been right, probing 5 and 4 would have settled it.
    if (guess < end) probe(guess);
    // This also takes in guess == end, where nothing was probed yet. If the test fails at end - 1,
    // low reaches end and one test was enough.
    if (high <= guess) {
        for (size_t step = 1; low < high; step *= 2) {
            // Capping the step at high - low keeps k from falling below low, which would also wrap
            // the unsigned subtraction.
            const size_t k = high - std::min(step, high - low);
            probe(k);
            if (low > k) break;
        }
    } else {
        for (size_t step = 1; low < high; step *= 2) {
            const size_t k = std::min(high - 1, low + step - 1);
            probe(k);
            if (high == k) break;
        }
    }
    while (low < high) probe(low + (high - low) / 2);
    return low;
}

// An empty range counts as blank.
bool isBlank(const std::u32string& text, size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i) {
        const char32_t c = text[i];
        if (c != U' ' && c != U'\t' && c != U'\r' && c != U'\n' && c != U'\v' && c != U'\f') return false;
    }
    return true;
}
}  // namespace

GameFontPtr& GameFont::slot(int32_t index) {
    static GameFontPtr* const slots[SLOT_COUNT] = {
        &font00, &font01, &font02, &font03, &font04, &font05, &font06, &font07, &font08, &font09, &font10,
        &font11, &font12, &font13, &font14, &font15, &font16, &font17, &font18, &font19, &font20, &font21,
        &font22, &font23, &font24, &font25, &font26, &font27, &font28, &font29, &font30, &font31, &font32,
        &font33, &font34, &font35, &font36, &font37, &font38, &font39, &font40, &font41, &font42};
    return *at(slots, index);
}

void GameFont::resetStatics() {
    // Aliased slots share one font, so a font is released when the last slot or outside holder
    // lets go of it.
    for (int32_t i = 0; i < SLOT_COUNT; ++i) slot(i).reset();
    textYOffset = 2;
}

// --- construction ----------------------------------------------------------------------

GameFont::GameFont(const std::u32string& charset, const std::string& imageName, const std::string& metricsName,
                   int32_t charSpacing)
    : charSpacing_(charSpacing), imageName_(imageName), charset_(charset) {
    // emplace keeps the first entry, so a character repeated in the charset maps to its earliest
    // position. That position is also the character's row in the glyph table, so charset and table
    // must be in the same order.
    for (size_t i = 0; i < charset_.size(); ++i) charIndex_.emplace(charset_[i], int32_t(i));
    loadBitmap();
    readMetrics(metricsName);
}

GameFont::GameFont(int8_t style) : style_(style) {
    if (style >= 25) {
        textColor_ = brightColor(style);
        // Style 31 takes its bright colour for both, because outlineStyleColor has no entry for
        // it. drawEngineText relies on this when it leaves the colours of style 31 alone for the
        // outline pass.
        outlineColor_ = style == 31 ? textColor_ : outlineStyleColor(style);
    } else {
        textColor_ = outlineColor_ = styleColor(style);
    }
    // Styles 1 to 9 and 19 are raised by one pixel, 10 to 18 by two, the rest not at all.
    yNudge_ = (style >= 1 && style <= 9) || style == 19 ? 1 : (style >= 10 && style <= 18) ? 2 : 0;
    if (platform::Renderer* renderer = CanvasGraphics::renderer()) {
        engineFont_ = renderer->openFont(engineFontName(style, CanvasGraphics::zoom));
    }
    // The font has to be opened before this measurement. Without a renderer or font the fallback
    // inside measureEngineWidth multiplies by an average that is still 0, so the result is 0.
    averageCharWidth_ = measureEngineWidth(WIDTH_SAMPLE);
}

void GameFont::loadBitmap() {
    if (CanvasGraphics::zoom == 1) bitmapImage_ = Image::loadImage(imageName_);
}

// The table is a count followed by four shorts a glyph: x, y, width and height in the strip. When
// the file cannot be opened the font keeps an empty table, and the drawing and measuring code then
// skips every character.
void GameFont::readMetrics(const std::string& metricsName) {
    std::unique_ptr<DataReader> reader = DataReader::open(CanvasState::resourceFolder + metricsName);
    if (!reader) {
        Log::error("font glyph table unreadable: " + metricsName);
        return;
    }
    try {
        const int32_t count = reader->readShort();
        for (int32_t i = 0; i < count; ++i) {
            std::array<int32_t, 4> glyph{};
            for (int32_t& v : glyph) v = reader->readShort();
            // A glyph is added after all four of its values were read, so a table that ends early
            // leaves no half-filled entry.
            glyphs_.push_back(glyph);
            // Each glyph overwrites the height, so the last one read decides what getHeight
            // returns at zoom 1.
            fontHeight_ = glyph[3];
        }
    } catch (const std::exception& e) {
        // The glyphs read so far stay.
        Log::error(std::string("font glyph table unreadable: ") + e.what());
    }
    reader->close();
}

void GameFont::drawInStyle(CanvasGraphics& g, int32_t style, const std::string& text, int32_t x, int32_t y,
                           int32_t align) {
    // At zoom 1 createFonts leaves slot 0 empty, so style 0 draws nothing there.
    if (const GameFontPtr f = ofStyle(style)) f->drawString(g, text, x, y, align);
}

GameFontPtr GameFont::ofStyle(int32_t style) {
    // The slot of each style code as createFonts fills them.
    static constexpr std::array<int32_t, 32> SLOT_OF_STYLE = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11,
                                                              12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                              24, 25, 26, 27, 29, 30, 28, 32, 31, 33};
    // The range test comes before the table lookup because style codes arrive as plain integers,
    // negative ones included.
    if (style < 0 || style >= int32_t(SLOT_OF_STYLE.size())) return nullptr;
    return slot(SLOT_OF_STYLE[size_t(style)]);
}

// The slot numbers filled here and the table in ofStyle depend on each other: at engine zooms
// style 5 is made in slot 6 and style 26 in slot 29, and the table must say the same. An alias
// copies the pointer at that moment, so its source slot has to be filled first.
void GameFont::createFonts() {
    auto alias = [](int32_t to, int32_t from) { slot(to) = slot(from); };
    if (CanvasGraphics::zoom == 1) {
        const std::u32string set1 = GfxAssets::charset1();
        const std::u32string set2 = GfxAssets::charset2();
        auto bitmap = [](const std::u32string& set, int metrics, int image, int spacing = 0) {
            return std::make_shared<GameFont>(set, GfxAssets::stripImageName(image), GfxAssets::metricsName(metrics),
                                              spacing);
        };
        font00.reset();
        // Image 4 appears twice, so slots 4 and 5 look alike but are two separate fonts. An alias,
        // in contrast, is the same object under two numbers.
        const int images1to10[10] = {1, 2, 3, 4, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 10; ++i) slot(1 + i) = bitmap(set1, 1, images1to10[i]);
        font11 = bitmap(set1, 2, 10);
        font12 = bitmap(set1, 2, 11);
        alias(13, 12);
        for (int i = 0; i < 7; ++i) slot(14 + i) = bitmap(set1, 2, 12 + i);
        font21 = bitmap(set1, 3, 19, -1);
        for (int i = 0; i < 5; ++i) slot(22 + i) = bitmap(set2, 4, 20 + i);
        alias(27, 23);
        alias(28, 3);
        alias(29, 22);
        alias(30, 24);
        alias(31, 26);
        alias(32, 12);
        alias(33, 17);
        alias(34, 17);
    } else {
        auto engine = [](int style) { return std::make_shared<GameFont>(int8_t(style)); };
        font00 = engine(0);
        // From slot 6 on the style is one less than the slot, since style 4 fills both slot 4 and
        // slot 5.
        const int styles1to10[10] = {1, 2, 3, 4, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 10; ++i) slot(1 + i) = engine(styles1to10[i]);
        font11 = engine(10);
        font12 = engine(11);
        alias(13, 12);
        for (int i = 0; i < 7; ++i) slot(14 + i) = engine(12 + i);
        font21 = engine(19);
        for (int i = 0; i < 5; ++i) slot(22 + i) = engine(20 + i);
        font27 = engine(25);
        font28 = engine(28);
        font29 = engine(26);
        font30 = engine(27);
        font31 = engine(30);
        font32 = engine(29);
        font33 = engine(31);
        alias(34, 1);
    }
    // These aliases serve both branches and must stay after them, when slots 7, 8, 15, 16, 19 and
    // 20 hold the fonts of the zoom in force.
    alias(35, 15);
    alias(38, 15);
    alias(36, 19);
    alias(37, 16);
    alias(39, 7);
    alias(40, 20);
    alias(41, 8);
    font42.reset();
}

// --- colours ---------------------------------------------------------------------------

platform::Rgba GameFont::styleColor(int32_t style) {
    // Codes outside 0 to 30 would run past the table, so they take colour value 0.
    return CanvasGraphics::rgbToColor(style >= 0 && style <= 30 ? styleColors[size_t(style)] : 0);
}

platform::Rgba GameFont::brightColor(int32_t style) {
    if (style < 25) return {1, 1, 1, 1};
    if (style > 31) return {0, 0, 0, 1};
    return BRIGHT_COLORS[style - 25];
}

platform::Rgba GameFont::outlineStyleColor(int32_t style) {
    // Style 31 falls through to styleColor here, which gives it colour value 0.
    if (style < 25 || style > 30) return styleColor(style);
    return CanvasGraphics::rgbToColor(OUTLINE_COLORS[style - 25]);
}

std::string GameFont::engineFontName(int32_t style, int32_t zoom) {
    // Name 1 serves styles 1 to 9 and 19, name 2 serves 25 and up, and name 0 the others, such as
    // 0, 10 to 18 and 20 to 24.
    const size_t name = (style >= 1 && style <= 9) || style == 19 ? 1 : style >= 25 ? 2 : 0;
    return GfxAssets::ENGINE_FONT_PREFIX + std::to_string(zoom) + GfxAssets::PATH_SEPARATOR +
           GfxAssets::ENGINE_FONT_NAMES[name];
}

void GameFont::applyStyleColor(int32_t index) {
    // An index out of range leaves both colours as the previous call set them.
    if (index < 0 || index > 30) return;
    textColor_ = outlineColor_ = styleColor(index);
}

// --- bitmap face -----------------------------------------------------------------------

int32_t GameFont::glyphIndex(char32_t c) const {
    // A character missing from the charset is shown as the first glyph instead of being dropped.
    // The result can still lie beyond a short glyph table, so callers compare it with
    // glyphs_.size() before using it.
    auto it = charIndex_.find(c);
    return it == charIndex_.end() ? 0 : it->second;
}

std::array<int32_t, 4> GameFont::stripRect(int32_t index) const {
    std::array<int32_t, 4> r = glyphs_[size_t(index)];
    // A table taller than its strip was laid out in two columns: the lower half of the
    // table sits in the strip's right half.
    if (bitmapImage_ && bitmapImage_->height() < r[1] + r[3]) {
        // For a strip 40 wide and 100 high, a glyph with y 120 and height 12 ends at 132, past the
        // strip, so it is read from x 20, y 20. Width and height stay unchanged.
        r[1] -= bitmapImage_->height();
        r[0] = bitmapImage_->width() / 2;
    }
    return r;
}

int32_t GameFont::bitmapWidth(const std::u32string& text) const {
    int32_t width = 0;
    for (char32_t c : text) {
        const int32_t index = glyphIndex(c);
        // The spacing is added after the last glyph too: widths 5 and 6 with spacing -1 give 4 + 5
        // = 9. drawBitmap advances by the same amounts, so aligned text ends where this width
        // says.
        if (index < int32_t(glyphs_.size())) width += charSpacing_ + glyphs_[size_t(index)][2];
    }
    return width;
}

int32_t GameFont::alignedX(const std::u32string& text, int32_t x, int32_t align) {
    if (align == ALIGN_RIGHT) return x - bitmapWidth(text);
    // Any align value other than 0 and ALIGN_RIGHT is centred. A width of 9 moves the text left by
    // 4.
    if (align != 0) return x - (bitmapWidth(text) >> 1);
    return x;
}

void GameFont::drawBitmap(CanvasGraphics& g, const std::u32string& text, int32_t x, int32_t y, int32_t align) {
    x = alignedX(text, x, align);
    for (char32_t c : text) {
        const int32_t index = glyphIndex(c);
        if (index >= int32_t(glyphs_.size())) continue;
        const std::array<int32_t, 4> r = stripRect(index);
        g.drawRegion(bitmapImage_, r[0], r[1], r[2], r[3], CanvasGraphics::TRANS_NONE, x, y,
                     CanvasGraphics::TOP | CanvasGraphics::LEFT);
        x += charSpacing_ + glyphs_[size_t(index)][2];
    }
}

// --- engine face -----------------------------------------------------------------------

void GameFont::drawEngineTextOnce(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    platform::TextStyle style;
    style.font = engineFont_;
    style.colour = textColor_;
    y += textYOffset;
    // The label is as wide as the physical screen, so shifting it by half or all of the
    // screen width leaves the text centred on, or ending at, the caller's x.
    if (align == 2 || align == 3) {
        style.align = platform::TextAlign::Centre;
        // With a screen width of 320 and x = 100 the label starts at -60, which puts its middle at
        // 100. For right alignment it starts at -220 and ends at 100.
        x -= CanvasState::screenWidth / 2;
    } else if (align == 1) {
        style.align = platform::TextAlign::Right;
        x -= CanvasState::screenWidth;
    }
    g.drawStringStyled(text, x, y, style);
}

void GameFont::drawEngineText(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                              int32_t colourStyle) {
    // Fonts of style 25 and up bring their own outline and do not look at colourStyle.
    if (style_ >= 25) {
        if (style_ != 31) textColor_ = outlineColor_ = outlineStyleColor(style_);
        // The offsets are the eight neighbours of (-1, 0), which is where the text itself goes in
        // the last call below, as yNudge_ is 0 for these styles. Changing one position means
        // changing the other, or the outline sits off centre.
        const int32_t ring[8][2] = {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}};
        for (const auto& d : ring) drawEngineTextOnce(g, text, x + d[0], y + d[1], align);
        // drawEngineTextOnce takes its colour from textColor_, so the bright colour must be put
        // back after the ring and before the final draw.
        textColor_ = outlineColor_ = brightColor(style_);
    } else {
        // The colour stays in the font after the call. Setting it again on each draw keeps a
        // shadow or outline colour from showing in the next plain text.
        applyStyleColor(colourStyle >= 0 ? colourStyle : style_);
    }
    drawEngineTextOnce(g, text, x - 1, y - yNudge_, align);
}

int32_t GameFont::measureEngineWidth(const std::string& text) {
    platform::Renderer* renderer = CanvasGraphics::renderer();
    std::optional<platform::PointF> size;
    std::string failure = "no engine font";
    if (renderer != nullptr && engineFont_ != 0) {
        size = renderer->measureText(text, {engineFont_, textColor_, platform::TextAlign::Left});
        failure = "the engine could not measure";
    }
    // The renderer measures in physical pixels and callers work in logical ones: 44 measured at
    // zoom 2 gives 22.
    if (size) return idiv(f2i(size->x), CanvasGraphics::zoom);
    Log::error("text width of '" + text + "' unknown: " + failure);
    return idiv(int32_t(decode(text).size()) * averageCharWidth_, CanvasGraphics::zoom);
}

// --- operations ------------------------------------------------------------------------

void GameFont::drawString(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (CanvasGraphics::zoom == 1) {
        drawBitmap(g, decode(text), x, y, align);
    } else {
        drawEngineText(g, text, x, y, align, OWN_STYLE);
    }
}

void GameFont::drawStringEffect(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                                const GameFontPtr& second) {
    if (CanvasGraphics::zoom == 1) {
        drawStringShadow(g, text, x, y, align, second);
    } else {
        drawStringOutline(g, text, x, y, align, second);
    }
}

void GameFont::drawStringShadow(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                                const GameFontPtr& shadow) {
    if (CanvasGraphics::zoom != 1) {
        // Without a shadow font only the text itself is drawn.
        if (shadow) drawEngineText(g, text, x, y + 1, align, shadow->style_);
        drawEngineText(g, text, x, y, align, OWN_STYLE);
        return;
    }
    const std::u32string codePoints = decode(text);
    x = alignedX(codePoints, x, align);
    // The shadow is left out at low graphics or when the second font has no strip; the text itself
    // is drawn regardless.
    const bool withShadow = shadow && !CanvasState::lowGraphics && shadow->bitmapImage_;
    for (char32_t c : codePoints) {
        const int32_t index = glyphIndex(c);
        if (index >= int32_t(glyphs_.size())) continue;
        const std::array<int32_t, 4> r = stripRect(index);
        if (withShadow) {
            // The rectangle comes from this font's table but is cut out of the shadow's strip, so
            // both strips need the same glyph layout.
            g.drawRegion(shadow->bitmapImage_, r[0], r[1], r[2], r[3], 0, x + 1, y, 20);
            g.drawRegion(shadow->bitmapImage_, r[0], r[1], r[2], r[3], 0, x, y + 1, 20);
        }
        g.drawRegion(bitmapImage_, r[0], r[1], r[2], r[3], 0, x, y, 20);
        x += charSpacing_ + glyphs_[size_t(index)][2];
    }
}

void GameFont::drawStringOutline(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                                 const GameFontPtr& outline) {
    const int32_t ring[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    if (outline && CanvasGraphics::zoom == 1) {
        // The outline font's glyphs ring this font's glyphs where this font puts them: an
        // outline font of other widths would otherwise drift along the line and cover the
        // letters it should frame.
        const std::u32string codePoints = decode(text);
        int32_t glyphX = alignedX(codePoints, x, align);
        for (char32_t c : codePoints) {
            const int32_t index = glyphIndex(c);
            if (index >= int32_t(glyphs_.size())) continue;
            const int32_t own = glyphs_[size_t(index)][2];
            const int32_t ringIndex = outline->glyphIndex(c);
            if (ringIndex < int32_t(outline->glyphs_.size())) {
                const std::array<int32_t, 4> r = outline->stripRect(ringIndex);
                // Half the width difference centres the outline glyph on the letter. A letter 6
                // wide with an outline glyph 8 wide gives -1, so the ring starts one pixel further
                // left.
                const int32_t ringX = glyphX + (own - outline->glyphs_[size_t(ringIndex)][2]) / 2;
                for (const auto& d : ring) {
                    g.drawRegion(outline->bitmapImage_, r[0], r[1], r[2], r[3], CanvasGraphics::TRANS_NONE,
                                 ringX + d[0], y + d[1], CanvasGraphics::TOP | CanvasGraphics::LEFT);
                }
            }
            glyphX += charSpacing_ + own;
        }
    } else if (outline) {
        for (const auto& d : ring) drawEngineText(g, text, x + d[0], y + d[1], align, outline->style_);
    }
    // The text comes after all the rings, so no outline of a neighbouring letter covers it. A null
    // outline leaves just this call.
    drawString(g, text, x, y, align);
}

int32_t GameFont::stringWidth(const std::string& text) {
    if (CanvasGraphics::zoom == 1) return bitmapWidth(decode(text));
    return measureEngineWidth(text);
}

int32_t GameFont::getHeight() {
    if (CanvasGraphics::zoom == 1) return fontHeight_;
    // The height is measured once and kept in physical pixels. A measured 28 is stored as 30 and
    // returned as 15 at zoom 2. The fallback is stored as well, so a failed measurement is not
    // tried again.
    if (fontHeight_ <= 0) {
        platform::Renderer* renderer = CanvasGraphics::renderer();
        std::optional<platform::PointF> size;
        if (renderer != nullptr && engineFont_ != 0) {
            size = renderer->measureText(HEIGHT_SAMPLE, {engineFont_, textColor_, platform::TextAlign::Left});
        }
        fontHeight_ = size ? f2i(size->y) + 2 : FALLBACK_HEIGHT;
    }
    return idiv(fontHeight_, CanvasGraphics::zoom);
}

GameFont::Advance GameFont::advanceOf(char32_t c) {
    if (CanvasGraphics::zoom == 1) {
        const int32_t index = glyphIndex(c);
        const double width = index < int32_t(glyphs_.size()) ? charSpacing_ + glyphs_[size_t(index)][2] : 0;
        return {width, width};
    }
    // Advances are valid for one zoom and one font. The size limit is tested before the lookup, so
    // a full cache is emptied even if c is in it; results are returned by value and are not
    // affected.
    if (advanceZoom_ != CanvasGraphics::zoom || advanceFont_ != engineFont_ ||
        advances_.size() >= MAX_CACHED_ADVANCES) {
        advances_.clear();
        advanceZoom_ = CanvasGraphics::zoom;
        advanceFont_ = engineFont_;
    }
    if (auto it = advances_.find(c); it != advances_.end()) return it->second;
    // A character alone, and twice: what a second one adds is its advance (with its own
    // kerning); what the first adds beyond that, its bearings.
    Advance advance{double(averageCharWidth_) * CanvasGraphics::zoom, double(averageCharWidth_) * CanvasGraphics::zoom};
    platform::Renderer* renderer = CanvasGraphics::renderer();
    if (renderer != nullptr && engineFont_ != 0) {
        const platform::TextStyle style{engineFont_, textColor_, platform::TextAlign::Left};
        const std::u32string one(1, c), two(2, c);
        const auto alone = renderer->measureText(Utf8::encode(one), style);
        const auto twice = renderer->measureText(Utf8::encode(two), style);
        // If W measures 20 alone and 38 doubled, it counts 20 at the start of a line and 18 after
        // that, so three of them are guessed at 56.
        if (alone && twice) advance = {double(alone->x), double(twice->x) - double(alone->x)};
    }
    advances_.emplace(c, advance);
    return advance;
}

ObjectVector<OptText> GameFont::splitLines(const std::string& text, int32_t maxWidth) {
    ObjectVector<OptText> lines;
    const std::u32string codePoints = decode(text);
    const size_t n = codePoints.size();
    // At zoom 1 a run is exactly as wide as its glyphs and their spacing: the sum of the
    // advances is what stringWidth gives. An engine font kerns and counts the ink beyond
    // the first and last glyph, so there the sum only guesses where a line overflows, and
    // the guess is checked by measuring the line.
    const bool exact = CanvasGraphics::zoom == 1;
    auto wider = [&](double width) {
        // The summed advances are physical at engine zooms and maxWidth is logical, hence the
        // division. A line exactly maxWidth wide still fits.
        return exact ? width > double(maxWidth) : idiv(f2i(width), CanvasGraphics::zoom) > maxWidth;
    };
    auto overflows = [&](size_t start, size_t last) {
        return stringWidth(encode(codePoints, start, last + 1 - start)) > maxWidth;
    };
    // Where the line buffer [start, k] first becomes wider than the limit, for k in
    // [from, end), else end. One pass adds the advances from `from` on; `from` is the start
    // or the one character after it that a cut carried over.
    auto firstOverflow = [&](size_t start, size_t from, size_t end) {
        if (from >= end) return end;
        double width = 0;
        for (size_t k = start; k < end; ++k) {
            const Advance a = advanceOf(codePoints[k]);
            width += k == start ? a.alone : a.next;
            if (k >= from && wider(width)) return exact ? k : checkedOverflow(from, end, k, [&](size_t last) {
                return overflows(start, last);
            });
        }
        // No overflow was guessed, but the real line may still be wider, so the search starts from
        // end and first tests the whole run.
        return exact ? end : checkedOverflow(from, end, end, [&](size_t last) { return overflows(start, last); });
    };
    // breakAt[k]: the first line-break character (10 or 8) at k or after it, else n.
    std::vector<size_t> breakAt(n + 1, n);
    for (size_t k = n; k-- > 0;) breakAt[k] = codePoints[k] == 10 || codePoints[k] == 8 ? k : breakAt[k + 1];
    size_t start = 0;  // the line buffer is codePoints[start, i]
    size_t i = 0;
    while (i < n) {
        const size_t end = breakAt[i];
        i = firstOverflow(start, i, end);
        if (i == end) {
            // The last stretch has no break after it and is added below the loop, where trailing
            // blanks are filtered. A line closed by a break character is added even when empty, so
            // a double break keeps its blank line.
            if (end == n) break;
            lines.addElement(encode(codePoints, start, end - start));
            start = i = end + 1;
            continue;
        }
        const size_t length = i + 1 - start;
        size_t space = std::u32string::npos;
        // The search includes the overflowing character itself. If that is a space, all the text
        // before it makes up the line.
        for (size_t k = length; k-- > 0;) {
            if (codePoints[start + k] == U' ') {
                space = k;
                break;
            }
        }
        if (space != std::u32string::npos) {
            // The space is dropped; the walk goes on after it.
            lines.addElement(encode(codePoints, start, space));
            // With characters 10 wide and a limit of 55, "aaa bbb" overflows at index 5. The space
            // at 3 ends the line "aaa", and the walk goes back to index 4 to measure "bbb" afresh.
            start = start + space + 1;
            i = start;
        } else {
            // The overflowing character begins the next line.
            lines.addElement(encode(codePoints, start, length - 1));
            start = i;
            // The carried character is not tested alone again. If it were wider than maxWidth, the
            // cut would otherwise fall at the same place forever.
            ++i;
        }
    }
    if (start < n && !isBlank(codePoints, start, n - start)) lines.addElement(encode(codePoints, start, n - start));
    return lines;
}

std::vector<std::string> GameFont::wrapToArray(const std::string& text, int32_t maxWidth) {
    ObjectVector<OptText> lines = splitLines(text, maxWidth);
    std::vector<std::string> out;
    // A line without a value becomes an empty string, so the result has as many entries as
    // splitLines gave.
    for (int32_t i = 0; i < lines.size(); ++i) out.push_back(lines.elementAt(i).value_or(""));
    return out;
}

}  // namespace rpg

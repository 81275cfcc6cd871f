#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "platform/Renderer.h"

namespace rpg {

// Draws and measures text. At zoom 1 a font is a bitmap: a strip image of glyphs and a
// glyph table. At zoom 2 to 4 it is an engine font of a style code, drawn as engine text
// labels in the style's colour, with an optional outline. Positions and widths are logical
// pixels.
class GameFont : public Object {
public:
    static constexpr int32_t ALIGN_LEFT = 0;
    static constexpr int32_t ALIGN_RIGHT = 1;
    static constexpr int32_t ALIGN_CENTER = 2;
    static constexpr int32_t SLOT_COUNT = 43;

    // Added to the y of engine text.
    static int32_t textYOffset;
    // Text colours of the style codes 0..30, 0xRRGGBB.
    static const std::array<int32_t, 31> styleColors;

    static GameFontPtr font00, font01, font02, font03, font04, font05, font06, font07, font08, font09, font10,
        font11, font12, font13, font14, font15, font16, font17, font18, font19, font20, font21, font22, font23,
        font24, font25, font26, font27, font28, font29, font30, font31, font32, font33, font34, font35, font36,
        font37, font38, font39, font40, font41, font42;
    // The slot of number i (0..42): font00 to font42.
    static GameFontPtr& slot(int32_t index);
    // Slot 0, the dark titles' font, which zoom 1 leaves empty; there slot 6's dark brown
    // stands in, so a box's text is written at every zoom.
    static GameFontPtr darkTextFont() { return font00 ? font00 : font06; }
    // The first slot whose font is of style code `style` (0..31; slot 5 and slot 13 repeat
    // the styles of slots 4 and 12, so styles and slot numbers part from style 5 on); null
    // for any other code. Texts named by their font style are drawn through it.
    static GameFontPtr ofStyle(int32_t style);
    // The text in the font of the style code; nothing when the code has none.
    static void drawInStyle(CanvasGraphics& g, int32_t style, const std::string& text, int32_t x, int32_t y,
                            int32_t align);

    // Fills the 43 slots for the zoom in force; later zoom changes do not rebuild them.
    static void createFonts();

    // A bitmap font: white text, grey outline; the strip is loaded at zoom 1 only.
    GameFont(const std::u32string& charset, const std::string& imageName, const std::string& metricsName,
             int32_t charSpacing);
    // An engine font of a style code.
    explicit GameFont(int8_t style);

    void drawString(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align);
    // Zoom 1: a shadow in the second font; else an outline in it.
    void drawStringEffect(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                          const GameFontPtr& second);
    void drawStringShadow(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                          const GameFontPtr& shadow);
    void drawStringOutline(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                           const GameFontPtr& outline);
    int32_t stringWidth(const std::string& text);
    int32_t getHeight();
    ObjectVector<OptText> splitLines(const std::string& text, int32_t maxWidth);
    std::vector<std::string> wrapToArray(const std::string& text, int32_t maxWidth);

    // Colours of a style code: below 25 its style colour; 25..31 their bright text colour
    // and dark outline colour.
    static platform::Rgba styleColor(int32_t style);
    static platform::Rgba brightColor(int32_t style);
    static platform::Rgba outlineStyleColor(int32_t style);
    // The engine font resource of a style at a zoom.
    static std::string engineFontName(int32_t style, int32_t zoom);

    int8_t style() const { return style_; }
    int32_t charSpacing() const { return charSpacing_; }
    const ImagePtr& bitmapImage() const { return bitmapImage_; }
    const std::vector<std::array<int32_t, 4>>& glyphs() const { return glyphs_; }
    int32_t yNudge() const { return yNudge_; }
    int32_t averageCharWidth() const { return averageCharWidth_; }
    platform::FontId engineFont() const { return engineFont_; }
    platform::Rgba textColor() const { return textColor_; }
    platform::Rgba outlineColor() const { return outlineColor_; }

    static void resetStatics();

private:
    void loadBitmap();
    void readMetrics(const std::string& metricsName);
    int32_t glyphIndex(char32_t c) const;
    // The glyph's strip rectangle, with the two-column rule of tall tables applied.
    std::array<int32_t, 4> stripRect(int32_t index) const;
    int32_t alignedX(const std::u32string& text, int32_t x, int32_t align);
    void drawBitmap(CanvasGraphics& g, const std::u32string& text, int32_t x, int32_t y, int32_t align);
    // Draws in the colour of `colourStyle`, or in the font's own with OWN_STYLE (style 0 is
    // black, the colour of outlines and shadows, so it cannot mean "own").
    static constexpr int32_t OWN_STYLE = -1;
    void drawEngineText(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                        int32_t colourStyle);
    void drawEngineTextOnce(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t align);
    void applyStyleColor(int32_t index);
    int32_t measureEngineWidth(const std::string& text);
    int32_t bitmapWidth(const std::u32string& text) const;
    // What a character adds to a line, in pixels of the drawing (physical for an engine
    // font): first in the line, and after another character. Exact for a bitmap font; for
    // an engine font measured once a character and only a guess, since it kerns pairs.
    struct Advance {
        double alone = 0;
        double next = 0;
    };
    Advance advanceOf(char32_t c);
    // A wrap asks for each distinct character once; a server text may hold any of a million
    // code points, so past this many the measures are forgotten and taken again. A page of
    // any script uses far fewer.
    static constexpr size_t MAX_CACHED_ADVANCES = 4096;

    int32_t charSpacing_ = 0;
    ImagePtr bitmapImage_;
    std::string imageName_;
    std::u32string charset_;
    std::unordered_map<char32_t, int32_t> charIndex_;
    std::vector<std::array<int32_t, 4>> glyphs_;
    int32_t fontHeight_ = 0;
    platform::FontId engineFont_ = 0;
    int8_t style_ = 0;
    platform::Rgba textColor_{1, 1, 1, 1};
    platform::Rgba outlineColor_{0.5f, 0.5f, 0.5f, 1};
    int32_t averageCharWidth_ = 0;
    int32_t yNudge_ = 0;
    // The engine font's advances, for the zoom and font they were measured at.
    std::unordered_map<char32_t, Advance> advances_;
    int32_t advanceZoom_ = 0;
    platform::FontId advanceFont_ = 0;
};

}  // namespace rpg

// The texts of the side panel's contents, drawn in the font slots the panel's frame uses (a
// text named by its font style N is drawn in slot N), and the colours of their plain rows.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"

namespace rpg::PanelText {

inline constexpr int32_t ROW_FILL = 0xE7DFD2;
inline constexpr int32_t SELECTED_ROW_FILL = 0xF9FF4A;
// The plain lists' row height.
inline constexpr int32_t ROW_HEIGHT = 24;

inline GameFontPtr font(int32_t style) { return GameFont::slot(style); }

inline void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = font(style)) f->drawString(g, s, x, y, align);
}

// Left-aligned, over its shadow in the second style.
inline void shadowText(CanvasGraphics& g, int32_t style, int32_t shadow, const std::string& s, int32_t x, int32_t y) {
    if (const GameFontPtr f = font(style)) f->drawStringShadow(g, s, x, y, GameFont::ALIGN_LEFT, font(shadow));
}

// Ringed by the second style: for a light colour on a light row, the ring keeps it readable.
inline void outlinedText(CanvasGraphics& g, int32_t style, int32_t ring, const std::string& s, int32_t x, int32_t y,
                         int32_t align) {
    if (const GameFontPtr f = font(style)) f->drawStringOutline(g, s, x, y, align, font(ring));
}

inline int32_t textWidth(int32_t style, const std::string& s) {
    const GameFontPtr f = font(style);
    return f ? f->stringWidth(s) : 0;
}

}  // namespace rpg::PanelText

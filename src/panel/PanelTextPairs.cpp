// Content type 14: rows of a caption and a second line, filled by map travel with the
// capsule destinations or with its own destination rows. The chosen row goes to map travel
// once the panel has slid out; the header shows where the own character is.
#include <algorithm>
#include <iterator>
#include <string>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"

namespace rpg {

namespace {
constexpr int32_t ROW_HEIGHT = 24;
constexpr int32_t ROW_FILL = 0xE7DFD2;
constexpr int32_t SELECTED_ROW_FILL = 0xF9FF4A;
constexpr int32_t CAPTION_STYLE = 2;
constexpr int32_t TEXT_STYLE = 14;
// The content always sits at the panel's left edge: the texts stand at this absolute x.
constexpr int32_t TEXT_X = 5;

void drawLeft(CanvasGraphics& g, int32_t style, const std::string& text, int32_t y) {
    if (const GameFontPtr f = GameFont::slot(style)) f->drawString(g, text, TEXT_X, y, GameFont::ALIGN_LEFT);
}

void paintPairs(SidePanel& panel, CanvasGraphics& g) { panel.paintTextPairList(g); }
void mapHeader(SidePanel& panel, CanvasGraphics& g) { panel.paintMapHeader(g); }

// The fire of type 14 is the frame's (the row goes after the slide-out).
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_TEXT_PAIRS, PanelContentTable::ANY_TAB, &paintPairs, &mapHeader, nullptr, nullptr, nullptr,
     "the capsule destinations and the travel destinations"},
};
}  // namespace

PanelContentRowSpan textPairPanelContents() { return {rows, std::size(rows)}; }

void SidePanel::openTextPairList() {
    contentType = CONTENT_TEXT_PAIRS;
    setType(0);
    setupTextPairList();
    slideTarget = slideOffset = 0;
}

void SidePanel::setupTextPairList() {
    rowHeight = ROW_HEIGHT;
    rowCount = int32_t(pairCaptions.size());
    scrollTarget = scrollOffset = 0;
    maxScroll = std::max(0, rowCount * ROW_HEIGHT - contentHeight);
    selectedRow = startSelection();
}

void SidePanel::paintTextPairList(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    for (size_t i = 0; i < pairCaptions.size(); ++i) {
        const int32_t y = contentY + int32_t(i) * rowHeight;
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        g.setColor(int32_t(i) == selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
        g.fillRect(contentX, y, contentWidth, rowHeight - 1);
        drawLeft(g, CAPTION_STYLE, pairCaptions[i], y + 1);
        drawLeft(g, TEXT_STYLE, i < pairTexts.size() ? pairTexts[i] : std::string(), y + 11);
    }
    paintScrollArrows(g);
}

}  // namespace rpg

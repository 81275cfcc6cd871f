/*
 * Helpers that paint, set up and extend the lists a SidePanel shows; they keep no state of their
 * own and work on the panel passed in. setupRows reads rowHeight and contentHeight, so both must
 * be set before it runs. paintRowBoxes and openRowMenu place their output by that same row height.
 */
#include "panel/PanelListRows.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "screens/NpcDialog.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg::PanelListRows {

void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr& f = GameFont::slot(style)) f->drawString(g, s, x, y, align);
}

void paintRowBoxes(SidePanel& p, CanvasGraphics& g, int32_t y, bool selected, int32_t textGap) {
    const int32_t h = p.rowHeight - 1;
    g.setColor(selected ? SELECTED_ROW_FILL : ROW_FILL);
    g.fillRect(p.contentX + textGap, y, p.contentWidth - textGap, h);
    g.setColor(selected ? SELECTED_ICON_FILL : ICON_FILL);
    g.fillRect(p.contentX, y, ICON_BOX, h);
}

void setupRows(SidePanel& p, int32_t size) {
    p.rowCount = size;
    p.maxScroll = std::max(0, p.rowCount * p.rowHeight - p.contentHeight);
    p.fitStoredScroll();
    // An empty list gives size - 1 = -1, so the selection drops to -1.
    if (p.selectedRow > size - 1) p.selectedRow = size - 1;
    p.slideTarget = p.slideOffset = 0;
}

void showPopup(SidePanel& p, const std::string& text, const std::shared_ptr<Character>& character,
               const std::optional<std::array<int32_t, 3>>& bodyParts) {
    const auto bubble = std::make_shared<NpcDialog>();
    p.placeInfoPopup(*bubble, text);
    p.infoPopup = bubble;
    p.popupCharacter = character;
    p.popupBodyParts = bodyParts;
    p.popupItem.reset();
    p.popupIcon = -1;
}

void openRowMenu(SidePanel& p, const ObjectVector<std::shared_ptr<Command>>& commands, int32_t row) {
    if (!GameCanvas::menu) return;
    // The y is the row's lower edge on screen: with rowHeight 24, row 2 and scrollOffset 10 it is
    // contentY + 62.
    GameCanvas::menu->startAt(commands, p.panelX, p.contentY + p.rowHeight + p.rowHeight * row - p.scrollOffset);
}

}  // namespace rpg::PanelListRows

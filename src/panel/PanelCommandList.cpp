// Content type 10: the commands that can be applied to a chosen character, one row each, with
// that character in the header. The row chosen runs once the panel has slid out.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "net/Log.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "ui/Command.h"

namespace rpg {

namespace {
constexpr const char* BAD_ARG_TEXT = "side panel: the chosen command's value is not a number: ";
constexpr int32_t ROW_FILL = 0xE7DFD2;
constexpr int32_t SELECTED_ROW_FILL = 0xF9FF4A;
constexpr int32_t CAPTION_STYLE = 5;

void drawCentred(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y) {
    if (const GameFontPtr f = GameFont::slot(CAPTION_STYLE)) f->drawString(g, text, x, y, GameFont::ALIGN_CENTER);
}

void paintCommands(SidePanel& panel, CanvasGraphics& g) { panel.paintCommandList(g); }

void characterHeader(SidePanel& panel, CanvasGraphics& g) {
    const CharacterPtr viewed = panel.targetCharacter;
    if (!viewed) return;
    panel.paintPortrait(g, viewed);
    panel.paintCharacterHeader(g, viewed);
}

// The fire of type 10 is the frame's (the row runs after the slide-out); the row keeps the
// frame's list keys.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_COMMANDS, PanelContentTable::ANY_TAB, &paintCommands, &characterHeader, nullptr, nullptr,
     nullptr, "the commands about a character"},
};
}  // namespace

PanelContentRowSpan commandListPanelContents() { return {rows, std::size(rows)}; }

void SidePanel::openCharacterMenu(const CharacterPtr& character) {
    contentType = CONTENT_COMMANDS;
    setType(0);
    setupCommandList();
    targetCharacter = character;
}

void SidePanel::setupCommandList() {
    rowHeight = 24;
    rowCount = commandList.size();
    maxScroll = std::max(0, rowCount * 24 - contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

void SidePanel::paintCommandList(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    for (int32_t i = 0; i < commandList.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        const CommandPtr command = commandList.elementAt(i);
        g.setColor(i == selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
        g.fillRect(contentX, y, contentWidth - 1, rowHeight - 1);
        if (!command) continue;
        const int32_t x = contentX + contentWidth / 2;
        if (command->subText.empty()) {
            drawCentred(g, command->caption, x, y + 6);
        } else {
            drawCentred(g, command->caption, x, y + 1);
            drawCentred(g, command->subText, x, y + 11);
        }
    }
    paintScrollArrows(g);
}

void SidePanel::runPendingCommand() {
    const int32_t total = commandList.size();
    // A list changed under the slide-out may no longer hold the chosen row: nothing runs.
    const CommandPtr chosen = commandList.elementAt(selectedRow);
    if (!chosen) return;
    const CharacterPtr focus = Character::myCharacter()->focusCharacter;
    if (focus) {
        // The last k rows stand for the server's actions, whose ids are kept as texts.
        const int32_t k = commandArgTexts.size();
        int32_t value = selectedRow;
        if (selectedRow >= total - k) {
            const OptText text = commandArgTexts.elementAt(selectedRow - (total - k));
            const std::optional<int32_t> number = text ? tryParseInt(*text) : std::nullopt;
            if (!number) {
                Log::error(std::string(BAD_ARG_TEXT) + text.value_or(std::string()));
                return;
            }
            value = *number;
        }
        focus->chosenActionId = toShort(value);
    }
    chosen->performAction();
}

}  // namespace rpg

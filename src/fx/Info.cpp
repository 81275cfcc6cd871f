/*
 * Queues short texts and draws the current one as a speech bubble above an anchor point.
 * addMessage sets how long a text lasts, layout wraps it and sizes the box, and update counts
 * ticks until dropOldest brings up the next text. Only the current text is wrapped, so layout has
 * to run whenever current changes. The tail image is shared by all bubbles, and loadImages must
 * run before it can be drawn.
 */
#include "fx/Info.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "fx/FxAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "screens/NpcDialog.h"

namespace rpg {

ImagePtr Info::tailImage;

namespace {
StaticReset infoReset(StartupRank::Effects, &Info::resetStatics);
}

void Info::resetStatics() { tailImage.reset(); }

void Info::loadImages() {
    if (!tailImage) tailImage = GameCanvas::loadImage(FxAssets::INFO_TAIL);
}

void Info::addMessage(const std::string& text, int32_t messageMode) {
    mode = messageMode;
    if (messages.size() > MAX_QUEUED) messages.removeElementAt(0);
    auto message = std::make_shared<InfoMessage>(text);
    // In mode 0 a text of length 100 stays 100 ticks and one of length 20 is raised to 70. Mode 1
    // replaces the result with the hold time.
    int32_t ticks = messageMode == 0 ? int32_t(Utf8::length(text)) : HOLD_MODE_TICKS;
    if (ticks < MIN_TICKS) ticks = MIN_TICKS;
    if (messageMode == 1) ticks = HOLD_TICKS;
    message->displayTicks = ticks;
    messages.addElement(message);
    // A text that has to wait is laid out later, by dropOldest.
    if (messages.size() == 1) {
        current = message;
        layout();
    }
}

void Info::layout() {
    boxWidth = GameCanvas::screenWidth == 128 ? 128 : BOX_WIDTH;
    const GameFontPtr& font = GameFont::slot(BUBBLE_FONT);
    lines = font && current ? font->wrapToArray(current->text, boxWidth - 10) : std::vector<std::string>{};
    const int32_t n = int32_t(lines.size());
    boxX = -(boxWidth / 2) - 1;
    // The box bottom is always 10 above the anchor, so the box grows upwards: 3 lines give a top
    // of -59 and a height of 49.
    boxY = -12 * n - 23;
    boxW = boxWidth + 2;
    boxH = 12 * n + 13;
}

void Info::dropOldest() {
    // The next text starts its own count from 0. The queue must not be empty here.
    tickCounter = 0;
    messages.removeElementAt(0);
    if (messages.isEmpty()) return;
    current = messages.firstElement();
    layout();
}

void Info::update() {
    if (messages.isEmpty()) return;
    ++tickCounter;
    if (current && tickCounter >= current->displayTicks) dropOldest();
}

void Info::paint(CanvasGraphics& g, int32_t x, int32_t y, int32_t direction) {
    if (messages.isEmpty()) return;
    g.translate(x, y);
    if (!lines.empty() && mode != 1) {
        MapPopup::paintBox(g, boxX, boxY, boxW, boxH, 0xFFFFFF, false);
        if (direction == 1) {
            g.drawRegion(tailImage, 0, 0, 9, 8, CanvasGraphics::TRANS_NONE, -18, -11,
                         CanvasGraphics::TOP | CanvasGraphics::HCENTER);
        } else {
            g.drawRegion(tailImage, 0, 0, 9, 8, CanvasGraphics::TRANS_MIRROR, 17, -11,
                         CanvasGraphics::TOP | CanvasGraphics::HCENTER);
        }
        const int32_t n = int32_t(lines.size());
        int32_t fontCode = -1;
        for (int32_t i = 0; i < n; ++i) {
            const NpcDialog::StyledLine line = NpcDialog::styleOf(lines[size_t(i)], fontCode);
            // A skipped line still takes up its row, since the row depends only on i and n.
            if (!line.drawn) continue;
            // The bubble knows the dialogue's fonts but the eighth code.
            const GameFontPtr font = NpcDialog::bubbleFont(fontCode == 8 ? -1 : fontCode);
            if (font) font->drawString(g, line.text, 0, 12 * (i - n) - 17, GameFont::ALIGN_CENTER);
        }
    }
    // Undoes the translate above, so the caller's origin is unchanged.
    g.translate(-x, -y);
}

void Info::clear() {
    // current stays set, so callers must look at messages or lines to learn whether a text is
    // showing.
    messages.removeAllElements();
    lines.clear();
}

}  // namespace rpg

// The notice ticker: world notices scroll one after another along the bottom edge.
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/GameScreen.h"

namespace rpg {

GameFontPtr GameScreen::noticeFont() { return GameFont::font03; }

void GameScreen::updateNoticeTicker() {
    // The notices are `worldNotices`; the ticker runs while the first one's width is known.
    if (!noticeWidthKnown) return;
    noticeScrollX -= NOTICE_TICKER_STEP;
    if (noticeScrollX >= -noticeWidth) return;
    noticeScrollX = GameCanvas::screenWidth;
    worldNotices.removeElementAt(0);
    if (worldNotices.size() > 0) {
        const GameFontPtr font = noticeFont();
        noticeWidth = font ? font->stringWidth(worldNotices.elementAt(0).value_or("")) : 0;
    } else {
        urgentNotice = false;
        noticeWidthKnown = false;
        fireworksMode = false;
    }
}

void GameScreen::paintNoticeBar(CanvasGraphics& g) {
    if (worldNotices.size() == 0 || !worldNoticeBarShown) return;
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    const CanvasGraphics::ClipState found = g.saveClip();
    g.setClip(0, H - 13, W, 15);
    g.setColorAlpha(0x000000, 90.0f / 255.0f);
    g.fillRect(0, H - 13, W, 15);
    const GameFontPtr font = noticeFont();
    if (font) {
        font->drawStringEffect(g, worldNotices.elementAt(0).value_or(""), noticeScrollX, H - 13,
                               GameFont::ALIGN_LEFT, GameFont::font05);
    }
    g.restoreClip(found);
}

}  // namespace rpg

/*
 * Keeps a single notice in statics shared by all callers: a new one overwrites the last, a tick
 * counter takes it away, and painting draws whatever is set. Nothing is queued.
 */
#include "screens/NoticeBox.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "ui/UiPainter.h"
#include "screens/GameScreen.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "text/UiText.h"

namespace rpg {

bool NoticeBox::noticeVisible = false;
std::string NoticeBox::noticeLine1;
OptText NoticeBox::noticeLine2;
int32_t NoticeBox::noticeTicks = 0;
bool NoticeBox::noticeIsWait = false;

namespace {
StaticReset noticeBoxReset(StartupRank::Application, &NoticeBox::resetStatics);
}

void NoticeBox::resetStatics() {
    noticeVisible = false;
    noticeLine1.clear();
    noticeLine2.reset();
    noticeTicks = 0;
    noticeIsWait = false;
}

void NoticeBox::show(const OptText& line1, const OptText& line2, int32_t ticks) {
    if (!line1) return;
    noticeVisible = true;
    noticeLine1 = *line1;
    noticeLine2 = line2;
    noticeTicks = ticks;
}

void NoticeBox::showWait() {
    show(UiText::waitText, std::nullopt, WAIT_TICKS);
    // Set after show(), which leaves this flag alone.
    noticeIsWait = true;
}

void NoticeBox::hide() {
    noticeLine1.clear();
    noticeLine2.reset();
    noticeIsWait = false;
    noticeTicks = 0;
    noticeVisible = false;
}

void NoticeBox::update() {
    // A notice without a limit leaves here, so it is not taken for one that has just run out. With
    // 2 ticks, the second update hides it.
    if (noticeTicks <= 0) return;
    --noticeTicks;
    if (noticeTicks == 0) hide();
}

void NoticeBox::paint(CanvasGraphics& g) {
    // Not over the screens that hide the world's overlays either.
    if (!noticeVisible || GameScreen::hudHidden) return;
    const int32_t mid = GameCanvas::halfWidth;
    UiPainter::paintDialogFrame(mid - 75, 10, 150, 55, g);
    const GameFontPtr font = UiPainter::mainFont();
    if (!font) return;
    if (noticeIsWait) {
        // The spinner goes left of the centred text, which moves 5 px right to make room: a 60 px
        // text puts the spinner at mid - 40.
        GameCanvas::paintSpinner(mid - font->stringWidth(noticeLine1) / 2 - 10, 38, g);
        font->drawString(g, noticeLine1, mid + 5, 31, GameFont::ALIGN_CENTER);
    } else if (noticeLine2) {
        font->drawString(g, noticeLine1, mid, 23, GameFont::ALIGN_CENTER);
        // Without the second font the first line still shows, at its raised position.
        if (const GameFontPtr second = UiPainter::secondLineFont()) {
            second->drawString(g, *noticeLine2, mid, 40, GameFont::ALIGN_CENTER);
        }
    } else {
        font->drawString(g, noticeLine1, mid, 31, GameFont::ALIGN_CENTER);
    }
}

}  // namespace rpg

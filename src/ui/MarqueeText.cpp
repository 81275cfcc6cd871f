#include "ui/MarqueeText.h"

#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "ui/UiHooks.h"

namespace rpg {

int32_t MarqueeText::offset = 0;
int32_t MarqueeText::ticks = 0;
int32_t MarqueeText::textWidth = 0;
bool MarqueeText::returning = false;
std::string MarqueeText::text;

namespace {
StaticReset marqueeReset(StartupRank::Utilities, &MarqueeText::resetStatics);

void resetView(CanvasGraphics& g) {
    if (callHook(UiHooks::resetView, false, g)) return;
    // No canvas yet (a paint before start-up ends): the same reset, done here.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, CanvasState::screenWidth, CanvasState::screenHeight);
}
}  // namespace

void MarqueeText::reset() {
    offset = 0;
    ticks = 0;
    textWidth = 0;
    returning = false;
}

void MarqueeText::resetStatics() {
    reset();
    text.clear();
}

void MarqueeText::paint(CanvasGraphics& g, const std::string& newText, int32_t x, int32_t y, int32_t w,
                        int32_t h, GameFont& font) {
    const int32_t width = font.stringWidth(newText);
    if (newText != text || width != textWidth) {
        text = newText;
        textWidth = width;
        offset = 0;
        ticks = 0;
        returning = false;
    }
    g.setClip(x, y, w, h);
    const bool fits = textWidth <= w;
    if (fits) {
        font.drawString(g, text, x + w / 2, y, GameFont::ALIGN_CENTER);
    } else {
        font.drawString(g, text, x - offset, y, GameFont::ALIGN_LEFT);
    }
    resetView(g);
    if (!fits) advance(w);
}

void MarqueeText::advance(int32_t w) {
    if (!returning) {
        ++ticks;
        if (ticks <= REST_TICKS) return;
        ++offset;
        if (offset >= textWidth) {
            offset = RETURN_INSET - w;
            ticks = 0;
            returning = true;
        }
        return;
    }
    if (offset < 0) {
        offset += (w + offset) >> 1;
        if (offset > 0) offset = 0;
        return;
    }
    // A box narrower than the inset brings the text back right of its rest: it rests
    // where it belongs rather than staying there for good.
    offset = 0;
    if (++ticks >= REST_TICKS) {
        ticks = 0;
        returning = false;
    }
}

}  // namespace rpg

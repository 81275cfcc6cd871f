/*
 * Shows a one-line question that goes away by itself when its seconds run out. show() sets the
 * text, the buttons and the time, update() places the box and counts down, and paint() draws at
 * the position update() last worked out, so update() has to run first. Closing means that the game
 * screen lets go of the popup.
 */
#include "screens/CountdownPopup.h"

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/MarqueeText.h"
#include "store/SystemUtil.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
void dressButton(const std::shared_ptr<Command>& command) {
    if (!command) return;
    command->image = GameScreen::imgPopupButton;
    command->focusImage = GameScreen::imgPopupButtonPressed;
    // Without an image the command keeps the size it came with.
    if (command->image) {
        command->width = command->image->getWidth();
        command->height = command->image->getHeight();
    }
}
}  // namespace

void CountdownPopup::show(const std::string& text, const std::shared_ptr<Command>& yes,
                          const std::shared_ptr<Command>& no) {
    lines = {text};
    yesCommand = yes;
    noCommand = no;
    height = HEIGHT;
    dressButton(yesCommand);
    dressButton(noCommand);
    now = lastTickTime = SystemUtil::currentTimeMillis();
    const int32_t length = int32_t(Utf8::decode(text).size());
    // Counts decoded characters, not bytes; past the limit, a text of 90 characters gets 30
    // seconds.
    secondsLeft = length < SHORT_TEXT_LIMIT ? SHORT_SECONDS : length / 3;
    MarqueeText::reset();
}

void CountdownPopup::update() {
    if (lines.empty()) return;
    const int32_t w = GameCanvas::screenWidth;
    x = w - width - 5;
    y = 45;
    // With a box 100 wide, a screen of 320 passes (255 < 270) and puts it at x 165, y 5; a screen
    // of 300 does not and keeps x 195, y 45.
    if (width + 155 < w - 50) {
        x = w - width - 55;
        y = 5;
    }
    if (yesCommand) {
        yesCommand->x = x - 35;
        yesCommand->y = y;
    }
    now = SystemUtil::currentTimeMillis();
    if (now - lastTickTime >= STEP_MS) {
        // Restarts from now, so a long pause between updates costs one second, not several.
        lastTickTime = now;
        const int32_t before = secondsLeft;
        secondsLeft -= 1;
        if (before == 1) close();
    } else if (secondsLeft == 0) {
        close();
    }
}

void CountdownPopup::close() {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // A popup that has since been replaced leaves its successor alone. The reset may destroy this
    // object, so callers must not touch members afterwards.
    if (screen && screen->yesNoPopup.get() == this) screen->yesNoPopup.reset();
}

void CountdownPopup::paint(CanvasGraphics& g) {
    if (lines.empty()) return;
    g.setColor(0xFFFFFF);
    g.fillRoundRect(x, y, width, height, 8);
    const GameFontPtr font = GameFont::darkTextFont();
    if (font) MarqueeText::paint(g, lines[0], x + 5, y + height / 2 - 4, width - 10, height, *font);
    if (!yesCommand) return;
    yesCommand->paint(g);
    if (font) {
        font->drawStringOutline(g, std::to_string(secondsLeft), yesCommand->x + yesCommand->width / 2,
                                            yesCommand->y + yesCommand->height + 5, GameFont::ALIGN_CENTER,
                                            GameFont::font01);
    }
}

}  // namespace rpg

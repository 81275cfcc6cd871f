/*
 * Lays out a message in a box near the bottom of the screen, paints it and asks for it to be
 * closed when its time is up. The constructor picks the side margin, setText wraps the text to the
 * width that leaves and sizes the box, and paint centres the lines in it. setMessage clears the
 * spinner and the closing time, so a caller that wants either sets it afterwards.
 */
#include "ui/MessageDialog.h"

#include "ui/Command.h"
#include "store/SystemUtil.h"
#include "ui/UiPainter.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "text/UiText.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "ui/InputState.h"
#include "ui/UiHooks.h"

namespace rpg {

namespace {
int32_t fontHeight() {
    const GameFontPtr font = UiPainter::mainFont();
    return font ? font->getHeight() : 0;
}
}  // namespace

MessageDialog::MessageDialog() {
    if (CanvasState::screenWidth <= 176) {
        margin = 10;
    } else if (CanvasState::screenWidth > 320) {
        margin = 80;
    }
}

void MessageDialog::setText(const std::string& text) {
    const GameFontPtr font = UiPainter::mainFont();
    // The text is kept 20 pixels narrower than the box: a 240 pixel screen with margin 35 wraps at
    // 240 - 70 - 20 = 150. With no font the text stays one unwrapped line.
    lines = font ? font->wrapToArray(text, CanvasState::screenWidth - 2 * margin - 20) : std::vector<std::string>{text};
    // With a 14 pixel font, five lines give 14 * 5 + 20 = 90, while four or fewer keep the minimum
    // of 80.
    boxHeight = lines.size() > 4 ? fontHeight() * int32_t(lines.size()) + 20 : MIN_BOX_HEIGHT;
}

void MessageDialog::setMessage(const std::string& text, const std::shared_ptr<Command>& left,
                               const std::shared_ptr<Command>& centre, const std::shared_ptr<Command>& right) {
    setText(text);
    leftCommand = left;
    centreCommand = centre;
    rightCommand = right;
    if (InputState::isTouch) {
        // On touch screens the commands are buttons of their own, above the bar.
        const int32_t y = CanvasState::screenHeight - 50;
        const int32_t middle = CanvasState::screenWidth / 2;
        // The positions are written into the caller's own command objects. An x of at least 0 with
        // a y other than 0 makes Screen::isCommandTapped test the button itself instead of a
        // soft-key area.
        if (left) {
            left->x = middle - 73;
            left->y = y;
        }
        if (centre) {
            centre->x = middle - 35;
            centre->y = y;
        }
        if (right) {
            right->x = middle + 5;
            right->y = y;
        }
    }
    withSpinner = false;
    closeTime = -1;
}

void MessageDialog::show() {
    InputState::currentDialog = shared_from_this();
    closeTime = -1;
}

void MessageDialog::showWaitMessage() {
    setMessage(UiText::waitText, nullptr, nullptr, nullptr);
    InputState::currentDialog = shared_from_this();
    // Set after setMessage, which puts closeTime back to -1.
    closeTime = SystemUtil::currentTimeMillis() + WAIT_CLOSE_MS;
}

void MessageDialog::paint(CanvasGraphics& g) {
    g.setClip(0, 0, CanvasState::screenWidth, CanvasState::screenHeight);
    // A login under way draws the canvas's wait overlay alone.
    if (callHook(UiHooks::loginPending, false)) return;
    int32_t y = CanvasState::screenHeight - boxHeight - 38;
    UiPainter::paintDialogFrame(margin, y, CanvasState::screenWidth - 2 * margin, boxHeight, g);
    const int32_t step = fontHeight();
    // Centres the block of lines: two lines of 14 in a box of 80 start 26 below its top.
    y += (boxHeight - step * int32_t(lines.size())) / 2;
    if (withSpinner) {
        callHook(UiHooks::paintSpinner, CanvasState::halfWidth, y - 6, g);
        y += 6;
    } else {
        y -= 2;
    }
    if (const GameFontPtr font = UiPainter::dialogTextFont()) {
        for (const std::string& line : lines) {
            font->drawString(g, line, CanvasState::halfWidth, y, GameFont::ALIGN_CENTER);
            y += step;
        }
    }
    Dialog::paint(g);
}

void MessageDialog::update() {
    Dialog::update();
    if (closeTime != -1 && SystemUtil::currentTimeMillis() >= closeTime) {
        callHook(UiHooks::closeDialog);
    }
}

}  // namespace rpg

/*
 * Builds a box with two text fields, routes keys and taps between them and hands both texts to
 * RequestService. getInstance creates the form and lays it out once, while the game screen keeps
 * updating and painting underneath. focusIndex names the wanted field, and applyFocus turns it
 * into the fields' focus flags and the right command. Sending and going back both end in
 * backToGame, which drops the instance, so the next opening starts with new fields.
 */
#include "screens/TwoFieldFormScreen.h"

#include <algorithm>

#include "ui/Command.h"
#include "ui/FieldFocus.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"
#include "screens/MapPopup.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<TwoFieldFormScreen> TwoFieldFormScreen::instance;

namespace {
StaticReset formReset(StartupRank::Application, &TwoFieldFormScreen::resetStatics);

constexpr int32_t LINE_HEIGHT = 20;
constexpr int32_t FIELD_GAP = 35;

// The form's text: the dialogs' main font.
GameFontPtr formFont() { return UiPainter::mainFont(); }
}  // namespace

void TwoFieldFormScreen::resetStatics() { instance.reset(); }

// layout calls shared_from_this, which works only once a shared_ptr owns the object, so it cannot
// run in the constructor. The static is set last, so a layout that throws leaves no half-built
// form behind. The constructor is private and out of reach for make_shared, hence the plain new.
std::shared_ptr<TwoFieldFormScreen> TwoFieldFormScreen::getInstance() {
    if (!instance) {
        std::shared_ptr<TwoFieldFormScreen> form(new TwoFieldFormScreen());
        form->layout();
        instance = form;
    }
    return instance;
}

void TwoFieldFormScreen::release() { instance.reset(); }

// The vertical positions follow from the number of description lines. With a height of 320 and 3
// lines, boxY is 320 - 60 - 130 = 130 and boxHeight is 150, so the box ends at 280; whatever the
// line count, it ends 40 pixels above the bottom edge.
void TwoFieldFormScreen::layout() {
    const int32_t width = GameCanvas::screenWidth;
    const int32_t height = GameCanvas::screenHeight;
    // A 240-pixel screen gives a 220-pixel box at x 10; from 340 pixels on, the width stays 320.
    boxWidth = std::min(width - 20, 320);
    boxX = (width - boxWidth) / 2;
    GameFontPtr font = formFont();
    // Without a font there are no lines, and the box shrinks to 90 pixels.
    descriptionLines = font ? font->wrapToArray(UiText::formDescription, boxWidth - 20) : std::vector<std::string>{};
    const int32_t lines = int32_t(descriptionLines.size());
    boxY = height - LINE_HEIGHT * lines - 130;
    boxHeight = LINE_HEIGHT * lines + 90;

    firstField = TextField::create();
    firstField->x = boxX + 10;
    firstField->y = boxY + LINE_HEIGHT * lines + 15;
    firstField->width = boxWidth - 20;
    firstField->height = Screen::softKeyBarHeight + 2;
    firstField->hint = UiText::formFieldHintA;
    firstField->setInputMode(TextField::MODE_TEXT);
    firstField->setFocus(!GameCanvas::isTouch);

    secondField = TextField::create();
    secondField->x = firstField->x;
    secondField->y = firstField->y + FIELD_GAP;
    secondField->width = firstField->width;
    secondField->height = firstField->height;
    secondField->hint = UiText::formFieldHintB;
    secondField->setInputMode(TextField::MODE_TEXT);
    secondField->setFocus(false);

    auto self = std::static_pointer_cast<TwoFieldFormScreen>(shared_from_this());
    leftCommand = std::make_shared<Command>(UiText::backCaption, self, BACK_ACTION, nullptr);
    centreCommand = std::make_shared<Command>(UiText::formSendCaption, self, SEND_ACTION, nullptr);
    if (GameCanvas::isTouch) {
        const int32_t y = boxY + boxHeight + 5;
        leftCommand->x = width / 2 - 85;
        leftCommand->y = y;
        centreCommand->x = width / 2 + 18;
        centreCommand->y = y;
    } else {
        // This command belongs to one field, so applyFocus has to swap it whenever the focus
        // moves.
        rightCommand = firstField->deleteCommand;
    }
}

void TwoFieldFormScreen::switchToMe() {
    focusIndex = 0;
    Screen::switchToMe();
}

void TwoFieldFormScreen::paint(CanvasGraphics& g) {
    // The world stays visible behind the form.
    GameScreen::getInstance()->paint(g);
    // The form itself is drawn in screen pixels.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
    MapPopup::paintBox(g, boxX, boxY, boxWidth, boxHeight, -1, true);
    if (GameFontPtr font = formFont()) {
        for (size_t i = 0; i < descriptionLines.size(); ++i) {
            font->drawString(g, descriptionLines[i], GameCanvas::screenWidth / 2,
                             boxY + 15 + LINE_HEIGHT * int32_t(i), GameFont::ALIGN_CENTER);
        }
    }
    firstField->paint(g);
    secondField->paint(g);
    Screen::paint(g);
}

void TwoFieldFormScreen::keyPress(int32_t code) {
    if (FieldFocus::isTab(code)) {
        // With neither field focused, current is -1. The tab ends in this branch and is not typed
        // into a field.
        const int32_t current = firstField->isFocused() ? 0 : secondField->isFocused() ? 1 : -1;
        focusIndex = FieldFocus::next(current, 2);
        applyFocus();
        return;
    }
    if (firstField->isFocused()) {
        firstField->keyPress(code);
    } else if (secondField->isFocused()) {
        secondField->keyPress(code);
    }
}

void TwoFieldFormScreen::update() {
    // The world goes on behind the form.
    GameScreen::getInstance()->update();
    firstField->update();
    secondField->update();
}

// Sets both flags each time so that the two fields do not hold the focus together; keyPress would
// otherwise send the typing to the first one.
void TwoFieldFormScreen::applyFocus() {
    if (focusIndex == 0) {
        firstField->setFocus(true);
        secondField->setFocus(false);
        if (!GameCanvas::isTouch) rightCommand = firstField->deleteCommand;
    } else if (focusIndex == 1) {
        firstField->setFocus(false);
        secondField->setFocus(true);
        if (!GameCanvas::isTouch) rightCommand = secondField->deleteCommand;
    } else {
        firstField->setFocus(false);
        secondField->setFocus(false);
    }
}

void TwoFieldFormScreen::updateKey() {
    auto& pressed = GameCanvas::keysPressed;
    const bool up = pressed[size_t(Screen::upKey())];
    const bool down = !up && pressed[size_t(Screen::downKey())];
    if (up) {
        // Up from the first field comes round to the second.
        focusIndex = focusIndex - 1 < 0 ? 1 : focusIndex - 1;
    } else if (down) {
        // Down from the second field stays there.
        focusIndex = focusIndex + 1 >= 1 ? 1 : focusIndex + 1;
    }
    if (up || down) {
        // The press is used up here, so Screen::updateKey below does not act on it a second time.
        GameCanvas::clearKeysPressed();
        applyFocus();
    }
    // A tap picks the field for the next up or down key; its focus flag changes then.
    if (GameCanvas::pointerReleased) {
        const TextField& first = *firstField;
        const TextField& second = *secondField;
        if (GameCanvas::isPointerInRect(first.x, first.y, first.width, first.height)) {
            focusIndex = 0;
        } else if (GameCanvas::isPointerInRect(second.x, second.y, second.width, second.height)) {
            focusIndex = 1;
        }
    }
    // Escape goes back, as the back command does.
    const ScreenPtr keep = shared_from_this();
    // Going back runs release, which drops the static reference while this method is still
    // running. The pointer in keep holds the object alive until the end, so the calls after this
    // one still have a valid screen.
    FieldFocus::escapeTo(leftCommand);
    Screen::updateKey();
    // Presses left over must not act on the screen that is shown next.
    GameCanvas::clearKeysPressed();
}

// release comes last because it may drop the final reference to this object; perform touches no
// member after this call.
void TwoFieldFormScreen::backToGame() {
    GameScreen::getInstance()->switchToMe();
    release();
}

void TwoFieldFormScreen::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == SEND_ACTION) {
        const std::string first = firstField->getText();
        const std::string second = secondField->getText();
        // The form closes only when both texts are filled, and otherwise stays open under the
        // message. With both empty, the first field's message is the one shown, since that field
        // is tested first.
        if (!first.empty() && !second.empty()) {
            RequestService::getInstance().sendTwoFieldForm(first, second);
            backToGame();
        } else if (first.empty()) {
            deref(GameCanvas::instance).showOkDialog(UiText::formFirstFieldEmptyText);
        } else {
            deref(GameCanvas::instance).showOkDialog(UiText::formSecondFieldEmptyText);
        }
    } else if (actionId == BACK_ACTION) {
        backToGame();
    }
}

}  // namespace rpg

/*
 * Runs one shared form from show to its answer. show lays out the box, creates the fields and
 * commands and makes the form the current screen; updateKey and keyPress then move the selection
 * and pass on typing, and perform sends or cancels. The game screen is updated and painted from
 * here, so the world moves only as far as this form calls it. close drops the shared pointer, and
 * the next getInstance starts with a new form.
 */
#include "screens/InputFormDialog.h"

#include <algorithm>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "ui/FieldFocus.h"
#include "ui/TextField.h"
#include "gfx/GameFont.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "app/Main.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "platform/Host.h"
#include "text/UiText.h"
#include "ui/UiPainter.h"

namespace rpg {

namespace {
StaticReset inputFormDialogReset(StartupRank::Screens, &InputFormDialog::resetStatics);
}  // namespace

std::shared_ptr<InputFormDialog> InputFormDialog::instance;

void InputFormDialog::resetStatics() { instance.reset(); }

std::shared_ptr<InputFormDialog> InputFormDialog::getInstance() {
    if (!instance) instance = std::make_shared<InputFormDialog>();
    return instance;
}

void InputFormDialog::close() { instance.reset(); }

void InputFormDialog::show(int32_t count, const std::string& title) {
    const int32_t w = GameCanvas::screenWidth;
    const int32_t h = GameCanvas::screenHeight;
    fieldCount = count;
    boxWidth = std::min(w - 20, MAX_BOX_WIDTH);
    const GameFontPtr font = GameFont::darkTextFont();
    // The wrapped line count sets the heights below, so the title is split first. Without a font
    // it stays one unwrapped line.
    titleLines = font ? font->wrapToArray(title, boxWidth - 20) : std::vector<std::string>{title};
    const int32_t lines = int32_t(titleLines.size());
    boxX = (w - boxWidth) / 2;
    // On a 480 x 320 screen with two fields and a title of one line, the box is 320 wide and 110
    // high at x 80, y 170; the fields start at y 205 and 240, the commands at 285.
    boxHeight = FIELD_STEP * count + LINE_STEP * lines + 20;
    // The title's height counts twice above the fields.
    boxY = h - FIELD_STEP * count - 2 * LINE_STEP * lines - 40;
    fields.clear();
    for (int32_t i = 0; i < count; ++i) {
        const TextFieldPtr field = TextField::create();
        field->x = boxX + 10;
        field->y = boxY + LINE_STEP * lines + 15 + FIELD_STEP * i;
        field->width = boxWidth - 20;
        field->height = Screen::softKeyHeight + 2;
        field->setFocusQuiet(false);
        fields.push_back(field);
    }
    // Requires a form already owned by a shared pointer, as getInstance provides.
    const auto self = std::static_pointer_cast<InputFormDialog>(shared_from_this());
    const int32_t commandY = boxY + boxHeight + 5;
    leftCommand = std::make_shared<Command>(UiText::cancelCaption, self, ACTION_CANCEL, nullptr, w / 2 - 85, commandY);
    centreCommand = std::make_shared<Command>(UiText::sendCaption, self, ACTION_SEND, nullptr, w / 2 + 18, commandY);
    switchToMe();
}

void InputFormDialog::switchToMe() {
    selected = 0;
    // The first field takes the letters typed at once (on a phone a tap opens the keyboard).
    if (FieldFocus::focusOnOpen()) focusSelected();
    Screen::switchToMe();
}

void InputFormDialog::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == ACTION_CANCEL) {
        GameScreen::getInstance()->switchToMe();
        close();
    } else if (actionId == ACTION_SEND) {
        // The first empty field stops the sending; the form stays open with the other entries
        // kept. A form without fields passes the loop and is sent.
        for (const TextFieldPtr& field : fields) {
            if (field && field->getText().empty()) {
                if (GameCanvas::instance) GameCanvas::instance->showOkDialog(UiText::formEmptyFieldText);
                return;
            }
        }
        RequestService::getInstance().sendFormFields(fields);
        GameScreen::getInstance()->switchToMe();
        close();
    }
}

void InputFormDialog::focusSelected() {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i]) continue;
        if (int32_t(i) == selected) {
            fields[i]->setFocus(true);
        } else {
            fields[i]->setFocusQuiet(false);
        }
    }
}

void InputFormDialog::updateKey() {
    const int32_t count = int32_t(fields.size());
    if (count > 0) {
        int32_t wanted = selected;
        // The selection wraps: with three fields, up from 0 goes to 2 and down from 2 goes to 0.
        if (GameCanvas::keysPressed[size_t(upKey())]) {
            wanted = selected <= 0 ? count - 1 : selected - 1;
        } else if (GameCanvas::keysPressed[size_t(downKey())]) {
            wanted = selected >= count - 1 ? 0 : selected + 1;
        }
        // Checked after the keys, so a tap on a field overrides an arrow key from the same step.
        if (GameCanvas::pointerReleased) {
            for (int32_t i = 0; i < count; ++i) {
                const TextFieldPtr& field = fields[size_t(i)];
                if (field && GameCanvas::isPointerIn(field->x, field->y, field->width, field->height)) {
                    wanted = i;
                    break;
                }
            }
        }
        // Focus is set again only on a change, so a tap on the selected field does not go through
        // focusSelected.
        if (wanted != selected) {
            selected = wanted;
            focusSelected();
        }
    }
    // The commands may close the form; it stays alive for the rest of the step.
    const ScreenPtr keep = shared_from_this();
    // Escape cancels, as the cancel command does.
    FieldFocus::escapeTo(leftCommand);
    Screen::updateKey();
    GameCanvas::clearKeysPressed();
}

void InputFormDialog::keyPress(int32_t keyCode) {
    // Control and V paste in update; the letter itself is not typed.
    if (GameCanvas::controlHeld && (keyCode == 'v' || keyCode == 'V')) {
        GameCanvas::lastKeyCode = 0;
        return;
    }
    if (FieldFocus::isTab(keyCode) && !fields.empty()) {
        // Tab starts from the field that really has the focus, which may differ from selected; -1
        // stands for none.
        int32_t current = -1;
        for (size_t i = 0; i < fields.size() && current < 0; ++i) {
            if (fields[i] && fields[i]->isFocused()) current = int32_t(i);
        }
        selected = FieldFocus::next(current, int32_t(fields.size()));
        focusSelected();
        return;
    }
    for (const TextFieldPtr& field : fields) {
        if (field && field->isFocused()) {
            field->keyPress(keyCode);
            break;
        }
    }
    // The base screen receives the key too, even after a field has taken it.
    Screen::keyPress(keyCode);
}

// Returns true once the shortcut is recognised, even if there is no field to paste into. The flags
// are cleared before that check, so one press pastes at most once.
bool InputFormDialog::pasteFromClipboard() {
    if (!Main::isPC || !GameCanvas::controlHeld || !GameCanvas::pastePressed) return false;
    GameCanvas::pastePressed = false;
    GameCanvas::lastKeyCode = 0;
    GameCanvas::clearKeysPressed();
    if (selected < 0 || selected >= int32_t(fields.size()) || !fields[size_t(selected)]) return true;
    const platform::Host* host = Main::host();
    // Without a host the pasted text is empty.
    const std::string pasted = host ? Utf8::trim(host->clipboardText()) : std::string();
    fields[size_t(selected)]->appendPasted(pasted);
    return true;
}

void InputFormDialog::update() {
    // A tick that handles a paste skips both the world and the fields.
    if (pasteFromClipboard()) return;
    // The world goes on under the form.
    GameScreen::getInstance()->update();
    for (const TextFieldPtr& field : fields) {
        if (field) field->update();
    }
}

void InputFormDialog::paint(CanvasGraphics& g) {
    GameScreen::getInstance()->paint(g);
    // Undoes whatever translation the world's painting left and widens the clip again, because the
    // form is placed in screen pixels.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight + 1);
    UiPainter::paintPopupBox(boxX, boxY, boxWidth, boxHeight, g);
    if (const GameFontPtr font = GameFont::darkTextFont()) {
        for (size_t k = 0; k < titleLines.size(); ++k) {
            // The offset of 15 and the line step match the field positions set in show; change
            // them together, or the title runs into the first field.
            font->drawString(g, titleLines[k], GameCanvas::screenWidth / 2, boxY + 15 + LINE_STEP * int32_t(k),
                             GameFont::ALIGN_CENTER);
        }
    }
    for (const TextFieldPtr& field : fields) {
        if (field) field->paint(g);
    }
    Screen::paint(g);
}

}  // namespace rpg

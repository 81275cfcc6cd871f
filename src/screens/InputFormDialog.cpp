#include "screens/InputFormDialog.h"

#include <algorithm>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "ui/TextField.h"
#include "gfx/GameFont.h"
#include "net/RequestService.h"
#include "screens/GameScreen.h"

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
    titleLines = GameFont::font00 ? GameFont::font00->wrapToArray(title, boxWidth - 20) : std::vector<std::string>{title};
    const int32_t lines = int32_t(titleLines.size());
    boxX = (w - boxWidth) / 2;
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
    const auto self = std::static_pointer_cast<InputFormDialog>(shared_from_this());
    const int32_t commandY = boxY + boxHeight + 5;
    leftCommand = std::make_shared<Command>(CANCEL_CAPTION, self, ACTION_CANCEL, nullptr, w / 2 - 85, commandY);
    centreCommand = std::make_shared<Command>(SEND_CAPTION, self, ACTION_SEND, nullptr, w / 2 + 18, commandY);
    switchToMe();
}

void InputFormDialog::switchToMe() {
    selected = 0;
    Screen::switchToMe();
}

void InputFormDialog::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == ACTION_CANCEL) {
        GameScreen::getInstance()->switchToMe();
        close();
    } else if (actionId == ACTION_SEND) {
        for (const TextFieldPtr& field : fields) {
            if (field && field->getText().empty()) {
                if (GameCanvas::instance) GameCanvas::instance->showOkDialog(EMPTY_FIELD_TEXT);
                return;
            }
        }
        RequestService::getInstance().sendFormFields(fields);
        GameScreen::getInstance()->switchToMe();
        close();
    }
}

void InputFormDialog::keyPress(int32_t keyCode) {
    if (selected >= 0 && selected < int32_t(fields.size()) && fields[size_t(selected)]) {
        fields[size_t(selected)]->keyPress(keyCode);
    }
    Screen::keyPress(keyCode);
}

void InputFormDialog::update() {
    // The world goes on under the form.
    GameScreen::getInstance()->update();
    for (const TextFieldPtr& field : fields) {
        if (field) field->update();
    }
    // TODO(world-core): field selection by keys and taps, and the pasted text.
}

void InputFormDialog::paint(CanvasGraphics& g) {
    GameScreen::getInstance()->paint(g);
    for (const TextFieldPtr& field : fields) {
        if (field) field->paint(g);
    }
    // TODO(world-core): the rounded box, the title lines and the soft keys.
}

}  // namespace rpg

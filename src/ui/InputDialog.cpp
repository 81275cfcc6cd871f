/*
 * Asks for a line of text by joining a TextField to the base dialog's soft keys. create lays the
 * field out once, and open refills the same dialog for each question and puts it on show through
 * InputState.
 */
#include "ui/InputDialog.h"

#include "ui/Command.h"
#include "ui/Screen.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "text/UiText.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "ui/InputState.h"
#include "ui/UiHooks.h"

namespace rpg {

std::shared_ptr<InputDialog> InputDialog::create() {
    std::shared_ptr<InputDialog> dialog(new InputDialog());
    if (CanvasState::screenWidth <= 176) dialog->margin = 10;
    auto field = TextField::create();
    // The field sits 10 inside the text box on both sides: on a screen 320 wide the box spans 40
    // to 280 and the field 50 to 270.
    field->x = dialog->margin + 10;
    field->y = CanvasState::screenHeight - Screen::softKeyBarHeight - 43;
    field->width = CanvasState::screenWidth - 2 * dialog->margin - 20;
    field->height = Screen::softKeyBarHeight + 2;
    field->isFocusedFlag = true;
    dialog->textField = field;
    // The field's own delete command is shared, so the right soft key acts on this field.
    dialog->rightCommand = field->deleteCommand;
    return dialog;
}

void InputDialog::open(const std::string& prompt, const std::shared_ptr<Command>& command, int32_t inputMode) {
    textField->setText("");
    textField->setInputMode(inputMode);
    const GameFontPtr font = UiPainter::mainFont();
    const int32_t width = CanvasState::screenWidth - 2 * margin;
    // Without a font the prompt stays one unwrapped line.
    promptLines = font ? font->wrapToArray(prompt, width) : std::vector<std::string>{prompt};
    // The text table has one cancel caption; the action closes the dialog through the canvas.
    leftCommand = std::make_shared<Command>(UiText::cancelDownloadCaption, callHook(UiHooks::canvasListener, std::shared_ptr<ActionListener>()), CANCEL_ACTION, nullptr);
    centreCommand = command;
    show();
}

// currentDialog then shares ownership, which needs a dialog already held by a shared pointer, as
// create provides.
void InputDialog::show() { InputState::currentDialog = shared_from_this(); }

void InputDialog::paint(CanvasGraphics& g) {
    UiPainter::paintTextBox(g, margin, CanvasState::screenHeight - Screen::softKeyHeight - 77,
                            CanvasState::screenWidth - 2 * margin, 69, promptLines);
    textField->paint(g);
    Dialog::paint(g);
}

void InputDialog::keyPress(int32_t keyCode) {
    textField->keyPress(keyCode);
    Dialog::keyPress(keyCode);
}

void InputDialog::update() {
    // The field must go first, because Dialog::update clears the keys and may use up the tap.
    textField->update();
    Dialog::update();
}

}  // namespace rpg

/*
 * Builds the single text-entry box on first request and hands out that same one until the statics'
 * reset drops it.
 */
#include "app/ChatInputBox.h"

#include "app/Command.h"
#include "app/GameCanvas.h"
#include "app/Screen.h"
#include "app/StaticReset.h"
#include "app/TextField.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<ChatInputBox> ChatInputBox::instance;

namespace {
StaticReset chatInputBoxReset(StartupRank::Application, &ChatInputBox::resetStatics);
}

void ChatInputBox::resetStatics() { instance.reset(); }

std::shared_ptr<ChatInputBox> ChatInputBox::getInstance() {
    if (!instance) {
        std::shared_ptr<ChatInputBox> box(new ChatInputBox());
        // init() calls shared_from_this(), which needs a shared_ptr that already owns the box, so
        // this work cannot move into the constructor. The instance is stored only afterwards: if
        // init() throws, it stays null and the next call starts afresh.
        box->init();
        instance = box;
    }
    return instance;
}

bool ChatInputBox::isShown() { return instance && instance->isOpen; }

void ChatInputBox::init() {
    textField = TextField::create();
    textField->width = GameCanvas::screenWidth - 6;
    textField->height = Screen::softKeyBarHeight + 2;
    // Centres the field: a screen 240 wide gives width 234 and x = 120 - 117 = 3.
    textField->x = GameCanvas::screenWidth / 2 - textField->width / 2;
    textField->isFocusedFlag = true;
    textField->maxLength = MAX_LENGTH;
    const int32_t y = GameCanvas::screenHeight - Screen::softKeyHeight + 1;
    sendCommand = std::make_shared<Command>(UiText::sendCaption, shared_from_this(), SEND_ACTION, nullptr, 1, y);
    closeCommand = std::make_shared<Command>(TextField::DELETE_CAPTION, shared_from_this(), CLOSE_ACTION, nullptr,
                                             GameCanvas::screenWidth - 70, y);
}

void ChatInputBox::perform(int32_t, const ObjectPtr&) {
    // TODO(toolkit-input): sending (8000) and closing or deleting (8001).
}

}  // namespace rpg

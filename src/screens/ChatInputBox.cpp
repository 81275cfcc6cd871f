/*
 * Takes a line of chat and hands it, with the title given at opening, to a listener. Text comes in
 * by two ways: game keys go through keyPress, update and the send and close commands, while on a
 * phone the platform keyboard calls one of two callbacks. The listener is held weakly, so each
 * delivery first checks that it is still there. What the close command does depends on the field:
 * empty, the box closes; otherwise one character goes.
 */
#include "screens/ChatInputBox.h"

#include <algorithm>

#include "ui/ChatKeyboard.h"
#include "ui/ChatListener.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "ui/NativeKeyboard.h"
#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"
#include "screens/MapPopup.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "net/Log.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<ChatInputBox> ChatInputBox::instance;

namespace {
StaticReset chatInputBoxReset(StartupRank::Application, &ChatInputBox::resetStatics);
}

void ChatInputBox::resetStatics() { instance.reset(); }

std::shared_ptr<ChatInputBox> ChatInputBox::create() {
    // init runs after construction because buildCommands uses shared_from_this, which needs a
    // shared_ptr that already owns the box.
    std::shared_ptr<ChatInputBox> box(new ChatInputBox());
    box->init();
    return box;
}

std::shared_ptr<ChatInputBox> ChatInputBox::getInstance() {
    if (!instance) instance = create();
    return instance;
}

bool ChatInputBox::isShown() { return instance && instance->isOpen; }

void ChatInputBox::init() {
    textField = TextField::create();
    textField->hint = HINT;
    textField->width = GameCanvas::screenWidth - 6;
    if (Main::isPC) textField->width = std::min(textField->width, DESKTOP_FIELD_WIDTH);
    textField->height = Screen::softKeyBarHeight + 2;
    textField->x = GameCanvas::screenWidth / 2 - textField->width / 2;
    textField->isFocusedFlag = true;
    textField->maxLength = MAX_LENGTH;
    // Usable before its owner lays it out; layout builds them again in place.
    buildCommands();
}

// Each call makes new commands, so whatever was set on the old ones is lost: layout has to place
// them again, and the close command has its delete caption until showCloseCaption or keyPress
// changes it.
void ChatInputBox::buildCommands() {
    const int32_t y = GameCanvas::screenHeight - Screen::softKeyHeight + 1;
    sendCommand = std::make_shared<Command>(UiText::sendCaption, shared_from_this(), SEND_ACTION, nullptr, 1, y);
    closeCommand = std::make_shared<Command>(TextField::DELETE_CAPTION, shared_from_this(), CLOSE_ACTION, nullptr,
                                             GameCanvas::screenWidth - 70, y);
    // The keyboard commands live in the box, so their callbacks must not keep it alive.
    std::weak_ptr<ChatInputBox> self = weak_from_this();
    keyboardCommand = std::make_shared<Command>();
    keyboardCommand->textCallback = [self](const std::string& text) {
        if (auto box = self.lock()) box->onKeyboardText(text);
    };
    keyboardSendCommand = std::make_shared<Command>();
    keyboardSendCommand->textCallback = [self](const std::string& text) {
        if (auto box = self.lock()) box->onKeyboardTextAndClose(text);
    };
}

// The owner sets the field's y first. On touch the call itself moves the field up by 5, so another
// call needs y set again. With y 200 and height 22 the box spans 182 to 230, and on touch 162 to
// 240.
void ChatInputBox::layout() {
    buildCommands();
    TextField& field = *textField;
    boxHeight = field.height + 26;
    boxY = field.y - 18;
    boxWidth = field.width + 20;
    if (Main::isPC) boxWidth = std::min(boxWidth, DESKTOP_BOX_WIDTH);
    boxX = GameCanvas::screenWidth / 2 - boxWidth / 2;
    sendCommand->x = boxX;
    closeCommand->x = boxX + boxWidth - 68;
    if (GameCanvas::isTouch) {
        field.y -= 5;
        boxY -= 20;
        boxHeight += 30;
        sendCommand->x = GameCanvas::screenWidth / 2 - 73;
        closeCommand->x = GameCanvas::screenWidth / 2 + 5;
        sendCommand->y = GameCanvas::screenHeight - 30;
        closeCommand->y = GameCanvas::screenHeight - 30;
    }
}

bool ChatInputBox::fieldEmpty() const { return textField->length() == 0; }

void ChatInputBox::showCloseCaption() { closeCommand->caption = UiText::closeCaption; }

void ChatInputBox::open(const std::shared_ptr<ChatListener>&, const std::string& openTitle) {
    showCloseCaption();
    title = openTitle;
    // With a dialog up the box is not opened, though the title is taken and the field emptied all
    // the same.
    if (!GameCanvas::currentDialog) {
        isOpen = true;
        textField->isFocusedFlag = true;
        if (NativeKeyboard::onPhone()) {
            // This command's callback leaves the box open for more text; the one used by
            // openForKeyboard closes it after one.
            ChatKeyboard::open(prompt, 0, "", keyboardCommand);
            textField->setFocus(true);
        }
    }
    textField->setText("");
    textField->deleteLast();
}

void ChatInputBox::openWithKey(int32_t firstKey, const std::shared_ptr<ChatListener>& newListener,
                               const std::string& openTitle) {
    showCloseCaption();
    title = openTitle;
    // The key is typed before the box opens, so a key that leaves the field empty does not open
    // it, and a first character is kept.
    textField->keyPress(firstKey);
    if (!fieldEmpty() && !GameCanvas::currentDialog) {
        listener = newListener;
        isOpen = true;
    }
}

void ChatInputBox::openForKeyboard(const std::shared_ptr<ChatListener>& newListener, const std::string& openTitle) {
    textField->setFocus(true);
    title = openTitle;
    listener = newListener;
    if (!GameCanvas::currentDialog) {
        isOpen = true;
        if (NativeKeyboard::onPhone()) {
            ChatKeyboard::open(prompt, 0, "", keyboardSendCommand);
            textField->setFocus(true);
        }
    }
    textField->setText("");
    textField->deleteLast();
}

// Unlike the close command, this drops the whole text at once and tells the listener nothing.
void ChatInputBox::close() {
    textField->setText("");
    isOpen = false;
}

void ChatInputBox::setInputMode(int32_t mode) { textField->setInputMode(mode); }

void ChatInputBox::restoreChatForm() {
    textField->setInputMode(TextField::MODE_TEXT);
    textField->maxLength = MAX_LENGTH;
    textField->hint = HINT;
}

void ChatInputBox::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == SEND_ACTION) {
        send();
    } else if (actionId == CLOSE_ACTION) {
        closeOrDelete();
    }
}

void ChatInputBox::send() {
    Log::error("chat box: send");
    std::shared_ptr<ChatListener> receiver = listener.lock();
    // Without a listener the text stays in the field and the send time is not touched.
    if (!receiver) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    // A send within a second of the last one is refused; its text stays in the field.
    if (now - lastSendTime < SEND_INTERVAL_MS) return;
    lastSendTime = now;
    receiver->onChatInput(textField->getText(), title);
    textField->setText("");
    showCloseCaption();
    textField->clearKeyboardText();
}

void ChatInputBox::closeOrDelete() {
    Log::error("chat box: close");
    // Tested before the deletion, so taking away the last character leaves the box open: with two
    // characters, two presses empty the field and the third closes the box and reports the cancel.
    if (fieldEmpty()) {
        isOpen = false;
        if (std::shared_ptr<ChatListener> receiver = listener.lock()) receiver->onChatCancel();
    }
    // With text in the field the close command deletes one character instead.
    textField->deleteChar();
}

void ChatInputBox::keyPress(int32_t code) {
    if (isOpen) textField->keyPress(code);
    closeCommand->caption = fieldEmpty() ? UiText::closeCaption : TextField::DELETE_CAPTION;
}

void ChatInputBox::update() {
    if (!isOpen) return;
    textField->update();
    // On a phone the platform keyboard drives the input.
    if (NativeKeyboard::onPhone()) return;
    // An empty field swallows the key without sending. The keys are cleared after their action, so
    // one press acts once.
    if (GameCanvas::keysPressed[15]) {
        if (!fieldEmpty()) sendCommand->performAction();
        GameCanvas::keysPressed[15] = false;
        GameCanvas::keysPressed[25] = false;
    }
    if (GameCanvas::keysPressed[14]) {
        closeCommand->performAction();
        GameCanvas::keysPressed[14] = false;
    }
}

void ChatInputBox::onKeyboardText(const std::string& text) {
    textField->setText(text);
    // This does not go through send, so the limit between two sends does not apply; without a
    // listener the text is dropped.
    if (std::shared_ptr<ChatListener> receiver = listener.lock()) receiver->onChatInput(text, title);
    textField->setText("");
    showCloseCaption();
}

void ChatInputBox::onKeyboardTextAndClose(const std::string& text) {
    if (std::shared_ptr<ChatListener> receiver = listener.lock()) {
        textField->setText(text);
        receiver->onChatInput(text, title);
        textField->setText("");
        textField->clearKeyboardText();
        // The field is empty now, so this closes the box and reports the cancel.
        closeCommand->performAction();
    }
    // Also covers a listener that is gone, where the close command was not run and no cancel is
    // reported. If a listener opens the box again during the calls above, this still closes it.
    isOpen = false;
}

void ChatInputBox::paint(CanvasGraphics& g) {
    if (!isOpen) return;
    MapPopup::paintBox(g, boxX, boxY, boxWidth, boxHeight, -1, true);
    const TextField& field = *textField;
    // Title and soft keys are drawn on a PC only; elsewhere the frame and the field are all that
    // is painted.
    if (Main::isPC) {
        if (GameFont::font07) {
            const int32_t y = field.y - 17 + (GameCanvas::isTouch ? 0 : 5);
            GameFont::font07->drawString(g, prompt + title, field.x, y, GameFont::ALIGN_LEFT);
        }
        UiPainter::paintSoftKeys(g, sendCommand, nullptr, closeCommand);
    }
    textField->paint(g);
}

}  // namespace rpg

/*
 * Drives a chat input box by key presses, its commands, its per-tick update and the on-screen
 * keyboard, then checks the field, the layout and what a recording listener heard. The first
 * fixtures build a standalone box on a fixed 480 by 320 screen, with or without a fake phone; the
 * last runs one inside the whole client. Screen sizes, key flags, the current dialog and the
 * keyboard are static, so they must be set before a box is laid out or opened.
 */
#include <gtest/gtest.h>

#include "FakeKeyboard.h"
#include "support/UiHarnessSupport.h"
#include "screens/ChatInputBox.h"
#include "gfx/CanvasGraphics.h"
#include "platform/RecordingRenderer.h"
#include "support/CanvasRecording.h"
#include "screens/GameScreen.h"
#include "ui/ChatKeyboard.h"
#include "ui/ChatListener.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "ui/MessageDialog.h"
#include "ui/Screen.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "net/Log.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// Remembers what the box reported, in order.
class RecordingChat final : public ChatListener {
public:
    std::vector<std::string> events;
    void onChatInput(const std::string& text, const std::string& title) override {
        events.push_back("input " + text + " / " + title);
    }
    void onChatCancel() override { events.push_back("cancel"); }
};

class ChatInputBoxTest : public test::RpgTest {
protected:
    // Order matters: makeBox reads the static screen height and hands over chat, so both must be
    // set before it runs.
    void SetUp() override {
        test::RpgTest::SetUp();
        UiText::setLanguage(0);
        GameCanvas::screenWidth = 480;
        GameCanvas::screenHeight = 320;
        Screen::softKeyBarHeight = 24;
        Screen::softKeyHeight = 26;
        chat = std::make_shared<RecordingChat>();
        box = makeBox();
    }
    // As the game screen sets up its box.
    std::shared_ptr<ChatInputBox> makeBox() {
        auto made = ChatInputBox::create();
        // The field's own height decides its y: 320 - 26 - 35 gives 259. With touch the field is
        // 31 high, which gives 254. Layout places the box around the field, so y comes first.
        made->textField->y = GameCanvas::screenHeight - made->textField->height - 35;
        made->listener = chat;
        made->layout();
        return made;
    }
    void type(const std::string& ascii) {
        // The cast keeps a byte above 127 from turning into a negative code, the range of special
        // keys such as -5.
        for (char c : ascii) box->keyPress(static_cast<unsigned char>(c));
    }
    void send() { box->sendCommand->performAction(); }
    void closeOrDelete() { box->closeCommand->performAction(); }

    // The box holds its listener weakly and has to lock it, so this member keeps the recorder
    // alive.
    std::shared_ptr<RecordingChat> chat;
    std::shared_ptr<ChatInputBox> box;
};

// The limit is exact: the second send is refused 999 ms after the first and accepted at 1000. A
// refusal leaves the field alone, so the player does not lose the line.
TEST_F(ChatInputBoxTest, ASendWithinASecondOfTheLastIsRefusedAndKeepsItsText) {
    box->open(chat, "world");
    type("hi");
    send();
    EXPECT_EQ(chat->events, std::vector<std::string>{"input hi / world"});
    // The box stays open with an empty field.
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->textField->getText(), "");
    EXPECT_EQ(box->closeCommand->caption, UiText::closeCaption);
    type("again");
    clock().advance(999);
    send();
    EXPECT_EQ(chat->events.size(), 1u);
    EXPECT_EQ(box->textField->getText(), "again");
    clock().advance(1);
    send();
    EXPECT_EQ(chat->events.back(), "input again / world");
    EXPECT_EQ(box->textField->getText(), "");
}

// One command both deletes and closes, depending on whether the field holds text. Of abc, two
// presses leave a, the third empties the field with the box still open, and a later one closes it
// and reports a single cancel.
TEST_F(ChatInputBoxTest, CloseDeletesWhileThereIsTextAndClosesOnAnEmptyField) {
    box->open(chat, "t");
    type("abc");
    EXPECT_EQ(box->closeCommand->caption, TextField::DELETE_CAPTION);
    closeOrDelete();
    closeOrDelete();
    EXPECT_EQ(box->textField->getText(), "a");
    EXPECT_TRUE(box->isOpen);
    closeOrDelete();
    EXPECT_TRUE(box->isOpen);
    EXPECT_TRUE(chat->events.empty());
    box->keyPress(8);  // the caption follows the field
    EXPECT_EQ(box->closeCommand->caption, UiText::closeCaption);
    closeOrDelete();
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(chat->events, std::vector<std::string>{"cancel"});
}

TEST_F(ChatInputBoxTest, WithoutAListenerNothingIsSent) {
    box->listener.reset();
    // Opening does not set the listener: its owner does that when it lays the box out.
    box->open(chat, "t");
    type("hello");
    send();
    EXPECT_TRUE(chat->events.empty());
    EXPECT_EQ(box->textField->getText(), "hello");
}

// Codes -5 and 13 type nothing and leave the box closed, while h opens it and becomes the first
// letter. Unlike open, openWithKey also sets the listener: it was reset first, yet the send
// reaches chat.
TEST_F(ChatInputBoxTest, OpeningWithAKeyNeedsAKeyThatTypes) {
    box->listener.reset();
    box->openWithKey(-5, chat, "t");
    EXPECT_FALSE(box->isOpen);
    box->openWithKey(13, chat, "t");
    EXPECT_FALSE(box->isOpen);
    box->openWithKey('h', chat, "private");
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->textField->getText(), "h");
    type("i");
    send();
    EXPECT_EQ(chat->events, std::vector<std::string>{"input hi / private"});
}

TEST_F(ChatInputBoxTest, ADialogKeepsTheBoxClosed) {
    GameCanvas::currentDialog = std::make_shared<MessageDialog>();
    box->open(chat, "t");
    EXPECT_FALSE(box->isOpen);
    box->openWithKey('a', chat, "t");
    EXPECT_FALSE(box->isOpen);
    box->openForKeyboard(chat, "t");
    EXPECT_FALSE(box->isOpen);
}

// Flags 15, 25 and 14 are lowered once update has read them, because the screen behind reads the
// same array and would act on the same press. A closed box leaves flag 14 up for the next reader.
TEST_F(ChatInputBoxTest, OnTheDesktopSelectSendsAndClearCloses) {
    box->open(chat, "t");
    // Select on an empty field sends nothing, and neither it nor fire reaches the screen.
    GameCanvas::keysPressed[15] = true;
    GameCanvas::keysPressed[25] = true;
    box->update();
    EXPECT_TRUE(chat->events.empty());
    EXPECT_FALSE(GameCanvas::keysPressed[15]);
    EXPECT_FALSE(GameCanvas::keysPressed[25]);
    type("yo");
    GameCanvas::keysPressed[15] = true;
    box->update();
    EXPECT_EQ(chat->events, std::vector<std::string>{"input yo / t"});
    GameCanvas::keysPressed[14] = true;
    box->update();
    EXPECT_FALSE(GameCanvas::keysPressed[14]);
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(chat->events.back(), "cancel");
    // A closed box does nothing.
    GameCanvas::keysPressed[14] = true;
    box->update();
    EXPECT_TRUE(GameCanvas::keysPressed[14]);
}

// A letter outside ASCII shows that the limit counts characters, not encoded bytes. Setting the
// input mode puts the default limit back, so a mode change after opening loses the chat limit.
TEST_F(ChatInputBoxTest, TheLimitIsEightyCharactersAndTheModeRestoresFiveHundred) {
    box->open(chat, "t");
    for (int i = 0; i < 85; ++i) box->keyPress(0x00E9);
    EXPECT_EQ(box->textField->length(), ChatInputBox::MAX_LENGTH);
    box->setInputMode(TextField::MODE_NUMBER);
    EXPECT_EQ(box->textField->maxLength, TextField::DEFAULT_MAX_LENGTH);
}

TEST_F(ChatInputBoxTest, TheBoxIsLaidOutAroundItsField) {
    // The box is the field plus 10 pixels on each side, centred: 474 + 20 = 494 and 240 - 247 =
    // -7. Without touch the 68-pixel buttons sit at its ends, close at 487 - 68 = 419. With touch
    // they stand either side of the middle, at 240 - 73 and 240 + 5.
    const struct {
        bool touch;
        int32_t fieldY, boxX, boxY, boxWidth, boxHeight, sendX, closeX, commandY;
    } cases[] = {
        // Field 474 x 26 at y 259; box 494 wide.
        {false, 259, -7, 241, 494, 52, -7, 419, 295},
        {true, 254, -7, 221, 494, 82, 167, 245, 290},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touch);
        GameCanvas::isTouch = c.touch;
        box = makeBox();
        EXPECT_EQ(box->textField->width, 474);
        EXPECT_EQ(box->textField->x, 3);
        EXPECT_EQ(box->textField->y, c.fieldY);
        EXPECT_EQ(box->boxX, c.boxX);
        EXPECT_EQ(box->boxY, c.boxY);
        EXPECT_EQ(box->boxWidth, c.boxWidth);
        EXPECT_EQ(box->boxHeight, c.boxHeight);
        EXPECT_EQ(box->sendCommand->x, c.sendX);
        EXPECT_EQ(box->closeCommand->x, c.closeX);
        EXPECT_EQ(box->sendCommand->y, c.commandY);
        EXPECT_EQ(box->closeCommand->y, c.commandY);
    }
    // On the desktop the field is at most 250 wide and the box at most 320.
    Main::isPC = true;
    GameCanvas::isTouch = false;
    box = makeBox();
    EXPECT_EQ(box->textField->width, 250);
    EXPECT_EQ(box->boxWidth, 270);
    EXPECT_EQ(box->boxX, 105);
}

TEST_F(ChatInputBoxTest, TheWorldsLayoutPlacesTheSharedBoxAndHearsIt) {
    GameCanvas::isTouch = false;
    const std::shared_ptr<GameScreen> world = GameScreen::getInstance();
    GameScreen::layoutChatBox();
    const std::shared_ptr<ChatInputBox> shared = ChatInputBox::getInstance();
    EXPECT_EQ(shared->textField->y, 320 - shared->textField->height - 35);
    EXPECT_EQ(shared->boxY, shared->textField->y - 18);
    EXPECT_EQ(shared->listener.lock().get(), static_cast<ChatListener*>(world.get()));
}

// An open box stands in the map popups' framed box, filled inside its 10-pixel frame.
TEST_F(ChatInputBoxTest, AnOpenBoxIsDrawnInTheFramedPopupBox) {
    platform::RecordingRenderer renderer;
    CanvasGraphics::setRenderer(&renderer);
    CanvasGraphics g;
    box->paint(g);
    const platform::RectF inside{float(box->boxX + 10), float(box->boxY + 10), float(box->boxWidth - 20),
                                 float(box->boxHeight - 20)};
    EXPECT_FALSE(test::fillsRectWith(renderer, inside, 0xFFE5C7));  // closed: nothing
    box->open(chat, "");
    box->paint(g);
    EXPECT_TRUE(test::fillsRectWith(renderer, inside, 0xFFE5C7));
    // A static pointer refers to the local renderer, so it is cleared before the renderer goes.
    // The checks above are EXPECT because a failed ASSERT would return early and skip this line.
    CanvasGraphics::setRenderer(nullptr);
}

// The two positive checks at the end matter, since an empty capture would pass all the others. The
// shortened "second lin" is what the field holds after the delete press.
TEST_F(ChatInputBoxTest, WhatIsTypedAndSentIsNeverLogged) {
    SystemUtil::testMode = true;
    Log::Capture capture;
    box->open(chat, "t");
    type("meet at the gate");
    send();
    type("second line");
    closeOrDelete();
    EXPECT_FALSE(capture.contains("meet at the gate"));
    EXPECT_FALSE(capture.contains("second line"));
    EXPECT_FALSE(capture.contains("second lin"));
    // The presses themselves are logged in test mode.
    EXPECT_TRUE(capture.contains("chat box: send"));
    EXPECT_TRUE(capture.contains("chat box: close"));
}

class PhoneChatInputBoxTest : public ChatInputBoxTest {
protected:
    void SetUp() override {
        ChatInputBoxTest::SetUp();
        phone = std::make_unique<test::FakePhone>();
    }
    std::unique_ptr<test::FakePhone> phone;
};

// The clock does not move, so both keyboard lines fall within the second that would refuse an
// ordinary send. The first event has no text: the send command reports an empty field here,
// whereas the select key in the desktop test sent nothing.
TEST_F(PhoneChatInputBoxTest, AKeyboardDoneWhileOpenSendsWithoutThrottleAndStaysOpen) {
    box->open(chat, "world");
    ASSERT_NE(ChatKeyboard::keyboard, nullptr);
    EXPECT_EQ(ChatKeyboard::target, box->keyboardCommand);
    EXPECT_EQ(ChatKeyboard::keyboard->text(), "");
    box->sendCommand->performAction();  // an empty send: the throttle starts now
    box->onKeyboardText("one");
    box->onKeyboardText("two");
    EXPECT_EQ(chat->events, (std::vector<std::string>{"input  / world", "input one / world", "input two / world"}));
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->textField->getText(), "");
    // On a phone the keys of the desktop do nothing.
    GameCanvas::keysPressed[14] = true;
    box->update();
    EXPECT_TRUE(box->isOpen);
}

// The whole client: the engine entry polls the chat keyboard on every tick.
class PhoneChatHarnessTest : public test::UiHarnessTest {
protected:
    void SetUp() override {
        test::UiHarnessTest::SetUp();
        phone = std::make_unique<test::FakePhone>();
        chat = std::make_shared<RecordingChat>();
        box = ChatInputBox::create();
        box->listener = chat;
        box->layout();
    }
    std::unique_ptr<test::FakePhone> phone;
    std::shared_ptr<RecordingChat> chat;
    std::shared_ptr<ChatInputBox> box;
};

// A box opened for the keyboard ends differently from one opened with open: Done sends the text
// and then closes it, so input comes before cancel. Until Done, typed text is not reported.
TEST_F(PhoneChatHarnessTest, AKeyboardDoneForSendAndCloseReportsTheInputThenTheCancel) {
    box->openForKeyboard(chat, "clan");
    EXPECT_TRUE(box->isOpen);
    auto keyboard = std::dynamic_pointer_cast<test::FakeKeyboard>(ChatKeyboard::keyboard);
    ASSERT_NE(keyboard, nullptr);
    keyboard->typed = "gg";
    client->tick();
    EXPECT_TRUE(chat->events.empty());
    keyboard->state = platform::ScreenKeyboardStatus::Done;
    client->tick();
    EXPECT_EQ(chat->events, (std::vector<std::string>{"input gg / clan", "cancel"}));
    EXPECT_FALSE(box->isOpen);
    EXPECT_EQ(ChatKeyboard::keyboard, nullptr);
}

}  // namespace
}  // namespace rpg

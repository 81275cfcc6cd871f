#include <gtest/gtest.h>

#include "FakeKeyboard.h"
#include "support/UiHarnessSupport.h"
#include "ui/ChatKeyboard.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/InputDialog.h"
#include "app/Main.h"
#include "ui/NativeKeyboard.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class TextFieldTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        field = TextField::create();
    }
    TextFieldPtr field;
    void type(const std::string& ascii) {
        for (char c : ascii) field->keyPress(static_cast<unsigned char>(c));
    }
};

TEST_F(TextFieldTest, TypedCharactersAppendAndBackspaceRemovesTheLast) {
    type("abc");
    EXPECT_EQ(field->getText(), "abc");
    EXPECT_EQ(field->caret(), 3);
    field->keyPress(8);
    EXPECT_EQ(field->getText(), "ab");
    EXPECT_EQ(field->caret(), 2);
    // Codes below 32 other than backspace change nothing.
    field->keyPress(13);
    field->keyPress(-5);
    EXPECT_EQ(field->getText(), "ab");
    field->deleteCommand->performAction();
    field->deleteCommand->performAction();
    field->deleteCommand->performAction();
    EXPECT_EQ(field->getText(), "");
    EXPECT_EQ(field->caret(), 0);
}

TEST_F(TextFieldTest, TheLengthLimitCountsCharactersNotBytes) {
    field->maxLength = 3;
    field->keyPress(0x00E4);   // two bytes in UTF-8
    field->keyPress(0x4E2D);   // three bytes
    field->keyPress(0x1F600);  // four bytes
    field->keyPress('x');      // over the limit: dropped
    EXPECT_EQ(field->length(), 3);
    EXPECT_EQ(field->getText(), "\u00E4\u4E2D\U0001F600");
    field->keyPress(8);
    EXPECT_EQ(field->getText(), "\u00E4\u4E2D");
}

TEST_F(TextFieldTest, SetTextPutsTheCaretAtTheEndAndSetInputModeRestoresTheLimit) {
    field->setText("h\u00E9llo");
    EXPECT_EQ(field->caret(), 5);
    field->maxLength = 2;
    field->setInputMode(TextField::MODE_TEXT);
    EXPECT_EQ(field->maxLength, TextField::DEFAULT_MAX_LENGTH);
    // Malformed bytes count as one character each rather than breaking the count.
    field->setText(std::string("a\xFF\xC3", 3));
    EXPECT_EQ(field->length(), 3);
}

TEST_F(TextFieldTest, PasswordModeTakesOnlyLettersAndDigitsAndShowsMasks) {
    field->setInputMode(TextField::MODE_PASSWORD);
    type("a b!9");
    EXPECT_EQ(field->getText(), "ab9");
    EXPECT_EQ(field->shownText(), "***");
    field->setInputMode(TextField::MODE_ALPHANUMERIC);
    type("-Z");
    EXPECT_EQ(field->getText(), "ab9Z");
    EXPECT_EQ(field->shownText(), "ab9Z");
}

// Only the password and letters-and-digits modes filter; a number field takes what is typed
// or pasted, as a text field does, and its reader checks the number.
TEST_F(TextFieldTest, TextAndNumberFieldsTakeEveryCharacterTypedOrPasted) {
    for (const int32_t mode : {TextField::MODE_TEXT, TextField::MODE_NUMBER}) {
        SCOPED_TRACE(mode);
        field->setInputMode(mode);
        field->setText("");
        type("12a-3.4 x");
        field->keyPress(0x00E9);
        EXPECT_EQ(field->getText(), "12a-3.4 x\u00E9");
        field->setText("");
        field->appendPasted("7x,7 \u00E9");
        EXPECT_EQ(field->getText(), "7x,7 \u00E9");
    }
}

TEST_F(TextFieldTest, OnTheDesktopHeldBackspaceDeletesOneCharacterPerTick) {
    Main::isPC = true;
    type("abcd");
    field->keyPress(-8);
    field->keyPress(-8);
    field->keyPress(-8);
    EXPECT_EQ(field->getText(), "abc");
    field->update();
    field->keyPress(-8);
    EXPECT_EQ(field->getText(), "ab");
}

TEST_F(TextFieldTest, FocusFollowsTheLastFocusedField) {
    auto other = TextField::create();
    field->setFocus(true);
    EXPECT_EQ(TextField::currentField.lock(), field);
    other->setFocus(true);
    field->setFocus(false);
    EXPECT_EQ(TextField::currentField.lock(), other);
    other->setFocus(false);
    EXPECT_EQ(TextField::currentField.lock(), nullptr);
}

TEST_F(TextFieldTest, AnAbsentTextLeavesTheFieldAndAnEmptyOneResetsTheKeyboardFlag) {
    field->setText("abc");
    field->setText(std::nullopt);
    EXPECT_EQ(field->getText(), "abc");
    NativeKeyboard::shown = true;
    field->setText("");
    EXPECT_FALSE(NativeKeyboard::shown);
    EXPECT_EQ(field->caret(), 0);
}

// Widths in font21 on the recording renderer: 3 logical pixels a code point at zoom 2.
class TextFieldScrollTest : public TextFieldTest {
protected:
    void SetUp() override {
        TextFieldTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        CanvasGraphics::zoom = 2;
        GameFont::font21 = std::make_shared<GameFont>(int8_t(0));
        field->width = 60;
    }
    platform::RecordingRenderer renderer;
};

// The touch layout's clear button stands at the field's right end while it holds text.
TEST_F(TextFieldScrollTest, TheClearButtonShowsWithTextInTheTouchLayoutOnly) {
    GameCanvas::clearFieldImage = Image::createImage(28, 28);  // 14 x 14 at zoom 2
    field->x = 20;
    field->y = 30;
    field->height = 26;
    const struct {
        std::string text;
        bool touch, shown;
    } cases[] = {{"ab", true, true}, {"", true, false}, {"ab", false, false}};
    for (const auto& c : cases) {
        field->setText(c.text);
        GameCanvas::isTouch = c.touch;
        renderer.clear();
        CanvasGraphics g;
        field->paint(g);
        std::vector<platform::RecordedCall> buttons;
        for (const auto& call : renderer.draws()) {
            if (call.texture == GameCanvas::clearFieldImage->texture()) buttons.push_back(call);
        }
        ASSERT_EQ(buttons.size(), c.shown ? 1u : 0u) << c.text << c.touch;
        if (!c.shown) continue;
        // Centred on (x + width - 13, y + height / 2 + 3) = (67, 46).
        EXPECT_EQ(buttons[0].rect, (platform::RectF{(67 - 7) * 2, (46 - 7) * 2, 28, 28}));
    }
}

TEST_F(TextFieldScrollTest, TypingPastTheRightEdgeKeepsTheCaretTwelvePixelsInside) {
    const struct {
        int32_t mode;
        std::string typed;
        int32_t scrollX;
    } cases[] = {
        {TextField::MODE_TEXT, "abcde", 0},                      // 15 pixels: fits
        {TextField::MODE_TEXT, "abcdefghijklmn", 0},             // 42 + 12 = 54 < 60
        {TextField::MODE_TEXT, "abcdefghijklmnopq", -3},         // 51: 60 - 51 - 12
        {TextField::MODE_TEXT, "abcdefghijklmnopqrstuvwxyz0123", -42},
        {TextField::MODE_PASSWORD, "abcdefghijklmnopqrstuvwxyz0123", -42},  // the masks are measured
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->clear();
        field->setInputMode(c.mode);
        type(c.typed);
        EXPECT_EQ(field->scrollX, c.scrollX);
    }
    // Deleting brings the text back in.
    for (int i = 0; i < 20; ++i) field->keyPress(8);
    EXPECT_EQ(field->scrollX, 0);
    type("x");
    field->clear();
    EXPECT_EQ(field->scrollX, 0);
}

TEST_F(TextFieldScrollTest, ANewWholeTextScrollsToItsEnd) {
    field->setText("abcdefghijklmnopqrstuvwxyz0123");  // 90 pixels
    EXPECT_EQ(field->scrollX, 60 - 90 - 18);
    // Back to a short text: the scroll never goes right of the start.
    field->setText("ab");
    EXPECT_EQ(field->scrollX, 0);
}

TEST_F(TextFieldScrollTest, TheCaretIsDrawnAtTheScrolledEndOfTheText) {
    field->x = 10;
    field->y = 20;
    field->height = 26;
    field->isFocusedFlag = true;
    type("abcdefghijklmnopqrstuvwxyz0123");
    field->update();
    ASSERT_EQ(field->scrollX, -42);
    renderer.clear();
    CanvasGraphics g;
    field->paint(g);
    // Caret x = scrollX + margin + x + text width, in logical pixels; zoom 2 on the renderer,
    // relative to the clip at x + 3.
    const int32_t caretX = -42 + 4 + 10 + 90 - (10 + 3);
    bool found = false;
    for (const auto& call : renderer.draws()) {
        // The caret: one logical pixel wide.
        if (call.rect.x == float(caretX * 2) && call.rect.w == 2.0f) found = true;
    }
    EXPECT_TRUE(found) << ::testing::PrintToString(renderer.lines());
}

TEST_F(TextFieldTest, AReleaseRightOfTheFieldClearsItAndOneInsideFocusesIt) {
    field->x = 100;
    field->y = 50;
    field->width = 80;
    field->height = 26;
    const struct {
        int32_t px, py;
        bool cleared, focused;
    } cases[] = {
        {170, 60, true, true},   // the clear area over the field's last 20 pixels
        {199, 60, true, true},   // within 20 pixels past the right edge
        {201, 60, false, false},  // past the clear area
        {120, 60, false, true},  // inside
        {120, 90, false, false},  // below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.px);
        field->setText("abc");
        field->setFocusQuiet(!c.focused);
        GameCanvas::pointerReleased = true;
        GameCanvas::pointerX = c.px;
        GameCanvas::pointerY = c.py;
        field->update();
        EXPECT_EQ(field->getText(), c.cleared ? "" : "abc");
        EXPECT_EQ(field->isFocused(), c.focused);
    }
    // Without a release nothing changes.
    GameCanvas::pointerReleased = false;
    GameCanvas::pointerX = 170;
    field->update();
    EXPECT_EQ(field->getText(), "abc");
}

TEST_F(TextFieldTest, OnTheDesktopNoKeyboardOpens) {
    field->setFocus(true);
    EXPECT_EQ(TextField::nativeKeyboard, nullptr);
    EXPECT_FALSE(NativeKeyboard::onPhone());
}

class PhoneTextFieldTest : public TextFieldTest {
protected:
    // After the fixture's reset, which would undo it.
    void SetUp() override {
        TextFieldTest::SetUp();
        phone = std::make_unique<test::FakePhone>();
    }
    std::unique_ptr<test::FakePhone> phone;
};

TEST_F(PhoneTextFieldTest, FocusOpensAKeyboardForTheFieldsMode) {
    const struct {
        int32_t mode;
        int type;
        bool secure;
    } cases[] = {
        {TextField::MODE_TEXT, NativeKeyboard::TYPE_LETTERS, false},
        {TextField::MODE_NUMBER, NativeKeyboard::TYPE_NUMBERS, false},
        {TextField::MODE_PASSWORD, NativeKeyboard::TYPE_LETTERS, true},
        {TextField::MODE_ALPHANUMERIC, NativeKeyboard::TYPE_LETTERS, false},
    };
    field->hint = "Name";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        field->setInputMode(c.mode);
        field->setText("ab12");
        field->setFocus(true);
        auto keyboard = phone->last();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_EQ(TextField::nativeKeyboard, keyboard);
        EXPECT_EQ(keyboard->settings.type, c.type);
        EXPECT_EQ(keyboard->settings.secure, c.secure);
        EXPECT_FALSE(keyboard->settings.autocorrect);
        EXPECT_FALSE(keyboard->settings.multiline);
        EXPECT_EQ(keyboard->settings.placeholder, "Name");
        EXPECT_EQ(keyboard->typed, "ab12");
    }
    // Off the main thread focus changes but no keyboard opens.
    Main::mainThreadName = "another";
    const size_t before = phone->opened.size();
    field->setFocus(true);
    EXPECT_EQ(phone->opened.size(), before);
}

TEST_F(PhoneTextFieldTest, TheFieldsTextIsNeverLogged) {
    SystemUtil::testMode = true;
    Log::Capture capture;
    field->setInputMode(TextField::MODE_PASSWORD);
    field->setText("hunter42");
    field->setFocus(true);
    auto other = TextField::create();
    other->setText("private words");
    other->setFocus(true);
    other->keyPress('x');
    other->update();
    EXPECT_FALSE(capture.contains("hunter42"));
    EXPECT_FALSE(capture.contains("private words"));
    EXPECT_FALSE(capture.contains("private wordsx"));
    // Opening a keyboard is still logged, without the text.
    EXPECT_TRUE(capture.contains("keyboard opened"));
}

TEST_F(PhoneTextFieldTest, TheFieldMirrorsAKeyboardTextOfUpToThirtyNineCharacters) {
    field->setFocus(true);
    auto keyboard = phone->last();
    keyboard->typed = std::string(39, 'a');
    field->update();
    EXPECT_EQ(field->length(), 39);
    // Forty characters or more stay on the keyboard (the rule the keyboards have always had);
    // accented letters count as one character each.
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "é";
    keyboard->typed = forty;
    field->update();
    EXPECT_EQ(field->length(), 39);
    keyboard->typed = forty.substr(0, 39 * 2);
    field->update();
    EXPECT_EQ(field->getText(), forty.substr(0, 39 * 2));
    // Only the focused current field mirrors.
    keyboard->typed = "other";
    field->setFocusQuiet(false);
    field->update();
    EXPECT_NE(field->getText(), "other");
}

TEST_F(PhoneTextFieldTest, EditsGoBackToTheKeyboard) {
    field->setFocus(true);
    auto keyboard = phone->last();
    field->maxLength = 2;
    type("ab");
    EXPECT_EQ(keyboard->typed, "ab");
    // At the limit the character is dropped but the field's text still goes to the keyboard.
    keyboard->typed = "abc";
    field->keyPress('c');
    EXPECT_EQ(keyboard->typed, "ab");
    field->keyPress(8);
    EXPECT_EQ(keyboard->typed, "a");
    // Deleting the last character focuses the field again: a fresh keyboard, emptied.
    field->deleteLast();
    EXPECT_EQ(field->getText(), "");
    keyboard = phone->last();
    EXPECT_EQ(TextField::nativeKeyboard, keyboard);
    EXPECT_EQ(keyboard->typed, "");
    field->setText("zz");
    field->clearKeyboardText();
    EXPECT_EQ(keyboard->typed, "");
    EXPECT_EQ(field->getText(), "zz");
}

TEST_F(PhoneTextFieldTest, TheChatKeyboardHandsItsFinishedTextToTheCommandOnce) {
    std::vector<std::string> received;
    auto command = std::make_shared<Command>();
    command->textCallback = [&](const std::string& text) { received.push_back(text); };
    const struct {
        int32_t type;
        int keyboardType;
        bool secure;
    } cases[] = {{0, NativeKeyboard::TYPE_LETTERS, false},
                 {2, NativeKeyboard::TYPE_LETTERS, true},
                 {1, NativeKeyboard::TYPE_NUMBERS, false},
                 {3, NativeKeyboard::TYPE_NUMBERS, false}};
    for (const auto& c : cases) {
        ChatKeyboard::open("Say", c.type, "hi", command);
        EXPECT_EQ(phone->last()->settings.type, c.keyboardType);
        EXPECT_EQ(phone->last()->settings.secure, c.secure);
        EXPECT_EQ(phone->last()->settings.placeholder, "Say");
    }
    auto keyboard = phone->last();
    keyboard->typed = "hello";
    ChatKeyboard::poll();
    EXPECT_TRUE(received.empty());
    // Cancelled or unfocused: still remembered, nothing delivered.
    keyboard->state = platform::ScreenKeyboardStatus::Canceled;
    ChatKeyboard::poll();
    keyboard->state = platform::ScreenKeyboardStatus::LostFocus;
    ChatKeyboard::poll();
    EXPECT_EQ(ChatKeyboard::keyboard, keyboard);
    keyboard->state = platform::ScreenKeyboardStatus::Done;
    ChatKeyboard::poll();
    ChatKeyboard::poll();
    EXPECT_EQ(received, std::vector<std::string>{"hello"});
    EXPECT_EQ(keyboard->typed, "");
    EXPECT_EQ(ChatKeyboard::keyboard, nullptr);
}

TEST_F(PhoneTextFieldTest, AFailingReceiverIsSwallowedAndNotCalledAgain) {
    int calls = 0;
    auto command = std::make_shared<Command>();
    command->textCallback = [&](const std::string&) {
        ++calls;
        throw std::runtime_error("receiver failed");
    };
    ChatKeyboard::open("", 0, "", command);
    phone->last()->state = platform::ScreenKeyboardStatus::Done;
    EXPECT_NO_THROW(ChatKeyboard::poll());
    EXPECT_NO_THROW(ChatKeyboard::poll());
    EXPECT_EQ(calls, 1);
}

TEST_F(PhoneTextFieldTest, ClosingTheNativeKeyboardWaitsForTheVisibleFlag) {
    field->setFocus(true);
    auto keyboard = phone->last();
    Main::closeNativeKeyboard();
    EXPECT_EQ(TextField::nativeKeyboard, keyboard);
    EXPECT_TRUE(keyboard->active);
    NativeKeyboard::shown = true;
    Main::closeNativeKeyboard();
    EXPECT_EQ(TextField::nativeKeyboard, nullptr);
    EXPECT_FALSE(keyboard->active);
}

// Typing into the stock input dialog through the engine, on the whole client.
class TypingTest : public test::UiHarnessTest {
protected:
    void SetUp() override {
        test::UiHarnessTest::SetUp();
        auto ok = std::make_shared<Command>("OK", listener, 7, nullptr);
        GameCanvas::inputDialog = InputDialog::create();
        GameCanvas::inputDialog->open("Name?", ok, TextField::MODE_TEXT);
        field = GameCanvas::inputDialog->textField;
    }
    TextFieldPtr field;
};

TEST_F(TypingTest, TextInputTypesEveryCharacterOnceAndAccentedLettersCountAsOne) {
    field->maxLength = 6;
    client->typeText("Jérôme");
    EXPECT_EQ(field->getText(), "Jérôme");
    EXPECT_EQ(field->length(), 6);
    client->typeText("x");
    EXPECT_EQ(field->getText(), "Jérôme");
}

TEST_F(TypingTest, AKeyTypesWhatTheKeyboardLayoutGivesOnce) {
    using platform::Key;
    client->typeKey(Key::A, "a");        // the key's own code
    client->typeKey(Key::A, "A");        // shifted
    client->typeKey(Key::E, "é");   // a layout's accented letter
    client->typeKey(Key::Num8, "*");     // a shifted sign
    client->tapKey(Key::B);              // a key with no text (text input off)
    EXPECT_EQ(field->getText(), "aAé*b");
    // Characters pressed in place of a key are released with it: nothing stays held.
    EXPECT_FALSE(GameCanvas::keysHeld[10]);
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);
    // Control characters in text are not typed.
    client->typeText("	");
    EXPECT_EQ(field->getText(), "aAé*b");
}

TEST_F(TypingTest, HeldBackspaceOnTheDesktopDeletesOneCharacterPerTick) {
    using platform::Key;
    ASSERT_TRUE(Main::isPC);
    client->typeText("abcdef");
    // Three key-downs reach the client in one frame: one deletion.
    for (int i = 0; i < 3; ++i) client->host().injectKey(Key::Backspace, true);
    client->tick();
    EXPECT_EQ(field->getText(), "abcde");
    for (int i = 0; i < 3; ++i) {
        client->host().injectKey(Key::Backspace, true);
        client->tick();
    }
    EXPECT_EQ(field->getText(), "ab");
}

}  // namespace
}  // namespace rpg

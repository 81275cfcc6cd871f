/*
 * Drives a text field through key presses and direct calls and checks its text, caret, length
 * limit, input modes and focus. The fixture creates a new field after the base fixture's own
 * set-up. A key code is one whole character, not a byte, so a single press can add several bytes
 * of UTF-8. Backspace arrives as 8 or, when held on the desktop, as -8.
 */
#include <gtest/gtest.h>

#include "app/Command.h"
#include "app/Main.h"
#include "app/TextField.h"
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
    // The cast keeps a byte above 127 from turning into a negative key code. One byte is one
    // press, so only ASCII text comes out as written.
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
    // Three deletes meet two characters: "ab", "a", "", and the last one finds nothing to remove
    // and leaves the caret at 0.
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
    // 'a', the invalid 0xFF and the lead byte 0xC3 without its second byte make three.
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

TEST_F(TextFieldTest, OnTheDesktopHeldBackspaceDeletesOneCharacterPerTick) {
    Main::isPC = true;
    type("abcd");
    // Three presses within one tick take only the 'd'; update() then allows one more.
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
    // A field that is no longer the current one must not clear the focus of the field that is.
    field->setFocus(false);
    EXPECT_EQ(TextField::currentField.lock(), other);
    other->setFocus(false);
    EXPECT_EQ(TextField::currentField.lock(), nullptr);
}

}  // namespace
}  // namespace rpg

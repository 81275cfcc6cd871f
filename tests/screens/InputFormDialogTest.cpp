#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "dispatch/DispatchTestSupport.h"
#include "screens/GameScreen.h"
#include "screens/InputFormDialog.h"
#include "ui/Screen.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::Body;

// The server's form on the whole client: message -125 opens it, the answer goes out as
// request -125.
class InputFormDialogTest : public test::DispatchTest {
protected:
    std::shared_ptr<InputFormDialog> open(const Body& body) {
        handle(test::received(-125, body));
        return InputFormDialog::instance;
    }
    static std::vector<bool> focus(const InputFormDialog& form) {
        std::vector<bool> out;
        for (const TextFieldPtr& f : form.fields) out.push_back(f->isFocused());
        return out;
    }
};

TEST_F(InputFormDialogTest, UpAndDownWrapRoundTheFieldsAndATapSelectsTheFieldUnderIt) {
    const auto form = open(Body().utf("Three").byte(3).utf("a").byte(1).utf("b").byte(1).utf("c").byte(1));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(GameCanvas::currentScreen, form);
    EXPECT_EQ(form->selected, 0);
    EXPECT_EQ(focus(*form), (std::vector<bool>{false, false, false}));
    struct Step {
        int key;
        int selected;
    };
    const int up = Screen::upKey(), down = Screen::downKey();
    for (const Step& s : {Step{up, 2}, Step{down, 0}, Step{down, 1}, Step{down, 2}, Step{down, 0}, Step{up, 2}}) {
        GameCanvas::keysPressed[size_t(s.key)] = true;
        form->updateKey();
        EXPECT_EQ(form->selected, s.selected);
        // Only the selected field is focused, and the key is used up.
        const std::vector<bool> focused = focus(*form);
        EXPECT_TRUE(focused[size_t(s.selected)]);
        EXPECT_EQ(std::count(focused.begin(), focused.end(), true), 1);
        EXPECT_FALSE(GameCanvas::keysPressed[size_t(s.key)]);
    }
    const TextField& second = *form->fields[1];
    GameCanvas::pointerDown = false;
    GameCanvas::pointerReleased = GameCanvas::pointerUp = true;
    GameCanvas::pointerX = second.x + second.width - 1;
    GameCanvas::pointerY = second.y + 1;
    form->updateKey();
    EXPECT_EQ(form->selected, 1);
    EXPECT_EQ(focus(*form), (std::vector<bool>{false, true, false}));
    // Typed keys go to the focused field.
    form->keyPress('k');
    EXPECT_EQ(form->fields[1]->getText(), "k");
    EXPECT_EQ(form->fields[0]->getText(), "");
}

TEST_F(InputFormDialogTest, TheAnswerCarriesEveryTextInFieldOrder) {
    const auto form = open(Body().utf("Name your slime").byte(2).utf("Name").byte(1).utf("Age").byte(0));
    ASSERT_NE(form, nullptr);
    form->fields[0]->setText(std::string("Blüb"));
    form->fields[1]->setText(std::string("7"));
    form->perform(InputFormDialog::ACTION_SEND, nullptr);
    const auto answers = sentWith(-125);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, Body().byte(2).utf("Blüb").utf("7").bytes());
    EXPECT_EQ(InputFormDialog::instance, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameScreen::instance);
}

// Control and V on the desktop: the clipboard's text, trimmed, goes to the end of the
// selected field as far as its input mode and length limit let it; the V itself is not typed.
TEST_F(InputFormDialogTest, APasteKeepsToTheFieldsModeAndLimit) {
    Main::isPC = true;
    struct Case {
        int mode;
        int maxLength;
        const char* before;
        const char* clipboard;
        const char* after;
    };
    const Case cases[] = {
        // Tabs and line breaks inside go too: the field is one line.
        {1, 500, "", "  Blob the\tsecond \n", "Blob thesecond"},
        // A number field takes what a text field takes; its reader checks the number.
        {0, 500, "4", " 1 2a-3\n", "41 2a-3"},
        {2, 500, "", "pa$$ w0rd", "paw0rd"},
        {1, 6, "ab", "cdefgh", "abcdef"},
        {1, 3, "äöü", "x", "äöü"},
    };
    for (const Case& c : cases) {
        const auto form = open(Body().utf("Paste").byte(1).utf("hint").byte(c.mode));
        ASSERT_NE(form, nullptr);
        TextField& field = *form->fields[0];
        field.maxLength = c.maxLength;
        field.setText(std::string(c.before));
        client->host().injectClipboardText(c.clipboard);
        client->pressKey(platform::Key::Control);
        client->typeKey(platform::Key::V, "v");
        client->releaseKey(platform::Key::Control);
        client->tick();
        EXPECT_EQ(field.getText(), c.after) << c.clipboard;
        form->perform(InputFormDialog::ACTION_CANCEL, nullptr);
    }
    // Without Control the same key types its letter.
    const auto form = open(Body().utf("Type").byte(1).utf("hint").byte(1));
    form->fields[0]->setFocus(true);
    client->typeKey(platform::Key::V, "v");
    EXPECT_EQ(form->fields[0]->getText(), "v");
}

}  // namespace
}  // namespace rpg

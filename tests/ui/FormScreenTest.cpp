/*
 * Drives a two-field form in two settings. FormScreenTest calls the form's own paint, update and
 * key methods and sets the canvas's static input state by hand, so layout, focus and drawing are
 * checked without a running client. FormOnCanvasTest starts the client harness first, because
 * sending can open the canvas's message dialog and leaving goes back to the game screen. The form
 * is one shared instance until it is released or closed, and it is already laid out when
 * getInstance returns, so the screen size and touch mode have to be set before that call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "ui/Screen.h"
#include "ui/TextField.h"
#include "screens/TwoFieldFormScreen.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/MapPopup.h"
#include "platform/RecordingRenderer.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "screens/GameScreen.h"
#include "support/CanvasRecording.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// The form on a recording renderer whose engine fonts are 3 logical pixels a code point.
class FormScreenTest : public test::RpgTest {
protected:
    // The font and the language come before screen(), which builds the form: its description is
    // wrapped and its hints are filled in by the time getInstance returns.
    void SetUp() override {
        test::RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        CanvasGraphics::zoom = 2;
        GameFont::font06 = std::make_shared<GameFont>(int8_t(0));
        UiText::setLanguage(1);
        Screen::softKeyBarHeight = 24;
        screen(480, 320, true);
    }
    // Releasing first is what makes getInstance build a new form for this size; otherwise it would
    // hand back the one laid out for the previous screen.
    void screen(int32_t width, int32_t height, bool touch) {
        TwoFieldFormScreen::release();
        GameCanvas::screenWidth = width;
        GameCanvas::screenHeight = height;
        GameCanvas::isTouch = touch;
        form = TwoFieldFormScreen::getInstance();
    }
    // Plays one key press without the canvas: the flag is raised and the form reads it in the same
    // call.
    void pressKey(size_t number) {
        GameCanvas::keysPressed[number] = true;
        form->updateKey();
    }
    platform::RecordingRenderer renderer;
    std::shared_ptr<TwoFieldFormScreen> form;
};

// The form stands in the map popups' framed box, filled inside its 10-pixel frame.
TEST_F(FormScreenTest, TheFormIsDrawnInTheFramedPopupBox) {
    CanvasGraphics g;
    form->paint(g);
    // The box is in logical pixels and the renderer records physical ones, hence the factor 2. The
    // frame takes 10 from each side, so 20 from each dimension: the box 80, 170, 320 x 110 has its
    // inside at 180, 360, 600 x 180.
    const platform::RectF inside{float((form->boxX + 10) * 2), float((form->boxY + 10) * 2),
                                 float((form->boxWidth - 20) * 2), float((form->boxHeight - 20) * 2)};
    EXPECT_TRUE(test::fillsRectWith(renderer, inside, 0xFFE5C7));
}

TEST_F(FormScreenTest, TheBoxGrowsWithTheDescriptionLines) {
    // The box grows upwards: a second line adds 20 to its height and takes 20 from boxY, so the
    // bottom stays at 280 (170 + 110, 150 + 130) and the fields and commands keep their y. The
    // commands keep their distance from the screen's middle: 240 - 85 = 155 and 240 + 18 = 258, or
    // 120 - 85 = 35 and 120 + 18 = 138.
    const struct {
        int32_t width;
        size_t lines;
        int32_t boxX, boxY, boxWidth, boxHeight, fieldX, fieldY, fieldWidth, backX, okX, commandY;
    } cases[] = {
        // 72 characters: 216 pixels fit the 300 of a full box in one line.
        {480, 1, 80, 170, 320, 110, 90, 205, 300, 155, 258, 285},
        // A 220 box wraps to 200: two lines.
        {240, 2, 10, 150, 220, 130, 20, 205, 200, 35, 138, 285},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        screen(c.width, 320, true);
        EXPECT_EQ(form->descriptionLines.size(), c.lines);
        EXPECT_EQ(form->boxX, c.boxX);
        EXPECT_EQ(form->boxY, c.boxY);
        EXPECT_EQ(form->boxWidth, c.boxWidth);
        EXPECT_EQ(form->boxHeight, c.boxHeight);
        EXPECT_EQ(form->firstField->x, c.fieldX);
        EXPECT_EQ(form->firstField->y, c.fieldY);
        EXPECT_EQ(form->firstField->width, c.fieldWidth);
        EXPECT_EQ(form->firstField->height, 26);
        EXPECT_EQ(form->secondField->x, c.fieldX);
        // A field is 26 high, so a step of 35 leaves 9 pixels between the two.
        EXPECT_EQ(form->secondField->y, c.fieldY + 35);
        EXPECT_EQ(form->firstField->hint, UiText::formFieldHintA);
        EXPECT_EQ(form->secondField->hint, UiText::formFieldHintB);
        // Touch: nothing focused, the commands are buttons under the box.
        EXPECT_FALSE(form->firstField->isFocused());
        EXPECT_FALSE(form->secondField->isFocused());
        EXPECT_EQ(form->leftCommand->x, c.backX);
        EXPECT_EQ(form->centreCommand->x, c.okX);
        EXPECT_EQ(form->leftCommand->y, c.commandY);
        EXPECT_EQ(form->centreCommand->y, c.commandY);
        EXPECT_EQ(form->leftCommand->actionId, TwoFieldFormScreen::BACK_ACTION);
        EXPECT_EQ(form->centreCommand->actionId, TwoFieldFormScreen::SEND_ACTION);
        // The right command is the focused field's delete command, so without a focus there is
        // none.
        EXPECT_FALSE(form->rightCommand);
    }
}

TEST_F(FormScreenTest, UpAndDownMoveTheFocusAndDownStaysOnTheSecondField) {
    screen(480, 320, false);  // keys: the first field starts focused
    ASSERT_TRUE(form->firstField->isFocused());
    EXPECT_EQ(form->rightCommand, form->firstField->deleteCommand);
    const struct {
        size_t key;
        int32_t focus;
    } steps[] = {
        {22, 1},  // down
        {22, 1},  // down on the second field keeps it
        {21, 0},  // up
        {21, 1},  // up on the first field comes round to the second
    };
    // The steps run on one form, each from the focus the last one left, so their order is part of
    // the test.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.focus);
        pressKey(s.key);
        EXPECT_EQ(form->focusIndex, s.focus);
        EXPECT_EQ(form->firstField->isFocused(), s.focus == 0);
        EXPECT_EQ(form->secondField->isFocused(), s.focus == 1);
        const TextFieldPtr& focused = s.focus == 0 ? form->firstField : form->secondField;
        EXPECT_EQ(form->rightCommand, focused->deleteCommand);
        // The form has to clear the key itself, or the next updateKey would read the same press
        // again.
        EXPECT_FALSE(GameCanvas::keysPressed[s.key]);
    }
}

TEST_F(FormScreenTest, ATapPicksTheFieldButItsFocusFlagChangesOnlyAtTheNextKey) {
    screen(480, 320, false);
    const TextField& second = *form->secondField;
    GameCanvas::pointerX = second.x + second.width;  // the right and bottom edges count
    GameCanvas::pointerY = second.y + second.height;
    GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
    // The tap moves focusIndex alone; the fields' own flags still name the first field, so the two
    // disagree until a key is handled.
    form->updateKey();
    EXPECT_EQ(form->focusIndex, 1);
    EXPECT_TRUE(form->firstField->isFocused());
    EXPECT_FALSE(form->secondField->isFocused());
    // Down suits this check because it keeps the index at 1 and still brings the flags in line
    // with it; up would move on to the first field.
    pressKey(22);
    EXPECT_TRUE(form->secondField->isFocused());
    EXPECT_FALSE(form->firstField->isFocused());
}

TEST_F(FormScreenTest, TypedKeysGoToTheFocusedFieldOnly) {
    form->keyPress('x');  // touch: nothing focused yet
    EXPECT_EQ(form->firstField->getText(), "");
    EXPECT_EQ(form->secondField->getText(), "");
    // The first key press also gives a touch form its focus: down leads to the second field, which
    // takes the 'a', and up then leads to the first, which takes the 'b'.
    pressKey(22);
    form->keyPress('a');
    pressKey(21);
    form->keyPress('b');
    EXPECT_EQ(form->firstField->getText(), "b");
    EXPECT_EQ(form->secondField->getText(), "a");
}

TEST_F(FormScreenTest, SwitchingToTheFormStartsAtTheFirstField) {
    // Moved off the first field by hand, so that the 0 below can only come from switchToMe.
    form->focusIndex = 1;
    form->switchToMe();
    EXPECT_EQ(form->focusIndex, 0);
    EXPECT_EQ(GameCanvas::currentScreen, form);
    EXPECT_EQ(TwoFieldFormScreen::getInstance(), form);  // one instance until released
}

// The world goes on behind the form: its update runs first, and it is painted first, in
// map pixels, while the form itself stays in screen pixels.
TEST_F(FormScreenTest, TheWorldUpdatesAndPaintsBehindTheForm) {
    GameFont::font07 = std::make_shared<GameFont>(int8_t(0));  // a tapped popup's font
    auto popup = std::make_shared<MapPopup>("WORLD", 150, 100);
    popup->countdown = 3;
    MapPopup::addPopup(popup);
    form->update();
    EXPECT_EQ(popup->countdown, 2);
    popup->offscreen = false;  // the own character stands elsewhere

    // Paints the form once with the camera at the given x and returns the text calls in the order
    // they were drawn. The renderer is cleared first, so calls of an earlier paint do not mix in.
    auto paintOnce = [&](int32_t cameraX) {
        GameScreen::cameraX = cameraX;
        renderer.clear();
        CanvasGraphics g;
        form->paint(g);
        std::vector<platform::RecordedCall> texts;
        for (const auto& call : renderer.calls()) {
            if (call.op == platform::RecordedCall::Op::DrawText) texts.push_back(call);
        }
        return texts;
    };
    const auto still = paintOnce(0);
    const auto moved = paintOnce(100);
    ASSERT_FALSE(still.empty());
    // Equal counts let a text be compared with the one at the same index in the other paint.
    ASSERT_EQ(still.size(), moved.size());
    EXPECT_EQ(still.front().text, "WORLD");
    // A camera 100 map pixels further right shifts the popup 200 physical pixels to the left at
    // zoom 2.
    EXPECT_FLOAT_EQ(moved.front().rect.x, still.front().rect.x - 2 * 100);
    // The form's own lines stay where they are (the HUD paints texts of its own between).
    const auto line = std::find_if(still.begin(), still.end(),
                                   [&](const auto& call) { return call.text == form->descriptionLines[0]; });
    ASSERT_NE(line, still.end());
    const size_t at = size_t(line - still.begin());
    EXPECT_EQ(moved[at].text, line->text);
    EXPECT_FLOAT_EQ(moved[at].rect.x, line->rect.x);
}

// The dialogs need the running canvas.
class FormOnCanvasTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<test::ClientHarness>();
        client->start();
        UiText::setLanguage(1);
        form = TwoFieldFormScreen::getInstance();
        form->switchToMe();
    }
    // Takes things down in the reverse order of SetUp: the form, then the client, and the base
    // fixture last.
    void TearDown() override {
        form.reset();
        client.reset();
        test::RpgTest::TearDown();
    }
    // Joins the dialog's wrapped lines with single spaces, so that the result can be compared with
    // the unwrapped text.
    std::string dialogText() const {
        std::string text;
        for (const std::string& line : GameCanvas::messageDialog->lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
    std::unique_ptr<test::ClientHarness> client;
    std::shared_ptr<TwoFieldFormScreen> form;
};

TEST_F(FormOnCanvasTest, SendingAsksForTheFirstFieldBeforeTheSecond) {
    const struct {
        const char* first;
        const char* second;
        const std::string* message;
    } cases[] = {
        {"", "", &UiText::formFirstFieldEmptyText},
        {"", "1234", &UiText::formFirstFieldEmptyText},
        {"55501", "", &UiText::formSecondFieldEmptyText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        // Closes the dialog of the case before, so that an open one below is the work of this
        // send.
        GameCanvas::currentDialog.reset();
        form->firstField->setText(c.first);
        form->secondField->setText(c.second);
        form->perform(TwoFieldFormScreen::SEND_ACTION, nullptr);
        ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
        EXPECT_EQ(dialogText(), *c.message);
        ASSERT_TRUE(GameCanvas::messageDialog->centreCommand);
        EXPECT_EQ(GameCanvas::messageDialog->centreCommand->caption, UiText::okCaption);
        // A refused send leaves the form open, with the dialog over it.
        EXPECT_EQ(TwoFieldFormScreen::current(), form);
    }
    // The dialog's OK closes it.
    GameCanvas::messageDialog->centreCommand->performAction();
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(FormOnCanvasTest, BothTextsOrBackCloseTheForm) {
    form->firstField->setText("55501");
    form->secondField->setText("1234");
    form->perform(TwoFieldFormScreen::SEND_ACTION, nullptr);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_FALSE(TwoFieldFormScreen::current());
    EXPECT_EQ(GameCanvas::currentScreen, GameScreen::getInstance());  // back in the world

    auto again = TwoFieldFormScreen::getInstance();
    // The fixture still holds the closed form, so both objects are alive and different pointers
    // really mean a new form.
    EXPECT_NE(again, form);
    EXPECT_EQ(again->firstField->getText(), "");
    // Sending has already led to the game screen; without showing the new form first, the last
    // check would hold even if Back did nothing.
    again->switchToMe();
    again->perform(TwoFieldFormScreen::BACK_ACTION, nullptr);
    EXPECT_FALSE(TwoFieldFormScreen::current());
    EXPECT_EQ(GameCanvas::currentScreen, GameScreen::getInstance());
}

TEST_F(FormOnCanvasTest, TheTouchedSendButtonFiresOnTheCanvasTick) {
    const Command& send = *form->centreCommand;
    // The harness takes physical pixels, so the logical point, 5 inside the button's corner, is
    // doubled. Both fields are empty, so the first field's message shows that the send action ran.
    client->tap(2.0f * float(send.x + 5), 2.0f * float(send.y + 5));
    client->tick();
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    EXPECT_EQ(dialogText(), UiText::formFirstFieldEmptyText);
}

}  // namespace
}  // namespace rpg

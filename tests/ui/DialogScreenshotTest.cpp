/*
 * Draws two dialogs with the whole client over a plain screen, saves each as a picture, and checks
 * one pixel of the message box and the text left in the input field.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/InputDialog.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "ui/Screen.h"
#include "support/Screenshots.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "support/UiHarnessSupport.h"
#include "text/UiText.h"

namespace rpg {
namespace {

class DialogScreenshotTest : public test::PlainScreenClientTest {
protected:
    void SetUp() override {
        test::PlainScreenClientTest::SetUp();
        showPlainScreen();
    }
};

TEST_F(DialogScreenshotTest, AMessageDialogOverAnEmptyScreen) {
    auto ok = std::make_shared<Command>(UiText::okCaption, GameCanvas::instance, 8882, nullptr);
    GameCanvas::messageDialog->setMessage(UiText::restartText, nullptr, ok, nullptr);
    GameCanvas::messageDialog->show();
    client->tick();
    shoot("dialog.png");
    const platform::PixelBuffer shot = client->screen();
    // The dialog's fill shows in the middle of its box.
    const int zoom = 2;
    // The box ends 38 pixels above the bottom of the screen, so the middle of one 80 high is 78
    // above it. Positions are doubled because the picture is at zoom 2.
    const int boxMiddleY = (GameCanvas::screenHeight - GameCanvas::messageDialog->boxHeight / 2 - 38) * zoom;
    // The pixel at 5, 5 lies outside the box and stands for the bare screen.
    EXPECT_NE(shot.at((GameCanvas::messageDialog->margin + 10) * zoom, boxMiddleY), shot.at(5, 5));
}

TEST_F(DialogScreenshotTest, AnInputDialogUnderAWaitNotice) {
    GameCanvas::inputDialog = InputDialog::create();
    auto send = std::make_shared<Command>(UiText::sendCaption, GameCanvas::instance, 8882, nullptr);
    GameCanvas::inputDialog->open(UiText::namePrompt, send, TextField::MODE_TEXT);
    // The letters go in through the canvas, which passes them to the open dialog, before the
    // notice covers it.
    for (char c : std::string("Aria")) GameCanvas::instance->keyPressed(c);
    NoticeBox::showWait();
    client->tick(3);
    shoot("input-dialog.png");
    EXPECT_EQ(GameCanvas::inputDialog->textField->getText(), "Aria");
}

}  // namespace
}  // namespace rpg

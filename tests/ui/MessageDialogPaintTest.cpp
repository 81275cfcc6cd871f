#include <gtest/gtest.h>

#include <memory>

#include "ui/MessageDialog.h"
#include "screens/LoginScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class MessageDialogPaintTest : public test::RecordingTest {};

// While a login is under way the canvas's wait overlay is all there is: the message dialog
// draws nothing, and draws again once the login is done.
TEST_F(MessageDialogPaintTest, NothingIsDrawnWhileALoginIsUnderWay) {
    auto dialog = std::make_shared<MessageDialog>();
    dialog->setMessage("Connecting", nullptr, nullptr, nullptr);
    LoginScreen::loginPending = true;
    dialog->paint(*g);
    EXPECT_TRUE(renderer.draws().empty());
    LoginScreen::loginPending = false;
    dialog->paint(*g);
    EXPECT_FALSE(renderer.draws().empty());
}

}  // namespace
}  // namespace rpg

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GfxHooks.h"
#include "gfx/ImageCache.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/TextHooks.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "ui/InputState.h"
#include "ui/Screen.h"
#include "ui/UiHooks.h"

namespace rpg {
namespace {

class EngineHooksTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
    }
    static void clearEveryHook() {
        UiHooks::resetStatics();
        GfxHooks::resetStatics();
        TextHooks::resetStatics();
    }
    platform::RecordingRenderer renderer;
};

// A reset of the statics leaves the game wired to the engine as start-up does: no hook of
// drawing, the texts or the toolkit is left empty.
TEST_F(EngineHooksTest, AfterAResetEveryHookIsInstalled) {
    resetAll();
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"requestPicture", bool(GfxHooks::requestPicture)},
        {"languageChosen", bool(TextHooks::languageChosen)},
        {"isMobile", bool(UiHooks::isMobile)},
        {"isPC", bool(UiHooks::isPC)},
        {"onMainThread", bool(UiHooks::onMainThread)},
        {"host", bool(UiHooks::host)},
        {"chatLineShown", bool(UiHooks::chatLineShown)},
        {"chatLineCommand", bool(UiHooks::chatLineCommand)},
        {"menuOpen", bool(UiHooks::menuOpen)},
        {"speechOpen", bool(UiHooks::speechOpen)},
        {"isKeysOnlyCaption", bool(UiHooks::isKeysOnlyCaption)},
        {"resetPointer", bool(UiHooks::resetPointer)},
        {"playClick", bool(UiHooks::playClick)},
        {"performUnheardAction", bool(UiHooks::performUnheardAction)},
        {"canvasListener", bool(UiHooks::canvasListener)},
        {"resetView", bool(UiHooks::resetView)},
        {"dropTypedKeys", bool(UiHooks::dropTypedKeys)},
        {"closeDialog", bool(UiHooks::closeDialog)},
        {"paintSpinner", bool(UiHooks::paintSpinner)},
        {"loginPending", bool(UiHooks::loginPending)},
        {"panelWidth", bool(UiHooks::panelWidth)},
        {"focusFrameImage", bool(UiHooks::focusFrameImage)},
        {"menuButtonImage", bool(UiHooks::menuButtonImage)},
        {"softKeyImage", bool(UiHooks::softKeyImage)},
        {"clearFieldImage", bool(UiHooks::clearFieldImage)},
        {"dialogCornerImage", bool(UiHooks::dialogCornerImage)},
    };
    for (const auto& [name, installed] : hooks) EXPECT_TRUE(installed) << name;
}

// The canvas's names and the engine's are one storage: what the game writes the toolkit reads.
TEST_F(EngineHooksTest, TheCanvasStateIsTheEnginesState) {
    GameCanvas::screenWidth = 321;
    GameCanvas::keysPressed[4] = true;
    GameCanvas::pointerReleased = true;
    EXPECT_EQ(CanvasState::screenWidth, 321);
    EXPECT_TRUE(InputState::keysPressed[4]);
    InputState::clearKeysPressed();
    EXPECT_FALSE(GameCanvas::keysPressed[4]);
    EXPECT_FALSE(GameCanvas::pointerReleased);
}

// Without the shell every hook does nothing: a command fires into nobody, soft keys are the
// desktop's, a missing picture asks no server, a language still loads its texts.
TEST_F(EngineHooksTest, WithoutTheShellTheEngineGoesOnAlone) {
    clearEveryHook();
    InputState::pointerDown = InputState::pointerReleased = true;
    Command unheard("OK", 7);
    EXPECT_NO_THROW(unheard.performAction());
    EXPECT_TRUE(InputState::pointerDown) << "nobody resets the pointer without the canvas";

    EXPECT_EQ(Screen::fireKey(), 25);
    EXPECT_EQ(Screen::upKey(), 21);

    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(ImageCache::getImage("sky", ImageCache::images));
    EXPECT_NO_THROW(UiText::setLanguage(1));
    EXPECT_EQ(UiText::language, 1);
}

// With the shell, an action nobody listens to goes to the game through its hook.
TEST_F(EngineHooksTest, AnUnheardActionGoesThroughItsHook) {
    std::vector<int32_t> seen;
    UiHooks::performUnheardAction = [&seen](int32_t id, const ObjectPtr&) { seen.push_back(id); };
    bool pointerReset = false;
    UiHooks::resetPointer = [&pointerReset] { pointerReset = true; };
    Command unheard("OK", 7);
    unheard.performAction();
    EXPECT_TRUE(pointerReset);
    EXPECT_EQ(seen, std::vector<int32_t>{7});
}

}  // namespace
}  // namespace rpg

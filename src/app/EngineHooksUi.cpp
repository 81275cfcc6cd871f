/*
 * Connects the drawing, text and toolkit hooks to the game's canvas, screens and services. Each
 * hook is a lambda without captures that looks up the game's state when it is called, not when it
 * is installed. Hooks can therefore be installed before the canvas or its images exist, and they
 * follow later changes. Installing again simply assigns the hooks anew, which the statics' reset
 * relies on.
 */
#include "app/EngineHooksUi.h"

#include <memory>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "assist/AssistController.h"
#include "core/StaticReset.h"
#include "fx/SoundManager.h"
#include "gfx/GfxHooks.h"
#include "gfx/Image.h"
#include "model/MapItem.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/ChatInputBox.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/Menu.h"
#include "screens/NpcDialog.h"
#include "screens/ScreenAssets.h"
#include "screens/StartMenuScreen.h"
#include "text/TextHooks.h"
#include "ui/Command.h"
#include "ui/UiHooks.h"

namespace rpg {

namespace {

void installGfxHooks() {
    GfxHooks::requestPicture = [](const std::string& name) { RequestService::getInstance().requestCachedImage(name); };
}

void installTextHooks() {
    // Codes 1 and 2 reload the same logo and differ only in the web link. Code 0 loads the
    // assist's resources and leaves logo and link as they were; other codes change nothing.
    TextHooks::languageChosen = [](int8_t code) {
        switch (code) {
            case 2:
                LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
                StartMenuScreen::webLink = StartMenuScreen::WEB_LINK_2;
                break;
            case 1:
                LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
                StartMenuScreen::webLink = StartMenuScreen::WEB_LINK_1;
                break;
            case 0: AssistController::loadAssistResources(); break;
            default: break;
        }
    };
}

void installToolkitHooks() {
    UiHooks::isMobile = [] { return Main::isMobile(); };
    UiHooks::isPC = [] { return Main::isPC; };
    UiHooks::onMainThread = [] { return Main::onMainThread(); };
    UiHooks::host = [] { return Main::host(); };

    UiHooks::chatLineShown = [] { return ChatInputBox::isShown(); };
    UiHooks::chatLineCommand = [](bool right) -> std::shared_ptr<Command> {
        // Reads the instance directly, so asking for a command never creates the box. The local
        // copy keeps the box alive while its command is fetched.
        const std::shared_ptr<ChatInputBox> chat = ChatInputBox::instance;
        if (!chat) return nullptr;
        return right ? chat->rightCommand() : chat->leftCommand();
    };
    // The menu is null until the canvas is initialised and again after a reset; both count as
    // closed.
    UiHooks::menuOpen = [] { return GameCanvas::menu && GameCanvas::menu->isOpen; };
    // Only openSpeech counts here; a dialogue held in openLongText alone does not.
    UiHooks::speechOpen = [] { return NpcDialog::openSpeech != nullptr; };
    UiHooks::isKeysOnlyCaption = [](const std::string& caption) { return caption == GameScreen::CENTRE_CAPTION; };

    UiHooks::resetPointer = [] { GameCanvas::resetPointer(); };
    UiHooks::playClick = [] { SoundManager::getInstance()->playClick(); };
    // The action is dropped when there is no game screen to take it.
    UiHooks::performUnheardAction = [](int32_t actionId, const ObjectPtr& param) {
        if (const std::shared_ptr<GameScreen> screen = GameScreen::getInstance()) screen->perform(actionId, param);
    };

    UiHooks::canvasListener = []() -> std::shared_ptr<ActionListener> { return GameCanvas::instance; };
    // Returns false without touching the graphics when no canvas exists, which tells the caller
    // that translation and clip are unchanged.
    UiHooks::resetView = [](CanvasGraphics& g) {
        if (!GameCanvas::getInstance()) return false;
        GameCanvas::resetView(g);
        return true;
    };
    UiHooks::dropTypedKeys = [] { GameCanvas::dropTypedKeys(); };
    UiHooks::closeDialog = [] { GameCanvas::closeDialog(); };
    UiHooks::paintSpinner = [](int32_t x, int32_t y, CanvasGraphics& g) { GameCanvas::paintSpinner(x, y, g); };
    UiHooks::loginPending = [] { return LoginScreen::loginPending; };
    // The canvas caps this width at the screen width during its initialisation, so a value read
    // earlier could differ.
    UiHooks::panelWidth = [] { return SidePanel::basePanelWidth; };

    UiHooks::focusFrameImage = [] { return MapItem::focusFrameImage; };
    UiHooks::menuButtonImage = [] { return GameScreen::imgMenuButton; };
    UiHooks::softKeyImage = [](bool pressed) { return pressed ? GameScreen::imgSoftKeyPressed : GameScreen::imgSoftKey; };
    UiHooks::clearFieldImage = [] { return GameCanvas::clearFieldImage; };
    // Slot 2 is the input frame's corner; slots 0 and 1 hold the panel frame pieces.
    UiHooks::dialogCornerImage = [] { return GameCanvas::frameImages[2]; };
}

}  // namespace

void installUiHooks() {
    installGfxHooks();
    installTextHooks();
    installToolkitHooks();
}

}  // namespace rpg

/*
 * Holds the function objects through which the toolkit reaches the game. They start empty, are
 * filled from outside, and are emptied together by resetStatics, which is handed to StaticReset.
 */
#include "ui/UiHooks.h"

#include "core/StaticReset.h"

namespace rpg {

// Invoking an empty std::function directly throws std::bad_function_call, so a call needs a
// fallback for the unset case.
std::function<bool()> UiHooks::isMobile;
std::function<bool()> UiHooks::isPC;
std::function<bool()> UiHooks::onMainThread;
std::function<platform::Host*()> UiHooks::host;
std::function<bool()> UiHooks::chatLineShown;
std::function<std::shared_ptr<Command>(bool)> UiHooks::chatLineCommand;
std::function<bool()> UiHooks::menuOpen;
std::function<bool()> UiHooks::speechOpen;
std::function<bool(const std::string&)> UiHooks::isKeysOnlyCaption;
std::function<void()> UiHooks::resetPointer;
std::function<void()> UiHooks::playClick;
std::function<void(int32_t, const ObjectPtr&)> UiHooks::performUnheardAction;
std::function<std::shared_ptr<ActionListener>()> UiHooks::canvasListener;
std::function<bool(CanvasGraphics&)> UiHooks::resetView;
std::function<void()> UiHooks::dropTypedKeys;
std::function<void()> UiHooks::closeDialog;
std::function<void(int32_t, int32_t, CanvasGraphics&)> UiHooks::paintSpinner;
std::function<bool()> UiHooks::loginPending;
std::function<int32_t()> UiHooks::panelWidth;
std::function<ImagePtr()> UiHooks::focusFrameImage;
std::function<ImagePtr()> UiHooks::menuButtonImage;
std::function<ImagePtr(bool)> UiHooks::softKeyImage;
std::function<ImagePtr()> UiHooks::clearFieldImage;
std::function<ImagePtr()> UiHooks::dialogCornerImage;

namespace {
// Stands below the hooks because statics of one file are constructed in order, so they exist
// before the reset is registered.
StaticReset uiHooksReset(StartupRank::Graphics, &UiHooks::resetStatics);
}  // namespace

// Emptying a hook also destroys its callable and whatever that captured. A hook added to the class
// needs a line here too, or its old callable survives the reset.
void UiHooks::resetStatics() {
    isMobile = isPC = onMainThread = nullptr;
    host = nullptr;
    chatLineShown = menuOpen = speechOpen = loginPending = nullptr;
    chatLineCommand = nullptr;
    isKeysOnlyCaption = nullptr;
    resetPointer = playClick = dropTypedKeys = closeDialog = nullptr;
    performUnheardAction = nullptr;
    canvasListener = nullptr;
    resetView = nullptr;
    paintSpinner = nullptr;
    panelWidth = nullptr;
    focusFrameImage = menuButtonImage = clearFieldImage = dialogCornerImage = nullptr;
    softKeyImage = nullptr;
}

}  // namespace rpg

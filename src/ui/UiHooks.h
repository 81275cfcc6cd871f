#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Object.h"
#include "gfx/Fwd.h"
#include "ui/Fwd.h"

namespace rpg {
namespace platform {
class Host;
}

// What the toolkit asks of the game at run time, one hook per need; the shell installs
// them all at start-up. Call them through callHook (core/Hook.h): unset, each does nothing
// and answers as a client without a game would (a desktop, no chat line, no menu open).
class UiHooks {
public:
    // The device: a phone or tablet, the desktop build, the host and its main thread.
    static std::function<bool()> isMobile;
    static std::function<bool()> isPC;
    static std::function<bool()> onMainThread;
    static std::function<platform::Host*()> host;

    // The chat line: whether it is open, and its soft-key command of either side.
    static std::function<bool()> chatLineShown;
    static std::function<std::shared_ptr<Command>(bool right)> chatLineCommand;
    // Whether the bottom command menu is open.
    static std::function<bool()> menuOpen;
    // Whether a paged NPC speech is open (its button answers to the centre area).
    static std::function<bool()> speechOpen;
    // Whether a caption only carries a button's key handling and is never drawn.
    static std::function<bool(const std::string& caption)> isKeysOnlyCaption;

    // Commands: what every fired command does first, its click, and where an action with no
    // listener goes.
    static std::function<void()> resetPointer;
    static std::function<void()> playClick;
    static std::function<void(int32_t actionId, const ObjectPtr& param)> performUnheardAction;

    // The canvas: the listener of its own dialogs' commands, putting the drawing context back
    // to the whole screen (false when there is no canvas yet), dropping typed keys, closing
    // the dialog on show and its busy spinner.
    static std::function<std::shared_ptr<ActionListener>()> canvasListener;
    static std::function<bool(CanvasGraphics& g)> resetView;
    static std::function<void()> dropTypedKeys;
    static std::function<void()> closeDialog;
    static std::function<void(int32_t x, int32_t y, CanvasGraphics& g)> paintSpinner;
    // Whether a login is under way (a message then waits to close).
    static std::function<bool()> loginPending;
    // The width of a side panel, which wrapped entries fill.
    static std::function<int32_t()> panelWidth;

    // The game's art the toolkit draws: the focus frame of icons, the menu button, a soft
    // key in either state, the clear button of text fields and the dialog frame's corner.
    static std::function<ImagePtr()> focusFrameImage;
    static std::function<ImagePtr()> menuButtonImage;
    static std::function<ImagePtr(bool pressed)> softKeyImage;
    static std::function<ImagePtr()> clearFieldImage;
    static std::function<ImagePtr()> dialogCornerImage;

    static void resetStatics();
};

}  // namespace rpg

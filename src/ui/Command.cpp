/*
 * Turns key presses and taps into actions and draws the buttons that offer them. The hit tests
 * compare the pointer in InputState with the button's rectangle, set isFocused while it is pressed
 * and report a finished tap; firing is left to the caller, who runs performAction. paint then
 * reads isFocused, so the latest hit test decides which look is drawn. Text buttons are built from
 * the shared slice images that loadImages fills and resetStatics drops.
 */
#include "ui/Command.h"

#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "text/UiText.h"
#include "core/Hook.h"
#include "ui/InputState.h"
#include "ui/UiAssets.h"
#include "ui/UiHooks.h"

namespace rpg {

ImagePtr Command::leftImage, Command::middleImage, Command::rightImage;
ImagePtr Command::leftFocusImage, Command::middleFocusImage, Command::rightFocusImage;

namespace {
StaticReset commandReset(StartupRank::Application, &Command::resetStatics);
}

void Command::resetStatics() {
    leftImage.reset();
    middleImage.reset();
    rightImage.reset();
    leftFocusImage.reset();
    middleFocusImage.reset();
    rightFocusImage.reset();
}

void Command::loadImages() {
    leftImage = Image::loadImage(UiAssets::BUTTON_LEFT);
    middleImage = Image::loadImage(UiAssets::BUTTON_MIDDLE);
    rightImage = Image::loadImage(UiAssets::BUTTON_RIGHT);
    leftFocusImage = Image::loadImage(UiAssets::BUTTON_FOCUS_LEFT);
    middleFocusImage = Image::loadImage(UiAssets::BUTTON_FOCUS_MIDDLE);
    rightFocusImage = Image::loadImage(UiAssets::BUTTON_FOCUS_RIGHT);
}

// The size is copied from Screen when the command is built, so a later change of the soft-key size
// does not reach existing commands.
Command::Command() : width(Screen::softKeyWidth), height(Screen::softKeyHeight) {}

Command::Command(std::string caption_, const ActionListenerPtr& listener_, int32_t actionId_, ObjectPtr param_)
    : caption(std::move(caption_)),
      listener(listener_),
      actionId(actionId_),
      width(Screen::softKeyWidth),
      height(Screen::softKeyHeight),
      param(std::move(param_)) {}

Command::Command(std::string caption_, const ActionListenerPtr& listener_, int32_t actionId_, ObjectPtr param_,
                 int32_t x_, int32_t y_)
    : Command(std::move(caption_), listener_, actionId_, std::move(param_)) {
    x = x_;
    y = y_;
}

// With no listener given, performAction hands the action to the performUnheardAction hook.
Command::Command(std::string caption_, int32_t actionId_, ObjectPtr param_)
    : Command(std::move(caption_), nullptr, actionId_, std::move(param_)) {}

Command::Command(std::string caption_, int32_t actionId_, int32_t x_, int32_t y_)
    : Command(std::move(caption_), nullptr, actionId_, nullptr, x_, y_) {}

Command::Command(std::string caption_, int32_t actionId_) : Command(std::move(caption_), nullptr, actionId_, nullptr) {}

// The pointer is reset first, before the action can bring up other content.
void Command::performAction() {
    callHook(UiHooks::resetPointer);
    // The click needs something to show for it: an icon, or a caption that is neither empty nor
    // immediateCaption.
    if (playsSound && (image || (!caption.empty() && caption != UiText::immediateCaption))) {
        callHook(UiHooks::playClick);
    }
    // An id of zero or below marks a command that does nothing; its click may still have sounded.
    if (actionId <= 0) return;
    // Copies: the action may drop the owner that keeps this command.
    const int32_t id = actionId;
    const ObjectPtr heldParam = param;
    // The lock keeps the listener alive during the call. A listener that has already been
    // destroyed counts as none, so its action goes to the hook below.
    if (auto target = listener.lock()) {
        target->perform(id, heldParam);
        return;
    }
    // Without a listener the game screen's action handler gets the action.
    callHook(UiHooks::performUnheardAction, id, heldParam);
}

void Command::performText(const std::string& text) {
    if (textCallback) textCallback(text);
}

void Command::setType() {
    type = 1;
    width = WIDE_WIDTH;
    halfWidth = WIDE_WIDTH / 2;
}

// Type 1 is what makes paint use width and halfWidth; otherwise it uses the fixed 76 and 38.
// halfWidth is stored here, so setting width directly would leave the caption off centre.
void Command::setWidth(int32_t w) {
    type = 1;
    width = w;
    halfWidth = w / 2;
}

// Focus is cleared on every test and set again only while the pointer is down inside, so sliding
// off the button removes it. True needs both pointerReleased and pointerUp; fireOnKey in the
// dialogs clears both to use up a tap.
bool Command::hitRect(int32_t left, int32_t top) {
    isFocused = false;
    if (!InputState::isPointerIn(left, top, width, height)) return false;
    if (InputState::pointerDown) isFocused = true;
    return InputState::pointerReleased && InputState::pointerUp;
}

bool Command::hitTest() { return hitRect(x, y); }

// Tests a button drawn in scrolled content: with x 50 and dx 20 the rectangle starts at 30.
bool Command::hitTestOffset(int32_t dx, int32_t dy) {
    Log::info("command width " + std::to_string(width));
    return hitRect(x - dx, y - dy);
}

void Command::paint(CanvasGraphics& g) {
    GameFontPtr font = isFocused ? GameFont::font07 : GameFont::font06;
    if (!image) {
        if (!caption.empty()) {
            const int32_t w = type == 1 ? width : NORMAL_PAINT_WIDTH;
            if (isFocused) {
                paintSlices(leftFocusImage, middleFocusImage, rightFocusImage, x, y, w, g);
            } else {
                paintSlices(leftImage, middleImage, rightImage, x, y, w, g);
            }
        }
        // 38 is half of NORMAL_PAINT_WIDTH.
        const int32_t centre = type == 1 ? x + halfWidth : x + 38;
        // An engine font's line is centred on the 24-pixel slices; the bitmap fonts' own
        // place is 7 below the top.
        const int32_t top = CanvasGraphics::zoom > 1 && font ? y + (SLICE_HEIGHT - font->getHeight()) / 2 : y + 7;
        if (font) font->drawString(g, caption, centre, top, GameFont::ALIGN_CENTER);
        return;
    }
    const int32_t top = y + CanvasGraphics::keyboardOffsetY;
    g.drawImageTopLeft(image, x, top);
    // The focus mark is chosen in order: the command's own focusImage, then a frame centred 8
    // pixels in for itemFrame, then the frame at the corner, 10 further left for the menu button.
    if (isFocused) {
        if (focusImage) {
            g.drawImageTopLeft(focusImage, x, top);
        } else if (itemFrame) {
            g.drawImage(callHook(UiHooks::focusFrameImage, ImagePtr()), x + 8, top + 8, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        } else {
            const bool menuButton = image == callHook(UiHooks::menuButtonImage, ImagePtr());
            g.drawImageTopLeft(callHook(UiHooks::focusFrameImage, ImagePtr()), menuButton ? x - 10 : x, top);
        }
    }
    // The game screen's menu button carries its caption for the key handling only.
    if (font && !callHook(UiHooks::isKeysOnlyCaption, false, caption)) {
        font->drawString(g, caption, x + image->getWidth() / 2, y + image->getHeight() / 2 - 5, GameFont::ALIGN_CENTER);
    }
}

void Command::paintSlices(const ImagePtr& left, const ImagePtr& middle, const ImagePtr& right, int32_t x, int32_t y,
                          int32_t w, CanvasGraphics& g) {
    // Whole middle slices stop short of the right cap. At width 76 they start at 10, 20, 30, 40
    // and 50 and so cover 10 to 60.
    for (int32_t off = SLICE_WIDTH; off <= w - 2 * SLICE_WIDTH; off += SLICE_WIDTH) {
        g.drawImageTopLeft(middle, x + off, y);
    }
    // The leftover strip fills the gap before the right cap: 76 leaves 6, drawn from 60 to 66, and
    // the cap follows at 66. A width of 160 leaves no gap.
    const int32_t rest = w % SLICE_WIDTH;
    if (rest != 0) {
        g.drawRegion(middle, 0, 0, rest, SLICE_HEIGHT, CanvasGraphics::TRANS_NONE, x + w - rest - SLICE_WIDTH, y,
                     CanvasGraphics::TOP | CanvasGraphics::LEFT);
    }
    g.drawImageTopLeft(left, x, y);
    g.drawImageTopLeft(right, x + w - SLICE_WIDTH, y);
}

}  // namespace rpg

// The game screen's exit buttons, its two small assist buttons and the special-item button.
#include <array>
#include <string>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/EdgeWaypointMover.h"
#include "assist/ItemAutomationTexts.h"
#include "data/TileMap.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"

namespace rpg {

using T = ItemAutomationTexts;

namespace {

// The rectangle serves both as the drawing place and as the touch area, with x and y at its top
// left corner. The id is what goes into GameScreen::pressedButton and what act() switches on.
struct Button {
    int32_t id, x, y, w, h;
};

// In unzoomed screen units; only rescaled() multiplies it by the zoom.
constexpr int32_t S = EdgeWaypointMover::BUTTON_SIZE;

// The two small buttons stand by the chat button of the touch layouts. The desktop layout has
// no chat button (its place is never laid out, so it reads 0, 0, off the screen's corner):
// there they keep the place the chat button has on phones, above the potion button.
int32_t anchorX() { return GameScreen::mobileFlag == 1 ? GameScreen::chatButtonX : GameCanvas::screenWidth - 45; }
// On a desktop screen 320 x 240 the anchor is (275, 105), which puts the zone button at (260, 115)
// and the menu button at (240, 115).
int32_t anchorY() { return GameScreen::mobileFlag == 1 ? GameScreen::chatButtonY : GameCanvas::screenHeight - 135; }

// Without a game screen the answer is -1, which is no button's id, so every button is drawn
// unpressed.
int32_t pressedId() { return GameScreen::instance ? GameScreen::instance->pressedButton : -1; }

const ImagePtr& roundImage(bool pressed) {
    return pressed ? GameScreen::imgWorldButtonPressed : GameScreen::imgWorldButton;
}

// A missing image counts as zero wide and zero high, so callers can do their arithmetic without a
// check of their own.
int32_t widthOf(const ImagePtr& image) { return image ? image->getWidth() : 0; }
int32_t heightOf(const ImagePtr& image) { return image ? image->getHeight() : 0; }

// The buttons in the order a touch is offered to them.
std::array<Button, 6> buttons() {
    const int32_t h = GameCanvas::screenHeight;
    const int32_t w = GameCanvas::screenWidth;
    // The touch area is measured on the unpressed image, whatever is drawn at the moment, so it
    // doesn't change under the finger.
    const ImagePtr& round = roundImage(false);
    // The special button must stay last: paintEdgeButtons() draws it by itself and takes the first
    // five entries for the small square ones.
    return {{{EdgeWaypointMover::LEFT_BUTTON, 10, h - 100, S, S},
             {EdgeWaypointMover::MIDDLE_BUTTON, 40, h - 100, S, S},
             {EdgeWaypointMover::RIGHT_BUTTON, 70, h - 100, S, S},
             {EdgeWaypointMover::ZONE_BUTTON, anchorX() - 15, anchorY() + 10, S, S},
             {EdgeWaypointMover::MENU_BUTTON, anchorX() - 35, anchorY() + 10, S, S},
             {EdgeWaypointMover::SPECIAL_BUTTON, w - 120, h - 75, widthOf(round), heightOf(round)}}};
}

// The default case is the special button, the one id of buttons() without a case. A new button
// needs its own case here, or a touch on it would use a bag item.
void act(int32_t id) {
    switch (id) {
        case EdgeWaypointMover::LEFT_BUTTON: EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::LEFT_EXIT); break;
        case EdgeWaypointMover::MIDDLE_BUTTON:
            EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::MIDDLE_EXIT);
            break;
        case EdgeWaypointMover::RIGHT_BUTTON: EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::RIGHT_EXIT); break;
        case EdgeWaypointMover::ZONE_BUTTON: RequestService::getInstance().requestZoneList(); break;
        case EdgeWaypointMover::MENU_BUTTON: AssistController::showAssistMenu(); break;
        default: EdgeWaypointMover::useSpecialItem(); break;
    }
}

// One packaged texture, rescaled to 16 x zoom pixels through PNG; null when it is missing.
ImagePtr rescaled(const char* texture) {
    try {
        const ImagePtr source = Image::createImage(Image::stripExtension(Main::res + texture));
        platform::Renderer* renderer = CanvasGraphics::renderer();
        if (!source || !renderer) return nullptr;
        // At zoom 2 the side is 32 pixels, so the picture fills the 16 units of the button.
        const int32_t side = S * CanvasGraphics::zoom;
        // The pixels are read back from the loaded texture, scaled without smoothing and encoded
        // again, because the new image is created from encoded bytes.
        const std::vector<uint8_t> png =
            platform::encodePng(platform::scaleNearest(renderer->readPixels(source->texture()), side, side));
        return Image::createImage(ByteArray(png.begin(), png.end()));
    } catch (const ImageLoadError& error) {
        // A failed load is logged and ends as a null image, which the painting skips; the button
        // still takes touches.
        Log::error(std::string("edge button image: ") + error.what());
        return nullptr;
    }
}
}  // namespace

void EdgeWaypointMover::loadEdgeButtonImages() {
    AssistFeatures::edgeButtonImage = rescaled(T::EDGE_BUTTON_TEXTURE);
    AssistFeatures::edgeButtonPressedImage = rescaled(T::EDGE_BUTTON_PRESSED_TEXTURE);
}

bool EdgeWaypointMover::edgeButtonsShown() {
    if (!AssistFeatures::showEdgeButtons) return false;
    const std::string& name = TileMap::mapName;
    // Names are compared whole, while the three maps below are told by id; either test hides the
    // buttons.
    if (name == T::EXCLUDED_MAP_1 || name == T::EXCLUDED_MAP_2 || name == T::EXCLUDED_MAP_3) return false;
    const int32_t map = TileMap::mapId;
    if (map == 45 || map == 46 || map == 47) return false;
    // The task record is tested first: without one the level isn't looked at. A level of 2 is the
    // first that shows the buttons.
    const CharacterPtr me = Character::myCharacter();
    return me->taskRecord && me->taskProgressLevel > 1;
}

void EdgeWaypointMover::paintEdgeButtons(CanvasGraphics& g) {
    if (!edgeButtonsShown()) return;
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    const int32_t topLeft = CanvasGraphics::LEFT | CanvasGraphics::TOP;
    const int32_t pressed = pressedId();
    const ImagePtr& round = roundImage(pressed == SPECIAL_BUTTON);
    if (round) g.drawImage(round, w - 120, h - 75, topLeft);
    // The icon is centred on the round image: with an image 30 wide its centre is at w - 105, 15
    // right of the button's left edge.
    SmallImageStore::drawSmallImage(g, SPECIAL_BUTTON_ICON, w + widthOf(round) / 2 - 120, h + heightOf(round) / 2 - 75, 0,
                                    CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    const std::array<Button, 6> all = buttons();
    // Just the five square buttons; the sixth is already drawn above with its own image.
    for (size_t i = 0; i < 5; ++i) {
        const ImagePtr& image =
            pressed == all[i].id ? AssistFeatures::edgeButtonPressedImage : AssistFeatures::edgeButtonImage;
        if (image) g.drawImage(image, all[i].x, all[i].y, topLeft);
    }
    // The labels come after the images so that they lie on top. Without a font the buttons stay,
    // unlabelled.
    const GameFontPtr font = AssistController::statusFont();
    if (!font) return;
    // The offsets repeat the places in buttons(): 17 is the left button's x of 10 plus 7. Moving a
    // button there means moving its label here.
    font->drawString(g, T::EXIT_LEFT_LABEL, 17, h - 99, 0);
    font->drawString(g, T::EXIT_MIDDLE_LABEL, 47, h - 99, 0);
    font->drawString(g, T::EXIT_RIGHT_LABEL, 77, h - 99, 0);
    font->drawString(g, T::MENU_LABEL, anchorX() - 28, anchorY() + 12, 0);
    font->drawString(g, T::ZONE_LABEL, anchorX() - 9, anchorY() + 12, 0);
}

void EdgeWaypointMover::updateEdgeButtons() {
    if (!edgeButtonsShown()) return;
    // The first button under the pointer takes the touch and ends the search, so at most one acts
    // in a call.
    for (const Button& b : buttons()) {
        if (!GameCanvas::isPointerIn(b.x, b.y, b.w, b.h)) continue;
        // Set while the pointer is merely over the button, before any release, so that the pressed
        // image shows during the touch.
        if (GameScreen::instance) GameScreen::instance->pressedButton = b.id;
        // The touch is the button's, not the world's.
        GameCanvas::pointerUsed = false;
        GameScreen::dragActive = false;
        // The action waits for the release. Clearing the flags afterwards keeps the same release
        // from starting it again on the next update.
        if (GameCanvas::pointerUp && GameCanvas::pointerReleased) {
            act(b.id);
            GameCanvas::pointerUsed = false;
            GameCanvas::pointerUp = false;
            GameCanvas::pointerReleased = false;
        }
        return;
    }
}

}  // namespace rpg

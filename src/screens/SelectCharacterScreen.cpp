/*
 * Lets the player pick one of the account's characters and asks the server to play it. setupSlots
 * fixes the rows and makes the two commands, which are null until then, so taps, keys and painting
 * skip them. update turns touches and keys into a change of selectedSlot or into a command, and
 * both commands end in perform, which sends the chosen id or goes back to the start menu. The rows
 * (slotX, slotY) and the received list (slots) are separate and may differ in length, so painting
 * and perform check against the list.
 */
#include "screens/SelectCharacterScreen.h"

#include <algorithm>
#include <exception>

#include "ui/KeyCodeMap.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "store/SystemUtil.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/DataPacks.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/CharacterStateTable.h"
#include "screens/GameScreen.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

std::vector<CharacterSlotPtr> SelectCharacterScreen::slots;
std::shared_ptr<SelectCharacterScreen> SelectCharacterScreen::instance;

namespace {
StaticReset selectCharacterReset(StartupRank::Screens, &SelectCharacterScreen::resetStatics);

constexpr int32_t SLOT_WIDTH = 300;
constexpr int32_t SLOT_HEIGHT = 60;
constexpr int32_t WHITE = 0xFFFFFF;

// The place's dx and dy come from the animation frame, the image's from the part itself. The
// place's dy counts upwards and is subtracted, while the image's dy counts downwards: with y 100,
// image dy -5 and place dy 20 the picture's top is at 75.
void paintFigurePart(CanvasGraphics& g, int32_t partId, const CharacterStateTable::PartPlace& place, int32_t x,
                     int32_t y) {
    const BodyPart& part = deref(at(GameScreen::bodyParts, partId));
    const BodyPartImage& image = deref(at(part.images, place.image));
    SmallImageStore::drawSmallImage(g, image.smallImageId, x + place.dx + image.dx, y + image.dy - place.dy,
                                    CanvasGraphics::TRANS_NONE, CanvasGraphics::TOP | CanvasGraphics::LEFT);
}
}  // namespace

void SelectCharacterScreen::resetStatics() {
    slots.clear();
    instance.reset();
}

SelectCharacterScreen::SelectCharacterScreen() {
    // Centred on the screen: 480 x 320 gives {90, 60, 300, 200}. The instance is kept, so these
    // numbers stay until resetStatics drops it.
    panel = {GameCanvas::screenWidth / 2 - 150, GameCanvas::screenHeight / 2 - 100, 300, 200};
}

std::shared_ptr<SelectCharacterScreen> SelectCharacterScreen::getInstance() {
    if (!instance) instance = std::make_shared<SelectCharacterScreen>();
    return instance;
}

void SelectCharacterScreen::switchToMe() {
    StartMenuScreen::switchPending = false;
    GameCanvas::hideWaitScreen();
    LoginScreen::loginPending = false;
    // The body parts, and the small images they are cut from, before the figures are drawn.
    DataPacks::reloadBodyParts();
    // Comes last, once the pending flags and the wait screen are cleared and the body parts
    // reloaded, so the screen does not appear in a half-prepared state.
    Screen::switchToMe();
}

void SelectCharacterScreen::setupSlots(int32_t count) {
    // A negative count becomes 0 here; converted straight to size_t it would ask for a huge array.
    const size_t n = count > 0 ? size_t(count) : 0;
    slotX.assign(n, 0);
    slotY.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        slotX[i] = panel[0] + 20;
        // With the panel's top at 60 the rows lie at 110 and 180. Each box is painted from 35
        // above its row and is 60 high, so 10 pixels stay free between two boxes.
        slotY[i] = panel[1] + 50 + SLOT_STEP * int32_t(i);
    }
    const int32_t commandY = panel[1] + panel[3] - 30;
    // shared_from_this needs a shared_ptr that already owns the screen, which is why the commands
    // are made here and not in the constructor.
    auto self = std::dynamic_pointer_cast<ActionListener>(shared_from_this());
    selectCommand = std::make_shared<Command>(SELECT_CAPTION, self, ACTION_SELECT, nullptr, panel[0] + panel[2] - 160,
                                              commandY);
    backCommand =
        std::make_shared<Command>(BACK_CAPTION, self, ACTION_BACK, nullptr, panel[0] + panel[2] - 80, commandY);
}

void SelectCharacterScreen::update() {
    // Ticks 0 to 2 of every ten show frame 0, ticks 3 to 9 frame 1.
    animationFrame = GameCanvas::tickCount % 10 > 2 ? 1 : 0;
    for (const auto& command : {backCommand, selectCommand})
        if (command && isCommandTapped(command)) command->performAction();
    updateKeys();
    if (!GameCanvas::pointerDown) return;
    for (size_t i = 0; i < slotX.size(); ++i) {
        // Edges inclusive: one more pixel than the rectangle's size on each axis.
        if (GameCanvas::isPointerIn(slotX[i] - 35, slotY[i] - 35, SLOT_WIDTH + 1, SLOT_HEIGHT + 1)) {
            selectedSlot = int32_t(i);
            return;
        }
    }
}

// The keys do what the buttons do: the arrows move between the slots, Return and the left
// soft key select, the right soft key (or Escape) goes back.
void SelectCharacterScreen::updateKeys() {
    auto& pressed = GameCanvas::keysPressed;
    const int32_t count = int32_t(slotX.size());
    const int32_t step = pressed[size_t(upKey())] ? -1 : pressed[size_t(downKey())] ? 1 : 0;
    // The clamp first brings an index left from a longer list into range; adding count then makes
    // the step wrap: with 3 slots, up from slot 0 gives (0 - 1 + 3) % 3 = 2.
    if (step != 0 && count > 0) selectedSlot = (std::clamp(selectedSlot, 0, count - 1) + step + count) % count;
    const bool select = pressed[size_t(fireKey())] || pressed[LEFT_SOFT_KEY];
    const bool back = pressed[RIGHT_SOFT_KEY] || pressed[DesktopKeys::ESCAPE_KEY];
    // All six keys are consumed after they were read and before a command runs, so one press
    // cannot act again in a later update or on the screen the command opens.
    for (size_t key : {size_t(upKey()), size_t(downKey()), size_t(fireKey()), size_t(LEFT_SOFT_KEY), size_t(RIGHT_SOFT_KEY),
                       size_t(DesktopKeys::ESCAPE_KEY)})
        pressed[key] = false;
    if (back && backCommand) {
        // The local copy keeps the command alive while its action runs, even if the action
        // replaces the member.
        std::shared_ptr<Command> command = backCommand;
        command->performAction();
    } else if (select && selectCommand) {
        std::shared_ptr<Command> command = selectCommand;
        command->performAction();
    }
}

void SelectCharacterScreen::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == ACTION_SELECT) {
        // A row can be selected for which no entry arrived; nothing is sent then and no wait
        // screen appears.
        if (selectedSlot < 0 || selectedSlot >= int32_t(slots.size()) || !slots[size_t(selectedSlot)]) return;
        GameCanvas::showWaitScreen();
        RequestService::getInstance().selectCharacter(slots[size_t(selectedSlot)]->id);
    } else if (actionId == ACTION_BACK) {
        if (auto canvas = GameCanvas::getInstance()) canvas->resetToScreen(StartMenuScreen::canvasStartMenu());
    }
}

void SelectCharacterScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    // An exception while drawing costs only the rest of this block for one frame; it is logged,
    // and the base screen is still painted.
    try {
        MapPopup::paintBox(g, panel[0] - 10, panel[1], 320, 200, 0, true);
        if (selectCommand) selectCommand->paint(g);
        if (backCommand) backCommand->paint(g);
        paintSlots(g);
    } catch (const std::exception& failure) {
        Log::info(std::string("character list paint: ") + failure.what());
    }
    Screen::paint(g);
}

void SelectCharacterScreen::paintSlots(CanvasGraphics& g) {
    const CharacterStateTable::Frame& frame = CharacterStateTable::frame(animationFrame);
    for (size_t i = 0; i < slotX.size() && i < slots.size(); ++i) {
        const CharacterSlot& slot = deref(slots[i]);
        const int32_t x = slotX[i];
        const int32_t y = slotY[i];
        MapPopup::paintBox(g, x - 20, y - 35, SLOT_WIDTH, SLOT_HEIGHT, WHITE, false);
        // The order sets what covers what: the body is drawn last, over the head and the legs.
        paintFigurePart(g, slot.headPart, frame.head, x, y);
        paintFigurePart(g, slot.legPart, frame.legs, x, y);
        paintFigurePart(g, slot.bodyPart, frame.body, x, y);
        const GameFontPtr font = int32_t(i) == selectedSlot ? GameFont::font01 : GameFont::font06;
        if (!font) continue;
        // The box ends at x + 280, so right-aligned text at x + 275 keeps 5 pixels from its edge.
        font->drawString(g, slot.name, x + 275, y - 35, GameFont::ALIGN_RIGHT);
        font->drawString(g, UiText::characterValueLabel + VALUE_SEPARATOR + SystemUtil::formatShortNumber(slot.value),
                         x + 275, y - 35 + font->getHeight(), GameFont::ALIGN_RIGHT);
    }
}

}  // namespace rpg

#include "screens/CreateCharacterScreen.h"

#include <exception>

#include "app/Command.h"
#include "app/CreateCharacterTables.h"
#include "app/Fault.h"
#include "app/FormatUtil.h"
#include "app/GameCanvas.h"
#include "app/StaticReset.h"
#include "app/TextField.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/MapBackground.h"
#include "gfx/MapPopup.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/CharacterStateTable.h"
#include "screens/GameScreen.h"
#include "net/GameSession.h"
#include "net/Log.h"
#include "net/RequestService.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<CreateCharacterScreen> CreateCharacterScreen::instance;
bool CreateCharacterScreen::justCreated = false;
std::shared_ptr<TextField> CreateCharacterScreen::nameField;
int32_t CreateCharacterScreen::classIndex = 1;
int32_t CreateCharacterScreen::lookIndex = 0;
int32_t CreateCharacterScreen::focusRow = 0;

namespace {
StaticReset createCharacterReset(StartupRank::Screens, &CreateCharacterScreen::resetStatics);

constexpr int32_t NAME_FIELD_WIDTH = 160;
constexpr int32_t ROW_STEP = 78;
constexpr int32_t BUTTON_WIDTH = 70;
constexpr int32_t BUTTON_HEIGHT = 24;

int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

void showOk(const std::string& text) {
    if (auto canvas = GameCanvas::getInstance()) canvas->showOkDialog(text);
}

void backToStartMenu() {
    if (auto session = GameSession::getInstance()) session->close();
    GameCanvas::closeDialog();
    StartMenuScreen::canvasStartMenu()->switchToMe();
}
}  // namespace

void CreateCharacterScreen::resetStatics() {
    instance.reset();
    justCreated = false;
    nameField.reset();
    classIndex = 1;
    lookIndex = 0;
    focusRow = 0;
}

CreateCharacterScreen::CreateCharacterScreen() {
    // TODO(login-select): the packaged preview maps and their decoration objects.
    nameField = TextField::create();
    nameField->width = W() < 200 ? 60 : NAME_FIELD_WIDTH;
    nameField->height = (GameFont::font06 ? GameFont::font06->getHeight() : 12) + 10;
    nameField->x = W() / 2 - nameField->width / 2;
    nameField->y = 35;
    nameField->hint = UiText::namePrompt;
    classIndex = 1;
    lookIndex = 0;
}

std::shared_ptr<CreateCharacterScreen> CreateCharacterScreen::getInstance() {
    if (!instance) {
        instance = std::make_shared<CreateCharacterScreen>();
        instance->makeCommands();
    }
    return instance;
}

void CreateCharacterScreen::makeCommands() {
    auto self = std::dynamic_pointer_cast<ActionListener>(shared_from_this());
    centreCommand = std::make_shared<Command>(UiText::createCaption, self, ACTION_CREATE, nullptr);
    leftCommand = std::make_shared<Command>(UiText::leaveCreationCaption, self, ACTION_BACK, nullptr);
}

int32_t CreateCharacterScreen::chosenHead() {
    return at(at(CreateCharacterTables::headLooks, classIndex), lookIndex);
}

void CreateCharacterScreen::switchToMe() {
    LoginScreen::loginPending = false;
    GameCanvas::closeDialog();
    Screen::switchToMe();
    classIndex = FormatUtil::randomInt(3);
    lookIndex = FormatUtil::randomInt(3);
    // TODO(login-select): show the chosen class's preview map.
    // TODO(world-core): clear the canvas's wait flag (showWaiting).
    if (nameField) nameField->setFocus(true);
}

void CreateCharacterScreen::update() {
    animationCounter = animationCounter >= 30 ? 0 : animationCounter + 1;
    animationFrame = animationCounter % 15 > 4 ? 1 : 0;
    if (nameField) {
        nameField->update();
        if (focusRow != 0) nameField->setFocusQuiet(false);
    }
}

void CreateCharacterScreen::keyPress(int32_t code) {
    if (nameField) nameField->keyPress(code);
}

void CreateCharacterScreen::perform(int32_t actionId, const ObjectPtr&) {
    switch (actionId) {
        case ACTION_CREATE: {
            const std::string name = nameField ? nameField->getText() : std::string();
            const int32_t length = nameField ? nameField->length() : 0;
            if (length == 0) return showOk(UiText::nameRequiredText);
            if (length < MIN_NAME_LENGTH) return showOk(UiText::nameTooShortText);
            if (length > MAX_NAME_LENGTH) return showOk(UiText::nameTooLongText);
            // TODO(world-core): the standard wait notice.
            RequestService::getInstance().createCharacter(name, classIndex, chosenHead());
            return;
        }
        case ACTION_BACK:
            // TODO(dispatch-login): the guest's logout warning dialog (10019 / 10020).
            backToStartMenu();
            return;
        case ACTION_GUEST_YES:
            backToStartMenu();
            return;
        case ACTION_GUEST_NO:
            GameCanvas::closeDialog();
            return;
        default:
            return;
    }
}

void CreateCharacterScreen::paintFigure(CanvasGraphics& g, int32_t x, int32_t y, int32_t frameIndex) {
    const CharacterStateTable::Frame& frame = CharacterStateTable::frame(frameIndex);
    const auto part = [&](int32_t partId, const CharacterStateTable::PartPlace& place) {
        const BodyPart& bodyPart = deref(at(GameScreen::bodyParts, partId));
        const BodyPartImage& image = deref(at(bodyPart.images, place.image));
        SmallImageStore::drawSmallImage(g, image.smallImageId, x + place.dx + image.dx, y + image.dy - place.dy,
                                        CanvasGraphics::TRANS_NONE, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    };
    part(chosenHead(), frame.head);
    part(at(CreateCharacterTables::legParts, classIndex), frame.legs);
    part(at(CreateCharacterTables::bodyParts, classIndex), frame.body);
}

void CreateCharacterScreen::paintRow(CanvasGraphics& g, int32_t y, int32_t chosen, bool focused,
                                     const std::vector<std::string>& names) {
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t x = W() / 2 - ROW_STEP + ROW_STEP * i;
        // TODO(world-core): the game screen's arrow and button images.
        MapPopup::paintBox(g, x - BUTTON_WIDTH / 2, y - BUTTON_HEIGHT / 2, BUTTON_WIDTH, BUTTON_HEIGHT,
                           i == chosen ? (focused ? 0xF0C040 : 0xE0D0A0) : 0xFFFFFF, false);
        if (GameFont::font06 && i < int32_t(names.size()))
            GameFont::font06->drawString(g, names[size_t(i)], x, y - 5, GameFont::ALIGN_CENTER);
    }
}

void CreateCharacterScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    try {
        // The figure stands at a fixed foot point of the preview, placed for the screen.
        paintFigure(g, W() / 4, H() / 2 + 40, animationFrame);
    } catch (const std::exception& failure) {
        Log::info(std::string("creation preview paint: ") + failure.what());
    }
    const int32_t classY = H() < W() ? 100 : 110;
    const int32_t gap = H() < W() ? 45 : 60;
    paintRow(g, classY, classIndex, focusRow == 1, UiText::classNames);
    if (classIndex < int32_t(UiText::lookNamesByClass.size()))
        paintRow(g, classY + gap, lookIndex, focusRow == 2, UiText::lookNamesByClass[size_t(classIndex)]);
    if (nameField) nameField->paint(g);
    g.setClip(0, 0, W(), H());
    if (GameFont::font03)
        GameFont::font03->drawString(g, UiText::serverLabel + SERVER_SEPARATOR + LoginScreen::serverName, 5, 5,
                                     GameFont::ALIGN_LEFT);
    Screen::paint(g);
}

}  // namespace rpg

#include "fx/SoundManager.h"
#include "screens/RegisterScreen.h"
#include "screens/NpcDialog.h"

#include "ui/FieldFocus.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "app/Midlet.h"
#include "core/StaticReset.h"
#include "ui/TextField.h"
#include "data/TileMap.h"
#include "fx/MapEffect.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<RegisterScreen> RegisterScreen::instance;

namespace {
StaticReset registerScreenReset(StartupRank::Screens, &RegisterScreen::resetStatics);

struct FieldPlace {
    int32_t x, y, width, mode;
    const char* hint;
    const char* preset;
};

// In request order (form field 1 to 9).
constexpr FieldPlace PLACES[RegisterScreen::FIELD_COUNT] = {
    {10, 75, 70, TextField::MODE_NUMBER, "Day", "1"},
    {85, 75, 70, TextField::MODE_NUMBER, "Month", "1"},
    {160, 75, 70, TextField::MODE_NUMBER, "Year", "1990"},
    {10, 105, 220, TextField::MODE_TEXT, "Full name", "Name"},
    {10, 135, 220, TextField::MODE_NUMBER, "Identity number", "000000000"},
    {10, 165, 220, TextField::MODE_NUMBER, "Phone number", "0000000000"},
    {10, 195, 220, TextField::MODE_TEXT, "Address", "Address"},
    {10, 15, 220, TextField::MODE_NUMBER, "Account number", "0000000000"},
    {10, 45, 220, TextField::MODE_TEXT, "E-mail", "name@example.org"},
};

// Focus order: field 9 first, then 1 to 8.
constexpr int32_t FIELD_OF_FOCUS[RegisterScreen::FIELD_COUNT] = {8, 0, 1, 2, 3, 4, 5, 6, 7};
// keyPress order: field 9, 1, 2, 3, 4, 5, 7, 8, 6.
constexpr int32_t KEY_ORDER[RegisterScreen::FIELD_COUNT] = {8, 0, 1, 2, 3, 4, 6, 7, 5};

constexpr const char* INFO_LINES[3] = {"Fill in the form to", "register your account.",
                                       "Every field is needed."};
constexpr const char* NARROW_INFO = "Fill in the form.";
constexpr const char* SERVER_SEPARATOR = ": ";
constexpr int32_t ARROW_UP = 21;
constexpr int32_t ARROW_DOWN = 22;

int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }
}  // namespace

void RegisterScreen::resetStatics() { instance.reset(); }

std::shared_ptr<RegisterScreen> RegisterScreen::getInstance(int8_t preset) {
    if (!instance) {
        instance = std::make_shared<RegisterScreen>(preset);
        instance->makeCommands();
    }
    return instance;
}

RegisterScreen::RegisterScreen(int8_t preset) {
    TileMap::chooseWorldBackgroundKind();
    GameScreen::layoutScreen(true, -1, -1);
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 200;
    const int32_t height = (GameFont::font21 ? GameFont::font21->getHeight() : 0) + 10;
    for (int32_t i = 0; i < FIELD_COUNT; ++i) {
        const FieldPlace& place = PLACES[i];
        TextFieldPtr field = TextField::create();
        field->width = place.width;
        field->height = height;
        field->setInputMode(place.mode);
        field->hint = place.hint;
        if (preset == 1) field->setText(std::string(place.preset));
        field->setFocus(false);
        fields[size_t(i)] = field;
    }
    fields[8]->setFocus(true);
    focusIndex = 0;
}

void RegisterScreen::makeCommands() {
    auto self = std::static_pointer_cast<RegisterScreen>(shared_from_this());
    const bool wide = W() >= 251;
    submitCommand = std::make_shared<Command>(UiText::okCaption, self, ACTION_SUBMIT, nullptr,
                                              wide ? 260 : W() / 2 - 80, wide ? H() - 60 : H() - 25);
    backCommand = std::make_shared<Command>(BACK_CAPTION, self, ACTION_BACK, nullptr, wide ? 260 : W() / 2 + 10,
                                            wide ? H() - 30 : H() - 25);
    centreCommand = submitCommand;
    leftCommand = backCommand;
}

TextFieldPtr RegisterScreen::fieldAtFocus(int32_t index) const {
    return fields[size_t(at(FIELD_OF_FOCUS, size_t(index)))];
}

void RegisterScreen::focusOnly(int32_t index) {
    focusIndex = index;
    for (int32_t i = 0; i < FIELD_COUNT; ++i) fieldAtFocus(i)->setFocus(i == index);
}

void RegisterScreen::show() {
    Log::info(SHOW_LOG);
    SoundManager::getInstance()->stopAll();
    // On a phone no field takes the focus (a tap opens the keyboard); on a desktop the first
    // field takes the letters at once.
    focusOnly(FieldFocus::focusOnOpen() ? 0 : -1);
    switchToMe();
}

void RegisterScreen::update() {
    for (const auto& field : fields) field->update();
    MapEffect::updateAll(MapEffect::mapEffects);
    GameScreen::cameraX += 1;
    if (GameScreen::cameraX > 3 * W() + 100) GameScreen::cameraX = 100;
    if (NpcDialog::openSpeech) return;
    centreCommand = submitCommand;
    leftCommand = backCommand;
}

void RegisterScreen::updateKey() {
    auto& pressed = GameCanvas::keysPressed;
    if (pressed[ARROW_UP]) {
        focusOnly(focusIndex <= 0 ? FIELD_COUNT - 1 : focusIndex - 1);
        GameCanvas::clearKeysPressed();
    } else if (pressed[ARROW_DOWN]) {
        focusOnly(focusIndex >= FIELD_COUNT - 1 ? 0 : focusIndex + 1);
        GameCanvas::clearKeysPressed();
    }
    if (GameCanvas::pointerReleased) {
        for (int32_t i = 0; i < FIELD_COUNT; ++i) {
            const TextField& field = *fieldAtFocus(i);
            if (GameCanvas::isPointerInRect(field.x, field.y, field.width, field.height)) {
                focusOnly(i);
                break;
            }
        }
    }
    // Escape goes back, as the back command does.
    const ScreenPtr keep = shared_from_this();
    FieldFocus::escapeTo(backCommand);
    Screen::updateKey();
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerReleased = false;
}

void RegisterScreen::keyPress(int32_t code) {
    if (FieldFocus::isTab(code)) {
        int32_t current = -1;
        for (int32_t i = 0; i < FIELD_COUNT && current < 0; ++i) {
            if (fieldAtFocus(i)->isFocused()) current = i;
        }
        focusOnly(FieldFocus::next(current, FIELD_COUNT));
        return;
    }
    for (int32_t index : KEY_ORDER) {
        if (fields[size_t(index)]->isFocused()) {
            fields[size_t(index)]->keyPress(code);
            return;
        }
    }
}

void RegisterScreen::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == ACTION_SUBMIT) {
        std::vector<std::string> texts;
        for (const auto& field : fields) texts.push_back(field->getText());
        for (const auto& text : texts) {
            if (text.empty()) return deref(GameCanvas::instance).showOkDialog(FILL_IN_TEXT);
        }
        deref(GameCanvas::instance).showOkDialog(UiText::waitText);
        RequestService::getInstance().registerAccount(texts);
    } else if (actionId == ACTION_BACK) {
        GameSession::getInstance()->close();
        StartMenuScreen::canvasStartMenu()->switchToMe();
    }
}

void RegisterScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    if (NpcDialog::openSpeech) return;
    GameFontPtr font = GameFont::font03;
    const bool dialogOpen = GameCanvas::currentDialog != nullptr;
    if (!dialogOpen) {
        const int32_t panelX = W() < 260 ? (W() - 240) / 2 : 5;
        const int32_t panelY = (H() - 233) / 2;
        MapPopup::paintBox(g, panelX, panelY, 240, 233, 0, true);
        for (int32_t i = 0; i < FIELD_COUNT; ++i) {
            fields[size_t(i)]->x = panelX + PLACES[i].x;
            fields[size_t(i)]->y = panelY + PLACES[i].y;
        }
        for (int32_t i = 0; i < FIELD_COUNT; ++i) fieldAtFocus(i)->paint(g);
        if (W() <= 175 && font) {
            const TextField& first = *fields[0];
            const TextField& ninth = *fields[8];
            font->drawString(g, UiText::accountLabel + SERVER_SEPARATOR, ninth.x - 35, ninth.y + 7, GameFont::ALIGN_LEFT);
            font->drawString(g, UiText::passwordLabel + SERVER_SEPARATOR, first.x - 35, first.y + 7, GameFont::ALIGN_LEFT);
            font->drawString(g, UiText::serverLabel + SERVER_SEPARATOR, W() / 2, first.y + 32, GameFont::ALIGN_CENTER);
        }
    }
    g.setColor(MapBackground::baseColor);
    g.fillRect(W() - 40, 4, 36, 11);
    if (font) font->drawString(g, Midlet::clientVersion, W() - 22, 4, GameFont::ALIGN_CENTER);
    if (!dialogOpen && font) {
        if (W() >= 251) {
            for (int32_t i = 0; i < 3; ++i) {
                font->drawStringShadow(g, INFO_LINES[i], 260, 10 + 15 * i, GameFont::ALIGN_LEFT, GameFont::font06);
            }
        } else {
            font->drawStringShadow(g, NARROW_INFO, W() / 2, 5, GameFont::ALIGN_CENTER, GameFont::font06);
            font->drawStringShadow(g, INFO_LINES[2], W() / 2, 15, GameFont::ALIGN_CENTER, GameFont::font06);
        }
    }
    Screen::paint(g);
}

}  // namespace rpg

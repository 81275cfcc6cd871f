#include <iterator>

#include "app/Fault.h"
#include "app/GameCanvas.h"
#include "app/LocalStore.h"
#include "app/Midlet.h"
#include "app/SecretStore.h"
#include "dispatch/MessageFamilies.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/RequestService.h"
#include "screens/LoginScreen.h"
#include "screens/RegisterScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

namespace {

// -101: the server made a guest account; its key is a credential and is stored sealed.
void readGuestName(Message& message) {
    const std::string guestKey = message.getReader().readUTF();
    auto login = LoginScreen::canvasLoginScreen();
    login->isGuest = true;
    GameCanvas::connectMain();
    SecretStore::writeText(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex), guestKey);
    RequestService& requests = RequestService::getInstance();
    requests.sendClientInfo();
    requests.login(guestKey, "", Midlet::clientVersion, 1);
}

// -102: the server asks for a login with the saved account.
void readRelogin(Message& message) {
    if (message.getReader().readByte() != 1) return;
    LoginScreen::canvasLoginScreen()->isGuest = false;
    const std::string user = LocalStore::readString(LoginScreen::SAVED_USER_KEY).value_or("");
    const std::string password = SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY).value_or("");
    RequestService::getInstance().login(user, password, Midlet::clientVersion, 0);
}

// 42: the server asks for the registration form.
void readRegisterForm(Message& message) {
    const int8_t preset = message.getReader().readByte();
    GameCanvas::closeDialog();
    LoginScreen::loginPending = false;
    // TODO(world-core): clear the canvas's wait flag.
    RegisterScreen::getInstance(preset)->show();
}

// 122: the seconds until the client logs in again by itself.
void readReloginCountdown(Message& message) {
    const int16_t seconds = message.getReader().readShort();
    Log::info("relogin in " + std::to_string(seconds));
    LoginScreen::startReloginCountdown(seconds);
    GameCanvas::closeDialog();
}

// Pre-stage messages: character effects, server forms, status marks, timers, the travel screen,
// guest and automatic login, shop tabs, effects and small settings.
// TODO(character-messages): the handlers not yet written; until then each such command is
// logged as not handled and changes nothing.
const MessageRow rows[] = {
    {-128, Stage::Pre, &MessageTable::notHandled, "Character effects add/remove (handleCharacterEffect)"},
    {-127, Stage::Pre, &MessageTable::notHandled, "Catch mini-game data (handleCatchGame)"},
    {-126, Stage::Pre, &MessageTable::notHandled, "Game-screen number roll (1) or overlay text (0)"},
    {-125, Stage::Pre, &MessageTable::notHandled, "Server-driven input form dialog with n fields (hint, input mode)"},
    {-124, Stage::Pre, &MessageTable::notHandled, "Status marks 32,33,39,40,41,42 on characters and monsters (set/clear)"},
    {-123, Stage::Pre, &MessageTable::notHandled, "Status byte of a map character"},
    {-122, Stage::Pre, &MessageTable::notHandled, "NPC value list and update"},
    {-121, Stage::Pre, &MessageTable::notHandled, "Elapsed time of a kept send time + follow-up request"},
    {-120, Stage::Pre, &MessageTable::notHandled, "Elapsed time of the other kept send time + follow-up request"},
    {-119, Stage::Pre, &MessageTable::notHandled, "Value stored in the own character"},
    {-117, Stage::Pre, &MessageTable::notHandled, "Game-screen state byte"},
    {-116, Stage::Pre, &MessageTable::notHandled, "Game-screen switch"},
    {-115, Stage::Pre, &MessageTable::notHandled, "Text and three values for the own character"},
    {-113, Stage::Pre, &MessageTable::notHandled, "Ten bytes for three game-screen setters"},
    {-111, Stage::Pre, &MessageTable::notHandled, "Server's image-source list"},
    {-110, Stage::Pre, &MessageTable::notHandled, "Stored byte blocks by id (store / send back)"},
    {-106, Stage::Pre, &MessageTable::notHandled, "Timed effect icon"},
    {-105, Stage::Pre, &MessageTable::notHandled, "Travel screen"},
    {-103, Stage::Pre, &MessageTable::notHandled, "Item list panel (0), character flag type (1), flag image record (2)"},
    {-102, Stage::Pre, &readRelogin, "Automatic login with stored credentials"},
    {-101, Stage::Pre, &readGuestName, "Guest name: store and log in"},
    {-89, Stage::Pre, &MessageTable::notHandled, "Corner badge switch"},
    {31, Stage::Pre, &MessageTable::notHandled, "Companion sprite of a character (set or clear)"},
    {42, Stage::Pre, &readRegisterForm, "Open the registration screen"},
    {48, Stage::Pre, &MessageTable::notHandled, "Server slot; back to the start menu"},
    {51, Stage::Pre, &MessageTable::notHandled, "Boss character multi-target move"},
    {52, Stage::Pre, &MessageTable::notHandled, "Sub-coded character/boss updates"},
    {93, Stage::Pre, &MessageTable::notHandled, "Text for the game screen"},
    {100, Stage::Pre, &MessageTable::notHandled, "One worn or bag item of the own character updated in place"},
    {113, Stage::Pre, &MessageTable::notHandled, "New Effect (id, x, y, layer, loops, mode) added to the effect list"},
    {114, Stage::Pre, &MessageTable::notHandled, "Two SystemUtil settings"},
    {121, Stage::Pre, &MessageTable::notHandled, "Two SystemUtil texts"},
    {122, Stage::Pre, &readReloginCountdown, "Login screen wait counter"},
    {123, Stage::Pre, &MessageTable::notHandled, "Image effect and position for a character"},
    {124, Stage::Pre, &MessageTable::notHandled, "NPC chat text"},
    {125, Stage::Pre, &MessageTable::notHandled, "Action kind for a character"},
};

}  // namespace

MessageRowSpan preStageMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

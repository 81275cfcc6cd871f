#include <array>
#include <iterator>

#include "app/LocalStore.h"
#include "app/SecretStore.h"
#include "dispatch/MessageFamilies.h"
#include "net/Message.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

namespace {

constexpr int32_t VERSION_CHECK = 4;

// Sub-code 4 opens the game data of an accepted login.
void readVersionCheck(Message& message) {
    MessageReader& r = message.getReader();
    auto login = LoginScreen::canvasLoginScreen();
    login->saveLogin();
    GameScreen::attackingMonster = false;
    if (GameScreen::instance) GameScreen::instance->autoFightOn = false;
    LoginScreen::dataReadyAwaited = true;
    LoginScreen::dataPending = {true, true, true, true};
    std::array<int8_t, 4> serverVersions{};
    for (int8_t& version : serverVersions) version = r.readByte();
    r.readByte();
    if (login->isGuest) {
        LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "");
        SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "");
    } else {
        SecretStore::writeText(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex), "");
    }
    // TODO(game-data): compare the four versions with the stored ones, apply the current
    // blocks and clear their pending flags, ask for the others, confirm, and read the level
    // thresholds.
}

void handleGameData(Message& message) {
    const int8_t subCode = message.getReader().readByte();
    if (subCode == VERSION_CHECK) {
        readVersionCheck(message);
        return;
    }
    MessageTable::notHandled(message);
}

// Game data, saved data and map info, routed to the data loaders.
// TODO(game-data): the handlers other than the version check; until then each is logged as
// not handled and changes nothing.
const MessageRow rows[] = {
    {-87, Stage::Main, &MessageTable::notHandled, "Saved data blob routed to the data loaders (subsystem 6)"},
    {-28, Stage::Main, &handleGameData, "Game-data block routed to handleGameData (subsystem 6)"},
    {-24, Stage::Main, &MessageTable::notHandled, "Map info routed to handleMapInfo (subsystem 6)"},
};

}  // namespace

MessageRowSpan gameDataMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

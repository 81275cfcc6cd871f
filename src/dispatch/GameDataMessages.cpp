/*
 * Routes game data, saved data and map info to the loaders that decode them. The first byte of a
 * -28 body picks the sub-code in handleGameData; the cases either pass the same reader on, already
 * past that byte, or act directly on the screens, the dialogs and the player's character. The
 * login sub-code is the longest path: it resets login and fight state, then reads the server's
 * versions and has them checked.
 */
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "ui/Command.h"
#include "fx/InfoPanel.h"
#include "app/AnswerWait.h"
#include "app/GameCanvas.h"
#include "ui/InputDialog.h"
#include "store/LocalStore.h"
#include "store/SecretStore.h"
#include "screens/TwoFieldFormScreen.h"
#include "data/GameDataBlocks.h"
#include "data/MapEntry.h"
#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "net/Message.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// Between a label and its value in an info line.
constexpr const char* INFO_SEPARATOR = ": ";

// Sub-codes of the -28 message, matched against the first byte of its body.
constexpr int8_t VERSION_CHECK = 4;
constexpr int8_t TEMPLATE_BLOCK = 6;
constexpr int8_t SKILL_BLOCK = 7;
constexpr int8_t ITEM_PART = 8;
constexpr int8_t MAP_GRID = 10;
constexpr int8_t OPEN_FORM = 16;
constexpr int8_t CLEAR_TASK = 17;
constexpr int8_t ASK_VALUE = 18;
constexpr int8_t STORED_BYTE = 20;
constexpr int8_t SHOW_TEXT = 35;
constexpr int8_t NOTICE_BYTE = 36;
// The canvas action of the value dialog; its parameter is the server's value.
constexpr int32_t VALUE_DIALOG_ACTION = 88829;

// Sub-code 4 opens the game data of an accepted login.
void readVersionCheck(MessageReader& r) {
    auto login = LoginScreen::canvasLoginScreen();
    login->saveLogin();
    GameScreen::attackingMonster = false;
    // The game screen may not exist yet at login, so the instance is tested first.
    if (GameScreen::instance) GameScreen::instance->autoFightOn = false;
    LoginScreen::dataReadyAwaited = true;
    // All four flags are raised before checkVersions runs, so it starts with every one of them
    // pending.
    LoginScreen::dataPending = {true, true, true, true};
    AnswerWait::loginAnswered();
    GameDataBlocks::readServerVersions(r);
    // A guest login overwrites the saved user and password entries; a named login overwrites the
    // guest key of the chosen server instead.
    if (login->isGuest) {
        LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "");
        SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "");
    } else {
        SecretStore::writeText(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex), "");
    }
    // Takes the same reader after readServerVersions, so the two calls must stay in this order.
    GameDataBlocks::checkVersions(r);
}

// The server's number is not shown here: it travels boxed as the parameter of the OK command, so
// the canvas action gets it back together with the typed input.
void askForValue(MessageReader& r) {
    GameCanvas::mapLoading = false;
    GameCanvas::closeDialog();
    const int32_t value = r.readInt();
    auto command = std::make_shared<Command>(UiText::okCaption, GameCanvas::instance, VALUE_DIALOG_ACTION,
                                             std::make_shared<BoxedInt>(value));
    InputDialog::create()->open(UiText::panelCodeInputTitle, command, 0);
}

void handleGameData(Message& message) {
    MessageReader& r = message.getReader();
    switch (r.readByte()) {
    case VERSION_CHECK: readVersionCheck(r); return;
    case TEMPLATE_BLOCK: GameDataBlocks::receiveTemplateBlock(r); return;
    case SKILL_BLOCK: GameDataBlocks::receiveSkillBlock(r); return;
    case ITEM_PART: GameDataBlocks::readItemDataMessage(r); return;
    case MAP_GRID: MapEntry::receiveMapGrid(r); return;
    case OPEN_FORM: TwoFieldFormScreen::getInstance()->switchToMe(); return;
    case CLEAR_TASK:
        // The NPCs' overhead marks go with the task (see clearTaskItems).
        Character::myCharacter()->clearTaskItems();
        return;
    case ASK_VALUE: askForValue(r); return;
    case STORED_BYTE:
        Character::myCharacter()->storedByte = r.readByte();
        InfoPanel::getInstance()->showMessage(
            UiText::storedValueText + INFO_SEPARATOR + std::to_string(Character::myCharacter()->storedByte), 0);
        return;
    case SHOW_TEXT: {
        GameCanvas::closeDialog();
        // The local shared pointer keeps the screen alive for the length of the call.
        if (const std::shared_ptr<GameScreen> screen = GameScreen::instance) screen->resetHudInput();
        InfoPanel::getInstance()->showMessage(r.readUTF(), 0);
        return;
    }
    case NOTICE_BYTE: GameScreen::serverNoticeByte = r.readByte(); return;
    default: return;  // the other sub-codes carry nothing this client reads
    }
}

// -87: the pack block.
void handlePackBlock(Message& message) { GameDataBlocks::receivePackBlock(message.getReader()); }

// The loader gets the whole message here, not just its reader as in the other two rows.
void handleMapInfo(Message& message) { MapEntry::receiveMapInfo(message); }

// Game data, saved data and map info, routed to the data loaders.
const MessageRow rows[] = {
    {-87, Stage::Main, &handlePackBlock, "Saved data blob routed to the data loaders (subsystem 6)"},
    {-28, Stage::Main, &handleGameData, "Game-data block routed to handleGameData (subsystem 6)"},
    {-24, Stage::Main, &handleMapInfo, "Map info routed to handleMapInfo (subsystem 6)"},
};

}  // namespace

MessageRowSpan gameDataMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg

/*
 * Keeps one shared game session, created on first request, and ties its connection steps to the
 * client. For the main session, connecting and closing set the start menu's connect state to -1
 * and 0, and the key exchange can start the second connection.
 */
#include "app/GameSession.h"

#include "app/GameCanvas.h"
#include "assist/AssistController.h"
#include "core/StaticReset.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

namespace {
StaticReset gameSessionReset(StartupRank::Sessions, &GameSession::resetStatics);
}  // namespace

std::shared_ptr<GameSession> GameSession::instance;

std::shared_ptr<GameSession> GameSession::getInstance() {
    if (!instance) instance.reset(new GameSession());
    return instance;
}

void GameSession::resetStatics() {
    // Other holders of the shared pointer can outlive the reset, so the session is abandoned
    // before it is let go.
    if (instance) instance->abandon();
    instance.reset();
}

void GameSession::sendMessage(const MessagePtr& message) {
    ++sentMessageCount;
    Session::sendMessage(message);
}

bool GameSession::isLargeCommand(int8_t command) const { return largeCommand(command); }

bool GameSession::largeCommand(int8_t command) {
    switch (command) {
        case -87: case -74: case -67: case -66: case -32: case 11: case 12: case 66: return true;
        // Loaded on every call, so the answer for -28 can change at run time.
        case -28: return AssistController::largeGameDataFrames.load();
        default: return false;
    }
}

void GameSession::beforeConnect() {
    if (isMainSession) StartMenuScreen::connectState = -1;
}

// May run on a session thread: the state is atomic.
void GameSession::afterClose() {
    if (isMainSession) StartMenuScreen::connectState = 0;
}

void GameSession::afterKeyExchange(const KeyExchangeInfo& info) {
    // An absent flag counts as false.
    if (isMainSession && info.secondEnabled.value_or(false)) GameCanvas::connectSecond();
}

}  // namespace rpg

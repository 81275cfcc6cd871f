#include "screens/AutoLogin.h"

#include <sodium.h>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "core/StaticReset.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/StartMenuScreen.h"
#include "ui/TextField.h"

namespace rpg {

std::string AutoLogin::user;
std::string AutoLogin::password;
int32_t AutoLogin::serverIndex = -1;
RoutineRunner::Id AutoLogin::running = 0;

namespace {
StaticReset autoLoginReset(StartupRank::Screens, &AutoLogin::resetStatics);

// The login screen or the start menu is showing.
bool onEntryScreen() {
    const ScreenPtr current = GameCanvas::currentScreen;
    return current && (std::dynamic_pointer_cast<LoginScreen>(current) || current == GameCanvas::startMenuScreen);
}
}  // namespace

void AutoLogin::resetStatics() {
    RoutineRunner::stop(running);
    running = 0;
    user.clear();
    if (!password.empty()) sodium_memzero(password.data(), password.size());
    password.clear();
    serverIndex = -1;
}

std::shared_ptr<AutoLoginRoutine> AutoLogin::startAutoLogin() {
    RoutineRunner::stop(running);
    auto routine = std::make_shared<AutoLoginRoutine>();
    running = RoutineRunner::start(routine->run());
    return routine;
}

Routine AutoLoginRoutine::run() {
    auto self = shared_from_this();
    step = 1;
    {
        const std::shared_ptr<LoginScreen> login = LoginScreen::canvasLoginScreen();
        if (AutoLogin::user.empty()) AutoLogin::user = login->userField->getText();
        if (AutoLogin::password.empty()) AutoLogin::password = login->passwordField->getText();
        if (AutoLogin::serverIndex == -1) AutoLogin::serverIndex = StartMenuScreen::chosenServerIndex;
    }
    step = 2;
    if (AutoLogin::user.empty() || AutoLogin::password.empty() || AutoLogin::serverIndex == -1) {
        // Nothing to log in with: the start menu's play does what it can (a missing saved
        // name counts as one).
        const OptText saved = LocalStore::readString(LoginScreen::SAVED_USER_KEY);
        if (onEntryScreen() && (!saved || !saved->empty())) {
            StartMenuScreen::canvasStartMenu()->perform(StartMenuScreen::ACTION_PLAY, nullptr);
        }
        step = 0;
        co_return;
    }
    waitingMs = AutoLogin::CONNECT_WAIT_MS;
    co_await waitMs(AutoLogin::CONNECT_WAIT_MS);
    waitingMs = 0;
    step = 3;
    // The connection did not bring an entry screen in time: no login.
    if (!onEntryScreen()) {
        Log::info("automatic login: no entry screen after the wait");
        step = 0;
        co_return;
    }
    if (AutoLogin::serverIndex != StartMenuScreen::chosenServerIndex) {
        ServerListScreen::canvasServerList()->perform(ServerListScreen::ACTION_SERVER_BASE + AutoLogin::serverIndex,
                                                      nullptr);
        waitingMs = AutoLogin::SWITCH_WAIT_MS;
        co_await waitMs(AutoLogin::SWITCH_WAIT_MS);
        waitingMs = 0;
    }
    step = 4;
    if (!GameSession::getInstance()->isConnected()) GameCanvas::connectMain();
    LoginScreen::canvasLoginScreen()->switchToMe();
    Log::info("automatic login as " + AutoLogin::user);
    RequestService::getInstance().login(AutoLogin::user, AutoLogin::password, Midlet::clientVersion, 0);
    step = 0;
}

}  // namespace rpg

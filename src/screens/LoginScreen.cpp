#include "screens/LoginScreen.h"

#include "app/Fault.h"
#include "app/GameCanvas.h"
#include "app/LocalStore.h"
#include "app/Midlet.h"
#include "app/StaticReset.h"
#include "net/GameSession.h"
#include "net/Log.h"
#include "net/RequestService.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

bool LoginScreen::loginPending = false;
bool LoginScreen::dataReadyAwaited = false;
std::array<bool, 4> LoginScreen::dataPending{};
std::string LoginScreen::serverName;
ImagePtr LoginScreen::logoImage;
int16_t LoginScreen::reloginCountdown = 0;

namespace {
StaticReset loginScreenReset(StartupRank::Screens, &LoginScreen::resetStatics);

bool present(const OptText& text) { return text && !text->empty(); }
}  // namespace

void LoginScreen::resetStatics() {
    loginPending = false;
    dataReadyAwaited = false;
    dataPending = {};
    serverName.clear();
    logoImage.reset();
    reloginCountdown = 0;
}

std::string LoginScreen::guestKeyOf(int32_t serverIndex) { return GUEST_KEY_PREFIX + std::to_string(serverIndex); }

std::shared_ptr<LoginScreen> LoginScreen::canvasLoginScreen() {
    auto screen = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
    if (!screen) {
        screen = std::make_shared<LoginScreen>();
        GameCanvas::loginScreen = screen;
    }
    return screen;
}

void LoginScreen::doLogin() {
    OptText user = LocalStore::readString(SAVED_USER_KEY);
    OptText password = LocalStore::readString(SAVED_PASSWORD_KEY);
    if (!present(user)) {
        OptText guestKey = LocalStore::readString(guestKeyOf(StartMenuScreen::chosenServerIndex));
        isGuest = present(guestKey);
        if (!isGuest) return;
        user = guestKey;
        // The guest password is a setting (RequestService), not a constant of this screen.
        password = RequestService::guestPassword();
    } else {
        isGuest = false;
    }
    if (!password || Midlet::clientVersion.empty() || !present(user)) return;
    // TODO(login-select): an empty password moves the focus to the password field.
    if (password->empty()) return;
    auto session = GameSession::getInstance();
    if (!session->isConnected()) session->connect(Midlet::host, Midlet::port);
    // A guest key is a credential: it stays out of the log, as the password does.
    Log::info("login " + (isGuest ? std::string("(guest)") : *user) + " version " + Midlet::clientVersion +
              " guest " + (isGuest ? "1" : "0"));
    RequestService::getInstance().login(*user, *password, Midlet::clientVersion, isGuest ? 1 : 0);
    // TODO(login-select): the wait overlay or the not-connected message, the focus and
    // leaving register mode.
}

}  // namespace rpg

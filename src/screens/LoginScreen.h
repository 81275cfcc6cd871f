#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Screen.h"
#include "gfx/Fwd.h"

namespace rpg {

// The login screen and the statics it shares with the dispatcher and the canvas: the
// login-pending flag, the data-pending flags of an accepted login, the re-login countdown,
// the chosen server's name, and the saved-login keys of the store.
// TODO(login-select): the screen itself (fields, commands, register mode, paint, update,
// keys), the protected form of the saved password, saveLogin and logout.
class LoginScreen : public Screen {
public:
    static constexpr const char* SAVED_USER_KEY = "loginUser";
    static constexpr const char* SAVED_PASSWORD_KEY = "loginPassword";
    // Followed by the server index in decimal: the guest key the server issued there.
    static constexpr const char* GUEST_KEY_PREFIX = "guestKey";
    static constexpr const char* REMEMBER_LOGIN_KEY = "rememberLogin";

    // A login is under way: keys and commands of this screen are ignored.
    static bool loginPending;
    static bool dataReadyAwaited;
    static std::array<bool, 4> dataPending;
    static std::string serverName;
    static ImagePtr logoImage;
    static int16_t reloginCountdown;

    // The current or last login is a guest login.
    bool isGuest = false;

    // The key under which the guest key of a server is stored.
    static std::string guestKeyOf(int32_t serverIndex);

    // Turns the saved login, or the current server's guest key, into the login request.
    void doLogin();

    // The canvas's login screen, made when it has none.
    static std::shared_ptr<LoginScreen> canvasLoginScreen();

    static void resetStatics();
};

}  // namespace rpg

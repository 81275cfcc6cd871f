#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"
#include "app/Fwd.h"
#include "core/Fwd.h"
#include "ui/Fwd.h"
#include "ui/Screen.h"
#include "gfx/Fwd.h"

namespace rpg {

class TextField;
class Command;

// The login screen and the statics it shares with the dispatcher and the canvas: the
// login-pending flag, the data-pending flags of an accepted login, the re-login countdown,
// the chosen server's name, and the saved-login keys of the store. The saved password and
// the guest keys are credentials: they go through SecretStore, sealed at rest.
class LoginScreen : public Screen, public ActionListener {
public:
    static constexpr const char* SAVED_USER_KEY = "loginUser";
    static constexpr const char* SAVED_PASSWORD_KEY = "loginPassword";
    // Followed by the server index in decimal: the guest key the server issued there.
    static constexpr const char* GUEST_KEY_PREFIX = "guestKey";
    static constexpr const char* REMEMBER_LOGIN_KEY = "rememberLogin";

    static constexpr int32_t ACTION_OK = 2008;
    static constexpr int32_t ACTION_ACCOUNTS = 1003;
    static constexpr int32_t ACTION_REGISTER = 2002;
    static constexpr int32_t ACTION_REGISTER_CONFIRM = 4000;
    static constexpr int32_t ACTION_REGISTER_BACK = 10021;
    // The guest-logout question's answers, handled by the side panel.
    static constexpr int32_t ACTION_GUEST_LOGOUT_YES = 10019;
    static constexpr int32_t ACTION_GUEST_LOGOUT_NO = 10020;

    static constexpr const char* VERSION_LABEL = "v";
    static constexpr const char* LABEL_SEPARATOR = ": ";
    static constexpr const char* HINT_SEPARATOR = " / ";
    static constexpr const char* CONFIRM_LINE_BREAK = "\n";
    static constexpr const char* PHONE_PREFIX_1 = "0";
    static constexpr const char* PHONE_PREFIX_2 = "1";
    static constexpr const char* EMAIL_MARKER_1 = "@";
    static constexpr const char* EMAIL_MARKER_2 = ".";
    static constexpr const char* PASSWORD_MASK = "*";

    // A login is under way: keys and commands of this screen are ignored.
    static bool loginPending;
    static bool dataReadyAwaited;
    // Block 1 to 4 still missing after an accepted login.
    static std::array<bool, 4> dataPending;
    static std::string serverName;
    static ImagePtr logoImage;
    static int16_t reloginCountdown;
    // The countdown clock: the last tick and the last decrement, ms since 1970.
    static int64_t reloginTickTime;
    static int64_t reloginDecrementTime;

    TextFieldPtr userField;
    TextFieldPtr passwordField;
    int32_t focusIndex = 0;
    bool rememberLogin = true;
    bool registerMode = false;
    // The current or last login is a guest login.
    bool isGuest = false;
    std::shared_ptr<Command> okCommand;
    std::shared_ptr<Command> accountsCommand;
    std::shared_ptr<Command> registerCommand;
    std::shared_ptr<Command> registerBackCommand;

    // The key under which the guest key of a server is stored.
    static std::string guestKeyOf(int32_t serverIndex);

    // Made through create (the commands need the screen as their listener).
    static std::shared_ptr<LoginScreen> create();

    // Turns the saved login, or the current server's guest key, into the login request.
    void doLogin();
    // The server accepted the login: keep or forget the typed login by the remember choice.
    void saveLogin();
    // Back to this screen: a guest is asked first, anyone else is logged out at once.
    void logout();
    void enterRegisterMode();
    void leaveRegisterMode();
    void checkRegisterInput();
    void sendRegister();

    void switchToMe() override;
    void paint(CanvasGraphics& g) override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t code) override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // The canvas's login screen, made when it has none.
    static std::shared_ptr<LoginScreen> canvasLoginScreen();
    // Sets the countdown and starts its clock now.
    static void startReloginCountdown(int16_t seconds);
    // Whether the text is a phone number by the register check (digits of a 64-bit number).
    static bool isPhoneNumber(const std::string& text);

    static void resetStatics();

    LoginScreen();

private:
    void ensureCommands();
    void layoutFields();
    void setSoftKeys();
    void giveFocus(int32_t index);
    void updateReloginCountdown();
};

}  // namespace rpg

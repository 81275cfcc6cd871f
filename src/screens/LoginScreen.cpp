/*
 * Shows the login form, which doubles as the registration form, and turns saved credentials into
 * the login request. Typed text reaches the server by way of the store: the OK action saves both
 * fields, and doLogin later reads the store, falling back to the chosen server's guest key. update
 * runs the re-login countdown, the follow-up request once the four data blocks are in, and the
 * drifting backdrop; updateKey and keyPress move the focus between the two fields. The static
 * flags outlive a single screen object, while the commands need a screen already owned by a shared
 * pointer, so instances come from create or canvasLoginScreen.
 */
#include "fx/SoundManager.h"
#include "fx/AnimatedLogo.h"
#include "screens/LoginScreen.h"
#include "screens/NpcDialog.h"

#include <charconv>

#include "ui/Command.h"
#include "ui/FieldFocus.h"
#include "ui/NativeKeyboard.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "data/TileMap.h"
#include "fx/MapEffect.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "platform/Clock.h"
#include "screens/AccountListScreen.h"
#include "screens/GameScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

bool LoginScreen::loginPending = false;
// Set while the follow-up request still has to go out; update clears it once no entry of
// dataPending is left.
bool LoginScreen::dataReadyAwaited = false;
std::array<bool, 4> LoginScreen::dataPending{};
std::string LoginScreen::serverName;
ImagePtr LoginScreen::logoImage;
// Seconds left before the automatic login. Zero or less means that no countdown is running.
int16_t LoginScreen::reloginCountdown = 0;
int64_t LoginScreen::reloginTickTime = 0;
int64_t LoginScreen::reloginDecrementTime = 0;

namespace {
StaticReset loginScreenReset(StartupRank::Screens, &LoginScreen::resetStatics);

// A missing text and an empty one count the same here. doLogin tells the two apart for the
// password, so it tests that one by hand.
bool present(const OptText& text) { return text && !text->empty(); }

// Spaces and control characters at both ends go, as a text field's trim does.
std::string trimmed(const std::string& text) {
    // The bytes are compared as unsigned: where char is signed, the bytes of a multi-byte UTF-8
    // character are negative and would be cut off as if they were blanks. " ab\n" gives from 1 and
    // to 3, so "ab"; a text of blanks alone ends with from equal to to and gives an empty string.
    size_t from = 0;
    size_t to = text.size();
    while (from < to && uint8_t(text[from]) <= ' ') ++from;
    while (to > from && uint8_t(text[to - 1]) <= ' ') --to;
    return text.substr(from, to - from);
}

std::string lowerCased(std::string text) {
    // ASCII letters alone change. Bytes of multi-byte UTF-8 characters lie outside A to Z and pass
    // through, so the text stays valid.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}

// Length in characters, not bytes, so that the length limits and the password mask are right for
// accented letters too.
int32_t codePoints(const std::string& text) { return int32_t(Utf8::decode(text).size()); }

// With start position 0, rfind can match at the beginning only, so it does not search the rest of
// the text.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

GameFontPtr labelFont() { return GameFont::font03; }
GameFontPtr shadowFont() { return GameFont::font06; }

void showOk(const std::string& text) { deref(GameCanvas::instance).showOkDialog(text); }
}  // namespace

// Puts back the same values as the definitions above; a new static of this class needs a line in
// both places.
void LoginScreen::resetStatics() {
    loginPending = false;
    dataReadyAwaited = false;
    dataPending = {};
    serverName.clear();
    logoImage.reset();
    reloginCountdown = 0;
    reloginTickTime = 0;
    reloginDecrementTime = 0;
}

std::string LoginScreen::guestKeyOf(int32_t serverIndex) { return GUEST_KEY_PREFIX + std::to_string(serverIndex); }

std::shared_ptr<LoginScreen> LoginScreen::create() {
    auto screen = std::make_shared<LoginScreen>();
    // Has to follow make_shared: ensureCommands calls shared_from_this, which has no owner to
    // return while the constructor is still running.
    screen->ensureCommands();
    screen->setSoftKeys();
    return screen;
}

std::shared_ptr<LoginScreen> LoginScreen::canvasLoginScreen() {
    // The cast gives null both when the canvas has no login screen and when it holds one of
    // another type; either way a new one is made and stored, so later calls get the same object.
    auto screen = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
    if (!screen) {
        screen = create();
        GameCanvas::loginScreen = screen;
    }
    return screen;
}

void LoginScreen::startReloginCountdown(int16_t seconds) {
    reloginCountdown = seconds;
    // Both clocks start from one reading, so the first second is taken off a full 1000 ms from
    // now. A start value of 3 leads to the login after about three seconds; 0 starts nothing.
    const int64_t now = SystemUtil::currentTimeMillis();
    reloginTickTime = now;
    reloginDecrementTime = now;
}

LoginScreen::LoginScreen() {
    TileMap::chooseWorldBackgroundKind();
    GameScreen::layoutScreen(true, -1, -1);
    // The backdrop's starting place. update moves cameraX on from 100 and brings it back to 100,
    // while cameraY stays as it is in this class.
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 200;

    // The name field takes the focus without a phone's keyboard: the screen is made at start
    // and while other screens show, where a keyboard would cover a screen with no field on
    // it. A tap into a field opens the keyboard once the screen is shown.
    userField = TextField::create();
    userField->setInputMode(TextField::MODE_TEXT);
    userField->setFocusQuiet(true);
    passwordField = TextField::create();
    passwordField->setInputMode(TextField::MODE_PASSWORD);
    passwordField->setFocusQuiet(false);
    // Placed before any text goes in: a field scrolls its text by its width.
    layoutFields();

    // Only a stored 2, which saveLogin writes for "do not remember", switches remembering off; any
    // other number leaves it on.
    rememberLogin = LocalStore::readInt(REMEMBER_LOGIN_KEY) != 2;
    userField->setText(LocalStore::readString(SAVED_USER_KEY));
    passwordField->setText(SecretStore::readText(SAVED_PASSWORD_KEY));
    focusIndex = 0;
    registerMode = false;
}

void LoginScreen::layoutFields() {
    // The same formula stands in paint for the box, and the two must change together. A 240 wide
    // screen gives 120 - 92 = 28; a 176 wide one would give -4, so the narrow case adds 16 and
    // gets 12.
    const int32_t panelX = W() / 2 - 92 + (W() < 185 ? 16 : 0);
    const int32_t fieldWidth = W() < 200 ? 140 : 160;
    // Without the font the height is just the 10 pixels of padding, so the layout also works
    // before fonts are there.
    const int32_t fieldHeight = (GameFont::font21 ? GameFont::font21->getHeight() : 0) + 10;
    userField->x = passwordField->x = panelX + 10;
    userField->y = H() / 2 - 10;
    passwordField->y = H() / 2 + 25;
    userField->width = passwordField->width = fieldWidth;
    userField->height = passwordField->height = fieldHeight;
}

void LoginScreen::ensureCommands() {
    // okCommand stands for the whole set: the four commands are made together, so one check is
    // enough.
    if (okCommand) return;
    // The commands' listener is this screen, owned by a shared pointer only after
    // construction: they are made on first use.
    auto self = std::static_pointer_cast<LoginScreen>(shared_from_this());
    // On a 240 high screen the row lies at 120 + 80 = 200. Below a height of 200 the value is 0 in
    // place of a computed row.
    const int32_t buttonY = H() >= 200 ? H() / 2 + 80 : 0;
    const int32_t leftX = W() / 2 - 84;
    const int32_t rightX = W() / 2 + 3;
    okCommand = std::make_shared<Command>(UiText::okCaption, self, ACTION_OK, nullptr, leftX, buttonY);
    accountsCommand =
        std::make_shared<Command>(UiText::savedAccountsCaption, self, ACTION_ACCOUNTS, nullptr, rightX, buttonY);
    registerCommand = std::make_shared<Command>(UiText::registerCaption, self, ACTION_REGISTER, nullptr, leftX, buttonY);
    registerBackCommand =
        std::make_shared<Command>(UiText::backCaption, self, ACTION_REGISTER_BACK, nullptr, rightX, H() / 2 + 80);
}

void LoginScreen::setSoftKeys() {
    ensureCommands();
    // While a speech is open the soft keys are left as they are. update and updateKey call this
    // method again and again, so the right pair comes back soon after the speech closes, and a
    // change of registerMode needs no call of its own.
    if (NpcDialog::openSpeech) return;
    centreCommand = registerMode ? registerCommand : okCommand;
    leftCommand = registerMode ? registerBackCommand : accountsCommand;
    rightCommand.reset();
}

void LoginScreen::giveFocus(int32_t index) {
    // On a phone the keyboard comes up for a tap into a field only, never for the screen's
    // own moves of the focus: the login "Play" starts through this screen would raise it
    // over the character list.
    if (NativeKeyboard::onPhone()) {
        userField->setFocusQuiet(index == 0);
        passwordField->setFocusQuiet(index == 1);
        return;
    }
    userField->setFocus(index == 0);
    passwordField->setFocus(index == 1);
}

void LoginScreen::doLogin() {
    // The fields are not read here, so whatever was typed must have been saved before. A saved
    // account name wins over a guest key, even if the last login was a guest's.
    OptText user = LocalStore::readString(SAVED_USER_KEY);
    OptText password = SecretStore::readText(SAVED_PASSWORD_KEY);
    if (!present(user)) {
        OptText guestKey = SecretStore::readText(guestKeyOf(StartMenuScreen::chosenServerIndex));
        isGuest = present(guestKey);
        // Neither an account nor a guest key for the chosen server: there is nothing to log in
        // with, and the method ends without a message.
        if (!isGuest) return;
        user = guestKey;
        // The guest password is a setting (RequestService), not a constant of this screen.
        password = RequestService::guestPassword();
    } else {
        isGuest = false;
    }
    // A missing password stops the login, whereas an empty one, handled next, sends the focus to
    // the password field so that the player can fill it in.
    if (!password || Midlet::clientVersion.empty() || !present(user)) return;
    if (password->empty()) {
        focusIndex = 1;
        giveFocus(1);
        return;
    }
    auto session = GameSession::getInstance();
    if (!session->isConnected()) GameCanvas::connectMain();
    // A guest key is a credential: it stays out of the log, as the password does.
    Log::info("login " + (isGuest ? std::string("(guest)") : *user) + " version " + Midlet::clientVersion +
              " guest " + (isGuest ? "1" : "0"));
    RequestService::getInstance().login(*user, *password, Midlet::clientVersion, isGuest ? 1 : 0);
    // Asked a second time because connectMain may have changed the answer; the wait screen or the
    // failure message follows the state after the request.
    if (session->isConnected()) {
        GameCanvas::showWaitScreen();
    } else {
        // The same words as the start menu's for a server that does not answer.
        showOk(UiText::connectionFailedText);
    }
    focusIndex = 0;
    // The test for a guest also prevents endless recursion: leaveRegisterMode calls doLogin when
    // isGuest is set, and would be called from here again.
    if (!isGuest) leaveRegisterMode();
}

void LoginScreen::saveLogin() {
    if (rememberLogin) {
        // 1 and 2 are the pair the constructor tells apart. In the other branch both credentials
        // are overwritten with empty texts, which makes doLogin pass over the account and look for
        // a guest key.
        LocalStore::writeInt(REMEMBER_LOGIN_KEY, 1);
        LocalStore::writeString(SAVED_USER_KEY, lowerCased(trimmed(userField->getText())));
        SecretStore::writeText(SAVED_PASSWORD_KEY, lowerCased(trimmed(passwordField->getText())));
    } else {
        LocalStore::writeInt(REMEMBER_LOGIN_KEY, 2);
        LocalStore::writeString(SAVED_USER_KEY, "");
        SecretStore::writeText(SAVED_PASSWORD_KEY, "");
    }
}

void LoginScreen::logout() {
    // Cleared before the branch, so it also happens when a guest then answers no.
    StartMenuScreen::retryTicks = 0;
    if (isGuest) {
        // A guest who logs out loses the way back to its characters unless it registered.
        // The answers are the main panel's: yes closes the session, forgets the saved login
        // and both fields and shows this screen; no only closes the dialog.
        const SidePanelPtr panel = SidePanel::mainPanel();
        auto yes = std::make_shared<Command>(UiText::yesCaption, panel, ACTION_GUEST_LOGOUT_YES, nullptr);
        auto no = std::make_shared<Command>(UiText::noCaption, panel, ACTION_GUEST_LOGOUT_NO, nullptr);
        deref(GameCanvas::instance).showTwoCommandDialog(UiText::guestLogoutWarning, yes, no);
        return;
    }
    GameCanvas& canvas = deref(GameCanvas::instance);
    // The reset below is the return; a deferred one would run it a second time next tick.
    canvas.pendingReset = false;
    canvas.resetToScreen(shared_from_this());
}

void LoginScreen::enterRegisterMode() {
    GameCanvas::closeDialog();
    registerMode = true;
    passwordField->setFocus(false);
    userField->setFocus(true);
}

void LoginScreen::leaveRegisterMode() {
    // For a guest, back means logging in again rather than returning to the form. doLogin works
    // out isGuest anew, and if it finds a saved account after all, it comes back here by the other
    // path.
    if (isGuest) {
        doLogin();
        return;
    }
    registerMode = false;
    giveFocus(0);
}

bool LoginScreen::isPhoneNumber(const std::string& text) {
    // A leading '+' is a sign as for any signed number, but only before a digit.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so a plus is stepped over by hand. "+-5" keeps
    // its plus and therefore fails, as does a lone "+".
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
    int64_t value = 0;
    const auto result = std::from_chars(first, last, value);
    // The number must use up the whole text and fit 64 bits. "0123456789" passes; "12a" stops at
    // the letter, so ptr is not last; a number too large sets ec; an empty text has first equal to
    // last.
    return first != last && result.ec == std::errc() && result.ptr == last;
}

void LoginScreen::checkRegisterInput() {
    const std::string user = userField->getText();
    const std::string password = passwordField->getText();
    if (user.empty()) return showOk(UiText::accountNameRequiredText);
    if (password.empty()) return showOk(UiText::passwordRequiredText);
    // At least five characters are needed, whichever kind of name it is.
    if (codePoints(user) <= 4) return showOk(UiText::accountNameTooShortText);
    std::string kindLabel = UiText::emailLabel;
    // In language 2 a number is not taken as a phone number; it falls to the email test and fails
    // there for want of the markers.
    if (UiText::language != 2 && isPhoneNumber(user)) {
        const int32_t length = codePoints(user);
        // "0123456789" has 10 characters and starts with "0", so it passes. "+12345678" is a
        // number to isPhoneNumber but starts with neither prefix, so it is refused here.
        if (length < 8 || length > 12 || !(startsWith(user, PHONE_PREFIX_1) || startsWith(user, PHONE_PREFIX_2))) {
            return showOk(UiText::invalidPhoneNumberText);
        }
        kindLabel = UiText::phoneNumberLabel;
    } else if (user.find(EMAIL_MARKER_1) == std::string::npos || user.find(EMAIL_MARKER_2) == std::string::npos) {
        return showOk(UiText::invalidEmailText);
    }
    std::string masked;
    // One mark per character, so the question shows how long the password is but not what it says.
    for (int32_t i = codePoints(password); i > 0; --i) masked += PASSWORD_MASK;
    const std::string text = UiText::confirmationIntro + kindLabel + LABEL_SEPARATOR + user + CONFIRM_LINE_BREAK +
                             UiText::passwordLabel + LABEL_SEPARATOR + masked;
    auto self = std::static_pointer_cast<LoginScreen>(shared_from_this());
    // Nothing is sent yet. Yes comes back through perform as ACTION_REGISTER_CONFIRM, which calls
    // sendRegister; no goes to the canvas instead of this screen.
    auto confirm = std::make_shared<Command>(UiText::confirmCaption, self, ACTION_REGISTER_CONFIRM, nullptr);
    auto no = std::make_shared<Command>(UiText::noCaption, GameCanvas::instance, GameCanvas::ACTION_OK, nullptr);
    deref(GameCanvas::instance).showTwoCommandDialog(text, confirm, no);
}

void LoginScreen::sendRegister() {
    deref(GameCanvas::instance).showOkDialogWithSpinner(UiText::registeringText);
    if (!GameSession::getInstance()->isConnected()) GameCanvas::connectMain();
    // The fields are read again rather than handed over from checkRegisterInput, since the
    // confirming command carries no parameter.
    const std::string user = userField->getText();
    const std::string password = passwordField->getText();
    // If this server has a stored guest key, it goes along with the new credentials; otherwise the
    // optional is empty.
    const OptText guestKey = SecretStore::readText(guestKeyOf(StartMenuScreen::chosenServerIndex));
    RequestService::getInstance().sendAccountCredentials(user, password, guestKey);
    // The login that follows the server's acceptance uses the new account.
    LocalStore::writeString(SAVED_USER_KEY, user);
    SecretStore::writeText(SAVED_PASSWORD_KEY, password);
}

void LoginScreen::perform(int32_t actionId, const ObjectPtr&) {
    if (loginPending) return;
    switch (actionId) {
        case ACTION_OK: {
            // Saved before the menu takes over, because doLogin takes the credentials from the
            // store and not from the fields.
            LocalStore::writeString(SAVED_USER_KEY, trimmed(userField->getText()));
            SecretStore::writeText(SAVED_PASSWORD_KEY, trimmed(passwordField->getText()));
            auto menu = StartMenuScreen::canvasStartMenu();
            if (StartMenuScreen::menuMode) {
                menu->switchToMe();
            } else {
                menu->showDownloadScreen();
            }
            break;
        }
        case ACTION_ACCOUNTS:
            AccountListScreen::getInstance()->switchToMe();
            break;
        case ACTION_REGISTER:
            checkRegisterInput();
            break;
        case ACTION_REGISTER_CONFIRM:
            sendRegister();
            break;
        case ACTION_REGISTER_BACK:
            leaveRegisterMode();
            break;
        default:
            break;
    }
}

void LoginScreen::switchToMe() {
    SoundManager::getInstance()->stopAll();
    // On a phone no field takes the focus (a tap opens the keyboard); on a desktop the
    // account name takes the letters at once.
    focusIndex = 0;
    userField->setFocus(FieldFocus::focusOnOpen());
    passwordField->setFocus(false);
    // Returns early if kind 0 with the current variant is the background loaded last, so coming
    // back to this screen costs no reloading.
    MapBackground::loadMapBackground(0);
    Screen::switchToMe();
}

void LoginScreen::updateReloginCountdown() {
    if (reloginCountdown <= 0) return;
    GameCanvas::showWaitScreen();
    const int64_t now = SystemUtil::currentTimeMillis();
    reloginTickTime = now;
    // At most one second is taken off per call, and the clock restarts from now: after a pause of
    // five seconds the countdown drops by one, not by five.
    if (now - reloginDecrementTime < 1000) return;
    const int16_t was = reloginCountdown;
    reloginCountdown = int16_t(was - 1);
    reloginDecrementTime = now;
    // The counter is already 0 at this point, so the next tick stops at the first line and the
    // login is started once.
    if (was == 1) canvasLoginScreen()->doLogin();
}

void LoginScreen::update() {
    updateReloginCountdown();
    // Set on each update, so a change of language shows without making the fields again.
    userField->hint = UiText::language == 2 ? UiText::emailLabel
                                            : UiText::phoneNumberLabel + HINT_SEPARATOR + UiText::emailLabel;
    passwordField->hint = UiText::passwordLabel;
    userField->update();
    passwordField->update();
    MapEffect::updateAll(MapEffect::mapEffects);
    // The flag is cleared before sending, so the request goes out once for each accepted login and
    // not on each tick after the last block came in.
    if (dataReadyAwaited && !dataPending[0] && !dataPending[1] && !dataPending[2] && !dataPending[3]) {
        dataReadyAwaited = false;
        // The ready request: character selection without an id.
        RequestService::getInstance().sendLoginFollowUp();
    }
    GameScreen::cameraX += 1;
    // On a 240 wide screen the camera runs from 100 to 820, one pixel per tick, and then jumps
    // back to 100.
    if (GameScreen::cameraX > 3 * W() + 100) GameScreen::cameraX = 100;
    setSoftKeys();
}

void LoginScreen::updateKey() {
    if (loginPending) return;
    auto& pressed = GameCanvas::keysPressed;
    const bool up = pressed[size_t(Screen::upKey())];
    const bool down = pressed[size_t(Screen::downKey())];
    // A guest in the normal form: keys and taps do not move the focus into the fields. In register
    // mode a guest needs them like anyone else.
    const bool guestNormal = !registerMode && isGuest;
    if (up || down) {
        // With two fields, up and down come to the same thing: the other one.
        focusIndex = focusIndex == 0 ? 1 : 0;
        GameCanvas::clearKeysPressed();
        if (!guestNormal) giveFocus(focusIndex);
    }
    setSoftKeys();
    // A tap updates focusIndex alone; the fields' own focus is not changed by this code.
    if (GameCanvas::pointerReleased && !guestNormal) {
        const TextField& user = *userField;
        const TextField& password = *passwordField;
        if (GameCanvas::isPointerInRect(user.x, user.y, user.width, user.height)) {
            focusIndex = 0;
        } else if (GameCanvas::isPointerInRect(password.x, password.y, password.width, password.height)) {
            focusIndex = 1;
        }
    }
    // Escape leaves the register mode; the normal mode has no way back.
    if (registerMode) {
        // Holds the screen until the end of this method: the command may make the canvas drop it,
        // and Screen::updateKey still runs on it afterwards.
        const ScreenPtr keep = shared_from_this();
        FieldFocus::escapeTo(registerBackCommand);
    }
    Screen::updateKey();
    // After the base class, which would otherwise find the keys already gone. Clearing them keeps
    // one press from counting again in the next tick.
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerReleased = false;
}

void LoginScreen::keyPress(int32_t code) {
    if (FieldFocus::isTab(code)) {
        if (loginPending || (!registerMode && isGuest)) return;
        // The fields are asked rather than focusIndex, since taps and switchToMe can make the two
        // differ; -1 stands for no focus at all.
        const int32_t current = userField->isFocused() ? 0 : passwordField->isFocused() ? 1 : -1;
        focusIndex = FieldFocus::next(current, 2);
        giveFocus(focusIndex);
        return;
    }
    if (userField->isFocused()) {
        userField->keyPress(code);
    } else if (passwordField->isFocused()) {
        passwordField->keyPress(code);
    }
}

void LoginScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    if (GameFontPtr font = labelFont()) {
        font->drawStringShadow(g, VERSION_LABEL + Midlet::clientVersion, W() - 2, 17, GameFont::ALIGN_RIGHT,
                               shadowFont());
        font->drawStringShadow(g, StartMenuScreen::webLink, W() - 2, 2, GameFont::ALIGN_RIGHT, shadowFont());
    }
    // While a speech is open the backdrop and the version text stay, but neither the form nor the
    // base class is painted.
    if (NpcDialog::openSpeech) return;
    if (!GameCanvas::currentDialog) {
        const int32_t panelX = W() / 2 - 92 + (W() < 185 ? 16 : 0);
        const int32_t panelY = H() / 2 - 40;
        // The box is 20 wider than the fields in both sizes, 160 for 140 and 180 for 160, which
        // leaves 10 pixels on either side of them.
        MapPopup::paintBox(g, panelX, panelY, W() < 200 ? 160 : 180, 105, 0, true);
        const int32_t fieldY = H() / 2 - 10;
        const int32_t logoY = fieldY - (H() <= 220 ? 45 : 50);
        if (H() > 160 && logoImage) {
            g.drawImage(logoImage, W() / 2, logoY, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        }
        AnimatedLogo::paintLogo(g, W() / 2, logoY, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        // Repeated for each frame, so the fields follow a change of screen size together with the
        // box.
        layoutFields();
        userField->paint(g);
        passwordField->paint(g);
        if (W() <= 175) {
            if (GameFontPtr font = labelFont()) {
                font->drawString(g, UiText::accountLabel + LABEL_SEPARATOR, userField->x - 35, userField->y + 7,
                                 GameFont::ALIGN_LEFT);
                font->drawString(g, UiText::passwordLabel + LABEL_SEPARATOR, passwordField->x - 35,
                                 passwordField->y + 7, GameFont::ALIGN_LEFT);
                font->drawString(g, UiText::serverLabel + LABEL_SEPARATOR + serverName, W() / 2,
                                 passwordField->y + 32, GameFont::ALIGN_CENTER);
            }
        }
    }
    Screen::paint(g);
}

}  // namespace rpg

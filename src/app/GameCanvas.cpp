#include "app/GameCanvas.h"

#include <cstdlib>
#include <exception>

#include "app/AppAssets.h"
#include "app/Command.h"
#include "app/Fault.h"
#include "app/DelayedAction.h"
#include "app/Dialog.h"
#include "app/InputDialog.h"
#include "app/MessageDialog.h"
#include "app/NoticeBox.h"
#include "app/TextField.h"
#include "app/UiPainter.h"
#include "app/Display.h"
#include "app/LocalStore.h"
#include "app/Main.h"
#include "app/Menu.h"
#include "app/Midlet.h"
#include "app/Screen.h"
#include "app/StaticReset.h"
#include "app/SystemUtil.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "net/AuxSession.h"
#include "net/Log.h"
#include "text/UiText.h"

namespace rpg {

int32_t GameCanvas::screenWidth = 0;
int32_t GameCanvas::screenHeight = 0;
int32_t GameCanvas::halfWidth = 0;
int32_t GameCanvas::halfHeight = 0;
bool GameCanvas::isTouch = false;
bool GameCanvas::widthAtLeast240 = false;
bool GameCanvas::widthBelow320 = false;
bool GameCanvas::widthAtLeast320 = false;
std::shared_ptr<GameCanvas> GameCanvas::instance;
ScreenPtr GameCanvas::currentScreen;
DialogPtr GameCanvas::currentDialog;
std::shared_ptr<Menu> GameCanvas::menu;
ScreenPtr GameCanvas::loginScreen;
ScreenPtr GameCanvas::startMenuScreen;
ScreenPtr GameCanvas::serverListScreen;
MessageDialogPtr GameCanvas::messageDialog;
InputDialogPtr GameCanvas::inputDialog;
UiPainterPtr GameCanvas::uiPainter;
ImagePtr GameCanvas::spinnerImage;
std::array<ImagePtr, 3> GameCanvas::frameImages;
int32_t GameCanvas::tickCount = 0;
int64_t GameCanvas::tickTime = 0;
int32_t GameCanvas::tickCountdown = 0;
bool GameCanvas::pulse780 = false;
bool GameCanvas::pulse7800 = false;
int32_t GameCanvas::ticksThisSecond = 0;
int32_t GameCanvas::ticksPerSecond = 0;
std::array<bool, GameCanvas::KEY_COUNT> GameCanvas::keysPressed{};
std::array<bool, GameCanvas::KEY_COUNT> GameCanvas::keysReleased{};
std::array<bool, GameCanvas::KEY_COUNT> GameCanvas::keysHeld{};
int32_t GameCanvas::lastKeyCode = 0;
int32_t GameCanvas::pointerX = 0, GameCanvas::pointerY = 0;
int32_t GameCanvas::pressX = 0, GameCanvas::pressY = 0;
int32_t GameCanvas::dragOriginX = 0, GameCanvas::dragOriginY = 0;
int32_t GameCanvas::hoverX = 0, GameCanvas::hoverY = 0;
bool GameCanvas::pointerDown = false;
bool GameCanvas::pointerUp = false;
bool GameCanvas::pointerReleased = false;
bool GameCanvas::pointerTapped = false;
bool GameCanvas::pointerDragging = false;
bool GameCanvas::pointerUsed = false;
int32_t GameCanvas::wheelDelta = 0;
std::array<ScreenPoint, 4> GameCanvas::pointerTrail{};
int32_t GameCanvas::pointerTrailIndex = 0;
int64_t GameCanvas::lastInputTime = 0;
bool GameCanvas::lowGraphics = false;
bool GameCanvas::digitKeysEnabled = true;
bool GameCanvas::screenUpdatePaused = false;
bool GameCanvas::showCornerBadge = false;
bool GameCanvas::soundEnabled = true;
int32_t GameCanvas::keyboardTicks = 0;
ObjectVector<OptText> GameCanvas::noticeQueue;
OptText GameCanvas::noticeText;
int32_t GameCanvas::noticeX = -60;
int32_t GameCanvas::noticeStep = -1;
ObjectVector<ObjectPtr> GameCanvas::tickObjects;
ObjectVector<ObjectPtr> GameCanvas::paintObjects;

namespace {
StaticReset canvasReset(StartupRank::Application, &GameCanvas::resetStatics);

constexpr const char* STORE_VERSION_KEY = "storeVersion";
constexpr int32_t STORE_VERSION = 2;
constexpr const char* CLIENT_TYPE_KEY = "clientType";
constexpr const char* GRAPHICS_KEY = "lowGraphics";
constexpr int32_t IDLE_EXIT_MS = 20000;
}  // namespace

void GameCanvas::resetStatics() {
    screenWidth = screenHeight = halfWidth = halfHeight = 0;
    isTouch = widthAtLeast240 = widthBelow320 = widthAtLeast320 = false;
    instance.reset();
    currentScreen.reset();
    currentDialog.reset();
    menu.reset();
    loginScreen.reset();
    startMenuScreen.reset();
    serverListScreen.reset();
    messageDialog.reset();
    inputDialog.reset();
    uiPainter.reset();
    spinnerImage.reset();
    frameImages.fill(nullptr);
    tickCount = 0;
    tickTime = 0;
    tickCountdown = 0;
    pulse780 = pulse7800 = false;
    ticksThisSecond = ticksPerSecond = 0;
    keysPressed.fill(false);
    keysReleased.fill(false);
    keysHeld.fill(false);
    lastKeyCode = 0;
    pointerX = pointerY = pressX = pressY = dragOriginX = dragOriginY = hoverX = hoverY = 0;
    pointerDown = pointerUp = pointerReleased = pointerTapped = pointerDragging = pointerUsed = false;
    wheelDelta = 0;
    pointerTrail = {};
    pointerTrailIndex = 0;
    lastInputTime = 0;
    lowGraphics = false;
    digitKeysEnabled = true;
    screenUpdatePaused = false;
    showCornerBadge = false;
    soundEnabled = true;
    keyboardTicks = 0;
    noticeQueue.removeAllElements();
    noticeText.reset();
    noticeX = -60;
    noticeStep = -1;
    tickObjects.removeAllElements();
    paintObjects.removeAllElements();
}

std::shared_ptr<GameCanvas> GameCanvas::create() {
    std::shared_ptr<GameCanvas> canvas(new GameCanvas());
    instance = canvas;
    canvas->initCanvas();
    return canvas;
}

GameCanvas::GameCanvas() : graphics_(std::make_shared<CanvasGraphics>()) {
    nextSecondTime_ = SystemUtil::currentTimeMillis() + 1000;
    // A store written by an older layout is wiped once (keeping the display settings).
    int32_t storeVersion = LocalStore::readInt(STORE_VERSION_KEY);
    if (storeVersion != STORE_VERSION) {
        if (storeVersion != -1) Main::saveZoom();
        LocalStore::writeInt(STORE_VERSION_KEY, STORE_VERSION);
    }
    // First run of this client version.
    if (LocalStore::readInt(Midlet::clientVersion) != 1) {
        Main::saveZoom();
        LocalStore::writeInt(Midlet::clientVersion, 1);
    }
}

void GameCanvas::initCanvas() {
    if (Display::display) Display::display->setCanvas(instance);
    screenWidth = Display::display ? Display::display->getWidth() : 0;
    screenHeight = Display::display ? Display::display->getHeight() : 0;
    halfWidth = screenWidth / 2;
    halfHeight = screenHeight / 2;
    isTouch = true;
    widthAtLeast240 = screenWidth >= 240;
    widthBelow320 = screenWidth < 320;
    widthAtLeast320 = screenWidth >= 320;
    messageDialog = std::make_shared<MessageDialog>();
    // Made once the screen size is known, so that its close button lies on the screen.
    menu = Menu::create();
    if (screenHeight <= 160) Screen::softKeyHeight = 17;
    // TODO(world-core): the game screen's size static.
    GameFont::createFonts();
    if (GameFontPtr mainFont = UiPainter::mainFont()) Screen::softKeyBarHeight = mainFont->getHeight() + 8;
    uiPainter = std::make_shared<UiPainter>();
    UiPainter::loadImages();
    spinnerImage = Image::loadImage(AppAssets::SPINNER);
    frameImages[2] = Image::loadImage(AppAssets::INPUT_FRAME_CORNER);
    // TODO(drawing): the corner badge, the other frame images and the decoration images.

    // Stored client type: a value above 7 is replaced by this build's type.
    int32_t storedType = LocalStore::readInt(CLIENT_TYPE_KEY);
    if (storedType != -1) {
        if (storedType > 7) {
            LocalStore::writeInt(CLIENT_TYPE_KEY, SystemUtil::clientType);
        } else {
            SystemUtil::clientType = storedType;
        }
    }
    lowGraphics = LocalStore::readInt(GRAPHICS_KEY) == 1;
    Command::loadImages();
    // TODO(texts-startmenu): the start menu, server list and login screens.
}

void GameCanvas::update() {
    const int64_t now = SystemUtil::currentTimeMillis();
    if (nextSecondTime_ < now) {
        nextSecondTime_ += 1000;
        ticksPerSecond = ticksThisSecond;
        ticksThisSecond = 0;
    }
    ++ticksThisSecond;
    if (noticeQueue.size() > 0 && !noticeText) {
        OptText first = noticeQueue.firstElement();
        noticeQueue.removeElementAt(0);
        showScrollingNotice(first.value_or(""));
    }
    if (tickCount % 5 == 0) tickTime = now;
    // The native keyboard never reports itself visible on this build, so the shift is
    // always released here.
    CanvasGraphics::keyboardOffsetY = 0;
    keyboardTicks = 0;

    try {
        updateGuarded();
    } catch (const std::exception& e) {
        // The tick ends here; pointerTapped stays for the next tick.
        Log::reportError(std::string("canvas tick failed: ") + e.what());
        return;
    }
    pointerTapped = false;
}

void GameCanvas::updateGuarded() {
    tickObjects.removeAllElements();
    const int64_t now = SystemUtil::currentTimeMillis();
    // Each pulse is true for exactly one tick, never two in a row.
    if (now - last780_ >= 780 && !pulse780) {
        pulse780 = true;
        last780_ = now;
    } else {
        pulse780 = false;
    }
    if (now - last7800_ >= 7800 && !pulse7800) {
        pulse7800 = true;
        last7800_ = now;
    } else {
        pulse7800 = false;
    }
    if (tickCountdown > 0) --tickCountdown;
    ++tickCount;
    if (tickCount > 10000) {
        if (now - lastInputTime > IDLE_EXIT_MS && currentScreen && currentScreen == loginScreen && Midlet::midletInstance) {
            Midlet::midletInstance->exitApplication();
        }
        tickCount = 0;
    }
    if (currentScreen) {
        // TODO(world-keys-actions): the NPC dialogues come first.
        // TODO(side-panel): the side panels.
        if (currentDialog) {
            DialogPtr dialog = currentDialog;
            dialog->update();
        } else if (menu && menu->isOpen) {
            std::shared_ptr<Menu> bar = menu;
            bar->update();
            bar->updateKey();
        }
        ScreenPtr screen = currentScreen;
        if (!screenUpdatePaused) screen->update();
        screen = currentScreen;
        if (screen) screen->updateKey();
        // TODO(world-paint-update): the task guide arrow.
    }
    DelayedAction::poll();
    NoticeBox::update();
    // TODO(dispatch-login): the deferred reset to the login screen and the connection events.
    updateNotice();
    // TODO(world-paint-update): the game screen's info panels.
}

void GameCanvas::updateNotice() {
    // TODO(world-core): the notice scrolls only while the game screen shows.
}

void GameCanvas::showScrollingNotice(const std::string& text) {
    noticeText = text;
    noticeStep = -1;
    noticeX = screenWidth - 60;
}

void GameCanvas::paint(CanvasGraphics& g) {
    try {
        paintObjects.removeAllElements();
        if (currentScreen) {
            ScreenPtr screen = currentScreen;
            screen->paint(g);
        }
        resetView(g);
        // TODO(side-panel): the side panels and their chat boxes.
        NoticeBox::paint(g);
        if (currentDialog) {
            DialogPtr dialog = currentDialog;
            dialog->paint(g);
        } else if (menu && menu->isOpen) {
            resetView(g);
            std::shared_ptr<Menu> bar = menu;
            bar->paint(g);
        }
        // TODO(world-paint-update): info panels, countdown popup, NPC dialogues, wait screen,
        // the effect list's top layer, the corner badge and the scrolling notice.
    } catch (const std::exception& e) {
        Log::reportError(std::string("canvas paint failed: ") + e.what());
    }
}

void GameCanvas::resetView(CanvasGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, screenWidth, screenHeight);
}

void GameCanvas::paintSpinner(int32_t x, int32_t y, CanvasGraphics& g) {
    g.drawRegion(spinnerImage, 0, Main::f * 16, 16, 16, CanvasGraphics::TRANS_NONE, x, y,
                 CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
}

void GameCanvas::closeDialog() {
    if (inputDialog) inputDialog->textField->maxLength = TextField::DEFAULT_MAX_LENGTH;
    currentDialog.reset();
    NoticeBox::hide();
}

void GameCanvas::perform(int32_t actionId, const ObjectPtr&) {
    // TODO(dispatch-login): the rest of the canvas's action table.
    if (actionId == InputDialog::CANCEL_ACTION) {
        NoticeBox::hide();
        currentDialog.reset();
        // TODO(texts-startmenu): clear the start menu's two busy flags.
    }
}

void GameCanvas::showOkDialog(const std::string& text) {
    auto ok = std::make_shared<Command>(UiText::okCaption, instance, InputDialog::CANCEL_ACTION, nullptr);
    MessageDialog& dialog = deref(messageDialog);
    dialog.setMessage(text, nullptr, ok, nullptr);
    currentDialog = messageDialog;
}

void GameCanvas::connectSecond() {
    auto aux = AuxSession::getInstance();
    if (aux->isConnected()) return;
    const std::string host = Midlet::secondHost.value_or("");
    Log::info("connect second " + host + ":" + std::to_string(Midlet::secondPort));
    aux->connect(host, Midlet::secondPort);
}

void GameCanvas::hideKeyboard() {
    CanvasGraphics::keyboardOffsetY = 0;
    keyboardTicks = 0;
    Main::closeNativeKeyboard();
}

// --- input -----------------------------------------------------------------------------

void GameCanvas::keyPressed(int32_t code) {
    lastInputTime = SystemUtil::currentTimeMillis();
    if (code >= 32 || code == 8 || code == 10 || code == 13) lastKeyCode = code;
    mapKeyPressed(code);
}

void GameCanvas::keyReleased(int32_t code) {
    lastKeyCode = 0;
    mapKeyReleased(code);
}

namespace {
// Digit keys 1-6 and 8 count only on the screens that read them as digits.
// TODO(world-core): true on the catch game screen, and on the game screen while digit keys
// are enabled and the chat box is closed.
bool digitCondition() { return false; }

// TODO(world-core): a game or catch game screen while the own character's input lock holds.
bool movementLock() { return false; }

void press(int number) {
    GameCanvas::keysHeld[size_t(number)] = true;
    GameCanvas::keysPressed[size_t(number)] = true;
}

void release(int number, bool markReleased) {
    GameCanvas::keysHeld[size_t(number)] = false;
    if (markReleased) GameCanvas::keysReleased[size_t(number)] = true;
}

void lockAll() {
    GameCanvas::clearKeysHeld();
    GameCanvas::clearKeysPressed();
}
}  // namespace

void GameCanvas::mapKeyPressed(int32_t code) {
    if (currentDialog) {
        DialogPtr dialog = currentDialog;
        dialog->keyPress(code);
        lastKeyCode = 0;
        return;
    }
    if (currentScreen) {
        ScreenPtr screen = currentScreen;
        screen->keyPress(code);
    }
    auto movement = [](std::initializer_list<int> numbers) {
        if (movementLock()) {
            lockAll();
            return;
        }
        for (int n : numbers) press(n);
    };
    switch (code) {
        case 48: press(0); break;
        case 55: press(7); break;
        case 57: press(9); break;
        case 49: case 50: case 51: case 52: case 53: case 54: case 56:
            if (digitCondition()) press(code - 48);
            break;
        case 42: press(10); break;
        case 35: press(11); break;
        case -6: case -21: press(12); break;
        case -7: case -22: press(13); break;
        case -8: press(14); break;
        case -26: press(16); break;
        case 113: press(17); break;
        case -1: case -38: movement({21}); break;
        case -2: case -39: movement({22}); break;
        case -3: movement({23}); break;
        case -4: movement({24}); break;
        case -5: case 10: movement({25, 15}); break;
        default: break;
    }
}

void GameCanvas::mapKeyReleased(int32_t code) {
    switch (code) {
        case 48: release(0, true); break;
        case 55: release(7, true); break;
        case 57: release(9, true); break;
        case 49: case 50: case 51: case 52: case 53: case 54: case 56:
            if (digitCondition()) release(code - 48, true);
            break;
        case 42: release(10, true); break;
        case 35: release(11, true); break;
        case -6: case -21: release(12, true); break;
        case -7: case -22: release(13, true); break;
        case -8: release(14, false); break;
        case -26: release(16, false); break;
        case 113: release(17, true); break;
        case -1: case -38: release(21, false); break;
        case -2: case -39: release(22, false); break;
        case -3: release(23, false); break;
        case -4: release(24, false); break;
        case -5: case 10:
            release(25, true);
            release(15, true);
            break;
        default: break;
    }
}

void GameCanvas::pointerPressed(int32_t x, int32_t y) {
    pointerUsed = true;
    pointerDragging = pointerUp = pointerReleased = pointerTapped = false;
    pointerDown = true;
    pressX = dragOriginX = pointerX = x;
    pressY = dragOriginY = pointerY = y;
    lastInputTime = SystemUtil::currentTimeMillis();
}

void GameCanvas::pointerDragged(int32_t x, int32_t y) {
    pointerTapped = false;
    // A move of exactly 9 pixels is not yet a drag.
    if (std::abs(x - dragOriginX) > 9 || std::abs(y - dragOriginY) > 9) {
        pointerDown = true;
        pointerUp = false;
        pointerDragging = true;
    }
    pointerX = x;
    pointerY = y;
    pointerTrailIndex = (pointerTrailIndex + 1) % 4;
    pointerTrail[size_t(pointerTrailIndex)] = {x, y};
}

void GameCanvas::pointerReleasedAt(int32_t x, int32_t y) {
    if (!pointerDragging) pointerTapped = true;
    pointerDown = false;
    pointerUp = true;
    pointerReleased = true;
    pointerDragging = false;
    pointerX = x;
    pointerY = y;
    Screen::focusedSoftKey = -1;
}

void GameCanvas::pointerMoved(int32_t x, int32_t y) {
    hoverX = x;
    hoverY = y;
}

void GameCanvas::mouseWheel(int32_t delta) {
    wheelDelta = delta;
    // TODO(side-panel): the shown main side panel's wheel handler.
}

bool GameCanvas::isPointerIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return (pointerDown || pointerReleased) && pointerX >= x && pointerX <= x + w && pointerY >= y && pointerY <= y + h;
}

bool GameCanvas::isHoverIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return hoverX >= x && hoverX <= x + w && hoverY >= y && hoverY <= y + h;
}

void GameCanvas::clearKeysPressed() {
    keysPressed.fill(false);
    pointerReleased = false;
}

ImagePtr GameCanvas::loadImage(const std::string& name) { return Image::loadImage(name); }

ImagePtr GameCanvas::loadZoomImage(const std::string& name) { return Image::loadZoomImage(name); }

void GameCanvas::clearKeysHeld() { keysHeld.fill(false); }

void GameCanvas::resetPointer() {
    pointerDown = pointerUp = pointerReleased = pointerTapped = pointerUsed = false;
    // TODO(world-core): the game screen's two pointer-gesture fields.
}

}  // namespace rpg

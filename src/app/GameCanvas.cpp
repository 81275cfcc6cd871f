#include "app/GameCanvas.h"
#include "ui/KeyCodeMap.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "app/AppAssets.h"
#include "store/SecretStore.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/DelayedAction.h"
#include "ui/Dialog.h"
#include "ui/InputDialog.h"
#include "core/IntOps.h"
#include "ui/MessageDialog.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"
#include "ui/Display.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "screens/Menu.h"
#include "app/LoginLists.h"
#include "app/Midlet.h"
#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "dispatch/MessageHandler.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "requests/RequestService.h"
#include "net/Log.h"
#include "model/Character.h"
#include "fx/AnimatedLogo.h"
#include "fx/SoundManager.h"
#include "fx/InfoPanel.h"
#include "model/Npc.h"
#include "model/MapItem.h"
#include "fx/SmallImageStore.h"
#include "screens/CatchGameScreen.h"
#include "screens/CountdownPopup.h"
#include "screens/CreateCharacterScreen.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/NpcDialog.h"
#include "screens/ServerListScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "screens/TaskGuideArrow.h"
#include "text/UiText.h"

namespace rpg {

bool GameCanvas::widthAtLeast240 = false;
bool GameCanvas::widthBelow320 = false;
bool GameCanvas::widthAtLeast320 = false;
std::shared_ptr<GameCanvas> GameCanvas::instance;
std::shared_ptr<Menu> GameCanvas::menu;
ScreenPtr GameCanvas::loginScreen;
ScreenPtr GameCanvas::startMenuScreen;
ScreenPtr GameCanvas::serverListScreen;
MessageDialogPtr GameCanvas::messageDialog;
InputDialogPtr GameCanvas::inputDialog;
UiPainterPtr GameCanvas::uiPainter;
ImagePtr GameCanvas::spinnerImage;
std::array<ImagePtr, 3> GameCanvas::frameImages;
std::array<int32_t, 2> GameCanvas::frameImageWidths{};
std::array<int32_t, 2> GameCanvas::frameImageHeights{};
ImagePtr GameCanvas::cornerBadgeImage;
ImagePtr GameCanvas::loadingImage;
ImagePtr GameCanvas::clearFieldImage;
std::array<ImagePtr, GameCanvas::STAND_AURA_FRAMES> GameCanvas::standAuraImages;
std::array<ImagePtr, GameCanvas::STAND_AURA_FRAMES> GameCanvas::standAuraImagesBack;
int32_t GameCanvas::tickCountdown = 0;
bool GameCanvas::pulse780 = false;
bool GameCanvas::pulse7800 = false;
int32_t GameCanvas::ticksThisSecond = 0;
int32_t GameCanvas::ticksPerSecond = 0;
int32_t GameCanvas::lastKeyCode = 0;
bool GameCanvas::controlHeld = false;
bool GameCanvas::pastePressed = false;
std::deque<int32_t> GameCanvas::typedKeyCodes;
bool GameCanvas::lastKeyCodeSeen = false;
int32_t GameCanvas::pressX = 0, GameCanvas::pressY = 0;
int32_t GameCanvas::dragOriginX = 0, GameCanvas::dragOriginY = 0;
int32_t GameCanvas::hoverX = 0, GameCanvas::hoverY = 0;
bool GameCanvas::pointerDragging = false;
bool GameCanvas::pointerUsed = false;
int32_t GameCanvas::wheelDelta = 0;
std::array<ScreenPoint, 4> GameCanvas::pointerTrail{};
int32_t GameCanvas::pointerTrailIndex = 0;
int64_t GameCanvas::lastInputTime = 0;
bool GameCanvas::keyFocusSecond = false;
int32_t GameCanvas::graphicsLevel = -1;
bool GameCanvas::mapLoading = false;
bool GameCanvas::digitKeysEnabled = true;
bool GameCanvas::screenUpdatePaused = false;
bool GameCanvas::showCornerBadge = false;
bool GameCanvas::soundEnabled = true;
std::map<std::string, std::string> GameCanvas::keyedTexts;
std::vector<std::string> GameCanvas::receivedNames;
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
constexpr const char* GRAPHICS_KEY = "lowGraphics";
// Between the wait text and the relogin countdown, and after it.
constexpr const char* WAIT_COUNT_PREFIX = " (";
constexpr const char* WAIT_COUNT_SUFFIX = "s)";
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
    frameImageWidths.fill(0);
    frameImageHeights.fill(0);
    cornerBadgeImage.reset();
    loadingImage.reset();
    clearFieldImage.reset();
    standAuraImages.fill(nullptr);
    standAuraImagesBack.fill(nullptr);
    resetDust();
    tickCount = 0;
    tickTime = 0;
    tickCountdown = 0;
    pulse780 = pulse7800 = false;
    ticksThisSecond = ticksPerSecond = 0;
    keysPressed.fill(false);
    keysReleased.fill(false);
    keysHeld.fill(false);
    lastKeyCode = 0;
    controlHeld = pastePressed = false;
    typedKeyCodes.clear();
    lastKeyCodeSeen = false;
    pointerX = pointerY = pressX = pressY = dragOriginX = dragOriginY = hoverX = hoverY = 0;
    pointerDown = pointerUp = pointerReleased = pointerTapped = pointerDragging = pointerUsed = false;
    wheelDelta = 0;
    pointerTrail = {};
    pointerTrailIndex = 0;
    lastInputTime = 0;
    keyFocusSecond = false;
    lowGraphics = false;
    graphicsLevel = -1;
    mapLoading = false;
    digitKeysEnabled = true;
    screenUpdatePaused = false;
    showCornerBadge = false;
    soundEnabled = true;
    keyedTexts.clear();
    receivedNames.clear();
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
    GameScreen::shortSideSize = std::min(screenWidth, screenHeight) + 20;
    GameFont::createFonts();
    if (GameFontPtr mainFont = UiPainter::mainFont()) Screen::softKeyBarHeight = mainFont->getHeight() + 8;
    uiPainter = std::make_shared<UiPainter>();
    UiPainter::loadImages();
    SidePanel::mainPanel();
    spinnerImage = Image::loadImage(AppAssets::SPINNER);
    InfoPanel::getInstance()->resetMascots();
    // Stored client type: a value above 7 is replaced by this build's type.
    int32_t storedType = LocalStore::readInt(RequestService::CLIENT_TYPE_KEY);
    if (storedType != -1) {
        if (storedType > 7) {
            LocalStore::writeInt(RequestService::CLIENT_TYPE_KEY, SystemUtil::clientType);
        } else {
            SystemUtil::clientType = storedType;
        }
    }
    // A client of type 7 that has stored no data pack yet waits with the plain spinner.
    if (SystemUtil::clientType == 7) {
        const OptText dataVersion = LocalStore::readString(MessageHandler::DATA_VERSION_KEY);
        if (!dataVersion || dataVersion->empty()) spinnerImage = Image::loadImage(AppAssets::SPINNER_PLAIN);
    }
    loadingImage = Image::loadImage(AppAssets::LOADING);
    cornerBadgeImage = Image::loadImage(AppAssets::CORNER_BADGE);
    clearFieldImage = Image::loadImage(AppAssets::CLEAR_FIELD);
    for (size_t i = 0; i < 2; ++i) {
        frameImages[i] = Image::loadImage(AppAssets::PANEL_FRAME_PREFIX + std::to_string(i) + AppAssets::PANEL_FRAME_SUFFIX);
        frameImageWidths[i] = CanvasGraphics::getImageWidth(frameImages[i]);
        frameImageHeights[i] = CanvasGraphics::getImageHeight(frameImages[i]);
    }
    frameImages[2] = Image::loadImage(AppAssets::INPUT_FRAME_CORNER);
    loadStoredFlags();
    SidePanel::basePanelWidth = std::min(SidePanel::CANVAS_PANEL_WIDTH, screenWidth);
    Command::loadImages();
    MapItem::loadImages();
    StartMenuScreen::initClass();
    startMenuScreen = StartMenuScreen::create();
    for (size_t i = 0; i < STAND_AURA_FRAMES; ++i) {
        standAuraImages[i] = Image::loadImage(AppAssets::STAND_AURA_PREFIX + std::to_string(i) + AppAssets::STAND_AURA_SUFFIX);
        standAuraImagesBack[i] =
            Image::loadImage(AppAssets::STAND_AURA_BACK_PREFIX + std::to_string(i) + AppAssets::STAND_AURA_SUFFIX);
    }
    loadDustImages();
    StartMenuScreen::createResetDataCommand();
    serverListScreen = ServerListScreen::create();
    loginScreen = std::make_shared<LoginScreen>();
}

void GameCanvas::loadStoredFlags() {
    graphicsLevel = LocalStore::readInt(GRAPHICS_KEY);
    lowGraphics = graphicsLevel == 1;
    GameScreen::noWorldMask = LocalStore::readInt(GameScreen::WORLD_MASK_KEY) != 1;
    Character::displayOptionA = LocalStore::readInt(Character::DISPLAY_OPTION_A_KEY) == 1;
    Character::displayOptionB = LocalStore::readInt(Character::DISPLAY_OPTION_B_KEY) == 1;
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
    // The key of the saved passwords could not be used: the player learns it once.
    if (const std::string notice = SecretStore::takeNotice(); !notice.empty()) showOkDialog(notice);
    // A saved assist text that did not read was kept aside: the player learns it once.
    if (const std::string notice = LocalStore::takeNotice(); !notice.empty()) showOkDialog(notice);
    if (tickCount % 5 == 0) tickTime = now;
    takeNextTypedKey();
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
        // The open NPC dialogue takes the keys before any dialog, menu or panel.
        const std::shared_ptr<NpcDialog> bubble = NpcDialog::openLongText ? NpcDialog::openLongText : NpcDialog::openSpeech;
        const SidePanelPtr panel = SidePanel::mainPanel();
        if (bubble) {
            bubble->update();
            bubble->handleInput();
        } else if (currentDialog) {
            DialogPtr dialog = currentDialog;
            dialog->update();
        } else if (menu && menu->isOpen) {
            std::shared_ptr<Menu> bar = menu;
            bar->update();
            bar->updateKey();
        } else if (panel->isShown) {
            updateSidePanels();
        }
        ScreenPtr screen = currentScreen;
        if (!screenUpdatePaused) screen->update();
        screen = currentScreen;
        if (screen && !panel->isShown && !NpcDialog::openLongText) screen->updateKey();
        TaskGuideArrow::update();
    }
    updateDust();
    DelayedAction::poll();
    NoticeBox::update();
    if (pendingReset) {
        pendingReset = false;
        // The start menu empties the slot; the return makes a new login screen then.
        resetToScreen(loginScreen ? loginScreen : ScreenPtr(LoginScreen::canvasLoginScreen()));
    }
    if (const AnswerWait::Kind ranOut = AnswerWait::update(now); ranOut != AnswerWait::Kind::None) {
        onAnswerTimedOut(ranOut);
    }
    updateConnectionEvents();
    updateNotice();
    if (GameScreen::instance && currentScreen == GameScreen::instance) InfoPanel::updateBoth();
    // A paste belongs to the tick it was pressed before.
    pastePressed = false;
}

void GameCanvas::updateSidePanels() {
    // Local copies: a panel's step may hide the other one, or itself.
    const SidePanelPtr main = SidePanel::mainPanel();
    main->update();
    if (main->pointerInside()) keyFocusSecond = false;
    SidePanelPtr second = SidePanel::secondPanel;
    if (second && second->isShown) {
        second->update();
        if (second->pointerInside()) keyFocusSecond = true;
    }
    second = SidePanel::secondPanel;
    const SidePanelPtr focused = second && keyFocusSecond ? second : main;
    focused->updateKey();
    second = SidePanel::secondPanel;
    if (main->chatBox && main->chatBox->isOpen) {
        main->updateChatBox();
    } else if (second && second->chatBox && second->chatBox->isOpen) {
        second->updateChatBox();
    } else if ((second && main->pointerInside()) || !second) {
        main->updateKey();
    } else if (second->isShown && second->pointerInside()) {
        second->updateKey();
    }
    // A tap in the strip beside the main panel hides it.
    if (isPointerIn(main->panelX + main->panelWidth, main->panelY, screenWidth - 2 * main->panelWidth,
                    main->panelHeight) &&
        pointerReleased && main->panelInputEnabled) {
        main->hide();
    }
}

void GameCanvas::updateNotice() {
    // The notice scrolls only over the world.
    if (!std::dynamic_pointer_cast<GameScreen>(currentScreen)) return;
    noticeX += noticeStep * 2;
    const int32_t frameWidth = CanvasGraphics::getImageWidth(SidePanel::frameImage);
    if (noticeX - frameWidth <= 60) {
        noticeStep = 0;
        ++noticeHoldTicks_;
    }
    if (noticeHoldTicks_ > 150) {
        noticeHoldTicks_ = 0;
        noticeText.reset();
    }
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
        paintSidePanels(g);
        // Over the screen and its windows, and over the side panels too.
        NoticeBox::paint(g);
        if (currentDialog) {
            DialogPtr dialog = currentDialog;
            dialog->paint(g);
        } else if (menu && menu->isOpen) {
            resetView(g);
            std::shared_ptr<Menu> bar = menu;
            bar->paint(g);
        }
        InfoPanel::paintBoth(g);
        if (auto world = GameScreen::instance; world && world->yesNoPopup) world->yesNoPopup->paint(g);
        paintNpcDialogs(g);
        if (currentDialog) {
            // Over the NPC dialogues.
            DialogPtr dialog = currentDialog;
            dialog->paint(g);
        }
        paintTopLayers(g);
    } catch (const std::exception& e) {
        Log::reportError(std::string("canvas paint failed: ") + e.what());
    }
}

void GameCanvas::paintNpcDialogs(CanvasGraphics& g) {
    const std::shared_ptr<NpcDialog> speech = NpcDialog::openSpeech;
    const std::shared_ptr<NpcDialog> longText = NpcDialog::openLongText;
    if (speech) speech->paint(g);
    TaskGuideArrow::paint(g);
    if (longText) longText->paint(g);
    for (int32_t i = 0; i < MapEffect::mapEffects.size(); ++i) {
        const std::shared_ptr<NpcDialog> other = std::dynamic_pointer_cast<NpcDialog>(MapEffect::mapEffects.elementAt(i));
        if (other && other != speech && other != longText) other->paint(g);
    }
}

// --- top layers of the paint -------------------------------------------------------------

bool GameCanvas::waitScreenWanted() const {
    // The start menu waits on the character's wait flag as well (its play and new-guest
    // entries raise it), so that flag stands for the menu's own.
    return Character::waitingForMap || LoginScreen::loginPending;
}

void GameCanvas::paintTopLayers(CanvasGraphics& g) {
    if (waitScreenWanted()) {
        paintWaitScreen(g);
        if (LoginScreen::reloginCountdown <= 0) {
            showWaitScreen();
            const int64_t now = SystemUtil::currentTimeMillis();
            if (now - waitCountdownTime_ >= 1000) {
                waitCountdownTime_ = now;
                Log::info("waiting " + std::to_string(waitCountdown_));
                waitCountdown_ = waitCountdown_ <= 1 ? 15 : waitCountdown_ - 1;
            }
        }
    }
    resetView(g);
    EffectList::paintLayer(g, 4);
    paintCornerBadge(g);
    paintScrollingNotice(g);
}

void GameCanvas::paintWaitScreen(CanvasGraphics& g) {
    resetView(g);
    g.setColor(0);
    g.fillRect(0, 0, screenWidth, screenHeight);
    const int32_t logoY = screenHeight / 2 - 24;
    g.drawImage(LoginScreen::logoImage, screenWidth / 2, logoY, CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
    AnimatedLogo::paintLogo(g, screenWidth / 2, logoY, CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
    paintSpinner(halfWidth, screenHeight / 2 + 24, g);
    std::string text = UiText::waitText;
    if (LoginScreen::reloginCountdown > 0) {
        text += WAIT_COUNT_PREFIX + std::to_string(LoginScreen::reloginCountdown) + WAIT_COUNT_SUFFIX;
    }
    if (GameFontPtr font = waitTextFont()) font->drawString(g, text, screenWidth / 2, screenHeight / 2, GameFont::ALIGN_CENTER);
}

void GameCanvas::paintCornerBadge(CanvasGraphics& g) {
    if (!showCornerBadge || screenUpdatePaused || !currentScreen) return;
    const int32_t anchor = CanvasGraphics::TOP | CanvasGraphics::LEFT;
    if (currentScreen == loginScreen || currentScreen == startMenuScreen || currentScreen == serverListScreen) {
        g.drawImage(cornerBadgeImage, 5, 5, anchor);
    } else if (currentScreen == std::static_pointer_cast<Screen>(CreateCharacterScreen::instance)) {
        g.drawImage(cornerBadgeImage, 5, 20, anchor);
    }
}

void GameCanvas::paintScrollingNotice(CanvasGraphics& g) {
    resetView(g);
    if (!noticeText || !std::dynamic_pointer_cast<GameScreen>(currentScreen)) return;
    const GameFontPtr font = noticeFont(), shadow = noticeShadowFont();
    if (!font) return;
    const int32_t top = screenHeight / 4;
    g.setClip(60, top, screenWidth - 120, font->getHeight() + 2);
    if (shadow) shadow->drawString(g, *noticeText, noticeX, top + 1, GameFont::ALIGN_LEFT);
    font->drawString(g, *noticeText, noticeX, top, GameFont::ALIGN_LEFT);
    g.setClip(0, 0, screenWidth, screenHeight);
}

// The dialogs' dark main font would vanish on the black wait screen: its text is white.
GameFontPtr GameCanvas::waitTextFont() { return GameFont::font03; }

GameFontPtr GameCanvas::noticeFont() { return GameFont::font15; }

GameFontPtr GameCanvas::noticeShadowFont() { return GameFont::font11; }

bool GameCanvas::isInWorldView(int32_t x, int32_t y) {
    // The camera's view is as large as the screen.
    const int32_t left = GameScreen::cameraX, top = GameScreen::cameraY;
    return x >= left && x <= left + screenWidth && y >= top && y <= top + screenHeight + 30;
}

void GameCanvas::paintSidePanels(CanvasGraphics& g) {
    const SidePanelPtr main = SidePanel::mainPanel();
    if (!main->isShown) return;
    main->paint(g);
    const SidePanelPtr second = SidePanel::secondPanel;
    if (second && second->isShown) second->paint(g);
    if (main->chatBox && main->chatBox->isOpen) main->chatBox->paint(g);
    if (second && second->chatBox && second->chatBox->isOpen) second->chatBox->paint(g);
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

// --- actions ---------------------------------------------------------------------------

namespace {
int32_t intParam(const ObjectPtr& param) { return deref(checkedCast<BoxedInt>(param)).value; }

std::string textParam(const ObjectPtr& param) { return deref(checkedCast<BoxedText>(param)).value; }

std::string inputText() {
    InputDialogPtr dialog = GameCanvas::inputDialog;
    return dialog ? deref(dialog->textField).getText() : std::string();
}

// Characters, not bytes: a code of six letters in any script is six long.
size_t lengthInCharacters(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

int32_t chosenMenuIndex() { return GameCanvas::menu ? GameCanvas::menu->selected : 0; }

// A choice of the focused NPC's menu: a bubble of no text on the NPC while the server
// answers, then the choice.
void npcMenuChoice(int32_t menuId, int32_t optionId) {
    const NpcPtr npc = Character::myCharacter()->focusNpc;
    if (!npc) return;
    NpcDialog::createBubble("", 1, npc);
    RequestService::getInstance().menu(npc->templateId(), menuId, optionId);
}

// An entry of the focused NPC's own menu: a lone caption is chosen at once, else its texts
// after the caption become the next menu.
void openNpcEntry(const ObjectPtr& param) {
    if (!Character::myCharacter()->focusNpc) return;
    const std::vector<std::string>& texts = deref(checkedCast<Boxed<std::vector<std::string>>>(param)).value;
    if (texts.size() < 2) {
        npcMenuChoice(chosenMenuIndex(), 0);
        return;
    }
    const ObjectPtr chosen = std::make_shared<BoxedInt>(chosenMenuIndex());
    ObjectVector<CommandPtr> commands;
    for (size_t i = 1; i < texts.size(); ++i) {
        commands.addElement(std::make_shared<Command>(texts[i], GameCanvas::instance, 88821, chosen));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

// The start menu's two flags that an OK or back of a message dialog clears.
void clearStartMenuBusy() {
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::retryTicks = 0;
}

// Runs one step of a sequence that must go on whatever one step does.
template <class F>
void guarded(const char* step, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Log::reportError(std::string("reset to screen: ") + step + " failed: " + e.what());
    }
}
}  // namespace

void GameCanvas::perform(int32_t actionId, const ObjectPtr& param) {
    RequestService& requests = RequestService::getInstance();
    switch (actionId) {
        case ACTION_PLATFORM_CLOSE:
            SystemUtil::action999Hook();
            closeDialog();
            break;
        case ACTION_OPEN_URL:
            try {
                if (Midlet::midletInstance) Midlet::midletInstance->openUrl(textParam(param));
            } catch (const std::exception&) {
                // A link that cannot be opened is simply not opened.
            }
            currentDialog.reset();
            break;
        case ACTION_OK:
            NoticeBox::hide();
            currentDialog.reset();
            clearStartMenuBusy();
            break;
        case ACTION_TO_LOGIN:
            closeDialog();
            if (loginScreen) loginScreen->switchToMe();
            break;
        case ACTION_EXIT:
            if (Midlet::midletInstance) Midlet::midletInstance->exitApplication();
            break;
        case 8886:
            closeDialog();
            requests.sendActionText53(textParam(param));
            break;
        case 8887:
            closeDialog();
            requests.sendActionInt76(intParam(param));
            break;
        case 8888:
            requests.sendActionInt77(intParam(param));
            closeDialog();
            break;
        case 8889:
            closeDialog();
            requests.sendActionText17(textParam(param));
            break;
        case 9000:
            closeDialog();
            SplashScreen::splashImage.reset();
            SmallImageStore::loadAtlasImages();
            SystemUtil::freeMemory();
            StartMenuScreen::dataReady = true;
            StartMenuScreen::menuMode = true;
            // Leaving the game: the main panel closes at once and the second one goes.
            SidePanel::mainPanel()->openGuardTicks = 0;
            SidePanel::mainPanel()->close();
            SidePanel::secondPanel.reset();
            if (currentScreen != loginScreen && startMenuScreen) {
                if (auto menuScreen = std::dynamic_pointer_cast<StartMenuScreen>(startMenuScreen)) {
                    menuScreen->returnToMenu();
                }
            }
            break;
        case ACTION_RECONNECT_LOGIN:
            closeDialog();
            connectMain();
            requests.sendClientInfo();
            LoginScreen::canvasLoginScreen()->doLogin();
            break;
        case 88810:
            closeDialog();
            requests.sendActionInt37(intParam(param));
            break;
        case 88811:
            closeDialog();
            requests.sendAction50();
            break;
        case ACTION_SEND_ITEM_SLOTS:
            closeDialog();
            requests.sendItemSlots(deref(checkedCast<ItemListParam>(param)).value);
            break;
        case 88817:
        case 88822:
            npcMenuChoice(chosenMenuIndex(), 0);
            break;
        case 88818:
            requests.answerInputPrompt(intParam(param), inputText());
            closeDialog();
            break;
        case 88819:
            requests.chooseMenuCommand(intParam(param));
            break;
        case 88820:
            openNpcEntry(param);
            break;
        case 88821:
            npcMenuChoice(intParam(param), chosenMenuIndex());
            break;
        case 88823: showOkDialog(UiText::canvasNotice88823); break;
        case 88824: showOkDialog(UiText::canvasNotice88824); break;
        case 88827: showOkDialog(UiText::canvasNotice88827); break;
        case 88828: showOkDialog(UiText::canvasNotice88828); break;
        case 88825: showOkDialogWithSpinner(UiText::canvasNotice88825); break;
        case 88826: showOkDialogWithSpinner(UiText::canvasNotice88826); break;
        case 88829: {
            const std::string text = inputText();
            if (!text.empty()) {
                requests.sendTextWithId(text, intParam(param));
                NoticeBox::showWait();
            }
            break;
        }
        case 88836:
            if (!inputDialog) inputDialog = InputDialog::create();
            deref(inputDialog->textField).maxLength = 6;
            inputDialog->open(UiText::codePrompt, command(UiText::okCaption, 888361, nullptr), TextField::MODE_NUMBER);
            break;
        case 88837: {
            closeDialog();
            const std::string text = Utf8::trim(inputText());
            try {
                requests.sendNumber39(parseInt(text));
            } catch (const std::exception& e) {
                Log::info(std::string("not a number: ") + e.what());
            }
            break;
        }
        case 88839: {
            closeDialog();
            const std::string text = inputText();
            if (lengthInCharacters(text) < 6) {
                showOkDialog(UiText::codeLengthText);
            } else {
                showYesNoDialog(UiText::codeConfirmQuestion, 888391, std::make_shared<BoxedText>(text), ACTION_OK,
                                nullptr);
            }
            break;
        }
        case 100001:
            requests.sendPanelChoice103(0, 255);
            NoticeBox::showWait();
            break;
        case 100002:
            LoginScreen::canvasLoginScreen()->doLogin();
            break;
        case 100005:
            if (Character::myCharacter()->actionState == Character::STATE_DEAD) {
                showOkDialog(UiText::whileDeadText);
            } else {
                requests.requestZoneList();
            }
            break;
        case 100006:
        case 101026:
            // As if the game session had been lost.
            SystemUtil::raiseDisconnectedFlag();
            break;
        case 100016:
            StartMenuScreen::chosenServerIndex = 17;
            resetToScreen(startMenuScreen);
            StartMenuScreen::switchPending = true;
            closeDialog();
            break;
        case 101024:
            Log::info("dialog closed");
            closeDialog();
            break;
        case 101025:
            closeDialog();
            if (auto menuScreen = std::dynamic_pointer_cast<StartMenuScreen>(startMenuScreen)) {
                if (StartMenuScreen::menuMode) {
                    menuScreen->switchToMe();
                } else {
                    menuScreen->showMenu();
                }
            }
            break;
        case 888361: {
            closeDialog();
            const std::string text = inputText();
            if (lengthInCharacters(text) < 6) {
                showOkDialog(UiText::codeTooShortText);
                break;
            }
            try {
                requests.sendCode37(parseInt(text));
            } catch (const std::exception& e) {
                showOkDialog(UiText::codeInvalidText);
                Log::info(std::string("not a number: ") + e.what());
            }
            break;
        }
        case 888391:
            closeDialog();
            try {
                requests.sendCode41(parseInt(textParam(param)));
            } catch (const std::exception& e) {
                Log::info(std::string("not a number: ") + e.what());
            }
            break;
        case 888392:
            requests.menu(4, chosenMenuIndex(), 0);
            break;
        case 888393:
            LoginScreen::canvasLoginScreen()->doLogin();
            Main::closeNativeKeyboard();
            break;
        case 888394:
        case 888395:
        case 888396:
            closeDialog();
            break;
        case 888397:
            // The invitation's accept closes it as the refusal does; no request answers it.
            Log::info(INVITATION_ACCEPTED_TEXT);
            closeDialog();
            break;
        default:
            break;
    }
}

// --- dialogs ---------------------------------------------------------------------------

CommandPtr GameCanvas::command(const std::string& caption, int32_t actionId, const ObjectPtr& param) {
    return std::make_shared<Command>(caption, instance, actionId, param);
}

void GameCanvas::openMessageDialog(const std::string& text, const CommandPtr& left, const CommandPtr& centre,
                                   const CommandPtr& right, bool byShow) {
    hideKeyboard();
    MessageDialog& dialog = deref(messageDialog);
    dialog.setMessage(text, left, centre, right);
    if (byShow) {
        dialog.show();
    } else {
        currentDialog = messageDialog;
    }
}

void GameCanvas::showOkDialog(const std::string& text) {
    openMessageDialog(text, nullptr, command(UiText::okCaption, ACTION_OK, nullptr), nullptr, false);
}

void GameCanvas::showCloseDialog(const std::string& text) {
    openMessageDialog(text, nullptr, command(UiText::closeCaption, ACTION_OK, nullptr), nullptr, true);
}

void GameCanvas::showDialog(const std::string& text, int32_t actionId, const ObjectPtr& param) {
    openMessageDialog(text, nullptr, command(UiText::okCaption, actionId, param), nullptr, true);
}

void GameCanvas::showOkDialogWithSpinner(const std::string& text) {
    openMessageDialog(text, nullptr, command(UiText::backCaption, ACTION_OK, nullptr), nullptr, false);
    deref(messageDialog).withSpinner = true;
}

void GameCanvas::showOkDialogWithSpinner(const std::string& text, int32_t) { showOkDialogWithSpinner(text); }

void GameCanvas::showYesNoDialog(const std::string& text, int32_t yesAction, const ObjectPtr& yesParam,
                                 int32_t noAction, const ObjectPtr& noParam) {
    openMessageDialog(text, command(UiText::yesCaption, yesAction, yesParam), command("", yesAction, yesParam),
                      command(UiText::noCaption, noAction, noParam), true);
}

void GameCanvas::showTwoCommandDialog(const std::string& text, const CommandPtr& left, const CommandPtr& right) {
    openMessageDialog(text, left, nullptr, right, true);
}

void GameCanvas::platformNotice(const std::string&, int32_t) {}

// --- reset and connections -------------------------------------------------------------

void GameCanvas::resetToScreen(const ScreenPtr& screen) {
    guarded("sound and counters", [] {
        SoundManager::getInstance()->stopAll();
        // Open question: the reset also sets two of the tile map's counters to 0, and which two is
        // not known.
        LoginScreen::loginPending = false;
    });
    guarded("world", [] {
        Character::clearOwnCharacter();
        // Made again on next use.
        GameScreen::instance.reset();
        GameScreen::clearMapLists();
        NoticeBox::hide();
        InfoPanel::getInstance()->clear();
        InfoPanel::getSecond()->clear();
        InfoPanel::getSecond()->targetId = -1;
        TaskGuideArrow::switchOff();
        NpcDialog::openSpeech.reset();
        MessageHandler::messagesHeld = false;
        GameScreen::layoutScreen(true, -1, -1);
        GameScreen::cameraX = 100;
    });
    guarded("side panels", [] {
        SidePanel::mainPanel()->resetForScreen();
        SidePanel::secondPanel.reset();
    });
    guarded("lists", [] {
        NoticeEntry::notices.removeAllElements();
        LoginLists::clear();
        // Open question: four lists of the game screen and one of the tile map are emptied here
        // as well, and which ones is not known.
        EffectList::effects.removeAllElements();
        Effect::dataCache().clear();
    });
    guarded("menu and panel", [] {
        if (menu) menu->isOpen = false;
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->commandList.removeAllElements();
        panel->isShown = false;
        panel->closeIconPicker();
    });
    guarded("sessions", [] {
        GameSession::getInstance()->close();
        AuxSession::getInstance()->close();
    });
    guarded("screen", [&] {
        if (!screen) return;
        try {
            screen->switchToMe();
        } catch (...) {
            // The screen left behind failed on its way out; the new one still shows.
            currentScreen = screen;
            throw;
        }
    });
    StartMenuScreen::retryTicks = 0;
    StartMenuScreen::connectState = -1;
    StartMenuScreen::menuMode = true;
    StartMenuScreen::autoConnect = true;
}

void GameCanvas::onConnectionLost(bool mainSession) {
    // A failure reported with the loss is the same ending; it must not be handled again.
    MessageHandler::takeConnectionEvents(mainSession, {false, true, false});
    GameSession::getInstance()->clearSendQueue();
    AuxSession::getInstance()->clearSendQueue();
    GameSession::getInstance()->close();
    AuxSession::getInstance()->close();
    // The start menu shows its own connection state; everywhere else the player is told. The
    // splash hands over as soon as the server is reached: while it still shows, the player
    // never got there (the splash gives up on a later start's server this way), and is told
    // as after a failed connect, in place of that connect's own box: the client could not
    // connect, and the start menu after the login screen goes on trying.
    if (currentScreen && currentScreen == startMenuScreen) {
        closeDialog();
        holdStartMenuAttempts();
    } else if (currentScreen && currentScreen == SplashScreen::instance) {
        showDialog(UiText::connectionFailedText, ACTION_PLATFORM_CLOSE, nullptr);
    } else {
        showOkDialog(UiText::connectionLostText);
    }
    Character::waitingForMap = false;
    if (mainSession) StartMenuScreen::connectState = 0;
    // The next tick resets to the login screen.
    pendingReset = true;
}

void GameCanvas::onConnectFailed(bool mainSession) {
    if (currentScreen && currentScreen == SplashScreen::instance) {
        fallBackOnSplash();
        return;
    }
    GameSession::getInstance()->clearSendQueue();
    AuxSession::getInstance()->clearSendQueue();
    LoginScreen::loginPending = false;
    const bool onStartMenu = currentScreen && currentScreen == startMenuScreen;
    if (loginScreen) {
        pendingReset = true;
    } else {
        LoginScreen::canvasLoginScreen();
    }
    const int32_t index = StartMenuScreen::chosenServerIndex;
    if (index >= 0 && size_t(index) < StartMenuScreen::serverNames.size()) {
        LoginScreen::serverName = StartMenuScreen::serverNames[size_t(index)];
    }
    if (onStartMenu) {
        closeDialog();
        if (pendingReset) holdStartMenuAttempts();
        // Without a login screen to reset to, the loop goes on here: its count runs on while
        // the download offer shows, without attempts, so the loop that starts now begins with
        // an attempt, not with the question at its end.
        if (!StartMenuScreen::menuMode) StartMenuScreen::retryTicks = 0;
        StartMenuScreen::menuMode = true;
        startMenuScreen->switchToMe();
    } else {
        StartMenuScreen::retryTicks = 0;
    }
    Character::waitingForMap = false;
    if (mainSession) StartMenuScreen::connectState = 0;
}

// A wait for the server's answer that ran out (AnswerWait). A server that never sent its
// key never made the connection: the road of a failed connect, told in its words. One that
// had answered and then went silent is given up: the player is told and goes back to the
// start menu, whose loop then waits for a tap on an entry rather than asking the silent
// server again and again. Nothing the server sends later comes in: both sessions close.
void GameCanvas::onAnswerTimedOut(AnswerWait::Kind kind) {
    const bool keyed = GameSession::getInstance()->isKeyed();
    Log::info(std::string("no answer: the ") + AnswerWait::nameOf(kind) + " wait ran out" +
              (keyed ? "" : " before the server's key came"));
    GameSession::getInstance()->clearSendQueue();
    AuxSession::getInstance()->clearSendQueue();
    GameSession::getInstance()->close();
    AuxSession::getInstance()->close();
    MessageHandler::dataDownloadActive = false;
    if (!keyed) {
        onConnectFailed(true);
        showDialog(UiText::connectionFailedText, ACTION_PLATFORM_CLOSE, nullptr);
        return;
    }
    pendingReset = false;
    resetToScreen(startMenuScreen);
    StartMenuScreen::downloading = false;
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::retryTicks = 0;
    StartMenuScreen::dialogTicks = 0;
    StartMenuScreen::connectState = 0;
    showDialog(UiText::noAnswerText, ACTION_PLATFORM_CLOSE, nullptr);
}

// The reset to the login screen comes next tick, after the screen's update: the start menu's
// own attempt must not start in between, or it would open a connection only for the reset to
// close it, and leave its wait message over the login screen.
void GameCanvas::holdStartMenuAttempts() { StartMenuScreen::dialogTicks = StartMenuScreen::DIALOG_TICKS; }

// On the splash screen a failed connect tries the list's first server, then its third, each
// once, then offers only the quit dialog. Parsing the list again makes fresh tried-marks, so
// the marks are carried over the parse: otherwise every failure would look like the first and
// the client would retry the first server for ever. A list too short for the server to try
// counts it as tried.
void GameCanvas::fallBackOnSplash() {
    if (!StartMenuScreen::fallbackTried || ((*StartMenuScreen::fallbackTried)[0] && (*StartMenuScreen::fallbackTried)[1])) {
        showDialog(UiText::connectionFailedText, ACTION_EXIT, nullptr);
        return;
    }
    const std::array<bool, 2> tried = *StartMenuScreen::fallbackTried;
    try {
        StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
    } catch (const std::exception& e) {
        Log::reportError(std::string("server list unreadable: ") + e.what());
        showDialog(UiText::connectionFailedText, ACTION_EXIT, nullptr);
        return;
    }
    StartMenuScreen::fallbackTried = tried;
    std::array<bool, 2>& marks = *StartMenuScreen::fallbackTried;
    const size_t mark = marks[0] ? 1 : 0;
    const int32_t index = mark == 0 ? 0 : 2;
    marks[mark] = true;
    if (!StartMenuScreen::applyServerAddress(index)) {
        showDialog(UiText::connectionFailedText, ACTION_EXIT, nullptr);
        return;
    }
    StartMenuScreen::chosenServerIndex = index;
    LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, index);
    connectMain();
}

void GameCanvas::connectMain() {
    auto game = GameSession::getInstance();
    if (game->isConnected()) return;
    game->connect(Midlet::host, Midlet::port);
}

void GameCanvas::connectSecond() {
    auto aux = AuxSession::getInstance();
    if (aux->isConnected()) return;
    const std::string host = Midlet::secondHost.value_or("");
    Log::info("connect second " + host + ":" + std::to_string(Midlet::secondPort));
    aux->connect(host, Midlet::secondPort);
}

// The connection step of the tick. Each session's events are taken apart, so a report of
// one session is never handled as the other's, and each kind is handled at most once per
// tick: connected, then lost, then failed, the game session before the aux session.
void GameCanvas::updateConnectionEvents() {
    ConnectionEvents events[2];
    for (int i = 0; i < 2; ++i) {
        const bool main = i == 0;
        ConnectionEvents which = ConnectionEvents::all();
        // A connected event waits while the server list's panel layout shows.
        auto list = std::dynamic_pointer_cast<ServerListScreen>(serverListScreen);
        if (currentScreen && currentScreen == serverListScreen && list && list->panelMode) which.connected = false;
        events[i] = MessageHandler::takeConnectionEvents(main, which);
    }
    for (int i = 0; i < 2; ++i) {
        if (events[i].connected) onConnected(i == 0);
    }
    for (int i = 0; i < 2; ++i) {
        if (events[i].lost) onLost(i == 0);
    }
    for (int i = 0; i < 2; ++i) {
        if (events[i].failed) onFailed(i == 0);
    }
}

void GameCanvas::onConnected(bool mainSession) {
    RequestService& requests = RequestService::getInstance();
    if (!mainSession) {
        requests.sendClientInfoSecond();
        requests.sendClientTextSecond();
        return;
    }
    const int32_t index = StartMenuScreen::chosenServerIndex;
    StartMenuScreen::applyServerAddress(index);
    StartMenuScreen::connectState = 2;
    LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, index);
    LocalStore::writeLastServer(Midlet::host + LAST_SERVER_SEPARATOR + std::to_string(Midlet::port));
    requests.sendClientInfo();
    requests.sendClientText();
}

void GameCanvas::onLost(bool mainSession) {
    Log::info(mainSession ? "game session lost" : "aux session lost");
    if (mainSession) {
        if (MessageHandler::dataDownloadActive) {
            // The download cannot go on: the load-failure box, whose OK quits.
            showDialog(MessageHandler::LOAD_FAILED_TEXT, ACTION_EXIT, nullptr);
            return;
        }
        onConnectionLost(true);
        return;
    }
    if (RequestService::auxSessionBypassed) return;
    if (currentScreen && currentScreen == startMenuScreen) {
        if (auto menuScreen = std::dynamic_pointer_cast<StartMenuScreen>(startMenuScreen)) menuScreen->showDownloadRetry();
    }
    if (currentScreen && currentScreen == loginScreen) onConnectionLost(false);
}

void GameCanvas::onFailed(bool mainSession) {
    Log::info(mainSession ? "game session failed to connect" : "aux session failed to connect");
    if (mainSession) {
        onConnectFailed(true);
        return;
    }
    if (RequestService::auxSessionBypassed) return;
    if (currentScreen && currentScreen == startMenuScreen && StartMenuScreen::downloading) {
        StartMenuScreen::connectState = 0;
        if (auto menuScreen = std::dynamic_pointer_cast<StartMenuScreen>(startMenuScreen)) menuScreen->showDownloadRetry();
    }
    if (currentScreen && currentScreen == loginScreen) onConnectFailed(false);
}

void GameCanvas::showWaitScreen() {
    if (instance) instance->hideKeyboard();
    Character::waitingForMap = true;
}

void GameCanvas::hideWaitScreen() {
    Character::waitingForMap = false;
}

void GameCanvas::hideKeyboard() {
    CanvasGraphics::keyboardOffsetY = 0;
    keyboardTicks = 0;
    Main::closeNativeKeyboard();
}

// --- input -----------------------------------------------------------------------------

void GameCanvas::keyPressed(int32_t code) {
    lastInputTime = SystemUtil::currentTimeMillis();
    if (code >= 32 || code == 8 || code == 10 || code == 13) {
        if (typedKeyCodes.empty() && (lastKeyCode == 0 || lastKeyCodeSeen)) {
            lastKeyCode = code;
            lastKeyCodeSeen = false;
        } else if (typedKeyCodes.size() < TYPED_KEY_LIMIT) {
            typedKeyCodes.push_back(code);
        }
    }
    if (controlHeld && (code == 'v' || code == 'V')) pastePressed = true;
    mapKeyPressed(code);
}

void GameCanvas::keyReleased(int32_t code) {
    if (lastKeyCodeSeen) lastKeyCode = 0;
    mapKeyReleased(code);
}

void GameCanvas::dropTypedKeys() {
    lastKeyCode = 0;
    typedKeyCodes.clear();
}

void GameCanvas::takeNextTypedKey() {
    // A code a tick has seen and nobody took gives way to the next one typed.
    if (!typedKeyCodes.empty() && (lastKeyCode == 0 || lastKeyCodeSeen)) {
        lastKeyCode = typedKeyCodes.front();
        typedKeyCodes.pop_front();
    }
    lastKeyCodeSeen = true;
}

namespace {
// Digit keys 1-6 and 8 count only on the screens that read them as digits: always on the
// catch game screen, and on the game screen while digit keys are enabled and the chat box
// is closed.
bool digitCondition() {
    const ScreenPtr& screen = GameCanvas::currentScreen;
    if (!screen) return false;
    if (CatchGameScreen::instance && screen == std::static_pointer_cast<Screen>(CatchGameScreen::instance)) return true;
    return screen == GameScreen::instance && GameCanvas::digitKeysEnabled && !ChatInputBox::isShown();
}

// The arrows and fire do nothing but drop every key while the own character may not move
// on the world or the catch game.
bool movementLock() {
    const ScreenPtr& screen = GameCanvas::currentScreen;
    if (!std::dynamic_pointer_cast<GameScreen>(screen) && !std::dynamic_pointer_cast<CatchGameScreen>(screen)) return false;
    // The main side panel's hold flag holds the character too.
    return Character::myCharacter()->inputLocked || SidePanel::mainPanel()->holdFlag;
}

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
        dropTypedKeys();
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
        case -27: press(DesktopKeys::ESCAPE_KEY); break;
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
        case -27: release(DesktopKeys::ESCAPE_KEY, false); break;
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
    // A move of exactly DRAG_DISTANCE pixels is not yet a drag.
    if (std::abs(x - dragOriginX) > DRAG_DISTANCE || std::abs(y - dragOriginY) > DRAG_DISTANCE) {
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
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (panel->isShown) panel->scrollBySteps(delta);
}

bool GameCanvas::isHoverIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return hoverX >= x && hoverX <= x + w && hoverY >= y && hoverY <= y + h;
}

ImagePtr GameCanvas::loadImage(const std::string& name) { return Image::loadImage(name); }

ImagePtr GameCanvas::loadZoomImage(const std::string& name) { return Image::loadZoomImage(name); }

void GameCanvas::resetPointer() {
    pointerDown = pointerUp = pointerReleased = pointerTapped = pointerUsed = false;
    GameScreen::lastTapTime = 0;
    GameScreen::dragActive = false;
}

}  // namespace rpg

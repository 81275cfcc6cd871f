/*
 * Drives the assist features from the game loop and from the player's input. updateAssist runs the
 * automatic steps in a fixed order, while the shortcut keys, the two on-screen buttons and the
 * assist menu flip the switches those steps read or open the features' own menus. Nearly all state
 * is static and shared with the chat commands and the feature classes. The single instance is
 * there to receive the menu's commands, which come back through perform.
 */
#include "assist/AssistController.h"

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistSettingsPanel.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "assist/AutoItemTrade.h"
#include "assist/AutoRecovery.h"
#include "assist/AutoTrainCommands.h"
#include "assist/AutoUseItems.h"
#include "assist/BossNotice.h"
#include "assist/EdgeWaypointMover.h"
#include "assist/MapTravel.h"
#include "assist/SpecialMapCollector.h"
#include "assist/TrainingSpotKeeper.h"
#include "core/ObjectVector.h"
#include "core/StaticReset.h"
#include "fx/AnimatedLogo.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Item.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "platform/Files.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/RewardListPanel.h"
#include "screens/ScreenAssets.h"
#include "screens/StartMenuScreen.h"
#include "text/UiTextLanguage0.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

// These starting values are repeated in resetStatics; the two lists have to agree, or a reset
// would leave a different state than a fresh start.
bool AssistController::intLongFields = true;
bool AssistController::intSmallFields = true;
// Atomic, unlike the flags around it, so different threads may read and write it without a data
// race.
std::atomic<bool> AssistController::largeGameDataFrames{true};
bool AssistController::intClientKind = false;
bool AssistController::compactCounts = true;
bool AssistController::showOwnStats = false;
bool AssistController::showCompanionStats = false;
bool AssistController::centreLogo = false;
bool AssistController::showClock = true;
bool AssistController::showMarquee = false;
int32_t AssistController::marqueeShown = 0;
int32_t AssistController::marqueeTick = -1;
std::string AssistController::marqueeText;
int32_t AssistController::moveSpeed = 5;
ImagePtr AssistController::assistButtonIcon1, AssistController::assistButtonIcon2;
std::shared_ptr<AssistController> AssistController::instance;
bool AssistController::marqueeLoaded = false;

namespace {
StaticReset assistReset(StartupRank::Assist, &AssistController::resetStatics);

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// A completed tap: pressed and released on the same touch.
bool tapCompleted() { return GameCanvas::pointerUp && GameCanvas::pointerReleased; }

// Once the flags are down, a handler that runs later in the same tick no longer sees a completed
// tap.
void clearTapState() {
    GameCanvas::pointerUsed = false;
    GameCanvas::pointerUp = false;
    GameCanvas::pointerReleased = false;
}

void toggleAutoAttack() {
    AutoAttack::autoAttackOn = !AutoAttack::autoAttackOn;
    say(AutoAttack::autoAttackOn ? AssistTexts::AUTO_ATTACK_ON : AssistTexts::AUTO_ATTACK_OFF);
}

void toggleAutoRevive() {
    AssistFeatures::autoReviveOn = !AssistFeatures::autoReviveOn;
    say(std::string(AssistTexts::AUTO_REVIVE) + OnOffText::Status(AssistFeatures::autoReviveOn));
}

void inviteFocusToTrade() {
    // The focused character is the one invited. Without a focus the player gets a message and no
    // request is sent.
    const CharacterPtr focus = Character::myCharacter()->focusCharacter;
    if (!focus) {
        say(AssistTexts::TRADE_NO_FOCUS);
        return;
    }
    RequestService::getInstance().sendTradeStep(0, focus->charId, 0, 0);
    say(AssistTexts::TRADE_INVITED + focus->name);
}

void openZoneList() {
    RequestService::getInstance().requestZoneList();
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openZoneList();
    panel->show();
}

// One of the two assist buttons: the touch is the button's and never the world's; a
// completed tap acts.
void assistButton(int32_t x, int32_t id, void (*onTap)()) {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // Both buttons are hit-tested with the size of the world button's image, whichever icon they
    // show. While that image is missing, the area is 0 by 0.
    const ImagePtr& image = GameScreen::imgWorldButton;
    // The keyboard offset moves the touch area along with the button row.
    const int32_t y = AssistController::anchorY() + CanvasGraphics::keyboardOffsetY + 1;
    const int32_t w = image ? CanvasGraphics::getImageWidth(image) : 0;
    const int32_t h = image ? CanvasGraphics::getImageHeight(image) : 0;
    if (!GameCanvas::isPointerIn(x, y, w, h)) return;
    // Set while the touch is merely inside the area, before any release.
    if (screen) screen->pressedButton = id;
    GameCanvas::pointerUsed = false;
    GameScreen::dragActive = false;
    if (tapCompleted()) {
        // The action runs first and the tap is cleared afterwards, so onTap still finds the
        // pointer flags as they were.
        onTap();
        clearTapState();
    }
}

// The settings page opens on its first tab, whichever the player left it on.
void openAssistSettings() {
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The remembered tab is cleared before the page opens. The size test keeps a list too short
    // for this content from being written past its end.
    if (size_t(SidePanel::CONTENT_ASSIST) < panel->rememberedTab.size()) panel->rememberedTab[SidePanel::CONTENT_ASSIST] = -1;
    AssistSettingsPanel::openSettings(0);
    panel->show();
}
}  // namespace

// Creates the controller on first use. The marquee text is loaded here as well, so whoever holds
// the instance can count on it having been tried.
std::shared_ptr<AssistController> AssistController::getInstance() {
    if (!instance) instance = std::make_shared<AssistController>();
    loadMarquee();
    return instance;
}

void AssistController::loadMarquee() {
    if (marqueeLoaded) return;
    // Marked before reading, so a missing text is not looked up again on each tick. It then stays
    // empty until resetStatics lowers the flag.
    marqueeLoaded = true;
    marqueeText = LocalStore::readStringKeepingUnreadable(AssistTexts::MARQUEE_KEY).value_or("");
}

void AssistController::resetStatics() {
    intLongFields = true;
    intSmallFields = true;
    largeGameDataFrames = true;
    intClientKind = false;
    compactCounts = true;
    showOwnStats = showCompanionStats = centreLogo = false;
    showClock = true;
    showMarquee = false;
    marqueeShown = 0;
    marqueeTick = -1;
    marqueeText.clear();
    moveSpeed = 5;
    assistButtonIcon1.reset();
    assistButtonIcon2.reset();
    instance.reset();
    marqueeLoaded = false;
}

// Runs one tick of the assist features. A character must be in place, since its bag and speed are
// used without a test. The numbered order matters where steps share state: the flags set by a key,
// button or command since the last tick are read here, and the training steps come after the
// attack step.
void AssistController::updateAssist() {
    loadMarquee();
    const CharacterPtr me = Character::myCharacter();
    // 1.
    RewardListPanel::getInstance()->updateScrolling();
    // 2.
    AssistFeatures::comboCurrent = -1;
    // comboCurrent is worked out afresh on each tick, and -1 stands for no value: loop off, no
    // item chosen, or nothing in its slot.
    if (AssistFeatures::comboLoopOn && AssistFeatures::comboItem) {
        const int32_t slot = AssistFeatures::comboItem->bagIndex;
        ItemPtr inBag;
        for (const ItemPtr& item : me->bag) {
            // The item is found again by its slot, so the value comes from what the bag holds now
            // and not from the object remembered in comboItem. Empty places are skipped, and if
            // two items carry the same index the later one counts.
            if (item && item->bagIndex == slot) inBag = item;
        }
        if (inBag) AssistFeatures::comboCurrent = AssistFeatures::optionValue107(inBag);
    }
    // 3 - 5.
    AutoRecovery::Update();
    AutoUseItems::Update();
    SpecialMapCollector::Update();
    // 6, 7.
    AssistFeatures::Update();
    AssistFeatures::repeatBuyStep();
    AssistFeatures::autoReviveStep();
    // 8.
    me->speed = moveSpeed;
    // 9.
    BossNotice::autoFocusTick();
    // 10.
    if (AutoAttack::autoAttackOn) AutoAttack::attackStep();
    // 11. A journey between maps owns the character: training waits for it.
    if (!MapTravel::travelActive) {
        // Both steps are skipped as a pair during a journey; the other features go on running.
        AutoTrainCommands::Update();
        TrainingSpotKeeper::Update();
    }
    // 12.
    AutoItemTrade::Update();
}

void AssistController::handleShortcutKey() {
    // Letters belong to the chat box while it is open, and other platforms have no shortcuts.
    if (!Main::isPC || ChatInputBox::isShown()) return;
    const int32_t code = GameCanvas::lastKeyCode;
    // Lower-case letters only, so capitals, digits and control codes pass through untouched.
    if (code < 'a' || code > 'z') return;
    // While the letter challenge runs its letters are the challenge's.
    if (GameScreen::instance && GameScreen::instance->letterChallengeMonster) return;
    // Assumed true, so a new case needs no extra line; only the default branch takes it back. An
    // unassigned letter such as 'h' then keeps its code in lastKeyCode.
    bool taken = true;
    switch (code) {
        case 'a': toggleAutoAttack(); break;
        case 'b': RequestService::getInstance().sendPlayerList80(0, -1); break;
        case 'c': EdgeWaypointMover::useRecallItem(); break;
        case 'd': AssistFeatures::showGraphicsMenu(); break;
        case 'e': toggleAutoRevive(); break;
        case 'f': EdgeWaypointMover::useSpecialItem(); break;
        case 'g': inviteFocusToTrade(); break;
        // The three neighbouring keys j, k and l stand for the left, middle and right exit.
        case 'j': EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::LEFT_EXIT); break;
        case 'k': EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::MIDDLE_EXIT); break;
        case 'l': EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::RIGHT_EXIT); break;
        case 'm': openZoneList(); break;
        case 'n': SpecialMapCollector::showMenu(); break;
        case 's': BossNotice::showMenu(); break;
        case 't': TrainingSpotKeeper::showMenu(); break;
        case 'x': showAssistMenu(); break;
        case 'z': ExtraFeatureWindow::openExtraFeatureWindow(); break;
        default: taken = false; break;
    }
    // Each press acts once: the code is used up here, as nothing else reads these letters.
    if (taken) GameCanvas::lastKeyCode = 0;
}

// The assist buttons have no position of their own: they are placed relative to the potion button
// and follow it when the layout changes.
int32_t AssistController::anchorX() { return GameScreen::potionButtonX; }
int32_t AssistController::anchorY() { return GameScreen::potionButtonY; }

void AssistController::updateAssistButtons() {
    AssistFeatures::updateNearbyTaps();
    // Offsets count leftwards from the anchor: with the potion button at x 300, the two areas
    // start at 225 and 265. A tap taken by the first button is cleared before the second is
    // tested, so one tap cannot trigger both.
    assistButton(anchorX() - 75, BUTTON_1_ID, &ExtraFeatureWindow::openExtraFeatureWindow);
    assistButton(anchorX() - 35, BUTTON_2_ID, &openAssistSettings);
}

void AssistController::showAssistMenu() {
    using T = AssistTexts;
    // The commands carry a shared_ptr to the controller, so it has to exist before the menu is
    // built.
    const std::shared_ptr<AssistController> self = getInstance();
    ObjectVector<CommandPtr> commands;
    // Each caption is paired with the action number that perform switches on. A new entry needs a
    // case there too, or choosing it does nothing.
    const std::pair<const char*, int32_t> entries[] = {
        {T::MENU_TRAVEL, ACTION_TRAVEL},     {T::MENU_TRAINING, ACTION_TRAINING}, {T::MENU_BOSSES, ACTION_BOSSES},
        {T::MENU_COLLECTOR, ACTION_COLLECTOR}, {T::MENU_RECOVERY, ACTION_RECOVERY}, {T::MENU_GRAPHICS, ACTION_GRAPHICS},
        {T::MENU_DISPLAY, ACTION_DISPLAY}};
    for (const auto& [caption, action] : entries) {
        commands.addElement(std::make_shared<Command>(caption, self, action, nullptr));
    }
    // With no menu object yet, the list is simply dropped.
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

// Receives the choice made in showAssistMenu and passes it on to the feature's own menu. An
// unknown action number is ignored.
void AssistController::perform(int32_t actionId, const ObjectPtr&) {
    switch (actionId) {
        case ACTION_TRAVEL:
            // The bare travel word: the destination menu when idle, else the journey stops.
            MapTravel::Chat(MapTravel::TRAVEL_WORD);
            break;
        case ACTION_TRAINING: TrainingSpotKeeper::showMenu(); break;
        case ACTION_BOSSES: BossNotice::showMenu(); break;
        case ACTION_COLLECTOR: SpecialMapCollector::showMenu(); break;
        case ACTION_DISPLAY: AssistFeatures::showDisplayToggles(); break;
        case ACTION_GRAPHICS: AssistFeatures::showGraphicsMenu(); break;
        case ACTION_RECOVERY: AutoRecovery::showMenu(); break;
        default: break;
    }
}

void AssistController::loadAssistResources() {
    AnimatedLogo::loadLogoFrames();
    LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
    std::string link;
    // The resource is optional: when it is not there, link stays empty and the built-in address is
    // used below.
    if (const auto bytes = platform::Files::resource(Main::res + AssistTexts::LINK_TEXT_RESOURCE)) {
        link = std::string(bytes->begin(), bytes->end());
        // Only the first line counts, whichever line ending the file has: "abc\r\ndef" becomes
        // "abc". A file that begins with a line break therefore counts as empty.
        const size_t end = link.find_first_of("\r\n");
        if (end != std::string::npos) link.resize(end);
    }
    StartMenuScreen::webLink = link.empty() ? StartMenuScreen::WEB_LINK_0 : link;
    UiTextLanguage0::loadTexts();
    assistButtonIcon1 = GameCanvas::loadImage(AssistTexts::ASSIST_ICON_1);
    assistButtonIcon2 = GameCanvas::loadImage(AssistTexts::ASSIST_ICON_2);
}

// These accessors give each use a fixed style number, so a font can be changed in one place for
// all its callers. The font is asked for on each call and not kept here.
GameFontPtr AssistController::statusFont() { return GameFont::ofStyle(3); }
GameFontPtr AssistController::highlightFont() { return GameFont::ofStyle(13); }
GameFontPtr AssistController::titleFont() { return GameFont::ofStyle(4); }
GameFontPtr AssistController::statsFont() { return GameFont::ofStyle(18); }
GameFontPtr AssistController::blinkFont() { return GameFont::ofStyle(1); }
GameFontPtr AssistController::outlineFont() { return GameFont::ofStyle(0); }
GameFontPtr AssistController::secondOutlineFont() { return GameFont::ofStyle(10); }
GameFontPtr AssistController::thirdOutlineFont() { return GameFont::ofStyle(23); }

// Has fonts for races 0 to 2 only. Any other value gives a null font, which the caller has to
// expect.
GameFontPtr AssistController::raceFont(int32_t race) {
    switch (race) {
        case 0: return GameFont::ofStyle(11);
        case 1: return GameFont::ofStyle(7);
        case 2: return GameFont::ofStyle(15);
        default: return nullptr;
    }
}

}  // namespace rpg

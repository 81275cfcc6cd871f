// The side panel's show, slide-out, back steps, close and the canvas's reset of it.
#include <string>

#include "assist/MapTravel.h"
#include "screens/ClanIconPicker.h"
#include "screens/ChatInputBox.h"
#include "ui/TextField.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "core/Fault.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/Item.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/TaskGuideArrow.h"
#include "screens/NpcDialog.h"
#include "ui/Command.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {
constexpr const char* CLOSE_TEXT = "side panel closed";
// Where the close button sits on touch layouts, by inventory layout.
constexpr int32_t TOUCH_CLOSE_X[] = {180, 190, 180, 180};

bool ownIsDead(const Character& own) {
    return own.hp <= 0 || own.actionState == Character::STATE_DEAD || own.actionState == Character::STATE_DYING;
}

// A dead character that may revive gets the revive command in the centre again.
void offerRevive() {
    const CharacterPtr own = Character::myCharacter();
    if (!ownIsDead(*own) || !own->reviveWait) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // No listener: the game screen's action handler runs it. Its parameter would be the
    // screen that holds the command, a cycle; the revive menu never reads it.
    if (screen) screen->centreCommand = std::make_shared<Command>(GameScreen::REVIVE_CAPTIONS[0], SidePanel::ACTION_REVIVE_MENU);
    own->hp = 0;
}
}  // namespace

void SidePanel::show() {
    if (GameCanvas::isTouch) {
        closeCommand->x = panelStyle >= 0 && panelStyle <= 3 ? TOUCH_CLOSE_X[panelStyle] : 0;
        closeCommand->y = 3;
    } else {
        closeCommand->x = GameCanvas::screenWidth - 19;
        closeCommand->y = GameCanvas::screenHeight - 19;
    }
    closeCommand->playsSound = false;
    NpcDialog::dialogOpen.reset();
    NoticeBox::hide();
    closeRequested = false;
    // A row choice still counting down when the panel last went (a tap fires ten ticks
    // later) belonged to that showing: run now, it would fire whatever row this one selects.
    fireCountdown = 0;
    openGuardTicks = OPEN_GUARD_TICKS;
    isShown = true;
    SoundManager::getInstance()->playPanelOpen();
    if (contentType == CONTENT_SHOP) Character::myCharacter()->saveLook();
}

void SidePanel::leaveContent() {
    if (contentType == CONTENT_SHOP) Character::myCharacter()->restoreLook();
    if (contentType == CONTENT_TRADE) {
        chatBox.reset();
        cancelTradeOnLeave();
    }
    // Leaving the ranking tells the server no row was chosen.
    if (contentType == CONTENT_RANKING) RequestService::getInstance().sendPanelValue118(-1);
}

void SidePanel::hide() {
    if (openGuardTicks > 0) {
        closeRequested = false;
        return;
    }
    // The back step may drop the second panel; the caller keeps this one alive.
    [[maybe_unused]] const SidePanelPtr keep = isSecondPanel() ? secondPanel : (main.get() == this ? main : nullptr);
    leaveContent();
    SoundManager::getInstance()->playPanelClose();
    GameScreen::paintEnabled = true;
    TileMap::loadedWorldRegion = 255;
    worldMapImage.reset();
    SystemUtil::freeMemory();
    rowHasButtons = false;
    switch (contentType) {
        case CONTENT_ZONES:
        case CONTENT_TEXT_PAIRS:
            if (sendChoiceOnClose) {
                closeRequested = true;
            } else {
                openMainPanel();
                slideTarget = slideOffset = 0;
            }
            break;
        case CONTENT_WORLD_MAP:
        case CONTENT_SERVER_ITEMS:
        case CONTENT_SETTINGS:
        case CONTENT_SYSTEM:
        case CONTENT_COMPANION:
            openMainPanel();
            slideTarget = slideOffset = 0;
            break;
        case CONTENT_HISTORY:
        case CONTENT_PLAYERS:
        case CONTENT_PLAYERS_2:
            openSystemMenu();
            break;
        case CONTENT_TOPICS: openMainPanel(); break;
        case CONTENT_TOPIC_TEXT: openTopicList(); break;
        default: closeRequested = true; break;
    }
    afterHide();
}

void SidePanel::afterHide() {
    TaskGuideArrow::pointAtNpc();
    secondPanel.reset();
    GameCanvas::resetPointer();
    GameCanvas::clearKeysPressed();
    isDragging = false;
    holdTicks = 0;
    pressY = 0;
    GameCanvas::keyFocusSecond = false;
    offerRevive();
}

void SidePanel::close() {
    if (openGuardTicks > 0) {
        closeRequested = false;
        return;
    }
    [[maybe_unused]] const SidePanelPtr keep = isSecondPanel() ? secondPanel : (main.get() == this ? main : nullptr);
    infoPopup.reset();
    if (contentType == CONTENT_SHOP || TileMap::mapId == 45) Character::myCharacter()->restoreLook();
    if (contentType == CONTENT_TRADE) {
        chatBox.reset();
        cancelTradeOnLeave();
    }
    Log::info(CLOSE_TEXT);
    SoundManager::getInstance()->playPanelClose();
    TileMap::loadedWorldRegion = 255;
    worldMapImage.reset();
    SystemUtil::freeMemory();
    rowHasButtons = false;
    closeRequested = true;
    // A pending row choice or command is not run by a close; dropped here, it cannot run at
    // a later slide-out either.
    sendChoiceOnClose = false;
    runCommandOnClose = false;
    for (int32_t i = 0; i < combineItems.size(); ++i) {
        if (const ItemPtr item = combineItems.elementAt(i)) item->marked = false;
    }
    combineItems.removeAllElements();
    TaskGuideArrow::pointAtNpc();
    secondPanel.reset();
    GameCanvas::resetPointer();
    GameCanvas::clearKeysPressed();
    isDragging = false;
    isShown = false;
    holdTicks = 0;
    pressY = 0;
    offerRevive();
}

void SidePanel::completeClose() {
    isShown = false;
    for (int32_t i = 0; i < combineItems.size(); ++i) {
        if (const ItemPtr item = combineItems.elementAt(i)) item->marked = false;
    }
    combineItems.removeAllElements();
    if (sendChoiceOnClose) {
        sendChoiceOnClose = false;
        runPendingChoice();
    }
    if (runCommandOnClose) {
        runCommandOnClose = false;
        runPendingCommand();
    }
    commandList.removeAllElements();
    commandArgTexts.removeAllElements();
    targetCharacter.reset();
}

void SidePanel::runPendingChoice() {
    const CharacterPtr own = Character::myCharacter();
    // A dead character's choice is dropped.
    if (own->hp <= 0 || own->actionState == Character::STATE_DEAD) return;
    NoticeBox::showWait();
    if (contentType == CONTENT_TEXT_PAIRS) {
        MapTravel::onCapsuleRowChosen(selectedRow);
    } else if (contentType == CONTENT_ZONES) {
        RequestService::getInstance().changeZone(selectedRow);
    }
}

void SidePanel::resetRememberedTabs() {
    rememberedTab.assign(tabNameTable.size(), -1);
    // The world map's cursor goes back to the picture's origin plus the last press point.
    mapCursorX = contentX + GameCanvas::pressX;
    mapCursorY = contentY + GameCanvas::pressY;
}

void SidePanel::resetForScreen() {
    tabIndex = 0;
    selectedRow = startSelection();
    scrollOffset = scrollTarget = 0;
    std::fill(tabSelection.begin(), tabSelection.end(), startSelection());
    std::fill(tabScroll.begin(), tabScroll.end(), 0);
    resetRememberedTabs();
    combineItems.removeAllElements();
    isShown = false;
    closeIconPicker();
}

bool SidePanel::iconPickerOpen() const { return iconPicker && iconPicker->isOpen(); }

void SidePanel::openClanIconPicker() {
    if (!iconPicker) iconPicker = std::make_shared<ClanIconPicker>();
    iconPicker->clanName = chatBox && chatBox->textField ? chatBox->textField->getText() : std::string();
    iconPicker->open(false);
    if (chatBox) chatBox->isOpen = false;
}

void SidePanel::closeIconPicker() { iconPicker.reset(); }

}  // namespace rpg

// The side panel's per-tick work: motion (slide, fling, smooth scroll, pull-to-page), the
// delayed row action, the frame's keys and taps, the tab switching and the wheel.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "screens/ClanIconPicker.h"
#include "ui/KeyCodeMap.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/NoticeEntry.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/NoticeBox.h"
#include "text/UiText.h"
#include "ui/TextField.h"
#include "ui/TouchScrollList.h"

namespace rpg {

namespace {
constexpr const char* FIRE_FAILED_TEXT = "side panel row action failed: ";
constexpr int32_t KEY_LEFT_SOFT = 12;
constexpr int32_t KEY_RIGHT_SOFT = 13;
constexpr int32_t KEY_LEFT = 23;
constexpr int32_t KEY_RIGHT = 24;
constexpr int32_t KEY_FIRE = 25;
// Request -100's kind that asks for one page of a paged shop tab.
constexpr int32_t SHOP_PAGE_KIND = 4;

bool& keyDown(int32_t key) { return GameCanvas::keysPressed[size_t(key)]; }

int32_t valueAt(const std::vector<int32_t>& values, int32_t index) {
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : 0;
}
}  // namespace

void SidePanel::update() {
    if (chatBox && chatBox->isOpen) {
        const std::shared_ptr<ChatInputBox> box = chatBox;
        box->update();
        return;
    }
    const size_t worn = Character::myCharacter()->equipment.size();
    bagGridOffset = worn == 11 ? 51 : worn == 15 ? 9 : 30;
    if (followUpInputA || followUpInputB) {
        ++inputDelay;
        if (inputDelay < FOLLOW_UP_DELAY) return;
        inputDelay = 0;
        const bool kindA = followUpInputA;
        followUpInputA = followUpInputB = false;
        // The price of the sale whose count was just accepted; the typed price is the sale's.
        openChatBox(kindA ? UiText::firstCurrencyPriceTitle + FOLLOW_UP_SUFFIX_A
                          : UiText::secondCurrencyPriceTitle + FOLLOW_UP_SUFFIX_B,
                    UiText::priceInputHint, TextField::MODE_NUMBER, 10, true);
        return;
    }
    if (touchScroll) {
        const std::shared_ptr<TouchScrollList> tracker = touchScroll;
        tracker->updateMotion();
    }
    if (iconPickerOpen()) {
        const std::shared_ptr<ClanIconPicker> picker = iconPicker;
        picker->updateMotion();
        return;
    }
    updateMotion();
    if (fireCountdown > 0) {
        --fireCountdown;
        if (fireCountdown == 0) {
            if (tabIndex >= 0 && size_t(tabIndex) < tabSelection.size()) tabSelection[size_t(tabIndex)] = selectedRow;
            dispatchFire();
        }
    }
    for (int32_t i = 0; i < NoticeEntry::notices.size(); ++i) {
        if (const NoticeEntryPtr& notice = NoticeEntry::notices.elementRef(i)) notice->updateAge();
    }
    if (main.get() == this) updateCombineAnimation();
}

void SidePanel::dispatchFire() {
    // The action may drop this panel (a second panel hiding itself): keep it for the call.
    const SidePanelPtr keep = isSecondPanel() ? secondPanel : (main.get() == this ? main : nullptr);
    try {
        switch (contentType) {
            case CONTENT_ZONES:
            case CONTENT_TEXT_PAIRS:
                fireZoneList();
                return;
            case CONTENT_COMMANDS:
                if (selectedRow != -1) {
                    // The panel does not close in its first moments: a row chosen then waits
                    // for them (armed for a close that never came, it ran at a later close).
                    if (openGuardTicks > 0) {
                        fireCountdown = 1;
                        return;
                    }
                    runCommandOnClose = true;
                    hide();
                }
                return;
            default: break;
        }
        const PanelContentRow* row = PanelContentTable::find(contentType, mainTabKind());
        if (row && row->fire) row->fire(*this);
    } catch (const std::exception& e) {
        Log::error(std::string(FIRE_FAILED_TEXT) + e.what());
    }
}

int32_t SidePanel::mainTabKind() const {
    // With four tabs the fourth is the options tab, which is the fifth of the five.
    if (contentType == CONTENT_MAIN && tabIndex == 3 && !mainHasFiveTabs()) return MAIN_TAB_OPTIONS;
    return tabIndex;
}

void SidePanel::updateMotion() {
    if (openGuardTicks > 0) --openGuardTicks;
    if (pagePullArmed && main.get() == this && shopKind == 2 && valueAt(pageCounts, tabIndex) > 1) {
        const int32_t pages = valueAt(pageCounts, tabIndex);
        const int32_t page = valueAt(currentPages, tabIndex);
        if (scrollOffset < -50) {
            NoticeBox::showWait();
            pagePullArmed = false;
            RequestService::getInstance().sendShopExchange(SHOP_PAGE_KIND, 0, tabIndex, page == 0 ? pages - 1 : page - 1,
                                                           0);
        } else if (scrollOffset > maxScroll + 50) {
            pagePullArmed = false;
            NoticeBox::showWait();
            RequestService::getInstance().sendShopExchange(SHOP_PAGE_KIND, 0, tabIndex, page >= pages - 1 ? 0 : page + 1,
                                                           0);
        }
    }
    // The slide: half the gap each tick, a 4-bit remainder kept.
    if (slideTarget != slideOffset && !isDragging) {
        const int32_t acc = slideFraction + 4 * (slideTarget - slideOffset);
        slideOffset += acc >> 3;
        slideFraction = acc & 15;
    }
    if (std::abs(slideTarget - slideOffset) <= 9) slideOffset = slideTarget;
    if (closeRequested) {
        closeRequested = false;
        slideTarget = contentWidth;
    }
    if (slideTarget >= contentWidth - 10 && slideOffset >= contentWidth - 10 && position == 0) completeClose();
    // The list flings and glides as a touch list does: a tenth off the speed each tick, a
    // quarter of the gap with a 4-bit remainder.
    if (flingVelocity != 0 && !isDragging) TouchScrollList::flingStep(scrollTarget, scrollOffset, flingVelocity, maxScroll);
    if (scrollTarget != scrollOffset && !isDragging) TouchScrollList::glideStep(scrollTarget, scrollOffset, scrollFraction);
    if (tabIndex >= 0 && size_t(tabIndex) < tabScroll.size()) tabScroll[size_t(tabIndex)] = scrollOffset;
}

void SidePanel::updateKey() {
    if (chatBox && chatBox->isOpen) return;
    if (!mainPanel()->panelInputEnabled || NoticeBox::noticeVisible) return;
    if (iconPickerOpen()) {
        const std::shared_ptr<ClanIconPicker> picker = iconPicker;
        picker->updateKeys();
        return;
    }
    if (closeRequested || !isShown) return;
    // The actions below may drop this panel; keep it for the rest of the step.
    const SidePanelPtr keep = isSecondPanel() ? secondPanel : (main.get() == this ? main : nullptr);
    if (closeCommand->hitTest()) {
        const std::shared_ptr<Command> button = closeCommand;
        button->performAction();
        return;
    }
    // Escape is the desktop's way back: the same as the right soft key.
    if (keyDown(KEY_RIGHT_SOFT) || keyDown(DesktopKeys::ESCAPE_KEY)) {
        if (contentType != CONTENT_WORLD_MAP) {
            hide();
            return;
        }
        openMainPanel();
        slideTarget = slideOffset = 0;
    }
    if (keyDown(KEY_LEFT_SOFT) || keyDown(KEY_FIRE)) {
        fireCountdown = 2;
        fireByPointer = false;
    }
    if (main.get() == this && !secondPanel && GameCanvas::pointerTapped && !isDragging &&
        !contains(GameCanvas::pointerX, GameCanvas::pointerY)) {
        hide();
        return;
    }
    if (!rowHasButtons) switchTabs();
    dispatchKeys();
    GameCanvas::keysReleased.fill(false);
    GameCanvas::clearKeysPressed();
}

void SidePanel::dispatchKeys() {
    const PanelContentRow* row = PanelContentTable::find(contentType, mainTabKind());
    if (row && row->keys) {
        row->keys(*this);
        return;
    }
    switch (contentType) {
        case CONTENT_MAIN:
            // The tasks and clan tabs' own rows take their keys above.
            if (mainTabKind() == MAIN_TAB_TASKS) return;
            navigateList();
            return;
        case CONTENT_BOX:
        case CONTENT_BAG:
            navigateInventory();
            return;
        case CONTENT_WORLD_MAP:
            // The world map's own row takes its keys above.
            return;
        case CONTENT_COMBINE:
            navigateCombine();
            return;
        case CONTENT_TRADE:
            // The trade's own row takes its keys above.
            navigateTrade();
            return;
        case CONTENT_COMPANION:
            if (tabIndex <= 2) navigateList();
            return;
        default:
            // The shop's keys are its own row's (its bag tab pages the inventory); the own
            // character's text list is no shop, so its last tab is a list like the others.
            navigateList();
            return;
    }
}

void SidePanel::updateChatBox() {
    if (!chatBox || !chatBox->isOpen) return;
    const std::shared_ptr<ChatInputBox> box = chatBox;
    const auto run = [](const std::shared_ptr<Command>& command, bool key) {
        if (command && (key || command->hitTest())) command->performAction();
    };
    run(box->leftCommand(), keyDown(KEY_LEFT_SOFT));
    run(box->rightCommand(), keyDown(KEY_RIGHT_SOFT) || keyDown(DesktopKeys::ESCAPE_KEY));
    // The box's centre command is its send command.
    run(box->sendCommand, keyDown(KEY_FIRE));
    if (GameCanvas::lastKeyCode != 0) {
        box->keyPress(GameCanvas::lastKeyCode);
        GameCanvas::lastKeyCode = 0;
    }
    GameCanvas::keysReleased.fill(false);
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerTapped = false;
}

void SidePanel::scrollBySteps(int32_t steps) {
    if (contentWidth < GameCanvas::hoverX) return;
    if (stepAnchor == -1) stepAnchor = selectedRow;
    stepAnchor = std::max(0, stepAnchor - steps);
    if (steps != 0) scrollTarget = std::clamp(stepAnchor * 12, 0, std::max(0, maxScroll));
}

bool SidePanel::pageKeysActive() const {
    if (inventoryPageCount <= 0) return false;
    return tabCount() > 1 ? selectedRow == 0 : selectedRow >= 0;
}

void SidePanel::switchTabs() {
    if (isDragging || (touchScroll && touchScroll->dragging)) return;
    const int32_t old = tabIndex;
    const int32_t count = tabCount();
    const bool remembered = contentType >= 0 && size_t(contentType) < rememberedTab.size();
    if (!pageKeysActive()) {
        bool moved = false;
        if (keyDown(KEY_RIGHT)) {
            const bool onBag = (contentType == CONTENT_BAG && tabIndex == 0) || (contentType == CONTENT_MAIN && tabIndex == 1);
            int32_t next = tabIndex + 1;
            if (onBag) {
                if (selectedRow >= 0) {
                    pageInventory();
                    next = tabIndex;
                } else {
                    next = contentType == CONTENT_BAG ? 1 : 2;
                }
            }
            if (next >= count) {
                if (secondPanel) {
                    next = count - 1;
                    GameCanvas::keyFocusSecond = true;
                } else {
                    next = 0;
                }
            }
            tabIndex = next;
            moved = true;
        } else if (keyDown(KEY_LEFT)) {
            tabIndex = tabIndex - 1 < 0 ? count - 1 : tabIndex - 1;
            GameCanvas::keyFocusSecond = false;
            moved = true;
        }
        if (moved) {
            selectedRow = tabSelection[size_t(tabIndex)];
            if (remembered) rememberedTab[size_t(contentType)] = tabIndex;
        }
    }
    hoveredTab = -1;
    for (int32_t i = 0; i < count; ++i) {
        if (!GameCanvas::isPointerIn(tabBarX + i * tabWidth, TAB_TOP, tabWidth - 1, TAB_HEIGHT)) continue;
        hoveredTab = i;
        if (!GameCanvas::pointerTapped) continue;
        tabIndex = i;
        if (remembered) rememberedTab[size_t(contentType)] = i;
        GameCanvas::pointerTapped = false;
        selectedRow = tabSelection[size_t(i)];
        if (i == old && flingVelocity == 0) {
            scrollTarget = 0;
            selectedRow = startSelection();
        }
        break;
    }
    if (tabIndex == old) return;
    inventoryPageCount = 0;
    // The list tap sound.
    SoundManager::getInstance()->playPanelSelect();
    dispatchTabSetup();
    selectedRow = tabSelection[size_t(tabIndex)];
}

void SidePanel::dispatchTabSetup() {
    if (contentType == CONTENT_MAIN) {
        switch (mainTabKind()) {
            case 0: taskKeyScroll = 0; return;
            case 1: setupInventoryList(true); return;
            case 2: setupSkillsList(); return;
            case MAIN_TAB_OPTIONS: setupOptionsList(); return;
            default: break;
        }
    }
    const PanelContentRow* row = PanelContentTable::find(contentType, mainTabKind());
    if (row && row->tabSetup) row->tabSetup(*this);
}

}  // namespace rpg

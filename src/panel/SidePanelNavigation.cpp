// The navigation of a side panel list: the up and down keys (with wrap-around and the
// paged shop's page requests at the ends), and the pointer: press, drag with a rubber band
// past the ends, flick, long press and tap; and the buttons inside the clan tab's rows.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/Fault.h"
#include "core/IntOps.h"
#include "fx/SoundManager.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {
constexpr const char* ROW_BUTTON_FAILED_TEXT = "side panel: the notice of the row cannot be read: ";
// Request -100's kind that asks for one page of a paged shop tab.
constexpr int32_t SHOP_PAGE_KIND = 4;
// A pointer held this many ticks without moving chooses the row under it.
constexpr int32_t LONG_PRESS_TICKS = 6;
// A release farther than this from the press or the last drag sample ends a drag, not a tap.
constexpr int32_t TAP_SLOP = 19;
// The pointer's travel over the last three samples that makes a release a flick.
constexpr int32_t FLICK_DISTANCE = 10;
constexpr int32_t FLING_SPEED = 1000;
// The delayed row action: the next tick after a long press, ten ticks after a tap.
constexpr int32_t LONG_PRESS_FIRE = 1;
constexpr int32_t TAP_FIRE = 10;
// The height of the page tab row over an inventory list.
constexpr int32_t PAGE_TAB_ROW = 21;
constexpr int32_t NOTICE_BUTTON_WIDTH = 40;

bool keyDown(int32_t key) { return GameCanvas::keysPressed[size_t(key)]; }
int32_t upKey() { return Main::isMobile() ? 2 : 21; }
int32_t downKey() { return Main::isMobile() ? 8 : 22; }

int32_t valueAt(const std::vector<int32_t>& values, int32_t index) {
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : 0;
}
}  // namespace

void SidePanel::navigateList() {
    if (rowCount < 1) return;
    if (panelStyle == 1) {
        navigateGridList();
        return;
    }
    navigate(false);
}

void SidePanel::navigateGridList() {
    if (rowCount < 1) return;
    navigate(true);
}

void SidePanel::navigate(bool grid) {
    navigateKeys();
    // A quick click, pressed and released between two ticks, reaches the list as a release
    // alone: its press is taken first, so that the release that follows is the list's tap.
    const bool quickClick = !GameCanvas::pointerDown && GameCanvas::pointerReleased && GameCanvas::pointerTapped && !isDragging;
    if (GameCanvas::pointerDown || quickClick) navigatePointer(grid);
    navigateRelease(grid);
}

void SidePanel::navigateKeys() {
    const bool up = keyDown(upKey());
    const bool down = !up && keyDown(downKey());
    if (!up && !down) return;
    const bool topicText = contentType == CONTENT_TOPIC_TEXT;
    int32_t row = 0;
    if (up) {
        row = topicText ? std::max(selectedRow - 3, 0) : selectedRow - 1;
    } else {
        row = topicText ? std::min(selectedRow + 3, rowCount - 1) : selectedRow + 1;
    }
    const int32_t pages = valueAt(pageCounts, tabIndex);
    const int32_t page = valueAt(currentPages, tabIndex);
    const bool pagedShop = main.get() == this && shopKind == 2 && tabIndex <= 3 && pages > 1;
    if (row < 0) {
        if (pagedShop) {
            // The page before (the last one before the first); the selection stays.
            NoticeBox::showWait();
            RequestService::getInstance().sendShopExchange(SHOP_PAGE_KIND, 0, tabIndex, page < 1 ? pages - 1 : page - 1, 0);
            return;
        }
        row = inventoryPageCount > 0 || rowHasButtons ? -1 : rowCount - 1;
    } else if (row > rowCount - 1) {
        if (pagedShop) {
            NoticeBox::showWait();
            RequestService::getInstance().sendShopExchange(SHOP_PAGE_KIND, 0, tabIndex, page >= pages - 1 ? 0 : page + 1, 0);
            return;
        }
        row = 0;
    }
    selectedRow = row;
    if (tabIndex >= 0 && size_t(tabIndex) < tabSelection.size()) tabSelection[size_t(tabIndex)] = row;
    selectedButton = 0;
    updateRowButtons();
    // The view keeps the selected row in the middle.
    const int32_t s = std::clamp(selectedRow * rowHeight - contentHeight / 2, 0, std::max(0, maxScroll));
    scrollTarget = scrollOffset = s;
}

void SidePanel::navigatePointer(bool grid) {
    pagePullArmed = false;
    const int32_t y = GameCanvas::pointerY;
    if (!isDragging) {
        // A press outside the list is not the list's.
        if (!GameCanvas::isPointerIn(contentX, contentY, contentWidth, contentHeight)) return;
        dragHistory.fill(y);
        isDragging = true;
        pressY = y;
        flingAtPress = flingVelocity != 0;
        flingVelocity = 0;
        return;
    }
    holdTicks += 1;
    if (holdTicks < LONG_PRESS_TICKS || y != pressY || flingAtPress) {
        stepAnchor = -1;
    } else {
        // Held still: the long press chooses the row under the pointer, once per press.
        pressY = -1000;
        selectedRow = longPressRow(grid);
        pickRowButton();
    }
    const int32_t first = dragHistory[0];
    if (first != y && selectedRow != -1) {
        selectedRow = -1;
        selectedButton = -1;
    }
    dragHistory[2] = dragHistory[1];
    dragHistory[1] = dragHistory[0];
    dragHistory[0] = y;
    const int32_t dy = y - first;
    scrollTarget = std::min(std::max(scrollTarget - dy, 0), maxScroll);
    // Past an end the list follows at half speed.
    if (scrollOffset > maxScroll || scrollOffset < 0) {
        scrollOffset -= dy / 2;
    } else {
        scrollOffset -= dy;
    }
}

void SidePanel::navigateRelease(bool grid) {
    // Any release the list has not seen yet ends its drag: a release after a drag carries no
    // tap flag, and it still flings or eases back.
    if (!GameCanvas::pointerReleased || !isDragging) return;
    pagePullArmed = true;
    const int32_t y = GameCanvas::pointerY;
    const bool dragged = std::abs(y - dragHistory[0]) > TAP_SLOP || std::abs(y - pressY) > TAP_SLOP || flingAtPress;
    if (dragged) {
        if (selectedRow == -1 && !flingAtPress) {
            if (scrollOffset < 0) {
                scrollTarget = 0;
            } else if (scrollOffset > maxScroll) {
                scrollTarget = maxScroll;
            } else {
                const int32_t d = y - dragHistory[2];
                flingVelocity = d > FLICK_DISTANCE ? -FLING_SPEED : d < -FLICK_DISTANCE ? FLING_SPEED : 0;
            }
        } else if (selectedRow != -1 && holdTicks >= LONG_PRESS_TICKS) {
            holdTicks = 0;
            fireCountdown = LONG_PRESS_FIRE;
            fireByPointer = true;
        }
    } else {
        flingVelocity = 0;
        scrollTarget = scrollOffset;
        pressY = -1000;
        selectedRow = tapRow(grid);
        pickRowButton();
        holdTicks = 0;
        fireCountdown = TAP_FIRE;
        fireByPointer = true;
        // The list tap shares the tab change's sound.
        SoundManager::getInstance()->playPanelSelect();
    }
    const bool tradeBag = contentType == CONTENT_TRADE && tabIndex == 0 && !isSecondPanel();
    const bool inventoryTab = tradeBag || (contentType == CONTENT_BAG && tabIndex == 0) ||
                              (contentType == CONTENT_MAIN && tabIndex == 1);
    if (!grid && inventoryTab && panelStyle == 0 && y < contentY + PAGE_TAB_ROW) {
        selectedRow = 0;
        pageInventory();
    }
    isDragging = false;
    holdTicks = 0;
    GameCanvas::pointerTapped = false;
    GameCanvas::pointerReleased = false;
}

bool SidePanel::compactInventoryUnderPointer(bool longPress) const {
    if (panelStyle != 2) return false;
    // Of the trade only the main panel's first tab is the bag: the offer lists (the own, the
    // partner's, and the partner's on a second panel) are plain rows, and the bag's hit test
    // there missed their gold, lock and deal rows.
    const bool tradeBag = contentType == CONTENT_TRADE && tabIndex == 0 && !isSecondPanel();
    if (longPress || (!secondPanel && contentType == CONTENT_MAIN)) {
        return (contentType == CONTENT_MAIN && tabIndex == 1) || (contentType == CONTENT_BAG && tabIndex == 0) || tradeBag;
    }
    return contentType == CONTENT_BAG || tradeBag;
}

int32_t SidePanel::longPressRow(bool grid) const {
    if (grid) return gridRowAt(true, selectedRow);
    if (compactInventoryUnderPointer(true)) return compactRowAt(true, selectedRow);
    return rowAt(scrollTarget);
}

int32_t SidePanel::tapRow(bool grid) const {
    if (grid) return gridRowAt(false, selectedRow);
    if (compactInventoryUnderPointer(false)) return compactRowAt(false, selectedRow);
    return rowAt(scrollOffset);
}

int32_t SidePanel::rowAt(int32_t scroll) const {
    const int32_t row = idiv(scroll + GameCanvas::pointerY - contentY, rowHeight);
    // Below the top (the list easing back from a pull) and past the last row is no row.
    return row < 0 || row >= rowCount ? -1 : row;
}

void SidePanel::updateRowButtons() {
    rowHasButtons = false;
    if (contentType != CONTENT_MAIN || tabIndex != MAIN_TAB_CLAN || !mainPanel()->mainHasFiveTabs()) return;
    if (selectedRow == 0) {
        rowButtonIndexes.clear();
        for (size_t i = 0; i < clanButtons.size(); ++i) rowButtonIndexes.push_back(int32_t(i));
        rowHasButtons = !showingMembers;
    } else if (selectedRow >= 2 && !showingClanList) {
        rowButtonIndexes = {0};
        rowHasButtons = true;
    }
}

void SidePanel::pickRowButton() {
    if (contentType != CONTENT_MAIN || tabIndex != MAIN_TAB_CLAN || !mainHasFiveTabs() || selectedRow == -1) return;
    const int32_t x = GameCanvas::pointerX;
    int32_t a = 0;
    if (selectedRow == 0) {
        a = contentX + contentWidth / 2 - tabWidth * int32_t(clanButtons.size()) / 2;
        selectedButton = tabWidth == 0 ? 0 : idiv(x - a, tabWidth);
    } else {
        NoticeEntryPtr notice;
        try {
            notice = selectedNotice();
            chosenNotice = notice;
        } catch (const Fault& fault) {
            Log::error(std::string(ROW_BUTTON_FAILED_TEXT) + fault.what());
            return;
        }
        if (notice && !notice->buttons.empty()) {
            a = contentX + contentWidth - int32_t(notice->buttons.size()) * NOTICE_BUTTON_WIDTH - 2;
            selectedButton = idiv(x - a, NOTICE_BUTTON_WIDTH);
        }
    }
    if (x < a) selectedButton = -1;
}

NoticeEntryPtr SidePanel::selectedNotice() const {
    if (selectedRow < 2 || selectedRow > NoticeEntry::notices.size() + 1) return nullptr;
    return NoticeEntry::notices.elementAt(selectedRow - 2);
}

}  // namespace rpg

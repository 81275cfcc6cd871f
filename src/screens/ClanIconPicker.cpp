/*
 * Runs the icon window from opening to sending the choice. open() places it through layout(); from
 * then on updateMotion() moves slideOffset toward slideTarget, and paint() shifts its drawing by
 * that offset. updateKeys() turns keys and taps into cursor, copies that to chosen, and passes
 * confirm and cancel to perform(). close() merely sets a new target, so the window counts as open
 * until updateMotion() has carried it out and clears sliding. The scroll list is static, so a
 * later layout() replaces it for other pickers too.
 */
#include "screens/ClanIconPicker.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "ui/KeyCodeMap.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/AnimatedImageSet.h"
#include "model/Character.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "ui/Screen.h"
#include "ui/UiPainter.h"

namespace rpg {

namespace {
StaticReset clanIconPickerReset(StartupRank::Screens, &ClanIconPicker::resetStatics);

constexpr int32_t TITLE_STYLE = 5;
constexpr int32_t LIST_STYLE = 5;
constexpr int32_t CHOSEN_STYLE = 1;
constexpr int32_t PRICE_STYLE = 23;
// Key numbers of the third command: fire on phones, the desktop's fire key elsewhere.
constexpr int32_t THIRD_KEY_PHONE = 5;
constexpr int32_t THIRD_KEY_DESKTOP = 25;

constexpr auto text = &GameFont::drawInStyle;

bool pressed(int32_t number) { return GameCanvas::keysPressed[size_t(number)]; }
}  // namespace

std::shared_ptr<TouchScrollList> ClanIconPicker::scroll;

void ClanIconPicker::resetStatics() { scroll.reset(); }

ClanIconPicker::ClanIconPicker()
    : confirmCommand(std::make_shared<Command>(UiText::selectCaption, ACTION_CONFIRM)),
      cancelCommand(std::make_shared<Command>(UiText::cancelCaption, ACTION_CANCEL)) {}

// layout() copies the size of this list into rowCount, so switching lists or filling givenList
// afterwards needs another layout() before keys and taps cover the new rows.
const ObjectVector<AnimatedImageSetPtr>& ClanIconPicker::rows() const {
    return useGivenList ? givenList : AnimatedImageSet::setList;
}

void ClanIconPicker::open(bool compactMode) {
    hasClan = Character::myCharacter()->clan != nullptr;
    sliding = true;
    compact = compactMode;
    layout();
}

void ClanIconPicker::layout() {
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    width = WIDTH;
    x = w / 2 - WIDTH / 2;
    if (compact) {
        height = COMPACT_HEIGHT;
        y = h / 2 - COMPACT_HEIGHT / 2;
    } else {
        height = FULL_HEIGHT;
        // Screens under 240 high get the window 10 px above the middle: at a height of 220, y is
        // 15 and the buttons start at 190.
        y = h < 240 ? h / 2 - 95 : h / 2 - FULL_HEIGHT / 2;
    }
    // In from the screen's left edge.
    slideTarget = 0;
    // paint() draws at x minus this offset, so starting at x puts the window's left side at 0, and
    // the target of 0 brings it to x.
    slideOffset = x;
    rowCount = rows().size();
    confirmCommand->x = x;
    confirmCommand->y = y + height + 5;
    cancelCommand->x = x + width - 68;
    cancelCommand->y = y + height + 5;
    scroll = std::make_shared<TouchScrollList>();
    scroll->setup(rowCount, ROW_HEIGHT, x, y + HEADER_HEIGHT, width, height - HEADER_HEIGHT, true, 1);
}

void ClanIconPicker::close() {
    // Out over the screen's left edge.
    slideTarget = x + width;
}

void ClanIconPicker::updateMotion() {
    if (scroll) scroll->updateMotion();
    if (slideOffset != slideTarget) {
        // Covers about half the remaining way per tick, carrying low bits over in slideFraction.
        // On a screen 320 wide the offset starts at 75: a is -300, the shift gives -38 and the
        // offset becomes 37, then 19, then 9, which is under 10 and snaps to 0.
        const int32_t a = slideFraction + 4 * (slideTarget - slideOffset);
        slideOffset += a >> 3;
        slideFraction = a & 15;
        if (std::abs(slideTarget - slideOffset) < 10) slideOffset = slideTarget;
    }
    // While opening, the target is 0 and fails the first test, so sliding is cleared on the way
    // out alone.
    if (slideTarget >= x + width - 10 && slideOffset >= x + width - 10) sliding = false;
}

void ClanIconPicker::updateKeys() {
    if (pressed(Screen::LEFT_SOFT_KEY) || confirmCommand->hitTest()) {
        // Uses up the tap, so that the checks further down do not see the same release again.
        GameCanvas::pointerReleased = false;
        perform(ACTION_CONFIRM);
    }
    if (pressed(Screen::RIGHT_SOFT_KEY) || pressed(DesktopKeys::ESCAPE_KEY) || cancelCommand->hitTest()) {
        GameCanvas::pointerReleased = false;
        perform(ACTION_CANCEL);
    }
    // The local copy keeps the command alive while its action runs, even if that action replaces
    // thirdCommand.
    const std::shared_ptr<Command> third = thirdCommand;
    if (third && (pressed(Main::isMobile() ? THIRD_KEY_PHONE : THIRD_KEY_DESKTOP) || third->hitTest())) {
        GameCanvas::pointerReleased = false;
        third->performAction();
    }
    if (!compact) {
        if (const std::shared_ptr<TouchScrollList> list = scroll) {
            const ScrollPick pick = list->updateTouch();
            if (pick.picked && pick.index >= 0 && pick.index < rowCount) cursor = pick.index;
        }
        if (rowCount > 0) {
            if (pressed(Screen::upKey())) {
                // Moves wrap around: with 5 rows, up from row 0 or from no row (-1) goes to row 4,
                // and down from row 4 goes to row 0.
                cursor = cursor <= 0 ? rowCount - 1 : cursor - 1;
                if (scroll) scroll->scrollToCentre(cursor * ROW_HEIGHT);
            } else if (pressed(Screen::downKey())) {
                cursor = cursor >= rowCount - 1 ? 0 : cursor + 1;
                if (scroll) scroll->scrollToCentre(cursor * ROW_HEIGHT);
            }
        }
        // A cursor of -1 means no row was picked yet, and chosen keeps the value it had.
        if (cursor != -1) chosen = cursor;
    }
    // Clearing at the end makes a key press count for one tick; earlier, the tests above would
    // find nothing.
    GameCanvas::clearKeysPressed();
}

void ClanIconPicker::perform(int32_t actionId) {
    if (actionId == ACTION_CANCEL) {
        close();
        return;
    }
    // A list the caller gave has no confirmation of its own.
    if (actionId != ACTION_CONFIRM || compact || useGivenList || chosen < 0) return;
    const AnimatedImageSetPtr set = rows().elementAt(chosen);
    // An empty slot sends nothing and leaves the window open.
    if (!set) return;
    close();
    // Asks the character again instead of using hasClan, which dates from open(); the typed name
    // goes along when there is no clan at this moment.
    if (Character::myCharacter()->clan) {
        RequestService::getInstance().sendClanSetting(4, set->id, "");
    } else {
        RequestService::getInstance().sendClanSetting(2, set->id, clanName);
    }
}

void ClanIconPicker::paint(CanvasGraphics& g) {
    // Returns before the first translate, so the shifts below stay paired with their reversals.
    if (useGivenList) return;
    const int32_t screenW = GameCanvas::screenWidth, screenH = GameCanvas::screenHeight;
    g.translate(-slideOffset, 0);
    UiPainter::paintPopupBox(x, y - 17, width, height + 17, g);
    text(g, TITLE_STYLE, UiText::clanIconTitle, x + width / 2, y - 7, GameFont::ALIGN_CENTER);
    const CharacterPtr own = Character::myCharacter();
    const ObjectVector<AnimatedImageSetPtr>& list = rows();
    const AnimatedImageSetPtr chosenSet = list.elementAt(chosen);
    // A look whose parts have not come yet leaves the preview empty, not the window.
    try {
        if (chosenSet && chosenSet->images && !chosenSet->images->empty()) {
            // Drawn before the body, so that the body lies over it.
            own->paintBackSet(g, *chosenSet->images, screenW / 2, y + 45, own->direction, false);
        }
        own->paintBody(g, screenW / 2, y + 45, own->direction, 0, false);
    } catch (const std::exception& e) {
        Log::reportError(std::string("icon preview: ") + e.what());
    }
    if (!compact) {
        const int32_t clipTop = y + HEADER_HEIGHT, clipHeight = height - 60;
        const int32_t offset = scroll ? scroll->shownY : 0;
        g.setClip(x, clipTop, width, clipHeight);
        g.translate(0, -offset);
        for (int32_t i = 0; i < list.size(); ++i) {
            const int32_t rowY = y + HEADER_HEIGHT + ROW_HEIGHT * i;
            // Skips rows wholly outside the clip. Scrolled by 48 with 110 px visible, rows 0 and 1
            // end at or above the top edge, row 7 starts below the bottom, and rows 2 to 6 are
            // drawn.
            if (rowY + ROW_HEIGHT <= clipTop + offset || rowY >= clipTop + clipHeight + offset) continue;
            const AnimatedImageSetPtr& set = list.elementRef(i);
            if (!set) continue;
            text(g, i == chosen ? CHOSEN_STYLE : LIST_STYLE, set->name, x + 30, rowY, GameFont::ALIGN_LEFT);
            std::string price;
            // priceA wins when both are set; with neither above 0 the row shows no price.
            if (set->priceA > 0) {
                price = std::to_string(set->priceA) + PRICE_SEPARATOR + UiText::iconCurrencyA;
            } else if (set->priceB > 0) {
                price = std::to_string(set->priceB) + PRICE_SEPARATOR + UiText::iconCurrencyB;
            }
            if (!price.empty()) text(g, PRICE_STYLE, price, x + width - 10, rowY, GameFont::ALIGN_RIGHT);
            if (set->images && !set->images->empty()) {
                SmallImageStore::drawSmallImage(g, set->images->front(), x + 10, rowY, CanvasGraphics::TRANS_NONE,
                                                CanvasGraphics::TOP | CanvasGraphics::LEFT);
            }
        }
        g.translate(0, offset);
    }
    // Replaces the list's clip, which would cut off the buttons 5 px below the window.
    g.setClip(0, -200, screenW, screenH + 200);
    confirmCommand->paint(g);
    cancelCommand->paint(g);
    if (thirdCommand) thirdCommand->paint(g);
    g.translate(slideOffset, 0);
}

}  // namespace rpg

/*
 * Runs two notice bubbles that float beside the player's own character, each with its own Info
 * queue and a small mascot. showMessage queues a text and places the bubble, update glides it
 * towards a target, counts the text's ticks and finally sends it off to the parked position, and
 * paint draws the bubble and mascot at the shown position. The panel does its own tick counting on
 * the queue instead of calling Info::update. The second panel reads the first one's state to keep
 * out of its way.
 */
#include "fx/InfoPanel.h"

#include "app/GameCanvas.h"
#include "assist/MapTravel.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "screens/CatchGameScreen.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"

namespace rpg {

std::shared_ptr<InfoPanel> InfoPanel::instance;
std::shared_ptr<InfoPanel> InfoPanel::second;

namespace {
StaticReset infoPanelReset(StartupRank::Effects, &InfoPanel::resetStatics);

// World position less the camera: a character at x 500 with the camera at 380 stands at 120 on the
// screen.
int32_t ownScreenX() { return Character::myCharacter()->x - GameScreen::cameraX; }
int32_t ownScreenY() { return Character::myCharacter()->y - GameScreen::cameraY; }
}  // namespace

void InfoPanel::resetStatics() {
    instance.reset();
    second.reset();
}

InfoPanel::InfoPanel() : info(std::make_shared<Info>()) {}

std::shared_ptr<InfoPanel> InfoPanel::getInstance() {
    if (!instance) instance = std::make_shared<InfoPanel>();
    return instance;
}

std::shared_ptr<InfoPanel> InfoPanel::getSecond() {
    if (!second) {
        second = std::make_shared<InfoPanel>();
        // This flag makes the panel step aside for the first one and pause while a yes/no popup is
        // open.
        second->isSecond = true;
    }
    return second;
}

void InfoPanel::updateBoth() {
    // The first panel goes first, because the second reads its new target in the same tick.
    getInstance()->update();
    getSecond()->update();
}

void InfoPanel::paintBoth(CanvasGraphics& g) {
    getInstance()->paint(g);
    getSecond()->paint(g);
}

void InfoPanel::resetMascots() {
    for (auto& row : mascotImages) row.fill(0);
}

int32_t InfoPanel::classHead(int32_t classIndex) const {
    // Column 2 holds the head; paint alternates between columns 0 and 1.
    return classIndex >= 0 && classIndex < CLASS_COUNT ? mascotImages[size_t(classIndex)][2] : 0;
}

// The bubble draws over the side panels: beside an open one it moves onto the world's side,
// where it fits, so it never hides the panel's contents.
int32_t InfoPanel::clearOfSidePanels(int32_t x) const {
    // Half the bubble plus the gap. If this is 54 and a left panel covers 0-176, a bubble at 100
    // moves to 230, provided the screen is at least 284 wide. Where the bubble does not fit beside
    // the panel, x stays as it was.
    const int32_t half = info->boxWidth / 2 + SIDE_PANEL_GAP;
    const int32_t W = GameCanvas::screenWidth;
    for (const SidePanelPtr& panel : {SidePanel::mainPanel(), SidePanel::secondPanel}) {
        if (!panel || !panel->isShown) continue;
        const int32_t left = panel->panelX, right = panel->panelX + panel->panelWidth;
        if (x + half <= left || x - half >= right) continue;
        if (panel->position == 0 && right + 2 * half <= W) {
            x = right + half;
        } else if (panel->position == 1 && left - 2 * half >= 0) {
            x = left - half;
        }
    }
    return x;
}

int32_t InfoPanel::clearOfFirstPanel(int32_t x) const {
    if (!isSecond || !instance || !instance->enabled || instance->parked) return x;
    const Info& first = *instance->info;
    // current outlives the queue, so the empty lines are what show that the first bubble has
    // nothing to say.
    if (!first.current || first.lines.empty() || first.mode == 1 || info->lines.empty()) return x;
    // The distance between centres at which the two boxes stand a gap apart.
    const int32_t step = (first.boxWidth + info->boxWidth) / 2 + BUBBLE_GAP;
    // The target, not the shown position, so the second bubble avoids where the first is heading.
    const int32_t firstX = instance->targetX;
    if (x >= firstX + step || x <= firstX - step) return x;
    const int32_t half = info->boxWidth / 2;
    // The right side is tried first, then the left; if neither fits on the screen, the overlap
    // stays.
    if (firstX + step + half <= GameCanvas::screenWidth) return firstX + step;
    if (firstX - step - half >= 0) return firstX - step;
    return x;
}

int32_t InfoPanel::besideOwnX() const {
    return Character::myCharacter()->direction == 1 ? ownScreenX() - 20 : ownScreenX() + 20;
}

void InfoPanel::showMessage(const std::string& text, int32_t mode) {
    // Map travel reads every notice first: some of them end a journey.
    MapTravel::Info(text);
    Info& queue = *info;
    // Only the newest text is compared, so the same text may return after a different one.
    if (!queue.messages.isEmpty() && queue.messages.lastElement() && queue.messages.lastElement()->text == text) return;
    if (queue.messages.size() > Info::MAX_QUEUED) {
        // At 11 texts the five oldest go, leaving 6 before the new one is added.
        for (int32_t i = 0; i < 5; ++i) queue.messages.removeElementAt(0);
    }
    queue.addMessage(text, mode);
    if (queue.messages.size() == 1) {
        currentY = 0;
        // Set directly, without gliding, for the first text. It has to follow addMessage, which
        // wraps the text and sets the width that the clearing functions measure.
        currentX = clearOfFirstPanel(clearOfSidePanels(besideOwnX()));
    }
    // Calls back a bubble that is already flying away; the next update then picks a new target.
    parked = false;
}

void InfoPanel::smooth(int32_t target, int32_t& shown, int32_t& fraction) {
    if (target == shown) return;
    // Moves a quarter of the distance per call, counted in sixteenths, and keeps the remainder.
    // From 0 to 10 the first call gives 40: shown rises by 2 and 8 is carried over. Without the
    // carry, distances under 4 would never close going up. The mask and the shift both round down,
    // so negative distances work the same way.
    const int32_t s = fraction + (target - shown) * 4;
    fraction = s & 15;
    shown += s >> 4;
}

void InfoPanel::update() {
    Info& queue = *info;
    if (queue.messages.isEmpty() && currentY != PARKED_Y) {
        // After the queue empties, the panel stays for the rest of the countdown before it jumps
        // to the parked position. This runs even while the panel is disabled.
        const int32_t before = queue.hideCountdown--;
        if (before <= 1) {
            queue.tickCounter = 0;
            currentY = PARKED_Y;
            queue.clear();
            queue.hideCountdown = HIDE_TICKS;
        }
    }
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // Stops the tick count as well as the movement, so a text loses no display time while the
    // panel is held back.
    if ((isSecond && screen && screen->yesNoPopup) || !enabled) return;
    smooth(targetY, currentY, fractionY);
    smooth(targetX, currentX, fractionX);
    // The mascot changes frame every fifth update.
    if (mascotTicks++ == 4) {
        mascotFrame ^= 1;
        mascotTicks = 0;
    }
    if (!queue.current) return;
    const int32_t n = int32_t(queue.lines.size());
    if (!parked) {
        if (imod(GameCanvas::tickCount, 3) == 0) {
            targetX = besideOwnX();
            // Near an edge the bubble shifts inwards by half its width: a target of 20 becomes 70
            // for a box 100 wide.
            if (targetX <= 24) targetX += queue.boxWidth / 2;
            if (targetX >= GameCanvas::screenWidth - 24) targetX -= queue.boxWidth / 2;
            targetX = clearOfFirstPanel(clearOfSidePanels(targetX));
            targetY = ownScreenY() - 40;
            // At this height the box top lies at -1 whatever the number of lines, so a tall bubble
            // is not pushed further off the screen.
            if (n > 0) targetY = std::max(targetY, 12 * n + 22);
            // Over an open window the bubble keeps to the top edge, above the window's body.
            if (n > 0 && GameScreen::windowOverWorld()) targetY = 12 * n + 22;
        }
        // Compared with the shown position, so the bubble turns when it actually passes the
        // character.
        direction = ownScreenX() < currentX ? -1 : 1;
    }
    const int32_t queued = queue.messages.size();
    if (queued > 1) {
        // With more texts waiting, the old one is replaced on the spot, without flying away.
        if (++queue.tickCounter >= queue.current->displayTicks) queue.dropOldest();
    } else if (queued == 1) {
        // Counted with "at least": a line's ticks may be cut below what it has already shown.
        const int32_t ticks = ++queue.tickCounter;
        const int32_t shown = queue.current->displayTicks;
        // parked is set only after this test, so the flight target is chosen once and then left
        // alone.
        if (ticks >= shown && !parked) {
            targetY = PARKED_Y;
            targetX = besideOwnX();
        }
        if (ticks >= shown) parked = true;
        // The text stays in the queue during the flight so that the bubble is still drawn. If
        // another text arrives meanwhile, the branch above drops this one at the next update.
        if (ticks >= shown + FLY_AWAY_TICKS) {
            queue.tickCounter = 0;
            queue.clear();
            queue.hideCountdown = HIDE_TICKS;
        }
    }
}

void InfoPanel::paint(CanvasGraphics& g) {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    const ScreenPtr current = GameCanvas::currentScreen;
    if (!screen || !current) return;
    const bool overWorld = current == screen || std::dynamic_pointer_cast<CatchGameScreen>(current);
    if (!overWorld || NpcDialog::openSpeech || NpcDialog::openLongText || !enabled || Character::waitingForMap) return;
    if (isSecond && screen->yesNoPopup) return;
    GameCanvas::resetView(g);
    info->paint(g, currentX, currentY, direction);
    // The mascot depends on current, not on the queue, so it is still drawn when the bubble is
    // empty or in mode 1.
    if (info->current) {
        const int32_t classIndex = Character::myCharacter()->classIndex;
        if (classIndex >= 0 && classIndex < CLASS_COUNT) {
            // One pixel lower on 4 of every 10 ticks.
            const int32_t bob = imod(GameCanvas::tickCount, 10) > 5 ? 1 : 0;
            SmallImageStore::drawSmallImage(g, mascotImages[size_t(classIndex)][size_t(mascotFrame)], currentX,
                                            currentY + 3 + bob, direction == 1 ? 0 : CanvasGraphics::TRANS_MIRROR,
                                            CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        }
    }
    GameCanvas::resetView(g);
}

// The position is left alone; update parks the panel once its countdown ends.
void InfoPanel::clear() { info->clear(); }

void InfoPanel::releaseHold() {
    // Lets Info::paint draw the box again, which it leaves out in mode 1.
    info->mode = 0;
    for (const InfoMessagePtr& line : info->messages) {
        if (line && line->displayTicks == Info::HOLD_TICKS) line->displayTicks = 10;
    }
}

void InfoPanel::shortenLines(int32_t keep) {
    for (const InfoMessagePtr& line : info->messages) {
        // Lines whose time equals keep are spared. A line already shown for 10 ticks or more is
        // due at the next count.
        if (line && line->displayTicks != keep) line->displayTicks = 10;
    }
}

}  // namespace rpg

/*
 * Leads a new player by the hand: each tick the own task's id and step, together with the open
 * panel, menu or dialogue, decide one target point, and a tap animation then nudges that point.
 * The state is static and shared: the update half writes it and painting only reads it. Every pass
 * that gets beyond the first check starts from the same defaults, so a branch states only what
 * differs, and a branch that sets no point leaves the earlier coordinates in force. The hand and
 * the edge marker have separate switches, so one can show without the other.
 */
#include "screens/TaskGuideArrow.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "net/Log.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/Waypoint.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {

int32_t TaskGuideArrow::arrowX = 0, TaskGuideArrow::arrowY = 0;
bool TaskGuideArrow::arrowInWorld = false;
bool TaskGuideArrow::arrowVisible = false;
bool TaskGuideArrow::arrowEdgeHint = false;
int32_t TaskGuideArrow::arrowMirrored = 0;
bool TaskGuideArrow::arrowHint = false;
bool TaskGuideArrow::arrowRing = false;
bool TaskGuideArrow::arrowTapping = false;
int32_t TaskGuideArrow::arrowTicks = 0;
bool TaskGuideArrow::taskPanelSeen = false;
bool TaskGuideArrow::taskPanelSeen3 = false;
bool TaskGuideArrow::panelStepDone = false;
bool TaskGuideArrow::popupJustShown = false;

namespace {

StaticReset taskGuideArrowReset(StartupRank::Screens, &TaskGuideArrow::resetStatics);

using G = CanvasGraphics;

// The menu pointer may be null; a missing menu counts as closed.
bool menuOpen() { return GameCanvas::menu && GameCanvas::menu->isOpen; }
// The command menu is on its closing slide.
bool menuSliding() { return GameCanvas::menu && GameCanvas::menu->isOpen && GameCanvas::menu->closing; }
bool dialogueOpen() { return bool(NpcDialog::openSpeech); }

// The main panel must exist when this is called, since the pointer is dereferenced unchecked.
// updateTarget gets here only with a task and the game screen current.
SidePanel& panel() { return *SidePanel::mainPanel(); }

// The button that opens the side panel, where the game screen has one.
std::shared_ptr<Command> centreCommand() {
    // The local copy keeps the screen alive during the read. A null result makes pointAtCentre set
    // no point at all.
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    return screen ? screen->centreCommand : nullptr;
}

}  // namespace

// With no task record the answer is false, so callers need not check for a task first.
bool TaskGuideArrow::isTaskStep(int32_t taskId, int32_t step) {
    const auto task = Character::myCharacter()->taskRecord;
    return task && task->taskId == taskId && task->stepIndex == step;
}

void TaskGuideArrow::update() {
    // The target goes first because it rewrites arrowX and arrowY, and the tap then shifts them.
    // In the other order the shift would be overwritten before it could be painted.
    updateTarget();
    stepTapAnimation();
}

// Clears guideNpcKind as well, so a caller that wants an NPC kind kept must write it after this
// call, as pointAtNpc does.
void TaskGuideArrow::setPoint(int32_t x, int32_t y, bool inWorld) {
    arrowX = x;
    arrowY = y;
    arrowInWorld = inWorld;
    GameScreen::guideNpcKind = -1;
}

// Hides the hand and the edge marker but leaves the coordinates and the tap clock alone; the
// animation keeps counting while nothing shows.
void TaskGuideArrow::off() {
    arrowVisible = false;
    arrowEdgeHint = false;
    GameScreen::guideNpcKind = -1;
}

// Also drops a tap in progress and restarts the idle count, so the next tap begins a full
// IDLE_TICKS later.
void TaskGuideArrow::switchOff() {
    off();
    arrowRing = false;
    arrowTapping = false;
    arrowTicks = 0;
}

void TaskGuideArrow::updateTarget() {
    const CharacterPtr own = Character::myCharacter();
    const auto task = own->taskRecord;
    if (!task || !GameScreen::isCurrent()) {
        off();
        return;
    }
    // These defaults undo the last tick's choices before the task branches run. arrowEdgeHint may
    // start as true because the marker also needs a point in the world.
    arrowVisible = true;
    arrowInWorld = false;
    arrowMirrored = 0;
    arrowHint = false;
    arrowEdgeHint = true;
    const int32_t taskId = task->taskId, step = task->stepIndex;
    // Task 0 is left out because its step 4 points at the open menu itself.
    if (menuOpen() && taskId > 0) arrowVisible = false;
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    // In the first four tasks an open dialogue or the character's death outranks the steps below:
    // the hand goes to the bottom centre, for instance (120, 305) on a 240 by 320 screen. The
    // early return also skips mpCheck.
    if (taskId >= 0 && taskId <= 3 && (dialogueOpen() || own->actionState == Character::STATE_DEAD)) {
        setPoint(W / 2, H - 15, false);
        return;
    }
    SidePanel& p = panel();
    const std::shared_ptr<Command> close = p.closeCommand;
    const auto pointAtClose = [&] {
        if (close) setPoint(close->x + 5, close->y + 5, false);
    };
    // The mirror flag is set here, after the defaults, and puts the hand on the right side of the
    // button.
    const auto pointAtCentre = [&] {
        if (const std::shared_ptr<Command> centre = centreCommand()) {
            setPoint(centre->x, centre->y + 13, false);
            arrowMirrored = 1;
        }
    };
    switch (taskId) {
    case 0:
        if (step == 0) {
            if (TileMap::waypoints.size() > 0) {
                if (const auto w = TileMap::waypoints.elementAt(0)) setPoint(w->left - 100, w->top + 40, true);
            }
        } else if (step == 1) {
            pointAtLabel(0);
        } else if (step == 2 || step == 5) {
            pointAtNpc();
        } else if (step == 3) {
            // The panel's state splits this step: closed, the hand leads to the NPC; on tab 1, to
            // the tab bar; on tab 0, into the content. With an info popup up and no menu sliding
            // shut no point is set, so the last coordinates stand, read as screen pixels because
            // arrowInWorld was cleared above.
            if (!p.isShown) {
                pointAtNpc();
            } else if (p.tabIndex == 0) {
                if (!p.infoPopup) setPoint(p.contentX + p.contentWidth / 2, p.contentY + 20, false);
                else if (menuSliding()) setPoint(p.contentX + 25, p.contentY + 60, false);
            } else if (p.tabIndex == 1) {
                setPoint(p.tabBarX + 10, 65, false);
            }
        } else if (step == 4) {
            // Undoes things from the top down: first the panel has to be closed, then the NPC
            // reached, and only with the command menu open does the hand move to the bottom of the
            // screen.
            if (p.isShown) pointAtClose();
            else if (!menuOpen()) pointAtNpc();
            else setPoint(W / 2, H - 20, false);
        }
        return;
    case 1:
        if (step == 0) {
            // Label 0 leads off the guide map to the monsters. Step 1 is the way back: label 1
            // elsewhere, then the NPC once on the guide map.
            if (TileMap::isGuideMap()) pointAtLabel(0);
            else pointAtMonster();
        } else if (step == 1) {
            if (TileMap::isGuideMap()) pointAtNpc();
            else pointAtLabel(1);
        }
        return;
    case 2:
        if (step == 1) {
            off();
            return;
        }
        if (step != 0) return;
        // Set before the branches below read it, so the first tick off the guide map already takes
        // the hunting path.
        if (!TileMap::isGuideMap()) taskPanelSeen = true;
        if (!p.isShown) {
            if (taskPanelSeen) huntStep();
            else pointAtCentre();
        } else if (taskPanelSeen) {
            if (panelStepDone) arrowVisible = false;
            else pointAtClose();
        } else if (p.tabIndex != 0) {
            setPoint(p.tabBarX + 10, 65, false);
        } else {
            // Aims just above the lower edge of the content. With contentY 60 and contentHeight
            // 160, y is 205 on a screen 320 high and 210 on one 240 high.
            setPoint(p.contentX + p.contentWidth / 2, p.contentY + p.contentHeight - (H > 300 ? 15 : 10), false);
        }
        // Runs last because it replaces whatever point the branches chose. It does not touch
        // arrowVisible, so a hand they hid stays hidden.
        mpCheck();
        return;
    case 3:
        if (step != 0) {
            off();
            return;
        }
        if (p.isShown) {
            if (!taskPanelSeen3) setPoint(p.contentX + 100, 65, false);
            else if (panelStepDone) arrowVisible = false;
            else pointAtClose();
        } else if (taskPanelSeen3) {
            huntStep();
        } else {
            pointAtCentre();
        }
        mpCheck();
        return;
    case 9:
        if (step == 2) {
            // Takes the first label whose box starts within the top 24 pixels of the map. The hand
            // is switched off after the point is set, so only the blinking edge marker leads
            // there; with no such label, everything goes off below.
            for (int32_t i = 0; i < MapPopup::popups.size(); ++i) {
                const std::shared_ptr<MapPopup> label = MapPopup::popups.elementAt(i);
                if (!label || label->boxY > 24) continue;
                setPoint(label->boxX + label->boxWidth / 2, label->boxY + 30, true);
                arrowVisible = false;
                arrowEdgeHint = true;
                return;
            }
        }
        off();
        return;
    default:
        off();
        return;
    }
}

// Chooses the hunting target in order of urgency: the way to the right map, then an item already
// dropped for the player, then a monster.
void TaskGuideArrow::huntStep() {
    const auto task = Character::myCharacter()->taskRecord;
    // The step tables come from the server: a step they do not hold names no map to hunt on.
    const int32_t step = task ? task->stepIndex : -1;
    // The step indexes the server's table, so it is checked against the size before taskStepMapId
    // is asked for the map.
    if (step < 0 || step >= int32_t(GameScreen::taskStepMapIds.size())) {
        off();
        return;
    }
    if (GameScreen::taskStepMapId() != TileMap::mapId) {
        pointAtLabel(0);
    } else if (!pointAtMapItem()) {
        pointAtMonster();
    }
    // From now on updateTarget hides the hand while the panel is open instead of pointing at its
    // close button.
    if (taskPanelSeen) panelStepDone = true;
}

// With no mp left the potion button outranks the current target. The point is in screen pixels, so
// the edge marker stays away too.
void TaskGuideArrow::mpCheck() {
    if (Character::myCharacter()->mp != 0) return;
    setPoint(GameScreen::potionButtonX + 5, GameScreen::potionButtonY + 13, false);
}

// An open panel, an index outside the list or a null entry leaves the point and the flags as they
// were.
void TaskGuideArrow::pointAtLabel(int32_t index) {
    if (panel().isShown || index < 0 || MapPopup::popups.size() < index + 1) return;
    const std::shared_ptr<MapPopup> label = MapPopup::popups.elementAt(index);
    if (!label) return;
    // Centres on the box and goes 30 pixels below its top: a box at (100, 40) that is 60 wide
    // gives (130, 70).
    setPoint(label->boxX + label->boxWidth / 2, label->boxY + 30, true);
    // The hand needs a label in view and a touch layout. arrowEdgeHint is not changed, so the
    // marker can still show the direction when the label lies outside the view.
    arrowVisible = label->visible && !label->offscreen && GameCanvas::isTouch;
    arrowHint = false;
    arrowMirrored = 0;
}

void TaskGuideArrow::pointAtNpc() {
    if (panel().isShown) arrowVisible = false;
    const NpcPtr npc = GameScreen::findTaskNpc();
    if (!npc) return;
    setPoint(npc->x, npc->y, true);
    // Must follow setPoint, which resets the kind to -1.
    GameScreen::guideNpcKind = npc->templateId();
    arrowMirrored = 0;
    arrowHint = GameCanvas::isTouch;
}

// Returns true only when a point was set, which stops huntStep from going on to a monster. The
// item must belong to the own character and be of the task's template; the first match in list
// order wins.
bool TaskGuideArrow::pointAtMapItem() {
    if (panel().isShown) arrowVisible = false;
    const int32_t ownId = Character::myCharacter()->charId;
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        const std::shared_ptr<MapItem>& item = GameScreen::mapItems.elementRef(i);
        if (!item || item->ownerId != ownId || !item->itemTemplate ||
            item->itemTemplate->templateId != TASK_ITEM_TEMPLATE)
            continue;
        setPoint(item->x, item->y + 5, true);
        arrowHint = true;
        return true;
    }
    return false;
}

// guideMark ties the arrow to one monster, so it does not jump between them as the list or the
// distances change. The mark is kept until that monster is found dead.
void TaskGuideArrow::pointAtMonster() {
    arrowHint = true;
    if (panel().isShown) arrowVisible = false;
    ObjectVector<MonsterPtr>& monsters = GameScreen::monsters;
    for (int32_t i = 0; i < monsters.size(); ++i) {
        const MonsterPtr& m = monsters.elementRef(i);
        if (!m || !m->guideMark) continue;
        setPoint(m->x, m->y + 5, true);
        // The point is still set on the dead monster this tick; with the mark gone, the next tick
        // falls through to the second loop and chooses another.
        if (m->monsterState == Monster::DEAD) m->guideMark = false;
        return;
    }
    // None marked: the first living monster is marked (the point follows from the next tick).
    for (int32_t i = 0; i < monsters.size(); ++i) {
        const MonsterPtr& m = monsters.elementRef(i);
        if (!m) continue;
        if (m->monsterState == Monster::DEAD) {
            m->guideMark = false;
            continue;
        }
        m->guideMark = true;
        return;
    }
}

std::array<int32_t, 2> TaskGuideArrow::hintStart(const std::string& hint) {
    // The floating texts are drawn in the world: a point on the screen is carried there.
    const int32_t toWorldX = arrowInWorld ? 0 : GameScreen::cameraX;
    const int32_t toWorldY = arrowInWorld ? 0 : GameScreen::cameraY;
    int32_t x = arrowX + toWorldX;
    const int32_t y = arrowY + 10 + toWorldY;
    const GameFontPtr& font = GameFont::font28;
    if (!font) return {x, y};
    // The box the hint covers on screen from its start to where it stops, 15 pixels lower.
    const int32_t w = font->stringWidth(hint) + 4, h = font->getHeight() + 2 + 15;
    const int32_t top = y - GameScreen::cameraY;
    const std::vector<std::array<int32_t, 4>> buttons = GameScreen::hudButtonBoxes();
    // Returns the first button the box overlaps, as a pointer into the local vector, valid only
    // within this call. Boxes that merely touch do not count as overlapping.
    const auto hits = [&](int32_t centre) -> const std::array<int32_t, 4>* {
        const int32_t left = centre - w / 2;
        for (const auto& b : buttons) {
            if (left < b[0] + b[2] && b[0] < left + w && top < b[1] + b[3] && b[1] < top + h) return &b;
        }
        return nullptr;
    };
    const int32_t screenX = x - GameScreen::cameraX;
    const auto* hit = hits(screenX);
    if (!hit) return {x, y};
    // Sideways off the buttons it meets, to the nearer free side that stays on the screen.
    int32_t best = screenX;
    int32_t bestShift = INT32_MAX;
    for (const int32_t side : {-1, 1}) {
        int32_t centre = screenX;
        // Each shift leaves a one-pixel gap beside the button just met, then tests again, since
        // the new place may cover another. The centre moves one way only, so the loop ends. With w
        // 50, a button at x 100 that is 40 wide and a start at 110, the sides give 74 and 166; the
        // left one is nearer and wins.
        for (const auto* b = hit; b; b = hits(centre)) {
            centre = side < 0 ? (*b)[0] - 1 - (w - w / 2) : (*b)[0] + (*b)[2] + 1 + w / 2;
        }
        // A side that runs off the screen is dropped. If both do, best is still the starting
        // centre and the hint stays where it was.
        if (centre - w / 2 < 0 || centre + (w - w / 2) > GameCanvas::screenWidth) continue;
        if (std::abs(centre - screenX) < bestShift) {
            bestShift = std::abs(centre - screenX);
            best = centre;
        }
    }
    return {best + GameScreen::cameraX, y};
}

void TaskGuideArrow::stepTapAnimation() {
    if (!arrowTapping) {
        arrowRing = false;
        // The old value is compared, so the 50th idle tick starts the tap. The count restarts at 0
        // and the first tapping tick sees t as 1.
        if (arrowTicks++ == IDLE_TICKS - 1) {
            arrowTicks = 0;
            arrowTapping = true;
        }
        return;
    }
    const int32_t t = ++arrowTicks;
    // Reverses the horizontal movement for the mirrored hand, so both forms move away from and
    // back to the point alike.
    const int32_t side = arrowMirrored == 0 ? 1 : -1;
    const auto move = [](int32_t dx, int32_t dy) {
        arrowX += dx;
        arrowY += dy;
    };
    // The long form taps twice over ten ticks, the short one once over four. The moves of either
    // form add up to zero, so a point that the target pass does not set again ends where it
    // started. A changed step must keep that sum, or such a point drifts with each tap.
    if (arrowHint) {
        // The text is floated at this one step, so it appears once per tap rather than every tick.
        if (t == 2) {
            if (GameCanvas::isTouch) {
                // A desktop window takes the pointer as touch, but its player clicks.
                const std::string& hint = Main::isPC ? UiText::guideArrowClickText : UiText::guideArrowText;
                const std::array<int32_t, 2> start = hintStart(hint);
                GameScreen::addFloatingText(hint, start[0], start[1], 0, 20, 7);
            }
            arrowRing = true;
            move(4 * side, -4);
        } else if (t == 4 || t == 8) {
            arrowRing = false;
            move(-2 * side, 2);
        } else if (t == 6) {
            arrowRing = true;
            move(2 * side, -2);
        } else if (t == 10) {
            move(-2 * side, 2);
            arrowTapping = false;
            arrowTicks = 0;
        }
    } else if (t == 2) {
        arrowRing = true;
        move(4 * side, -4);
    } else if (t == 4) {
        move(-4 * side, 4);
        arrowTapping = false;
        arrowRing = false;
        arrowTicks = 0;
    }
}

void TaskGuideArrow::paint(CanvasGraphics& g) {
    const CharacterPtr own = Character::myCharacter();
    if (NpcDialog::openLongText || own->inCapsule || own->capsuleArrival) return;
    // Comes before the checks for the hand because the marker has its own conditions and must also
    // show when arrowVisible is false, as in task 9.
    paintEdgeMarker(g);
    if (menuSliding() || !arrowVisible || NpcDialog::longTextScroll || !GameScreen::isCurrent()) return;
    // A window over the world takes all input: a hand pointing through it at the world
    // would only cover its contents.
    if (GameScreen::windowOverWorld()) return;
    const SidePanel& p = panel();
    if (p.isShown && p.slideOffset != 0) return;
    const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
    // World points are drawn shifted by the camera, while screen points use the translation as it
    // came in.
    if (arrowInWorld) g.translate(-GameScreen::cameraX, -GameScreen::cameraY);
    const ImagePtr& hand = SidePanel::pointerImage;
    if (hand) {
        // The two forms sit evenly about the point: with arrowX at 200 the plain image is placed
        // at 185 and the mirrored one has its right edge at 215.
        if (arrowMirrored == 0) g.drawImage(hand, arrowX - 15, arrowY, 0);
        else g.drawRegion(hand, 0, 0, 14, 16, G::TRANS_MIRROR, arrowX + 15, arrowY, G::RIGHT | G::TOP);
    }
    if (arrowRing && MapItem::taskMarkImage) {
        g.drawImage(MapItem::taskMarkImage, arrowX, arrowY, G::HCENTER | G::VCENTER);
    }
    // translate adds to the current offset, so the way back is the difference to the saved values.
    g.translate(tx - g.getTranslateX(), ty - g.getTranslateY());
}

void TaskGuideArrow::paintEdgeMarker(CanvasGraphics& g) {
    if (!arrowEdgeHint || !arrowInWorld) return;
    const int32_t cx = GameScreen::cameraX, cy = GameScreen::cameraY;
    const int32_t vw = GameScreen::screenWidth, vh = GameScreen::screenHeight;
    // A point exactly on the border counts as outside.
    const bool inside = arrowX > cx && arrowX < cx + vw && arrowY > cy && arrowY < cy + vh;
    // Blinks by the canvas tick: hidden for five ticks, shown for the next five.
    if (inside || GameCanvas::tickCount % 10 < 5) return;
    if (NpcDialog::openSpeech || NpcDialog::openLongText || panel().isShown) return;
    const CharacterPtr own = Character::myCharacter();
    const int32_t dx = arrowX - own->x, dy = arrowY - own->y;
    const int32_t m = vh / 2 + (GameCanvas::isTouch ? 10 : 30);
    int32_t x = 0, y = 0, transform = G::TRANS_NONE;
    // The longer distance from the own character picks the edge, and equal ones go to the side. An
    // offset of (-30, -80) gives the top edge, (50, 50) the right one.
    if (std::abs(dx) < std::abs(dy) && dy < 0) {
        x = vw / 2, y = 10, transform = G::TRANS_ROT270;
    } else if (std::abs(dx) < std::abs(dy) && dy > 0) {
        x = vw / 2, y = vh - 10, transform = G::TRANS_ROT90;
    } else if (dx > 0) {
        x = vw - 10, y = m;
    } else if (dx < 0) {
        x = 10, y = m, transform = G::TRANS_ROT180;
    }
    const G::ClipState clip = g.saveClip();
    const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
    // A failed draw is logged instead of leaving the function, so the translation and the clip
    // below are put back and the rest of the frame is not displaced.
    try {
        g.translate(-tx, -ty);
        g.setClip(0, -200, GameCanvas::screenWidth, GameCanvas::screenHeight + 200);
        if (GameScreen::imgArrow) g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, transform, x, y, G::HCENTER | G::VCENTER);
    } catch (const std::exception& failure) {
        Log::info(std::string("guide edge marker failed: ") + failure.what());
    }
    g.translate(tx - g.getTranslateX(), ty - g.getTranslateY());
    g.restoreClip(clip);
}

// Goes further than switchOff: it also forgets the coordinates and how far the player got with the
// task list.
void TaskGuideArrow::resetStatics() {
    arrowX = arrowY = 0;
    arrowInWorld = arrowVisible = arrowEdgeHint = false;
    arrowMirrored = 0;
    arrowHint = arrowRing = arrowTapping = false;
    arrowTicks = 0;
    taskPanelSeen = taskPanelSeen3 = panelStepDone = false;
    popupJustShown = false;
}

}  // namespace rpg

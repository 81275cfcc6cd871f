/*
 * Turns the pointer state kept in GameCanvas into button presses, skill choices, camera drags and
 * taps on the world. The steps share the flags pointerUsed, pointerUp and pointerReleased, and a
 * step that claims a touch clears them so that later steps do not act on it too. The HUD and skill
 * bar pass and the camera drag therefore have to see a release before the world tap code does. A
 * world tap is tried at once, and if nothing takes it, its slower fallback waits until no second
 * tap can make it a double tap.
 */
#include <cstdlib>
#include <memory>

#include "assist/AssistController.h"
#include "assist/EdgeWaypointMover.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "screens/Menu.h"
#include "store/SystemUtil.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "data/TileMap.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "screens/VirtualJoystick.h"

namespace rpg {

// Zero means no on-screen stick: its buttons are then ignored and a finger may drag the camera.
// Other values do the reverse and shrink the potion and special buttons from 40 to 34.
int32_t GameScreen::joystickMode = 0;
bool GameScreen::attackingMonster = false;
int32_t GameScreen::chatButtonX = 0, GameScreen::chatButtonY = 0;
int32_t GameScreen::fireButtonX = 0, GameScreen::fireButtonY = 0;
int32_t GameScreen::actionButtonX = 0, GameScreen::actionButtonY = 0;

namespace {
// Whether the finger now on the stick has left its middle.
bool stickSteered = false;
}  // namespace

// Also clears the file-local stickSteered, which code outside this file cannot reach. Left set, it
// could swallow the first release after a reset.
void GameScreen::resetControlStatics() {
    joystickMode = 0;
    attackingMonster = false;
    chatButtonX = chatButtonY = fireButtonX = fireButtonY = actionButtonX = actionButtonY = 0;
    stickSteered = false;
}

namespace {
// HUD highlight indexes.
constexpr int32_t HIGHLIGHT_FIRE = 5;
constexpr int32_t HIGHLIGHT_POTION = 10;
constexpr int32_t HIGHLIGHT_TARGET = 13;
constexpr int32_t HIGHLIGHT_SPECIAL = 14;
constexpr int32_t HIGHLIGHT_CHAT = 15;
constexpr int32_t HIGHLIGHT_FOCUS_BUTTON = 20;
// The potion key and the key the special use button presses.
constexpr int32_t POTION_KEY = 10;
// These index GameCanvas::keysPressed, not the highlights, even though the numbers are the same.
constexpr int32_t SPECIAL_KEY = 14;
// The drag that moves the camera, and the drag that still counts as a tap.
constexpr int32_t DRAG_SLOP = 15;

// Tests no position, so callers check isPointerIn first.
bool releasedOnButton() { return GameCanvas::pointerUp && GameCanvas::pointerReleased; }

// Ends the touch for the steps that follow: without pointerReleased, handleWorldPointer starts no
// tap, and without pointerUsed, dragCamera starts no drag.
void clearPressReleaseClick() {
    GameCanvas::pointerUsed = false;
    GameCanvas::pointerUp = false;
    GameCanvas::pointerReleased = false;
}

bool isDead(const Character& me) { return me.actionState == Character::STATE_DEAD; }

// The world takes no touches on narrow screens and while something covers it.
bool isTouchBlocked() {
    if (GameCanvas::screenWidth < 240) return true;
    if (SidePanel::mainPanel()->isShown) return true;
    if (ChatInputBox::isShown() || GameCanvas::currentDialog || Character::npcDialog) return true;
    return GameCanvas::menu && GameCanvas::menu->isOpen;
}

// The index is not checked, so it must lie within keysPressed.
void setKeyPressed(int32_t index) { GameCanvas::keysPressed[size_t(index)] = true; }
}  // namespace

void GameScreen::handleWorldTouch() {
    if (RewardListPanel::isShown()) return;
    // Both updates come before the blocked check, so they still run behind a dialog or on a narrow
    // screen. Only the reward list stops them.
    AssistController::updateAssistButtons();
    EdgeWaypointMover::updateEdgeButtons();
    if (isTouchBlocked()) return;
    if (RewardListPanel::getInstance()->tapOpenButton()) return;
    const CharacterPtr me = Character::myCharacter();
    // Worked out afresh on each pass. The button tests below run in order, so where two areas
    // overlap the later one sets the highlight.
    pressedButton = -1;
    if (GameCanvas::isPointerIn(0, 0, 60, 50) && releasedOnButton()) {
        if (me->focusButton) {
            // The local copy keeps the command alive even if its action replaces or clears
            // focusButton.
            const std::shared_ptr<Command> command = me->focusButton;
            command->performAction();
        }
        me->moveStep.reset();
        GameCanvas::resetPointer();
        cornerTapped = true;
        cornerTapTicks = 5;
        return;
    }
    if (Main::isPC) updateHoverHighlight();
    if (!TileMap::isNoChatMap() && GameCanvas::isPointerIn(chatButtonX, chatButtonY, 34, 34)) {
        pressedButton = HIGHLIGHT_CHAT;
        // Done while the finger is merely over the button, before any release, so that dragCamera
        // does not take the same touch for a camera drag. The other buttons that clear these two
        // fields do it for the same reason.
        dragActive = false;
        GameCanvas::pointerUsed = false;
        if (releasedOnButton()) {
            SoundManager::getInstance()->playClick();
            openChat();
            me->moveStep.reset();
            GameCanvas::resetPointer();
            return;
        }
    }
    if (me->focusButton) {
        const std::shared_ptr<Command> command = me->focusButton;
        // The command's position is the middle of its button: with x at 100 the touch area starts
        // at 83 and is 34 wide.
        if (GameCanvas::isPointerIn(command->x - 17, command->y - 17, 34, 34)) {
            pressedButton = HIGHLIGHT_FOCUS_BUTTON;
            dragActive = false;
            GameCanvas::pointerUsed = false;
            if (releasedOnButton()) {
                GameCanvas::resetPointer();
                command->performAction();
                return;
            }
        }
    }
    // Runs before the potion and special buttons, so a release taken by the fire or target button
    // can no longer trigger those.
    handleJoystickButtons();
    if (!isDead(*me) && !letterChallengeMonster) {
        const int32_t s = joystickMode != 0 ? 34 : 40;
        if (GameCanvas::isPointerIn(potionButtonX, potionButtonY, s, s)) {
            pressedButton = HIGHLIGHT_POTION;
            dragActive = false;
            GameCanvas::pointerUsed = false;
            if (releasedOnButton()) {
                setKeyPressed(POTION_KEY);
                clearPressReleaseClick();
            }
        }
        // The special button sits just above the potion button and responds only while one of its
        // three flags is set.
        const bool inSpecial = joystickMode != 0 ? GameCanvas::isPointerIn(potionButtonX + 5, potionButtonY - 30, 34, 34)
                                                 : GameCanvas::isPointerIn(potionButtonX + 5, potionButtonY - 36, 40, 40);
        if (inSpecial && (specialButtonRequest || specialButtonItemA || specialButtonItemB)) {
            pressedButton = HIGHLIGHT_SPECIAL;
            if (releasedOnButton()) {
                setKeyPressed(SPECIAL_KEY);
                clearPressReleaseClick();
                if (specialButtonRequest) {
                    // The request goes ahead of both items and is used once: the flag drops before
                    // the message is sent.
                    specialButtonRequest = false;
                    RequestService::getInstance().useItem(-1, -1, -1, -1);
                } else {
                    const bool itemA = specialButtonItemA;
                    const int32_t templateId = itemA ? SPECIAL_ITEM_A : SPECIAL_ITEM_B;
                    // A reference, so the search below writes straight to the member flag. An
                    // empty stack clears the flag and the search goes on; the first stack with at
                    // least one item sets it again and is used. If the bag holds no such item, the
                    // flag stays as it was.
                    bool& mode = itemA ? specialButtonItemA : specialButtonItemB;
                    for (size_t i = 0; i < me->bag.size(); ++i) {
                        const ItemPtr& item = me->bag[i];
                        if (!item || !item->itemTemplate || item->itemTemplate->templateId != templateId) continue;
                        mode = item->quantity >= 1;
                        if (mode) {
                            RequestService::getInstance().useItem(0, 1, int32_t(i), templateId);
                            break;
                        }
                    }
                }
            }
        }
    }
    if (letterChallengeMonster) {
        updateLetterChallenge();
    } else if (skillBarShown && !skillSlotOffsetsX.empty() && skillSlotOffsetsX.size() > 5 &&
               skillSlotOffsetsY.size() > 5) {
        hoveredSlot = -1;
        const int32_t size = skillSlotSize;
        // Left edge of the first slot. With skillBarX and the first offset at 0 and a size of 28
        // it is -2, and a press at x 30 gives (30 + 14 - 12) / 28 = slot 1. The size > 0 test
        // below guards that division.
        const int32_t rowAX = skillBarX + skillSlotOffsetsX[0] - size / 2 + 12;
        const int32_t rowAY = skillSlotOffsetsY[0] - size / 2 + 12;
        const int32_t rowBX = skillBarX + skillSlotOffsetsX[5] - size / 2 + 12;
        const int32_t rowBY = skillSlotOffsetsY[5] - size / 2 + 12;
        if ((GameCanvas::isPointerIn(rowAX, rowAY, 5 * size, size) ||
             GameCanvas::isPointerIn(rowBX, rowBY, 5 * size, size)) &&
            size > 0) {
            dragActive = false;
            GameCanvas::pointerUsed = false;
            // The slot comes from where the touch began; row B is drawn above row A.
            int32_t slot = (GameCanvas::pressX + size / 2 - skillBarX - skillSlotOffsetsX[0] - 12) / size;
            // Slots 5 and up belong to row B, so column 1 there becomes slot 6.
            if (GameCanvas::pressY < skillSlotOffsetsY[0]) slot += 5;
            // A touch that began beside the rows names no slot and selects nothing.
            const bool inBar = slot >= 0 && slot < SKILL_BAR_LENGTH;
            if (inBar) hoveredSlot = slot;
            if (releasedOnButton()) {
                clearPressReleaseClick();
                if (inBar) {
                    chosenBarSlot = slot;
                    const auto& bar = Main::isPC ? skillBar2 : skillBar1;
                    // The bar may be shorter than the slot range. A slot past its end or an empty
                    // one is still remembered as chosen, but selects no skill.
                    const SkillPtr skill = size_t(slot) < bar.size() ? bar[size_t(slot)] : nullptr;
                    if (skill) selectSkill(skill, 1);
                }
            }
        }
    }
    if (GameCanvas::pointerReleased) {
        // A release that comes while one of these keys is held ends the movement instead of
        // counting as a tap. The keys are let go in either case.
        const int32_t up = upKey(), left = leftKey(), right = rightKey();
        auto& held = GameCanvas::keysHeld;
        if (held[1] || held[3] || held[size_t(up)] || held[size_t(left)] || held[size_t(right)]) {
            GameCanvas::pointerReleased = false;
        }
        held[1] = held[3] = held[size_t(up)] = held[size_t(left)] = held[size_t(right)] = false;
    }
}

// The areas are tested in order and the first one under the pointer decides, even when its button
// is unavailable.
void GameScreen::updateHoverHighlight() {
    const CharacterPtr me = Character::myCharacter();
    if (GameCanvas::isHoverIn(chatButtonX, chatButtonY, 34, 34)) {
        if (!TileMap::isNoChatMap()) hoveredButton = HIGHLIGHT_CHAT;
    } else if (GameCanvas::isHoverIn(potionButtonX, potionButtonY, 40, 40)) {
        if (!isDead(*me)) hoveredButton = HIGHLIGHT_POTION;
    } else if (GameCanvas::isHoverIn(fireButtonX, fireButtonY, 40, 40)) {
        if (!isDead(*me)) hoveredButton = HIGHLIGHT_FIRE;
    } else if (centreCommand && centreCommand->actionId == OPEN_SIDE_PANEL_ACTION &&
               GameCanvas::isHoverIn(centreCommand->x, centreCommand->y, centreCommand->width / 2,
                                     centreCommand->height)) {
        hoveredButton = 1;
    } else {
        hoveredButton = -1;
    }
}

// Serves the fire button, the stick and the target button, in that order. It does nothing without
// a stick or while the character is dead.
void GameScreen::handleJoystickButtons() {
    if (joystickMode == 0 || isDead(*Character::myCharacter())) return;
    AssistController::updateAssistButtons();
    EdgeWaypointMover::updateEdgeButtons();
    if (GameCanvas::isPointerIn(fireButtonX, fireButtonY, 40, 40)) {
        pressedButton = HIGHLIGHT_FIRE;
        // Unlike the other buttons, fire needs only pointerReleased, not pointerUp.
        if (GameCanvas::pointerReleased) {
            setKeyPressed(fireKey());
            fireButtonTapped = true;
            clearPressReleaseClick();
        }
    }
    if (joystick) {
        joystick->update();
        // The lift of a finger that steered the stick ends the steering and is no tap on the
        // world: the character would turn round and walk to where the finger left the stick.
        // A tap that never left the stick's middle still reaches the world.
        if (joystick->isActive()) {
            // Once set, this holds until the stick goes idle, so a finger that swings out and
            // returns to the middle before lifting still counts as having steered.
            stickSteered = stickSteered || std::abs(joystick->dx) > VirtualJoystick::DEAD_ZONE ||
                           std::abs(joystick->dy) > VirtualJoystick::DEAD_ZONE;
        } else {
            // The flag has to be read before it is reset below, since this is the pass that sees
            // the lift.
            if (stickSteered && GameCanvas::pointerReleased) clearPressReleaseClick();
            stickSteered = false;
        }
    }
    if (GameCanvas::isPointerIn(actionButtonX, actionButtonY, 34, 34)) {
        pressedButton = HIGHLIGHT_TARGET;
        dragActive = false;
        GameCanvas::pointerUsed = false;
        if (releasedOnButton()) {
            Character::myCharacter()->autoFocus();
            clearPressReleaseClick();
        }
    }
}

void GameScreen::dragCamera() {
    if (joystickMode != 0 || (joystick && joystick->isActive())) return;
    if (RewardListPanel::isShown()) return;
    const CharacterPtr me = Character::myCharacter();
    // Following is the default on each call and is switched off further down only while a drag is
    // moving the camera, so it resumes once the drag is over.
    me->cameraFollows = true;
    // pointerUsed marks a new touch here. Clearing it makes the start point be recorded once;
    // later calls go on through dragActive.
    if (GameCanvas::pointerUsed) {
        dragTicks = 0;
        GameCanvas::pointerUsed = false;
        dragActive = true;
        dragLastX = dragStartX = GameCanvas::pointerX;
        dragLastY = dragStartY = GameCanvas::pointerY;
    } else if (!dragActive) {
        return;
    }
    if (!dragMoved) {
        // A shift of 15 is still a tap, 16 is a drag. Once passed, the limit is not tested again
        // until the finger lifts, so small moves keep scrolling.
        dragMoved = std::abs(GameCanvas::pointerX - dragStartX) > DRAG_SLOP ||
                    std::abs(GameCanvas::pointerY - dragStartY) > DRAG_SLOP;
    }
    dragTicks += 1;
    const int32_t dx = GameCanvas::pointerX - dragLastX;
    const int32_t dy = GameCanvas::pointerY - dragLastY;
    dragLastX = GameCanvas::pointerX;
    dragLastY = GameCanvas::pointerY;
    if (dragMoved) {
        me->cameraFollows = false;
        // The camera moves against the finger, so the map appears to stick to it.
        cameraX -= dx;
        cameraY -= dy;
        // Past an edge the camera follows the finger ever more slowly, then stops at it.
        if (cameraX <= 21) {
            // Example: cameraX 30 and dx 15 give 15, so d is 3 and cameraX becomes 15 + 15 - 5 =
            // 25, a move of 5 instead of 15. The deeper the overshoot, the larger d and the more
            // of the move survives, until the clamp to 24 ends it.
            const int32_t d = (24 - cameraX) / 3;
            if (d != 0) cameraX = cameraX + dx - dx / d;
            if (cameraX <= 23) cameraX = 24;
        }
        if (cameraX > cameraMaxX + 2) {
            const int32_t d = (cameraX - cameraMaxX) / 3;
            if (d != 0) cameraX = cameraX + dx - dx / d;
            if (cameraX > cameraMaxX) cameraX = cameraMaxX;
        }
        if (cameraY < -2) {
            const int32_t d = -cameraY / 3;
            if (d != 0) cameraY = cameraY + dy - dy / d;
            if (cameraY < 0) cameraY = 0;
        }
        // The bottom edge has no slowing, just a hard stop.
        if (cameraY > cameraMaxY) cameraY = cameraMaxY;
        // Position and target are kept equal so that no leftover target remains from before the
        // drag.
        cameraTargetX = cameraX;
        cameraTargetY = cameraY;
    }
    if (!dragActive) return;
    if (GameCanvas::pointerReleased) {
        // Whether this was a tap depends on where the finger ends, not on dragMoved: 40 pixels out
        // and back to within 10 still leaves the release for the world.
        dragActive = dragMoved = false;
        // A drag does not count as a tap.
        if (std::abs(GameCanvas::pointerX - dragStartX) > DRAG_SLOP ||
            std::abs(GameCanvas::pointerY - dragStartY) > DRAG_SLOP) {
            GameCanvas::pointerReleased = false;
        }
    }
}

// Has to be called regularly even without a touch, because a waiting single tap is carried out by
// a later call, once DOUBLE_TAP_MS has passed.
void GameScreen::handleWorldPointer() {
    // An open prompt's accept button is taken before the tap can reach the world.
    if (const std::shared_ptr<CountdownPopup> prompt = yesNoPopup) {
        const std::shared_ptr<Command> accept = prompt->yesCommand;
        if (accept && accept->hitTest()) {
            accept->performAction();
            return;
        }
    }
    // A tap on the challenge's letter row is no tap on the world.
    if (isLetterBarTouched()) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    // Zero means no tap is waiting. A second tap at exactly DOUBLE_TAP_MS is neither late here nor
    // double below, so it starts a new wait.
    if (lastTapTime != 0 && now - lastTapTime > DOUBLE_TAP_MS) {
        lastTapTime = 0;
        GameCanvas::pointerUsed = false;
        if (!tapConsumed) {
            handleWorldTap();
            GameCanvas::pointerReleased = false;
        }
    }
    if (!GameCanvas::pointerReleased) return;
    // Runs for both taps of a double tap. Its result decides whether the delayed handleWorldTap is
    // still needed.
    tapConsumed = tapWorld();
    if (lastTapTime != 0 && now - lastTapTime < DOUBLE_TAP_MS) {
        lastTapTime = 0;
        doubleTapWorld();
    } else {
        lastTapTime = now;
        // The camera may move during the wait, so its position at the tap is kept for
        // handleWorldTap.
        tapCameraX = cameraX;
        tapCameraY = cameraY;
    }
    GameCanvas::pointerReleased = false;
}

// Uses the saved camera: a tap at x 50 with the camera at 200 means world x 250, even if the
// camera has since reached 230. A popup or bubble that takes the tap prevents the walk.
void GameScreen::handleWorldTap() {
    const int32_t wx = tapCameraX + GameCanvas::pointerX;
    const int32_t wy = tapCameraY + GameCanvas::pointerY;
    if (tapMapPopup(wx, wy) || tapInfoBubble(wx, wy)) return;
    walkTo(wx, wy);
}

}  // namespace rpg

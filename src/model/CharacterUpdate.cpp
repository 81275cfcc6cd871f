// The per-tick update of a Character: its action-state machine, its motion over the tile map,
// the own character's position reports and walk target, and the queued steps of the others.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ui/Command.h"
#include "fx/Info.h"
#include "app/GameCanvas.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "gfx/CanvasGraphics.h"
#include "screens/NoticeBox.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/SoundManager.h"
#include "panel/SidePanel.h"
#include "model/Character.h"
#include "model/CharacterDart.h"
#include "model/Monster.h"
#include "model/MoveStep.h"
#include "model/SkillPaint.h"
#include "model/SkillProjectile.h"
#include "model/Waypoint.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// True when the tile at the point is ground. y grows downward, so a larger py looks below the
// feet.
bool groundAt(int32_t px, int32_t py) { return TileMap::tileTypeAt(px, py, TileMap::T_GROUND); }

// Looks at the horizontal span only; a character above or below the screen still counts as inside.
bool inCameraSpan(int32_t px) { return px >= GameScreen::cameraX && px <= GameScreen::cameraX + GameScreen::screenWidth; }

SoundManager& sound() { return *SoundManager::getInstance(); }

// Slows a speed by one per call without crossing zero: 5 gives 4, -5 gives -4 and 0 stays 0.
int32_t stepTowardZero(int32_t v) { return v > 0 ? v - 1 : (v < 0 ? v + 1 : 0); }

// The request goes out for the own character only: the request reads the own character.
void reportPosition(const Character& c) {
    if (c.isMe) RequestService::getInstance().sendPosition();
}

}  // namespace

bool Character::isOnSpecialMap() { return TileMap::mapId >= 85 && TileMap::mapId <= 91; }

// One tick of a character. The order of the checks matters, as each early return skips all that
// follows: status visuals come first and so play even when frozen, while the motion and the state
// handler run only when no hold, pose or charge has claimed the tick.
void Character::update() {
    updateStatusVisuals();
    if (frozen) {
        frameIndex = 23;
        frozenTicks = int16_t(frozenTicks + 1);
        // Ends the freeze on the 151st tick, so that a freeze does not last for good; motion
        // resumes on the next tick.
        if (frozenTicks > 150) frozen = false;
        return;
    }
    frozenTicks = 0;
    if (vanished || suspended) return;
    updateCompanion();
    // Another character whose health has run out is put into the dying state here, where it
    // stands. clanId -100 is exempt.
    if (!isMe && hp < 1 && clanId != -100 && !isDead()) die(x, y);
    // The shown health holds still during the 20 ticks of shaking and starts to fall afterwards.
    if (shaking) {
        shakeTicks += 1;
        if (shakeTicks == 20) {
            shaking = false;
            shakeTicks = 0;
        }
    } else if (hp < shownHp) {
        // The shown health closes half the gap each tick, then single points: from 100 down to 60
        // it goes 80, 70, 65, 63, 62, 61, 60. A rise in health is shown at once.
        const int64_t gap = shownHp - hp;
        shownHp -= gap > 3 ? gap / 2 : 1;
    } else {
        shownHp = hp;
    }
    if (timedLabelSeconds != 0) {
        const int64_t now = SystemUtil::currentTimeMillis();
        if (now - timedLabelTick >= 1000) {
            timedLabelSeconds = int16_t(timedLabelSeconds - 1);
            timedLabelTick = now;
        }
    }
    if (updateSpecialPoseStep()) return;
    if (!isMe && GameScreen::hideOtherCharacters) return;
    updateStatusVisualsSecond();
    if (focusCharacter && focusCharacter->y < 0) focusCharacter.reset();

    // The jump is applied in one tick, and the pending flag is cleared first so that it happens
    // once. The counters are zeroed because the state handlers reuse stateTicks, targetX and
    // targetY.
    if (teleportPending) {
        teleportPending = false;
        teleportTicks = 0;
        x = teleportX;
        y = teleportY;
        stateTicks = 0;
        targetX = 0;
        targetY = 0;
        if (teleportKind == 1) {
            moveStep.reset();
            skillTeleported = false;
            if (isMe) {
                // Takes the new place as already reported, so updateOwnPosition does not see the
                // jump as distance walked.
                sentX = x;
                sentY = y;
            }
        }
        ImageEffect::playAt(teleportKind == 1 ? 173 : 60, x, y, 1);
        actionState = groundAt(x, y) ? STATE_STAND : STATE_FALL;
        return;
    }
    if (isMe && actionState == STATE_FLY && frameIndex == 8 && idleTicks > 20 && GameCanvas::tickCount % 20 == 0) {
        sound().playFly();
    }
    if (skillPaintPlaying && isRandomVariantPaint() && GameCanvas::tickCount % 5 == 0 && (isMe || inCameraSpan(x))) {
        const auto& played = skillInAir ? skillPaintPlaying->flyingSteps : skillPaintPlaying->standingSteps;
        // The step may lie outside the list for the chosen stance, in which case no sound plays.
        if (skillStep >= 0 && size_t(skillStep) < played.size()) sound().playStep(frameIndex >= 9 && frameIndex <= 11);
    }
    if (serverFrozen) return;
    if (updateEyesClosed()) return;
    if (guardStance) {
        updateGuardStance();
        return;
    }
    if (chargingHold) {
        updateHeldCharge();
        return;
    }
    if (chargingRise) {
        updateRisingCharge();
        return;
    }
    if (isMe && GameCanvas::isTouch) updateFocusButton();
    if (trackGround) updateGroundPoint();
    if (inTransport) return;
    // The local pointer keeps the object alive through its own update even if that clears the
    // member.
    if (const InfoPtr said = bubble) said->update();
    if (trailTicks > 0) trailTicks -= 1;
    updateSkillAnimation();
    updatePet();
    if (const std::shared_ptr<SkillProjectile> shot = projectile) shot->update();
    if (const std::shared_ptr<CharacterDart> thrown = dart) thrown->updateDart();
    updateHitEffects();
    if (heldInPlace != 0) {
        if (GameCanvas::tickCount % 5 == 0) EffectList::add(std::make_shared<Effect>(32, x, y, 3, 1, -1));
        return;
    }
    if (statusImmobileA || statusImmobileB) return;
    // The hold ends when the captor dies, or when the own character runs towards a walk target.
    // The tick then goes on as normal; otherwise it stops here with a held frame, 16 on ground and
    // 31 in the air.
    if (caught) {
        bool ends = caughtByCharacter && caughtByCharacter->isDead();
        if (caughtByMonster && caughtByMonster->monsterState == Monster::DYING) ends = true;
        if (isMe && actionState == STATE_RUN && moveStep) ends = true;
        if (ends) {
            clearLink();
        } else {
            frameIndex = groundAt(x, y) ? 16 : 31;
            return;
        }
    }
    // The dead regain nothing. The limits are applied after the regeneration, so a gain that
    // overshoots is cut back in the same tick.
    if (hp > 0) {
        if (GameCanvas::pulse780) applyTimedEffects();
        if (GameCanvas::pulse7800) {
            if (hpRegen > 0) hp += hpRegen;
            if (mpRegen > 0) mp += mpRegen;
        }
        hp = std::min(hp, maxHp);
        mp = std::min(mp, maxMp);
    }
    if (cameraFollows) {
        // The screen's half width, not the character's own `halfWidth`: the camera keeps the
        // character in the middle, leading the way it looks unless the screen is wide.
        GameScreen::cameraTargetX = x - GameScreen::halfWidth;
        GameScreen::cameraTargetY = y - GameScreen::twoThirdsHeight;
        if (!GameCanvas::widthAtLeast240) GameScreen::cameraTargetX += direction * GameScreen::sixthWidth;
    }
    if (isMe) {
        bool stop = false;
        updateOwnPosition(stop);
        // Set when the character has left the map, so no state handler moves it while the change
        // is under way.
        if (stop) return;
    } else {
        updateCrowding();
        // A queued step is taken up only at rest; a step that runs, jumps, falls or flies is first
        // played out by its state handler.
        if (actionState == STATE_IDLE || actionState == STATE_STAND) updateMoveQueue();
    }

    // Runs one handler, for the state at this moment. A state set inside it takes effect on the
    // next tick.
    switch (actionState) {
        case STATE_STAND: updateStand(); break;
        case STATE_RUN: updateRun(); break;
        case STATE_JUMP: updateJump(); break;
        case STATE_FALL: updateFall(); break;
        case STATE_DYING: updateDying(); break;
        case STATE_IDLE: updateIdle(); break;
        case STATE_HOP: updateHop(); break;
        case STATE_FLY: updateFly(); break;
        case STATE_DRIFT: updateDrift(); break;
        case STATE_DEAD: updateDead(); break;
        case STATE_SPECIAL_MOVE: updateSpecialMove(); break;
        default: break;
    }

    // Comes after the handler, which would otherwise overwrite the hurt frame.
    if (hurtTicks > 0) {
        hurtTicks = int8_t(hurtTicks - 1);
        frameIndex = 23;
    }
    // A death stored for later, with 0, 0 meaning none. It is cleared after use so that it is
    // applied once.
    if (deathX != 0 || deathY != 0) {
        die(deathX, deathY);
        deathX = 0;
        deathY = 0;
    }
    if (delayedTeleport) {
        auto& t = *delayedTeleport;
        const CharacterPtr self = weak_from_this().lock();
        if (t[0] == 0 && self) ImageEffect::playOnCharacter(60, self, 1);
        // Entry 0 counts ten ticks of waiting between the first effect and the move; entries 1 and
        // 2 are the destination.
        if (t[0] < 10) {
            t[0] = int16_t(t[0] + 1);
        } else {
            x = t[1];
            y = t[2];
            // t refers into the record, so both coordinates are read before it is let go.
            delayedTeleport.reset();
            if (self) ImageEffect::playOnCharacter(60, self, 1);
            if (isMe) {
                if (groundAt(x, y)) {
                    reportPosition(*this);
                } else {
                    actionState = STATE_FALL;
                }
                setSkillPaint(skillPaintAt(38), actionState == STATE_FALL);
            }
        }
    }
    if (actionState != STATE_FLY) bobOffset = 0;
    updateRegenCharge();
    // Placed after the state handler, so the speed that updateJump has just reduced to -7 is set
    // back to -8 and the climb stays even. It ends 240 pixels above the bottom of the map, in a
    // fall for the own character and standing for others.
    if (ascending) {
        actionState = STATE_JUMP;
        vy = -8;
        if (isMe) inputBlocked = true;
        if (y <= TileMap::pixelHeight - 240) {
            ascending = false;
            if (isMe) {
                actionState = STATE_FALL;
                inputBlocked = false;
            } else {
                actionState = STATE_STAND;
                vy = 0;
            }
        }
    }
    updateMount();
    for (int32_t i = 0; i < attachedEffects.size(); ++i) {
        // An effect whose passes run out leaves the list during its own update.
        const EffectPtr effect = attachedEffects.elementAt(i);
        if (effect) effect->update();
    }
    updateBlink();
    updateHeadAnimation();
}

// The flag that holdForMapChange sets makes this return false from then on, so an exit is
// requested once. The position goes out before the exit request.
bool Character::leaveByExit() {
    if (positionReportsStopped || !isInExitZone()) return false;
    RequestService& requests = RequestService::getInstance();
    requests.sendPosition();
    if (TileMap::isAltExitMap()) {
        requests.exitMapSpecial();
    } else {
        requests.exitMap();
    }
    holdForMapChange();
    return true;
}

// Stops input until the new map takes over. Keys already pressed or held are dropped too, and
// positionReportsStopped is cleared when updateSpecialMove arrives.
void Character::holdForMapChange() {
    positionReportsStopped = true;
    inputBlocked = true;
    GameCanvas::clearKeysPressed();
    GameCanvas::clearKeysHeld();
    NoticeBox::showWait();
}

// Keeps the own character inside the map, leaves by an exit, reports long moves and steers towards
// the walk target. Steering only sets state and speed in most cases; the state handler called
// afterwards does the moving.
void Character::updateOwnPosition(bool& stop) {
    // The focus is dropped once that character is no longer in the screen's list.
    if (focusCharacter && GameScreen::characters.indexOf(focusCharacter) < 0) focusCharacter.reset();
    const int32_t maxX = TileMap::pixelWidth - 10;
    if (x < 10 || x > maxX) {
        // Keeps ten pixels free at both map edges and stops the sideways speed there.
        x = std::max(10, std::min(x, maxX));
        vx = 0;
    }
    if (leaveByExit()) {
        stop = true;
        return;
    }
    // Reports once the summed distance from the last sent place exceeds 69, but not in a fall or
    // below that place. From a report at 100, 200, being at 170, 200 reports, while 140, 240 does
    // not.
    if (actionState != STATE_FALL && std::abs(x - sentX) + std::abs(y - sentY) > 69 && y - sentY < 1) {
        reportPosition(*this);
    }
    if (inputLocked) moveStep.reset();
    if (!moveStep) return;
    const std::shared_ptr<MoveStep> s = moveStep;
    // Within 16 pixels on both axes counts as arrived and is handled at the end of this method.
    if (std::abs(x - s->x) > 16 || std::abs(y - s->y) > 16) {
        direction = x < s->x ? 1 : -1;
        const bool wallAhead = direction == 1
                                   ? TileMap::tileTypeAt(x + halfWidth, y - halfHeight, TileMap::T_RIGHT_WALL)
                                   : TileMap::tileTypeAt(x - halfWidth - 1, y - halfHeight, TileMap::T_LEFT_WALL);
        if (groundAt(x, y)) {
            actionState = STATE_RUN;
            vy = 0;
            vx = speed * direction;
            // As arrival was ruled out above, a target this close sideways lies more than 16
            // pixels above or below.
            if (std::abs(x - s->x) <= 10) {
                // A lower target with ground ahead of it ends the walk here.
                if (y < s->y && (groundAt(s->x + halfWidth * direction, y) || groundAt(s->x, y + halfHeight))) {
                    actionState = STATE_STAND;
                    endWalk();
                    return;
                }
                sound().playCharacterTick();
                x = s->x;
                // Lines up with the target's x and rises straight up to it at 5 pixels a tick.
                actionState = STATE_FLY;
                vx = 0;
                vy = -5;
            }
            // Flies up while still pushing forward, to get over the wall in the way.
            if (wallAhead) {
                actionState = STATE_FLY;
                vx = speed * direction;
                vy = -5;
            }
        } else {
            // In the air. A target above, or less than ten pixels below, is flown to; within ten
            // pixels its height is taken over and the flight goes level.
            if (s->y < y + 10) {
                actionState = STATE_FLY;
                vy = -5;
                if (std::abs(y - s->y) < 11) {
                    vy = 0;
                    y = s->y;
                }
                vx = std::abs(x - s->x) < 11 ? 0 : speed * direction;
            } else {
                // Only a run or flight has its vertical speed cleared, so a fall already under way
                // keeps gathering speed.
                if (actionState == STATE_RUN || actionState == STATE_FLY) vy = 0;
                actionState = STATE_FALL;
            }
            // A wall on the way down to a lower target ends the walk, as pushing on would not
            // reach it.
            if (y < s->y && wallAhead) {
                actionState = STATE_FALL;
                vx = 0;
                vy = 0;
                endWalk();
            }
        }
        return;
    }
    moveStep.reset();
    y = s->y;
    // Settles halfway to the target: from 100 with a target at 110, x becomes 105. The height is
    // taken over exactly.
    x = (s->x + x) / 2;
    vx = 0;
    vy = 0;
    endWalk();
    if (groundAt(x, y)) {
        actionState = STATE_STAND;
    } else {
        startHover();
    }
    reportPosition(*this);
}

// Drops the target, then runs the command waiting for arrival. The speeds are zeroed last, so a
// speed set by that command does not remain.
void Character::endWalk() {
    moveStep.reset();
    if (GameScreen::instance) GameScreen::instance->walkMarkerPending = false;
    dismissArrivalCommand();
    vx = 0;
    vy = 0;
}

void Character::dismissArrivalCommand() {
    if (!arrivalCommand) return;
    // The command is taken out of the member before it runs, so ending a walk from inside it does
    // not run it again, and a new command it sets is kept.
    const std::shared_ptr<Command> command = std::move(arrivalCommand);
    arrivalCommand.reset();
    command->performAction();
}

// Moves another character along its current step and takes the next from the queue when that is
// done. It glides by halving the distance, so received positions do not show as jumps.
void Character::updateMoveQueue() {
    if (moveStep) {
        const std::shared_ptr<MoveStep> s = moveStep;
        // Close enough, 16 pixels sideways and 24 in height, so it snaps to the step and lands or
        // starts to fall.
        if (std::abs(s->x - x) <= 16 && std::abs(s->y - y) < 25) {
            x = s->x;
            y = s->y;
            moveStep.reset();
            if (groundAt(x, y)) {
                targetY = 0;
                actionState = STATE_STAND;
                landingDust();
            } else {
                vy = 0;
                stateTicks = 0;
                actionState = STATE_FALL;
            }
            return;
        }
        // A flying character with further steps waiting skips this glide and goes straight on to
        // the next step, leaving the current one unfinished.
        if ((stateBeforeQueue != STATE_FLY && frameIndex != 8) || moveQueue.isEmpty()) {
            if (s->y == y) {
                if (x != s->x) {
                    // Halves the way each tick: from 0 to 100 it passes 50, 75 and 87. The frames
                    // 2 to 6 are the run cycle.
                    x = (x + s->x) / 2;
                    frameIndex = 2 + GameCanvas::tickCount % 5;
                }
            } else if (s->y > y) {
                frameIndex = 12;
                x = (x + s->x) / 2;
                // A downward step starts from rest and speeds up by one each tick; above 16 the
                // height also closes by halves, so a long drop does not lag.
                vy = std::max(vy, 0);
                y += vy;
                if (groundAt(x, y)) landingDust();
                vy += 1;
                if (vy > 16) y = (y + s->y) / 2;
            } else {
                frameIndex = 7;
                x = (x + s->x) / 2;
                y = (y + s->y) / 2;
            }
            return;
        }
    }
    if (!moveQueue.isEmpty()) startQueuedStep();
}

// Takes the front step and chooses state and speed for it. The step stays in moveStep, where the
// state handlers check whether it has been reached or passed.
void Character::startQueuedStep() {
    const std::shared_ptr<MoveStep> s = moveQueue.elementAt(0);
    moveQueue.removeElementAt(0);
    moveStep = s;
    // With equal x the facing direction stays as it was.
    const auto towards = [&] {
        if (x > s->x) direction = -1;
        else if (x < s->x) direction = 1;
    };
    // Covers a tenth of the way per tick, so 120 pixels give a speed of 12. targetX is zeroed
    // because updateFly uses it to count slow ticks.
    const auto fly = [&] {
        actionState = STATE_FLY;
        stateTicks = 0;
        targetX = 0;
        vx = (s->x - x) / 10;
        vy = (s->y - y) / 10;
        towards();
    };
    switch (s->kind) {
        case MoveStep::KIND_FALL:
            actionState = STATE_FALL;
            towards();
            vx = direction * (std::abs(x - s->x) / 9);
            vy = 0;
            break;
        case MoveStep::KIND_JUMP:
            // Without ground close below there is nothing to jump from, so the step is flown. A
            // speed of -10 that loses one per tick rises at most 55 pixels.
            if (groundAt(x, y + 23)) {
                actionState = STATE_JUMP;
                landingDust();
                towards();
                vx = direction * (std::abs(x - s->x) / 10);
                vy = -10;
            } else {
                fly();
            }
            break;
        case MoveStep::KIND_WALK:
            // A walk needs ground within 12 pixels below; in the air the same step is flown.
            if (groundAt(x, y + 12)) {
                actionState = STATE_RUN;
                towards();
                vx = direction * speed;
                vy = 0;
            } else {
                fly();
            }
            break;
        // A standing step has no way to travel, so it is applied at once and is finished.
        default:
            x = s->x;
            y = s->y;
            moveStep.reset();
            break;
    }
}

// Queues a received position for another character. The sort of step follows from comparing it
// with the place the character has now, not with the last queued step.
void Character::addMoveStep(int32_t atX, int32_t atY, int32_t mode) {
    // Too far to walk, or mode 1: the character is put there at once, leaving a ten-tick trail at
    // its old place. The queue is emptied because its steps lead to places that no longer matter.
    if (mode == 1 || std::abs(atX - x) > 100 || std::abs(atY - y) > 300) {
        trailX = x;
        trailY = y;
        trailTicks = 10;
        x = atX;
        y = atY;
        moveQueue.removeAllElements();
        targetY = 0;
        actionState = STATE_IDLE;
        moveStep.reset();
        frameIndex = 25;
        return;
    }
    // From 100, 200 a step to 150, 200 is a walk, to 150, 150 a jump and to 150, 250 a fall.
    int32_t kind = MoveStep::KIND_STAND;
    if (atX == x && atY == y) {
        targetY = 0;
    } else if (atY == y) {
        kind = MoveStep::KIND_WALK;
    } else if (atY < y) {
        kind = MoveStep::KIND_JUMP;
    } else {
        kind = MoveStep::KIND_FALL;
    }
    const int32_t sign = atX > x ? 1 : (atX < x ? -1 : 0);
    moveQueue.addElement(std::make_shared<MoveStep>(atX, atY, sign, kind));
    // Keeps the last state other than idle, so queuing several steps in a row does not lose it;
    // updateMoveQueue and updateIdle read it.
    if (actionState != STATE_IDLE) stateBeforeQueue = actionState;
    targetY = 0;
    actionState = STATE_IDLE;
}

// Goes idle without touching the queue, so for other characters update() can take up the next step
// on the following tick.
void Character::stopInPlace() {
    vx = 0;
    vy = 0;
    stateTicks = 0;
    targetX = 0;
    targetY = 0;
    actionState = STATE_IDLE;
}

void Character::startFall() {
    targetX = 0;
    actionState = STATE_FALL;
    // With hover ticks left, updateFall would hang in the air and not drop.
    hoverTicks = 0;
    vy = 1;
    stateTicks = 0;
}

// Limits the sideways speed of another character to the way left to its step: with 6 pixels left a
// speed of 10 becomes 6. Once 4 pixels past it the speed becomes -4, which brings it back.
void Character::clampToStep() {
    if (isMe || !moveStep) return;
    const int32_t rest = moveStep->x - x;
    if (rest == 0 || (vx > 0 && (rest < 0 || vx > rest)) || (vx < 0 && (rest > 0 || vx < rest))) vx = rest;
}

// Ends a jump at its top in flight. hoverStartY remembers this height, and updateFall uses it to
// ignore ground that lies higher.
void Character::startHover() {
    vy = 0;
    stateTicks = 0;
    targetX = 0;
    hoverStartY = y;
    actionState = STATE_FLY;
    vx = 4 * direction;
    y = TileMap::tileTop(y) + 12;
    // Reports only when more than 96 pixels sideways or at least 25 in height from the last
    // report, the same limits as in updateFly.
    if (isMe && !(x == sentX && y == sentY) && !(std::abs(x - sentX) <= 96 && std::abs(y - sentY) < 25)) {
        reportPosition(*this);
    }
}

// Finds the ground under the character by going down 30 steps of one 24-pixel tile. With none
// found, groundY is left 720 pixels below the character.
void Character::updateGroundPoint() {
    groundX = x;
    groundY = y;
    if (groundAt(groundX, groundY)) return;
    for (int32_t i = 0; i < 30; ++i) {
        groundY += 24;
        if (groundAt(groundX, groundY)) {
            groundY = TileMap::tileTop(groundY);
            return;
        }
    }
}

// Called when flight runs out. With no ground at the seven probes from 0 to 144 pixels below, the
// coming fall hangs for 40 ticks first; near the bottom of the map it drops at once.
void Character::checkGroundBelow() {
    for (int32_t probe = 0; probe <= 144; probe += 24) {
        if (groundAt(x, y + probe)) return;
        if (y + probe > TileMap::pixelHeight - 24) return;
    }
    hoverTicks = 40;
}

bool Character::isInExitZone() const {
    const bool bottomExits = TileMap::isBottomExitMap();
    // On maps with bottom exits the lowest 48 pixels count as an exit, even in transport or with
    // noExit set.
    if (bottomExits && y >= TileMap::pixelHeight - 48) return true;
    if (inTransport || noExit) return false;
    for (int32_t i = 0; i < TileMap::waypoints.size(); ++i) {
        const std::shared_ptr<Waypoint> w = TileMap::waypoints.elementAt(i);
        if (!w) continue;
        if ((bottomExits || TileMap::mapId == 47) && y <= w->top + w->bottom && w->left < x && x < w->right) {
            // A fight ends the search here, so waypoints further on are not tried.
            if (bottomExits && fightMode != 0) return false;
            return true;
        }
        // The edges belong to the zone. Waypoints entered by command do not trigger just by
        // standing in them.
        if (w->left <= x && x <= w->right && w->top <= y && y <= w->bottom && !w->enterByCommand) return true;
    }
    return false;
}

// Begins dying: the body flies to the given place in updateDying and is dead on arrival. Health is
// set to 0 here.
void Character::die(int32_t atX, int32_t atY) {
    form = 0;
    guardStance = false;
    if (isMe) {
        // In this case only form and guardStance have changed; the own character does not enter
        // the dying state.
        if (diesOnNextHit) return;
        SidePanel::mainPanel()->infoPopup.reset();
        if (SidePanel::secondPanel) SidePanel::secondPanel->infoPopup.reset();
        inputLocked = true;
        for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
            const CharacterPtr other = GameScreen::characters.elementAt(i);
            if (other) other->feudPartner = -9999;
        }
    }
    actionState = STATE_DYING;
    // Kept as 16-bit values, so the place must lie within 32767. flyToTarget needs stateTicks at 0
    // to begin its arc.
    targetX = int16_t(atX);
    targetY = int16_t(atY);
    stateTicks = 0;
    hp = 0;
    // -9999 stands for no partner, here and in the loop above.
    duelPartner = -9999;
    feudPartner = -9999;
    if (isMe && currentSkill && currentTemplateId() != 14) stopSkill();
    fightMode = 0;
}

// ---------------------------------------------------------------- the state handlers

void Character::updateStand() {
    stateTicks = stateTicks >= 30 ? 0 : stateTicks + 1;
    vx = 0;
    vy = 0;
    // In each 15 ticks frame 0 shows for five and frame 1 for ten.
    frameIndex = stateTicks % 15 > 4 ? 1 : 0;
    if (!isMe) {
        // targetY serves as a waiting counter here: after 51 ticks of standing, a step that was
        // never reached is dropped.
        targetY += 1;
        if (targetY > 50) {
            targetY = 0;
            moveStep.reset();
        }
    }
    updateIdleAura();
    updateEscort();
}

void Character::updateRun() {
    // Another character in form 1 covers twice its speed per tick, here and in updateFly.
    const int32_t k = (form == 1 && !isMe) ? 2 : 1;
    if (inCameraSpan(x) && GameCanvas::tickCount % 8 == 0) {
        const CharacterPtr own = myCharacter();
        const bool near = isMe || (own && std::abs(own->x - x) < 51);
        if (form != 0) {
            sound().playRun();
        } else {
            sound().playWalk(near ? 0.1f : 0.05f);
        }
    }
    // Moving ends regeneration, the idle count and the closed eyes; the jump does the same.
    endRegenCharge();
    idleTicks = 0;
    eyesClosed = false;
    stateTicks = stateTicks >= 9 ? 0 : stateTicks + 1;
    // Ten ticks make one run cycle, two for each of the frames 2 to 6.
    frameIndex = 2 + stateTicks / 2;
    // The distance before the move, compared at the end to notice that the step has been passed.
    const int32_t before = moveStep ? std::abs(x - moveStep->x) : 0;
    int32_t dx = k * vx;
    if (TileMap::tileTypeAt(x, y - 1, TileMap::T_WATER)) dx >>= 1;
    x += dx;
    if (direction == 1 ? TileMap::tileTypeAt(x + halfWidth, y - halfHeight, TileMap::T_RIGHT_WALL)
                       : TileMap::tileTypeAt(x - halfWidth - 1, y - halfHeight, TileMap::T_LEFT_WALL)) {
        if (!isMe) {
            stopInPlace();
            return;
        }
        vx = 0;
        // Places the body flush against the wall tile: with halfWidth 10 and a tile starting at
        // 240, x becomes 230. On the left, 24 is added to reach the tile's far edge.
        x = direction == 1 ? TileMap::tileLeft(x + halfWidth) - halfWidth
                           : TileMap::tileLeft(x - halfWidth - 1) + halfWidth + 24;
    }
    if (isMe) {
        // Without fresh input the own run coasts to a stop: from speed 5 it moves 5, 4, 3, 2 and 1
        // pixels, then stands and reports its place.
        vx = stepTowardZero(vx);
        if (vx == 0) {
            if (x != sentX) reportPosition(*this);
            actionState = STATE_STAND;
        }
    }
    // Running off an edge. The own character reports and falls with a little forward speed; others
    // go idle, and updateIdle starts their fall.
    if (!groundAt(x, y)) {
        if (isMe) {
            reportPosition(*this);
            hoverTicks = 0;
            frameIndex = 7;
            actionState = STATE_FALL;
            vx = direction * 3;
            targetX = 0;
        } else {
            stopInPlace();
        }
        return;
    }
    // Further from the step than before the move means it has been overrun, so the character
    // stops.
    if (!isMe && moveStep && std::abs(x - moveStep->x) > before) stopInPlace();
    GameCanvas::placeDust(direction, x - direction * 8, y);
}

void Character::landingDust() {
    GameCanvas::placeDust(-1, x + 8, y);
    GameCanvas::placeDust(1, x - 8, y);
}

void Character::wallsJumpFall() {
    if (direction == 1) {
        // Snaps back only while x has not passed the middle of the wall tile, so a character
        // already deeper inside is not thrown back across it.
        if (TileMap::tileTypeAt(x + halfWidth, y - 1, TileMap::T_RIGHT_WALL) &&
            x <= TileMap::tileLeft(x + halfWidth) + 12) {
            x = TileMap::tileLeft(x + halfWidth) - halfWidth;
            vx = 0;
        }
    } else if (TileMap::tileTypeAt(x - halfWidth, y - 1, TileMap::T_LEFT_WALL) &&
               x >= TileMap::tileLeft(x - halfWidth) + 12) {
        x = TileMap::tileLeft(x - halfWidth + 24) + halfWidth;
        vx = 0;
    }
}

// Like the jump's wall test, but without the limit at the middle of the tile.
void Character::wallsFly() {
    const bool hit = direction == 1 ? TileMap::tileTypeAt(x + halfWidth, y - 1, TileMap::T_RIGHT_WALL)
                                    : TileMap::tileTypeAt(x - halfWidth - 1, y - 1, TileMap::T_LEFT_WALL);
    if (!hit) return;
    vx = 0;
    x = direction == 1 ? TileMap::tileLeft(x + halfWidth) - halfWidth
                       : TileMap::tileLeft(x - halfWidth - 1) + halfWidth + 24;
    // Level flight into a wall cannot reach its step, so it is given up. A climbing flight keeps
    // the step, as it may still clear the wall.
    if (vy == 0) moveStep.reset();
}

// Rises by vy, which loses one per tick, until it reaches 0 at the top. The own character then
// hovers, while others go idle and wait for their next step.
void Character::updateJump() {
    checkMount();
    endRegenCharge();
    idleTicks = 0;
    eyesClosed = false;
    x += vx;
    y += vy;
    // The top edge of the map stops the rise as if the peak had been reached.
    if (y < 0) {
        y = 0;
        vy = 0;
    } else if (vy < 0) {
        vy += 1;
    } else {
        vy = 0;
    }
    clampToStep();
    wallsJumpFall();
    if (vy == 0) {
        if (isMe) {
            startHover();
        } else {
            stopInPlace();
        }
    }
    // Runs after the move, so an exit touched in a jump takes effect in the same tick.
    if (isMe && leaveByExit()) return;
    if (actionState != STATE_SPECIAL_MOVE) {
        // The probe lies one tile below the top of the body. A ceiling there turns the jump into a
        // fall from a tile further down, and pressed keys are dropped.
        if (TileMap::tileTypeAt(x, y - height + 24, TileMap::T_CEILING)) {
            startFall();
            y = TileMap::tileTop(std::max(y, 0) + 25);
            GameCanvas::clearKeysPressed();
        } else if (y < 0) {
            startFall();
            y = 24;
        }
    }
    if (targetY < 0) targetY += 1;
    frameIndex = 7;
    // Others stop once they are above their step, so the jump does not overshoot it.
    if (!isMe && moveStep && y < moveStep->y) stopInPlace();
}

// Falls with growing speed and lands on the first ground allowed. Three cases are settled before
// any falling: the bottom of the map, standing exactly on ground, and hover ticks still to run.
void Character::updateFall() {
    if (caught) return;
    idleTicks = 0;
    // The bottom edge of the map holds the character like ground, beginning four pixels above it.
    if (y + 4 >= TileMap::pixelHeight) {
        if (isMe) sound().playLand();
        actionState = STATE_STAND;
        targetY = 0;
        vx = 0;
        vy = 0;
        return;
    }
    if (y % 24 == 0 && groundAt(x, y)) {
        hoverTicks = 0;
        stateTicks = 0;
        if (isMe) {
            if (x != sentX || y != sentY) reportPosition(*this);
            actionState = STATE_STAND;
            return;
        }
        actionState = STATE_IDLE;
        frameIndex = 0;
        landingDust();
    }
    // Hangs in the air while the count runs out: in each ten ticks it sinks on four and rises on
    // six.
    if (hoverTicks > 0) {
        hoverTicks -= 1;
        y += hoverTicks % 10 > 5 ? 1 : -1;
        return;
    }
    frameIndex = vy < -4 ? 7 : 12;
    x += vx;
    clampToStep();
    // Gains one per tick up to a limit of 8, so the drop per tick stays well below a 24-pixel
    // tile.
    vy = vy >= 7 ? 8 : vy + 1;
    // While skill steps are playing the height is held, though vy still grows.
    if (skillSteps() == nullptr) y += vy;
    wallsJumpFall();
    // Lands only at some speed and only on ground no higher than where the last hover began;
    // hoverStartY 0 means no such limit. The probe three pixels ahead finds the ground before the
    // feet sink far into it.
    if (vy > 3 && (hoverStartY == 0 || TileMap::tileTop(y + 3) >= hoverStartY) && groundAt(x, y + 3)) {
        vx = 0;
        vy = 0;
        stateTicks = 0;
        targetX = 0;
        targetY = 0;
        y = TileMap::tileTop(y + 3);
        landingDust();
        if (isMe) {
            sound().playLand();
            // Cleared on landing, so the next fall may end on ground at any height.
            hoverStartY = 0;
            actionState = STATE_STAND;
            if (x != sentX || y != sentY) reportPosition(*this);
        } else {
            actionState = STATE_IDLE;
            frameIndex = 0;
        }
        return;
    }
    frameIndex = 12;
    if (!isMe) {
        if (groundAt(x, y + 1)) frameIndex = 0;
        // Below its step the character has fallen far enough, so it stops.
        if (moveStep && moveStep->y < y) stopInPlace();
    }
}

// Shared by dying and the special move. The first seven calls lift the body by 9, 8, 7 down to 3
// pixels, 42 in all, then it closes a quarter of the way per call. True on arrival.
bool Character::flyToTarget() {
    x += (targetX - x) / 4;
    if (stateTicks < 7) {
        y += stateTicks - 9;
    } else {
        y += (targetY - y) / 4;
    }
    stateTicks += 1;
    // Dividing by 4 gives 0 for a gap under 4, so the target would not be met exactly; a near hit
    // is snapped to it.
    if (std::abs(targetX - x) <= 3 && std::abs(targetY - y) <= 9) {
        x = targetX;
        y = targetY;
        return true;
    }
    return false;
}

void Character::updateDying() {
    eyesClosed = false;
    endRegenCharge();
    if (flyToTarget()) {
        actionState = STATE_DEAD;
        // The own character reports its final place only once it has come to rest there.
        if (isMe) {
            if (const std::shared_ptr<GameScreen> screen = GameScreen::instance) screen->resetHudInput();
            reportPosition(*this);
        }
    }
    frameIndex = 23;
}

void Character::updateIdle() {
    // Looks one pixel below the feet; with nothing there the idle character starts to fall from
    // rest.
    const auto fallWhenNoGround = [&] {
        if (!groundAt(x, y + 1)) {
            vx = 0;
            vy = 0;
            actionState = STATE_FALL;
            frameIndex = 7;
        }
    };
    if (hurtTicks < 1) {
        frameIndex = 0;
        fallWhenNoGround();
    } else {
        if (stateBeforeQueue == STATE_FLY) {
            x += vx;
        } else if (frameIndex <= 1) {
            stateTicks += 1;
            frameIndex = stateTicks < 7 ? 1 : 0;
            if (stateTicks > 10) stateTicks = 0;
        }
        if (frameIndex != 7 && frameIndex != 12) fallWhenNoGround();
    }
    if (!isMe) {
        // targetY counts the ticks without a new step, and addMoveStep zeroes it. From 11 on a
        // character in the air sinks five pixels a tick, and after 50 its step is dropped.
        targetY += 1;
        if (targetY >= 11) {
            if (groundAt(x, y + 1)) {
                frameIndex = 0;
            } else {
                y += 5;
            }
        }
        if (targetY > 50) {
            targetY = 0;
            moveStep.reset();
        }
    }
}

// Rises by a hopSpeed that starts negative and gains one per tick: from -6 it climbs 21 pixels.
// The last four ticks show frames 8 to 11, and the step at -1 ends the hop.
void Character::updateHop() {
    eyesClosed = false;
    endRegenCharge();
    const int32_t before = hopSpeed;
    y += hopSpeed;
    hopSpeed += 1;
    x += vx * direction;
    frameIndex = stateTicks != 0 ? 23 : 7;
    switch (before) {
        case -4: frameIndex = 8; break;
        case -3: frameIndex = 9; break;
        case -2: frameIndex = 10; break;
        case -1:
            frameIndex = 11;
            targetY = 0;
            actionState = STATE_IDLE;
            if (!moveQueue.isEmpty()) {
                const std::shared_ptr<MoveStep> first = moveQueue.elementAt(0);
                // The hop has already done the rising, so the next queued step is made a fall
                // whatever it was.
                if (first) first->kind = MoveStep::KIND_FALL;
            }
            vy = 1;
            stateTicks = 0;
            break;
        default: break;
    }
}

void Character::updateFly() {
    const int32_t k = (form == 1 && !isMe) ? 2 : 1;
    checkMount();
    // A ceiling or the top of the map ends the flight and drops the walk target; the body is
    // brought fully inside the map if it sticks out.
    if (TileMap::tileTypeAt(x, y - height + 24, TileMap::T_CEILING) || y < 0) {
        if (y - height < 0) y = height;
        vx = 0;
        frameIndex = 7;
        actionState = STATE_FALL;
        targetX = 0;
        moveStep.reset();
        return;
    }
    stateTicks += 1;
    if (stateTicks > 8) {
        stateTicks = 0;
        // Others lose their speed every ninth tick and then creep on at the small speed set below,
        // so a flight without new steps dies down.
        if (!isMe) {
            vx = 0;
            vy = 0;
        }
    }
    frameIndex = 8;
    if (isMe) {
        if (std::abs(vx) <= 4) {
            if (moveStep) {
                const int32_t dx = std::abs(moveStep->x - x);
                const int32_t dy = std::abs(moveStep->y - y);
                // Frame 8 is for mostly level flight. With 100 sideways and 9 in height left it is
                // chosen, also with 60 and 40, but not with 30 and 20.
                frameIndex = (dy * 10 < dx || (dy < dx && dy > 32 && dx > 48)) ? 8 : 7;
            } else {
                // With no walk target a slow flight keeps no upward speed, so the own character
                // stops climbing when input ends.
                vy = std::clamp(vy, 0, 16);
                frameIndex = 7;
            }
        }
    } else {
        if (std::abs(vx) <= 1) vx = 2 * k * direction;
        if (vy != 0) frameIndex = 7;
        if (std::abs(vx) <= 2) {
            // targetX counts the slow ticks; after more than 32 of them the character falls.
            targetX += 1;
            if (targetX > 32) {
                vx = 0;
                vy = 0;
                actionState = STATE_FALL;
            }
        }
    }
    // Walls are tested before the move, so the sideways speed is already 0 when x is changed
    // below.
    wallsFly();
    const int32_t oldY = y;
    x += k * vx;
    y += k * vy;
    // Only level flight without a mount bobs. After 20 such ticks hoverTicks is refreshed, so a
    // fall starting from here hangs for ten ticks first.
    if (!mountWorn && y == oldY) {
        bobTick += 1;
        if (bobTick >= 10) {
            bobTick = 0;
            bobDown = !bobDown;
        }
        bobOffset += bobDown ? 1 : -1;
        idleTicks += 1;
        if (idleTicks > 20) {
            hoverTicks = 10;
            if (GameCanvas::tickCount % 3 == 0) {
                // Shifts the image behind the character: 17 pixels to the left when facing right,
                // 27 to the right when facing left.
                const int32_t atX = x - 44 * (direction == 1 ? 1 : 0) + 27;
                ImageEffect::playAtTransformed(111, atX, y + bobOffset + 13, 1,
                                               direction == 1 ? CanvasGraphics::TRANS_NONE : CanvasGraphics::TRANS_MIRROR);
            }
        }
    }
    if (isMe) {
        const int32_t was = vx;
        vx = stepTowardZero(vx);
        // Tests the speed from before the slowing, so flight ends one tick after it has come to
        // rest.
        if (was == 0 && vy == 0) {
            actionState = STATE_FALL;
            checkGroundBelow();
            reportPosition(*this);
        }
    }
    // Ground within 20 or 40 pixels below ends the flight. Clearing hoverStartY lets the fall land
    // on that ground whatever its height.
    if (groundAt(x, y + 20) || groundAt(x, y + 40)) {
        if (vy == 0) hoverTicks = 0;
        hoverStartY = 0;
        vx = 0;
        vy = 0;
        stateTicks = 0;
        targetX = 0;
        actionState = STATE_FALL;
    }
    if (isMe && (std::abs(x - sentX) > 96 || std::abs(y - sentY) >= 25)) reportPosition(*this);
}

// Slow motion with gentle gravity; the character keeps this state until it meets a ceiling in the
// air or rests with no ground under it.
void Character::updateDrift() {
    idleTicks = 0;
    stateTicks += 1;
    if (direction == 1 ? TileMap::tileTypeAt(x + halfWidth, y - halfHeight, TileMap::T_RIGHT_WALL)
                       : TileMap::tileTypeAt(x - halfWidth, y - halfHeight, TileMap::T_LEFT_WALL)) {
        vx = 0;
    }
    if (y > height && TileMap::tileTypeAt(x, y - height + 24, TileMap::T_CEILING)) {
        if (groundAt(x, y)) {
            y = TileMap::tileTop(y);
        } else {
            actionState = STATE_FALL;
            targetX = 0;
            vy = 1;
            stateTicks = 0;
        }
    }
    x += vx;
    y += vy;
    if (y < 0) {
        y = 0;
        vy = 0;
    }
    if (vy < 0) {
        // Goes from -1 straight to 1, because 0 is the case of resting on ground and would start a
        // normal fall at the top of the rise.
        vy = vy == -1 ? 1 : vy + 1;
    } else if (vy > 0) {
        if (vy > 19) {
            vy = 3;
        } else {
            // Sinking gains one only every fifth tick and is held at 3.
            if (stateTicks % 5 == 0) vy += 1;
            vy = std::min(vy, 3);
        }
        if (groundAt(x, y + 3) && TileMap::tileTop(y + 3) >= y) {
            vx = 0;
            vy = 0;
            y = TileMap::tileTop(y + 3);
        }
    } else if (!groundAt(x, y)) {
        actionState = STATE_FALL;
        stateTicks = 0;
        targetX = 0;
        vx = direction * (speed / 2);
    }
    vx = stepTowardZero(vx);
}

void Character::updateDead() {
    stateTicks = stateTicks >= 30 ? 0 : stateTicks + 1;
    // The same rhythm as in updateStand, five ticks of frame 0 and ten of frame 1.
    frameIndex = stateTicks % 15 >= 5 ? 1 : 0;
}

// Flies to a set place, with notices, pointer input and walk target cleared on each tick so
// nothing interferes. Arrival lifts the stop on position reports before the new place is sent.
void Character::updateSpecialMove() {
    NoticeBox::hide();
    GameCanvas::resetPointer();
    moveStep.reset();
    if (flyToTarget()) {
        targetY = 0;
        actionState = STATE_STAND;
        positionReportsStopped = false;
        reportPosition(*this);
    }
    frameIndex = 23;
}

// The command that floats over a focused character on touch layouts while the side panel
// holds its menu; it opens the menu.
void Character::updateFocusButton() {
    // The button needs a focused character within 59 pixels sideways and 39 in height, away from
    // the map edges, with no exit command, fight or question box active.
    const CharacterPtr focus = focusCharacter;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    const bool none = !focus || focus->charId < 0 || focus->x < 101 || focus->x >= TileMap::pixelWidth - 100 ||
                      findCommandExitA() || findCommandExitB() || isInFightMode() || TileMap::mapId == 51 ||
                      TileMap::mapId == 52 || SidePanel::mainPanel()->commandList.size() == 0 ||
                      (screen && screen->yesNoPopup) || std::abs(focus->x - x) > 59 || std::abs(focus->y - y) > 39;
    if (none) {
        focusButton.reset();
        return;
    }
    // Created once and reused while the conditions hold; only its place changes from tick to tick.
    if (!focusButton) {
        focusButton = std::make_shared<Command>(UiText::focusButtonCaption, GameScreen::FOCUS_BUTTON_ACTION);
        focusButton->playsSound = false;
    }
    // Turns the map position into a screen position, 30 pixels above the head.
    focusButton->x = focus->x - GameScreen::cameraX;
    focusButton->y = focus->y - focus->height - GameScreen::cameraY - 30;
}

}  // namespace rpg

/*
 * Turns the direction and fire keys into turns, runs, jumps, flaps and strikes of the player's own
 * character, by its action state. updateKey calls updateMovementKeys late in its tick, after the
 * menus, prompts and chat had their chance to take the input. The branch for the current state
 * consumes the fire press, reads the held keys and writes direction, velocity and the next state;
 * x and y are not changed here. Jumps go through startJumpState, which also clears the tick
 * counter that the jump and fall branches share.
 */
#include <cstdlib>
#include <memory>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "model/Character.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
// The slowed state, steered at two pixels less than the run speed.
constexpr int32_t STATE_SLOWED = 7;

// Reads the held state, so an action repeats on each tick the key stays down; takeFire works on
// the one-shot press flags instead.
bool held(int32_t index) { return GameCanvas::keysHeld[size_t(index)]; }

void sendPosition() { RequestService::getInstance().sendPosition(); }

// Pressing against the facing only turns the character; true when it turned.
bool turnTo(Character& me, int32_t direction) {
    // False means the character already faced that way, and only then do callers set a speed.
    // Facing right with left held, the first tick turns and the next one starts the run.
    if (me.direction == direction) return false;
    me.direction = direction;
    return true;
}

void startJumpState(Character& me) {
    me.vy = -10;
    me.actionState = Character::STATE_JUMP;
    // The per-state counter counts the flaps of the jump.
    me.stateTicks = 0;
}
}  // namespace

void GameScreen::startJump(int32_t speedX) {
    const CharacterPtr me = Character::myCharacter();
    // Goes out before the speeds and the state change, and is skipped while the last sent position
    // still holds.
    if (me->x != me->sentX || me->y != me->sentY) sendPosition();
    startJumpState(*me);
    me->vx = speedX;
}

void GameScreen::updateMovementKeys() {
    const CharacterPtr me = Character::myCharacter();
    Character& c = *me;
    const bool phone = Main::isMobile();
    const bool desktop = Main::isPC;
    const bool up = held(upKey()), left = held(leftKey()), right = held(rightKey());
    // The key-pad diagonals are blocked while the typed-code challenge runs.
    const bool key1 = held(1) && !letterChallengeMonster;
    const bool key3 = held(3) && !letterChallengeMonster;
    // Either charge flag blocks starting a run or a jump from standing, but turning stays
    // possible.
    const bool charging = c.chargingHold || c.chargingRise;
    // Clears the press as it reads it, so one press gives one strike.
    auto takeFire = [] {
        const size_t fire = size_t(fireKey());
        if (!GameCanvas::keysPressed[fire]) return false;
        GameCanvas::keysPressed[fire] = false;
        return true;
    };
    auto reJump = [&] {
        autoFightOn = false;
        // In the air a small offset from the last sent position is tolerated: 96 across and 24
        // down send nothing, 97 or 25 do.
        if (std::abs(c.x - c.sentX) > 96 || std::abs(c.y - c.sentY) > 24) sendPosition();
        startJumpState(c);
    };

    switch (c.actionState) {
        case Character::STATE_STAND:
            // updateKey clears this flag at the end of its pass, so the block lasts for that tick.
            if (skillActedThisTick) return;
            if (takeFire()) {
                fireAction(0, 0);
            } else if (up) {
                if (!charging) startJump(0);
            } else if (key1) {
                if (phone) {
                    c.direction = -1;
                    if (!charging) startJump(-4);
                }
            } else if (key3) {
                if (phone) {
                    c.direction = 1;
                    if (!charging) startJump(4);
                }
            } else if (left || right) {
                const int32_t d = left ? -1 : 1;
                autoFightOn = false;
                if (!turnTo(c, d) && !charging) {
                    if (c.x != c.sentX) sendPosition();
                    c.actionState = Character::STATE_RUN;
                    c.vx = d * c.speed;
                }
                c.following = false;
            }
            return;

        case Character::STATE_RUN:
            if (takeFire()) {
                fireAction(0, 1);
            } else if (up) {
                sendPosition();
                // vx is left alone, so the run's speed carries into the jump.
                startJumpState(c);
            } else if (key1) {
                if (desktop) {
                    sendPosition();
                    c.direction = -1;
                    startJumpState(c);
                    c.vx = -4;
                }
            } else if (key3) {
                if (phone) {
                    sendPosition();
                    c.direction = 1;
                    startJumpState(c);
                    c.vx = 4;
                }
            } else if (left || right) {
                const int32_t d = left ? -1 : 1;
                autoFightOn = false;
                if (!turnTo(c, d)) c.vx = c.runDrift + d * c.speed;
            }
            return;

        case Character::STATE_JUMP:
            autoFightOn = false;
            if (takeFire()) fireAction(0, 1);
            if (left || key1) {
                if (!turnTo(c, -1)) c.vx = -c.speed;
            } else if (right || key3) {
                if (!turnTo(c, 1)) c.vx = c.speed;
            }
            // A flap only once the last push has decayed to -3, at most eight a jump.
            if ((up || key1 || key3) && c.canFly && c.mp > 0 && c.stateTicks <= 7 && c.vy >= -3) {
                c.stateTicks += 1;
                c.vy = -7;
            }
            return;

        case Character::STATE_FALL:
            if (takeFire()) fireAction(0, 1);
            // Steering below still runs after a new jump, but the glide cannot start in that tick:
            // the counter is back at 0 and vy is -10.
            if (up && c.mp > 0 && c.canFly) reJump();
            if (left || right) {
                const int32_t d = left ? -1 : 1;
                autoFightOn = false;
                if (!turnTo(c, d)) {
                    c.stateTicks += 1;
                    c.vx = d * c.speed;
                    // Gliding needs more than five counted steering ticks and a fall faster than
                    // 6. Ticks that only turn the character do not count.
                    if (c.stateTicks > 5 && c.vy > 6) {
                        c.actionState = Character::STATE_FLY;
                        c.stateTicks = 0;
                        c.vy = 0;
                    }
                }
            }
            return;

        case Character::STATE_FLY:
            if (takeFire()) fireAction(0, 1);
            if (!c.canFly || c.mp <= 0) return;
            if (up) {
                reJump();
            } else if (left) {
                autoFightOn = false;
                if (!turnTo(c, -1)) c.vx = -c.speed - 1;
            } else if (right) {
                if (!turnTo(c, 1)) c.vx = c.speed + 1;
            }
            return;

        case STATE_SLOWED:
            // The press is used up without a strike in this state.
            takeFire();
            if (left || right) {
                const int32_t d = left ? -1 : 1;
                autoFightOn = false;
                if (!turnTo(c, d)) c.vx = d * (c.speed - 2);
            }
            return;

        default:
            return;
    }
}

}  // namespace rpg

/*
 * Runs a character that acts as an ordinary one in PLAIN mode and otherwise plays ordered actions.
 * startAction stores the mode, the target point and the victims with their damages; update then
 * moves the wave or the dash, while paint advances the animation. The wave and the hold need
 * paints as well as ticks: a painted step releases the wave, and another turns HOLD into DASH. A
 * capture runs beside whichever mode is on. The two sheets are static, so the instances share
 * them.
 */
#include "model/BossCharacter.h"

#include <cstdlib>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "fx/EffectList.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "model/BossMonsterParts.h"
#include "screens/GameScreen.h"

namespace rpg {

std::shared_ptr<EffectData> BossCharacter::bossSheet102;
std::shared_ptr<EffectData> BossCharacter::bossSheet103;

const std::vector<int32_t> BossCharacter::MODE_0 = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5,
                                                    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
const std::vector<int32_t> BossCharacter::MODE_1 = {0, 0, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9, 9, 10, 10};
const std::vector<int32_t> BossCharacter::MODE_2 = {0, 0, 1, 1, 2, 2, 3, 3, 4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};
const std::vector<int32_t> BossCharacter::MODE_3 = {13, 13, 14, 14, 15, 15, 16, 16};

namespace {
StaticReset bossCharacterReset(StartupRank::Model, &BossCharacter::resetStatics);

void hit(const CharacterPtr& victim, int32_t damage) {
    if (victim) victim->takeDamage(damage, 0, false, false);
}
}  // namespace

void BossCharacter::resetStatics() {
    bossSheet102.reset();
    bossSheet103.reset();
}

BossCharacter::BossCharacter() {
    // A missing sheet stays empty; nothing is asked of the server for it.
    bool found = false;
    bossSheet102 = BossMonsterParts::loadSheet(SHEET_A, found);
    bossSheet103 = BossMonsterParts::loadSheet(SHEET_B, found);
}

void BossCharacter::startAction(int8_t mode, int16_t toX, int16_t toY, std::vector<CharacterPtr> newVictims,
                                std::vector<int32_t> newDamages) {
    bossMode = mode;
    actionX = toX;
    actionY = toY;
    // Kept for updateWave, which turns the boss back once the wave has landed. A target at the
    // boss's own x counts as lying to the left and gives -1.
    savedDirection = direction;
    direction = x < actionX ? 1 : -1;
    victims = std::move(newVictims);
    victimDamages = std::move(newDamages);
}

void BossCharacter::capture(int32_t characterId) {
    captureEffect = std::make_shared<Effect>(105, x, y + 20, 2, 1, -1);
    EffectList::add(captureEffect);
    const CharacterPtr own = Character::myCharacter();
    // The own character is tried first, then the lookup on the game screen. A null result makes
    // update skip the capture, though the effect is already in the list and plays.
    capturedCharacter = own && own->charId == characterId ? own : GameScreen::findCharacter(characterId);
}

// ---- per tick ----

void BossCharacter::update() {
    if (capturedCharacter) updateCapture();
    switch (bossMode) {
        case PLAIN:
            Character::update();
            break;
        case WAVE:
            updateWave();
            break;
        case DASH:
            updateDash();
            break;
        default:
            break;
    }
}

void BossCharacter::updateCapture() {
    // The capture is never released by the boss itself.
    Effect& effect = deref(captureEffect);
    // Through step 29 the effect homes in on the character, a third of the gap per tick. From step
    // 30 it closes on the boss by quarters with the character pinned to it. Integer division ends
    // the pull within 3 px: a gap of 40 shrinks by 10, then by 7, but a gap of 3 by 0.
    if (effect.position >= CAPTURE_PULL_STEP) {
        effect.x += (x - effect.x) / 4;
        effect.y += (y - effect.y) / 4;
        capturedCharacter->x = effect.x;
        capturedCharacter->y = effect.y;
        capturedCharacter->suspended = true;
    } else {
        effect.x += (capturedCharacter->x - effect.x) / 3;
        effect.y += (capturedCharacter->y - effect.y) / 3;
        effect.facing = capturedCharacter->x < effect.x ? 1 : 0;
    }
}

void BossCharacter::updateWave() {
    // The wave moves on even ticks. With x at 100 and actionX at 200 the offset runs 30, 60, 90,
    // 120, so it arrives on the fourth step at 220, past the target.
    if (!waveOn || GameCanvas::tickCount % 2 != 0) return;
    const bool rightward = x < actionX;
    waveOffset += rightward ? WAVE_STEP : -WAVE_STEP;
    auto wave = std::make_shared<Effect>(103, x + waveOffset, y + 20, 2, 1, -1);
    wave->facing = rightward ? 0 : 1;
    EffectList::add(wave);
    const bool arrived = rightward ? x + waveOffset >= actionX : actionX >= x + waveOffset;
    if (!arrived) return;
    // Clearing the offset and the frame position lets the next wave start from the boss again. The
    // victims are struck together on arrival, not as the wave passes them, each with the damage at
    // its own index.
    waveOn = false;
    bossMode = PLAIN;
    waveOffset = 0;
    bossFramePos = 0;
    direction = savedDirection;
    for (size_t i = 0; i < victims.size(); ++i) {
        if (victims[i]) hit(victims[i], at(victimDamages, int64_t(i)));
    }
}

void BossCharacter::updateDash() {
    // With no victims left to visit the dash is over; nothing is read past the list.
    if (victimIndex >= int32_t(victims.size())) {
        victimIndex = 0;
        bossMode = PLAIN;
        return;
    }
    const CharacterPtr victim = victims[size_t(victimIndex)];
    const auto next = [this] {
        victimIndex += 1;
        if (victimIndex >= int32_t(victims.size())) {
            victimIndex = 0;
            bossMode = PLAIN;
        }
    };
    if (!victim) {
        // An unknown victim is skipped at once.
        next();
        return;
    }
    actionX = victim->x;
    actionY = victim->y;
    // Covers a third of the remaining way per tick, following a victim that moves. A gap of 90
    // shrinks to 60, 40, 27 and 18, so the strike falls on the fourth tick, when the boss snaps
    // onto the victim.
    x += (actionX - x) / 3;
    y += (actionY - y) / 3;
    if (GameCanvas::tickCount % 5 == 0) EffectList::add(std::make_shared<Effect>(19, x, y, 2, 1, -1));
    if (std::abs(actionX - x) <= DASH_REACH && std::abs(actionY - y) <= DASH_REACH) {
        x = actionX;
        y = actionY;
        hit(victim, at(victimDamages, victimIndex));
        next();
    }
}

// ---- paint ----

void BossCharacter::paint(CanvasGraphics& g) {
    if (bossMode == PLAIN) {
        Character::paint(g);
        return;
    }
    // A mode outside the four draws nothing, not even the shadow.
    if (bossMode < WAVE || bossMode > DASH) return;
    paintShadow(g);
    g.translate(0, MapBackground::groundOffsetY);
    // The step comes before the sheet is picked because it can change the mode, and the mode
    // decides the sheet.
    paintFrameStep();
    const auto& sheet = bossMode >= AFTER_WAVE ? bossSheet103 : bossSheet102;
    if (sheet) sheet->paintFrame(g, bossFrame, x, y + bobOffset, direction == 1 ? 0 : 1, 2);
    g.translate(0, -MapBackground::groundOffsetY);
}

void BossCharacter::paintFrameStep() {
    switch (bossMode) {
        case WAVE:
            // The wave sets off at position 11 of the list's 30, and updateWave moves it while the
            // pose plays on.
            if (bossFramePos == 11) {
                waveOn = true;
                EffectList::add(std::make_shared<Effect>(19, x, y + 20, 2, 1, -1));
            }
            if (bossFramePos >= int32_t(MODE_0.size()) - 1) {
                bossMode = AFTER_WAVE;
                return;
            }
            BossMonsterParts::frameStep(bossFramePos, bossFrame, MODE_0);
            break;
        case HOLD:
            if (bossFramePos == int32_t(MODE_1.size()) - 1) {
                bossMode = DASH;
                // The mode leaves HOLD in the same branch, so the 15 px lift happens once per
                // hold; updateDash then steers y toward the victims.
                y -= 15;
                return;
            }
            BossMonsterParts::frameStep(bossFramePos, bossFrame, MODE_1);
            break;
        case AFTER_WAVE:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, MODE_2);
            break;
        case DASH:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, MODE_3);
            break;
        default:
            break;
    }
}

void BossCharacter::releaseLinks() {
    Character::releaseLinks();
    // These shared pointers would otherwise keep the characters alive. A dash cut short here ends
    // on its next tick, through the empty-list check in updateDash.
    victims.clear();
    capturedCharacter.reset();
}

}  // namespace rpg

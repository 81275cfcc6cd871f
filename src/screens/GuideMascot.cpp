/*
 * Keeps the mascot's position relative to the camera and does its work from paint: it picks a
 * target near the character, draws the picture, the letter box and the figure, and then lets
 * stepMotion ease toward the target for the next repaint. Flags set from outside, mascotBump and
 * challengeEnded, are used up by paint, so they take effect only while it is being called.
 */
#include "screens/GuideMascot.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"

namespace rpg {

ImagePtr GuideMascot::mascotImage;
int32_t GuideMascot::mascotX = 0, GuideMascot::mascotY = 0;
int32_t GuideMascot::mascotTargetX = 0, GuideMascot::mascotTargetY = 0;
int32_t GuideMascot::mascotFractionX = 0, GuideMascot::mascotFractionY = 0;
int32_t GuideMascot::mascotFrame = 0, GuideMascot::mascotFrameTicks = 0;
int32_t GuideMascot::mascotFacing = 0;
bool GuideMascot::mascotBump = false;
int32_t GuideMascot::mascotBumpTicks = 0;
bool GuideMascot::challengeEnded = false;

namespace {

StaticReset guideMascotReset(StartupRank::Screens, &GuideMascot::resetStatics);

using G = CanvasGraphics;

// A quarter of the remaining way, with the sixteenths carried in the fraction.
void ease(int32_t& current, int32_t target, int32_t& fraction) {
    // A distance of 10 gives 40 sixteenths: 2 pixels now and 8 carried over. The carry lets the
    // last pixels be covered, where a quarter of the distance is less than one.
    if (current == target) return;
    const int32_t d = (target - current) * 4;
    current += (fraction + d) >> 4;
    fraction = (fraction + d) & 15;
}

}  // namespace

void GuideMascot::loadImage() { mascotImage = GameCanvas::loadImage(ScreensAssets::GUIDE_MASCOT); }

void GuideMascot::paint(CanvasGraphics& g, int32_t x, int32_t y) {
    const int32_t cameraX = GameScreen::cameraX, cameraY = GameScreen::cameraY;
    const bool bumping = mascotBump;
    // The local copy still holds on the fifth paint, which clears the flag but aims at the
    // character once more.
    if (bumping) {
        if (mascotBumpTicks++ == 4) {
            mascotBump = false;
            mascotBumpTicks = 0;
        }
        mascotTargetX = x - cameraX;
    } else if (GameCanvas::tickCount % 3 == 0) {
        // Behind the character's back.
        mascotTargetX = x - cameraX + (Character::myCharacter()->direction == 1 ? -20 : 20);
    }
    mascotTargetY = bumping ? y - cameraY : y - cameraY - 40;
    // Turns the figure toward the character: -1 when the character is to its left.
    mascotFacing = x - cameraX < mascotX ? -1 : 1;
    if (GameScreen::challengeImage) {
        g.drawImage(GameScreen::challengeImage, mascotX, mascotY - 40, G::HCENTER | G::VCENTER);
    }
    MapPopup::paintBox(g, mascotX - 25, mascotY - 70, 50, 20, 0xFFFFFF, false);
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (screen && GameFont::ofStyle(5)) {
        GameFont::ofStyle(5)->drawString(g, screen->typedLetters, mascotX, mascotY - 65, GameFont::ALIGN_CENTER);
    }
    // Cleared first, so the effect is added once. The camera is added back because the mascot's
    // position is relative to it.
    if (challengeEnded) {
        challengeEnded = false;
        EffectList::add(std::make_shared<Effect>(END_EFFECT, mascotX + cameraX, mascotY + cameraY, 2, 10, -1));
        if (screen) screen->letterChallengeMonster.reset();
        // A later challenge's mascot flies in from where the map's origin shows now.
        mascotTargetX = -cameraX;
        mascotTargetY = -cameraY;
    }
    if (mascotImage) {
        // One pixel lower on 4 of every 10 ticks.
        const int32_t bob = GameCanvas::tickCount % 10 > 5 ? 1 : 0;
        g.drawRegion(mascotImage, 0, mascotFrame * FRAME_SIZE, FRAME_SIZE, FRAME_SIZE,
                     mascotFacing == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, mascotX, mascotY + 3 + bob,
                     G::HCENTER | G::VCENTER);
    }
    stepMotion();
}

void GuideMascot::stepMotion() {
    ease(mascotY, mascotTargetY, mascotFractionY);
    ease(mascotX, mascotTargetX, mascotFractionX);
    // Moves to the next frame on each fifth call, so the cycle 0, 1, 2 takes 15 repaints.
    if (mascotFrameTicks++ == 4) {
        mascotFrameTicks = 0;
        mascotFrame = mascotFrame >= 2 ? 0 : mascotFrame + 1;
    }
}

void GuideMascot::resetStatics() {
    // Releases the image as well; until loadImage runs again, paint leaves out the figure but
    // still draws the letter box.
    mascotImage.reset();
    mascotX = mascotY = mascotTargetX = mascotTargetY = 0;
    mascotFractionX = mascotFractionY = 0;
    mascotFrame = mascotFrameTicks = 0;
    mascotFacing = 0;
    mascotBump = false;
    mascotBumpTicks = 0;
    challengeEnded = false;
}

}  // namespace rpg

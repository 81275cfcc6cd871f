// The character's look: its body parts by frame and the decorations around them.
#include <cstdlib>
#include <exception>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "fx/FrameImage.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/AnimatedImageSet.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterDart.h"
#include "model/CompanionSprite.h"
#include "model/SkillHitEffect.h"
#include "model/SkillProjectile.h"
#include "model/CharacterStateTable.h"
#include "panel/SidePanel.h"
#include "model/Clan.h"
#include "model/MapItem.h"
#include "model/ModelAssets.h"
#include "model/Monster.h"
#include "model/SkillPaint.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

using G = CanvasGraphics;

// Small images of the look.
constexpr int32_t DEAD_MARKER = 79;
constexpr int32_t DEAD_BODY = 834;
constexpr int32_t INVISIBLE_MARK = 1195;
constexpr int32_t INVISIBLE_MARK_BLINK = 1196;
constexpr int32_t LEVEL_AURA_16 = 7598;
constexpr int32_t STAND_AURA = 7599;
constexpr int32_t LEVEL_AURA_19 = 7676;
constexpr int32_t LEVEL_AURA_22 = 7677;
constexpr int32_t LEVEL_AURA_25 = 7678;
// The level and stand auras are strips of four frames; their frame size.
constexpr int32_t AURA_STRIP_FRAMES = 4;
constexpr int32_t AURA_FRAME_W = 40;
constexpr int32_t AURA_FRAME_H = 20;
// The head with the animated eyes.
constexpr int32_t EYES_HEAD = 934;
// Hold of the foot auras after the character moved.
constexpr int64_t FOOT_AURA_HOLD_MS = 1500;
// Base id of the mounts drawn from their own strips.
constexpr int32_t MOUNT_ID_BASE = 30000;
// The map where other characters low on it show no name.
constexpr int32_t NAMELESS_LOW_MAP = 113;

// Name plate fonts (slots of GameFont).
constexpr int32_t FONT_NAME = 1;
constexpr int32_t FONT_MARKED = 6;
constexpr int32_t FONT_FIGHT_A = 3;
constexpr int32_t FONT_FIGHT_B = 4;
constexpr int32_t FONT_CLAN = 5;
constexpr int32_t FONT_OUTLINE = 0;
// The two marker characters a name may begin with.
constexpr const char* NAME_MARK_A = "*";
constexpr const char* NAME_MARK_B = "#";

// Heads for which paintDeadPose draws the fallen body 15 px lower.
bool headShowsLow(int32_t head) { return head == 89 || head == 457 || (head >= 460 && head <= 466); }

int32_t tick() { return GameCanvas::tickCount; }

GameFontPtr font(int32_t slot) { return GameFont::slot(slot); }

}  // namespace

// ---------------------------------------------------------------- helpers

BodyPartPtr Character::partAt(int32_t partId) { return at(GameScreen::bodyParts, partId); }

// A head listed first in a row of the animated table cycles through that row; any other head is
// the one last resolved into headPartData, so paintBody or paintNamePlate must have filled that
// field before.
BodyPartPtr Character::currentHead() const {
    for (const std::vector<int32_t>& row : CharacterStateTable::animatedPartTable) {
        if (row.empty() || row[0] != headPart) continue;
        // Each entry lasts four ticks: in a row of three, tick 9 gives 9 / 4 = 2, the last entry.
        // A negative counter gives a remainder of zero or less, which the next line turns into the
        // first entry.
        const int32_t index = (headAnimTick / 4) % int32_t(row.size());
        return partAt(row[size_t(index < 0 ? 0 : index)]);
    }
    return headPartData;
}

// Horizontal offsets from the frame table and the image are added and then mirrored by s;
// vertically the table's offset counts upward and the image's downward. With s = -1, offsets 5 and
// 3 put the part at atX - 8, to be used with a right-hand anchor.
void Character::paintPart(CanvasGraphics& g, const BodyPartPtr& part, int32_t imageIndex, int32_t tableDx,
                          int32_t tableDy, int32_t atX, int32_t atY, int32_t s, int32_t transform, int32_t anchor) {
    const BodyPartImage& image = deref(at(deref(part).images, imageIndex));
    SmallImageStore::drawSmallImage(g, image.smallImageId, atX + s * (tableDx + image.dx), atY + image.dy - tableDy,
                                    transform, anchor);
}

// While this holds, paintSteps leaves out the plain body, since paintSkillPose draws the frame of
// the current step.
bool Character::skillStepsLeft() const {
    const std::vector<SkillPaintStep>* steps = skillSteps();
    return steps && skillStep < int32_t(steps->size());
}

// ---------------------------------------------------------------- paint

void Character::paint(CanvasGraphics& g) {
    // A fault in the data (a part id without a part, a frame outside the table) stops this
    // character's paint, not the world's.
    try {
        paintSteps(g);
    } catch (const std::exception& e) {
        Log::reportError(std::string("character paint: ") + e.what());
    }
}

// Paints from back to front, so the order of the calls is the layering, and each early return
// decides which layers a character in that state still shows.
void Character::paintSteps(CanvasGraphics& g) {
    if (vanished) return;
    // A frozen character is just its body at the stored place, without name plate, mount or
    // effects. This comes before the view test, which looks at the live state.
    if (frozen) {
        paintFrame(g);
        return;
    }
    if (suspended) {
        // Nothing is drawn for a suspended character, yet the camera may still follow it: centred
        // across and two thirds down the screen. On a height of 300 the view's top is aimed at y -
        // 200. Narrow canvases also shift a sixth of the width toward the facing side.
        if (cameraFollows) {
            GameScreen::cameraTargetX = x - GameScreen::screenWidth / 2;
            GameScreen::cameraTargetY = y - 2 * GameScreen::screenHeight / 3;
            if (!GameCanvas::widthAtLeast240) GameScreen::cameraTargetX += direction * (GameScreen::screenWidth / 6);
        }
        return;
    }
    if (!isOnScreen()) return;
    if (!isMe && GameScreen::hideOtherCharacters) return;
    // The companion and the mount's back part come before the two returns below, so they stay
    // visible when the character itself is left out.
    if (companionSprite) companionSprite->paintSprite(g);
    paintMountBack(g);
    // Near the bottom edge of a map left downward the character is already on its way out.
    if (TileMap::isBottomExitMap() && y >= TileMap::pixelHeight - 48) return;
    if (inTransport) return;
    paintCaughtLines(g);
    paintLevelAura(g);
    paintFootAura(g);
    paintEffectsBehind(g);
    paintHalo(g);
    paintHighEffects(g);
    // The afterimage flickers between frame 25 on even ticks and frame 7 on odd ones, the latter
    // dropping out for the last five ticks. It must come before the real body, because paintBody
    // also stores headTop and the last call decides its value.
    if (trailTicks > 0) {
        if ((tick() & 1) == 0) paintBody(g, trailX, trailY, direction, 25, true);
        else if (trailTicks > 5) paintBody(g, trailX, trailY, direction, 7, true);
    }
    // A hidden character keeps the layers painted so far but gets no name, body or front effects.
    if (actionState == STATE_HIDDEN) return;
    if (delayedTeleport && (*delayedTeleport)[0] > 0) return;
    paintNamePlate(g);
    if (!skillStepsLeft()) paintFrame(g);
    // The local copy keeps the projectile alive through its own paint, as the next line does for
    // the dart.
    if (const std::shared_ptr<SkillProjectile> shot = projectile) shot->paint(g);
    if (const std::shared_ptr<CharacterDart> thrown = dart) thrown->paintDart(g);
    for (const std::shared_ptr<SkillHitEffect>& entry : hitEffects) {
        if (entry) entry->paint(g);
    }
    paintMountFront(g);
    paintHaloFront(g);
    paintStandAura(g);
    holdFootAuras();
    paintEffectsFront(g);
    paintGuideArrow(g);
}

void Character::paintCaughtLines(CanvasGraphics& g) {
    // Drawn on even ticks, so the line flickers; it joins the middles of the two bodies, using the
    // heights that paintBody measured for characters.
    if (!caught || (tick() & 1) != 0) return;
    g.setColor(0xF6F900);
    if (caughtByCharacter)
        g.drawLine(x, y - height / 2, caughtByCharacter->x, caughtByCharacter->y - caughtByCharacter->height / 2);
    if (caughtByMonster)
        g.drawLine(x, y - height / 2, caughtByMonster->x, caughtByMonster->y - caughtByMonster->height / 2);
}

// Catches its own errors so that a body with broken data still lets the caller go on to the
// projectile, dart and front layers.
void Character::paintFrame(CanvasGraphics& g) {
    try {
        if (frozen) {
            paintBody(g, frozenX, frozenY, direction, frameIndex, false);
        } else if (!notTargetable) {
            paintBody(g, x, y + bobOffset, direction, frameIndex, true);
        } else if (isMe) {
            // An untargetable character is invisible to others, while the own player sees a mark
            // in its place. The mark changes for one tick in 50.
            SmallImageStore::drawSmallImage(g, tick() % 50 == 48 ? INVISIBLE_MARK_BLINK : INVISIBLE_MARK, x, y - 18,
                                            G::TRANS_NONE, G::HCENTER | G::VCENTER);
        }
    } catch (const std::exception& e) {
        Log::reportError(std::string("character paint: ") + e.what());
    }
}

// Draws one frame of the body and also refreshes what others read later: the three resolved parts,
// height and headTop. atY is the foot line, and image tops are measured upward from it.
void Character::paintBody(CanvasGraphics& g, int32_t atX, int32_t atY, int32_t d, int32_t e, bool withBackSet) {
    const int32_t s = d == 1 ? 1 : -1;
    const int32_t transform = d == 1 ? G::TRANS_NONE : G::TRANS_MIRROR;
    const int32_t anchor = d == 1 ? (G::TOP | G::LEFT) : (G::TOP | G::RIGHT);
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(e);

    // Resolved on each paint, so a changed part id shows at once. This must come before
    // currentHead, which may return headPartData.
    headPartData = partAt(headPart);
    legPartData = partAt(legPart);
    bodyPartData = partAt(bodyPart);

    if (backSetId >= 0 && actionState != STATE_DEAD) {
        const std::string key = std::to_string(backSetId);
        const AnimatedImageSetPtr set = AnimatedImageSet::setCache.get(key);
        if (set) {
            if (set->images && withBackSet) paintBackSet(g, *set->images, atX, atY, d, true);
        } else {
            // The empty entry stands until the server's answer, so the set is asked for once.
            AnimatedImageSet::keepSet(key, std::make_shared<AnimatedImageSet>(backSetId));
            RequestService::getInstance().requestImageSet(backSetId);
        }
    }

    const BodyPartImage& bodyImage = deref(at(deref(bodyPartData).images, f.body.image));
    // Top edge of the body image; the auras and the dead pose are placed from it.
    const int32_t bodyY = atY + bodyImage.dy - f.body.dy;
    if (actionState == STATE_DEAD) {
        paintDeadPose(g, atX, atY, e, s, transform, anchor, bodyY);
    } else {
        paintAuraBack(g, e, bodyY);
        // Head, legs and body go in this order, so the body covers the edges of the other two.
        paintPart(g, currentHead(), f.head.image, f.head.dx, f.head.dy, atX, atY, s, transform, anchor);
        paintPart(g, legPartData, f.legs.image, f.legs.dx, f.legs.dy, atX, atY, s, transform, anchor);
        paintPart(g, bodyPartData, f.body.image, f.body.dx, f.body.dy, atX, atY, s, transform, anchor);
    }

    // Measured on the plain head, so the overlay does not jump when an animated head changes its
    // image.
    const BodyPartImage& headImage = deref(at(deref(headPartData).images, f.head.image));
    const int32_t headX = atX + s * (f.head.dx + headImage.dx);
    const int32_t headY = atY + headImage.dy - f.head.dy;
    paintHeadOverlay(g, headX, headY, transform, anchor);

    const CharacterStateTable::Frame& first = CharacterStateTable::frame(0);
    if (form == 1 || statusCounting) {
        height = 60;
    } else {
        // The height comes from frame 0 whatever frame is drawn, so it does not pulse with the
        // animation: a head offset of 40 and an image offset of 5 give 55. headPartData needs no
        // check here because the deref above has already made it.
        height = first.head.dy + deref(at(headPartData->images, first.head.image)).dy + 10;
    }
    int32_t t = headImage.dy;
    // Offsets beyond 21 are pulled 5 px toward zero, so 25 gives 20 and -25 gives -20, while 21 is
    // kept. headTop thus stays nearer the body for images with large offsets.
    if (std::abs(t) > 21) t += t > 0 ? -5 : 5;
    headTop = atY + t - f.head.dy;

    // Closed eyes suit a plain standing head; a charge, guard, skill paint or back set rules the
    // blink out.
    if (actionState == STATE_STAND && charId > 0 && !noBlink && !isChargeSkill() && !guardStance && e != 23 &&
        !skillPaint && backSetId < 0) {
        // Adding the id staggers the blinks: character 7 blinks on ticks 23 and 53, character 8 on
        // 22 and 52. eyesClosed holds the lids shut on all ticks.
        if ((charId + tick()) % 30 == 0 || eyesClosed) {
            const int32_t klass = classIndex == 1 ? 1 : 0;
            // The frame number serves as an offset too: frame 1 sets the lids one pixel higher
            // than frame 0.
            g.drawImage(CharacterStateTable::blinkImages[size_t(klass)], atX - s * 2, atY - e - 21 - klass,
                        d == 1 ? (G::TOP | G::LEFT) : (G::TOP | G::RIGHT));
        }
    }
    if (hitFlashEffect1) hitFlashEffect1->paint(g);
    if (hitFlashEffect2) hitFlashEffect2->paint(g);
    paintTeamIcon(g);
}

void Character::paintDeadPose(CanvasGraphics& g, int32_t atX, int32_t atY, int32_t e, int32_t s, int32_t transform,
                              int32_t anchor, int32_t bodyY) {
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(e);
    // The glow is left out on one tick in four, which makes it flicker.
    if (tick() % 4 > 0) g.drawImage(MapItem::glowImage, atX, atY - height - 11, G::HCENTER | G::VCENTER);
    const int32_t m = headShowsLow(headPart) ? 15 : 0;
    SmallImageStore::drawSmallImage(g, DEAD_BODY, atX, m - 2 + bodyY, transform, G::TOP | G::HCENTER);
    SmallImageStore::drawSmallImage(g, DEAD_MARKER, atX, atY - height - 8, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    // The plain head lies under the back aura and the current head over it, with the front aura
    // last.
    paintPart(g, headPartData, f.head.image, f.head.dx, f.head.dy, atX, atY, s, transform, anchor);
    paintAuraBack(g, e, bodyY);
    paintPart(g, currentHead(), f.head.image, f.head.dx, f.head.dy, atX, atY, s, transform, anchor);
    paintAuraFront(g, e, bodyY);
}

// Draws one image of a back set at l px above atY and m px behind the character. Errors stop here,
// so a broken set does not cost the character its body.
void Character::paintBackSet(CanvasGraphics& g, const std::vector<int16_t>& list, int32_t atX, int32_t atY,
                             int32_t d, bool fromBody) {
    try {
        int32_t l = 0, m = 0;
        switch (actionState) {
            case STATE_STAND: l = stateTicks % 15 < 5 ? 17 : 18; m = 8; break;
            case STATE_RUN: l = frameIndex < 4 ? 17 : 18; m = 7; break;
            case STATE_JUMP:
            case STATE_HOP: l = 20; m = 5; break;
            case STATE_IDLE: l = 17; m = 8; break;
            case STATE_FLY:
                if (frameIndex == 8) { l = 23; m = 0; } else { l = 22; m = 5; }
                break;
            case STATE_FALL: l = frameIndex == 8 ? 16 : 20; m = 5; break;
            default: break;
        }
        // Later rules win: being hurt overrides the pose of the action state, and a running skill
        // overrides both.
        if (hurtTicks > 0) { l = 18; m = 5; }
        if (skillStepsLeft()) { l = 17; m = -1; }
        // The counter starts over at 10000, long before it could overflow.
        backSetTicks = backSetTicks >= 10000 ? 0 : backSetTicks + 1;
        const int32_t count = int32_t(list.size());
        int32_t t = imod(backSetTicks / 4, count);
        if (fromBody) {
            // On the move, a set of two or more alternates its first two images, the first for six
            // ticks in ten and the second for four. Zeroing the counter keeps the choice within
            // that pair and restarts the full cycle once the character stands.
            if (count >= 2 && t < 2 && actionState != STATE_STAND && actionState != STATE_IDLE) {
                backSetTicks = 0;
                t = tick() % 10 > 5 ? 1 : 0;
            }
        } else if (count == 3) {
            // A negative third entry stands for no image, so the second is used throughout;
            // otherwise the third shows for six ticks in ten and the second for four.
            t = at(list, 2) < 0 ? 1 : (tick() % 10 < 6 ? 2 : 1);
        } else if (count == 2) {
            t = 1;
        }
        SmallImageStore::drawSmallImage(g, at(list, t), d == 1 ? atX - m : atX + m, atY - l,
                                        d == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, G::HCENTER | G::VCENTER);
    } catch (const std::exception& e) {
        Log::reportError(std::string("back set paint: ") + e.what());
    }
}

// Paints one step of the playing skill and moves on to the next, so the animation runs at one step
// per call. Without a playing paint it leaves skillStep as it is.
void Character::paintSkillPose(CanvasGraphics& g) {
    idleTicks = 0;
    if (!skillPaintPlaying) return;
    // The step advances even when its frame cannot be drawn (a part missing from the data):
    // the animation, and the input it holds back, must still come to its end.
    struct Advance {
        // The destructor runs on every way out below, an exception included, and not before:
        // paintFrame and the lookups still see the current step.
        int32_t& step;
        ~Advance() { ++step; }
    } advance{skillStep};
    const auto& steps = skillInAir ? skillPaintPlaying->flyingSteps : skillPaintPlaying->standingSteps;
    const SkillPaintStep& step = at(steps, skillStep);
    // Setting frameIndex is what makes paintFrame show the step's pose.
    frameIndex = step.frame;
    paintFrame(g);
    std::shared_ptr<ImageEffectTemplate>* const slots[3] = {&stepEffect1, &stepEffect2, &stepEffect3};
    const int32_t stepDx[3] = {step.effect1X, step.effect2X, step.effect3X};
    const int32_t stepDy[3] = {step.effect1Y, step.effect2Y, step.effect3Y};
    for (size_t k = 0; k < 3; ++k) {
        std::shared_ptr<ImageEffectTemplate>& slot = *slots[k];
        if (!slot) continue;
        // The offsets are those of the step that shows the slot first; later steps keep them.
        if (stepEffectDx[k] == 0) stepEffectDx[k] = stepDx[k];
        // Zero doubles as the sign for an offset not yet taken, so a step with 0 leaves that axis
        // open for a later step to fill.
        if (stepEffectDy[k] == 0) stepEffectDy[k] = stepDy[k];
        const int32_t count = int32_t(slot->frames.size());
        if (stepEffectFrame[k] >= 0 && stepEffectFrame[k] < count) {
            const ImageEffectFrame& f = slot->frames[size_t(stepEffectFrame[k])];
            // The horizontal offset is mirrored with the facing: 12 lands at x + 12 facing right
            // and at x - 12 facing left.
            const int32_t dx = stepEffectDx[k] + f.dx;
            const int32_t fy = y + stepEffectDy[k] + f.dy;
            SmallImageStore::drawSmallImage(g, f.imageId, direction == 1 ? x + dx : x - dx, fy,
                                            direction == 1 ? G::TRANS_NONE : G::TRANS_MIRROR,
                                            G::HCENTER | G::VCENTER);
        }
        stepEffectFrame[k] += 1;
        // A slot of three frames draws on three calls and is freed in the third. Clearing its
        // offsets and counter lets the next effect in the slot start fresh.
        if (stepEffectFrame[k] >= count) {
            slot.reset();
            stepEffectDx[k] = 0;
            stepEffectDy[k] = 0;
            stepEffectFrame[k] = 0;
        }
    }
}

// ---------------------------------------------------------------- name plate and HP bar

void Character::paintNamePlate(CanvasGraphics& g) {
    // Before the first body paint the head is not resolved yet.
    if (!headPartData) headPartData = partAt(headPart);
    const BodyPartPtr head = currentHead();
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(frameIndex);
    // Distance from the foot line up to the top of the head image; a table offset of 40 and an
    // image offset of 5 give 35, which puts the HP bar at y - 42.
    const int32_t h = f.head.dy - deref(at(deref(head).images, f.head.image)).dy;
    const CharacterPtr own = myCharacter();
    // The own character shows its bar and title but no name.
    if (isMe) {
        paintHpBar(g, x, y - h - 7);
        paintTitleFrame(g, h, h + 5);
        return;
    }
    if (notTargetable) return;
    if (TileMap::mapId == NAMELESS_LOW_MAP && y >= 360) return;
    const bool clanMate = own->clan && clanId == own->clan->id;
    const std::string markA = NAME_MARK_A, markB = NAME_MARK_B;
    // The marks are cut from the stored name itself, so the flags must carry them from then on;
    // useSkillAtTarget reads them to avoid aiming at such a character. A name starting with both,
    // the first marker leading, loses both in one paint.
    if (name.compare(0, markA.size(), markA) == 0) {
        name.erase(0, markA.size());
        nameMarkA = true;
    }
    if (name.compare(0, markB.size(), markB) == 0) {
        name.erase(0, markB.size());
        nameMarkB = true;
    }
    int32_t b = h + 5;
    // The focused character's name moves up 5 px to make room for the HP bar below it.
    const bool focused = own->focusCharacter.get() == this;
    if (focused) {
        paintHpBar(g, x, y - h - 7);
        b = h + 10;
        paintTitleFrame(g, h, b);
    }
    GameFontPtr nameFont;
    // A mark outranks the fight mode, which outranks the clan colour.
    if (nameMarkA || nameMarkB) nameFont = font(FONT_MARKED);
    else if (fightMode == 3 || fightMode == 5) nameFont = font(FONT_FIGHT_A);
    else if (fightMode == 4) nameFont = font(FONT_FIGHT_B);
    else nameFont = font(clanMate ? FONT_CLAN : FONT_NAME);
    const GameFontPtr plain = font(FONT_NAME);
    if (!nameFont || !plain) return;
    b += plain->getHeight();
    if (!clanMate) {
        // A name in a crowd is dropped to avoid overlapping text, except in fight modes 3 to 5,
        // where it stays readable.
        if (standsFree || fightMode == 3 || fightMode == 4 || fightMode == 5)
            nameFont->drawStringOutline(g, name, x, y - b, GameFont::ALIGN_CENTER, font(FONT_OUTLINE));
        return;
    }
    if (focused) {
        nameFont->drawString(g, name, x, y - b, GameFont::ALIGN_CENTER);
    } else if (!focusCharacter) {
        nameFont->drawString(g, name, x - 10, y - b + 3, GameFont::ALIGN_LEFT);
        paintHpBar(g, x - 16, y - b + 10);
    }
}

void Character::paintTitleFrame(CanvasGraphics& g, int32_t h, int32_t) {
    if (!titleFrameImage || !titleFrameImage->ready()) return;
    // One frame every five ticks. The counter moves in the paint itself, so it stands still while
    // the character is not drawn.
    if (tick() % 5 == 0 && ++titleFrame >= titleFrameImage->frameCount) titleFrame = 0;
    const GameFontPtr outline = font(FONT_OUTLINE);
    const int32_t outlineHeight = outline ? outline->getHeight() : 0;
    titleFrameImage->drawFrame(g, titleFrame, x - titleFrameImage->frameWidth / 2,
                               y - titleFrameImage->frameHeight - h - outlineHeight - 12, G::TRANS_NONE,
                               G::TOP | G::LEFT);
}

void Character::paintHpBar(CanvasGraphics& g, int32_t atX, int32_t atY) {
    // Without a maximum there is no percentage, and the division below would fail.
    if (maxHp == 0) return;
    const int64_t p = hp * 100 / maxHp;
    const CharacterPtr own = myCharacter();
    if (!isMe) {
        // Picks one of ten 6 px rows, the fullest at the top: 100 percent gives 9 and row y 0, 45
        // percent gives 3 and y 36, and anything below 20 percent gives 0 and y 54.
        int64_t d = p / 10 - 1;
        if (d < 0) d = 0;
        if (d > 9) d = 9;
        g.drawRegion(Monster::arrowImage, 0, int32_t(54 - 6 * d), 9, 6, G::TRANS_NONE, atX, atY,
                     G::HCENTER | G::VCENTER);
    }
    // Teams fight when both are set and differ; team 8 fights every set team, its own included.
    const bool teamsFight = team != 0 && own->team != 0 && (team == 8 || own->team == 8 || team != own->team);
    // The arrow above is shown in peace too; the bar is for fighting characters.
    if (fightMode == 0 && !teamsFight) return;
    // The percentage is a whole number, so 29 is low, 30 to 59 middle and 60 high.
    const ImagePtr& fill = p < 30   ? GameScreen::imgMonsterHpLow
                           : p < 60 ? GameScreen::imgMonsterHpMiddle
                                    : GameScreen::imgMonsterHpHigh;
    const int32_t w = G::getImageWidth(GameScreen::imgMonsterHpLow);
    const int32_t hh = G::getImageHeight(GameScreen::imgMonsterHpLow);
    g.drawImage(GameScreen::imgMonsterHpFrame, atX - w / 2, atY - 1, G::TOP | G::LEFT);
    // Cuts the fill instead of scaling it: an image 40 px wide at 45 percent shows its left 18 px.
    g.drawRegion(fill, 0, 0, int32_t(w * p / 100), hh, G::TRANS_NONE, atX - w / 2, atY - 1, G::TOP | G::LEFT);
}

void Character::drawHeadIcon(CanvasGraphics& g, int32_t atX, int32_t atY, bool mirrored) {
    // Resolves the part itself, so the icon can be drawn before the character was ever painted.
    const BodyPartImage& image = deref(at(deref(partAt(headPart)).images, CharacterStateTable::frame(0).head.image));
    SmallImageStore::drawSmallImage(g, image.smallImageId, atX, atY, mirrored ? G::TRANS_MIRROR : G::TRANS_NONE,
                                    G::RIGHT | G::VCENTER);
}

void Character::drawHeadAt(CanvasGraphics& g, int32_t atX, int32_t atY, int32_t transform) {
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(0);
    const BodyPartImage& image = deref(at(deref(partAt(headPart)).images, f.head.image));
    SmallImageStore::drawSmallImage(g, image.smallImageId, atX + f.head.dx + image.dx - 3, atY + 3, transform,
                                    G::LEFT | G::BOTTOM);
}

void Character::paintHeadAlone(CanvasGraphics& g) {
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(0);
    const BodyPartImage& image = deref(at(deref(partAt(headPart)).images, f.head.image));
    const bool right = direction == 1;
    const int32_t s = right ? 1 : -1;
    // Same placing as the head in paintBody for frame 0, but at the character's own position.
    SmallImageStore::drawSmallImage(g, image.smallImageId, x + s * (f.head.dx + image.dx), y + image.dy - f.head.dy,
                                    right ? G::TRANS_NONE : G::TRANS_MIRROR, G::TOP | (right ? G::LEFT : G::RIGHT));
}

// ---------------------------------------------------------------- decorations

void Character::paintTeamIcon(CanvasGraphics& g) {
    // Both 0 and -1 mean no icon.
    if (team == 0 || team == -1) return;
    // Still for ticks 0 to 10 of each twenty, then trembling by one pixel.
    const int32_t bob = tick() % 20 <= 10 ? 0 : (tick() % 4) / 2;
    const bool right = direction == 1;
    SmallImageStore::drawSmallImage(g, teamIcon, right ? x - 10 : x, y + bob - height - 30,
                                    right ? G::TRANS_MIRROR : G::TRANS_NONE, G::TOP | G::LEFT);
}

void Character::paintGuideArrow(CanvasGraphics& g) {
    // A zero on either axis means that no guide point is set.
    if (specialPose || guidePointX == 0 || guidePointY == 0 || actionState == STATE_DEAD) return;
    // Shown for half of every ten ticks, so it blinks.
    if (tick() % 10 < 5) return;
    // Within 100 px across, the marker stands at the point itself; farther off, an arrow beside
    // the character shows the way.
    if (std::abs(x - guidePointX) <= 100) {
        g.drawImage(SidePanel::markerImage, guidePointX - 30, guidePointY - 55, G::TOP | G::LEFT);
        return;
    }
    const int32_t anchor = G::HCENTER | G::VCENTER;
    // Height takes precedence: a point 300 px across and 160 px up gives an upward arrow, while at
    // 150 px up the arrow points sideways.
    if (std::abs(y - guidePointY) > 150) {
        if (guidePointY < y) g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, G::TRANS_MIRROR_ROT90, x, y - 75, anchor);
        else g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, G::TRANS_ROT90, x, y + 45, anchor);
    } else if (guidePointX < x) {
        g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, G::TRANS_MIRROR, x - 30, y - 15, anchor);
    } else {
        g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, G::TRANS_NONE, x + 30, y - 15, anchor);
    }
}

// Level and stand auras give way to a character's foot aura, except on the own character while
// showOwnFootAura is set.
bool Character::footAuraGuard() const {
    if (footAuraId >= 0 && !(isMe && showOwnFootAura)) return false;
    return showFootAuras;
}

void Character::paintLevelAura(CanvasGraphics& g) {
    if (!footAuraGuard() || !standing() || SidePanel::mainPanel()->isShown) return;
    if (SystemUtil::currentTimeMillis() <= footAuraHoldUntil || auraMarked || level < 16) return;
    // Levels 16 to 18, 19 to 21, 22 to 24 and from 25 on each have their own strip.
    const int32_t id = level <= 18 ? LEVEL_AURA_16 : level <= 21 ? LEVEL_AURA_19 : level <= 24 ? LEVEL_AURA_22
                                                                                                 : LEVEL_AURA_25;
    SmallImageStore::drawSmallImageFrame(g, id, (tick() / 4) % AURA_STRIP_FRAMES, x, y + 2, AURA_FRAME_W,
                                         AURA_FRAME_H, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
}

void Character::paintStandAura(CanvasGraphics& g) {
    if (!footAuraGuard()) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    if (!standing()) {
        // Every paint in motion pushes the hold forward, so the auras return 1.5 seconds after the
        // character comes to rest. paintLevelAura and paintFootAura wait for the same time.
        footAuraHoldUntil = now + FOOT_AURA_HOLD_MS;
        return;
    }
    if (SidePanel::mainPanel()->isShown || now <= footAuraHoldUntil) return;
    if (auraMarked || level == 15 || level == 14) {
        // Level 14 takes the first of the canvas's two lists; a marked aura and level 15 the second.
        const auto& images = (auraMarked || level == 15) ? GameCanvas::standAuraImagesBack : GameCanvas::standAuraImages;
        // Both lists share this index, so it is checked against the list in use.
        if (standAuraFrame < 0 || size_t(standAuraFrame) >= images.size()) standAuraFrame = 0;
        g.drawImage(images[size_t(standAuraFrame)], x, y + 9, G::BOTTOM | G::HCENTER);
        // Moves on every second tick and starts over after index 6, a cycle of seven images.
        if ((tick() & 1) == 0 && ++standAuraFrame > 6) standAuraFrame = 0;
    } else if (level >= 16 && level <= 21) {
        SmallImageStore::drawSmallImageFrame(g, STAND_AURA, (tick() / 4) % AURA_STRIP_FRAMES, x, y + 2, AURA_FRAME_W,
                                             AURA_FRAME_H, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    }
}

void Character::holdFootAuras() {
    if (footAuraId < 0 || (isMe && !showOwnFootAura)) return;
    // Starts the same hold as paintStandAura, which returns early for characters whose foot aura
    // replaces the stand aura.
    if (!standing()) footAuraHoldUntil = SystemUtil::currentTimeMillis() + FOOT_AURA_HOLD_MS;
}

namespace {
// A decoration strip kept by the character, loaded again when its name changes.
void drawDecoration(CanvasGraphics& g, FrameImagePtr& slot, const std::string& name, int32_t frame, int32_t x,
                    int32_t y, int32_t transform, int32_t anchor) {
    // The call that loads draws nothing, and a slot left without an image is loaded again on the
    // next call. The name is read only here, so whoever changes it must also clear the slot, or
    // the old strip stays.
    if (!slot || slot->image == nullptr) {
        slot = FrameImage::load(name, ModelAssets::DECORATION_FRAMES);
        if (!slot) slot = std::make_shared<FrameImage>(nullptr, 0, 0);
        return;
    }
    // The decorations loop: the strip itself holds on its last frame.
    slot->drawFrame(g, slot->frameCount > 0 ? imod(frame, slot->frameCount) : 0, x, y, transform, anchor);
}
}  // namespace

void Character::paintFootAura(CanvasGraphics& g) {
    if (footAuraId < 0 || !standing() || SidePanel::mainPanel()->isShown) return;
    if (SystemUtil::currentTimeMillis() <= footAuraHoldUntil) return;
    drawDecoration(g, footAuraImage, footAuraName + std::to_string(footAuraId) + ModelAssets::BACK_SUFFIX,
                   tick() / 4, x, y, direction == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, G::BOTTOM | G::HCENTER);
}

void Character::paintHalo(CanvasGraphics& g) {
    // Unlike the foot aura, a halo shows in motion too; its back and front halves enclose the
    // body.
    if (haloId == -1) return;
    drawDecoration(g, haloBackImage, haloName + std::to_string(haloId) + ModelAssets::BACK_SUFFIX, tick() / 4, x,
                   y + 3, direction == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, G::BOTTOM | G::HCENTER);
}

void Character::paintHaloFront(CanvasGraphics& g) {
    if (haloId == -1) return;
    drawDecoration(g, haloFrontImage, haloName + std::to_string(haloId) + ModelAssets::FRONT_SUFFIX, tick() / 4, x,
                   y + 8, direction == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, G::BOTTOM | G::HCENTER);
}

void Character::paintEffectsBehind(CanvasGraphics& g) {
    for (int32_t i = 0; i < attachedEffects.size(); ++i) {
        const EffectPtr effect = attachedEffects.elementAt(i);
        // Layer 0 belongs behind the body and layer 1 in front; an effect with alwaysShown at 0
        // disappears while the character moves.
        if (effect && effect->layer == 0 && (effect->alwaysShown != 0 || standing())) effect->paint(g);
    }
}

void Character::paintEffectsFront(CanvasGraphics& g) {
    for (int32_t i = 0; i < attachedEffects.size(); ++i) {
        const EffectPtr effect = attachedEffects.elementAt(i);
        if (effect && effect->layer == 1 && (effect->alwaysShown != 0 || standing())) effect->paint(g);
    }
}

void Character::paintHighEffects(CanvasGraphics& g) {
    for (int32_t i = 0; i < attachedEffects.size(); ++i) {
        const EffectPtr effect = attachedEffects.elementAt(i);
        // Ids above 200 are painted whatever their layer or the character's stance.
        if (effect && effect->id > 200) effect->paint(g);
    }
}

void Character::paintAuraBack(CanvasGraphics& g, int32_t e, int32_t bodyY) { paintAura(g, e, bodyY, false); }

void Character::paintAuraFront(CanvasGraphics& g, int32_t e, int32_t bodyY) { paintAura(g, e, bodyY, true); }

void Character::paintAura(CanvasGraphics& g, int32_t e, int32_t bodyY, bool front) {
    // Frames outside the offset table have no aura; the test also guards the unchecked index
    // below.
    if (auraId == -1 || e < 0 || e >= CharacterStateTable::AURA_ROWS) return;
    try {
        const bool moving = CharacterStateTable::isMovingAuraFrame(e);
        const std::string& base = front ? auraFrontName : auraBackName;
        const std::string name = base + (moving ? auraMoveInfix : "") + std::to_string(auraId);
        // Four separate slots, so a change between moving and resting frames does not load a strip
        // again.
        FrameImagePtr& slot = front ? (moving ? auraFrontMovingImage : auraFrontImage)
                                    : (moving ? auraBackMovingImage : auraBackImage);
        const auto& offset = CharacterStateTable::auraOffsets[size_t(e)];
        const int32_t s = direction == 1 ? 1 : -1;
        drawDecoration(g, slot, name, tick() / 4, x + s * offset[0], bodyY + offset[1],
                       direction == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, G::BOTTOM | G::HCENTER);
    } catch (const std::exception&) {
        // A broken aura leaves the character without it.
    }
}

void Character::paintHeadOverlay(CanvasGraphics& g, int32_t hx, int32_t hy, int32_t transform, int32_t anchor) {
    if (headPart != EYES_HEAD || !standing()) return;
    // The strip is shared by all characters; the call that loads it draws nothing.
    if (!CharacterStateTable::eyeFrames) {
        CharacterStateTable::eyeFrames = FrameImage::load(ModelAssets::EYE_FRAMES, ModelAssets::EYE_FRAME_COUNT);
        return;
    }
    const int32_t frame = at(eyeSeq, eyeSeqIndex);
    // In the sequence, -1 marks a step without an overlay.
    if (frame == -1) return;
    CharacterStateTable::eyeFrames->drawFrame(g, frame, transform == G::TRANS_MIRROR ? hx - 8 : hx + 8, hy + 15,
                                              transform, anchor);
}

void Character::paintMountBack(CanvasGraphics& g) { paintMount(g, false); }

void Character::paintMountFront(CanvasGraphics& g) { paintMount(g, true); }

void Character::paintMonsterMount(CanvasGraphics& g) {
    if (mountMonsterSeq.empty()) return;
    // The sequence advances before the sprite is fetched, so it keeps running while the sprite is
    // not there yet.
    mountMonsterSeqIndex = mountMonsterSeqIndex + 1 >= int32_t(mountMonsterSeq.size()) ? 0 : mountMonsterSeqIndex + 1;
    mountMonsterFrame = mountMonsterSeq[size_t(mountMonsterSeqIndex)];
    const auto sprite = ensureMonster50Sprite();
    if (!sprite) return;
    const bool right = direction == 1;
    sprite->paintFrame(g, mountMonsterFrame, right ? mountX - 8 : mountX + 8, mountY + 35, right ? 0 : 1, 0);
}

void Character::paintMount(CanvasGraphics& g, bool front) {
    // Tests the mount's own position, not the character's; a parked mount waits left of the camera
    // and drops out here.
    if (mountX <= GameScreen::cameraX || mountX >= GameScreen::cameraX + GameScreen::screenWidth) return;
    if (isMe && !mountShownOwnA && !mountShown && !mountShownOwnB) return;
    // These mounts have their own image strips, numbered from the base: id 30007 uses number 7.
    if (mountId >= MOUNT_ID_BASE) {
        FrameImagePtr& slot = front ? mountFrontImage : mountBackImage;
        drawDecoration(g, slot,
                       mountImageName + std::to_string(mountId - MOUNT_ID_BASE) +
                           (front ? ModelAssets::FRONT_SUFFIX : ModelAssets::BACK_SUFFIX),
                       mountTicks / 2, mountX, mountY + bobOffset, mountTransform, G::HCENTER | G::VCENTER);
        return;
    }
    const int32_t px = mountX + mountOffsetX;
    const int32_t py = mountY + mountOffsetY + bobOffset;
    const int32_t f = at(mountFrameSeq, mountSeqIndex);
    if (mountMonster) {
        // The monster is drawn whole in the front pass, so its sequence moves one step per paint
        // and not two.
        if (front) paintMonsterMount(g);
        return;
    }
    auto sheet = [](int32_t i) { return CharacterStateTable::mountImages[size_t(i)]; };
    if (mountLarge) {
        g.drawRegion(sheet(front ? 8 : 9), 0, 60 * f, 60, 60, mountTransform, px, py, G::TOP | G::LEFT);
        if (!front || isMe || !mountShown) return;
    }
    // Another character's mount is left out here until it is ridden; the own one also shows while
    // arriving and leaving.
    if (!isMe && !mountShown) return;
    // Kind 0 has just a front sheet, kind 2 just a back sheet and kind 1 both; the alternative
    // look lies four sheets further on. Kind 1 with mountAlt uses 6 in front and 5 behind, and -1
    // draws nothing.
    int32_t kindSheet = -1;
    if (front) {
        if (mountKind == 0) kindSheet = mountAlt ? 4 : 0;
        else if (mountKind == 1) kindSheet = mountAlt ? 6 : 2;
    } else {
        if (mountKind == 1) kindSheet = mountAlt ? 5 : 1;
        else if (mountKind == 2) kindSheet = mountAlt ? 7 : 3;
    }
    // Frames are stacked 40 px apart, so frame 2 starts at row 80.
    if (kindSheet >= 0) g.drawRegion(sheet(kindSheet), 0, 40 * f, 50, 40, mountTransform, px, py, G::TOP | G::LEFT);
}

}  // namespace rpg

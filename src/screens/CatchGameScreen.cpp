/*
 * Runs one catching turn over the living world, which goes on updating and painting underneath.
 * startTurn puts the targets on a circular path, and updateTurn carries them tick by tick through
 * the states from WAITING to RESULT. Keys, pointer and the auto-play routine meet in tapTarget and
 * pullOrNext, which set a drop line, start the pull or ask for another turn. PULLING lasts until
 * showCatch delivers the caught ids. Painting reads the same fields and changes none: targets are
 * in world coordinates, strips and buttons in screen coordinates.
 */
#include "screens/CatchGameScreen.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "net/Log.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/FrameImage.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/SkillPaint.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "ui/UiPainter.h"

namespace rpg {

namespace {
StaticReset catchGameScreenReset(StartupRank::Screens, &CatchGameScreen::resetStatics);

using G = CanvasGraphics;

// One step of a catch falling onto the line or flying to its icon: it speeds up towards the
// target, and coming from below it stops on it.
void accelerateToward(int32_t& pos, int32_t& speed, int32_t target) {
    // From 0 to 3 with speed 0 the positions are 0, 1, 3: the first call only builds up speed.
    if (pos < target) {
        if (speed < 0) speed = 0;
        pos = std::min(pos + speed, target);
        speed += 1;
    } else {
        // No clamp on this side: the position may pass the target and return through the branch
        // above. From 10 to 8 it goes 10, 9, 7, 7, 8, so a caller testing for equality still gets
        // its hit.
        if (speed > 0) speed = 0;
        pos += speed;
        speed -= 1;
    }
}
constexpr int32_t CENTRED = G::HCENTER | G::VCENTER;
constexpr int32_t TOP_LEFT = G::TOP | G::LEFT;
constexpr int32_t TOP_STRIP_COLOUR = 0xCE5E0C;
constexpr int32_t COST_STRIP_COLOUR = 0xB49F84;
// The HUD font with its shadow font, and the second HUD font.
constexpr int32_t HUD_FONT = 13, HUD_SHADOW_FONT = 14, SECOND_HUD_FONT = 0;
const std::string CURRENCY_SEPARATOR = " ";

void shadowText(CanvasGraphics& g, int32_t style, const std::string& text, int32_t x, int32_t y) {
    if (const GameFontPtr f = GameFont::slot(style)) {
        f->drawStringShadow(g, text, x, y, GameFont::ALIGN_LEFT, GameFont::slot(HUD_SHADOW_FONT));
    }
}

void drawIcon(CanvasGraphics& g, const ImagePtr& image, int32_t x, int32_t y) {
    if (image) g.drawImage(image, x, y, CENTRED);
}

SoundManager& sound() { return *SoundManager::getInstance(); }
}  // namespace

std::shared_ptr<CatchGameScreen> CatchGameScreen::instance;
// Indexed by pullStep, which is raised before it is read: frame 19 holds for the first nineteen
// ticks of a pull, frame 20 from the twentieth on.
const std::array<int8_t, 21> CatchGameScreen::pullFrames = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19,
                                                            19, 19, 19, 19, 19, 19, 19, 19, 19, 20};
// Each picture lasts three steps. The pull loops through steps 0 to 5, pictures 0 and 1; the
// reeling runs once through 6 to 11, pictures 2 and 3.
const std::array<int8_t, 12> CatchGameScreen::rodFrames = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
std::array<int32_t, 3> CatchGameScreen::buttonX{};
int32_t CatchGameScreen::buttonY = 0;
FrameImagePtr CatchGameScreen::lineStrip, CatchGameScreen::rodStrip;
ImagePtr CatchGameScreen::againIcon, CatchGameScreen::exitIcon, CatchGameScreen::baitIcon;
bool CatchGameScreen::autoPlay = false;
bool CatchGameScreen::stopRequested = false;
RoutineRunner::Id CatchGameScreen::autoPlayId = 0;

void CatchGameScreen::resetStatics() {
    // The routine holds its own reference to the screen, so it is stopped first; otherwise it
    // would keep the old screen alive until its next check.
    if (autoPlayId != 0) RoutineRunner::stop(autoPlayId);
    autoPlayId = 0;
    instance.reset();
    buttonX = {};
    buttonY = 0;
    lineStrip.reset();
    rodStrip.reset();
    againIcon.reset();
    exitIcon.reset();
    baitIcon.reset();
    autoPlay = false;
    stopRequested = false;
}

std::shared_ptr<CatchGameScreen> CatchGameScreen::getInstance() {
    if (!instance) instance = std::make_shared<CatchGameScreen>();
    return instance;
}

bool CatchGameScreen::isCurrent() {
    return instance && GameCanvas::currentScreen == std::static_pointer_cast<Screen>(instance);
}

CatchGameScreen::CatchGameScreen() {
    const int32_t W = GameCanvas::screenWidth;
    // On a screen 320 wide the buttons stand at 16, 280 and 148, in the order of the BUTTON_
    // constants. A later change of screen size does not move them.
    buttonX = {16, W - 40, (16 + W - 40) / 2};
    buttonY = GameCanvas::screenHeight - 41;
    lineStrip = FrameImage::load(ScreensAssets::CATCH_LINE_STRIP, ScreensAssets::CATCH_STRIP_FRAMES);
    rodStrip = FrameImage::load(ScreensAssets::CATCH_ROD_STRIP, ScreensAssets::CATCH_STRIP_FRAMES);
    againIcon = Image::loadImage(ScreensAssets::CATCH_AGAIN_ICON);
    exitIcon = Image::loadImage(ScreensAssets::CATCH_EXIT_ICON);
    baitIcon = Image::loadImage(ScreensAssets::CATCH_BAIT_ICON);
    resultBoxX = W / 2 - RESULT_BOX_WIDTH / 2;
}

// The same screen object serves one turn after another, so what the last turn left must go: a
// pullSent still true would hold back the new pull request, and a result box still in place would
// let a press during the pull ask for another turn. The auto-play flags are kept, so a running
// auto-play goes on into the new turn.
void CatchGameScreen::startTurn(const std::vector<int16_t>& iconIds, int8_t kind, int32_t price, int16_t baitId) {
    if (iconIds.empty()) return;
    const CharacterPtr me = Character::myCharacter();
    // Taken before the character is moved to the spot.
    dropLineY = me->y - 10;
    layoutPath();
    targets.clear();
    for (size_t i = 0; i < iconIds.size(); ++i) {
        CatchGameTarget target;
        // Targets start 25 points apart, target 3 at 75 and target 6 at 150. The modulo puts an
        // eighth one back at point 0, with the first.
        target.pathIndex = (PATH_STEP * int32_t(i)) % PATH_POINTS;
        target.x = pathX[size_t(target.pathIndex)];
        target.y = pathY[size_t(target.pathIndex)];
        target.iconId = iconIds[i];
        target.driftSpeed = GameMath::randomRange(2, 5);
        target.driftDirection = GameMath::randomRange(-1, 2);
        targets.push_back(target);
    }
    showPullAnimation = false;
    pullSent = false;
    state = WAITING;
    activeAt = SystemUtil::currentTimeMillis() + GameMath::randomRange(1000, 2000);
    currencyKind = kind;
    pressedButton = -1;
    hookPrice = price;
    extraCost = 0;
    baitItemId = baitId;
    rodFrame = resultBoxSpeed = pullStep = rodStep = 0;
    resultBoxY = -40;
    caughtItemIds.clear();
    baitCount = 0;
    countBait();
    me->addMoveStep(SPOT_X, SPOT_Y, 1);
    me->direction = -1;
    me->actionState = Character::STATE_STAND;
    switchToMe();
    sound().playSkillKind7();
}

// Stores the ids and changes the state, no more; updateTurn plays the reeling and gives the ids to
// the hooked targets when it is over.
void CatchGameScreen::showCatch(const std::vector<int16_t>& itemIds) {
    caughtItemIds = itemIds;
    state = REELING;
}

void CatchGameScreen::countBait() {
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (item && item->itemTemplate && item->itemTemplate->templateId == baitItemId) {
            baitCount = item->quantity;
            return;
        }
    }
    baitCount = 0;
}

void CatchGameScreen::layoutPath() {
    // At a screen height of 240 a third is 40, the radius 40 + 10 = 50 and the centre 40 + 30 = 70
    // below the camera's top. From a height of 246 on the radius stays 50.
    const int32_t third = GameCanvas::screenHeight / 2 / 3;
    pathCentreX = 360;
    pathRadius = GameCanvas::screenHeight / 2 < 123 ? third + 10 : 50;
    // The camera is parked: it stays while the HUD is hidden.
    GameScreen::cameraX = GameScreen::cameraMaxX / 2;
    pathCentreY = GameScreen::cameraY + third + 30;
    buildPath();
}

void CatchGameScreen::buildPath() {
    for (int32_t i = 0; i < PATH_POINTS; ++i) {
        // Point i lies at 2 * i degrees, from 0 at the right over the top and the left to 348 at
        // the last point. Sine and cosine come scaled by 1024. Only their size is used; the
        // quadrant tests choose the side.
        const int32_t a = 2 * i;
        const int32_t dy = std::abs(pathRadius * GameMath::sin(a) / 1024);
        const int32_t dx = std::abs(pathRadius * GameMath::cos(a) / 1024);
        const bool right = a < 90 || a >= 270;
        const bool above = a < 180;
        pathX[size_t(i)] = right ? pathCentreX + dx : pathCentreX - dx;
        pathY[size_t(i)] = above ? pathCentreY - dy : pathCentreY + dy;
    }
}

void CatchGameScreen::switchToMe() {
    GameScreen::hudHidden = true;
    GameScreen::getInstance()->catchSpotMode = true;
    Screen::switchToMe();
}

int32_t CatchGameScreen::hookedCount() const {
    return int32_t(std::count_if(targets.begin(), targets.end(), [](const CatchGameTarget& t) { return t.hooked; }));
}

// Bait pays first. With 2 bait and 3 hooks this gives 2 and paidHooks 1, so at a price of 100 the
// extra cost is 100.
int32_t CatchGameScreen::baitHooks() const { return std::min(baitCount, hookedCount()); }

// Equality is enough because updateTurn clamps the box to this same height, so the two formulas
// must change together. At a screen height of 240 the box gets from -40 to 40 in 13 ticks.
bool CatchGameScreen::resultBoxArrived() const { return resultBoxY == GameCanvas::screenHeight / 2 / 3; }

// --- the turn --------------------------------------------------------------------------

void CatchGameScreen::update() {
    try {
        extraCost = hookPrice * paidHooks();
        countBait();
        GameScreen::getInstance()->update();
        updateTurn();
    } catch (const std::exception& e) {
        Log::error(std::string("catch game update: ") + e.what());
    }
}

void CatchGameScreen::updateTurn() {
    const CharacterPtr me = Character::myCharacter();
    // While the circling lasts, the early return holds every state back. A target tapped by key in
    // this time gets its drop line but keeps circling, and falls from wherever it is when the time
    // is up.
    if (activeAt - SystemUtil::currentTimeMillis() >= 1) {
        for (CatchGameTarget& t : targets) {
            t.pathIndex += 2;
            if (t.pathIndex >= PATH_POINTS) t.pathIndex = 0;
            t.x = pathX[size_t(t.pathIndex)];
            t.y = pathY[size_t(t.pathIndex)];
        }
        return;
    }
    // Each state's step runs in this order, so a change of state goes on in the same tick.
    if (state == WAITING) state = AIMING;
    if (state == AIMING) {
        for (CatchGameTarget& t : targets) {
            // Tapped targets that are not down yet fall. With y 100 and a drop line of 106 one
            // passes 100, 101, 103 and 106, hooked on the fourth tick.
            if (t.dropY == UNSET || t.hooked) continue;
            accelerateToward(t.y, t.fallSpeed, t.dropY);
            if (t.y == t.dropY) {
                EffectList::add(std::make_shared<Effect>(HOOK_EFFECT, t.x - 5, t.dropY + 25, 2, 1, -1));
                sound().playLand();
                t.hooked = true;
            }
        }
    }
    if (state == PULLING) {
        for (CatchGameTarget& t : targets) {
            // Hooked targets stay where they are; the others get away upwards. A half-fallen one
            // first loses its downward speed, so it rises from rest.
            if (t.hooked || t.y < -9) continue;
            if (t.fallSpeed > 0) t.fallSpeed = 0;
            t.x += t.driftSpeed * t.driftDirection;
            // The drift swings out and back: speed 4 with direction 1 moves x by 4, 1, -2, -5.
            t.driftSpeed -= 3;
            t.y += t.fallSpeed;
            t.fallSpeed -= 1;
            if (t.y == -10) t.visible = false;
        }
        pullStep += 1;
        // The step stops at 20 and the pose is held until showCatch changes the state. The request
        // waits for both this pose and the random delay set in pullOrNext, and pullSent keeps the
        // following ticks from sending it again.
        if (pullStep >= int32_t(pullFrames.size()) - 1) {
            pullStep = int32_t(pullFrames.size()) - 1;
            showPullAnimation = true;
            sound().playEvery15th();
            if (!pullSent && SystemUtil::currentTimeMillis() > pullSendAt) {
                RequestService::getInstance().sendCatchGameStep(PULL_ACTION, baitHooks() + paidHooks());
                pullSent = true;
            }
        }
        me->frameIndex = pullFrames[size_t(pullStep)];
        rodStep = rodStep + 1 == 6 ? 0 : rodStep + 1;
        rodFrame = rodFrames[size_t(rodStep)];
    }
    if (state == REELING) {
        // Wherever the pull's loop stood, the reeling starts at step 6: from 3, max gives 5 and
        // the sum 6. Six ticks show steps 6 to 11, and the seventh ends the state.
        rodStep = std::max(rodStep, 5) + 1;
        if (rodStep > 11) {
            rodStep = 11;
            state = COLLECTING;
            showPullAnimation = false;
            // What was caught goes to the hooked targets in their order; ids beyond them are
            // left over, and targets beyond the ids keep their icons.
            size_t next = 0;
            for (CatchGameTarget& t : targets) {
                if (!t.hooked || t.rewarded) continue;
                if (next >= caughtItemIds.size()) break;
                t.rewarded = true;
                t.iconId = caughtItemIds[next++];
            }
        }
        rodFrame = rodFrames[size_t(rodStep)];
    }
    // Passed through within the tick that ends the reeling: the targets still visible take the
    // character's place as their goal, and RESULT begins right below.
    if (state == COLLECTING) {
        for (CatchGameTarget& t : targets) {
            if (t.visible) t.flyToX = me->x;
        }
        state = RESULT;
    }
    if (state == RESULT) {
        const int32_t boxTop = GameCanvas::screenHeight / 2 / 3;
        resultBoxSpeed += 1;
        if (resultBoxY < boxTop) resultBoxY = std::min(resultBoxY + resultBoxSpeed, boxTop);
        for (CatchGameTarget& t : targets) {
            if (!t.visible) continue;
            // Only x moves, with driftSpeed used again as the speed of this flight. A target
            // coming from the right may pass the goal; it turns round and is hidden once it hits
            // the goal exactly.
            accelerateToward(t.x, t.driftSpeed, t.flyToX);
            if (t.x == t.flyToX) t.visible = false;
        }
    }
}

void CatchGameScreen::tapTarget(int32_t i) {
    // The digit keys and the auto-play go up to seven whatever the turn holds, so numbers past the
    // last target are ignored.
    if (i < 0 || size_t(i) >= targets.size()) return;
    CatchGameTarget& t = targets[size_t(i)];
    if (t.hooked) return;
    sound().playEffect0();
    const CharacterPtr me = Character::myCharacter();
    const int64_t money = currencyKind == 0 ? me->gold : int64_t(me->secondCurrencyTotal());
    // A spare bait is enough; without one the money must cover this hook on top of those already
    // paid for. At a price of 100 with one paid hook that is 200. The sum is made in 64 bits so
    // that it cannot overflow.
    if (baitCount > baitHooks() || money >= int64_t(hookPrice) + extraCost) {
        t.dropY = dropLineY + GameMath::randomRange(-3, 3);
        return;
    }
    const std::string& currency = currencyKind == 0 ? UiText::catchGoldName : UiText::catchGemsName;
    InfoPanel::getInstance()->showMessage(UiText::catchNoFundsText + CURRENCY_SEPARATOR + currency, 0);
}

void CatchGameScreen::pullOrNext() {
    // One button, two meanings. Before the pull it needs at least one hook. During the pull and
    // the reeling it does nothing, as the result box has not arrived; after that it asks for
    // another turn.
    if (state == WAITING || state == AIMING) {
        if (hookedCount() == 0) return;
        state = PULLING;
        sound().playSkillEffect();
        const auto& paints = GameScreen::skillPaints;
        if (size_t(PULL_SKILL_PAINT) < paints.size() && paints[size_t(PULL_SKILL_PAINT)]) {
            Character::myCharacter()->useSkill(paints[size_t(PULL_SKILL_PAINT)], false);
        }
        pullSendAt = SystemUtil::currentTimeMillis() + GameMath::randomRange(2000, 3000);
        return;
    }
    // The currency kind goes where the pull sends its action byte. The state stays until
    // startTurn, which moves the box away and so closes this path again.
    if (resultBoxArrived()) RequestService::getInstance().sendCatchGameStep(currencyKind, 0);
}

void CatchGameScreen::pressButton(int32_t b) {
    pressedButton = b;
    if (b == BUTTON_PULL) {
        pullOrNext();
    } else if (b == BUTTON_AUTO) {
        autoPlay = !autoPlay;
        if (autoPlay) {
            startAutoPlay();
        } else {
            // The routine is not cut off here; it ends itself when it next checks its flags.
            stopRequested = true;
        }
    } else {
        if (autoPlay) {
            autoPlay = false;
            stopRequested = false;
            pressedButton = -1;
        }
        // The auto-play goes with the screen.
        if (autoPlayId != 0) endAutoPlay();
        GameScreen::getInstance()->catchSpotMode = false;
        GameScreen::getInstance()->switchToMe();
    }
}

// Unlike pressButton this leaves pressedButton alone, so the auto button stays highlighted.
void CatchGameScreen::autoPull() { pullOrNext(); }

void CatchGameScreen::startAutoPlay() {
    // A stop asked of an earlier run that ended elsewhere is not this run's.
    stopRequested = false;
    // Switching off and on again quickly can find the old routine still in a wait. It is stopped
    // first, as two loops would tap and pull the same turn.
    if (autoPlayId != 0 && RoutineRunner::isRunning(autoPlayId)) RoutineRunner::stop(autoPlayId);
    autoPlayId = 0;
    autoPlayId = RoutineRunner::start(autoPlayLoop());
}

void CatchGameScreen::endAutoPlay() {
    const RoutineRunner::Id id = autoPlayId;
    autoPlayId = 0;
    autoPlay = false;
    stopRequested = false;
    if (instance) instance->pressedButton = -1;
    if (id != 0 && RoutineRunner::isRunning(id)) RoutineRunner::stop(id);
}

// --- keys and taps ---------------------------------------------------------------------

void CatchGameScreen::updateKey() {
    if (NoticeBox::noticeVisible) return;
    const bool menuOpen = GameCanvas::menu && GameCanvas::menu->isOpen;
    if (GameCanvas::isTouch && !ChatInputBox::isShown() && !menuOpen) handleTaps();
    auto& pressed = GameCanvas::keysPressed;
    // With the auto-play on, key 0 has to get through, since it switches the auto-play off.
    // Pointer taps were already handled above.
    if (autoPlay && !pressed[0]) {
        GameScreen::clearKeys();
        GameCanvas::pointerReleased = false;
    }
    if (pressed[0]) {
        pressed[0] = false;
        pressButton(BUTTON_AUTO);
    }
    for (int32_t key = 1; key <= KEYED_TARGETS; ++key) {
        if (!pressed[size_t(key)]) continue;
        pressed[size_t(key)] = false;
        tapTarget(key - 1);
    }
    if (pressed[LEFT_SOFT_KEY]) {
        pressed[LEFT_SOFT_KEY] = false;
        pressButton(BUTTON_PULL);
    }
    if (pressed[RIGHT_SOFT_KEY]) {
        pressed[RIGHT_SOFT_KEY] = false;
        pressButton(BUTTON_LEAVE);
    }
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerReleased = false;
}

void CatchGameScreen::handleTaps() {
    if (!GameCanvas::pointerReleased) return;
    if (state == AIMING) {
        for (size_t i = 0; i < targets.size(); ++i) {
            const CatchGameTarget& t = targets[i];
            // From world to screen coordinates: a target at 360, 200 with the camera at 100, 50
            // takes taps from 240, 140 over 30 by 30 pixels. Overlapping targets are all tapped at
            // once.
            if (GameCanvas::isPointerIn(t.x - GameScreen::cameraX - 20, t.y - GameScreen::cameraY - 10, 30, 30)) {
                tapTarget(int32_t(i));
            }
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        if (!GameCanvas::isPointerIn(buttonX[size_t(i)], buttonY, BUTTON_SIZE, BUTTON_SIZE)) continue;
        // While the auto-play runs, only its own button acts.
        if (autoPlay && i != BUTTON_AUTO) break;
        pressButton(i);
    }
}

// --- paint -----------------------------------------------------------------------------

void CatchGameScreen::paint(CanvasGraphics& g) {
    try {
        GameScreen::getInstance()->paint(g);
        paintTurn(g);
    } catch (const std::exception& e) {
        Log::error(std::string("catch game paint: ") + e.what());
    }
}

void CatchGameScreen::paintTurn(CanvasGraphics& g) {
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    // Back to the origin, whatever the world's painting left behind, then to world coordinates for
    // the targets and the line.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.translate(-GameScreen::cameraX, -GameScreen::cameraY);
    g.translate(0, MapBackground::groundOffsetY);
    for (const CatchGameTarget& t : targets) {
        // The shadow shows in the last 20 pixels of the fall: with a drop line at 400, once y is
        // past 380.
        if (t.visible && t.y > t.dropY - 20 && TileMap::shadowImage) {
            g.drawImage(TileMap::shadowImage, t.x, t.dropY + 7, CENTRED);
        }
    }
    for (const CatchGameTarget& t : targets) {
        if (t.visible) SmallImageStore::drawSmallImage(g, t.iconId, t.x, t.y, G::TRANS_NONE, CENTRED);
    }
    if (showPullAnimation) {
        const CharacterPtr me = Character::myCharacter();
        if (lineStrip) {
            // The line is tiled leftwards in steps of 29: a screen 320 wide takes 320 / 30 + 1 =
            // 11 pieces.
            for (int32_t i = 0; i < W / 30 + 1; ++i) {
                lineStrip->drawFrame(g, rodFrame, me->x - 58 - 29 * i, me->y - 15 - 10, G::TRANS_NONE, TOP_LEFT);
            }
        }
        if (rodStrip) rodStrip->drawFrame(g, rodFrame, me->x - 68 - 15, me->y - 32 - 12, G::TRANS_NONE, TOP_LEFT);
    }
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, -200, W, H + 200);
    paintStrips(g);
    paintButtons(g);
}

void CatchGameScreen::paintStrips(CanvasGraphics& g) {
    const int32_t W = GameCanvas::screenWidth;
    const CharacterPtr me = Character::myCharacter();
    const auto& icons = SidePanel::currencyIcons;
    g.setColor(TOP_STRIP_COLOUR);
    g.fillRect(W - 240, 0, 240, 15);
    drawIcon(g, icons[0], W - 229, 8);
    shadowText(g, HUD_FONT, me->goldText.value_or(std::string()), W - 216, 2);
    drawIcon(g, icons[1], W - 150, 7);
    shadowText(g, HUD_FONT, me->secondCurrencyText.value_or(std::string()), W - 140, 2);
    drawIcon(g, icons[2], W - 90, 8);
    shadowText(g, HUD_FONT, me->thirdCurrencyText.value_or(std::string()), W - 80, 2);
    drawIcon(g, baitIcon, W - 40, 8);
    shadowText(g, HUD_FONT, std::to_string(baitCount), W - 30, 2);
    // Relies on the order of the state numbers: after the reeling, the cost and the bait in use
    // are no longer shown.
    if (state > REELING) return;
    g.setColor(COST_STRIP_COLOUR);
    g.fillRect(W - 140, 15, 140, 15);
    if (currencyKind == 0) {
        drawIcon(g, icons[0], W - 119, 23);
    } else {
        drawIcon(g, icons[2], W - 119, 22);
        drawIcon(g, icons[1], W - 122, 22);
    }
    shadowText(g, SECOND_HUD_FONT, COST_PREFIX + std::to_string(extraCost), W - 110, 17);
    drawIcon(g, baitIcon, W - 60, 22);
    shadowText(g, SECOND_HUD_FONT, COST_PREFIX + std::to_string(baitHooks()), W - 50, 17);
}

void CatchGameScreen::paintButtons(CanvasGraphics& g) {
    const int32_t W = GameCanvas::screenWidth;
    const ImagePtr& button = GameScreen::imgWorldButton;
    const ImagePtr& pressed = GameScreen::imgWorldButtonPressed;
    const auto drawButton = [&](int32_t x, bool down) {
        if (button) g.drawImage(button, x, buttonY, TOP_LEFT);
        if (down && pressed) g.drawImage(pressed, x, buttonY, TOP_LEFT);
    };
    drawButton(buttonX[0], pressedButton == BUTTON_PULL);
    if (state <= PULLING) {
        SmallImageStore::drawSmallImage(g, PULL_ICON, buttonX[0] + 14, buttonY + 14, G::TRANS_NONE, CENTRED);
    } else if (againIcon) {
        g.drawImage(againIcon, buttonX[0] + 4, buttonY + 4, TOP_LEFT);
    }
    drawButton(buttonX[1], pressedButton == BUTTON_LEAVE);
    if (exitIcon) g.drawImage(exitIcon, buttonX[1] + 4, buttonY + 4, TOP_LEFT);
    if (state == COLLECTING || state == RESULT) {
        UiPainter::paintDialogFrame(resultBoxX, resultBoxY, RESULT_BOX_WIDTH, RESULT_BOX_HEIGHT, g);
        const int32_t count = int32_t(caughtItemIds.size());
        // Centres a row of 30-pixel places: three catches on a screen 320 wide stand at 160 - 45 +
        // 5 = 120, 150 and 180.
        int32_t x = W / 2 - count * 30 / 2 + 5;
        for (int16_t id : caughtItemIds) {
            SmallImageStore::drawSmallImage(g, id, x, resultBoxY + 10, G::TRANS_NONE, TOP_LEFT);
            x += 30;
        }
    }
    // The same place as buttonX[2], which handleTaps tests, so both formulas must change together.
    // The pressed look follows autoPlay here, not pressedButton.
    const int32_t autoX = (buttonX[0] + buttonX[1]) / 2;
    if (autoPlay) {
        if (pressed) g.drawImage(pressed, autoX, buttonY, TOP_LEFT);
    } else if (button) {
        g.drawImage(button, autoX, buttonY, TOP_LEFT);
    }
    SmallImageStore::drawSmallImage(g, AUTO_ICON, autoX + 14, buttonY + 14, G::TRANS_NONE, CENTRED);
}

}  // namespace rpg

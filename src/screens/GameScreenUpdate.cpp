// The game screen's tick, in its fixed order, and the class-wide pieces the tick, the paint
// and the pointer handling rely on: the camera, the touch controls, the letter challenge and
// the tests of whether world input is to be ignored.

#include <algorithm>

#include <unicode/uchar.h>

#include "assist/AssistController.h"
#include "screens/ChatInputBox.h"
#include "fx/InfoPanel.h"
#include "core/Fault.h"
#include "app/EntityGuard.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "fx/MapEffect.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/EffectList.h"
#include "fx/SpecialSkillEffect.h"
#include "fx/TransportCapsule.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "gfx/ImageCache.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "screens/LoginScreen.h"
#include "screens/NpcDialog.h"
#include "screens/TimedEffectIcon.h"
#include "screens/VirtualJoystick.h"

namespace rpg {

// Advances the world one step per update call: the assist and keys first, then the camera, then
// characters, monsters, NPCs, items and effects, and near the end the eased values and timed
// lines. Entities are stepped one at a time through EntityGuard. The camera position also decides
// the window of tiles, so both are worked out together. The statics carry state from one tick to
// the next, and resetTickStatics puts them back to their starting values.
std::array<int32_t, 2> GameScreen::cameraFraction{};
std::array<int32_t, 2> GameScreen::cameraStep{};
bool GameScreen::cameraFrozen = false;
int32_t GameScreen::optionBoxX = 0, GameScreen::optionBoxY = 0;
int32_t GameScreen::optionBoxWidth = 140, GameScreen::optionBoxHeight = 160;
int64_t GameScreen::moveReportStart = 0, GameScreen::moveReportEnd = 0;
int32_t GameScreen::holdReleaseTicks = 0;
std::shared_ptr<Character> GameScreen::extraCharacter;

namespace {

// Repeats the initial values above and also covers statics defined elsewhere, such as the flash
// and guideNpcKind. A static added to this file needs a line here too, or it keeps its last value
// across a reset.
void resetTickStatics() {
    GameScreen::cameraFraction.fill(0);
    GameScreen::cameraStep.fill(0);
    GameScreen::cameraFrozen = false;
    GameScreen::optionBoxX = GameScreen::optionBoxY = 0;
    GameScreen::optionBoxWidth = 140;
    GameScreen::optionBoxHeight = 160;
    GameScreen::moveReportStart = GameScreen::moveReportEnd = 0;
    GameScreen::holdReleaseTicks = 0;
    GameScreen::extraCharacter.reset();
    GameScreen::frameEvents = 0;
    GameScreen::flashRunning = false;
    GameScreen::flashRadius = GameScreen::flashSpeed = GameScreen::flashX = GameScreen::flashY = 0;
    GameScreen::guideNpcKind = -1;
}

StaticReset gameScreenTickReset(StartupRank::Screens, &resetTickStatics);

int64_t now() { return platform::Clock::current().currentTimeMillis(); }

}  // namespace

// --- the tick ----------------------------------------------------------------------------

void GameScreen::updateFocusKeys() {
    // A handled key is set back to false, so one press acts once.
    auto& down = GameCanvas::keysPressed;
    const CharacterPtr me = Character::myCharacter();
    if (down[size_t(TAB_KEY)]) {
        down[size_t(TAB_KEY)] = false;
        me->autoFocus();
    }
    // With the side panel shown the press stays set and the focus does not change.
    if (down[size_t(RIGHT_SOFT_KEY)] && !SidePanel::mainPanel()->isShown) {
        down[size_t(RIGHT_SOFT_KEY)] = false;
        me->autoFocus();
    }
    if (down[size_t(PICK_UP_KEY)]) {
        down[size_t(PICK_UP_KEY)] = false;
        me->pickNearestItem();
        if (me->focusItem) pickUpFocusItem();
    }
}

void GameScreen::update() {
    AssistController::updateAssist();
    // Under the catch game (which hides the HUD) the world still runs, but its keys are the
    // catch game's.
    if (!hudHidden) updateFocusKeys();
    // Starts a shake of 30 at ticks 0, 100, 200 and so on while this map is loaded.
    if (imod(GameCanvas::tickCount, 100) == 0 && TileMap::mapId == SHAKING_MAP) shakeTicks = 30;
    if (attackingMonster) autoFightTick();
    updateNumberDraw();
    LoginScreen::loginPending = false;
    updateMovementReport();
    // Zero means that no countdown runs. A value of 3 releases the held messages on the third
    // tick.
    if (holdReleaseTicks > 0) {
        --holdReleaseTicks;
        if (holdReleaseTicks == 0) MessageHandler::messagesHeld = false;
    }
    updateCamera();
    if (ChatInputBox::instance) ChatInputBox::instance->update();
    for (int32_t i = 0; i < characters.size(); ++i) {
        // The local pointer keeps the character alive through its step, and the size is read again
        // on each pass, so an update that shortens the list cannot push the index past its end.
        const CharacterPtr c = characters.elementAt(i);
        if (c) EntityGuard::run(c, "character update", [&] { c->update(); });
    }
    // The capsules move before the own character, so a character riding one follows it
    // in the same tick.
    TransportCapsule::updateAll();
    const CharacterPtr own = Character::myCharacter();
    EntityGuard::run(own, "character update", [&] { own->update(); });
    updatePrompt();
    EffectList::updateAll();
    for (int32_t i = 0; i < monsters.size(); ++i) {
        const MonsterPtr m = monsters.elementAt(i);
        if (m) EntityGuard::run(m, "monster update", [&] { m->update(); });
    }
    for (int32_t i = 0; i < npcs.size(); ++i) {
        const NpcPtr npc = npcs.elementAt(i);
        if (npc) EntityGuard::run(npc, "npc update", [&] { npc->update(); });
    }
    updateSkillBarCount();
    updateFloatingTexts();
    MapPopup::updateAll();
    updateHitSparks();
    updateWalkMarker();
    for (int32_t i = 0; i < mapItems.size(); ++i) {
        const MapItemPtr item = mapItems.elementAt(i);
        if (item) EntityGuard::run(item, "map item update", [&] { item->update(); });
    }
    MapEffect::applyRemovals();
    MapEffect::updateAll(MapEffect::mapEffects);
    MapEffect::updateAll(MapEffect::backEffects);
    InfoPanel::updateBoth();
    // The own character has already been updated above; without the comparison it would move twice
    // in one tick when it is also the extra one.
    if (extraCharacter && extraCharacter != own)
        EntityGuard::run(extraCharacter, "character update", [&] { extraCharacter->update(); });
    updateHpMpEasing();
    if (talkCooldown > 0) --talkCooldown;
    // Has to follow updateCamera, whose easing would otherwise move the camera again. With
    // arrivalY 500 a cameraY of 450 becomes 400, while 350 stays.
    if (leavingMap) cameraY = std::min(cameraY, arrivalY - 100);
    // A step may take its entry out of the list; the entry moving into its place waits.
    for (int32_t i = 0; i < Character::timedIcons.size(); ++i) {
        const std::shared_ptr<TimedEffectIcon> icon = Character::timedIcons.elementAt(i);
        if (icon) icon->step();
    }
    for (int32_t i = 0; i < timedTexts.size(); ++i) {
        const std::shared_ptr<TimedEffectIcon> line = timedTexts.elementAt(i);
        if (line) line->step();
    }
    updateNoticeTicker();
    if (imod(GameCanvas::tickCount, 4000) == 1000) purgeImageCache();
    SpecialEffectLayer::updateAll();
}

void GameScreen::updateMovementReport() {
    // The start is stamped again on each tick while the count stays at 1, so the time runs from
    // the last such tick. Setting the count to 0 at the end keeps the report to one per cycle.
    // Part seconds are dropped: 12900 ms is sent as 12.
    if (moveReportCount == 1) moveReportStart = now();
    if (moveReportCount == MOVE_REPORT_CYCLE) {
        moveReportCount = 0;
        moveReportEnd = now();
        RequestService::getInstance().sendElapsedSeconds(int32_t((moveReportEnd - moveReportStart) / 1000));
    }
}

// The count is the highest filled slot plus one, so gaps are included: with slots 0 and 3 filled
// it is 4. A negative skillBarX also serves as the mark of a hidden bar, which has the buttons
// laid out again once the bar may show.
void GameScreen::updateSkillBarCount() {
    skillBarCount = 0;
    for (int32_t i = SKILL_BAR_LENGTH - 1; i >= 0; --i) {
        if (at(skillBar1, i)) {
            skillBarCount = i + 1;
            break;
        }
    }
    // The touch layout hides a bar of one skill: the attack reaches that skill.
    if (skillBarCount == 1 && GameCanvas::isTouch) skillBarX = -200;
    else if (skillBarX < 0) layoutSkillButtons();
}

void GameScreen::purgeImageCache() { ImageCache::checkDelHash(ImageCache::images, 10, false); }

// --- the camera --------------------------------------------------------------------------

void GameScreen::updateCamera() {
    // A frozen camera also leaves the tile window and the motion of the HUD lists as they are.
    if (cameraFrozen) return;
    // The catch game parks the camera while the HUD is hidden: no easing, but the tiles
    // follow where it was parked.
    if (!hudHidden && (cameraX != cameraTargetX || cameraY != cameraTargetY)) {
        // Step and fraction count sixteenths of a pixel, so 4 times the distance is a quarter of
        // the way. From 100 to 110 the step is 40: the camera moves 2 pixels and 8 sixteenths
        // remain. The next step is 32, with the 8 again 40, and the camera reaches 104.
        cameraStep[0] = 4 * (cameraTargetX - cameraX);
        cameraStep[1] = 4 * (cameraTargetY - cameraY);
        cameraFraction[0] += cameraStep[0];
        cameraFraction[1] += cameraStep[1];
        cameraX += cameraFraction[0] >> 4;
        cameraY += cameraFraction[1] >> 4;
        // The mask keeps what the shift dropped, for negative values too: -40 moves by -3 and
        // leaves 8. Without this carry the camera would stop 3 pixels short of a target to the
        // right, as 12 sixteenths make no whole pixel.
        cameraFraction[0] &= 0xF;
        cameraFraction[1] &= 0xF;
        // The maximum is applied after the minimum, so it wins where cameraMaxX is below 24.
        if (cameraX <= 23) cameraX = 24;
        if (cameraX > cameraMaxX) cameraX = cameraMaxX;
        if (cameraY < 0) cameraY = 0;
        if (cameraY > cameraMaxY) cameraY = cameraMaxY;
    }
    updateTileWindow();
    for (TouchScrollList& list : hudScrollLists) list.updateMotion();
}

void GameScreen::updateTileWindow() {
    const int32_t tile = TileMap::tileSize;
    // Guards the divisions below; the previous window stays in place.
    if (tile <= 0) return;
    // Keeps one spare column on the left: at cameraX 100 with 24-pixel tiles the window begins at
    // column 3, not 4.
    firstTileColumn = std::max(0, idiv(cameraX, tile) - 1);
    const int32_t row = idiv(cameraY, tile);
    firstTileRow = std::max(0, row);
    lastTileColumn = firstTileColumn + tilesAcross;
    lastTileRow = std::min(tilesDown + row, TileMap::mapHeight - 1);
}

// --- touch controls, option box, letter challenge, input guards --------------------------

void GameScreen::paintTouchControls(CanvasGraphics& g) {
    if (mobileFlag != 1 || Character::myCharacter()->isDead()) return;
    const int32_t centre = CanvasGraphics::HCENTER | CanvasGraphics::VCENTER;
    const ImagePtr attack = pressedButton == 5 ? imgAttackButtonPressed : imgAttackButton;
    if (attack) g.drawImage(attack, touchButtonX1 + 20, touchButtonY1 + 20, centre);
    if (joystick) joystick->paint(g);
    const ImagePtr action = pressedButton == 13 ? imgActionButtonPressed : imgActionButton;
    if (action) g.drawImage(action, touchButtonX2 + 20, touchButtonY2 + 20, centre);
    if (TileMap::isNoChatMap()) return;
    // The chat button: a round button with a speech mark of three dots.
    const ImagePtr chat = pressedButton == 15 ? imgWorldButtonPressed : imgWorldButton;
    const int32_t cx = chatButtonX + 17, cy = chatButtonY + 17;
    if (chat) g.drawImage(chat, cx, cy, centre);
    g.setColor(0xFFFFFF);
    // The dots start at cx - 8, cx - 2 and cx + 4, with 2 pixels between them, and are drawn even
    // without a button image.
    for (int32_t i = -1; i <= 1; ++i) g.fillRect(cx + i * 6 - 2, cy - 2, 4, 4);
}

void GameScreen::layoutOptionBox(int32_t width, int32_t height) {
    const int32_t cw = GameCanvas::screenWidth, ch = GameCanvas::screenHeight;
    // Small screens ignore the requested size.
    if (cw == 128 || ch <= 208) {
        optionBoxWidth = 126;
        optionBoxHeight = 160;
    } else {
        optionBoxWidth = width;
        optionBoxHeight = height;
    }
    optionBoxX = halfWidth - optionBoxWidth / 2;
    optionBoxY = halfHeight - optionBoxHeight / 2;
    if (GameCanvas::isTouch) {
        if (ch <= 240) optionBoxY -= 10;
        if (cw >= 320 && isCurrent()) {
            // The widening comes after the centring, so x is worked out again; 155 is half of 310.
            optionBoxWidth = 310;
            optionBoxX = screenWidth / 2 - 155;
        }
    }
    // The order matters: -10 survives only on screens lower than 208, at 208 the top is at least
    // 10, and taller screens stop at 0. With halfHeight 120, a 240-high box on a touch screen 240
    // high gets 120 - 120 - 10 = -10 and ends at 0.
    if (optionBoxY < -10) optionBoxY = -10;
    if (ch > 208 && optionBoxY < 0) optionBoxY = 0;
    if (ch == 208 && optionBoxY <= 9) optionBoxY = 10;
}

bool GameScreen::isOverlayOpen() { return false; }

void GameScreen::updateLetterChallenge() {
    // While input is blocked the highlights keep their last values, as the loop that clears them
    // is not reached.
    if (isWorldInputBlocked()) return;
    // Decoding gives a letter of several UTF-8 bytes one cell and one code point to send.
    const std::u32string letters = Utf8::decode(challengeLetters);
    const int32_t count = int32_t(letters.size());
    const int32_t rowW = count * letterCellWidth;
    const int32_t rowX = GameCanvas::screenWidth / 2 - rowW / 2;
    const int32_t rowY = GameCanvas::screenHeight - 40;
    const bool inRow = GameCanvas::isPointerIn(rowX, rowY, rowW, letterCellWidth);
    for (int32_t i = 0; i < count; ++i) {
        if (i < int32_t(letterHighlight.size())) letterHighlight[size_t(i)] = -1;
        if (!GameCanvas::widthAtLeast240 || !inRow || letterCellWidth <= 0) continue;
        // Five cells of 30 on a screen 320 wide start at 160 - 75 = 85; a pointer at 130 is 45
        // into the row, which is cell 1.
        if (idiv(GameCanvas::pointerX - rowX, letterCellWidth) != i) continue;
        if (i < int32_t(letterHighlight.size())) letterHighlight[size_t(i)] = 1;
        if (GameCanvas::pointerReleased) {
            pushTypedLetter(letters[size_t(i)]);
            RequestService::getInstance().sendLetter(int32_t(letters[size_t(i)]));
        }
    }
}

// Shares the centring and the 40-pixel offset with updateLetterChallenge, here for five cells, so
// moving the row means changing both.
bool GameScreen::isLetterBarTouched() const {
    if (!letterChallengeMonster) return false;
    const int32_t rowW = 5 * letterCellWidth;
    return GameCanvas::isPointerIn(GameCanvas::screenWidth / 2 - rowW / 2, GameCanvas::screenHeight - 40, rowW,
                                   letterCellWidth);
}

bool GameScreen::isWorldInputBlocked() {
    if (!GameCanvas::widthAtLeast240 && isCurrent()) return true;
    if (ChatInputBox::isShown()) return true;
    if (NoticeBox::noticeVisible) return true;
    if (GameCanvas::currentDialog) return true;
    if (NpcDialog::dialogOpen) return true;
    if (GameCanvas::menu && GameCanvas::menu->isOpen) return true;
    return SidePanel::mainPanel()->isShown;
}

}  // namespace rpg

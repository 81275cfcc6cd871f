#include <memory>
#include <string>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "data/DataPacks.h"
#include "data/MapEntry.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "fx/TransportCapsule.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/CharacterEffect.h"
#include "model/CharacterEffectTemplate.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/GameScreen.h"
#include "screens/TaskGuideArrow.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// The own character stands in a timed effect that holds its input on arrival.
bool ownInputHeld(Character& me) {
    for (int32_t i = 0; i < me.timedEffects.size(); ++i) {
        const CharacterEffectPtr effect = me.timedEffects.elementAt(i);
        if (effect && effect->effectTemplate &&
            effect->effectTemplate->kind == CharacterEffectTemplate::KIND_MAP_ENTRY)
            return true;
    }
    return false;
}

}  // namespace

void MapEntry::enterMap(int32_t arrivalMode) {
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    const CharacterPtr me = Character::myCharacter();

    screen->repeatAttack = 0;
    GameScreen::autoFightSuspended = false;
    // The map has come: a wait for the server's messages counts down no further.
    GameScreen::holdReleaseTicks = 0;
    // Both info panels already show the oldest of their lines.
    SidePanel::mainPanel()->holdFlag = false;
    CreateCharacterScreen::instance.reset();
    SoundManager::getInstance()->stopAll();

    // A character just created keeps the body parts its creation screen loaded.
    if (!GameScreen::gameScreenShown && !CreateCharacterScreen::justCreated) DataPacks::reloadBodyParts();

    GameScreen::layoutScreen(false, arrivalMode == 1 ? me->x : -1, arrivalMode == 0 ? -1 : 0);
    TileMap::refreshTileImages();
    TileMap::buildTileTypes(TileMap::tileSetId);

    me->vx = 0;
    me->actionState = Character::STATE_FALL;
    me->moveStep.reset();
    me->focusMonster.reset();
    me->focusCharacter.reset();
    me->focusNpc.reset();
    me->focusItem.reset();
    me->skillPaint.reset();
    me->skillPaintPlaying.reset();
    me->suspended = false;

    GameCanvas::resetPointer();
    GameScreen::dragActive = false;
    screen->dragMoved = false;

    // Arriving at the very bottom: the character rises into the map a little aside.
    if (me->y >= TileMap::pixelHeight - 100) {
        me->ascending = true;
        me->x += GameMath::randomBelow(80);
        RequestService::getInstance().sendPosition();
    }

    GameScreen::setHudMetrics();
    MapBackground::loadMapBackground(TileMap::backgroundKind);

    Character::inputBlocked = ownInputHeld(*me);
    GameScreen::clearKeys();
    screen->shownHp = me->hp;
    screen->shownMp = me->mp;
    Character::positionReportsStopped = false;

    screen->switchToMe();

    if (me->y <= 10 && arrivalMode != 0 && arrivalMode != 2)
        TransportCapsule::arriveOwn(TransportCapsule::kindFromByte(arrivalMode, me->classIndex));
    if (arrivalMode == 2) me->reappearWithEffect();
    if (screen->catchSpotMode) {
        if (TileMap::mapId == screen->arrivalMapId && TileMap::zoneId == screen->arrivalZoneId) {
            screen->startArrivalEffect(screen->arrivalX, screen->arrivalY);
        }
        if (CanvasGraphics::zoom > 1) screen->catchSpotMode = true;
    }

    // An open dialog is closed before the map's name is shown: closing a dialog also hides
    // the notice box, which would take the name away the moment it appeared.
    GameCanvas::closeDialog();
    NoticeBox::hide();
    NoticeBox::show(TileMap::mapName, UiText::dispatchNoticeB + ZONE_SEPARATOR + std::to_string(TileMap::zoneId),
                    NOTICE_TICKS);
    GameCanvas::mapLoading = false;
    // Read by the game screen on the way in; the next map is no longer the first one.
    CreateCharacterScreen::justCreated = false;
    // The task guide picks its monster and NPC targets on the new map.
    TaskGuideArrow::pointAtMonster();
    TaskGuideArrow::pointAtNpc();
}

}  // namespace rpg

// The small operations the message handlers, the side panel and the screen's own code ask of
// the game screen: lookups in the map lists, the own task's step, the current skill, the
// duel countdown, the leave-map effect and the zone list.

#include <exception>
#include <string>

#include "assist/AssistFeatures.h"
#include "core/Fault.h"
#include "fx/InfoPanel.h"
#include "core/ObjectIdIndex.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "core/StaticReset.h"
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "screens/CreateCharacterScreen.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"

namespace rpg {

std::vector<int8_t> GameScreen::taskStepNpcIds;
std::vector<int16_t> GameScreen::taskStepMapIds;
bool GameScreen::overlayScreenShown = false;
bool GameScreen::enteredOnce = false;
bool GameScreen::specialAuraSeen = false;

namespace {

void resetServiceStatics() {
    GameScreen::taskStepNpcIds.clear();
    GameScreen::taskStepMapIds.clear();
    GameScreen::overlayScreenShown = false;
    GameScreen::enteredOnce = false;
    GameScreen::specialAuraSeen = false;
}

StaticReset gameScreenServiceReset(StartupRank::Screens, &resetServiceStatics);

// The own task's record; null while there is no task.
std::shared_ptr<WrappedTextEntry> ownTask() { return Character::myCharacter()->taskRecord; }

}  // namespace

// --- lookups -----------------------------------------------------------------------------

namespace {

int32_t characterIdOf(const Character& c) { return c.charId; }
int32_t monsterIdOf(const Monster& m) { return m.monsterId; }

// Walks, hits and updates name their character or monster by id, many times a frame.
ObjectIdIndex<CharacterPtr, &characterIdOf> characterIndex;
ObjectIdIndex<MonsterPtr, &monsterIdOf> monsterIndex;

}  // namespace

std::shared_ptr<Character> GameScreen::findCharacter(int32_t characterId) {
    return characterIndex.find(characters, characterId);
}

int32_t GameScreen::characterPosition(int32_t characterId) { return characterIndex.positionOf(characters, characterId); }

void GameScreen::addCharacter(std::shared_ptr<Character> character) {
    characters.addElement(std::move(character));
    characterIndex.appended(characters);
}

void GameScreen::removeCharacterAt(int32_t position) {
    if (position < 0 || position >= characters.size()) return;
    const CharacterPtr leaving = characters.elementAt(position);
    characters.removeElementAt(position);
    characterIndex.removedAt(characters, position, leaving);
}

std::shared_ptr<Monster> GameScreen::findMonster(int32_t monsterId) {
    return monsterIndex.find(monsters, monsterId);
}

std::shared_ptr<Npc> GameScreen::findNpc(int32_t templateId) {
    const int16_t id = int16_t(templateId);
    for (int32_t i = 0; i < npcs.size(); ++i) {
        const NpcPtr npc = npcs.elementAt(i);
        if (npc && npc->npcTemplate && int16_t(npc->templateId()) == id) return npc;
    }
    return nullptr;
}

std::shared_ptr<Npc> GameScreen::findTaskNpc() { return findNpc(taskStepNpcId()); }

int32_t GameScreen::taskStepMapId() {
    const auto task = ownTask();
    if (!task) return -1;
    // A step outside the table names no map (the table comes from the server).
    const int32_t step = task->stepIndex;
    if (step < 0 || step >= int32_t(taskStepMapIds.size())) return -1;
    return taskStepMapIds[size_t(step)];
}

int8_t GameScreen::taskStepNpcId() {
    const auto task = ownTask();
    if (!task) return -1;
    const int32_t step = task->stepIndex;
    if (step < 0 || step >= int32_t(taskStepNpcIds.size())) return 0;
    return taskStepNpcIds[size_t(step)];
}

// --- the current skill -------------------------------------------------------------------

void GameScreen::setCurrentSkill(const std::vector<int8_t>& templateIds) {
    Log::info("set current skill");
    const CharacterPtr own = Character::myCharacter();
    if (!templateIds.empty()) {
        for (int32_t i = 0; i < own->usableSkills.size(); ++i) {
            const SkillPtr skill = own->usableSkills.elementAt(i);
            if (skill && deref(skill->skillTemplate).id == templateIds[0]) {
                own->currentSkill = skill;
                break;
            }
        }
    } else if (own->usableSkills.size() > 0) {
        own->currentSkill = own->usableSkills.elementAt(0);
    }
    if (own->currentSkill) RequestService::getInstance().selectSkill(deref(own->currentSkill->skillTemplate).id);
}

// --- duel, leaving the map ---------------------------------------------------------------

void GameScreen::startDuelCountdown() {
    duelCountdownStart = duelCountdownMark = platform::Clock::current().currentTimeMillis();
    duelSeconds = DUEL_SECONDS;
}

bool GameScreen::isDuelView() {
    const int32_t map = TileMap::mapId;
    if (map != 51 && map != 103 && map != 112 && map != 113 && map != 129 && map != 130) return false;
    if (Character::myCharacter()->isFighter()) return true;
    return map == 130 && firstFighter() && secondFighter();
}

void GameScreen::startLeaveMapEffect(bool withEffect) {
    teleportPending = leavingMap = arrivalPending = true;
    if (withEffect) {
        const CharacterPtr own = Character::myCharacter();
        EffectList::add(std::make_shared<Effect>(LEAVE_MAP_EFFECT, own->x, own->y - 77, 2, 8, 1));
    }
}

void GameScreen::clearLeaveMapEffect() {
    teleportPending = false;
    leavingMap = false;
    arrivalPending = true;
}

void GameScreen::endTransfer() {
    // The zone comes as an unsigned byte, the map's own as a signed one.
    if (transferMapId == TileMap::mapId && transferZone == (TileMap::zoneId & 0xFF)) {
        clearLeaveMapEffect();
    } else {
        transferFade = false;
        transferFlag = false;
    }
}

// --- the zone list -----------------------------------------------------------------------

void GameScreen::readZoneList(Message& message) {
    NoticeBox::hide();
    MessageReader& r = message.getReader();
    const int32_t n = r.readByte();
    // A negative count is a fault of the message, not an empty list.
    if (n < 0) throwFault(FaultKind::IndexOutOfRange, "negative zone count");
    zoneNumbers.assign(size_t(n), 0);
    zoneLoads.assign(size_t(n), 0);
    zonePlayers.assign(size_t(n), 0);
    zoneCapacities.assign(size_t(n), 0);
    zoneDetailA.assign(size_t(n), std::nullopt);
    zoneDetailB.assign(size_t(n), std::nullopt);
    zoneDetailANumber.assign(size_t(n), 0);
    zoneDetailBNumber.assign(size_t(n), 0);
    try {
        for (size_t i = 0; i < size_t(n); ++i) {
            zoneNumbers[i] = r.readByte();
            zoneLoads[i] = r.readByte();
            zonePlayers[i] = r.readByte();
            zoneCapacities[i] = r.readByte();
            if (r.readByte() != 1) continue;
            zoneDetailA[i] = r.readUTF();
            zoneDetailANumber[i] = r.readInt();
            zoneDetailB[i] = r.readUTF();
            zoneDetailBNumber[i] = r.readInt();
        }
    } catch (const std::exception& e) {
        Log::reportError(std::string(ZONE_LIST_FAILED_TEXT) + ": " + e.what());
    }
    // The assist's zone search asks for the list by itself: its answers open nothing.
    if (AssistFeatures::silentZoneList) return;
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openZoneList();
    panel->show();
}

// --- small predicates --------------------------------------------------------------------

bool GameScreen::isNarrowScreen() { return screenWidth <= 320; }
bool GameScreen::isMapAbove62() { return TileMap::mapId > 62; }
bool GameScreen::isMapInBand() { return TileMap::mapId >= 53 && TileMap::mapId <= 62; }

bool GameScreen::isBagFull() {
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (!item) return false;
    }
    return true;
}

void GameScreen::clearInstance() { instance.reset(); }

// --- entering the screen -----------------------------------------------------------------

void GameScreen::switchToMe() {
    // A notice of an earlier showing is not shown again.
    worldNotices.removeAllElements();
    noticeWidthKnown = false;
    // The start menu waits on the character's wait flag, so clearing it ends that wait too.
    LoginScreen::loginPending = false;
    Character::waitingForMap = false;
    // Coming back from the catch game or the mission list is no new arrival.
    if (!overlayScreenShown) RequestService::getInstance().sendMapEntered();
    // A character just made on the first maps starts without the right soft command.
    if (TileMap::mapId >= 39 && TileMap::mapId <= 41 && CreateCharacterScreen::justCreated) {
        rightCommand.reset();
        CreateCharacterScreen::justCreated = false;
    }
    InfoPanel::getInstance()->enabled = InfoPanel::getSecond()->enabled = true;
    resetHudInput();
    // Back from the catch game or the mission list, whose HUD was hidden and whose camera
    // stood still.
    hudHidden = false;
    cameraFrozen = false;
    enteredOnce = true;
    overlayScreenShown = false;
    // The game data's version check re-applies stored blocks only before the first showing.
    gameScreenShown = true;
    Screen::switchToMe();
}

}  // namespace rpg

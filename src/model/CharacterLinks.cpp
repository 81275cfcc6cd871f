// The character's links to what is around it (catches, the aimed skill, the escort of map
// 50), its vanishing and return, and the own task's effects on the game screen.

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "core/Fault.h"
#include "core/IntOps.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/Monster.h"
#include "model/MoveStep.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/TaskGuideArrow.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {

namespace {

constexpr int32_t VANISH_EFFECT = 107;
constexpr int32_t MOUNT_MONSTER_TEMPLATE = 50;
constexpr int32_t ESCORT_MAP = 50;
constexpr int32_t ESCORT_SIDE = 45;
constexpr int32_t ESCORT_ARRIVED = 10;
constexpr int32_t ESCORT_SPEECH_TICKS = 100;
// A hint beginning with this is said by an NPC in a dialogue; other hints go to the info panel.
constexpr const char* DIALOGUE_HINT_MARKER = "#";
// Once the own task is past the tutorial's, this is remembered for the next start.
constexpr const char* TUTORIAL_DONE_KEY = "tutorialDone";
constexpr int32_t TUTORIAL_DONE_VALUE = 1;

}  // namespace

// ---------------------------------------------------------------- links

void Character::catchMonster(const MonsterPtr& monster) {
    caughtByMonster = monster;
    direction = x < deref(monster).x ? 1 : -1;
    caught = true;
}

void Character::clearLink() {
    if (caught) caught = false;
    else heldInPlace = 0;
    caughtByCharacter.reset();
    caughtByMonster.reset();
}

void Character::useSkillAtTarget(int32_t kind) {
    int32_t targetX = -1, targetY = -1;
    if (focusMonster) {
        targetX = focusMonster->x;
        targetY = focusMonster->y;
    }
    // A marked name is never aimed at.
    if (focusCharacter && !focusCharacter->nameMarkA && !focusCharacter->nameMarkB) {
        targetX = focusCharacter->x;
        targetY = focusCharacter->y;
    }
    RequestService::getInstance().sendSkillAim(kind, direction, targetX, targetY);
}

// ---------------------------------------------------------------- vanishing

void Character::vanishWithEffect() {
    vanished = true;
    EffectList::add(std::make_shared<Effect>(VANISH_EFFECT, x, y + 25, 3, 15, 1));
}

void Character::reappearWithEffect() {
    vanished = false;
    EffectList::add(std::make_shared<Effect>(VANISH_EFFECT, x, y + 25, 3, 10, 1));
}

std::shared_ptr<EffectData> Character::ensureMonster50Sprite() {
    return Monster::loadTemplateSprite(MOUNT_MONSTER_TEMPLATE);
}

// ---------------------------------------------------------------- the escort of map 50

void Character::updateEscort() {
    if (!isMe || TileMap::mapId != ESCORT_MAP) return;
    const CharacterPtr escort = GameScreen::characters.firstElement();
    if (!escort) return;
    const int32_t toX = x + (escort->escortRight ? ESCORT_SIDE : -ESCORT_SIDE);
    if (escort->actionState != STATE_RUN) {
        escort->addMoveStep(toX, y, 0);
        escort->lastMoveTime = SystemUtil::currentTimeMillis();
    }
    if (std::abs(escort->x - toX) <= ESCORT_ARRIVED) escort->escortRight = !escort->escortRight;
    if (imod(GameCanvas::tickCount, ESCORT_SPEECH_TICKS) == 0) escort->say(UiText::escortLine);
}

// ---------------------------------------------------------------- the own task

void Character::onTaskChanged(bool showHint) {
    const CharacterPtr me = myCharacter();
    const std::shared_ptr<WrappedTextEntry> task = me->taskRecord;
    if (!task) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    const int32_t lastStep = int32_t(task->stepNotes.size()) - 1;
    if (lastStep >= 0 && task->stepIndex > lastStep) task->stepIndex = lastStep;
    if (task->stepIndex >= 0 && task->stepIndex <= lastStep) {
        std::string hint = task->stepNotes[size_t(task->stepIndex)];
        if (!hint.empty()) {
            if (hint.rfind(DIALOGUE_HINT_MARKER, 0) == 0) {
                hint.erase(0, std::string(DIALOGUE_HINT_MARKER).size());
                // Said by a guide who stands nowhere on the map, with the own class's guide head.
                if (GameCanvas::currentScreen == GameScreen::instance) {
                    const int32_t head = InfoPanel::getInstance()->classHead(me->classIndex);
                    const NpcPtr guide = std::make_shared<Npc>(NpcDialog::GUIDE_NPC_ID, 0, -100, -100,
                                                               NpcDialog::GUIDE_NPC_ID, head);
                    NpcDialog::showSpeech(hint, NpcDialog::LONG_TICKS, guide);
                }
            } else if (showHint) {
                InfoPanel::getInstance()->showMessage(hint, 0);
            }
        }
    }
    GameScreen::skillBarShown = true;
    Log::info("task " + std::to_string(task->taskId));
    me->canFly = task->taskId > 2;
    // The game screen keeps one command per soft key: the side-panel command in the centre
    // and the right one; the task clears the left (and sets it again past the first task)
    // and shows or hides the right.
    screen->leftCommand.reset();
    if (task->taskId == 0) {
        TaskGuideArrow::switchOff();
        if (task->stepIndex <= 4) screen->rightCommand.reset();
        GameScreen::skillBarShown = false;
        if (task->stepIndex <= 3) {
            HarvestNpc::harvestPopupVisible = false;
            GameScreen::backgroundMarker = -1;
        } else if (task->stepIndex == 4) {
            GameScreen::backgroundMarker = 1;
            HarvestNpc::harvestPopupVisible = true;
        }
    }
    if (task->taskId == 1) GameScreen::skillBarShown = true;
    // Past the first task the left soft key opens the side panel as the centre one does, so
    // a key pad reaches the panel from either key.
    if (task->taskId > 0) screen->leftCommand = screen->centreCommand;
    SidePanel::setMainTabsForTask(task->taskId);
    if (task->taskId > 10) LocalStore::writeInt(TUTORIAL_DONE_KEY, TUTORIAL_DONE_VALUE);
}

}  // namespace rpg

/*
 * Drives automatic attacks on chosen monsters and, under a separate switch, guards the place where
 * they began. Menu choices come back through perform, which fills the target lists and lets
 * activate start the training and record map and zone. Update has to be called repeatedly: it
 * issues the attack step and, with the guard on, checks revival, MP, map, zone and position in
 * that order, where low MP or a wrong map ends the pass early. The state is static and partly
 * shared with AutoTrainCommands and GameScreen, so the instance serves just as a listener.
 */
#include "assist/TrainingSpotKeeper.h"

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "assist/AutoAttack.h"
#include "assist/AutoTrainCommands.h"
#include "assist/AutoTrainTexts.h"
#include "assist/MapTravelRunner.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {

bool TrainingSpotKeeper::keeperActive = false;
bool TrainingSpotKeeper::guardOn = false;
bool TrainingSpotKeeper::menuFlag = false;
std::vector<int32_t> TrainingSpotKeeper::targetIds;
bool TrainingSpotKeeper::spotSet = false;
int32_t TrainingSpotKeeper::spotMap = 0;
int32_t TrainingSpotKeeper::spotZone = 0;
bool TrainingSpotKeeper::holdPosition = false;
int32_t TrainingSpotKeeper::spotX = 0;
int32_t TrainingSpotKeeper::spotY = 0;
int32_t TrainingSpotKeeper::lowMpPercent = 5;
std::shared_ptr<TrainingSpotKeeper> TrainingSpotKeeper::instance;

namespace {
StaticReset keeperReset(StartupRank::Assist, &TrainingSpotKeeper::resetStatics);

using T = AutoTrainTexts;
using C = AutoTrainCommands;

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

bool serverFightOn() { return GameScreen::instance && GameScreen::instance->autoFightOn; }

const char* stateWord(bool on) { return on ? T::KEEPER_STATE_ON : T::KEEPER_STATE_OFF; }

// True on ticks divisible by `every`, which must not be 0. Tick 300 satisfies 20, 50 and 100
// alike, so actions with those intervals can fall on one tick.
bool tickIs(int32_t every) { return GameCanvas::tickCount % every == 0; }

// Leaves keeperActive as it is; both callers in perform clear it first.
void stopTraining() {
    C::trainOn = false;
    Character::myCharacter()->focusMonster.reset();
    say(T::KEEPER_STOPPED);
}

// Every monster of the map list that stands for no character, in list order.
template <typename F>
void forEachMonster(F&& f) {
    const auto& list = GameScreen::monsters;
    for (int32_t i = 0; i < list.size(); ++i) {
        const MonsterPtr& m = list.elementRef(i);
        if (m && !m->isPet) f(*m);
    }
}

// The chat box is shared, so the title, hint and listener set for the dialog are put back before
// closing; otherwise later input would still be addressed to the keeper.
void resetChatBox() {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    box->title.clear();
    if (box->textField) box->textField->hint = ChatInputBox::HINT;
    if (GameScreen::instance) box->listener = GameScreen::instance;
    box->close();
}
}  // namespace

// Mirrors the initial values above, including the 5 percent; a new static has to be added in both
// places.
void TrainingSpotKeeper::resetStatics() {
    keeperActive = guardOn = menuFlag = spotSet = holdPosition = false;
    targetIds.clear();
    spotMap = spotZone = spotX = spotY = 0;
    lowMpPercent = 5;
    instance.reset();
}

std::shared_ptr<TrainingSpotKeeper> TrainingSpotKeeper::getInstance() {
    if (!instance) instance = std::make_shared<TrainingSpotKeeper>();
    return instance;
}

void TrainingSpotKeeper::showMenu() {
    const std::shared_ptr<TrainingSpotKeeper> self = getInstance();
    ObjectVector<CommandPtr> commands;
    const auto add = [&](const std::string& caption, int32_t action, ObjectPtr param = nullptr) {
        commands.addElement(std::make_shared<Command>(caption, self, action, std::move(param)));
    };
    // Offered just while the keeper itself drives the fight, not while autoFightOn does.
    if (keeperActive && !serverFightOn()) add(T::KEEPER_STOP_FIGHT, ACTION_STOP_FIGHT);
    // One entry per template: monsters of templates 5, 5 and 9 give two entries. The return in the
    // loop skips a repeated monster, so the HP shown is that of the first one met.
    std::vector<int32_t> listed;
    forEachMonster([&](const Monster& m) {
        for (const int32_t t : listed) {
            if (t == m.templateId) return;
        }
        listed.push_back(m.templateId);
        const std::shared_ptr<MonsterTemplate> t = m.templ();
        add(std::string(T::KEEPER_TEMPLATE_PREFIX) + (t ? t->name : T::UNKNOWN_NAME) + T::KEEPER_TEMPLATE_HP +
                FormatUtil::formatThousands(m.maxHp) + T::KEEPER_TEMPLATE_END,
            ACTION_TEMPLATE, std::make_shared<BoxedInt>(m.templateId));
    });
    add(T::KEEPER_ALL, ACTION_ALL);
    add(T::KEEPER_CHOSEN, ACTION_CHOSEN);
    add(std::string(T::KEEPER_FLAG) + stateWord(!menuFlag), ACTION_FLAG);
    add(T::KEEPER_STOP, ACTION_STOP);
    add(C::instantMove ? T::KEEPER_JUMPS_ON : T::KEEPER_JUMPS_OFF, ACTION_JUMPS);
    if (const MonsterPtr f = Character::myCharacter()->focusMonster) {
        const std::shared_ptr<MonsterTemplate> t = f->templ();
        add(std::string(T::KEEPER_FOCUS_PREFIX) + (t ? t->name : T::UNKNOWN_NAME) + T::KEEPER_FOCUS_ID +
                std::to_string(f->monsterId) + T::KEEPER_FOCUS_END,
            ACTION_ADD_FOCUS);
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

// With no targets it returns before touching the spot, so a spot recorded earlier stays in force.
void TrainingSpotKeeper::activate() {
    if (targetIds.empty()) {
        say(T::KEEPER_NOTHING_CHOSEN);
        keeperActive = false;
        return;
    }
    // When the server already fights, both flags become false, yet attackingMonster is still
    // raised below, because Update accepts either driver for the attack step.
    keeperActive = C::trainOn = !serverFightOn();
    GameScreen::attackingMonster = true;
    // The guard brings the character back to where the training started.
    spotSet = true;
    spotMap = TileMap::mapId;
    spotZone = TileMap::zoneId;
}

void TrainingSpotKeeper::perform(int32_t actionId, const ObjectPtr& param) {
    const CharacterPtr me = Character::myCharacter();
    switch (actionId) {
        case ACTION_TEMPLATE: {
            const auto boxed = std::dynamic_pointer_cast<BoxedInt>(param);
            if (!boxed) return;
            const int32_t t = boxed->value;
            targetIds.clear();
            // The ids come from the map as it is now: if the template's monsters have gone since
            // the menu opened, the list stays empty and activate refuses to start.
            forEachMonster([t](const Monster& m) {
                if (m.templateId != t) return;
                targetIds.push_back(m.monsterId);
                C::monsterTemplateIds.push_back(t);
            });
            activate();
            break;
        }
        case ACTION_ALL:
            targetIds.clear();
            forEachMonster([](const Monster& m) {
                targetIds.push_back(m.monsterId);
                C::monsterTemplateIds.push_back(m.templateId);
            });
            activate();
            break;
        case ACTION_CHOSEN:
            C::monsterTemplateIds.clear();
            activate();
            break;
        case ACTION_FLAG:
            menuFlag = !menuFlag;
            say(std::string(T::KEEPER_FLAG) + stateWord(!menuFlag));
            break;
        case ACTION_STOP:
            targetIds.clear();
            C::monsterTemplateIds.clear();
            keeperActive = false;
            say(T::KEEPER_CLEARED);
            stopTraining();
            break;
        case ACTION_ADD_FOCUS:
            if (!me->focusMonster) {
                say(T::KEEPER_NOTHING_FOCUSED);
                return;
            }
            // A map id belongs with the map ids: among the template ids it would match an
            // unrelated template.
            targetIds.push_back(me->focusMonster->monsterId);
            C::monsterIds.push_back(me->focusMonster->monsterId);
            say(T::KEEPER_ADDED + std::to_string(me->focusMonster->monsterId));
            break;
        case ACTION_STOP_FIGHT:
            // Unlike ACTION_STOP this keeps targetIds, so ACTION_CHOSEN can resume with the same
            // monsters.
            keeperActive = false;
            C::monsterTemplateIds.clear();
            stopTraining();
            break;
        case ACTION_JUMPS:
            C::instantMove = !C::instantMove;
            say(std::string(T::KEEPER_JUMPS) + stateWord(C::instantMove));
            break;
        default: break;
    }
}

void TrainingSpotKeeper::openLowMpDialog() {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    if (box->textField) {
        box->textField->hint = T::LOW_MP_HINT;
        box->textField->setText("");
    }
    box->listener = getInstance();
    box->open(getInstance(), T::LOW_MP_TITLE);
}

void TrainingSpotKeeper::onChatInput(const std::string& text, const std::string& title) {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    if (text.empty() || (box->textField && box->textField->getText().empty())) {
        box->close();
        return;
    }
    if (title != T::LOW_MP_TITLE) return;
    // Blanks around the number are dropped before parsing. Text that is no number keeps the old
    // percent, and in both cases the box is handed back.
    if (const std::optional<int32_t> n = tryParseInt(Utf8::trim(text))) {
        lowMpPercent = *n;
        say(T::LOW_MP_SET + std::to_string(*n) + T::LOW_MP_UNIT);
    } else {
        say(T::LOW_MP_ERROR);
    }
    resetChatBox();
}

void TrainingSpotKeeper::Update() {
    const CharacterPtr me = Character::myCharacter();
    // Placed before the guard test, so training goes on with guardOn off.
    if (GameScreen::attackingMonster && (serverFightOn() || keeperActive) && tickIs(20)) AutoAttack::attackStep();
    if (!guardOn) return;
    if (me->deadMark && tickIs(100)) RequestService::getInstance().requestRevive();
    // Multiplying before dividing keeps small percentages from rounding to 0: maxMp 1000 at 5
    // percent gives 50, so MP 49 sends the character home and 50 does not.
    if (me->mp < me->maxMp * lowMpPercent / 100) {
        const int32_t home = HOME_MAP_BASE + me->classIndex;
        if (TileMap::mapId != home) {
            GameScreen::attackingMonster = false;
            me->focusMonster.reset();
            if (tickIs(50)) MapTravelRunner::startTravel(home);
        }
        // Returns on the home map too, so nothing below travels back or resumes the attack until
        // MP reaches the threshold again.
        return;
    }
    // Before training has started anywhere there is no spot to return to.
    if (!spotSet) return;
    if (TileMap::mapId != spotMap) {
        GameScreen::attackingMonster = false;
        MapTravelRunner::startTravel(spotMap);
        return;
    }
    // Turns the attack back on after the trips above switched it off, unless a position is being
    // held.
    if (!holdPosition && tickIs(100)) GameScreen::attackingMonster = true;
    if (TileMap::zoneId != spotZone && !Character::positionReportsStopped && !MessageHandler::messagesHeld && tickIs(100)) {
        RequestService::getInstance().changeZone(spotZone);
    }
    if (!holdPosition || (me->x == spotX && me->y == spotY)) return;
    // Reports the spot, one pixel below it, then the spot again: for spotY 300 that is 300, 301,
    // 300. The last step must restore spotY, or the comparison above would fail and the reports
    // would repeat.
    if (tickIs(100)) {
        RequestService& requests = RequestService::getInstance();
        me->x = spotX;
        me->y = spotY;
        requests.sendPosition();
        me->y = spotY + 1;
        requests.sendPosition();
        me->y = spotY;
        requests.sendPosition();
    }
}

}  // namespace rpg

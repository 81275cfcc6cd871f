/*
 * Keeps a set of automatic helpers going from Update: board requests and answers, potion stock at
 * home, and drinking a potion when HP or MP runs low. Their switches and limits are static fields,
 * changed through the menu that showMenu builds, whose choices arrive in perform and whose typed
 * answers arrive in onChatInput. While saveSettings is on, most changes are also written to
 * LocalStore at once, and loadSettings reads them back when the instance is created and each time
 * the menu opens. The menu's action numbers and the dialog titles tie these steps together, so
 * they must stay in agreement.
 */
#include "assist/AutoRecovery.h"

#include <algorithm>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "assist/ItemAutomationTexts.h"
#include "core/ObjectVector.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "requests/RequestService.h"
#include "panel/NoticeEntry.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

using T = ItemAutomationTexts;

bool AutoRecovery::boardRequestOn = false;
bool AutoRecovery::boardAnswerOn = false;
bool AutoRecovery::homeStockOn = false;
// 0 switches the whole HP rule off, including the hpBelow limit; mpPercent does the same for MP.
int32_t AutoRecovery::hpPercent = 0;
int32_t AutoRecovery::mpPercent = 0;
int32_t AutoRecovery::hpBelow = 0;
int32_t AutoRecovery::mpBelow = 0;
// Not among the stored settings: writeAll and loadSettings leave it out, so it starts at 0 again
// after a reset.
int32_t AutoRecovery::checkIntervalSeconds = 0;
bool AutoRecovery::saveSettings = false;
int64_t AutoRecovery::lastBoardRequest = 0;
int64_t AutoRecovery::lastCheck = 0;
std::shared_ptr<AutoRecovery> AutoRecovery::instance;

namespace {
StaticReset recoveryReset(StartupRank::Assist, &AutoRecovery::resetStatics);

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

// Empty slots and items without a template are not potions, so callers can pass bag and box
// entries unchecked.
bool isPotion(const ItemPtr& item) {
    return item && item->itemTemplate && item->itemTemplate->itemType == AutoRecovery::POTION_TYPE;
}

// A typed or stored percent: 1 to 99.
int32_t clampPercent(int32_t n) { return n >= 100 ? 99 : (n < 2 ? 1 : n); }

// A stored percent: missing or 0 is the rule off, anything else is clamped as a typed one is.
int32_t storedPercent(const char* key) {
    const int32_t v = LocalStore::readInt(key);
    // A stored 150 becomes 99 and a stored 1 stays 1, but a stored -5 means off, whereas a typed
    // -5 becomes 1.
    return v <= 0 ? 0 : clampPercent(v);
}

// A stored threshold: its decimal text; missing or not a number reads 0.
int32_t storedNumber(const char* key) {
    const OptText text = LocalStore::readString(key);
    return text ? FeatureDialog::number(*text).value_or(0) : 0;
}

// x * 100 / max in 64 bits; 0 when the maximum is 0.
int64_t percentOf(int64_t value, int64_t max) { return max == 0 ? 0 : value * 100 / max; }
}  // namespace

std::shared_ptr<AutoRecovery> AutoRecovery::getInstance() {
    if (!instance) {
        instance = std::make_shared<AutoRecovery>();
        // loadSettings fills static fields only, so it does not need the instance and cannot call
        // back into this method.
        loadSettings();
    }
    return instance;
}

void AutoRecovery::resetStatics() {
    boardRequestOn = boardAnswerOn = homeStockOn = false;
    hpPercent = mpPercent = hpBelow = mpBelow = 0;
    checkIntervalSeconds = 0;
    saveSettings = false;
    lastBoardRequest = lastCheck = 0;
    // Without an instance, the next getInstance call creates one and reads the stored settings
    // again, over the defaults set above.
    instance.reset();
}

void AutoRecovery::Update() {
    // Called for its side effect: the first call loads the stored settings, so that the switches
    // tested below are already in force.
    getInstance();
    const int64_t now = SystemUtil::currentTimeMillis();
    // 1.
    if (boardRequestOn && now - lastBoardRequest > BOARD_REQUEST_MS) {
        // Stamped before the send. As the time starts at 0, the first request goes out as soon as
        // the switch is on.
        lastBoardRequest = now;
        RequestService::getInstance().sendClanNotice(1, "", 0);
    }
    // 2.
    if (boardAnswerOn && GameCanvas::tickCount % 20 == 0) boardAnswerStep();
    // 3.
    if (homeStockOn && TileMap::mapId >= 21 && TileMap::mapId <= 23) homeStockStep();
    // 4.
    if (!Character::myCharacter()->deadMark) recoveryCheck();
}

// Answers the first notice that is from someone else, asks for a nonzero count and is not yet
// full; one at 5 of 5 is passed over. It stops after one answer, so with Update's tick test at
// most one goes out per 20 ticks. As long as a notice's counts stay unchanged, the same one is
// chosen again.
void AutoRecovery::boardAnswerStep() {
    const std::string& myName = Character::myCharacter()->name;
    for (int32_t i = 0; i < NoticeEntry::notices.size(); ++i) {
        const NoticeEntryPtr& entry = NoticeEntry::notices.elementRef(i);
        if (!entry || entry->requiredCount == 0 || entry->senderName == myName) continue;
        if (entry->currentCount == entry->requiredCount) continue;
        RequestService::getInstance().answerClanNotice(entry->noticeId);
        return;
    }
}

void AutoRecovery::homeStockStep() {
    const CharacterPtr me = Character::myCharacter();
    int64_t stock = 0;
    for (const ItemPtr& item : me->box) {
        // Adds up quantities, not slots: two stacks of 30 and 20 count as 50.
        if (isPotion(item)) stock += item->quantity;
    }
    // Only the first potion slot of the bag is sent, and the stock is counted afresh before the
    // next one, 100 ticks later at the earliest.
    if (stock < HOME_STOCK && GameCanvas::tickCount % 100 == 0) {
        // The slot sent is the place in the bag just read; 255 would name a template.
        for (size_t slot = 0; slot < me->bag.size() && slot < 255; ++slot) {
            if (!isPotion(me->bag[slot])) continue;
            RequestService::getInstance().sendItemAction(1, int32_t(slot));
            break;
        }
    }
    const std::shared_ptr<HarvestNpc>& plant = GameScreen::harvestNpc;
    // Either shortage is enough: with a full stock, a potionCount of 9 still asks the plant and 10
    // does not. The plant must have pieces left in both cases.
    if (plant && plant->pieceCount > 0 && (stock < HOME_STOCK || GameScreen::potionCount <= 9) &&
        GameCanvas::tickCount % 200 == 0) {
        // The NPC's menu is requested first and the choice in it follows; both calls name the same
        // NPC number, 4.
        RequestService::getInstance().requestNpcMenu(4);
        RequestService::getInstance().menu(4, 0, 0);
    }
}

void AutoRecovery::recoveryCheck() {
    // Returns before lastCheck is stamped, so time spent without potions does not delay the first
    // check after new ones arrive.
    if (GameScreen::potionCount <= 0) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    if (now - lastCheck <= int64_t(checkIntervalSeconds) * 1000) return;
    // Stamped whether or not a rule applies, so the interval runs between checks, not between
    // potions. With 2 seconds set, the next check comes after more than 2000 ms; with 0, as soon
    // as the clock has moved on.
    lastCheck = now;
    const CharacterPtr me = Character::myCharacter();
    // The percent is cut to a whole number. With hpPercent 30 and 1000 maximum HP, 309 HP gives 30
    // and drinks, while 310 gives 31 and does not, unless it is under hpBelow. The rule needs HP
    // above 0.
    const bool hpRule =
        hpPercent != 0 && me->hp > 0 && (hpPercent >= percentOf(me->hp, me->maxHp) || me->hp < hpBelow);
    // This rule also needs HP above 0, not MP, so empty MP still triggers it. A maximum of 0
    // counts as 0 percent and meets any percent that is set.
    const bool mpRule =
        mpPercent != 0 && me->hp > 0 && (mpPercent >= percentOf(me->mp, me->maxMp) || me->mp < mpBelow);
    // One potion is used even when both rules apply.
    if ((hpRule || mpRule) && GameScreen::instance) GameScreen::instance->usePotion();
}

void AutoRecovery::showMenu() {
    const std::shared_ptr<AutoRecovery> self = getInstance();
    // With saving on, this replaces the fields by the stored values, which changes have kept up to
    // date. With saving off, it leaves the current values alone.
    loadSettings();
    // The numbers are the cases in perform. They need not follow the display order: the interval,
    // 9, stands before the save switch, 8.
    const std::pair<std::string, int32_t> entries[] = {
        {T::BOARD_REQUEST + T::stateWord(boardRequestOn), 1},
        {T::BOARD_ANSWER + T::stateWord(boardAnswerOn), 2},
        {T::HOME_STOCK + T::stateWord(homeStockOn), 3},
        {T::HP_LABEL + FormatUtil::formatThousands(hpBelow) + T::UNIT, 4},
        {T::HP_LABEL + std::to_string(hpPercent) + T::PERCENT, 5},
        {T::MP_LABEL + FormatUtil::formatThousands(mpBelow) + T::UNIT, 6},
        {T::MP_LABEL + std::to_string(mpPercent) + T::PERCENT, 7},
        {T::INTERVAL + std::to_string(checkIntervalSeconds) + T::SECONDS, 9},
        {T::SAVE_SETTINGS + T::stateWord(saveSettings), 8},
    };
    ObjectVector<CommandPtr> commands;
    for (const auto& [caption, action] : entries) {
        commands.addElement(std::make_shared<Command>(caption, self, action, nullptr));
    }
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

void AutoRecovery::writeFlag(const char* key, bool value) { LocalStore::writeInt(key, value ? 1 : 0); }

// Brings the whole store up to date when saving is switched on; after that, each change writes
// only its own key. The two limits are written as text because storedNumber reads them as text.
void AutoRecovery::writeAll() {
    writeFlag(T::KEY_BOARD_REQUEST, boardRequestOn);
    writeFlag(T::KEY_BOARD_ANSWER, boardAnswerOn);
    writeFlag(T::KEY_HOME_STOCK, homeStockOn);
    LocalStore::writeInt(T::KEY_HP_PERCENT, hpPercent);
    LocalStore::writeInt(T::KEY_MP_PERCENT, mpPercent);
    LocalStore::writeString(T::KEY_HP_BELOW, std::to_string(hpBelow));
    LocalStore::writeString(T::KEY_MP_BELOW, std::to_string(mpBelow));
}

void AutoRecovery::perform(int32_t actionId, const ObjectPtr&) {
    // Requires an object owned by a shared_ptr, as getInstance creates it; otherwise
    // shared_from_this throws. The dialogs receive this pointer as their listener.
    const std::shared_ptr<AutoRecovery> self = shared_from_this();
    auto flip = [](bool& flag, const char* text, const char* key) {
        flag = !flag;
        say(text + T::stateWord(flag));
        if (saveSettings) writeFlag(key, flag);
    };
    // One menu entry both clears and sets. If the limit is 30, choosing it sets 0, and only
    // choosing it again opens the dialog, so going from 30 to 50 takes two choices.
    auto clearOrAsk = [&self](int32_t& value, const char* cleared, const FeatureDialog::Texts& dialog,
                              auto write) {
        if (value == 0) {
            FeatureDialog::open(self, dialog);
            return;
        }
        value = 0;
        say(cleared);
        if (saveSettings) write();
    };
    switch (actionId) {
        case 1: flip(boardRequestOn, T::BOARD_REQUEST, T::KEY_BOARD_REQUEST); break;
        case 2: flip(boardAnswerOn, T::BOARD_ANSWER, T::KEY_BOARD_ANSWER); break;
        case 3: flip(homeStockOn, T::HOME_STOCK, T::KEY_HOME_STOCK); break;
        case 4:
            clearOrAsk(hpBelow, T::HP_BELOW_CLEARED, hpBelowDialog, [] { LocalStore::writeString(T::KEY_HP_BELOW, "0"); });
            break;
        case 5:
            clearOrAsk(hpPercent, T::HP_PERCENT_CLEARED, hpPercentDialog, [] { LocalStore::writeInt(T::KEY_HP_PERCENT, 0); });
            break;
        case 6:
            clearOrAsk(mpBelow, T::MP_BELOW_CLEARED, mpBelowDialog, [] { LocalStore::writeString(T::KEY_MP_BELOW, "0"); });
            break;
        case 7:
            clearOrAsk(mpPercent, T::MP_PERCENT_CLEARED, mpPercentDialog, [] { LocalStore::writeInt(T::KEY_MP_PERCENT, 0); });
            break;
        case 8:
            saveSettings = !saveSettings;
            say(T::SAVE_SETTINGS + T::stateWord(saveSettings));
            // Written in both directions, so that switching off is remembered too. The other
            // stored values then remain, but loadSettings ignores them while this flag is off.
            writeFlag(T::KEY_SAVE, saveSettings);
            if (saveSettings) writeAll();
            break;
        // The interval has no clearing step: choosing it opens the dialog whatever its value.
        case 9: FeatureDialog::open(self, intervalDialog); break;
        default: break;
    }
}

void AutoRecovery::onChatInput(const std::string& text, const std::string&) {
    if (FeatureDialog::emptyAnswer(text)) {
        FeatureDialog::reset();
        return;
    }
    const std::string title = FeatureDialog::boxTitle();
    const std::optional<int32_t> n = FeatureDialog::number(text);
    // A typed 150 becomes 99 and a typed 0 becomes 1, so an answer cannot switch a rule off; that
    // is done by clearing it in the menu. Text that is not a number leaves the old value in place.
    auto percent = [&n](int32_t& value, const char* set, const char* error, const char* key) {
        if (!n) {
            say(error);
            return;
        }
        value = clampPercent(*n);
        say(set + std::to_string(value) + T::PERCENT);
        if (saveSettings) LocalStore::writeInt(key, value);
    };
    // Unlike a percent, the limit is taken as typed, without clamping.
    auto below = [&n](int32_t& value, const char* set, const char* error, const char* key) {
        if (!n) {
            say(error);
            return;
        }
        value = *n;
        say(set + FormatUtil::formatThousands(value) + T::UNIT);
        if (saveSettings) LocalStore::writeString(key, std::to_string(value));
    };
    if (title == intervalDialog.title) {
        if (n) {
            checkIntervalSeconds = *n;
            say(T::INTERVAL_SET + std::to_string(*n) + T::INTERVAL_SET_END);
        } else {
            say(T::INTERVAL_ERROR);
        }
    } else if (title == hpPercentDialog.title) {
        percent(hpPercent, T::HP_PERCENT_SET, T::HP_PERCENT_ERROR, T::KEY_HP_PERCENT);
    } else if (title == mpPercentDialog.title) {
        percent(mpPercent, T::MP_PERCENT_SET, T::MP_PERCENT_ERROR, T::KEY_MP_PERCENT);
    } else if (title == hpBelowDialog.title) {
        below(hpBelow, T::HP_BELOW_SET, T::HP_BELOW_ERROR, T::KEY_HP_BELOW);
    } else if (title == mpBelowDialog.title) {
        below(mpBelow, T::MP_BELOW_SET, T::MP_BELOW_ERROR, T::KEY_MP_BELOW);
    } else {
        // The title is none of this class's dialogs, so the box is not reset.
        return;
    }
    FeatureDialog::reset();
}

void AutoRecovery::loadSettings() {
    // The save flag is read first because it decides whether the rest counts. When it is not 1,
    // the remaining fields keep what they hold in memory.
    saveSettings = LocalStore::readInt(T::KEY_SAVE) == 1;
    if (!saveSettings) return;
    boardRequestOn = LocalStore::readInt(T::KEY_BOARD_REQUEST) == 1;
    boardAnswerOn = LocalStore::readInt(T::KEY_BOARD_ANSWER) == 1;
    homeStockOn = LocalStore::readInt(T::KEY_HOME_STOCK) == 1;
    hpPercent = storedPercent(T::KEY_HP_PERCENT);
    mpPercent = storedPercent(T::KEY_MP_PERCENT);
    hpBelow = storedNumber(T::KEY_HP_BELOW);
    mpBelow = storedNumber(T::KEY_MP_BELOW);
}

}  // namespace rpg
